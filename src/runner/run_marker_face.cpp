/*
 * Splits a quad along the diagonal from corner 0 to corner 2, so the corners must go round its
 * edge in order; the colour's own alpha is replaced by 1.
 */
#include "runner/run_marker_face.h"

#include <cstddef>

#include "engine/render/mesh.h"

namespace tovrick {

void RunMarkerFace::write(vulo::Mesh& mesh) const {
    const vulo::Rgba8 paint = vulo::toRgba8(color.withA(1));
    const auto at = [&](std::size_t corner) {
        return RunMarkerVertex{vulo::toFloat3(corners[corner]), paint};
    };
    mesh.append<RunMarkerVertex>(std::array{at(0), at(1), at(2), at(0), at(2), at(3)});
}

}  // namespace tovrick

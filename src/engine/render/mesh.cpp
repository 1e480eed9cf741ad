/*
 * Keeps vertices as raw bytes, with a stride that is the sum of the attribute sizes.
 */
#include "engine/render/mesh.h"

#include "core/error.h"

namespace vulo {

Mesh::Mesh(std::span<const Attribute> format) : _format(format.begin(), format.end()) {
    // An empty format would leave the stride at 0, and `vertexCount` divides by it.
    if (format.empty()) throw tovrick::Error("A mesh's vertices need at least one attribute");
    for (const Attribute attribute : format) _stride += byteSize(attribute);
}

void Mesh::clear() {
    _bytes.clear();
    // Tells users of the mesh that earlier bytes may have been replaced.
    ++_generation;
}

void Mesh::_append(std::span<const std::byte> bytes, std::size_t stride) {
    if (stride != _stride) {
        throw tovrick::Error("A vertex of {} bytes does not fit a mesh format of {}", stride, _stride);
    }
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

}  // namespace vulo

#pragma once

#include <memory>
#include <vector>

#include "framework/atlas_mgr.h"
#include "sky/sky_settings.h"

namespace tovrick {

class CloudShader;
class Director;
class Random;
struct Framework;

/// The pictures that clouds are drawn with. They are lit together, once for each change of the light,
/// so that a cloud on screen is a plain textured quad.
class CloudSheet {
public:
    explicit CloudSheet(Framework& framework);

    void relight(const SkySettings& skySettings);

    [[nodiscard]] const AtlasDeckRef& deck() const { return _deck; }
    /// A picture's chance is in proportion to its height.
    [[nodiscard]] const Tile& pickVariation(Random& random) const;

private:
    Director& _director;
    std::shared_ptr<CloudShader> _shader;
    vulo::FrameBufferRef _litSheet;
    AtlasDeckRef _deck;
    std::vector<Tile> _variations;
    double _totalHeight = 0;
};

}  // namespace tovrick

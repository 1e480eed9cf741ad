#pragma once

#include <optional>

#include "engine/render/detail/gl_object.h"
#include "engine/render/texture.h"

namespace vulo::detail {

/// A texture on the graphics card. Making one binds it to the active texture unit.
class GpuTexture {
public:
    GpuTexture(Texture& texture, GlTally& tally);

    /// To the active texture unit.
    void bind() const { glBindTexture(GL_TEXTURE_2D, _texture.name()); }
    /// What is drawn from now on goes into it.
    void bindAsTarget();

private:
    GlTally& _tally;
    GlObject _texture;
    std::optional<GlObject> _framebuffer;
};

}  // namespace vulo::detail

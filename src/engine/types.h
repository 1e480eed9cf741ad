#pragma once

#include <memory>

#include "core/color.h"
#include "core/rect.h"
#include "core/vector.h"

/// Vulo, the engine. Its objects are shared: a layer keeps its props alive, a prop its parent and
/// what it draws.
namespace vulo {

using tovrick::Color;
using tovrick::Rect;
using tovrick::V2;
using tovrick::V3;

using NodeRef = std::shared_ptr<class Node>;
using PropRef = std::shared_ptr<class Prop>;
using TextBoxRef = std::shared_ptr<class TextBox>;
using LayerRef = std::shared_ptr<class Layer>;
using CameraRef = std::shared_ptr<class Camera>;
using ScissorRef = std::shared_ptr<class Scissor>;
using ViewportRef = std::shared_ptr<struct Viewport>;

using TextureRef = std::shared_ptr<class Texture>;
using FrameBufferRef = std::shared_ptr<class FrameBuffer>;
using ShaderRef = std::shared_ptr<class Shader>;
using MeshRef = std::shared_ptr<class Mesh>;
using QuadDeckRef = std::shared_ptr<class QuadDeck>;
using FontRef = std::shared_ptr<const class Font>;
using SoundRef = std::shared_ptr<class Sound>;

class Engine;
class Scheduler;

struct PixelSize {
    int width = 0;
    int height = 0;

    friend bool operator==(PixelSize, PixelSize) = default;
};

}  // namespace vulo

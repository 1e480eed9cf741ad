#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/render/detail/draw_list.h"
#include "engine/render/detail/gl_object.h"

namespace vulo::detail {

/// Vertices on the graphics card, in storage that only ever grows.
class GpuVertices {
public:
    explicit GpuVertices(GlTally& tally) : _buffer(GlKind::Buffer, tally) {}

    void bind() const { glBindBuffer(GL_ARRAY_BUFFER, _buffer.name()); }
    /// Makes it hold `bytes`, of which it already has the first `unchanged`.
    void upload(std::span<const std::byte> bytes, std::size_t unchanged = 0);

private:
    GlObject _buffer;
    std::size_t _capacity = 0;
};

class GpuMesh {
public:
    GpuMesh(const Mesh& mesh, GlTally& tally);

    /// First sends whatever has changed.
    void draw(const Mesh& mesh);

private:
    GlObject _layout;
    GpuVertices _vertices;
    std::uint64_t _generation = 0;
    std::size_t _bytesSent = 0;
};

/// All the quads of a frame, sent in one piece.
class GpuQuads {
public:
    explicit GpuQuads(GlTally& tally);

    void upload(std::span<const QuadVertices> quads);
    void draw(std::size_t first, std::size_t count) const;

private:
    void _growIndices(std::size_t quadCount);

    GlObject _layout;
    GpuVertices _vertices;
    GlObject _indices;
    std::size_t _indexedQuads = 0;
};

}  // namespace vulo::detail

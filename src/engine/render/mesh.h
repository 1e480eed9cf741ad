#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/render/vertex_buffer.h"

namespace vulo {

/// Triangles for a prop to draw. It grows as needed, and only what changed is sent to the graphics card.
class Mesh {
public:
    explicit Mesh(std::span<const Attribute> format);
    ~Mesh();

    template <class Vertex>
    void append(std::span<const Vertex> vertices) {
        _append(std::as_bytes(vertices), sizeof(Vertex));
    }
    template <class Vertex>
    void assign(const VertexBuffer<Vertex>& vertices) {
        clear();
        append<Vertex>(vertices);
    }
    /// Keeps the memory.
    void clear();
    void reserve(std::size_t vertexCount);

    [[nodiscard]] std::size_t vertexCount() const;
    [[nodiscard]] std::span<const std::byte> bytes() const;

private:
    /// Throws unless `stride` is the format's.
    void _append(std::span<const std::byte> bytes, std::size_t stride);
};

}  // namespace vulo

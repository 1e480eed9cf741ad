#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/vertex_buffer.h"

namespace vulo {

/// Triangles for a prop to draw. It grows as needed, and only what changed is sent to the graphics card.
class Mesh {
public:
    explicit Mesh(std::span<const Attribute> format);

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
    void reserve(std::size_t vertexCount) { _bytes.reserve(vertexCount * _stride); }

    [[nodiscard]] std::size_t vertexCount() const { return _bytes.size() / _stride; }
    [[nodiscard]] std::span<const std::byte> bytes() const { return _bytes; }
    [[nodiscard]] std::span<const Attribute> format() const { return _format; }
    [[nodiscard]] std::size_t stride() const { return _stride; }
    /// How often it has been cleared. While this stays the same, the mesh has only grown.
    [[nodiscard]] std::uint64_t generation() const { return _generation; }

private:
    /// Throws unless `stride` is the format's.
    void _append(std::span<const std::byte> bytes, std::size_t stride);

    std::vector<Attribute> _format;
    std::size_t _stride = 0;
    std::vector<std::byte> _bytes;
    std::uint64_t _generation = 0;
};

}  // namespace vulo

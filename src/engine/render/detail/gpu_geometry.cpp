/*
 * Keeps vertex data in GL buffers and draws it, for single meshes and for the frame's quads. Each
 * vertex array object records its attribute layout once, in the constructor, and refers to the
 * buffer by name, so the buffer can get new storage later without describing it again. Uploads
 * must come before the draws that read them.
 */
#include "engine/render/detail/gpu_geometry.h"

#include <bit>
#include <vector>

#include "engine/render/mesh.h"

namespace vulo::detail {
namespace {

/// Two anticlockwise triangles.
constexpr std::array<GLuint, 6> QUAD_INDICES = {0, 3, 2, 0, 2, 1};

/// GL takes offsets into buffers as pointers.
const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// The layout bound at the time records this, along with the buffer bound to GL_ARRAY_BUFFER, so
// both must be bound before. A `vec4` of 16 bytes gives 4 components.
void describeFloats(GLuint index, std::size_t bytes, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, GLint(bytes / sizeof(float)), GL_FLOAT, GL_FALSE, GLsizei(stride),
                          bufferOffset(offset));
}

void describeColor(GLuint index, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // GL_TRUE maps bytes from 0 to 255 onto 0.0 to 1.0.
    glVertexAttribPointer(index, 4, GL_UNSIGNED_BYTE, GL_TRUE, GLsizei(stride), bufferOffset(offset));
}

}  // namespace

void GpuVertices::upload(std::span<const std::byte> bytes, std::size_t unchanged) {
    if (unchanged == bytes.size()) return;
    if (bytes.size() > _capacity) {
        // At least doubles, so that steady growth seldom reallocates: from 1000 bytes, a need of
        // 1200 gives 2000. New storage holds nothing yet, so everything has to be sent again.
        _capacity = std::max(bytes.size(), 2 * _capacity);
        unchanged = 0;
    }
    bind();
    // Giving the old contents up spares the wait for a frame that still reads them.
    if (unchanged == 0) glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_capacity), nullptr, GL_DYNAMIC_DRAW);
    const std::span fresh = bytes.subspan(unchanged);
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(unchanged), GLsizeiptr(fresh.size()), fresh.data());
}

GpuMesh::GpuMesh(const Mesh& mesh, GlTally& tally) : _layout(GlKind::VertexArray, tally), _vertices(tally) {
    glBindVertexArray(_layout.name());
    _vertices.bind();
    GLuint index = 0;
    std::size_t offset = 0;
    for (const Attribute attribute : mesh.format()) {
        if (attribute == Attribute::Rgba8) {
            describeColor(index++, mesh.stride(), offset);
        } else {
            describeFloats(index++, byteSize(attribute), mesh.stride(), offset);
        }
        offset += byteSize(attribute);
    }
}

void GpuMesh::draw(const Mesh& mesh) {
    // Within one generation only the bytes past those already sent go out. The mesh must therefore
    // change its generation whenever it alters or drops earlier bytes.
    _vertices.upload(mesh.bytes(), mesh.generation() == _generation ? _bytesSent : 0);
    _generation = mesh.generation();
    _bytesSent = mesh.bytes().size();

    glBindVertexArray(_layout.name());
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(mesh.vertexCount()));
}

GpuQuads::GpuQuads(GlTally& tally)
    : _layout(GlKind::VertexArray, tally), _vertices(tally), _indices(GlKind::Buffer, tally) {
    glBindVertexArray(_layout.name());
    // The index buffer binding belongs to the vertex array object, so the layout has to be bound
    // first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.name());
    _vertices.bind();
    describeFloats(0, sizeof(QuadVertex::position), sizeof(QuadVertex), offsetof(QuadVertex, position));
    describeFloats(1, sizeof(QuadVertex::uv), sizeof(QuadVertex), offsetof(QuadVertex, uv));
    describeFloats(2, sizeof(QuadVertex::color), sizeof(QuadVertex), offsetof(QuadVertex, color));
}

void GpuQuads::upload(std::span<const QuadVertices> quads) {
    // Rounds up to a power of two, so 300 quads prepare indices for 512, and the next growth comes
    // only past that.
    if (quads.size() > _indexedQuads) _growIndices(std::bit_ceil(quads.size()));
    _vertices.upload(std::as_bytes(quads));
}

void GpuQuads::_growIndices(std::size_t quadCount) {
    std::vector<GLuint> indices;
    indices.reserve(quadCount * QUAD_INDICES.size());
    for (GLuint quad = 0; quad < quadCount; ++quad) {
        // Quad 2 owns vertices 8 to 11 and gets the indices 8, 11, 10, 8, 10, 9. The pattern does
        // not depend on the quads' contents, so it is kept between frames.
        for (const GLuint corner : QUAD_INDICES) indices.push_back(4 * quad + corner);
    }
    glBindVertexArray(_layout.name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(indices).size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
    _indexedQuads = quadCount;
}

void GpuQuads::draw(std::size_t first, std::size_t count) const {
    glBindVertexArray(_layout.name());
    // The offset is in bytes: each quad takes six indices of four bytes, so quad 3 starts at byte
    // 72.
    glDrawElements(GL_TRIANGLES, GLsizei(count * QUAD_INDICES.size()), GL_UNSIGNED_INT,
                   bufferOffset(first * sizeof(QUAD_INDICES)));
}

}  // namespace vulo::detail

/*
 * Owns the GL names of one indexed triangle mesh. Both upload overloads reduce their vertices to
 * raw bytes for upload_bytes, which fills the buffers and records the attribute layout in the
 * vertex array; draw then needs only that array and the index count. Names are created on the
 * first upload and handed over on a move. Uploading, drawing and releasing a filled mesh need the
 * GL context current.
 */
#include "platform/gl_mesh.h"

#include <utility>

#include "platform/gl_api.h"

namespace platform {

// The source is left with zeros, so its destructor deletes nothing and its draw returns at once.
gl_mesh::gl_mesh(gl_mesh&& other) noexcept
    : vao_(std::exchange(other.vao_, 0)), vbo_(std::exchange(other.vbo_, 0)), ibo_(std::exchange(other.ibo_, 0)),
      count_(std::exchange(other.count_, 0)) {}

gl_mesh& gl_mesh::operator=(gl_mesh&& other) noexcept {
  if (this != &other) {
    // The old objects go first, or their names would be lost when overwritten; the self check
    // keeps a mesh from deleting its own buffers.
    release();
    vao_ = std::exchange(other.vao_, 0);
    vbo_ = std::exchange(other.vbo_, 0);
    ibo_ = std::exchange(other.ibo_, 0);
    count_ = std::exchange(other.count_, 0);
  }
  return *this;
}

gl_mesh::~gl_mesh() { release(); }

void gl_mesh::release() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (ibo_) glDeleteBuffers(1, &ibo_);
  vao_ = vbo_ = ibo_ = 0;
  count_ = 0;
}

void gl_mesh::upload(const mesh_data& data) {
  upload_bytes(data.vertices.data(), data.vertices.size() * sizeof(mesh_vertex), data.indices);
}

void gl_mesh::upload(const colored_mesh& data) {
  upload_bytes(data.vertices.data(), data.vertices.size() * sizeof(colored_vertex), data.indices);
}

// Both kinds of vertex are two vectors of three floats, so they share one attribute layout.
static_assert(sizeof(mesh_vertex) == 6 * sizeof(float) && sizeof(colored_vertex) == 6 * sizeof(float));

void gl_mesh::upload_bytes(const void* vertices, std::size_t vertex_bytes, const std::vector<std::uint32_t>& indices) {
  // The three names are made together, so vao_ answers for all of them; a later upload refills the
  // same objects.
  if (!vao_) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
  }
  // Bound before the index buffer, because the vertex array records that binding as well as the
  // attribute pointers.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertex_bytes), vertices, GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  const GLsizei stride = 6 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
  // Unbound so that a later index buffer binding elsewhere cannot replace the one recorded here.
  glBindVertexArray(0);
  count_ = static_cast<int>(indices.size());
}

void gl_mesh::draw() const {
  if (!count_) return;
  glBindVertexArray(vao_);
  glDrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr);
}

}  // namespace platform

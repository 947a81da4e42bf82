#pragma once
// A mesh uploaded to the GPU: vertex array, vertex and index buffers.
#include "platform/mesh_data.h"

namespace platform {

class gl_mesh {
 public:
  gl_mesh() = default;
  explicit gl_mesh(const mesh_data& data) { upload(data); }
  gl_mesh(const gl_mesh&) = delete;
  gl_mesh& operator=(const gl_mesh&) = delete;
  gl_mesh(gl_mesh&& other) noexcept;
  gl_mesh& operator=(gl_mesh&& other) noexcept;
  ~gl_mesh();

  /// Replaces the buffers' contents (attribute 0 position, 1 normal).
  void upload(const mesh_data& data);
  /// Replaces the buffers' contents with placed, lit geometry (attribute 0 position, 1 colour).
  void upload(const colored_mesh& data);
  /// Draws every triangle with the current program.
  void draw() const;
  bool empty() const { return count_ == 0; }

 private:
  void release();
  void upload_bytes(const void* vertices, std::size_t vertex_bytes, const std::vector<std::uint32_t>& indices);
  unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
  int count_ = 0;
};

}  // namespace platform

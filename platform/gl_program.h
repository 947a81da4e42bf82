#pragma once
// A linked GL shader program and its uniform locations by name.
#include <string>
#include <unordered_map>

#include "engine/core/math.h"

namespace platform {

class gl_program {
 public:
  gl_program() = default;
  gl_program(const gl_program&) = delete;
  gl_program& operator=(const gl_program&) = delete;
  ~gl_program();

  /// Compiles and links; "" or the driver's complaint naming the stage.
  std::string build(const char* vertex_source, const char* fragment_source);
  /// Makes the program current.
  void use() const;
  /// The uniform's location (cached), -1 if the program has none of that name.
  int uniform(const char* name);
  void set(const char* name, float v);
  void set(const char* name, int v);
  void set(const char* name, engine::vec2 v);
  void set(const char* name, engine::vec3 v);
  void set(const char* name, engine::vec4 v);
  void set(const char* name, const glm::mat4& m);
  void set(const char* name, const glm::mat3& m);

 private:
  unsigned id_ = 0;
  std::unordered_map<std::string, int> locations_;
};

}  // namespace platform

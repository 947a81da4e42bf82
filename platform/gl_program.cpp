/*
 * Turns a vertex and a fragment source into a linked program and sets its uniforms by name. An
 * error string runs through build: compiling the vertex stage, compiling the fragment stage and
 * linking each happen only while it is still empty. The setters look up locations through one
 * cache and write to whichever program is current, so use() must come before them.
 */
#include "platform/gl_program.h"

#include <string>

#include "platform/gl_api.h"
#include <glm/gtc/type_ptr.hpp>

namespace platform {

namespace {
std::string compile(GLuint shader, const char* source, const char* stage) {
  std::string text = source;
#ifdef __EMSCRIPTEN__
  // WebGL 2 compiles OpenGL ES 3 shaders: the same language with another first line and the
  // precision stated.
  const std::string desktop = "#version 330 core";
  // Matches only at the very start of the text; a source that opens with anything else is compiled
  // unchanged.
  if (text.rfind(desktop, 0) == 0)
    text = "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;" +
           text.substr(desktop.size());
#endif
  const char* final_source = text.c_str();
  glShaderSource(shader, 1, &final_source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return "";
  // Zero-filled, so the text stays terminated even if the driver writes nothing; longer logs are
  // cut to fit.
  char log[2048] = {};
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  return std::string(stage) + " shader: " + log;
}
}  // namespace

gl_program::~gl_program() {
  // After a failed link id_ is still set, so that program is freed here too.
  if (id_) glDeleteProgram(id_);
}

std::string gl_program::build(const char* vertex_source, const char* fragment_source) {
  const GLuint vs = glCreateShader(GL_VERTEX_SHADER);
  const GLuint fs = glCreateShader(GL_FRAGMENT_SHADER);
  std::string err = compile(vs, vertex_source, "vertex");
  if (err.empty()) err = compile(fs, fragment_source, "fragment");
  if (err.empty()) {
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
      char log[2048] = {};
      glGetProgramInfoLog(id_, sizeof log, nullptr, log);
      err = std::string("link: ") + log;
    }
  }
  // Attached shaders are only marked for deletion and live as long as the program holds them;
  // after a compile error they go at once.
  glDeleteShader(vs);
  glDeleteShader(fs);
  return err;
}

void gl_program::use() const { glUseProgram(id_); }

// A miss is cached as -1 as well, so an absent name costs one driver query; GL silently ignores
// writes to location -1.
int gl_program::uniform(const char* name) {
  auto it = locations_.find(name);
  if (it == locations_.end()) it = locations_.emplace(name, glGetUniformLocation(id_, name)).first;
  return it->second;
}

void gl_program::set(const char* name, float v) { glUniform1f(uniform(name), v); }
void gl_program::set(const char* name, int v) { glUniform1i(uniform(name), v); }
void gl_program::set(const char* name, engine::vec2 v) { glUniform2fv(uniform(name), 1, glm::value_ptr(v)); }
void gl_program::set(const char* name, engine::vec3 v) { glUniform3fv(uniform(name), 1, glm::value_ptr(v)); }
void gl_program::set(const char* name, engine::vec4 v) { glUniform4fv(uniform(name), 1, glm::value_ptr(v)); }
void gl_program::set(const char* name, const glm::mat4& m) {
  // No transpose: glm stores matrices by column, as GL expects.
  glUniformMatrix4fv(uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}
void gl_program::set(const char* name, const glm::mat3& m) {
  glUniformMatrix3fv(uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace platform

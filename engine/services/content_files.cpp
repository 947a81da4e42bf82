/*
 * Reads files whole, byte for byte, and checks content paths by their text alone, without touching
 * the disk.
 */
#include "engine/services/content_files.h"

#include <fstream>
#include <sstream>

namespace engine {

bool read_text_file(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

bool is_safe_content_path(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
  std::size_t start = 0;
  // The <= lets a trailing slash yield one last empty part, so "a/" is refused just as "a//b" is.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace engine

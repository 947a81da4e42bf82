#pragma once
// Reading content files: whole-file reads and the check that a content path stays inside content/.
#include <string>
#include <string_view>

namespace engine {

/// Reads a whole file; false if it cannot be read.
bool read_text_file(const std::string& path, std::string& out);
/// True for "a/b/c": relative, no empty, "." or ".." parts, no backslashes. Content and asset
/// names come from data files and the command line, so they must not climb out of content/.
bool is_safe_content_path(std::string_view path);

}  // namespace engine

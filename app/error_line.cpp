/*
 * Folds the message to one line, letting callers end with return fail(...).
 */
#include "app/error_line.h"

#include <cstdio>

#include "engine/services/log_sink.h"

namespace app {

int fail(const std::string& message) {
  std::fprintf(stderr, "sniper: %s\n", engine::one_line(message).c_str());
  return 2;
}

}  // namespace app

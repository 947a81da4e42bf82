// The game built without its platform layer (-DSNIPER_WINDOW=OFF): a server or CI build that only
// runs headless. Asking it for a window is a clear error, not a missing symbol.
#include "app/error_line.h"
#include "app/window_runner.h"

namespace app {

int run_window(runtime&, const run_flags&) {
  return fail("this build has no window (it was built with -DSNIPER_WINDOW=OFF); run it with --headless");
}

}  // namespace app

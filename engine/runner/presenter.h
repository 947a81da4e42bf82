#pragma once
// What a run does with each finished frame: a window draws and plays its picture; a headless run
// does nothing with it.
#include <string>

namespace engine {

struct frame_picture;

class presenter {
 public:
  virtual ~presenter() = default;
  /// Shows the picture of frame `frame` (counted from 0), which took `dt` seconds of game time;
  /// false ends the run. "" from `error()` unless presenting failed.
  virtual bool present(const frame_picture& picture, long long frame, float dt) = 0;
  /// Why the last present() ended the run with a failure ("" when it ended it on purpose).
  virtual std::string error() const { return ""; }
};

}  // namespace engine

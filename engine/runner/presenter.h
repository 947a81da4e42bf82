#pragma once
// What a run does with each finished frame: a window draws and plays it; a headless run does nothing.

#include <string>

namespace engine {

class world;

class presenter {
 public:
  virtual ~presenter() = default;
  /// Shows frame `frame` (counted from 0) that took `dt` seconds of game time; false ends the run.
  /// "" from `error()` unless presenting failed.
  virtual bool present(world& w, long long frame, float dt) = 0;
  /// Why the last present() ended the run with a failure ("" when it ended it on purpose).
  virtual std::string error() const { return ""; }
};

}  // namespace engine

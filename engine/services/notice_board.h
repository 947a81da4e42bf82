#pragma once
// Notices the player must see: a save moved aside, a scene that failed to load. Each shows on the
// screen for a few seconds; the frame picture draws the ones still up.
#include <string>
#include <vector>

namespace engine {

struct notice {
  std::string text;
  float seconds_left = 0.0f;
};

class notice_board {
 public:
  /// How long a notice stays up unless told otherwise.
  static constexpr float default_seconds = 5.0f;
  /// At most this many show at once; an older one gives way to a newer.
  static constexpr std::size_t most_shown = 4;

  /// Puts a notice up for `seconds`; the same text already up starts its time again.
  void post(std::string text, float seconds = default_seconds);
  /// Time passes: notices whose time is over come down.
  void step(float dt);
  /// The notices up now, oldest first.
  const std::vector<notice>& shown() const { return shown_; }

 private:
  std::vector<notice> shown_;
};

}  // namespace engine

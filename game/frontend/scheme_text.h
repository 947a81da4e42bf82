#pragma once
// A text that tells the player what to do with their hands: written for touch in the content, with the
// desktop scheme's words beside it. Shows the words of the scheme in play (the first-play guide says
// "click the left button" to a mouse player, not "tap the red button").
#include <string>

#include "engine/core/component.h"

namespace game {

class scheme_text : public engine::component_of<scheme_text> {
 public:
  static void describe(engine::class_builder<scheme_text>& b);

  /// The words for the desktop scheme (mouse and keys); the object's own text is the touch one.
  std::string desktop;

  void setup() override;
};

}  // namespace game

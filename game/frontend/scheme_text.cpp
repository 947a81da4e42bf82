#include "game/frontend/scheme_text.h"

#include "engine/scene/ui_widgets.h"
#include "engine/core/object.h"
#include "game/state/dan_li.h"

namespace game {

void scheme_text::describe(engine::class_builder<scheme_text>& b) { b.field("desktop", &scheme_text::desktop); }

void scheme_text::setup() {
  auto* text = owner().get<engine::ui_text>();
  if (!text) return;
  // The scheme is chosen before a scene loads; a level never switches it under the player's hands.
  if (!dan_li::shou_ji_dian_nao && !desktop.empty()) text->text = desktop;
}

}  // namespace game

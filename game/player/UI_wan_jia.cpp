#include "game/player/UI_wan_jia.h"

namespace game {

void UI_wan_jia::describe(engine::class_builder<UI_wan_jia>&) {}

}  // namespace game

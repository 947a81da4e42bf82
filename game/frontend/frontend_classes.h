#pragma once
// The front end's component classes: the menu controller, its level buttons and its settings panel.
namespace engine {
class class_registry;
}

namespace game {

void register_frontend(engine::class_registry& classes);

}  // namespace game

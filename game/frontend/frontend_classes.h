#pragma once
// The front end's component classes (the menu controller, its level buttons and its settings panel)
// and the menu's one static.
namespace engine {
class class_registry;
class statics_registry;
}  // namespace engine

namespace game {

/// Adds the front end's classes and the menu's reward flag.
void register_frontend(engine::class_registry& classes, engine::statics_registry& statics);

}  // namespace game

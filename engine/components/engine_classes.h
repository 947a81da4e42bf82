#pragma once
// The engine's own component classes, as scene data names them.

namespace engine {

class class_registry;

/// Adds collider, rigid_body, nav_agent, animator, particle_emitter, audio_source, camera, visual
/// and the UI widgets to the registry.
void register_engine_classes(class_registry& registry);

}  // namespace engine

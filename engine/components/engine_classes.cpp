/*
 * Fills a class registry with the engine's component classes under the names scene data uses.
 */
#include "engine/components/engine_classes.h"

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/scene/camera.h"
#include "engine/scene/collider.h"
#include "engine/components/environment.h"
#include "engine/components/nav_agent.h"
#include "engine/components/particle_emitter.h"
#include "engine/components/rigid_body.h"
#include "engine/scene/ui_rect.h"
#include "engine/scene/ui_widgets.h"
#include "engine/components/visual.h"
#include "engine/core/class_info.h"

namespace engine {

// The first add of a class stores its name and runs its describe into the one class_info that
// class has in the process. A later add, even to another registry, hands over the same class_info,
// so a different name given then has no effect.
void register_engine_classes(class_registry& registry) {
  registry.add<collider>("collider");
  registry.add<rigid_body>("rigid_body");
  registry.add<nav_agent>("nav_agent");
  registry.add<animator>("animator");
  registry.add<particle_emitter>("particle_emitter");
  registry.add<audio_source>("audio_source");
  registry.add<camera>("camera");
  registry.add<environment>("environment");
  registry.add<visual>("visual");
  registry.add<ui_rect>("ui_rect");
  registry.add<ui_text>("ui_text");
  registry.add<ui_image>("ui_image");
  registry.add<ui_button>("ui_button");
  registry.add<ui_input>("ui_input");
  registry.add<ui_notice_area>("ui_notice_area");
}

}  // namespace engine

#pragma once
// Builds the objects of a scene document into a scene.
#include <string>
#include <vector>

#include "engine/scene/scene_document.h"

namespace engine {

class scene;
class object;
class class_registry;

/// Creates every object of `doc` in `target` (under `parent`, or as top-level objects), writes their
/// component fields and wiring and attaches them; `created` gets the document's top-level objects.
/// On failure nothing of the document stays in the scene and the result is one line naming the
/// file, the object and the field; "" on success.
std::string build_scene_objects(scene& target, const scene_document& doc, const class_registry& classes,
                                std::vector<object*>* created = nullptr, object* parent = nullptr);
/// The same for a scene no frame sees yet (the next scene of a load, built beside the one in play):
/// only the colliders attach, to the scene's own physics; the other components attach when the
/// scene's attach_pending() runs, as it is shown.
std::string prepare_scene_objects(scene& target, const scene_document& doc, const class_registry& classes);

}  // namespace engine

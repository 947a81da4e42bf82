#pragma once
// The lists the managers keep of the scene's characters, fetched by tag.
#include <vector>

#include "engine/core/object.h"
#include "engine/core/object_ref.h"
#include "engine/scene/scene.h"

namespace game {

/// Every active object with `tag`, in creation order, as references that cannot dangle.
inline std::vector<engine::obj_ref> tagged(const engine::scene& s, const char* tag) {
  std::vector<engine::obj_ref> out;
  for (engine::object* o : s.find_by_tag(tag)) out.emplace_back(o);
  return out;
}

}  // namespace game

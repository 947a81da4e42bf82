#pragma once
// The state dump: one JSON document with the frame, the scene, every static, every object with every
// public field, the UI texts and the log, so that a run can be judged from outside.
#include <nlohmann/json.hpp>

namespace engine {

class world;

/// The whole observable state of `w` as an ordered JSON document.
nlohmann::ordered_json dump_state(world& w);

}  // namespace engine

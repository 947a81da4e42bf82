/*
 * Runs the armoured soldier on the patrol family's setup and step, adding its own hurt times and
 * last-hit zone.
 */
#include "game/characters/zhong_jia_bing.h"

// The component references' constructor lives with the object.
#include "engine/core/object.h"

namespace game {

namespace {
using T = zhong_jia_bing;
}

const patrol_rules T::rules_{
    .corpse_holds_countdown = true,
    .hurt_time_head = 3.8f,
    .hurt_time_body = 2.0f,
};

void T::describe(engine::class_builder<T>& b) {
  patrol_fields::describe(b);
  b.after("ji_zhong_bu_wei").field("da_zhong_wei_zi", &T::da_zhong_wei_zi);
}

void T::setup() {
  patrol_family::setup(*this);
  // With 1, last_hit_on_head() answers true until another zone is written.
  da_zhong_wei_zi = 1;
}

void T::step() { patrol_family::step(*this); }

}  // namespace game

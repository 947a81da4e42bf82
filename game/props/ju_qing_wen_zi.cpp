/*
 * Plays a caption through three phases in order: typing, holding, then rising while fading. Two
 * counters carry the progress, and each step runs the earliest phase not yet finished.
 */
#include "game/props/ju_qing_wen_zi.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/core/utf8_text.h"
#include "engine/scene/world.h"

namespace game {

namespace {
constexpr float characters_per_second = 15.0f;
constexpr float hold_seconds = 1.5f;
constexpr float rise_per_second = 50.0f;
constexpr float fade_seconds = 3.0f;
constexpr float top_y = 300.0f;
}  // namespace

void ju_qing_wen_zi::describe(engine::class_builder<ju_qing_wen_zi>& b) {
  b.field("xian_shi_wen_zi", &ju_qing_wen_zi::xian_shi_wen_zi)
      .field("speed", &ju_qing_wen_zi::speed)
      .field("deng_dai_ji_shi_qi", &ju_qing_wen_zi::deng_dai_ji_shi_qi)
      .field("_Text", &ju_qing_wen_zi::_Text);
}

void ju_qing_wen_zi::setup() {
  _Text = owner().get<engine::ui_text>();
  rect_ = owner().get<engine::ui_rect>();
}

void ju_qing_wen_zi::step() {
  const float dt = world().time.delta;
  // Counted in characters, not bytes, so a multi-byte letter is never cut in half.
  const auto length = static_cast<float>(engine::utf8_length(xian_shi_wen_zi));
  // Here speed is the number of characters typed so far: 30 characters take 2 seconds, and an
  // empty text goes straight to the hold.
  if (speed < length) {
    if (auto* t = _Text.get())
      t->text = engine::utf8_prefix(xian_shi_wen_zi, static_cast<std::size_t>(std::max(0, engine::to_int_toward_zero(speed))) + 1);
    speed += characters_per_second * dt;
    return;
  }
  if (deng_dai_ji_shi_qi < hold_seconds) {
    deng_dai_ji_shi_qi += dt;
    // The step that completes the hold falls through and starts the rise at once.
    if (deng_dai_ji_shi_qi < hold_seconds) return;
  }
  if (rect_) {
    rect_->anchored_position.y += rise_per_second * dt;
    if (rect_->anchored_position.y >= top_y) owner_scene().destroy(owner());
  }
  // Sets the text to green and lowers only its alpha, from 1 to 0 in 3 seconds.
  if (auto* t = _Text.get()) t->color = engine::vec4(0.0f, 1.0f, 0.0f, t->color.w - dt / fade_seconds);
}

}  // namespace game

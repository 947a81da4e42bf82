// What the rig shows beside the scope and what gives way to it: the desktop's magnification readout
// and the breath meter on the black beside the lens, the legend of keys out of the way while the
// scope is up, and the whole HUD hidden while a panel covers play.
#include <cstdio>

#include "engine/scene/ui_rect.h"
#include "engine/scene/ui_widgets.h"
#include "engine/core/object.h"
#include "engine/scene/world.h"
#include "game/player/UI_wan_jia.h"
#include "game/player/rig_parts.h"
#include "game/state/dan_li.h"

namespace game {

namespace {
// The breath meter's bar: blue while there is breath to hold, orange while the harder sway after it
// runs (the bar fills back as the breath returns).
constexpr engine::vec4 breath_colour{0.55f, 0.85f, 1.0f, 0.9f};
constexpr engine::vec4 gasp_colour{1.0f, 0.55f, 0.2f, 0.9f};
}  // namespace

void UI_wan_jia::find_hud_parts() {
  engine::object* canvas = _Canvas.get();
  zoom_readout_ = canvas ? canvas->child("bei_shu_du_shu") : nullptr;
  breath_meter_ = canvas ? canvas->child("ping_xi_biao") : nullptr;
  breath_fill_ = breath_meter_ ? breath_meter_->child("ping_xi_liang") : nullptr;
  breath_label_ = breath_meter_ ? breath_meter_->child("wen_zi") : nullptr;
  // The left-handed touch layout puts the dial and the buttons by the lens's left side: the meter
  // takes its right, clear of the dial's marks.
  if (engine::object* meter = breath_meter_.get())
    if (auto* r = meter->get<engine::ui_rect>(); r && dan_li::shou_ji_dian_nao && world().settings().flag("left_handed"))
      r->anchored_position.x = engine::canvas_size.x - r->anchored_position.x;
  play_covered_ = false;
}

void UI_wan_jia::cover_play(bool covered) {
  if (covered && (M_Z_zhuang_tao || miao_zhun_K)) lower_scope_at_once();
  if (covered == play_covered_) return;
  play_covered_ = covered;
  // The bullet camera hides the HUD while it runs and shows it again at its end.
  if (!ji_sha_shi_ke_K) rig::show(_Canvas, !covered);
  hud_step();
}

void UI_wan_jia::hud_step() {
  // The end of the bullet camera shows the HUD again, even behind a panel that opened meanwhile.
  if (play_covered_) rig::show(_Canvas, false);
  const bool scoped = M_Z_zhuang_tao;
  rig::show(key_legend_, legend_wanted_ && !scoped);
  const bool readout = scoped && !dan_li::shou_ji_dian_nao;
  rig::show(zoom_readout_, readout);
  if (readout)
    if (auto* t = zoom_readout_->get<engine::ui_text>()) {
      char text[16];
      std::snprintf(text, sizeof text, "%.1fx",
                    static_cast<double>(static_cast<float>(mo_ren_bei_shu) / scope_field_of_view(bei_jin_xuan_zhuan)));
      t->text = text;
    }
  rig::show(breath_meter_, scoped);
  if (!scoped) return;
  const float gasp = breath_recovery_left();
  if (engine::object* bar = breath_fill_.get())
    if (auto* image = bar->get<engine::ui_image>()) {
      image->fill_amount = gasp > 0.0f ? 1.0f - gasp : breath_left();
      image->color = gasp > 0.0f ? gasp_colour : breath_colour;
    }
  if (engine::object* label = breath_label_.get())
    if (auto* t = label->get<engine::ui_text>()) t->text = gasp > 0.0f ? "换气" : "屏息";
}

}  // namespace game

// What only the airfield does: it hands out targets. Each ally fires at an enemy and each enemy at
// an ally, the nearest pair found so far across the whole list (so fire bunches on the closest
// fight); the helicopters take random allies. The mission is lost with the last ally.
#include <limits>

#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/characters/ji_chang_guai_wu.h"
#include "game/characters/you_jun.h"
#include "game/mission/GM_ji_chang.h"
#include "game/props/zhi_sheng_ji.h"
#include "game/mission/tagged.h"
#include "game/state/dan_li.h"

namespace game {

namespace {

constexpr int allies_at_start = 6;

/// Gives each shooter's `Shooter` component, in turn, the target nearest to it by the running
/// minimum over the whole list; a list without targets gives none.
template <class Shooter>
void assign_nearest(const std::vector<engine::obj_ref>& shooters, const std::vector<engine::obj_ref>& targets) {
  float nearest = std::numeric_limits<float>::max();
  engine::obj_ref candidate;
  for (const auto& shooter_ref : shooters) {
    engine::object* shooter = shooter_ref.get();
    Shooter* s = shooter ? shooter->get<Shooter>() : nullptr;
    if (!s) continue;
    for (const auto& target_ref : targets) {
      const engine::object* target = target_ref.get();
      if (!target) continue;
      const float d = glm::distance(shooter->position(), target->position());
      if (d < nearest) {
        nearest = d;
        candidate = target_ref;
      }
    }
    if (candidate) s->kai_huo_mu_biao = candidate;
  }
}

}  // namespace

void GM_ji_chang::set_up_extra(int /*code*/, int /*place*/) {
  c_.huo_zhe_you_jun = allies_at_start;
  c_.huo_zhe_guai_wu_shu = row_->kill_goal;
  c_.zhi_sheng_ji_shu_liang = row_->helicopters;
  shang_yi_ci_huo_zhe_you_jun = -1;
  you_jun_H.clear();
  fei_ji_H.clear();
}

void GM_ji_chang::watch_extra() {
  if (!row_) return;
  if (dang_qian_guan_ka) {
    target_enemies();
    target_allies();
  }
  if (c_.huo_zhe_you_jun < 1) dan_li::you_xi_shi_bai = true;
}

void GM_ji_chang::target_enemies() {
  if (c_.huo_zhe_guai_wu_shu == shang_yi_ci_huo_zhe_guai_wu_shu || c_.huo_zhe_guai_wu_shu <= 0) return;
  const engine::scene& s = host_.owner_scene();
  gau_wu_H = tagged(s, "guai_wu");
  you_jun_H = tagged(s, "you_jun");
  assign_nearest<you_jun>(you_jun_H, gau_wu_H);
  shang_yi_ci_huo_zhe_guai_wu_shu = c_.huo_zhe_guai_wu_shu;
}

void GM_ji_chang::target_allies() {
  if (c_.huo_zhe_you_jun == shang_yi_ci_huo_zhe_you_jun || c_.huo_zhe_you_jun <= 0) return;
  const engine::scene& s = host_.owner_scene();
  gau_wu_H = tagged(s, "guai_wu");
  you_jun_H = tagged(s, "you_jun");
  assign_nearest<ji_chang_guai_wu>(gau_wu_H, you_jun_H);
  fei_ji_H = tagged(s, "fei_ji");
  if (c_.zhi_sheng_ji_shu_liang > 0 && !you_jun_H.empty()) {
    // The first of the helicopters, as many as the level has and the list holds.
    const int allies = static_cast<int>(you_jun_H.size());
    for (std::size_t i = 0; i < fei_ji_H.size() && static_cast<int>(i) < c_.zhi_sheng_ji_shu_liang; ++i) {
      engine::object* helicopter = fei_ji_H[i].get();
      auto* h = helicopter ? helicopter->get<zhi_sheng_ji>() : nullptr;
      if (h) h->kai_huo_mu_biao = you_jun_H[static_cast<std::size_t>(host_.world().random.range(0, allies))];
    }
  }
  shang_yi_ci_huo_zhe_you_jun = c_.huo_zhe_you_jun;
}

}  // namespace game

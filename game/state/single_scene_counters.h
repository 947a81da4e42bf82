#pragma once
// The counters of the stand-alone missions. GM_he_bian, GM_gong_chang and GM_ji_chang each carry a
// copy; each manager's tally raises its own from the mission events (game/mission/mission_events.h),
// each manager resets its own at set-up.
#include <array>
#include <string>

#include "engine/core/field.h"
#include "engine/services/statics_registry.h"

namespace game {

/// The player's kills told apart shot by shot, for the one-shot doubles and triples: a shot that
/// brings down two is a double, one that brings down three or more a triple (and no longer a double).
/// Kills of other guns, or of no shot, are none of these.
struct shot_kills {
  int doubles = 0;
  int triples = 0;
  /// The last few shots that killed and how many each brought down. A blast a shot set off can fall
  /// after the next shot's kill, so more than the latest shot is kept.
  struct shot_tally {
    int shot = 0;
    int kills = 0;
  };
  std::array<shot_tally, 4> recent{};

  /// Counts one kill of the player's shot number `shot` (from 1).
  void kill_by(int shot) {
    shot_tally* t = nullptr;
    for (shot_tally& r : recent)
      if (r.shot == shot) t = &r;
    if (!t) {
      // The oldest shot makes room; its kills are all in by now.
      t = &recent[0];
      for (shot_tally& r : recent)
        if (r.shot < t->shot) t = &r;
      *t = {shot, 0};
    }
    ++t->kills;
    if (t->kills == 2) ++doubles;
    if (t->kills == 3) --doubles, ++triples;
  }
};

/// One manager's copy of the stand-alone mission counters.
struct single_scene_counter_values {
  int ji_sha_shu_liang = 0;
  /// Kills still required; deaths in scenes that never set it drive it below 0.
  int ji_sha_jie_shu_shu_liang = 0;
  int ji_zhong_shu = 0;
  int kai_qiang_shu = 0;
  int bao_tou_shu = 0;
  int yi_dong_ji_sha_de_feng = 0;
  int bao_zha_ji_sha_de_feng = 0;
  int zhu_yao_mu_biao = 0;
  int huo_zhe_guai_wu_shu = 0;
  int huo_zhe_you_jun = 0;
  int zhi_sheng_ji_shu_liang = 0;
  bool zhong_dong_dao_wei_K = false;
  /// The escorted heroine has fallen: the river mission is lost.
  bool nv_zhu_jue_si_wang_K = false;
  /// The kills above, those of the player's shots, shot by shot.
  shot_kills kills_by_shot{};
};

/// The copy that belongs to `Manager`, under the static names scenes, dumps and tests know.
template <class Manager>
struct single_scene_counters {
  static inline single_scene_counter_values values{};

  static inline int& ji_sha_shu_liang = values.ji_sha_shu_liang;
  static inline int& ji_sha_jie_shu_shu_liang = values.ji_sha_jie_shu_shu_liang;
  static inline int& ji_zhong_shu = values.ji_zhong_shu;
  static inline int& kai_qiang_shu = values.kai_qiang_shu;
  static inline int& bao_tou_shu = values.bao_tou_shu;
  static inline int& yi_dong_ji_sha_de_feng = values.yi_dong_ji_sha_de_feng;
  static inline int& bao_zha_ji_sha_de_feng = values.bao_zha_ji_sha_de_feng;
  static inline int& zhu_yao_mu_biao = values.zhu_yao_mu_biao;
  static inline int& huo_zhe_guai_wu_shu = values.huo_zhe_guai_wu_shu;
  static inline int& huo_zhe_you_jun = values.huo_zhe_you_jun;
  static inline int& zhi_sheng_ji_shu_liang = values.zhi_sheng_ji_shu_liang;
  static inline bool& zhong_dong_dao_wei_K = values.zhong_dong_dao_wei_K;
  static inline bool& nv_zhu_jue_si_wang_K = values.nv_zhu_jue_si_wang_K;

  static void reset() { values = single_scene_counter_values{}; }
  static void register_statics(engine::statics_registry& statics, const std::string& class_name) {
    using engine::make_static_field;
    statics.add(class_name, {
        make_static_field("ji_sha_shu_liang", &values.ji_sha_shu_liang),
        make_static_field("ji_sha_jie_shu_shu_liang", &values.ji_sha_jie_shu_shu_liang),
        make_static_field("ji_zhong_shu", &values.ji_zhong_shu),
        make_static_field("kai_qiang_shu", &values.kai_qiang_shu),
        make_static_field("bao_tou_shu", &values.bao_tou_shu),
        make_static_field("yi_dong_ji_sha_de_feng", &values.yi_dong_ji_sha_de_feng),
        make_static_field("bao_zha_ji_sha_de_feng", &values.bao_zha_ji_sha_de_feng),
        make_static_field("zhu_yao_mu_biao", &values.zhu_yao_mu_biao),
        make_static_field("huo_zhe_guai_wu_shu", &values.huo_zhe_guai_wu_shu),
        make_static_field("huo_zhe_you_jun", &values.huo_zhe_you_jun),
        make_static_field("zhi_sheng_ji_shu_liang", &values.zhi_sheng_ji_shu_liang),
        make_static_field("zhong_dong_dao_wei_K", &values.zhong_dong_dao_wei_K),
        make_static_field("nv_zhu_jue_si_wang_K", &values.nv_zhu_jue_si_wang_K),
    });
    statics.add_reset(&reset);
  }
};

}  // namespace game

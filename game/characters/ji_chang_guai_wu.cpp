/*
 * Registers the fields under their own names and gives the soldier its starting health from the
 * level code; there is no per-frame logic here.
 */
#include "game/characters/ji_chang_guai_wu.h"

#include "engine/core/object.h"  // the component references' constructor
#include "game/characters/health_by_level.h"
#include "game/state/dan_li.h"

namespace game {

namespace {
using T = ji_chang_guai_wu;
}

void T::describe(engine::class_builder<T>& b) {
  b.field("zhan_dou_wei_zi", &T::zhan_dou_wei_zi)
      .field("kai_huo_mu_biao", &T::kai_huo_mu_biao)
      .field("zhan_dou_dong_zuo", &T::zhan_dou_dong_zuo)
      .field("qiang_kou_te_xiao", &T::qiang_kou_te_xiao)
      .field("zi_dan_da_dao_qiang_te_xiao", &T::zi_dan_da_dao_qiang_te_xiao)
      .field("zi_dan_da_dao_qiang_te_xiao_ID", &T::zi_dan_da_dao_qiang_te_xiao_ID)
      .field("bao_xue_te_xiao", &T::bao_xue_te_xiao)
      .field("bao_xue_te_xiao_ID", &T::bao_xue_te_xiao_ID)
      .field("ying_zi", &T::ying_zi)
      .field("mu_biao_K", &T::mu_biao_K)
      .field("miao_zhun_te_xiao", &T::miao_zhun_te_xiao)
      .field("sheng_ming", &T::sheng_ming)
      .field("shang_yi_ci_sheng_ming", &T::shang_yi_ci_sheng_ming)
      .field("huo_zhe", &T::huo_zhe)
      .field("dao_da_kai_qiang_dian", &T::dao_da_kai_qiang_dian)
      .field("zhan_dou_bu_zhou", &T::zhan_dou_bu_zhou)
      .field("deng_dai_ji_shi_qi", &T::deng_dai_ji_shi_qi)
      .field("deng_dai_jian_ge", &T::deng_dai_jian_ge)
      .field("mei_yi_qiang_kai_qiang_jian_ge", &T::mei_yi_qiang_kai_qiang_jian_ge)
      .field("kai_qiang_ji_shi_qi", &T::kai_qiang_ji_shi_qi)
      .field("kai_huo_jian_ge", &T::kai_huo_jian_ge)
      .field("_AudioSource", &T::_AudioSource)
      .field("_AudioSource_K", &T::_AudioSource_K);
}

void T::setup() {
  // The present health goes in as the fallback, so the current level must be known before set-up.
  // Code 3 gives 15 x 3 + 50 = 95 and 103 gives 545, while 100 has no rule here and keeps the
  // scene's value. Both health fields get the same number, so the remembered health starts level
  // with the real one.
  sheng_ming = shang_yi_ci_sheng_ming = health_by_level::airfield(dan_li::dang_qian_guan_ka, sheng_ming);
  huo_zhe = true;
}

}  // namespace game

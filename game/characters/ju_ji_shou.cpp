#include "game/characters/ju_ji_shou.h"

#include "engine/core/object.h"  // the component references' constructor
#include "game/characters/health_by_level.h"
#include "game/state/dan_li.h"

namespace game {

namespace {
using T = ju_ji_shou;
}

void T::describe(engine::class_builder<T>& b) {
  b.field("sheng_ming", &T::sheng_ming)
      .field("shang_yi_ge_sheng_ming", &T::shang_yi_ge_sheng_ming)
      .field("ji_zhong_bu_wei", &T::ji_zhong_bu_wei)
      .field("zhuang_tai", &T::zhuang_tai)
      .field("bao_jing_dai_ji_shi", &T::bao_jing_dai_ji_shi)
      .field("kai_huo_jian_ge_shi_jian", &T::kai_huo_jian_ge_shi_jian)
      .field("sui_ji_kai_huo_shi_jian", &T::sui_ji_kai_huo_shi_jian)
      .field("_ParticleSystem", &T::_ParticleSystem)
      .field("miao_zhun_te_xiao", &T::miao_zhun_te_xiao)
      .field("gan_tan_hao", &T::gan_tan_hao)
      .field("si_wang_K", &T::si_wang_K);
}

void T::setup() {
  sheng_ming = shang_yi_ge_sheng_ming = health_by_level::soldier(dan_li::dang_qian_guan_ka, sheng_ming);
  si_wang_K = false;
}

}  // namespace game

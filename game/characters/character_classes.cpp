/*
 * Pairs each character component type with the string it is registered under in the engine's class
 * registry.
 */
#include "game/characters/character_classes.h"

#include "game/characters/P_T_guai_wu_1_9.h"
#include "game/characters/TU_guai_wu__zhu_yao_mu_biao.h"
#include "game/characters/guai_wu_JIAO_ben.h"
#include "game/characters/ji_chang_guai_wu.h"
#include "game/characters/jin_wei_GAO_KONG.h"
#include "game/characters/jing_wei.h"
#include "game/characters/ju_ji_shou.h"
#include "game/characters/nv_zhu_jiao_1.h"
#include "game/characters/nv_zhu_jue_1_9.h"
#include "game/characters/xun_luo_guai_wu.h"
#include "game/characters/you_jun.h"
#include "game/characters/zhong_dong_guai.h"
#include "game/characters/zhong_jia_bing.h"
#include "game/characters/zhu_yao_mu_biao_guai.h"

namespace game {

// The statics registry is part of the declared signature, but nothing is added to it, so that
// parameter stays unnamed.
void register_characters(engine::class_registry& classes, engine::statics_registry& /*statics*/) {
  // The compiler does not tie the string to the type: renaming a class leaves its registered name
  // as it was, and a mistyped string still builds. A new character type needs its include above as
  // well as a line here.
  classes.add<jing_wei>("jing_wei");
  classes.add<xun_luo_guai_wu>("xun_luo_guai_wu");
  classes.add<TU_guai_wu__zhu_yao_mu_biao>("TU_guai_wu__zhu_yao_mu_biao");
  classes.add<zhu_yao_mu_biao_guai>("zhu_yao_mu_biao_guai");
  classes.add<zhong_jia_bing>("zhong_jia_bing");
  classes.add<you_jun>("you_jun");
  classes.add<nv_zhu_jue_1_9>("nv_zhu_jue_1_9");
  classes.add<nv_zhu_jiao_1>("nv_zhu_jiao_1");
  classes.add<ju_ji_shou>("ju_ji_shou");
  classes.add<jin_wei_GAO_KONG>("jin_wei_GAO_KONG");
  classes.add<zhong_dong_guai>("zhong_dong_guai");
  classes.add<ji_chang_guai_wu>("ji_chang_guai_wu");
  classes.add<P_T_guai_wu_1_9>("P_T_guai_wu_1_9");
  classes.add<guai_wu_JIAO_ben>("guai_wu_JIAO_ben");
}

}  // namespace game

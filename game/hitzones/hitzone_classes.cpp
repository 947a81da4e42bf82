/*
 * Adds twelve hit-zone component classes to the class registry, each under a string equal to its
 * C++ name. The includes bring in the full class definitions that the add template is given.
 */
#include "game/hitzones/hitzone_classes.h"

#include "game/hitzones/P_T_guai_wu_1_9_gu_ge.h"
#include "game/hitzones/TU_guai_wu__zhu_yao_mu_biao_GU_TOU.h"
#include "game/hitzones/guai_wu_gu_tou.h"
#include "game/hitzones/ji_chang_guai_wu_GU_TOU.h"
#include "game/hitzones/jin_wei_GAO_KONG_gu_ge.h"
#include "game/hitzones/jing_wei_GU_TOU.h"
#include "game/hitzones/ju_ji_guai_wu_gu_tou.h"
#include "game/hitzones/jun_guan_GU_TOU.h"
#include "game/hitzones/nv_zhu_jue_1_9_GU_TOU.h"
#include "game/hitzones/you_jun_GU_GE.h"
#include "game/hitzones/zhong_dong_guai_gu_ge.h"
#include "game/hitzones/zhong_jia_bing_GU_TOU.h"

namespace game {

// Covers just the classes listed here, so a new zone class needs both its include above and its
// own add line.
void register_hitzones(engine::class_registry& classes, engine::statics_registry& /*statics*/) {
  // The string is separate from the type argument: renaming a class in C++ leaves its registered
  // name as it was until the string is edited too.
  classes.add<guai_wu_gu_tou>("guai_wu_gu_tou");
  classes.add<ji_chang_guai_wu_GU_TOU>("ji_chang_guai_wu_GU_TOU");
  classes.add<jin_wei_GAO_KONG_gu_ge>("jin_wei_GAO_KONG_gu_ge");
  classes.add<jing_wei_GU_TOU>("jing_wei_GU_TOU");
  classes.add<ju_ji_guai_wu_gu_tou>("ju_ji_guai_wu_gu_tou");
  classes.add<jun_guan_GU_TOU>("jun_guan_GU_TOU");
  classes.add<nv_zhu_jue_1_9_GU_TOU>("nv_zhu_jue_1_9_GU_TOU");
  classes.add<P_T_guai_wu_1_9_gu_ge>("P_T_guai_wu_1_9_gu_ge");
  classes.add<TU_guai_wu__zhu_yao_mu_biao_GU_TOU>("TU_guai_wu__zhu_yao_mu_biao_GU_TOU");
  classes.add<you_jun_GU_GE>("you_jun_GU_GE");
  classes.add<zhong_dong_guai_gu_ge>("zhong_dong_guai_gu_ge");
  classes.add<zhong_jia_bing_GU_TOU>("zhong_jia_bing_GU_TOU");
}

}  // namespace game

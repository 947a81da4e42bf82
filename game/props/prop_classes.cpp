/*
 * Enters the prop classes in the class registry, each under a string spelled like its C++ name.
 */
#include "game/props/prop_classes.h"

#include "game/props/FPS.h"
#include "game/props/che.h"
#include "game/props/dian_xiang.h"
#include "game/props/ji_zhong_dao_dan.h"
#include "game/props/jin_bi.h"
#include "game/props/ju_qing_wen_zi.h"
#include "game/props/qi_che.h"
#include "game/props/xiang_zi.h"
#include "game/props/you_tong.h"
#include "game/props/zhan_dou_dian_shu_xing.h"
#include "game/props/zhi_sheng_ji.h"
#include "game/props/zhi_sheng_ji_bu_jian.h"

namespace game {

// A new prop needs its header above and a line here. The string is separate from the type, so
// renaming a class does not change the name it is registered under. The statics registry is left
// untouched.
void register_props(engine::class_registry& classes, engine::statics_registry& /*statics*/) {
  classes.add<ju_qing_wen_zi>("ju_qing_wen_zi");
  classes.add<FPS>("FPS");
  classes.add<zhan_dou_dian_shu_xing>("zhan_dou_dian_shu_xing");
  classes.add<you_tong>("you_tong");
  classes.add<dian_xiang>("dian_xiang");
  classes.add<xiang_zi>("xiang_zi");
  classes.add<che>("che");
  classes.add<qi_che>("qi_che");
  classes.add<jin_bi>("jin_bi");
  classes.add<ji_zhong_dao_dan>("ji_zhong_dao_dan");
  classes.add<zhi_sheng_ji>("zhi_sheng_ji");
  classes.add<zhi_sheng_ji_bu_jian>("zhi_sheng_ji_bu_jian");
}

}  // namespace game

#include "game/props/prop_classes.h"

#include "game/props/FPS.h"
#include "game/props/ju_qing_wen_zi.h"
#include "game/props/zhan_dou_dian_shu_xing.h"

namespace game {

void register_props(engine::class_registry& classes, engine::statics_registry& /*statics*/) {
  classes.add<ju_qing_wen_zi>("ju_qing_wen_zi");
  classes.add<FPS>("FPS");
  classes.add<zhan_dou_dian_shu_xing>("zhan_dou_dian_shu_xing");
}

}  // namespace game

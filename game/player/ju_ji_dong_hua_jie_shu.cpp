/*
 * Turns a call made by name into a static flag that outlives the component, so setup has to lower
 * it.
 */
#include "game/player/ju_ji_dong_hua_jie_shu.h"

namespace game {

void ju_ji_dong_hua_jie_shu::describe(engine::class_builder<ju_ji_dong_hua_jie_shu>& b) {
  b.op("dong_hua_jie_shu_han_shu", &ju_ji_dong_hua_jie_shu::dong_hua_jie_shu_han_shu);
}

void ju_ji_dong_hua_jie_shu::setup() { dong_hua_jie_shu = false; }

void ju_ji_dong_hua_jie_shu::dong_hua_jie_shu_han_shu() { dong_hua_jie_shu = true; }

}  // namespace game

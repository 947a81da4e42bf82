#include "game/frontend/jie_mian_guan_ka_dian_ji.h"

#include "engine/scene/world.h"
#include "game/mission/mission_table.h"
#include "game/state/dan_li.h"

namespace game {

namespace {
constexpr float locked_notice_seconds = 2.0f;
}  // namespace

void jie_mian_guan_ka_dian_ji::describe(engine::class_builder<jie_mian_guan_ka_dian_ji>& b) {
  b.field("dian_ji_shu", &jie_mian_guan_ka_dian_ji::dian_ji_shu)
      .op_int("xuan_zhe_guan_ka", &jie_mian_guan_ka_dian_ji::xuan_zhe_guan_ka)
      .op_int("T_S_xuan_zhe_guan_ka", &jie_mian_guan_ka_dian_ji::T_S_xuan_zhe_guan_ka);
}

void jie_mian_guan_ka_dian_ji::xuan_zhe_guan_ka(int _dian_ji_shu) {
  // The lock is the button's own level. A tap on a locked one says so, or it would look broken.
  if (dan_li::tong_guo_guan_ka >= dian_ji_shu) dan_li::dang_qian_guan_ka = _dian_ji_shu;
  else world().notices.post("关卡未解锁", locked_notice_seconds);
}

void jie_mian_guan_ka_dian_ji::T_S_xuan_zhe_guan_ka(int _dian_ji_shu) {
  // The mission table knows the special codes and how far the campaign must be played to open each
  // (100 after the first campaign's tenth level, 101 after its last); any other argument does nothing.
  if (menu_opens(_dian_ji_shu, dan_li::tong_guo_guan_ka)) dan_li::dang_qian_guan_ka = _dian_ji_shu;
}

}  // namespace game

#include "game/frontend/jie_mian_guan_ka_dian_ji.h"

#include "engine/core/world.h"
#include "game/state/dan_li.h"

namespace game {

namespace {
// The special codes open after the first campaign's tenth level, the second one after its last.
constexpr int special_codes_from = 9;
constexpr int second_special_code_from = 19;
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
  if (dan_li::tong_guo_guan_ka < special_codes_from) return;
  if (_dian_ji_shu == 100) dan_li::dang_qian_guan_ka = 100;
  else if (_dian_ji_shu == 101 && dan_li::tong_guo_guan_ka >= second_special_code_from) dan_li::dang_qian_guan_ka = 101;
}

}  // namespace game

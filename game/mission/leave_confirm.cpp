#include "game/mission/leave_confirm.h"

#include "engine/core/object.h"
#include "game/state/dan_li.h"

namespace game {

void leave_confirm::describe(engine::class_builder<leave_confirm>& b) {
  b.op("ask", &leave_confirm::ask).op("yes", &leave_confirm::yes).op("no", &leave_confirm::no);
}

void leave_confirm::ask() {
  if (owner().active_self()) return;
  // Whatever froze play before (a pause, the briefing, the kill sequence) still holds after a no.
  frozen_before_ = dan_li::kai_qi_jie_mian_cao_zuo;
  dan_li::kai_qi_jie_mian_cao_zuo = true;
  owner().set_active(true);
}

void leave_confirm::yes() {
  owner().set_active(false);
  dan_li::jia_zai_chuang_jing("UI_jie_miao");
}

void leave_confirm::no() {
  if (!owner().active_self()) return;
  owner().set_active(false);
  dan_li::kai_qi_jie_mian_cao_zuo = frozen_before_;
}

}  // namespace game

#include "game/props/zhi_sheng_ji_bu_jian.h"

#include "engine/scene/collider.h"
#include "engine/core/messages.h"
#include "engine/core/object.h"
#include "game/mission/mission_events.h"
#include "game/props/zhi_sheng_ji.h"

namespace game {

void zhi_sheng_ji_bu_jian::describe(engine::class_builder<zhi_sheng_ji_bu_jian>& b) {
  b.op_int("ji_zhong", &zhi_sheng_ji_bu_jian::ji_zhong);
}

zhi_sheng_ji* zhi_sheng_ji_bu_jian::helicopter_of(const engine::object& o) {
  for (const engine::object* p = &o; p; p = p->parent())
    if (auto* h = p->get<zhi_sheng_ji>()) return h;
  return nullptr;
}

void zhi_sheng_ji_bu_jian::ji_zhong(int shang_hai) {
  if (zhi_sheng_ji* h = helicopter_of(owner())) h->ji_zhong(shang_hai);
}

void zhi_sheng_ji_bu_jian::on_contact(engine::object& other) {
  const auto* volume = owner().get<engine::collider>();
  if (!volume || !volume->trigger || other.tag() != "fei_ji") return;
  // Its own airframe sits inside its crash volume from the start.
  zhi_sheng_ji* own = helicopter_of(owner());
  if (helicopter_of(other) == own) return;
  // The other's fall is the work of whoever brought this one down.
  const mission_events::firing crash(own ? own->hit_by : shot_mark{});
  engine::deliver(other, "zhuang_shang_fei_ji");
}

}  // namespace game

/*
 * Flies a bullet through the level and plays an effect where it lands. The first step that is not
 * frozen casts a single ray and keeps the hit point, tag and surface normal in fields, which the
 * later steps only read. With a hit, the bullet advances to the stored point and the tag picks the
 * effect; without one, it flies straight on until a timer parks it far away. Movement counts
 * frames, while that timer counts seconds.
 */
#include "game/player/zi_dan.h"

#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/player/rig_parts.h"
#include "game/state/dan_li.h"

namespace game {

namespace {

constexpr float first_ray_length = 2000.0f;
// The bullet moves a fixed distance each frame, not each second.
constexpr float step_length = 2.0f;
constexpr float parked_after = 5.0f;
constexpr engine::vec3 parked_at{0.0f, 10000.0f, 0.0f};

void place_and_play(const engine::obj_ref& effect, engine::vec3 point, engine::vec3 facing) {
  engine::object* o = effect.get();
  if (!o) return;
  o->set_position(point);
  // The caller passes the surface normal, so the effect faces out of what was hit.
  o->set_rotation(engine::look_rotation(facing));
  rig::play_emitter(o);
}

}  // namespace

void zi_dan::describe(engine::class_builder<zi_dan>& b) {
  b.field("qi_dong_she_xian_K", &zi_dan::qi_dong_she_xian_K)
      .field("huo_qu_kai_shi_she_xian_dian_cheng_gong", &zi_dan::huo_qu_kai_shi_she_xian_dian_cheng_gong)
      .field("ji_shi_qi", &zi_dan::ji_shi_qi)
      .field("she_xian_da_zhong_dian", &zi_dan::she_xian_da_zhong_dian)
      .field("biao_qian", &zi_dan::biao_qian)
      .field("xuan_zhuan", &zi_dan::xuan_zhuan)
      .field("da_zhong_di_mian", &zi_dan::da_zhong_di_mian)
      .field("da_zhong_ren", &zi_dan::da_zhong_ren);
}

void zi_dan::setup() {
  qi_dong_she_xian_K = true;
  she_xian_da_zhong_dian = engine::vec3(0.0f);
}

void zi_dan::step() {
  // Comes before the ray as well, so a bullet set up during a freeze casts it only once play
  // resumes.
  if (dan_li::kai_qi_jie_mian_cao_zuo) return;
  engine::object& self = owner();
  if (qi_dong_she_xian_K) {
    huo_qu_kai_shi_she_xian_dian_cheng_gong = false;
    self.set_active(true);
    if (auto hit = owner_scene().ray_first(self.position(), self.forward(), first_ray_length)) {
      huo_qu_kai_shi_she_xian_dian_cheng_gong = true;
      she_xian_da_zhong_dian = hit->point;
      biao_qian = hit->hit_object ? hit->hit_object->tag() : std::string();
      xuan_zhuan = hit->normal;
    }
    qi_dong_she_xian_K = false;
  }
  if (huo_qu_kai_shi_she_xian_dian_cheng_gong) {
    // Two units a frame can jump clean over a small arrival zone; the bullet lands as soon as its
    // next step would reach the hit point.
    if (glm::distance(self.position(), she_xian_da_zhong_dian) <= step_length) {
      // For a hit 7 units away the distance goes 7, 5, 3, 1 over three moves, and the fourth step
      // snaps onto the point instead of overshooting.
      self.set_position(she_xian_da_zhong_dian);
      if (biao_qian == "di_mian" || biao_qian == "ren") {
        place_and_play(biao_qian == "di_mian" ? da_zhong_di_mian : da_zhong_ren, she_xian_da_zhong_dian, xuan_zhuan);
        self.set_active(false);
        huo_qu_kai_shi_she_xian_dian_cheng_gong = false;
      }
    } else {
      self.set_position(self.position() + self.forward() * step_length);
    }
    return;
  }
  self.set_position(self.position() + self.forward() * step_length);
  ji_shi_qi += world().time.delta;
  // The timer is not set back here, so each later step ends at the parking place again.
  if (ji_shi_qi > parked_after) self.set_position(parked_at);
}

}  // namespace game

#pragma once
// A missile slung under a helicopter: a shot sets it off, which tears 600 from the helicopter's
// health and sends it spinning down, turning away from the side the missile hung on.
#include "engine/components/audio_source.h"
#include "engine/scene/collider.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

class ji_zhong_dao_dan : public engine::component_of<ji_zhong_dao_dan> {
 public:
  static void describe(engine::class_builder<ji_zhong_dao_dan>& b);

  /// The helicopter that carries it.
  engine::obj_ref fei_ji;
  engine::obj_ref _bao_zha;
  engine::obj_ref _yan_wu;
  engine::comp_ref<engine::audio_source> _AudioSource;
  /// The side it hangs on; the helicopter's fall spins one way or the other by it.
  bool Z_Y_kai_guan = false;

  /// Fetches its collider and sound; hides the blast and the smoke.
  void setup() override;
  /// The shot: the missile explodes (once; its collider goes off).
  void ji_zhong();

 private:
  engine::collider* collider_ = nullptr;
};

}  // namespace game

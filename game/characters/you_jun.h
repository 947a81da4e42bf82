#pragma once
// The allied soldier of the "ji_chang" mission: runs to its firing position and shoots the enemy its
// manager assigns. The player can hit it too: its body parts carry you_jun_GU_GE zones, which subtract
// `fang_yu` but always take at least 1. The behaviour comes with the allies' combat cycle.
#include <vector>

#include "engine/components/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/characters/fire_position_fields.h"

namespace game {

class you_jun : public engine::component_of<you_jun>, public fire_position_fields {
 public:
  static void describe(engine::class_builder<you_jun>& b);

  // Its health is the level's value; no formula by level.
  you_jun() { sheng_ming = shang_yi_ci_sheng_ming = 300; }

  // Its own, beside the family's.
  engine::obj_ref kai_huo_mu_biao;
  std::vector<engine::obj_ref> bao_xue_te_xiao;
  int bao_xue_te_xiao_ID = 0;
  engine::obj_ref you_jun_te_xiao;
  engine::comp_ref<engine::audio_source> _AudioSource;

  /// Remembers the level's health as last seen, before the first frame.
  void setup() override;
};

}  // namespace game

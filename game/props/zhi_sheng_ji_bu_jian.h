#pragma once
// A part of a helicopter below its root object. A shot reaches only the object of the collider it
// met, while the helicopter's own object is tagged "fei_ji" for the managers and for collisions, so
// the shootable airframe is a child that hands its hits on. A part whose collider is a trigger is the
// helicopter's crash volume: any other aircraft (a collider tagged "fei_ji") that flies into it is
// told it crashed.
#include "engine/core/component.h"

namespace engine {
class object;
}

namespace game {

class zhi_sheng_ji;

class zhi_sheng_ji_bu_jian : public engine::component_of<zhi_sheng_ji_bu_jian> {
 public:
  static void describe(engine::class_builder<zhi_sheng_ji_bu_jian>& b);

  /// A body hit with damage: passed on to the helicopter this part belongs to.
  void ji_zhong(int shang_hai);
  /// As a crash volume: tells an aircraft that entered it that it crashed.
  void on_contact(engine::object& other) override;

 private:
  /// The nearest helicopter above `o` (or on it), or nullptr.
  static zhi_sheng_ji* helicopter_of(const engine::object& o);
};

}  // namespace game

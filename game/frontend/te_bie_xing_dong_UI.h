#pragma once
// The menu's page of special operations: the three stand-alone missions, each a row of its codes.
// A code is open once the one before it in its row is won (the first always); its medals show as on
// the level strip, and a tap on an open code starts it in its mission's scene.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/ui_widgets.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

class te_bie_xing_dong_UI : public engine::component_of<te_bie_xing_dong_UI> {
 public:
  static void describe(engine::class_builder<te_bie_xing_dong_UI>& b);

  /// The menu's main panel, which the page covers.
  engine::obj_ref kai_shi_jie_mian_UI;
  /// One card per code, row after row: index = 11 x row + place (the row's last card its top code).
  std::vector<engine::obj_ref> ka_pian;
  /// The padlock on each card, indexed like the cards.
  std::vector<engine::obj_ref> suo;
  /// Three medal icons per full mission, indexed like dan_li.te_bie_xing_dong_xun_zhang.
  std::vector<engine::comp_ref<engine::ui_image>> xun_zhang;
  std::array<std::string, 2> Y_W_hui_zhang_tu{"medal", "medal_empty"};

  void setup() override;

  /// Opens and closes the page.
  void da_kai();
  void guan_bi();
  /// Starts the card's code, when it is open.
  void kai_shi(int ka);

 private:
  void refresh();
};

}  // namespace game

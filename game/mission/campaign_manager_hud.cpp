// The campaign's HUD of play and the panels over it. A panel over play (the briefing, the pause, a
// failure, the settlement) takes the scope down and hides every HUD piece behind it, the rifle's
// and the campaign's, so the panel alone is read. The first-play guide is no such panel: its pages
// point at the controls. With the scope up the task list gives way to the scope's black, and the
// clock keeps only its figures there: the time left matters at every moment of an aim, the tasks
// between shots. The pause button is a touch control; the desktop scheme pauses with Escape.
#include "engine/scene/ui_widgets.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "game/mission/campaign_manager.h"
#include "game/mission/campaign_ui.h"
#include "game/player/UI_wan_jia.h"
#include "game/state/dan_li.h"

namespace game {

using namespace campaign_ui;

bool campaign_manager::panel_covers_play() const {
  return shown(ren_wu__mian_ban) || shown(jie_suan_jie_mian) || shown(ren_wu_shi_bai);
}

void campaign_manager::show_play_hud() {
  const bool covered = panel_covers_play();
  if (!rig_) rig_ = host_.owner_scene().find_component<UI_wan_jia>();
  UI_wan_jia* rig = rig_.get();
  if (rig) rig->cover_play(covered);
  const bool scoped = rig && rig->M_Z_zhuang_tao;
  show(you_xi_ren_wu_lie_biao, !covered && !scoped);
  show(ji_shi_qi_bei_jing, !covered);
  if (engine::object* clock = ji_shi_qi_bei_jing.get())
    if (auto* box = clock->get<engine::ui_image>()) box->enabled = !scoped;
  show(zan_ting_an_niu, !covered && dan_li::shou_ji_dian_nao);
  // The end countdown is shown by its task while it runs; a panel covers it.
  if (covered) show(jie_shu_ji_shi_qi, false);
}

}  // namespace game

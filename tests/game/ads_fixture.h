#pragma once
// A scene holding the rewarded-video bridge, its status text, the orientation input and one watch
// button, over the scriptable advertising service.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/scene/ui_widgets.h"
#include "game/ads/Example.h"
#include "game/ads/ad_service_slot.h"
#include "game/frontend/jie_mian_UI.h"
#include "game/mission/GM_HB.h"
#include "game/mission/GM_YS.h"
#include "game/state/dan_li.h"
#include "game_world_fixture.h"
#include "scripted_ad_service.h"

namespace game_test {

struct ads_scene {
  game_world gw;
  std::shared_ptr<scripted_ad_service> service = std::make_shared<scripted_ad_service>();
  game::Example* bridge = nullptr;
  engine::ui_button* watch = nullptr;

  /// `orientation`: the orientation input's text, or nullptr for a scene without the input;
  /// `service_starts`: whether the service's initialisation succeeds.
  explicit ads_scene(const char* orientation = "0", bool service_starts = true) {
    service->initialise_succeeds = service_starts;
    game::use_rewarded_video_service(service);
    std::string objects = R"({"name": "status", "components": {"ui_text": {}}},
      {"name": "watch", "components": {"ui_button": {"operation": "Example.ShowRewardAd"}}},
      {"name": "ad_bridge", "components": {"Example": {"information": "status", "watch_buttons": ["watch"]}}})";
    if (orientation)
      objects += R"(, {"name": "Canvas", "children": [{"name": "Container", "children": [
        {"name": "screenOrientation", "components": {"ui_input": {"text": ")" + std::string(orientation) + R"("}}}]}]})";
    const std::string err = gw.add("{\"objects\": [" + objects + "]}");
    if (!err.empty()) throw std::runtime_error(err);
    bridge = gw.scene().find("ad_bridge")->get<game::Example>();
    watch = gw.scene().find("watch")->get<engine::ui_button>();
    gw.frames(1);  // set-up: the service is initialised
  }

  /// Steps frames, letting worker threads deliver before each one.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      service->join_workers();
      gw.frames(1);
    }
  }
  std::string status() { return gw.scene().find("status")->get<engine::ui_text>()->text; }
  bool logged(const std::string& line) {
    const auto& lines = gw.w->log.lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  int logged_count(const std::string& line) {
    const auto& lines = gw.w->log.lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
};

/// The three reward flags as one number per place, for comparing in one go.
struct reward_flags {
  bool menu, he_bian, yao_shai;
  static reward_flags now() {
    return {game::jie_mian_UI::kan_wan_guang_gao_huo_de_jiang_li, game::GM_HB::kan_wan_guang_gao_huo_de_jiang_li,
            game::GM_YS::kan_wan_guang_gao_huo_de_jiang_li};
  }
  bool operator==(const reward_flags&) const = default;
  static void clear() {
    game::jie_mian_UI::kan_wan_guang_gao_huo_de_jiang_li = false;
    game::GM_HB::kan_wan_guang_gao_huo_de_jiang_li = false;
    game::GM_YS::kan_wan_guang_gao_huo_de_jiang_li = false;
  }
};

}  // namespace game_test

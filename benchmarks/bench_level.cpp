// One whole frame of a campaign level in play, without drawing: the busiest level there is (the
// most characters and props in its group), its briefing closed through the real buttons, and every
// guard and main target sent walking a short route, so the manager's loop, the rifle, the characters'
// navigation and the props all run as in a fight. Each iteration is one 1/60 s frame of the run
// loop, as a headless run steps it, the frame picture filled (BM_level_frame), or the world's frame
// alone (BM_level_world_frame): the difference is what the picture costs. BM_level_frame/stand_alone
// times the same whole frame in the stand-alone missions' code with the most characters.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/components/engine_classes.h"
#include "engine/components/nav_agent.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/demo/demo_classes.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/runner/input_source.h"
#include "engine/runner/null_presenter.h"
#include "engine/runner/run_loop.h"
#include "engine/runner/script.h"
#include "game/characters/TU_guai_wu__zhu_yao_mu_biao.h"
#include "game/characters/jing_wei.h"
#include "game/game_classes.h"
#include "game/mission/mission_table.h"
#include "game/mission/stand_alone_progress.h"
#include "game/state/dan_li.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

struct registries {
  class_registry classes;
  statics_registry statics;
  registries() {
    register_engine_classes(classes);
    register_demo_classes(classes);
    game::register_game(classes, statics);
  }
};

registries& shared_registries() {
  static registries r;
  return r;
}

std::string level_file(int level) {
  const std::string name = game::level_template(*game::campaign_band(level), level) + ".json";
  return (fs::path(SNIPER_CONTENT_DIR) / "templates" / name).string();
}

int things_in(const nlohmann::json& o) {
  int n = o.contains("template") ? 1 : 0;
  if (o.contains("children"))
    for (const auto& c : o["children"]) n += things_in(c);
  return n;
}

/// The level whose group holds the most characters and props; -1 when there is none.
int busiest_level() {
  int best = -1, most = -1;
  const game::code_range campaign = game::campaign_codes();
  for (int level = campaign.first; level <= campaign.last; ++level) {
    std::ifstream in(level_file(level));
    if (!in) continue;
    const auto j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object()) continue;
    if (const int n = things_in(j); n > most) most = n, best = level;
  }
  return best;
}

// A world without a store, the game attached, the statics fresh and `level` chosen and unlocked;
// nullptr, the benchmark skipped, when there is no such level.
std::unique_ptr<world> campaign_world(benchmark::State& state, int level) {
  if (level < 0) {
    state.SkipWithError("no campaign level in content/templates/levels");
    return nullptr;
  }
  registries& r = shared_registries();
  r.statics.reset_all();
  world_config cfg;
  cfg.content_dir = SNIPER_CONTENT_DIR;
  cfg.open_store = false;
  cfg.seed = 12345;
  auto w = std::make_unique<world>(r.classes, r.statics, cfg);
  game::attach_world(w.get());
  game::dan_li::dang_qian_guan_ka = level;
  game::dan_li::tong_guo_guan_ka = level;
  return w;
}

// The level's input is the briefing's script, queued before the timed frames.
class no_input final : public input_source {
 public:
  bool gather(input_sink&, long long) override { return true; }
};

// Sends a character back and forth between where it stands and a point of the mesh ten metres off.
template <class Character>
bool send_walking(scene& s, object& o, Character& c) {
  const auto from = s.navigation().nearest_point(o.position());
  const auto to = s.navigation().nearest_point(o.position() + vec3(10.0f, 0.0f, -4.0f));
  if (!from || !to) return false;
  object& a = s.create(o.name() + "_bench_from");
  object& b = s.create(o.name() + "_bench_to");
  a.set_position(*from);
  b.set_position(*to);
  c.xun_luo_lu_xian = {obj_ref(&a), obj_ref(&b)};
  c.xun_luo_zhan_gang = true;
  c.zhuang_tai = 1;
  return true;
}

void run_level_frames(benchmark::State& state, bool whole_frame) {
  const int level = busiest_level();
  auto w = campaign_world(state, level);
  if (!w) return;
  const std::string scene_name = game::campaign_band(level)->scene;
  if (const std::string err = w->load_scene_now(scene_name); !err.empty()) {
    game::attach_world(nullptr);
    state.SkipWithError(err.c_str());
    return;
  }
  // The briefing is confirmed and the first-play guide paged through, as a player does.
  std::string lines = R"({"frame": 2, "press": "que_ren_an_niu"})";
  for (int f = 4; f <= 9; ++f) lines += "\n{\"frame\": " + std::to_string(f) + ", \"press\": \"dao_xiang_an_niu\"}";
  script intro;
  if (const std::string err = intro.parse(lines, "briefing"); !err.empty()) {
    game::attach_world(nullptr);
    state.SkipWithError(err.c_str());
    return;
  }
  for (long long f = 0; f < 20; ++f) {
    intro.queue(*w, f);
    w->frame(1.0f / 60.0f);
  }
  if (game::dan_li::kai_qi_jie_mian_cao_zuo) {
    game::attach_world(nullptr);
    state.SkipWithError("the briefing did not close: the level is not in play");
    return;
  }
  scene& s = w->current_scene();
  int walkers = 0, characters = 0;
  std::vector<object*> all;
  for (const auto& o : s.objects()) all.push_back(o.get());
  for (object* o : all) {
    if (auto* g = o->get<game::jing_wei>()) ++characters, walkers += send_walking(s, *o, *g);
    if (auto* t = o->get<game::TU_guai_wu__zhu_yao_mu_biao>()) ++characters, walkers += send_walking(s, *o, *t);
  }
  no_input input;
  null_presenter nothing;
  // The briefing's script presses on through more guide pages than a level may have; a press that
  // found no button leaves its line for whoever runs the loop, and here that is not an error.
  w->take_input_error();
  frame_loop loop(*w, input, nothing, run_options{});
  if (!loop.next()) {
    game::attach_world(nullptr);
    state.SkipWithError(("the run loop ended: " + loop.result().error).c_str());
    return;
  }
  if (whole_frame) {
    for (auto _ : state) loop.next();
  } else {
    for (auto _ : state) w->frame(1.0f / 60.0f);
  }
  // What a reader needs to trust the figure: the level was still being played, and its people walked.
  int moving = 0;
  for (const auto& o : s.objects())
    if (const auto* a = o->get<nav_agent>(); a && glm::length(a->velocity) > 0.1f) ++moving;
  state.counters["moving"] = moving;
  state.counters["in_play"] = game::dan_li::kai_qi_jie_mian_cao_zuo ? 0 : 1;
  state.counters["level"] = level;
  state.counters["characters"] = characters;
  state.counters["walking"] = walkers;
  state.counters["objects"] = static_cast<double>(s.objects().size());
  state.counters["frames_run"] = static_cast<double>(loop.result().frames);
  game::attach_world(nullptr);
}

// The scene change into the busiest level, as the menu's start makes it: the scene read and built,
// its navigation loaded, the level's group made by its manager and one frame stepped. A headless
// world takes the whole change in one frame; the CPU time is the main thread's share of it.
void BM_level_scene_change(benchmark::State& state) {
  const int level = busiest_level();
  auto w = campaign_world(state, level);
  if (!w) return;
  const std::string scene_name = game::campaign_band(level)->scene;
  std::size_t objects = 0;
  for (auto _ : state) {
    game::dan_li::dang_qian_guan_ka = level;
    const auto load = w->load_scene(scene_name);
    w->frame(1.0f / 60.0f);
    if (!load->done()) {
      state.SkipWithError(("the scene did not load: " + load->error()).c_str());
      break;
    }
    objects = w->current_scene().objects().size();
  }
  state.counters["level"] = level;
  state.counters["objects"] = static_cast<double>(objects);
  game::attach_world(nullptr);
}
BENCHMARK(BM_level_scene_change)->Unit(benchmark::kMillisecond);

// The stand-alone missions' busiest code, played from its briefing: its characters as the level
// made them (the allies and the airfield's enemies fight, patrols walk their routes), no one sent
// walking by the benchmark.

/// Whether a template (a name under content/templates/) is a character: its root carries both a
/// look and an animation, which neither a prop nor the scenery does.
bool is_character(const std::string& name) {
  static std::map<std::string, bool> known;
  if (const auto it = known.find(name); it != known.end()) return it->second;
  std::ifstream in(fs::path(SNIPER_CONTENT_DIR) / "templates" / (name + ".json"));
  const auto j = nlohmann::json::parse(in, nullptr, false);
  const bool character = j.is_object() && j.contains("components") && j["components"].is_object() &&
                         j["components"].contains("visual") && j["components"].contains("animator");
  return known[name] = character;
}

int characters_in(const nlohmann::json& o) {
  int n = o.contains("template") && o["template"].is_string() && is_character(o["template"]) ? 1 : 0;
  if (o.contains("children"))
    for (const auto& c : o["children"]) n += characters_in(c);
  return n;
}

struct stand_alone_code {
  const game::mission_band* band = nullptr;
  int code = -1;
  int characters = 0;
};

/// Of the stand-alone codes whose level files exist, the one with the most characters.
stand_alone_code busiest_stand_alone_code() {
  stand_alone_code best;
  for (const game::mission_band& b : game::mission_bands) {
    if (b.kind != game::mission_kind::stand_alone) continue;
    for (int place = 0; place < game::stand_alone_progress::places; ++place) {
      const int code = game::stand_alone_progress::code_at(b, place);
      if (code < 0) continue;
      std::ifstream in(fs::path(SNIPER_CONTENT_DIR) / "templates" / (game::level_template(b, code) + ".json"));
      if (!in) continue;
      const auto j = nlohmann::json::parse(in, nullptr, false);
      if (!j.is_object()) continue;
      if (const int n = characters_in(j); n > best.characters) best = {&b, code, n};
    }
  }
  return best;
}

/// Skips the benchmark with `why`, the game let go of its world.
void give_up(benchmark::State& state, const std::string& why) {
  game::attach_world(nullptr);
  state.SkipWithError(why.c_str());
}

void run_stand_alone_frames(benchmark::State& state) {
  const stand_alone_code chosen = busiest_stand_alone_code();
  if (!chosen.band) {
    state.SkipWithError("no stand-alone level in content/templates/levels");
    return;
  }
  auto w = campaign_world(state, chosen.code);
  if (!w) return;
  // A player who has played before: no first-play guide.
  game::dan_li::you_xi_ci_shu = 1;
  if (const std::string err = w->load_scene_now(chosen.band->scene); !err.empty()) return give_up(state, err);
  // The briefing is confirmed as soon as it shows (in the river's first code, after its intro).
  scene& s = w->current_scene();
  for (long long f = 0; f < 60 * 60 && game::dan_li::kai_qi_jie_mian_cao_zuo; ++f) {
    if (const object* confirm = s.find("que_ren_an_niu"); confirm && confirm->active()) {
      script press;
      press.parse(R"({"frame": )" + std::to_string(f) + R"(, "press": "que_ren_an_niu"})", "briefing");
      press.queue(*w, f);
    }
    w->frame(1.0f / 60.0f);
  }
  if (game::dan_li::kai_qi_jie_mian_cao_zuo) return give_up(state, "the briefing did not close: the code is not in play");
  no_input input;
  null_presenter nothing;
  frame_loop loop(*w, input, nothing, run_options{});
  for (auto _ : state) loop.next();
  int moving = 0;
  for (const auto& o : s.objects())
    if (const auto* a = o->get<nav_agent>(); a && glm::length(a->velocity) > 0.1f) ++moving;
  state.counters["code"] = chosen.code;
  state.counters["characters"] = chosen.characters;
  state.counters["moving"] = moving;
  // Still being played when the timing ended: no settlement, failure or kill sequence froze it.
  state.counters["in_play"] = game::dan_li::kai_qi_jie_mian_cao_zuo ? 0 : 1;
  state.counters["objects"] = static_cast<double>(s.objects().size());
  state.counters["frames_run"] = static_cast<double>(loop.result().frames);
  game::attach_world(nullptr);
}

void BM_level_frame(benchmark::State& state) { run_level_frames(state, true); }
void BM_level_world_frame(benchmark::State& state) { run_level_frames(state, false); }
// 6000 frames are 100 s of play, well inside the five-minute mission clock.
BENCHMARK(BM_level_frame)->Iterations(6000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_level_world_frame)->Iterations(6000)->Unit(benchmark::kMicrosecond);
// The same whole frame in the stand-alone missions' busiest code.
struct stand_alone_missions {};
void BM_level_frame(benchmark::State& state, stand_alone_missions) { run_stand_alone_frames(state); }
BENCHMARK_CAPTURE(BM_level_frame, stand_alone, stand_alone_missions{})->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

#pragma once
// What tells the three stand-alone missions apart: each manager's level table (texts, kill goals,
// how its second and third tasks are judged, what fails it), its failure messages and the few
// steps one of them has and the others lack. The rules themselves live once, in
// stand_alone_manager; GM_he_bian, GM_gong_chang and GM_ji_chang each hand it their own table.
#include <array>

namespace game {

/// How a side task is judged at the settlement, from the run's counters.
enum class stand_alone_test {
  always,            // met whenever the mission is won
  headshots,         // head hits, at least `count`
  multi_kills,       // one-shot doubles or triples, either at least `count`
  no_alarm,          // the alarm never sounded
  main_targets,      // main targets down, at least `count`
  played_within,     // the play timer, at most `count` seconds
  shots_within,      // shots fired, at most `count`
  allies_alive,      // every one of the `count` allies alive
};

struct stand_alone_task {
  const char* text;
  stand_alone_test test;
  int count;
};

/// What ends a level in failure while its kill goal is still open.
enum class stand_alone_failure {
  alarm,           // dan_li.bao_jing_K
  loss,            // dan_li.you_xi_shi_bai: the heroine fell, or every ally did
  alarm_or_loss,
};

struct stand_alone_level {
  /// The main task (met by the kill goal) and the kill goal.
  const char* main_text;
  int kill_goal;
  stand_alone_task second;
  stand_alone_task third;
  stand_alone_failure failure;
  /// The level starts in open combat: the alarm is up from the first frame.
  bool alarm_at_start;
  /// Helicopters the allies are given as their attackers (the airfield).
  int helicopters;
  /// A line the level writes to the log at its set-up (the factory's first level), or nullptr.
  const char* setup_log = nullptr;
  /// The settlement writes the band's highest opened code to the log (the airfield's first level).
  bool logs_unlock = false;
};

/// The band's levels by their place in it: its ten full missions, then its set-up-only code.
inline constexpr int stand_alone_band_levels = 11;

/// Where the corpse watch runs while the level's group exists.
enum class corpse_watch_scope { full_missions, every_code, nowhere };

struct stand_alone_rules {
  /// The class name the mission table knows the band by.
  const char* manager;
  std::array<stand_alone_level, stand_alone_band_levels> levels;
  /// The texts the failure panel gives for an alarm and for a loss.
  const char* alarm_message;
  const char* loss_message;
  /// The third task's text on the settlement panel, where it differs from the mission panel's.
  const char* third_settlement_text;
  corpse_watch_scope corpse_watch;
  /// The manager's sound source plays the alarm once per run.
  bool alarm_sounds;
  /// D continues (and the first play's guide is shown); else D confirms.
  bool d_continues;
  /// The kill goal is also written into the other escort manager's copy, which the hit zones read.
  bool shares_kill_goal;
};

}  // namespace game

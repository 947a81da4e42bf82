#pragma once
// What happens in a mission, as the characters, hit zones, props, the rifle and the advert bridge
// report it. A reporter says what happened (a shot, a hit on a bone, a death, an accident...), to whom
// and who fired; it never names a manager or a counter. Each manager's tally (mission_tally.h) turns
// the events into its own counters, so what counts where is written once, beside the managers.
//
//   mission_events::report({.kind = mission_event_kind::hit, .target = mission_target::patrol,
//                           .by = mission_events::current_shot(), .bone = 1});
//
// This header includes no manager: reporters build on it before any manager exists.

namespace game {

/// Who pulled the trigger behind an event.
enum class shooter {
  nobody,    // no shot behind it (a body landing, an alert), or none could be traced
  player,    // the rifle
  ally,      // an ally's rifle
  attacker,  // an enemy's gun (the helicopter's, an enemy sniper's)
};

/// One shot as the counters see it.
struct shot_mark {
  shooter who = shooter::nobody;
  /// For the player: the rifle's shot of this level it was, from 1, so kills of one shot can be told
  /// apart from kills of the next. 0 when the shooter does not number its shots.
  int shot = 0;

  friend bool operator==(const shot_mark&, const shot_mark&) = default;
};

enum class mission_event_kind {
  shot_fired,     // a round left the rifle
  hit,            // a bullet struck a body part of `target` (`bone`)
  lethal_hit,     // the hit on `bone` that brought `target` down, as its hit zone saw it
  death,          // `target` fell (or, for a helicopter, went down)
  landed,         // a high guard's body reached the ground
  accident,       // a prop or a falling body killed `target`
  alerted,        // `target` has given the alarm's first sign (in cover, or by seeing a corpse)
  destroyed,      // `target` (a coin) was shot to pieces
  arrived,        // `target` (the river mission's contact) reached the meeting point
  video_watched,  // a rewarded video asked for at `place` was watched to the end
};

/// What an event happened to, by the kind of character or prop.
enum class mission_target {
  none,
  guard,              // jing_wei
  main_target,        // TU_guai_wu__zhu_yao_mu_biao with mu_biao set
  high_value_target,  // TU_guai_wu__zhu_yao_mu_biao with mu_biao clear
  high_guard,         // jin_wei_GAO_KONG
  patrol,             // xun_luo_guai_wu
  airfield_enemy,     // ji_chang_guai_wu
  enemy_sniper,       // ju_ji_shou
  officer,            // zhu_yao_mu_biao_guai, the river mission's main target
  heroine,            // nv_zhu_jue_1_9
  street_enemy,       // P_T_guai_wu_1_9
  ally,               // you_jun
  contact,            // zhong_dong_guai
  heavy_soldier,      // zhong_jia_bing
  helicopter,         // zhi_sheng_ji
  coin,               // jin_bi
};

/// One event. Fields an event's kind does not use stay at their defaults.
struct mission_event {
  mission_event_kind kind = mission_event_kind::shot_fired;
  mission_target target = mission_target::none;
  shot_mark by{};
  /// hit, lethal_hit: the bone type struck, 1 the head, 5 an explosion.
  int bone = 0;
  /// lethal_hit, death: the target was on the move, by its own reckoning.
  bool moving = false;
  /// hit: the target was already down (only a zone without a dead-owner guard reports such hits).
  bool on_corpse = false;
  /// death: the character was one of the kills its mission waits for (its `mu_biao_K`).
  bool marked = false;
  /// video_watched: where it was asked for (dan_li.zai_na_li_kan_guang_gao: 1 "he_bian", 2 "yao_shai").
  int place = 0;
};

/// Hears every reported event, synchronously, inside the reporter's call.
class mission_listener {
 public:
  virtual void hear(const mission_event& e) = 0;

 protected:
  ~mission_listener() = default;
};

namespace mission_events {

/// Hands `e` to every listener, in the order they started listening.
void report(const mission_event& e);

/// Adds a listener; one already listening is not added twice.
void listen(mission_listener& l);
/// Removes a listener; one not listening is left alone.
void stop_listening(mission_listener& l);
/// Whether `l` is listening.
bool listening(const mission_listener& l);

/// The shot whose hits are being delivered right now, or nobody's outside any `firing`.
shot_mark current_shot();

/// Marks a shot as in flight while its hits are delivered, so the hit zones can tell who fired it.
/// Scopes nest: the previous shot is back when this one ends.
class firing {
 public:
  explicit firing(shot_mark shot);
  ~firing();
  firing(const firing&) = delete;
  firing& operator=(const firing&) = delete;

 private:
  shot_mark outer_;
};

}  // namespace mission_events

}  // namespace game

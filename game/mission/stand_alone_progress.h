#pragma once
// Where the stand-alone missions keep their progress, apart from the campaign's: each band of the
// mission table has a slot (its place among the stand-alone bands), each full mission of a band
// three medal flags, and each band its highest opened place.
#include "game/mission/mission_table.h"
#include "game/state/dan_li.h"

namespace game::stand_alone_progress {

/// The places of a band: its ten full missions, then its set-up-only code.
inline constexpr int places = dan_li::stand_alone_missions_per_band + 1;

/// The band's slot among the stand-alone bands, or -1 for a campaign band.
constexpr int slot_of(const mission_band& b) {
  int slot = 0;
  for (const mission_band& other : mission_bands) {
    if (&other == &b) return b.kind == mission_kind::stand_alone ? slot : -1;
    if (other.kind == mission_kind::stand_alone) ++slot;
  }
  return -1;
}

/// The stand-alone band in `slot`, or nullptr.
constexpr const mission_band* band_in(int slot) {
  for (const mission_band& b : mission_bands)
    if (b.kind == mission_kind::stand_alone && slot-- == 0) return &b;
  return nullptr;
}

/// The level code at a place of the band (the last place is its set-up-only code), or -1.
constexpr int code_at(const mission_band& b, int place) {
  if (place >= 0 && place < b.codes.last - b.codes.first + 1) return b.codes.first + place;
  return place == places - 1 && b.set_up_only ? *b.set_up_only : -1;
}

/// The medal flag of task 1 to 3 of a full mission, in dan_li::te_bie_xing_dong_xun_zhang.
constexpr int medal_flag(int slot, int place, int task) {
  return 3 * (dan_li::stand_alone_missions_per_band * slot + place) + task - 1;
}

/// Whether the band's place is open to play: the first always, each later one once the one before
/// it is won.
inline bool opened(int slot, int place) {
  return slot >= 0 && slot < dan_li::stand_alone_bands && place <= dan_li::te_bie_xing_dong_tong_guo[static_cast<std::size_t>(slot)];
}

}  // namespace game::stand_alone_progress

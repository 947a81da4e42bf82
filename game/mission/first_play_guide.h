#pragma once
// The first-play guide of the river bank's missions: pages shown two at first, then one per step,
// the first page staying up throughout, while play waits. The campaign and the stand-alone escort
// step through it alike.
#include <algorithm>
#include <vector>

#include "engine/core/object_ref.h"
#include "game/mission/campaign_ui.h"

namespace game::first_play_guide {

inline constexpr int length = 7;

/// Shows pages `next` and `next` + 1 and moves `next` past them.
inline void open(std::vector<engine::obj_ref>& pages, int& next) {
  for (int i = next; i < next + 2; ++i)
    if (i >= 0 && i < static_cast<int>(pages.size())) campaign_ui::show(pages[static_cast<std::size_t>(i)], true);
  next += 2;
}

/// Whether the guide is on the screen: its first page stays up for the whole of it.
inline bool up(const std::vector<engine::obj_ref>& pages, int next) {
  return next >= 1 && !pages.empty() && campaign_ui::shown(pages.front());
}

/// The next page, or the end of the guide with its pages hidden: true once it is through.
inline bool step(std::vector<engine::obj_ref>& pages, int& next) {
  if (!up(pages, next)) return false;
  const int shown_length = std::min(length, static_cast<int>(pages.size()));
  if (next < shown_length) {
    campaign_ui::show(pages[static_cast<std::size_t>(next - 1)], false);
    campaign_ui::show(pages[static_cast<std::size_t>(next)], true);
    ++next;
    return false;
  }
  campaign_ui::show(pages.front(), false);
  campaign_ui::show(pages[static_cast<std::size_t>(next - 1)], false);
  return true;
}

}  // namespace game::first_play_guide

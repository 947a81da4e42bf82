#pragma once
// What a rifle not yet owned costs, read from its row of the price table (kind, gold, diamonds,
// medals): the amount, the currency, and the medals still missing when the rifle sits behind them.
#include <algorithm>
#include <array>

#include "engine/core/math.h"

namespace game::frontend {

enum class currency { none, gold, diamonds };

/// The tint of a currency's picture beside a price, so a diamond never reads as gold.
inline engine::vec4 currency_tint(currency c) {
  return c == currency::diamonds ? engine::vec4(0.45f, 0.85f, 1.0f, 1.0f) : engine::vec4(1.0f, 0.82f, 0.15f, 1.0f);
}

struct rifle_price {
  int amount = 0;
  currency paid_in = currency::none;
  /// Medals the rifle asks for before it can be bought; 0 when it asks for none.
  int medals_needed = 0;
  /// How many of those the player still lacks.
  int medals_missing = 0;
};

inline rifle_price price_of(const std::array<int, 4>& row, int medals) {
  switch (row[0]) {
    case 1: return {row[1], currency::gold, 0, 0};
    case 2: return {row[2], currency::diamonds, 0, 0};
    // Medals are a gate in front of a gold price, never a price.
    case 3: return {row[1], currency::gold, row[3], std::max(0, row[3] - medals)};
    default: return {};
  }
}

}  // namespace game::frontend

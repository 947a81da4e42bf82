#pragma once
// What a rifle not yet owned costs, read from its row of the price table (kind, gold, diamonds,
// medals): the amount, the currency, and the medals still missing when the rifle sits behind them.
#include <algorithm>
#include <array>

namespace game::frontend {

enum class currency { none, gold, diamonds };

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

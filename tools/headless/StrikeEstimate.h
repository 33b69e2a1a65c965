// The autoplay's reckoning of a strike by the spell table's numbers. A damaged table may hold any int there and unit
// stats reach the 10^16s, so every step saturates instead of overflowing.
#pragma once

#include <cstdint>

namespace headless {

// The attacker's five stats (ATK, MAG, DEF, MND, SPD) by the power percents, each term truncated, less the target's
// DEF and MND by the defence percents, by the damage ratio in percent.
int64_t StrikeEstimate(const int64_t (&stats)[5], const int (&power)[5], int64_t def, int64_t mnd,
                       const int (&defense)[2], int ratio);

// The five power percents summed (a strike's sign: above 0 strikes, below 0 heals).
int64_t PowerSum(const int (&power)[5]);

} // namespace headless

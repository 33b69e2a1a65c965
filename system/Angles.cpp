/*
 * Fills the cosine and sine table when HundredthTable first builds it.
 */
#include "system/Angles.h"

namespace angles::detail {

HundredthTurns::HundredthTurns() {
    for (int n = kFirstHundredth; n < kEndHundredth; ++n)
        turns[n - kFirstHundredth] = Computed(n * kHundredthDegree);
}

} // namespace angles::detail

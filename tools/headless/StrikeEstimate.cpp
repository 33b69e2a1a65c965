/*
 * Computes a strike estimate in 64-bit steps that clamp at the limits, and a plain sum of the
 * powers.
 */
#include "tools/headless/StrikeEstimate.h"

#include "system/SafeMath.h"

namespace headless {

int64_t StrikeEstimate(const int64_t (&stats)[5], const int (&power)[5], int64_t def, int64_t mnd,
                       const int (&defense)[2], int ratio) {
    int64_t attack = 0;
    // Each product is divided before adding, so stats 150 and 33 at power 50 give 75 + 16 = 91.
    for (int k = 0; k < 5; ++k)
        attack = AddSaturate64(attack, MulSaturate64(stats[k], power[k]) / 100);
    const int64_t guard = AddSaturate64(MulSaturate64(def, defense[0]), MulSaturate64(mnd, defense[1])) / 100;
    return MulSaturate64(AddSaturate64(attack, -guard), ratio) / 100;
}

int64_t PowerSum(const int (&power)[5]) {
    int64_t sum = 0;
    for (int p : power)
        sum += p;
    return sum;
}

} // namespace headless

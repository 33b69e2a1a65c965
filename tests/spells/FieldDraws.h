// The random draws a spawn makes into the fields of the record it fills: each draw's bound, in order, and where its
// result lands; and a fixture with one spell whose work area the spawns fill.
#pragma once

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "tests/spells/SpellFixture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace spelltest {

// One draw: the field it lands in is base + factor x the draw's result (RandomSigned(n) is n - R(2n): factor -1).
struct FieldDraw {
    int field, bound;
    int64_t base;
    int factor;
};

// Plain draws R(n) + base and signed ones c + RS(n).
constexpr FieldDraw R(int field, int n, int64_t base = 0) {
    return {field, n, base, 1};
}
constexpr FieldDraw RS(int field, int n, int64_t centre = 0) {
    return {field, 2 * n, centre + n, -1};
}

// The last armed random log holds exactly `draws`, and each landed in its field of `record`.
inline void ExpectFieldDraws(const SpellInt* record, const std::vector<FieldDraw>& draws) {
    const std::vector<plat::RandDraw>& log = plat::GetRandLog();
    ASSERT_EQ(log.size(), draws.size());
    for (size_t k = 0; k < draws.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(log[k].bound, draws[k].bound);
        EXPECT_EQ(record[draws[k].field], draws[k].base + int64_t{draws[k].factor} * log[k].result);
    }
}

class OneSpellTest : public SpellWorldTest {
protected:
    void SetUp() override {
        SpellWorldTest::SetUp();
        spell = &Make(40);
    }
    // Frees records 0..29 but record 0, so the first free record of [0, n) is 1.
    void TakeOnlyFirstRecord() {
        for (int i = 0; i < 30; ++i)
            spell->Particle(i)[PARTICLE_AGE] = 0;
        spell->Particle(0)[PARTICLE_AGE] = 5;
    }
    CSpell* spell = nullptr;
};

} // namespace spelltest

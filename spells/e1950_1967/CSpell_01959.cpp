// Five violet cuts flash up across the screen at the target's height, each crossed by a streak of light that leaves
// afterimages, throwing sparks, smoke and shards.
#include "spells/CSpell.h"
#include "spells/e1950_1967/EnemySkill1950Blasts.h"
#include "spells/e1950_1967/Spells.h"
#include "system/CGameSystem.h"

#include <iterator>

namespace spell01959 {

using namespace enemyskill1950blasts;

// The slot numbers are a contract with the shared blast code, so another colour means changing
// file names and leaving the numbers alone.
constexpr SpellFile kImages[] = {{0, "SRing01_PH.png"},     {1, "Blur01_PU.png"},   {2, "Blur01_PH.png"},
                                 {10, "CLine01_PH.png"},    {11, "Fog01_PU.png"},   {12, "Blur01_PH.png"},
                                 {13, "SRing02Big_PH.png"}, {20, "CLine02_PH.png"}, {21, "CLine02_PU.png"},
                                 {22, "Blur01_PH.png"},     {30, "Slash01_PH.png"}, {40, "Blur01_PU.png"},
                                 {41, "Spark01_PH.png"},    {42, "Spark02_WH.png"}};

// Unlike the two orange blast spells, debrisFlag is off here.
constexpr BlastStyle kStyle{.debrisFlag = false, .rings = true, .fogTrail = true, .smokeDoubleChance = 5};

// Needs no record ranges or game system of its own: RunBlasts does the spawning, and the rest
// walks the shared pools.
class Timeline {
public:
    explicit Timeline(CSpell& spell) : s_(spell) {}

    // The updates follow RunBlasts so that smoke, bursts and glows it spawns are handled in the
    // same frame. The null callback means no extra particles are thrown.
    void Run(int frame) {
        s_.DrawScreenDim(frame, 48, 220);
        if (frame == 1) LoadImageFiles(s_, kImages, kSpellImages);
        RunBlasts(s_, frame, kStyle, nullptr);
        s_.UpdateSmokeParticles(kSmokeFirst, kSmokeEnd);
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 30);
        ShakeAndPause(s_, frame);
    }

private:
    CSpell& s_;
};

class CSpell_01959 final : public CSpell {
public:
    // This one binds with CUTIN_SHORT, where its four neighbours use CUTIN_NONE.
    CSpell_01959(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }
    int Animate(int frame) override { return RunAnimation<Timeline>(*this, frame, 20, 48); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell01959

std::unique_ptr<CSpell> MakeSpell_01959(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01959::CSpell_01959>(spellId, param, battle);
}

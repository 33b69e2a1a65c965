// Spell 623: an orange plate falls onto the target under a red glow and lands on the hit frame, a fountain of red
// streaks shoots up above the target and blood splatters round it; it turns the first marker into the second and
// raises the actor's ATK and DEF (and with skill 3604 buffs 50 and 51).
#include "spells/c30_31/Spells31.h"

#include "platform/plat.h"
#include "spells/c30_31/Character31.h"
#include "spells/effects/fog/FogFountain.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace spell00623 {

using namespace character31;

// The plate spawned on frame 1 has 180000 to fall at 12000 a frame, which is 15 steps and brings
// it down on frame 16. Change the height or the speed in Run and this hit frame has to move with
// them.
constexpr int kHitFrame = 16, kEndFrame = 54;
// The record ranges here have to agree with the update calls in Run: puffs go to 100..199, which
// UpdateRingPuffs walks, and glows start at 6000, where UpdateGlowParticles begins. flashAfter
// sits one below the 15 steps of the fall.
constexpr PlateLook kPlates{.glowFirst = 6000,
                            .flashAfter = 14,
                            .flashAlpha = 525,
                            .flashScale = 4.0,
                            .atBase = true,
                            .wideOnThird = false,
                            .screenGlow = true,
                            .spray1Count = 12,
                            .spray1Below = 16,
                            .spray1Step = 0,
                            .spray1Scale = 0,
                            .spray2From = 16,
                            .spray2To = 25,
                            .spray2Step = 0,
                            .spray2Scale = 0,
                            .puffFrom = 14,
                            .puffTo = 24,
                            .puffStep = 0,
                            .puffFirst = 100,
                            .puffEnd = 200,
                            .fadeAfter = 23};

// The fountain: its source in records 200..299, its streaks in 300..1499.
constexpr fogfountain::Look kFountain{.wideFirst = 300,
                                      .wideEnd = 1000,
                                      .thinEnd = 1500,
                                      .glowFirst = 8000,
                                      .glowEnd = 10000,
                                      .glowImage = 10,
                                      .scatterDrawnAfter = true};

// Holds two references and no state of its own, so whatever must last from one frame to the next
// (plate, streaks, drops) lives in the spell's numbered records. Each kind has its own range,
// because the layout of a record depends on who spawned it.
class Animation {
public:
    explicit Animation(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 210);
        const int tx = s_.TargetX(), ty = s_.TargetY();
        if (f == 1) {
            LoadOnFirst(s_, f, "Content/se1/Spell/00623.ogg", kImages);
            SpawnPlate(s_, int64_t{tx} * 100, int64_t{ty} * 100, 180000, -12000, 400);
        }
        UpdatePlates(s_, f, kPlates);
        UpdateRingPuffs(s_, 100, 200, 50);
        // The source appears one frame before the landing, 200 pixels above the target. Positions
        // are hundredths of a pixel, widened to 64 bits before the multiplication so that it
        // cannot overflow an int.
        if (f == 15) fogfountain::SpawnSource(s_, 200, 300, int64_t{tx} * 100, (int64_t{ty} - 200) * 100, 70);
        fogfountain::UpdateSources(s_, 200, 300, kFountain);
        fogfountain::UpdateShards(s_, 300, 1500, true, true);
        // Two drops on each of 12 frames make 24, well within the 100 records of 1500..1599.
        if (f >= 16 && f <= 27)
            for (int i = 0; i < 2; ++i) {
                const int64_t x = int64_t{tx} * 100 + SpellRandSigned(32000);
                const int64_t y = int64_t{ty} * 100 - 20000 + SpellRandSigned(32000);
                SpawnDrop(s_, 1500, 1600, {.x = x, .y = y, .alphaRange = 300});
            }
        UpdateDrops(s_, 1500, 1600, 80);
        if (f >= 14 && f <= 25) RisingMotes(s_, 6000, 4, 3, 10);
        // One pass serves both the plate glows from 6000 and the fountain glows in 8000..9999.
        s_.UpdateGlowParticles(6000, 10000, 30, 30);
        // The flash weakens from 80 on frame 16 to 10 on frame 23 and would reach 0 on the next.
        if (f >= 16 && f <= 23) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 240 - 10 * f);
        // Written on every frame, so the 0 outside the range also ends the shake; it falls from 34
        // on frame 16 to 1 on frame 49.
        sys_.shakeRequest = f >= 16 && f <= 49 ? 50 - f : 0;
        s_.HitStop(f, 18, 22, 50);
    }

    static constexpr SpellFile kImages[] = {
        {0, "Content/img1/Spell/Press01_OR.png"},    {1, "Content/img1/Spell/Blur01_RE.png"},
        {3, "Content/img1/Spell/SRing02Big_RE.png"}, {10, "Content/img1/Spell/Blur01_RE.png"},
        {11, "Content/img1/Spell/Spark01_OR.png"},   {12, "Content/img1/Spell/Spark02_WH.png"},
        {50, "Content/img1/Spell/SRing03_RE.png"},   {70, "Content/img1/Spell/Fog03_RE.png"},
        {80, "Content/img1/Spell/Blood01_RE.png"},
    };

private:
    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00623 final : public CSpell {
public:
    CSpell_00623(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, kHitFrame, kEndFrame); }
    void OnCast() override {}
    void OnImpact() override { CrushImpact(*this); }
};

} // namespace spell00623

std::unique_ptr<CSpell> MakeSpell_00623(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00623::CSpell_00623>(spellId, param, battle);
}

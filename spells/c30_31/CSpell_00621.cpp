// Spell 621: two glowing plates drop onto the target, each landing with a ring flash, glow sprays and ring puffs,
// while streaks converge and motes rise from the bottom edge; the actor holds the first marker afterwards.
#include "spells/c30_31/Spells31.h"

#include "platform/plat.h"
#include "spells/c30_31/Character31.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "system/CGameSystem.h"

namespace spell00621 {

using namespace character31;

// Plays a 54-frame effect in which two plates come down ten frames apart, with the hit on frame
// 20. RunAnimation is given Animation and both frame constants, and Run draws one frame at a time.
// Animation holds just two references, so whatever outlives a frame is kept in the spell's
// particle ranges. The frame numbers inside Run are not derived from kHitFrame, so retiming means
// changing both.
constexpr int kHitFrame = 20, kEndFrame = 54;
// glowFirst and the puff range 500 to 600 must agree with the ranges Run passes to
// UpdateGlowParticles and UpdateRingPuffs, or the sprays and puffs would land where nothing
// updates them.
constexpr PlateLook kPlates{.glowFirst = 6000,
                            .flashAfter = 9,
                            .flashAlpha = 600,
                            .flashScale = 4.0,
                            .atBase = false,
                            .wideOnThird = false,
                            .screenGlow = false,
                            .spray1Count = 8,
                            .spray1Below = 16,
                            .spray1Step = 0,
                            .spray1Scale = 0,
                            .spray2From = 10,
                            .spray2To = 15,
                            .spray2Step = 0,
                            .spray2Scale = 0,
                            .puffFrom = 11,
                            .puffTo = 14,
                            .puffStep = 0,
                            .puffFirst = 500,
                            .puffEnd = 600,
                            .fadeAfter = 11};

class Animation {
public:
    explicit Animation(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 210);
        LoadOnFirst(s_, f, "Content/se1/Spell/00621.ogg", kImages);
        // Lengths are in hundredths: 240000 at -24000 a frame takes ten steps, so the plates of
        // frames 1 and 11 come down around 11 and 21.
        if (f == 1 || f == 11) {
            const int64_t x = (int64_t{s_.TargetX()} + SpellRandSigned(320)) * 100;
            SpawnPlate(s_, x, (int64_t{s_.TargetY()} + SpellRandSigned(60)) * 100, 240000, -24000, 400);
        }
        UpdatePlates(s_, f, kPlates);
        if (f <= 7) converginglines::Spawn(s_, kPlateLines, s_.TargetX(), s_.TargetY() - 80, 12);
        converginglines::Update(s_, kPlateLines);
        UpdateRingPuffs(s_, 500, 600, 50);
        if ((f >= 9 && f <= 12) || (f >= 19 && f <= 22)) RisingMotes(s_, 6000, 4, 3, 10);
        s_.UpdateGlowParticles(6000, 10000, 30, 30);
        // The white flash gets 100 on frame 21 and fades to 16 on frame 28.
        if (f >= 21 && f <= 28) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 352 - 12 * f);
        // Assigned on each frame, so the final 0 ends the shake. It runs 20 down to 11 for the
        // first plate, then restarts at 20 for the second and falls to 1.
        sys_.shakeRequest = f >= 11 && f <= 20 ? 31 - f : f >= 21 && f <= 40 ? 41 - f : 0;
        s_.HitStop(f, 23, 26, 50);
    }

    static constexpr SpellFile kImages[] = {
        {0, "Content/img1/Spell/Press01_RE.png"},  {3, "Content/img1/Spell/SRing02Big_RE.png"},
        {10, "Content/img1/Spell/Blur01_PI.png"},  {11, "Content/img1/Spell/Spark01_RE.png"},
        {12, "Content/img1/Spell/Spark02_WH.png"}, {40, "Content/img1/Spell/CLine01_PI.png"},
        {50, "Content/img1/Spell/SRing03_PI.png"},
    };

private:
    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00621 final : public CSpell {
public:
    CSpell_00621(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, kHitFrame, kEndFrame); }
    void OnCast() override {}
    void OnImpact() override { GiveActorMarker(*this, kMarkerPlate); }
};

} // namespace spell00621

std::unique_ptr<CSpell> MakeSpell_00621(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00621::CSpell_00621>(spellId, param, battle);
}

// Spells 330 and 331: a flat circle spins under the target inside a screen-blend pass between two glows, balls close
// in on the point above it shedding sparks, fog drifts, streaks converge on it, and four paper figures spiral out
// around the target. 330 burns red and orange, 331 blue and cyan.
//
// Records of 20 ints: 1-199 fog (never freed), 200-299 balls, 300-499 streaks, 500-599 figures, 8000-9999 glows.
#include "spells/c15_16/Character16.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "spells/effects/gathering/GatheringOrbs.h"
#include "spells/effects/glows/CirclingSpirits.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character16 {

namespace stance16 {

// The end of each range is one past its last record, as in kStreaks, where 300 and 500 stand for
// records 300-499. The ranges must not overlap, or one effect would draw and move the records of
// another.
constexpr int kFogFirst = 1, kFogEnd = 200;
// The balls, their sparks and the fog draw images 1, 2, 10 and 3.
constexpr int kBallFirst = 200, kBallEnd = 300;
// Streaks of image 4 closing in on the point above the target by 120..140 percent a frame, their length by 120.
constexpr converginglines::LineSet kStreaks{.first = 300,
                                            .end = 500,
                                            .recordInts = SPELL_PARTICLE_INTS,
                                            .lengthRange = 1200,
                                            .shrinkBase = 120,
                                            .shrinkRange = 20,
                                            .lengthDivisor = 120,
                                            .image = 4,
                                            .imageRange = 0};
constexpr int kFigureFirst = 500, kFigureEnd = 600;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

// A figure: circles the target on an orbit flattened to a third, widening; fades in, holds, fades out (a circling
// spirit): what its draws read.
namespace figure {
// These are field numbers in a figure's record; the radius is in 1/100 pixel. They must agree with
// the layout that circlingspirits::Spawn and Advance work on, since Figure() reads the same record
// between those two.
constexpr int kRadius = 3;
constexpr int kRadiusFactor = 4;
constexpr int kAngle = 6; // 1/100 degree
// In 1/1000 for the paper figure; the glow behind it divides by 500 and so is drawn at twice that
// factor.
constexpr int kScale = 9;
constexpr int kAlpha = 11;
} // namespace figure

// Both spells fill the same slots, so the drawing code names a slot without asking which spell
// runs. A slot added here is needed in kImages331 too.
constexpr SpellFile kImages330[] = {
    {0, "Content/img1/Spell/YinyangCircle01_RE.png"}, {1, "Content/img1/Spell/Blur01_RE.png"},
    {2, "Content/img1/Spell/Ball01_OR.png"},          {3, "Content/img1/Spell/Fog01_OR.png"},
    {4, "Content/img1/Spell/CLine01_OR.png"},         {10, "Content/img1/Spell/Blur01_OR.png"},
    {11, "Content/img1/Spell/Spark01_RE.png"},        {12, "Content/img1/Spell/Spark02_WH.png"},
    {20, "Content/img1/Spell/Shikigami01_WH.png"},    {21, "Content/img1/Spell/Blur01_RE.png"},
};
constexpr SpellFile kSounds330[] = {{0, "Content/se1/Spell/buff006.mp3"}, {1, "Content/se1/Spell/fire001.ogg"}};
constexpr SpellFile kImages331[] = {
    {0, "Content/img1/Spell/YinyangCircle01_BL.png"}, {1, "Content/img1/Spell/Blur01_BL.png"},
    {2, "Content/img1/Spell/Ball01_CY.png"},          {3, "Content/img1/Spell/Fog01_CY.png"},
    {4, "Content/img1/Spell/CLine01_CY.png"},         {10, "Content/img1/Spell/Blur01_CY.png"},
    {11, "Content/img1/Spell/Spark01_BL.png"},        {12, "Content/img1/Spell/Spark02_WH.png"},
    {20, "Content/img1/Spell/Shikigami01_WH.png"},    {21, "Content/img1/Spell/Blur01_BL.png"},
};
constexpr SpellFile kSounds331[] = {{0, "Content/se1/Spell/buff006.mp3"}, {1, "Content/se1/Spell/ice002_1.ogg"}};

// Holds no progress of its own: what must last from one frame to the next sits in the spell's
// records, and the fades, sizes and shakes are worked out from f.
class Stance {
public:
    // spell.system is dereferenced here, so it must be set before a Stance is built.
    Stance(CSpell& spell, StanceSpell which)
        : s_(spell), sys_(*spell.system), is331_(which == StanceSpell::Spell331), x_(spell.TargetX()),
          y_(spell.TargetY()) {}

    void Run(int f) {
        // 44 is also the last number AnimateStance hands to RunAnimation; change the two together.
        s_.DrawScreenDim(f, 44, 220);
        // Frame 1 must be run, as the files, the sounds and the four figures start there and
        // nowhere else. Loading comes ahead of Layers(), which draws slots 0 and 1 in the same
        // frame.
        if (f == 1) {
            if (is331_)
                LoadSpellFiles(s_, kImages331, kSounds331, kFullPaths, kFullPaths);
            else
                LoadSpellFiles(s_, kImages330, kSounds330, kFullPaths, kFullPaths);
            s_.PlaySound(0);
            s_.PlaySound(1);
        }
        Layers(f);
        if (f >= 1 && f <= 23) gatheringorbs::SpawnOrb(s_, kBallFirst, kBallEnd, x_, y_ - 100, 24000);
        gatheringorbs::UpdateOrbs(s_, kBallFirst, kBallEnd, kGlowFirst, kGlowEnd);
        // Three calls in each of 23 frames make 69 puffs; as fog is not freed, its 199 records
        // have to hold them all at once.
        if (f >= 1 && f <= 23)
            for (int i = 0; i < 3; ++i)
                gatheringorbs::SpawnFog(s_, kFogFirst, kFogEnd, x_ + 80, y_ - 20, gatheringorbs::kFogPuffRanges);
        gatheringorbs::UpdateFog(s_, kFogFirst, kFogEnd);
        if (f >= 1 && f <= 19) converginglines::Spawn(s_, kStreaks, SaturateInt(x_), SaturateInt(y_ - 100), 6);
        converginglines::Update(s_, kStreaks);
        if (f == 1)
            for (int k = 0; k < 4; ++k)
                SpawnFigure(k);
        s_.ForEachLive(kFigureFirst, kFigureEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Figure(f, r); });
        BlendNone();
        // Runs after the balls and figures have shed their glows, so those of this frame are in
        // the same pass.
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        // The fall joins the level part without a jump: 32 - f is 8 at frame 24 and 1 at 31, and
        // the last branch sets 0 from 32 on.
        if (f >= 1 && f <= 23)
            SetShake(s_, 8);
        else if (f >= 24 && f <= 31)
            SetShake(s_, 32 - f);
        else
            SetShake(s_, 0);
    }

private:
    void Layers(int f) {
        const int64_t ff = f;
        // Both formulas give 120 at frame 10, so the peak has no step; the strength is back at 0
        // on frame 30.
        BlendAdd(f < 10 ? 12 * ff : 180 - 6 * ff);
        DrawRotated(s_, SaturateInt(x_), SaturateInt(y_ - 100), 6.0, 0, 1);
        sys_.BeginScreenBlend();
        // Meets at 300 on frame 10 and reaches 0 at frame 40, so the circle outlasts the glow
        // drawn before it by ten frames.
        BlendAdd(f < 10 ? 30 * ff : 400 - 10 * ff);
        const double s = 1.5 + 0.01 * f;
        DrawTransformed(s_, SaturateInt(x_), SaturateInt(y_ + 60), s, s / 3,
                        Degrees(CGameSystem::TweenReal(1200, 40, TWEEN_EASE_OUT, 4.0, f)), 0);
        sys_.EndScreenBlend();
        BlendAdd(f < 10 ? 25 * ff : 315 - 6 * ff);
        DrawRotated(s_, SaturateInt(x_), SaturateInt(y_ - 100), 4.0, 0, 1);
    }

    void SpawnFigure(int k) { circlingspirits::Spawn(s_, kFigureFirst, kFigureEnd, k, 2400, 800, false); }

    // The orbit is a circle whose vertical offset is cut to a third: at 90 degrees a radius of
    // 3000 moves the figure 10 pixels from the centre instead of 30.
    void Figure(int f, SpellInt* r) {
        using namespace figure;
        const double a = Hundredths(r[kAngle]);
        const int64_t px = r[PARTICLE_X] + PolarX(r[kRadius], a), py = r[PARTICLE_Y] + PolarY(r[kRadius], a) / 3;
        BlendAdd(r[kAlpha]);
        DrawRotated(s_, SaturateInt(PixelsOf(px)), SaturateInt(PixelsOf(py)), r[kScale] / 500.0, -angles::kQuarterTurn,
                    21);
        DrawRotated(s_, SaturateInt(PixelsOf(px)), SaturateInt(PixelsOf(py)), r[kScale] / 1000.0, -angles::kQuarterTurn,
                    20);
        // The glows take the figure's own alpha, so its trail fades in and out with it. Their
        // sixth argument depends on how fast the orbit widens: a radius factor of 110 gives 300,
        // one of 100 gives 0.
        for (int i = 0; i < 4; ++i)
            glowlooks::SpawnRingBurstGlow(s_, kGlowFirst, kGlowEnd, px, py, 30 * (r[kRadiusFactor] - 100),
                                          r[kAlpha].Get(), 10);
        // Comes last, so that the two draws and the glows above share one position and alpha.
        circlingspirits::Advance(r, f, 20, false);
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool is331_;
    int64_t x_, y_;
};

} // namespace stance16

int AnimateStance(CSpell& spell, int frame, StanceSpell which) {
    return RunAnimation<stance16::Stance>(spell, frame, 12, 44, which);
}

} // namespace character16

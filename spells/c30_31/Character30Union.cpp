// Spell 611, the two markers spent together: 602's bites under a mandala zooming in over the target, a green orb
// falling onto the target at the hit and flying back up shedding sparks and feathers, light lines hanging from the
// top edge, then a flat ring, a spinning yin-yang disc, two circles, a column of light, rising streaks and bursts.
#include "spells/c30_31/Character30.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

namespace character30 {

namespace character30union {

// Each frame draws in two passes: first large layers whose size, turn and brightness come straight
// from the frame number, then moving pieces kept as records in numbered ranges of the spell. Run
// spawns into a range and then updates it, so both calls have to use the same bounds. The class
// itself keeps nothing between frames beyond its two references. The blend is shared drawing
// state, so it is set before a layer and put back to none before the records' turn.
constexpr int kHitFrame = 48, kEndFrame = 114;
constexpr int kLineFirst = 1200, kLineEnd = 1500, kStreakFirst = 1500, kStreakEnd = 1800;

// The soft glow, burst and spark ranges are repeated as plain numbers in the particle updates at
// the end of Run. A bound changed in one place only would leave records that no update there
// reaches.
constexpr flyingorb::OrbSpec kOrb = {.first = 1100,
                                     .end = 1200,
                                     .speed = 360,
                                     .factor = 120,
                                     .direction = 9000,
                                     .scale = 1500,
                                     .brakes = true,
                                     .haloDivisor = 300,
                                     .mandalaDivisor = 1000,
                                     .mandalaAlpha = 30,
                                     .haloImage = 41,
                                     .mandalaImage = 40,
                                     .sparks = 8,
                                     .sparkFirst = 6000,
                                     .sparkSpread = 30000,
                                     .sparkAlpha = 2000,
                                     .sparkAlphaStep = -100,
                                     .sparkImage = 30,
                                     .softGlows = 3,
                                     .softFirst = 3500,
                                     .softEnd = 4000,
                                     .softImage = 70,
                                     .burstAt = flyingorb::BurstAt::OrbExact,
                                     .burstFirst = 5000,
                                     .burstEnd = 6000,
                                     .burstImage = 60};

constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/SRing01_PH.png"},     {1, "Content/img1/Spell/Blur01_BL.png"},
    {2, "Content/img1/Spell/Blur01_PH.png"},      {3, "Content/img1/Spell/CLine01_PH.png"},
    {4, "Content/img1/Spell/Fog01_BL.png"},       {5, "Content/img1/Spell/Blur01_PH.png"},
    {6, "Content/img1/Spell/SRing02Big_PH.png"},  {10, "Content/img1/Spell/Blur01_OR.png"},
    {11, "Content/img1/Spell/Spark01_RE.png"},    {12, "Content/img1/Spell/Spark02_WH.png"},
    {13, "Content/img1/Spell/CLine02_OR.png"},    {14, "Content/img1/Spell/CLine02_RE.png"},
    {15, "Content/img1/Spell/Blur01_OR.png"},     {16, "Content/img1/Spell/Slash01_OR.png"},
    {20, "Content/img1/Spell/Bite01_OR.png"},     {21, "Content/img1/Spell/Blur01_RE.png"},
    {22, "Content/img1/Spell/Blood01_RE.png"},    {23, "Content/img1/Spell/Mandara_30Dulva_01_YE.png"},
    {30, "Content/img1/Spell/Blur01_GR.png"},     {31, "Content/img1/Spell/Spark01_OL.png"},
    {32, "Content/img1/Spell/Spark02_WH.png"},    {40, "Content/img1/Spell/Mandara_30Dulva_02_SP1.png"},
    {41, "Content/img1/Spell/Blur01_GR.png"},     {60, "Content/img1/Spell/CLine02_GR.png"},
    {61, "Content/img1/Spell/CLine02_OL.png"},    {70, "Content/img1/Spell/Blur01_GR.png"},
    {71, "Content/img1/Spell/Feather01_OL.png"},  {80, "Content/img1/Spell/Line02_GR.png"},
    {81, "Content/img1/Spell/SRing02Big_GR.png"}, {90, "Content/img1/Spell/CLine01_GR.png"},
    {91, "Content/img1/Spell/Yinyang04_OL2.png"}, {92, "Content/img1/Spell/MagicCircle04_GR.png"},
};

class Union {
public:
    explicit Union(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 220);
        LoadOnFirst(s_, f, "Content/se1/Spell/00611.ogg", kImages);
        const int tcx = s_.TargetCenterX(), tcy = s_.TargetCenterY();
        const double x = f;
        if (f >= 8) {
            // Climbs from 0 at frame 8 to 210 at frame 15, then falls from 270 at frame 16 to 0 at
            // frame 25.
            SpellBlend(plat::kBlendAdd, f <= 15 ? 30 * (f - 8) : 270 - 30 * (int64_t{f} - 16));
            DrawRotated(s_, tcx, tcy - 160, 0.5 + CGameSystem::TweenReal(1.0, 20, TWEEN_EASE_OUT, 4, f - 5), 0, 23);
        }
        // Before frame 44 the ring keeps the mandala's fading blend, and its negative scales mirror it.
        if (f >= 20) {
            if (f >= 44) SpellBlend(plat::kBlendAdd, 400 - 32 * (int64_t{f} - 44));
            // The scale passes through zero: -96 at frame 20, 0 at frame 44, 4 at frame 45. The
            // ring closes onto the target and then opens again.
            const double ring = 4.0 * (f - 44);
            sys_.DrawRotatedImageXY(tcx, tcy, ring, ring / 3, 0, s_.Image(81), 1);
        }
        const int ty = s_.TargetY();
        if (f >= 44) {
            // The two circles below set no blend of their own and fade with this one, from 500 at
            // frame 44 to 0 at frame 94.
            SpellBlend(plat::kBlendAdd, 500 - 10 * (int64_t{f} - 44));
            const double disc = 5 + 0.01 * (x - 44);
            sys_.DrawTransformedImage(tcx, ty, disc, disc / 3, Degrees(8 * x), s_.Image(91));
        }
        if (f >= 46)
            for (double grow : {0.1, 0.3}) {
                // Both circles reach size 3 on frame 56; they are 2 and 0 at frame 46, and 4 and 6
                // at frame 66.
                const double circle = 3 + grow * (x - 56);
                sys_.DrawTransformedImage(tcx, ty, circle, circle / 3, Degrees(-8 * x), s_.Image(92));
            }
        // The height is 1620 at frame 70, 180 at frame 76 and -60 at frame 77.
        if (f >= 70) Column(tcx, SaturateInt(1620 - 240 * (int64_t{f} - 70)));
        SpellBlend(plat::kBlendNone, 255);

        DrawBiteLayer(s_, f, kBite611);
        // Positions are in hundredths of a pixel and the angle is minus a quarter turn in radians,
        // so the orb starts 1140 pixels straight above the centre. The exact frame test keeps it
        // to a single spawn.
        if (f == 24)
            flyingorb::SpawnOrb(s_, kOrb, int64_t{tcx} * 100 + PolarX(114000, -1.5707961),
                                int64_t{tcy} * 100 + PolarY(114000, -1.5707961));
        flyingorb::UpdateOrbs(s_, kOrb);
        flyingorb::SoftGlowSparks(s_, kOrb, false, 2000, -100);
        // Lines come on even frames, 4 at frame 30 and 8 at frame 58. The spread starts at 0, so
        // the first four share the target's centre, and widens to 1400 pixels.
        for (int i = 0; f >= 30 && f <= 59 && f % 2 == 0 && i < f / 8 + 1; ++i) {
            const int64_t lx = (int64_t{tcx} + SpellRandSigned(50 * (int64_t{f} - 30))) * 100;
            flyingorb::SpawnColumn(s_, kLineFirst, kLineEnd, {.x = lx, .y = 0, .angle = 9000});
        }
        flyingorb::UpdateColumns(s_, kLineFirst, kLineEnd, 80);
        for (int i = 0; f >= 66 && f <= 96 && i < 6; ++i) {
            const int64_t sx = (int64_t{tcx} + SpellRandSigned(16 * (int64_t{f} - 40))) * 100;
            flyingorb::SpawnStreak(s_, kStreakFirst, kStreakEnd,
                                   {.x = sx, .phase = f - 30, .drawsUnused = false, .image = 90, .childImage = 30});
        }
        flyingorb::UpdateStreaks(s_, kStreakFirst, kStreakEnd);
        if (f >= 66 && f <= 93 && f % 2 == 0) {
            const int64_t bx = int64_t{tcx} * 100 + SpellRandSigned(32000);
            const int64_t by = int64_t{ty} * 100 + SpellRandSigned(12000);
            // The range of the lift is 0 at frame 66 and 104000, or 1040 pixels, at frame 92, so
            // later bursts can appear far higher.
            const int64_t lift = SpellRand(4000 * (int64_t{f} - 66));
            s_.SpawnBurst(5000, 6000, SaturateInt(bx), SaturateInt(by - lift), 120, 16, 800, 12, 12, 4, 4, 420, -30,
                          560, -30, 60);
        }
        s_.UpdateGlowParticles(3500, 4000, 100, 100);
        s_.UpdateSmokeParticles(4000, 5000);
        s_.UpdateBurstParticles(5000, 6000);
        s_.UpdateGlowParticles(6000, 10000, 50, 33);
        // Assigned on each frame, zero included, so no request from an earlier frame stays in
        // force.
        sys_.shakeRequest = Shake(f);
        s_.HitStop(f, 36, 40, 50);
        s_.HitStop(f, 50, 55, 50);
    }

private:
    // The column of green light rising through the target from below the screen.
    void Column(int x, int y) {
        // Slots 41 and 40 are also the halo and mandala of kOrb. The mandala is laid over two
        // glows with alpha blending, and the last additive glow then brightens it.
        BlendAdd(255);
        DrawRotated(s_, x, y, 18, 0, 41);
        DrawRotated(s_, x, y, 9, 0, 41);
        BlendAlpha(255);
        DrawRotated(s_, x, y, 4.5, 0, 40);
        BlendAdd(170);
        DrawRotated(s_, x, y, 9, 0, 41);
    }

    // Frames 28 and 29 give 0, as do those from 110 on. The early windows die down to 2 or 3,
    // while frames 68 to 97 build up from 10 to 39.
    static int Shake(int f) {
        if (f >= 16 && f <= 27) return 2 * (28 - f);
        if (f >= 30 && f <= 47) return 2 * (48 - f);
        if (f >= 48 && f <= 67) return 3 * (68 - f);
        if (f >= 68 && f <= 97) return f - 58;
        if (f >= 98 && f <= 109) return 2 * (110 - f);
        return 0;
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace character30union

int AnimateUnion(CSpell& spell, int frame) {
    using namespace character30union;
    return RunAnimation<Union>(spell, frame, kHitFrame, kEndFrame);
}

} // namespace character30

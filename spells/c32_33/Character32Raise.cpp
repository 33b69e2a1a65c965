// 645: orbs orbit in toward a point above the target where an orb of light opens under a rising magic circle; lines
// converge on it, streaks rise round the target and glows rise from the screen's bottom edge. 646: the same orb,
// lines and orbiting orbs gathering for 50 frames in the middle of the screen, with long white flashes.
#include "spells/c32_33/Character32.h"
#include "spells/c32_33/Character32Parts.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/effects/rising/RisingOrbRaise.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdint>

namespace character32 {

namespace raiseorb {

// Rising glow fields.
constexpr int kRise = 3, kGlowX = 4, kGlowY = 5, kGlowAlpha = 6, kGlowGrowth = 7, kGlowAngle = 8;
// Shares index 3 with kRise. That is harmless as long as rising glows keep to records 100 to 199
// and orbiting orbs to 500 to 799.
constexpr int kDistance = 3;
// Orbiting orb fields.
constexpr int kDirection = 4, kSize = 5, kSpinAngle = 6, kSpin = 7, kDistanceFactor = 8, kSizeFactor = 9,
              kDistanceStep = 10;

// Where the orb, its lines and its orbiting orbs gather, and with which images.
struct Gather {
    // The line fields give the record range and two images for the fog lines. glowFirst is the
    // start of the glow range, which runs to 10000, and orbiterLife is the age at which an
    // orbiting orb is removed.
    int lineFirst, lineEnd, lineFog, lineImage;
    int orbiterRing, orbiterGlow, glowFirst, glowImage, orbiterLife;
    int orbBack[2], orbRing, orbBall, orbCore;
};

// Image numbers here have to match the slots filled by Load. Glows start at 8000 because ring
// streaks use 7800 to 7999, and lines start at 200 because rising glows use the hundred before.
constexpr Gather kRaise = {.lineFirst = 200,
                           .lineEnd = 500,
                           .lineFog = 41,
                           .lineImage = 40,
                           .orbiterRing = 51,
                           .orbiterGlow = 52,
                           .glowFirst = 8000,
                           .glowImage = 10,
                           .orbiterLife = 20,
                           .orbBack = {53, 54},
                           .orbRing = 51,
                           .orbBall = 50,
                           .orbCore = 52};
// Pairs with LoadMiddle. This animation has no ring streaks or rising glows, so lines and glows
// get wider ranges. The glow start has to equal the 6000 that RunMiddle passes to
// UpdateGlowParticles.
constexpr Gather kMiddle = {.lineFirst = 0,
                            .lineEnd = 500,
                            .lineFog = 1,
                            .lineImage = 0,
                            .orbiterRing = 11,
                            .orbiterGlow = 12,
                            .glowFirst = 6000,
                            .glowImage = 20,
                            .orbiterLife = 43,
                            .orbBack = {13, 14},
                            .orbRing = 11,
                            .orbBall = 10,
                            .orbCore = 12};

// Draws one frame of either animation. Run belongs with kRaise and RunMiddle with kMiddle: a
// crossed pair would draw from image slots that the matching load never filled. The object lives
// for a single frame, so the gathering point is set again each time, before any spawn reads it.
class RaiseOrb {
public:
    RaiseOrb(CSpell& s, const Gather& g) : s_(s), sys_(*s.system), g_(g) {}

    // 646's timeline: everything gathers on the middle of the screen.
    void RunMiddle(int frame) {
        const int64_t f = frame; // the battle animates on far past the end: formulas in 64 bits
        if (f == 1) LoadMiddle();
        s_.DrawScreenDim(f, 92, 210);
        // The gathering point is in hundredths of a pixel, while Orb takes pixels: 96000, 54000 is
        // the same place as the 960, 540 passed below.
        cx_ = 96000;
        cy_ = 54000;
        // The number of lines grows with time, from 6 a frame at the start to 11 in frames 50 to
        // 59.
        if (f <= 59)
            for (int i = 0; i < f / 10 + 6; ++i)
                SpawnFogLine(s_, g_.lineFirst, g_.lineEnd, cx_, cy_);
        UpdateFogLines(s_, g_.lineFirst, g_.lineEnd, g_.lineFog, g_.lineImage);
        if (f <= 79) {
            // Blend values count from frame 20, where they are 0; frame 30 gives 120 for the back
            // and 200 for the ring, which brightens faster than the rest.
            const int d = f - 20;
            Orb(960, 540, f, {.back = 12 * d, .ring = 20 * d, .shadow = 12 * d, .core = 12 * d});
        }
        if (f <= 59)
            for (int i = 0; i < f / 10 + 1; ++i)
                SpawnOrbiter();
        // Orb, orbiting orbs and glows all stop after frame 79, when the white fill is at its
        // strongest and hides the cut.
        if (f < 80) Orbiters();
        if (f <= 79) s_.UpdateGlowParticles(6000, 10000, 30, 30);
        // Three flashes. The first drops from 120 to 8 over frames 50 to 57, while the second,
        // added on top of it, climbs from 0 to 290 at frame 79. The third starts at 120 on frame
        // 80 and is down to 10 at frame 91, just before endFrame.
        if (f >= 50 && f <= 57) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 920 - 16 * f);
        if (f >= 50 && f <= 79) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 10 * (f - 50));
        if (f >= 80 && f <= 91) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 920 - 10 * f);
        // The shake equals the frame number up to 79, then drops to 20 and dies away by 2 a frame.
        sys_.shakeRequest = f >= 1 && f <= 79 ? f : f >= 80 && f <= 89 ? 2 * (90 - f) : 0;
        s_.HitStop(f, 50, 55, 50);
    }

    void Run(int frame) {
        const int64_t f = frame; // the battle animates on far past the end: formulas in 64 bits
        if (f == 1) Load();
        s_.DrawScreenDim(f, 54, 210);
        tx_ = s_.TargetX();
        ty_ = s_.TargetY();
        // The point where lines and orbiting orbs converge, 200 pixels above the target. The orb's
        // own height is given separately in the call below, so moving one does not move the other.
        cx_ = int64_t{tx_} * 100;
        cy_ = int64_t{ty_ - 200} * 100;
        if (f >= 8) {
            // The ground light climbs to 225 at frame 17. The second formula starts at 600, drops
            // below 255 at frame 36 and reaches 0 at 48. It is drawn at three widths, each a third
            // as high, to give a bright centre with a wide, flat halo.
            SpellBlend(plat::kBlendAdd, f <= 17 ? 25 * (f - 8) : 960 - 20 * f);
            for (double k : {1.0, 2.0, 8.0})
                sys_.DrawRotatedImageXY(tx_, ty_ + 80, k, k / 3, 0, s_.Image(1), 1);
        }
        if (f <= 79) {
            // Holding the value at 0 up to frame 19 keeps the orb hidden while its size formulas,
            // which count from frame 20, are still negative. It appears at 240 on frame 20 and has
            // faded to 0 by frame 40.
            const int alpha = f <= 19 ? 0 : 480 - 12 * f;
            Orb(tx_, ty_ - 160, f, {.back = alpha, .ring = alpha, .shadow = alpha, .core = alpha});
        }
        if (f >= 16) Circle(f);
        if (f >= 16 && f <= 34) {
            // The same curve as in Circle, in hundredths of a pixel instead of pixels, so the
            // sparks climb along with the magic circle. Change both together.
            const int v = CGameSystem::Tween(24000, 30, TWEEN_EASE_OUT, 3, f - 16);
            for (int i = 0; i < 8; ++i)
                risingorb::SpawnOrbSpark(s_, 8000, 10000, int64_t{tx_} * 100, int64_t{ty_} * 100 - v, 10);
        }
        // Runs after the sparks are spawned but before Orbiters, so sparks are updated in the
        // frame they appear and the orbiting orbs' glows one frame later.
        s_.UpdateGlowParticles(8000, 10000, 20, 50);
        if (f >= 16 && f <= 39)
            for (int i = 0; i < 6; ++i)
                risingorb::SpawnRingStreak(s_, 7800, 8000, tx_, ty_ - 40, frame, 30);
        risingorb::UpdateRingStreaks(s_, 7800, 8000);
        SpellBlend(plat::kBlendNone, 255);
        if (f <= 19) SpawnRisingGlow();
        RisingGlows();
        if (f >= 12 && f <= 25)
            for (int i = 0; i < f / 10 + 6; ++i)
                SpawnFogLine(s_, g_.lineFirst, g_.lineEnd, cx_, cy_);
        UpdateFogLines(s_, g_.lineFirst, g_.lineEnd, g_.lineFog, g_.lineImage);
        // One orb a frame up to frame 9 and two from 10 to 19, 29 in all. They reach the age limit
        // of 20 long before Orbiters stops being called.
        if (f <= 19)
            for (int i = 0; i < f / 10 + 1; ++i)
                SpawnOrbiter();
        if (f < 80) Orbiters();
        // Flash and shake begin together with the circle at frame 16: the flash falls from 50 to
        // 5, the shake from 48 to 6.
        if (f >= 16 && f <= 25) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 130 - 5 * f);
        sys_.shakeRequest = f >= 16 && f <= 23 ? 6 * (24 - f) : 0;
        s_.HitStop(f, 20, 24, 35);
    }

private:
    void Load() {
        s_.LoadSoundAt(0, "Content/se1/Spell/00645.ogg");
        // Slots 50 to 54 are the orb's and the orbiting orbs' images named in kRaise, 32 and 33
        // belong to Circle, and slot 1 serves both the ground light and the rising glows.
        constexpr SpellFile kImages[] = {
            {1, "Content/img1/Spell/Blur01_PU.png"},     {2, "Content/img1/Spell/Line01_BL.png"},
            {10, "Content/img1/Spell/Blur01_PU.png"},    {11, "Content/img1/Spell/Spark01_BL.png"},
            {12, "Content/img1/Spell/Spark02_WH.png"},   {30, "Content/img1/Spell/CLine01_PU.png"},
            {31, "Content/img1/Spell/IconAtk01_WH.png"}, {32, "Content/img1/Spell/MagicCircle03_PU.png"},
            {33, "Content/img1/Spell/Ball02_BL.png"},    {40, "Content/img1/Spell/CLine01_PU.png"},
            {41, "Content/img1/Spell/Fog01C_PU.png"},    {50, "Content/img1/Spell/Ball01_PU.png"},
            {51, "Content/img1/Spell/SRing02_PU.png"},   {52, "Content/img1/Spell/Blur01_PI.png"},
            {53, "Content/img1/Spell/Blur01_PU.png"},    {54, "Content/img1/Spell/Blur01_BL.png"},
        };
        LoadImageFiles(s_, kImages);
    }

    void LoadMiddle() {
        s_.LoadSoundAt(0, "Content/se1/Spell/00646.ogg");
        constexpr SpellFile kImages[] = {
            {0, "Content/img1/Spell/CLine01_PU.png"},  {1, "Content/img1/Spell/Fog01C_PU.png"},
            {10, "Content/img1/Spell/Ball01_PU.png"},  {11, "Content/img1/Spell/SRing02_PU.png"},
            {12, "Content/img1/Spell/Blur01_PI.png"},  {13, "Content/img1/Spell/Blur01_PU.png"},
            {14, "Content/img1/Spell/Blur01_BL.png"},  {20, "Content/img1/Spell/Blur01_PU.png"},
            {21, "Content/img1/Spell/Spark01_BL.png"}, {22, "Content/img1/Spell/Spark02_WH.png"},
        };
        LoadImageFiles(s_, kImages);
    }

    struct OrbAlphas {
        int back, ring, shadow, core;
    };

    // The orb of light: a soft back glow, a ring and a ball over a darkened copy, and a growing core.
    void Orb(int x, int y, int f, const OrbAlphas& a) {
        // Everything counts from frame 20. The ring grows from nothing at 0.9 a frame, while the
        // ball already has scale 1.8 there: at frame 30 they are 9 and 2.7.
        const double turn = Degrees(12.0 * f), d = f - 20;
        SpellBlend(plat::kBlendAdd, a.back);
        DrawRotated(s_, x, y, 4 + 0.2 * d, turn, g_.orbBack[0]);
        DrawRotated(s_, x, y, 4 + 0.2 * d, turn, g_.orbBack[1]);
        SpellBlend(plat::kBlendAlpha, a.ring);
        DrawRotated(s_, x, y, 0.9 * d, turn, g_.orbRing);
        DrawRotated(s_, x, y, 1.8 + 0.09 * d, turn, g_.orbBall);
        SpellBlend(plat::kBlendAlpha, a.shadow);
        plat::SetDrawBright(25, 25, 25);
        DrawRotated(s_, x, y, 1.6 + 0.08 * d, turn, g_.orbBall);
        // Brightness has to be restored before the core, or its light would be dimmed like the
        // shadow copy.
        plat::SetDrawBright(255, 255, 255);
        SpellBlend(plat::kBlendAdd, a.core);
        DrawRotated(s_, x, y, 0.02 * d, turn, g_.orbCore);
        DrawRotated(s_, x, y, 0.02 * d, turn, g_.orbCore);
    }

    // Draws a magic circle that rises with a ball of light and two wider ones that stay on the
    // ground. Expects f to be 16 or more, because the rise is counted from that frame.
    void Circle(int64_t f) {
        const double turn = Degrees(12.0 * f);
        const int u = CGameSystem::Tween(240, 30, TWEEN_EASE_OUT, 3, f - 16);
        SpellBlend(plat::kBlendAdd, 920 - 20 * f);
        DrawRotated(s_, tx_, ty_ + 50 - u, 1.33, 0, 33);
        DrawRotated(s_, tx_, ty_ + 50 - u, 1.33, 0, 33);
        sys_.DrawTransformedImage(tx_, ty_ + 50 - u, 0.75, 0.25, turn, s_.Image(32));
        // The ground circles use a value 200 lower, so they are gone at frame 36, ten frames
        // before the rising one.
        SpellBlend(plat::kBlendAdd, 720 - 20 * f);
        const double a = 1.2 + 0.012 * (f - 16), b = 1.6 + 0.018 * (f - 16);
        sys_.DrawTransformedImage(tx_, ty_, a, a / 3, turn, s_.Image(32));
        sys_.DrawTransformedImage(tx_, ty_ - 20, b, b / 3, turn, s_.Image(32));
    }

    // Starts a glow at height 1188, below the bottom edge of the screen, within 200 pixels of the
    // target's centre. It moves up 20 pixels a frame.
    void SpawnRisingGlow() {
        SpellInt* r = s_.SpawnRecord(100, 200);
        if (!r) return;
        r[PARTICLE_X] = int64_t{s_.TargetCenterX() + SpellRand(400) - 200} * 100;
        r[PARTICLE_Y] = 118800;
        r[kRise] = -2000;
        r[kGlowX] = 120 + SpellRand(360);
        r[kGlowY] = 120 + SpellRand(240);
        r[kGlowAlpha] = 100 + SpellRand(200);
        r[kGlowGrowth] = 115 + SpellRand(15);
        r[kGlowAngle] = -9000;
    }

    // Each glow stretches along one axis by 15 percent or more a frame while it thins along the
    // other and fades by 5.
    void RisingGlows() {
        s_.ForEachLive(100, 200, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kGlowAlpha]);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    static_cast<double>(r[kGlowX]) / 1000, static_cast<double>(r[kGlowY]) / 1000,
                                    Hundredths(r[kGlowAngle]), s_.Image(1), 1);
            SpellBlend(plat::kBlendNone, 255);
            ++r[PARTICLE_AGE];
            r[PARTICLE_Y] += r[kRise];
            r[kGlowX] = ScaleDiv(r[kGlowX], r[kGlowGrowth], 100);
            // The fixed 4 makes sure the thinning ends: 210 becomes 200 - 4 = 196, and a value
            // near 0 goes negative, which frees the record on the next line. Division alone would
            // never get below 0.
            r[kGlowY] = ScaleDiv(r[kGlowY], 100, 105) - 4;
            if (r[kGlowY] < 0) r[PARTICLE_AGE] = 0;
            r[kGlowAlpha] -= 5;
        });
    }

    // Uses the gathering point of the current frame and stores it in the record, so an orb keeps
    // the centre it was spawned with.
    void SpawnOrbiter() {
        SpellInt* r = s_.SpawnRecord(500, 800);
        if (!r) return;
        r[PARTICLE_X] = cx_;
        r[PARTICLE_Y] = cy_;
        r[kDistance] = 160000 + SpellRand(320000);
        r[kDirection] = SpellRand(3599);
        r[kSize] = 1000 + SpellRand(2000);
        r[kSpinAngle] = SpellRand(3599);
        r[kSpin] = SpellRand(48) - 24;
        r[kDistanceFactor] = 92 - SpellRand(16);
        r[kSizeFactor] = 92 - SpellRand(16);
        // Negative on purpose of the update below, which subtracts it: the orb is pushed outward
        // by 10 or more each frame.
        r[kDistanceStep] = -10 - SpellRand(30);
    }

    // The direction is fixed at spawn, so despite the name an orb closes in on a straight line and
    // just its glow image turns. Glows are spawned around the position drawn in this frame.
    void Orbiters() {
        s_.ForEachLive(500, 800, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double dir = Tenths(r[kDirection]);
            const int64_t px = r[PARTICLE_X] + PolarX(r[kDistance], dir);
            const int64_t py = r[PARTICLE_Y] + PolarY(r[kDistance], dir);
            SpellBlend(plat::kBlendAdd, 255);
            DrawRotated(s_, SpellPixels(px), SpellPixels(py), static_cast<double>(r[kSize]) / 330, 0, g_.orbiterRing);
            DrawRotated(s_, SpellPixels(px), SpellPixels(py), static_cast<double>(r[kSize]) / 660,
                        Tenths(r[kSpinAngle]), g_.orbiterGlow);
            ++r[PARTICLE_AGE];
            // Example: distance 200000 with factor 90 and step -20 becomes 180000 + 20 = 180020.
            // The small push outward matters just near the centre, where it keeps the distance
            // from shrinking to 0.
            r[kDistance] = ScaleDiv(r[kDistance], r[kDistanceFactor], 100) - r[kDistanceStep];
            r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
            if (r[kSize] < 0) r[PARTICLE_AGE] = 0;
            r[kSpinAngle] += r[kSpin];
            // Read after shrinking, so the glows an orb leaves get smaller along with it.
            const int64_t size = r[kSize];
            for (int i = 0; i < 2; ++i)
                SpawnGlow(s_, g_.glowFirst, 10000,
                          {.x = px + SpellRandSigned(1200),
                           .y = py + SpellRandSigned(1200),
                           .speed = 100,
                           .speedDivisor = 115 + SpellRand(10),
                           .direction = SpellRand(35999),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = 100 + SpellRand(size * 2),
                           .scaleDivisor = 115 + SpellRand(10),
                           .alpha = 2000,
                           .alphaStep = -100,
                           .image = g_.glowImage});
            // An exact comparison is enough because the age rises by one for each update. The
            // limit is 20 with kRaise and 43 with kMiddle.
            if (r[PARTICLE_AGE] == g_.orbiterLife) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
    // Held by reference, so the layout must outlive this object; the namespace constants do.
    const Gather& g_;
    int tx_ = 0, ty_ = 0;
    int64_t cx_ = 0, cy_ = 0;
};

} // namespace raiseorb

// The hit at frame 20 coincides with the orb becoming visible and with the start of the hit stop
// in Run. The system check has to come before the constructor, which dereferences the pointer.
int AnimateRaiseOrb(CSpell& spell, int frame) {
    spell.endFrame = 54;
    spell.hitFrame = 20;
    if (spell.system) raiseorb::RaiseOrb(spell, raiseorb::kRaise).Run(frame);
    return spell.FrameResult(frame);
}

// The hit at frame 50 falls on the start of the white flashes. As endFrame is also the length
// given to the screen dim in RunMiddle, the two 92s belong together.
int AnimateMiddleOrb(CSpell& spell, int frame) {
    spell.endFrame = 92;
    spell.hitFrame = 50;
    if (spell.system) raiseorb::RaiseOrb(spell, raiseorb::kMiddle).RunMiddle(frame);
    return spell.FrameResult(frame);
}

} // namespace character32

// 743: a column of light falls onto the target under a turning ground seal while bolts rain down and rise from the
// target; a white flash, strong shake and two hit stops. Also the ground seal it shares with 744.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/RisingSpark.h"
#include "spells/c36_37/Character37.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character37 {

// Both images are drawn a third as high as they are wide, so they look laid flat on the ground,
// and they share one turn of 12 degrees per frame. The caller times the rings through g: origin is
// the frame at which they have their base size, from the frame at which the large burst rings
// begin.
void DrawGroundSeal(CSpell& s, int64_t f, int64_t sealAlpha, const GroundSeal& g) {
    CGameSystem& sys = *s.system;
    const int tx = s.TargetX(), ty = s.TargetY();
    const double turn = Hundredths(f * 1200.0);
    SpellBlend(plat::kBlendAdd, sealAlpha);
    sys.DrawTransformedImage(tx, ty, 1.6, 0.5333333333333333, turn, s.Image(41));
    if (f >= g.from) {
        SpellBlend(plat::kBlendAdd, g.burstBase - 45 * f);
        const double w = 8 + 1.5 * (f - g.origin);
        for (int i = 0; i < g.bursts; ++i)
            sys.DrawTransformedImage(tx, ty, w, w / 3, turn, s.Image(g.ring));
        // This sets the blend for the small ring below the block. Before g.from that ring is still
        // drawn with sealAlpha; afterwards it fades by itself. With a fadeBase of 660 it has 300
        // at frame 24 and reaches 0 at frame 44.
        SpellBlend(plat::kBlendAdd, g.fadeBase - 15 * f);
    }
    // Before g.origin the difference is negative, so the ring starts smaller and grows: with
    // origin 22 it is 2.6 at frame 2 and 5 at frame 22.
    const double small = 5 + 0.12 * (f - g.origin);
    sys.DrawTransformedImage(tx, ty, small, small / 3, turn, s.Image(g.ring));
    SpellBlend(plat::kBlendNone, 255);
}

namespace column37 {

constexpr int kColumn = 0, kColumnEnd = 100;
constexpr int kBolts = 100, kBoltsEnd = 300;
constexpr int kGlows = 6000, kGlowsEnd = 10000;
constexpr int kDistance = 3, kDistanceFactor = 4, kDistanceStep = 5, kDirection = 6, kDirectionStep = 7, kScale = 8,
              kScaleFactor = 9;

// X and Y of the record stay at the landing point, and the image hangs at a fixed place 1200
// pixels above it. What falls is the point px, py, found from distance and direction, and it
// serves just to place the glows.
void Column(CSpell& s, SpellInt* r) {
    CGameSystem& sys = *s.system;
    const double dir = Hundredths(r[kDirection]);
    const int64_t px = r[PARTICLE_X] + PolarX(r[kDistance], dir);
    const int64_t py = r[PARTICLE_Y] + PolarY(r[kDistance], dir);
    const int64_t age = r[PARTICLE_AGE];
    sys.BeginScreenBlend();
    SpellBlend(plat::kBlendAdd, age < 20 ? 10 * age : 300 - 10 * age);
    for (int i = 0; i < 4; ++i)
        sys.DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]) - 1200,
                             static_cast<double>(r[kScale]) / 50, 0, s.Image(1), 1, 0, 1);
    SpellBlend(plat::kBlendNone, 255);
    sys.EndScreenBlend();
    if (age < 30)
        for (int i = 0; i < 16; ++i)
            glowlooks::SpawnRisingGlow(s, kGlows, kGlowsEnd, px, py, 16000, 4000, 255, 10);
    r[PARTICLE_AGE] += 1;
    r[kDistance] = ScaleDiv(r[kDistance], r[kDistanceFactor], 100);
    // The test ends the fall at the target: 320000 loses 16000 per frame and is exactly 0 after 20
    // frames, so the step is no longer added. A step that does not divide the start distance would
    // leave the point beyond the target.
    if (r[kDistance] > 0) r[kDistance] += r[kDistanceStep];
    r[kDirection] += r[kDirectionStep];
    r[kScale] = ScaleDiv(r[kScale], r[kScaleFactor], 100);
}

void Draw(CSpell& s, int64_t f) {
    CGameSystem& sys = *s.system;
    s.DrawScreenDim(f, 56, 220);
    if (f == 1)
        LoadFiles(s, 743,
                  {{1, "Content/img1/Spell/Blur01_PU.png"},
                   {3, "Content/img1/Spell/SRing02Big_PU.png"},
                   {10, "Content/img1/Spell/Blur01_BL.png"},
                   {11, "Content/img1/Spell/Spark01_PU.png"},
                   {12, "Content/img1/Spell/Spark02_WH.png"},
                   {41, "Content/img1/Spell/YinyangCircle01_BL.png"},
                   {50, "Content/img1/Spell/LightningBlur01_CY.png"},
                   {51, "Content/img1/Spell/Lightning01A_BL.png"},
                   {52, "Content/img1/Spell/Lightning01B_BL.png"},
                   {53, "Content/img1/Spell/Lightning01C_BL.png"},
                   {54, "Content/img1/Spell/Lightning01D_BL.png"}});
    const int tx = s.TargetX(), ty = s.TargetY();
    // The seal's strength climbs by 20 per frame to 420 at frame 21, goes on from 300 at frame 22
    // and is 0 at frame 42.
    DrawGroundSeal(s, f, f <= 21 ? 20 * f : 630 - 15 * f,
                   {.origin = 22, .from = 24, .burstBase = 1380, .bursts = 1, .fadeBase = 660, .ring = 3});
    if (f == 2)
        if (SpellInt* r = s.SpawnRecord(kColumn, kColumnEnd)) {
            r[PARTICLE_X] = int64_t{tx} * 100;
            r[PARTICLE_Y] = int64_t{ty} * 100;
            r[kDistance] = 320000;
            r[kDistanceFactor] = 100;
            r[kDistanceStep] = -16000;
            r[kDirection] = -9000;
            r[kDirectionStep] = 0;
            r[kScale] = 660;
            r[kScaleFactor] = 100;
        }
    s.ForEachLive(kColumn, kColumnEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Column(s, r); });
    if (f >= 2 && f <= 30 && f % 2 == 0)
        SpawnFallingBolt(s, kBolts, kBoltsEnd, (int64_t{tx} + SpellRandSigned(480)) * 100, 50);
    if (f == 20 || f == 22 || f == 24) SpawnRisingBolts(s, kBolts, kBoltsEnd, 1200, 500, 2500, 600, 50);
    // Runs after the spawns above so that new bolts are handled in the same frame, and before the
    // glow update, because bolts and sparks share the glow range.
    UpdateBolts(s, kBolts, kBoltsEnd, f,
                {.glowFirst = kGlows,
                 .glowEnd = kGlowsEnd,
                 .along = 0,
                 .alongStep = 0,
                 .alongAges = 0,
                 .alongImage = 10,
                 .spray = 3,
                 .sprayAges = 4,
                 .sprayImage = 10,
                 .sprayEvenFrames = false,
                 .sprayDiv = 3,
                 .sprayRandDiv = 1});
    if (f >= 20 && f <= 29)
        for (int i = 0; i < 6; ++i)
            SpawnRisingSparkAt(s, kGlows, kGlowsEnd, (int64_t{tx} + SpellRandSigned(240)) * 100, 10, 255, 0,
                               kRisingSparkY, kRisingSparkRanges);
    if (f >= 20 && f <= 35)
        for (int i = 0; i < 3; ++i)
            SpawnRisingSparkAt(s, kGlows, kGlowsEnd, int64_t{SpellRand(2112)} * 100, 10, 255, 0, kRisingSparkY,
                               kRisingSparkRanges);
    s.UpdateGlowParticles(kGlows, kGlowsEnd, 50, 33);
    if (f >= 22 && f <= 31) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, 320 - 10 * f);
    // The shake builds from 0 to 20 at frame 21, jumps to 52 on the hit frame 22 and falls by 2
    // per frame to 2 at frame 47. It is assigned on every frame, so the final 0 ends it.
    sys.shakeRequest = f >= 1 && f <= 21 ? f - 1 : f >= 22 && f <= 47 ? 2 * (48 - f) : 0;
    s.HitStop(f, 16, 20, 35);
    s.HitStop(f, 28, 30, 67);
}

} // namespace column37

int AnimateColumn(CSpell& spell, int frame) {
    spell.hitFrame = 22;
    spell.endFrame = 56;
    // Without a system the drawing is skipped, but the hit and end frames are already set and the
    // frame result is still returned.
    if (spell.system) column37::Draw(spell, frame);
    return spell.FrameResult(frame);
}

} // namespace character37

// Spell 618: a mandala descends over the target while bolts sweep in from the upper left and the upper right,
// leaving afterimages and sparks; then the row burst of 603 goes off around the target itself.
#include "spells/c30_31/Character30.h"
#include "spells/effects/glows/DriftingSparks.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character30 {

namespace character30bolts {

// The drawn impact does not follow kHitFrame: the flash and shake in Run and the frame tests in
// the rowburst layers use their own literals, starting at 16 or 18. Changing the hit frame moves
// only what RunAnimation does with it.
constexpr int kHitFrame = 13, kEndFrame = 40;
// The ranges abut, so each layer's end doubles as the next one's first number. Widening one means
// moving its neighbour, or two layers would walk each other's records and read the fields wrongly.
constexpr int kBoltFirst = 5000, kBoltEnd = 5100, kTrailFirst = 5100, kTrailEnd = 5400, kSparkFirst = 5400,
              kSparkEnd = 5700, kAnchorFirst = 9990, kAnchorEnd = 10000;

// Anchor field: the heading of its bolts (1/100 degree).
constexpr int kHeading = 3;
// Bolt fields (1/100 degree).
constexpr int kSpeed = 3, kSpeedFactor = 4, kBoltHeading = 5, kHeadingFactor = 6, kScaleX = 7, kScaleY = 8,
              kScaleXFactor = 9, kScaleYFactor = 10, kAlpha = 11;
// Afterimage fields.
constexpr int kTrailScaleX = 4, kTrailScaleY = 5, kTrailAngle = 9, kTrailAlpha = 10;

// The rowburst layers draw by fixed slot numbers, so slots 0, 1, 2, 3, 6, 7, 10 and 25 must be
// filled here even though this class does not name them. Slot 6 holds the same picture as slot 3,
// unlike in the table of 603, which changes the second pass of the streaks.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/SRing01_PH.png"},
    {1, "Content/img1/Spell/Blur01_PH.png"},
    {2, "Content/img1/Spell/CLine01_PH.png"},
    {3, "Content/img1/Spell/CLine02_PH.png"},
    {6, "Content/img1/Spell/CLine02_PH.png"},
    {7, "Content/img1/Spell/Blur01_PU.png"},
    {8, "Content/img1/Spell/Spark01_PH.png"},
    {9, "Content/img1/Spell/Spark02_WH.png"},
    {10, "Content/img1/Spell/SRing01B_PH.png"},
    {21, "Content/img1/Spell/CLine01_PH.png"},
    {22, "Content/img1/Spell/Blur01_PU.png"},
    {23, "Content/img1/Spell/Spark01_PH.png"},
    {24, "Content/img1/Spell/Spark02_WH.png"},
    {25, "Content/img1/Spell/Koukasen02_SP1.png"},
    {30, "Content/img1/Spell/Mandara_30Dulva_02_SP1.png"},
};

// Holds only references, so whatever lasts from one frame to the next lives in the spell's
// records. Two anchors are made on frame 1, each releases three bolts, and the bolts in turn fill
// the afterimage and spark ranges. Run updates the bolts before Trails and Sparks, so what they
// leave behind is drawn in the same frame.
class Bolts {
public:
    // Dereferences s.system at once, so the spell must already be attached to a game system.
    explicit Bolts(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 200);
        LoadOnFirst(s_, f, "Content/se1/Spell/00618.ogg", kImages);
        const int x1 = s_.TargetCenterX(), y1 = s_.TargetCenterY();
        // Brightens by 30 a frame to 210 on frame 7, peaks at 240 on frame 8, then loses 20 a
        // frame and reaches 0 on frame 20.
        SpellBlend(plat::kBlendAdd, f <= 7 ? 30 * f : 400 - 20 * int64_t{f});
        sys_.DrawRotatedImage(x1, y1 - 560 + CGameSystem::Tween(400, 24, TWEEN_EASE_OUT, 3, f), 1.2 + 0.004 * f, 0,
                              s_.Image(30), 1, 0, 1);
        SpellBlend(plat::kBlendNone, 255);
        rowburst::LightBurst(s_, f, x1, y1 - 60);
        if (f == 1) SpawnAnchors(x1, y1);
        // An anchor's age passes 2 just once, so it fires a single time although it stays live.
        // The new bolts go to another range, which leaves this walk undisturbed.
        s_.ForEachLive(kAnchorFirst, kAnchorEnd, SPELL_PARTICLE_INTS, [&](SpellInt* a) {
            ++a[PARTICLE_AGE];
            if (a[PARTICLE_AGE] == 2) SpawnBolts(a);
        });
        // Until frame 10 the bolts wait at their starting points, neither drawn nor moved.
        if (f >= 10) s_.ForEachLive(kBoltFirst, kBoltEnd, SPELL_PARTICLE_INTS, [&](SpellInt* b) { Bolt(b, f); });
        Trails();
        Sparks();
        rowburst::OpeningFlash(s_, f, x1, y1);
        rowburst::Glow(s_, f, x1, y1);
        rowburst::ConvergingLines(s_, f, x1, y1);
        // The last spawning frame is 20, so streaks and shards are thrown on three frames (18 to
        // 20) where 603 uses five.
        rowburst::Streaks(s_, f, 20, x1, y1);
        rowburst::Shards(s_, f, 20, x1, y1);
        // The qualifier matters: a plain Sparks would call the member that draws the bolts' own
        // sparks.
        rowburst::Sparks(s_, f, x1, y1);
        // The white runs from 80 on frame 16 down to 8 on frame 25.
        if (f >= 16 && f <= 25) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 208 - 8 * f);
        // Written on every frame, so the request drops back to 0 by itself after going from 64 on
        // frame 16 to 8 on frame 23.
        sys_.shakeRequest = f >= 16 && f <= 23 ? (24 - f) * 8 : 0;
    }

private:
    void SpawnAnchors(int x1, int y1) {
        for (int i = 0; i < 2; ++i) {
            SpellInt* a = s_.SpawnRecord(kAnchorFirst, kAnchorEnd);
            if (!a) return;
            a[PARTICLE_X] = int64_t{x1} * 100 + SpellRandSigned(100);
            a[PARTICLE_Y] = int64_t{y1} * 100 + SpellRandSigned(100);
            // Gives 60 and 120 degrees, one heading for each side.
            a[kHeading] = 6000 + 6000 * i;
        }
    }

    // Three bolts 50 px apart, 960 px back along the anchor's heading.
    void SpawnBolts(const SpellInt* a) {
        // Half a turn added to the heading points back to where the bolts come from.
        const double back = Hundredths(a[kHeading] + 18000);
        for (int j = 0; j < 3; ++j) {
            SpellInt* b = s_.SpawnRecord(kBoltFirst, kBoltEnd);
            if (!b) return;
            b[PARTICLE_X] = a[PARTICLE_X] - 5000 + 5000 * j + PolarX(96000, back);
            b[PARTICLE_Y] = a[PARTICLE_Y] + PolarY(96000, back);
            // Hundredths of a pixel per frame. The factor starts at 90 and loses 1 each frame, so
            // the steps are about 210, 189, 168, 148, 129 and 111 px. That adds up to some 955 px
            // after six moves, which brings a bolt that started on frame 10 to the target on frame
            // 15, just before the flash.
            b[kSpeed] = 21000;
            b[kSpeedFactor] = 90;
            b[kBoltHeading] = a[kHeading];
            b[kHeadingFactor] = 100;
            b[kScaleX] = 4000;
            b[kScaleY] = 1800;
            b[kScaleXFactor] = 95;
            b[kScaleYFactor] = 95;
            b[kAlpha] = 1;
        }
    }

    // Draws first and moves afterwards, so the afterimages and sparks made below start from the
    // new position and the already reduced scale. The additive blend is left set on return;
    // Trails, which runs next, resets it.
    void Bolt(SpellInt* b, int f) {
        const double heading = Hundredths(b[kBoltHeading]);
        SpellBlend(plat::kBlendAdd, b[kAlpha]);
        sys_.DrawRotatedImageXY(SpellPixels(b[PARTICLE_X]), SpellPixels(b[PARTICLE_Y]),
                                static_cast<double>(b[kScaleX]) / 1000, static_cast<double>(b[kScaleY]) / 1000, heading,
                                s_.Image(21), 1);
        ++b[PARTICLE_AGE];
        b[PARTICLE_X] += PolarX(b[kSpeed], heading);
        b[PARTICLE_Y] += PolarY(b[kSpeed], heading);
        b[kSpeed] = ScaleDiv(b[kSpeed], b[kSpeedFactor], 100);
        b[kSpeedFactor] -= 1;
        // With the factor at 100 the heading stays as it was and the bolt flies straight.
        b[kBoltHeading] = ScaleDiv(b[kBoltHeading], b[kHeadingFactor], 100);
        b[kScaleX] = ScaleDiv(b[kScaleX], b[kScaleXFactor], 100);
        b[kScaleY] = ScaleDiv(b[kScaleY], b[kScaleYFactor], 100);
        b[kScaleXFactor] -= 3;
        b[kScaleYFactor] -= 1;
        // The alpha runs 1, 61, 121 and onwards without falling again; a bolt goes out by
        // shrinking, its width fastest because that factor drops by 3 a frame.
        b[kAlpha] += 60;
        if (f > 20) return;
        // Both afterimages get identical values, so under additive blending they stack to twice
        // the light of one.
        for (int i = 0; i < 2; ++i) {
            SpellInt* t = s_.SpawnRecord(kTrailFirst, kTrailEnd);
            if (!t) break;
            t[PARTICLE_X] = b[PARTICLE_X];
            t[PARTICLE_Y] = b[PARTICLE_Y];
            t[kTrailScaleX] = b[kScaleX];
            t[kTrailScaleY] = b[kScaleY];
            t[kTrailAngle] = b[kBoltHeading];
            t[kTrailAlpha] = 500;
        }
        // Fifteen sparks per bolt on frame 10, five on frame 20. Six bolts ask for 660 in all from
        // a range of 300 numbers, so running out of records has to be harmless here.
        for (int i = 0; i < 25 - f; ++i) {
            SpellInt* r = s_.SpawnRecord(kSparkFirst, kSparkEnd);
            if (!r) break;
            r[PARTICLE_X] = b[PARTICLE_X] + 1000 - SpellRand(2000);
            r[PARTICLE_Y] = b[PARTICLE_Y] + 4000 - SpellRand(8000);
            r[3] = SpellRand(3200) + 100;
            r[4] = SpellRand(15) + 110;
            // Dividing by 10 turns hundredths of a degree into tenths: 6000 becomes 600, then
            // varies by up to 100, or 10 degrees, either way.
            r[5] = b[kBoltHeading] / 10 + 100 - SpellRand(200);
            r[6] = SpellRand(3599);
            r[7] = SpellRand(480) + 160;
            r[8] = SpellRand(30) + 10;
            r[9] = SpellRand(10) + 106;
            r[10] = 2 - SpellRand(4);
        }
    }

    // Never freed: from their eleventh frame they draw nothing.
    void Trails() {
        // As these records are not given back, the range must hold all of them: six bolts leaving
        // two each on frames 10 to 20 make 132.
        s_.ForEachLive(kTrailFirst, kTrailEnd, SPELL_PARTICLE_INTS, [&](SpellInt* t) {
            SpellBlend(plat::kBlendAdd, t[kTrailAlpha] / 2);
            sys_.DrawRotatedImageXY(
                SpellPixels(t[PARTICLE_X]), SpellPixels(t[PARTICLE_Y]), static_cast<double>(t[kTrailScaleX]) / 1000,
                static_cast<double>(t[kTrailScaleY]) / 1000, Hundredths(t[kTrailAngle]), s_.Image(21), 1);
            ++t[PARTICLE_AGE];
            t[kTrailAlpha] -= 50;
        });
        // Outside the walk on purpose: it also clears the blend left by Bolt when there are no
        // afterimages.
        SpellBlend(plat::kBlendNone, 255);
    }

    void Sparks() {
        s_.ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double size = static_cast<double>(r[7]);
            SpellBlend(plat::kBlendAdd, 128);
            sys_.DrawRotatedImage(x, y, size / 2000, 0, s_.Image(22), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, 255);
            sys_.DrawRotatedImage(x, y, size / 800, 0, s_.Image(23), 1, 0, 1);
            sys_.DrawRotatedImage(x, y, size / 1000, Tenths(r[6]), s_.Image(24), 1, 0, 1);
            SpellBlend(plat::kBlendNone, 255);
            driftingsparks::Move(r, 3, true);
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace character30bolts

int AnimateBolts(CSpell& spell, int frame) {
    using namespace character30bolts;
    return RunAnimation<Bolts>(spell, frame, kHitFrame, kEndFrame);
}

} // namespace character30

// Spells 866 and 867 on the stance family's fog, rings and emblems: purple fog rising from below, rings closing in
// and bursting, yin-yang emblems circling on a flat ellipse, light trails shooting up, sparks and a white flash.
// 866 plays it at the target; 867 at the actor and the target both, with a pillar of light and flickering wisps at
// each.
#include "spells/c42_44/Character42.h"
#include "spells/c42_44/Character43.h"

#include "battle/CBattle.h"
#include "platform/plat.h"
#include "spells/RisingSpark.h"
#include "spells/effects/fog/StanceEmblem.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character43 {

namespace character43link {

// Two classes play the related effects with shared helpers for sparks, trails and the closing
// flash. Hold places everything around the target, while Link splits fog, emblems, pillars and
// trails between actor and target but keeps the rings and sinking sparks at the actor. Both fill
// the same record ranges and run one update for each kind of particle in a frame, however many
// units spawned into it. Spawn helpers go by the frame number alone, so skipping a frame would
// lose its particles.
constexpr int kHitFrame = 12, kEndFrame = 56;
constexpr int kTrailFirst = 5000, kTrailEnd = 6000;
constexpr int kPillarFirst = 1500, kPillarEnd = 1600, kWispFirst = 1600, kWispEnd = 2000;
constexpr stanceemblem::EmblemLook kLook = {.heightDivisor = 3, .sizeDivisor = 3330, .peakAge = 16};

namespace pillar {
constexpr int kSize = 7, kSizeFactor = 8, kAlpha = 9, kAlphaStep = 10;
} // namespace pillar
namespace wisp {
// Positions in the wisp's record, so the 19 is the field that holds the image slot and not a slot
// itself.
constexpr int kAngle = 3, kLength = 4, kWidth = 5, kLengthFactor = 6, kWidthFactor = 7, kAlpha = 8, kAlphaStep = 9,
              kImage = 19;
} // namespace wisp

constexpr SpellFile kImages[] = {
    {10, "Content/img1/Spell/Blur01_PU.png"},  {11, "Content/img1/Spell/Spark01_BL.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"}, {20, "Content/img1/Spell/Yinyang01_PU.png"},
    {21, "Content/img1/Spell/Blur01_PU.png"},  {30, "Content/img1/Spell/Fog03_PU.png"},
    {31, "Content/img1/Spell/Fog03_PU.png"},   {32, "Content/img1/Spell/Fog03_PU.png"},
    {40, "Content/img1/Spell/Blur01_PU.png"},  {41, "Content/img1/Spell/SRing01_PU.png"},
    {42, "Content/img1/Spell/SRing02_PU.png"}, {70, "Content/img1/Spell/CLine01_PU.png"},
};
// The link's pillars and wisps, in slots between the shared ones.
constexpr SpellFile kLinkImages[] = {{25, "Content/img1/Spell/Line02_BL.png"},
                                     {26, "Content/img1/Spell/Fog01C_BL.png"}};

// Sparks in a band above (x, y) that sinks onto it, easing out over 40 frames (frames 1..35, two a frame).
void SpawnSinkingSparks(CSpell& s, int f, int x, int y) {
    if (f < 1 || f > 35) return;
    // The band starts nearly 480 pixels above the point and closes in. Its offset would be zero at
    // frame 40, but the last sparks are made at frame 35.
    const int64_t band = CGameSystem::Tween(48000, 40, TWEEN_EASE_OUT, 3.0, f) - 48000;
    // The values stand in a braced list, which C++ evaluates from left to right, so the random
    // draws keep the order of the fields. Each spark heads upward within 5 degrees, even though
    // the band sinks. Alpha starts at 2000 and loses 100 a step, so it stays above 255 for most of
    // the spark's life.
    for (int i = 0; i < 2; ++i)
        SpawnGlow(s, stanceemblem::kGlowFirst, stanceemblem::kGlowEnd,
                  GlowSpawn{.x = int64_t{x} * 100 + SpellRandSigned(16000),
                            .y = int64_t{y} * 100 + band + SpellRandSigned(32000),
                            .speed = 100 + SpellRand(4000),
                            .speedDivisor = 110 + SpellRand(15),
                            .direction = SpellRandSigned(500) - 9000,
                            .directionStep = SpellRandSigned(120),
                            .rotation = SpellRand(35999),
                            .rotationStep = 100 + SpellRand(400),
                            .scale = 240 + SpellRand(3600),
                            .scaleDivisor = 106 + SpellRand(10),
                            .alpha = 2000,
                            .alphaStep = -100,
                            .image = stanceemblem::kGlowImage});
}

// A spark rising from below the screen at x (1/100 pixel), bright or fading.
void SpawnSparkFromBelow(CSpell& s, int64_t x, int alpha, int alphaStep) {
    SpawnRisingSparkAt(s, stanceemblem::kGlowFirst, stanceemblem::kGlowEnd, x, stanceemblem::kGlowImage, alpha,
                       alphaStep, kRisingSparkY, kRisingSparkRanges);
}

// Light trails shooting up from below the screen under x: one a frame in frames 1..13, widening, then `late` a
// frame in frames 18..23.
void SpawnTrails(CSpell& s, int f, int x, int late) {
    // Stays zero outside the two windows, so frames 14 to 17 launch nothing.
    int count = 0;
    int64_t spread = 240;
    if (f >= 1 && f <= 13) {
        count = 1;
        // Grows from 112 pixels either side at frame 1 to 256 at frame 13. The second window uses
        // the fixed 240.
        spread = 100 + 12 * int64_t{f};
    } else if (f >= 18 && f <= 23) {
        count = late;
    }
    for (int i = 0; i < count; ++i) {
        const int64_t at = (int64_t{x} + SpellRandSigned(spread)) * 100;
        // Both the base and the random part grow with the frame: at most 31000 at frame 1, but up
        // to 43000 at frame 13. Drawing into locals fixes the order of the random numbers, which
        // would be left to the compiler if these were written as call arguments.
        const int speed = 6000 + 200 * f + SpellRand(24000 + 800 * int64_t{f});
        const int speedDivisor = 100 + SpellRand(4);
        const int scale = 100 + SpellRand(300);
        // The start height of 135000 is 1350 pixels, and -9000 is straight up in hundredths of a
        // degree.
        s.SpawnTrailParticle(kTrailFirst, kTrailEnd, SaturateInt(at), 135000, speed, speedDivisor, -9000, 0, 200, scale,
                             255, 70, stanceemblem::kGlowImage, 5);
    }
}

void UpdateTrails(CSpell& s) {
    // Drawn once a frame and shared by all trails. Calling this once per unit would move the
    // trails twice and use up extra random numbers.
    const int childSpeedDivisor = 125 + SpellRand(10);
    s.UpdateTrailParticles(kTrailFirst, kTrailEnd, stanceemblem::kGlowFirst, stanceemblem::kGlowEnd, 2, 200, 1,
                           childSpeedDivisor, 12, 110 + SpellRand(5));
}

void FinishFlash(CSpell& s, int f) {
    // Falls from 60 at frame 10 to 4 at frame 17.
    if (f >= 10 && f <= 17) FillScreen(*s.system, 0xFFFFFF, plat::kBlendAdd, 140 - 8 * f);
    // Falls from 15 at frame 10 to 1 at frame 24. Writing zero in the other frames clears the
    // request.
    s.system->shakeRequest = f >= 10 && f <= 24 ? 25 - f : 0;
    s.HitStop(f, 10, 14, 35);
}

// Shared by both classes, so their emblems appear at the same beat.
bool EmblemFrame(int f) {
    return f == 1 || f == 4 || f == 8 || f == 12;
}

class Hold {
public:
    explicit Hold(CSpell& s) : s_(s) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 220);
        LoadOnFirst(s_, f, "Content/se1/Spell/00866.ogg", kImages);
        const int cx = s_.TargetCenterX(), cy = s_.TargetCenterY();
        if (f >= 1 && f <= 29) {
            for (int i = 0; i < 10; ++i)
                stanceemblem::SpawnFogA(s_, cx);
            for (int i = 0; i < 8; ++i)
                stanceemblem::SpawnFogB(s_, cx);
        }
        stanceemblem::UpdateFog(s_);
        stanceemblem::DrawClosingRings(s_, f, cx, cy);
        stanceemblem::DrawRingBurst(s_, f, cx, cy);
        SpawnSinkingSparks(s_, f, cx, cy);
        // Alpha 255 with a step of 0 gives a spark that does not fade, unlike those that Link
        // sends up with 2000 and -100.
        if (f >= 1 && f <= 19) SpawnSparkFromBelow(s_, (int64_t{cx} + SpellRandSigned(384)) * 100, 255, 0);
        stanceemblem::SpawnScreenSparks(s_, f);
        // Runs before UpdateTrails here, so sparks shed by the trails wait for the next frame.
        // Link has the two the other way round.
        s_.UpdateGlowParticles(stanceemblem::kGlowFirst, stanceemblem::kGlowEnd, 50, 50);
        if (EmblemFrame(f))
            stanceemblem::SpawnEmblem(s_, int64_t{cx} * 100, int64_t{cy} * 100, stanceemblem::Orbit::Four);
        stanceemblem::UpdateEmblems(s_, kLook);
        SpawnTrails(s_, f, cx, 4);
        UpdateTrails(s_);
        FinishFlash(s_, f);
    }

private:
    CSpell& s_;
};

class Link {
public:
    explicit Link(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 220);
        // Two image tables have to be loaded together, hence the direct calls. The sound is the
        // same one that Hold uses.
        if (f == 1) {
            s_.LoadSoundAt(0, "Content/se1/Spell/00866.ogg");
            LoadImageFilesBySlot(s_, kImages, kLinkImages);
        }
        // Without a battle the slot becomes -1, and that value goes on into UnitCenterX and
        // UnitCenterY.
        const int actor = s_.battle ? s_.battle->actorSlot : -1;
        const int ax = s_.UnitCenterX(actor), ay = s_.UnitCenterY(actor);
        const int tx = s_.TargetCenterX(), ty = s_.TargetCenterY();
        if (f >= 1 && f <= 29) {
            // The first half goes to the actor and the second to the target, so each gets the 10
            // and 8 puffs a frame that Hold gives its one target.
            for (int i = 0; i < 20; ++i)
                stanceemblem::SpawnFogA(s_, i < 10 ? ax : tx);
            for (int i = 0; i < 16; ++i)
                stanceemblem::SpawnFogB(s_, i < 8 ? ax : tx);
        }
        stanceemblem::UpdateFog(s_);
        stanceemblem::DrawClosingRings(s_, f, ax, ay);
        stanceemblem::DrawRingBurst(s_, f, ax, ay);
        SpawnSinkingSparks(s_, f, ax, ay);
        if (EmblemFrame(f)) {
            stanceemblem::SpawnEmblem(s_, int64_t{ax} * 100, int64_t{ay} * 100, stanceemblem::Orbit::Four);
            stanceemblem::SpawnEmblem(s_, int64_t{tx} * 100, int64_t{ty} * 100, stanceemblem::Orbit::Four);
        }
        stanceemblem::UpdateEmblems(s_, kLook);
        // An exact frame, so each unit gets a single pillar; the pillars then make the wisps.
        if (f == 3) {
            SpawnPillar(ax, ay);
            SpawnPillar(tx, ty);
        }
        // Pillars go first, so wisps they spawn are drawn in the same frame. The wisps have their
        // own range, so the walk over the pillars does not meet them.
        s_.ForEachLive(kPillarFirst, kPillarEnd, SPELL_PARTICLE_INTS, [this, f](SpellInt* r) { Pillar(r, f); });
        s_.ForEachLive(kWispFirst, kWispEnd, SPELL_PARTICLE_INTS, [this](SpellInt* r) { Wisp(r); });
        // Both methods leave additive blending switched on, so it is reset once here for whatever
        // draws next.
        SpellBlend(plat::kBlendNone, 255);
        SpawnTrails(s_, f, ax, 3);
        SpawnTrails(s_, f, tx, 3);
        UpdateTrails(s_);
        if (f >= 1 && f <= 19) {
            SpawnSparkFromBelow(s_, (int64_t{ax} + SpellRandSigned(384)) * 100, 255, 0);
            SpawnSparkFromBelow(s_, (int64_t{tx} + SpellRandSigned(384)) * 100, 255, 0);
        }
        for (int i = 0; f >= 8 && f <= 17 && i < 5; ++i)
            SpawnSparkFromBelow(s_, int64_t{SpellRand(1920)} * 100, 2000, -100);
        stanceemblem::SpawnScreenSparks(s_, f);
        s_.UpdateGlowParticles(stanceemblem::kGlowFirst, stanceemblem::kGlowEnd, 50, 50);
        FinishFlash(s_, f);
    }

private:
    void SpawnPillar(int x, int y) {
        using namespace pillar;
        SpellInt* r = s_.SpawnRecord(kPillarFirst, kPillarEnd);
        if (!r) return;
        r[PARTICLE_X] = int64_t{x} * 100;
        r[PARTICLE_Y] = int64_t{y} * 100;
        // Drawn as 5.0 long and 0.05 thick, since Pillar divides the same size by 100 and by
        // 10000. One step at factor 101 makes it 505.
        r[kSize] = 500;
        r[kSizeFactor] = 101;
        // At 10 a step this would take 101 steps to fall below zero, longer than the animation
        // lasts. The pillar is therefore ended by the frame test in Pillar, while its alpha is
        // still far above 255.
        r[kAlpha] = 1000;
        r[kAlphaStep] = -10;
    }

    void SpawnWisp(const SpellInt* from) {
        using namespace wisp;
        SpellInt* r = s_.SpawnRecord(kWispFirst, kWispEnd);
        if (!r) return;
        const int64_t age = from[PARTICLE_AGE];
        r[PARTICLE_X] = from[PARTICLE_X].Get();
        r[PARTICLE_Y] = from[PARTICLE_Y].Get();
        r[kAngle] = -9000;
        r[kLength] = 1000;
        // Young pillars make wide wisps: age 10 gives 5 + 10 * 10 = 105, and from age 20 on it is
        // 5.
        r[kWidth] = 5 + (age < 20 ? (20 - age) * (20 - age) : 0);
        r[kLengthFactor] = 140 + SpellRand(30);
        // Keeps 5 percent a frame, so 105 becomes 5 and then 0. After that the wisp's thickness
        // comes from the random term in Wisp alone.
        r[kWidthFactor] = 5;
        // Drawn eleven times, from 300 down to 0, and freed on the step to -30.
        r[kAlpha] = 300;
        r[kAlphaStep] = -30;
        // The blue fog from kLinkImages, which Link alone loads.
        r[kImage] = 26;
    }

    // A pillar of light standing upright at its point; it makes the wisps in frames 10..35.
    void Pillar(SpellInt* r, int f) {
        using namespace pillar;
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        // Stops the drawing from frame 40 on, though the record goes on ageing.
        if (f < 40)
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    static_cast<double>(r[kSize]) / 100, static_cast<double>(r[kSize]) / 10000,
                                    -angles::kQuarterTurn, s_.Image(25), 1);
        // Two wisps a frame from two pillars over 26 frames make 104, well within the 400 slots.
        if (f >= 10 && f <= 35)
            for (int i = 0; i < 2; ++i)
                SpawnWisp(r);
        ++r[PARTICLE_AGE];
        r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
        r[kAlpha] += r[kAlphaStep];
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    }

    // A flickering wisp of fog on a pillar: stretched upward, thinning, fading fast.
    void Wisp(SpellInt* r) {
        using namespace wisp;
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        plat::SetDrawBright(255, 255, 255);
        // The random part is drawn anew each frame and makes the wisp flicker. The length grows by
        // 40 percent or more a frame, so the wisp shoots up as it fades.
        sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                static_cast<double>(r[kLength]) / 1000,
                                static_cast<double>(r[kWidth]) / 1000 + CGameSystem::RandomStep(0.3, 0.001),
                                Hundredths(r[kAngle]), s_.Image(r[kImage]), 1);
        ++r[PARTICLE_AGE];
        r[kLength] = ScaleDiv(r[kLength], r[kLengthFactor], 100);
        r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
        r[kAlpha] += r[kAlphaStep];
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace character43link

// Both animations share the hit and end frames, so retiming one retimes the other.
int AnimateHold(CSpell& s, int frame) {
    return RunAnimation<character43link::Hold>(s, frame, character43link::kHitFrame, character43link::kEndFrame);
}

int AnimateLink(CSpell& s, int frame) {
    return RunAnimation<character43link::Link>(s, frame, character43link::kHitFrame, character43link::kEndFrame);
}

} // namespace character43

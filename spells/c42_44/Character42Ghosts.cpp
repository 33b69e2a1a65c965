// Spell 846: fog and ghost shapes rising from below the screen's bottom edge under the target, a column of fog
// shooting up after the impact, sparks, light bursts climbing the screen and a white flash.
#include "spells/c42_44/Character42.h"

#include "platform/plat.h"
#include "spells/RisingSpark.h"
#include "spells/effects/fog/FogEmitter.h"
#include "spells/effects/fog/StanceEmblem.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character42 {

namespace character42ghosts {

// Run works as a chain of producers and consumers over slot ranges. The column breathes into the
// fog and glow ranges, trails throw children into the glow range, and Emitters adds rising sparks,
// motes, bursts and trails; the updates of bursts and glows follow, so they find what was spawned
// in the same frame. Ghosts are separate and are drawn by the code that makes them. Run asks for
// the target's x on every frame, and the state of the moving shapes stays in the spell's records.
constexpr int kHitFrame = 12, kEndFrame = 56;
constexpr int kGhostFirst = 10, kGhostEnd = 100, kColumnFirst = 200, kColumnEnd = 300;
constexpr int kFogAFirst = 300, kFogAEnd = 1000, kFogBFirst = 1000, kFogBEnd = 1500;
constexpr int kTrailFirst = 3000, kTrailEnd = 4000, kBurstFirst = 4000, kBurstEnd = 6000;

// The column: an emitter whose head shoots straight up from below the bottom edge, breathing fog and sparks.
constexpr fogemitter::Breath kColumn{.fogAFirst = kFogAFirst,
                                     .fogAEnd = kFogAEnd,
                                     .fogBFirst = kFogBFirst,
                                     .fogBEnd = kFogBEnd,
                                     .fogImage = 50,
                                     .fogImageSpread = 0,
                                     .baseGlowFirst = 8000,
                                     .headGlowFirst = 6000,
                                     .glowEnd = 10000,
                                     .glowImage = 40};

// A ghost: a shape that widens, flattens and fades where it was made.
namespace ghost {
// Scales are stored in thousandths, so 500 is drawn at half size. Each update multiplies a scale
// by its factor in percent and then adds its addend.
constexpr int kScaleX = 3, kScaleXFactor = 4, kScaleXAddend = 5, kScaleY = 6, kScaleYFactor = 7, kScaleYAddend = 8,
              kAngle = 9, kAlpha = 10, kAlphaStep = 11;
} // namespace ghost

constexpr SpellFile kImages[] = {
    {10, "Content/img1/Spell/CLine02_PH.png"},       {11, "Content/img1/Spell/CLine02_PU.png"},
    {12, "Content/img1/Spell/Blur01_PH.png"},        {30, "Content/img1/Spell/Skull02_DA.png"},
    {31, "Content/img1/Spell/Blur01_BL.png"},        {40, "Content/img1/Spell/Blur01_BL.png"},
    {41, "Content/img1/Spell/Spark01_CY.png"},       {42, "Content/img1/Spell/Spark02_WH.png"},
    {50, "Content/img1/Spell/Fog03_BL.png"},         {60, "Content/img1/Spell/Ghost01C_DA.png"},
    {70, "Content/img1/Spell/MagicCircle02_BL.png"}, {80, "Content/img1/Spell/CLine01_BL.png"},
};

class Ghosts {
public:
    explicit Ghosts(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 220);
        if (f == 1) LoadImagesThenSound(s_, kImages, "Content/se1/Spell/00846.ogg");
        tx_ = s_.TargetX();
        // Tested for equality because the column must be spawned once; from then on its record
        // carries it.
        if (f == 24) SpawnColumn();
        s_.ForEachLive(kColumnFirst, kColumnEnd, SPELL_PARTICLE_INTS,
                       [&](SpellInt* r) { fogemitter::Update(s_, r, kColumn); });
        // One call covers both fog ranges, which works because kFogAEnd equals kFogBFirst. Moving
        // one range means keeping them adjacent or updating them separately.
        stanceemblem::UpdateFogRange(s_, kFogAFirst, kFogBEnd);
        GhostShapes(f);
        Emitters(f);
        // Drawn into locals first, since C++ leaves the order in which call arguments are
        // evaluated open. They are drawn on every frame, with or without trails, and the call
        // below gets one pair for the whole range.
        const int childDivisor = 125 + SpellRand(10);
        const int childShrink = 110 + SpellRand(5);
        s_.UpdateTrailParticles(kTrailFirst, kTrailEnd, 6000, 10000, 2, 200, 1, childDivisor, 12, childShrink);
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticles(6000, 10000, 33, 50);
        // The flash falls by 10 per frame, from 100 on frame 12 to 10 on frame 21.
        if (f >= 12 && f <= 21) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 100 - 10 * (f - 12));
        // Starts before the flash, at 45 on frame 9, and sinks to 7 on frame 47; on other frames
        // the request is left as it is.
        if (f >= 9 && f <= 47) sys_.shakeRequest = 54 - f;
        s_.HitStop(f, 18, 22, 50);
    }

private:
    // Base and head start at the same point, 1350 pixels down, and the head is given a speed of
    // 24000 straight up with no spread or turn.
    void SpawnColumn() {
        fogemitter::Spawn(s_, kColumnFirst, kColumnEnd,
                          {.x = int64_t{tx_} * 100,
                           .y = 135000,
                           .headX = int64_t{tx_} * 100,
                           .headY = 135000,
                           .headSpeed = 24000,
                           .headSpread = 0,
                           .headDirection = -9000,
                           .headTurn = 0});
    }

    void GhostShapes(int f) {
        using namespace ghost;
        // Even frames from 10 to 30 make at most 11 ghosts in a run. The range spans 90 slots, so
        // it has room although the records are not freed.
        if (f >= 10 && f <= 30 && f % 2 == 0)
            if (SpellInt* r = s_.SpawnRecord(kGhostFirst, kGhostEnd)) {
                // The horizontal range works out to -168 on frame 10, 0 on frame 24 and 72 on
                // frame 30; the vertical one is a third of it.
                r[PARTICLE_X] = (int64_t{tx_} + SpellRandSigned(12 * (int64_t{f} - 24))) * 100;
                r[PARTICLE_Y] = (1350 + int64_t{SpellRandSigned(4 * int64_t{f} - 96)}) * 100;
                // The first update takes the width from 500 to 560 and the height from 666 to
                // about 599, so the shape spreads as it sinks.
                r[kScaleX] = 500;
                r[kScaleXFactor] = 112;
                r[kScaleXAddend] = 0;
                r[kScaleY] = 666;
                r[kScaleYFactor] = 90;
                r[kScaleYAddend] = 0;
                r[kAngle] = SpellRandSigned(1200) - 9000;
                // At -18 per update a ghost still has 12 after 16 updates and drops below zero on
                // the 17th.
                r[kAlpha] = 300;
                r[kAlphaStep] = -18;
            }
        s_.ForEachLive(kGhostFirst, kGhostEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    static_cast<double>(r[kScaleX]) / 1000, static_cast<double>(r[kScaleY]) / 1000,
                                    Hundredths(r[kAngle]), s_.Image(60), 1);
            ++r[PARTICLE_AGE];
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100) + r[kScaleXAddend];
            r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYFactor], 100) + r[kScaleYAddend];
            r[kAlpha] += r[kAlphaStep]; // never freed: it fades to nothing and stays
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void Emitters(int f) {
        // Takes x in hundredths of a pixel and fixes everything else, so the two loops below
        // differ just in place and number: four per frame within 240 pixels of the target, eight
        // per frame across the width.
        const auto rising = [&](int64_t x) {
            SpawnRisingSparkAt(s_, 6000, 10000, x, 40, 255, 0, kRisingSparkY, kRisingSparkRanges);
        };
        for (int i = 0; f >= 12 && f <= 35 && i < 4; ++i)
            rising((int64_t{tx_} + SpellRandSigned(240)) * 100);
        for (int i = 0; f >= 12 && f <= 47 && i < 8; ++i)
            rising(int64_t{SpellRand(2112)} * 100);
        if (f >= 12 && f <= 32 && f % 2 == 0) {
            const int64_t bx = int64_t{tx_} * 100 + SpellRandSigned(24000);
            // The centre climbs 45 pixels per frame: 990 pixels down on frame 12, 90 on frame 32,
            // each moved by a random offset. The division is exact here because the frames are
            // even.
            const int64_t by = 108000 + SpellRandSigned(24000) - ((int64_t{f} - 10) * 1080 / 24) * 100;
            s_.SpawnBurst(kBurstFirst, kBurstEnd, SaturateInt(bx), SaturateInt(by), 160, 20, 1200, 24, 12, 10, 7, 420,
                          -30, 560, -30, 10);
            // The motes share the burst's centre, so both must use the same bx and by rather than
            // new random ones.
            for (int i = 0; i < 20; ++i)
                glowlooks::SpawnBurstMote(s_, 6000, 10000, bx, by, 40, 2000, -100);
        }
        for (int i = 0; f >= 10 && f <= 31 && i < 10; ++i) {
            // The spread opens with time, from 32 pixels on frame 10 to 368 on frame 31.
            const int64_t x = (int64_t{tx_} + SpellRandSigned(16 * (int64_t{f} - 8))) * 100;
            const int speed = SaturateInt(6000 + 200 * int64_t{f} + SpellRand(800 * int64_t{f} + 24000));
            // Factor and stretch are drawn before the call so that their random order is fixed.
            const int factor = 100 + SpellRand(4);
            const int stretch = 100 + SpellRand(300);
            s_.SpawnTrailParticle(kTrailFirst, kTrailEnd, SaturateInt(x), 135000, speed, factor, -9000, 0, 200, stretch,
                                  255, 80, 40, 5);
        }
    }

    CSpell& s_;
    CGameSystem& sys_;
    // Set near the top of Run, before the spawners use it.
    int tx_ = 0;
};

} // namespace character42ghosts

int AnimateGhosts(CSpell& s, int frame) {
    return RunAnimation<character42ghosts::Ghosts>(s, frame, character42ghosts::kHitFrame,
                                                   character42ghosts::kEndFrame);
}

} // namespace character42

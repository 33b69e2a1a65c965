// Spell 365's animation: orbs circling the target's base point, bubbles and wave rings at its centre.
#include "spells/c17_18/Character18.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c17_18/Character17.h"
#include "spells/effects/rings/RingWaves.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>
#include <iterator>

namespace character18 {

namespace character18orbs {

using character17::SoundCue;

// Half-open record ranges that meet without overlapping. Each kind reads the same field numbers
// with its own meaning, so a range that ran into its neighbour would have its records drawn and
// moved as the wrong kind.
constexpr int kOrbFirst = 0, kOrbEnd = 10;
constexpr int kBubbleFirst = 10, kBubbleEnd = 500;
constexpr int kRingFirst = 500, kRingEnd = 600;
constexpr int kBurstFirst = 4000, kBurstEnd = 6000;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;

namespace orb {
// Layout of an orb. Angles are hundredths of a degree, and the three percent fields multiply
// radius, angle step and size once a frame, with 100 meaning no change.
constexpr int kRadius = 3, kRadiusPercent = 4, kAngle = 5, kAngleStep = 6, kStepPercent = 7, kSize = 8,
              kSizePercent = 9, kImage = 10;
}
namespace bubble { // angles in 1/10 degree
// Speed and size shrink by division here: each frame the value is multiplied by 100 and divided by
// its divisor, so a larger divisor means a faster decay.
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kSize = 7, kSpin = 8, kSizeDivisor = 9;
}

// An orb stores one image number and also uses the next two, for its inner ring and its glows, so
// 0, 1 and 2 must stay together in this order.
constexpr SpellFile kImages[] = {
    {0, "Ball03_BL.png"},
    {1, "Ring02_BL.png"},
    {2, "Blur01_BL.png"},
    {3, "Spark01_CY.png"},
    {4, "Spark02_WH.png"},
    {5, "CLine02_PU.png"},
    {6, "CLine02_BL.png"},
    {10, "Blur01_BL.png"},
    {11, "Ball02_CY.png"},
    {12, "Blur01_BL.png"},
    {30, "Wave02_CY.png"},
    {31, "Wave01B_CY.png"},
    {40, "Ze_MagicCircle01_CY.png.png"},
};
constexpr SpellFile kSounds[] = {{1, "bubble02.mp3"},  {2, "water004.mp3"},  {3, "water001_1.mp3"},
                                 {4, "charge002.mp3"}, {11, "water002.mp3"}, {12, "impact005.mp3"},
                                 {13, "magic002.ogg"}, {14, "magic002.ogg"}};
// Each pair is a frame and a sound number from kSounds. The second group starts on frame 50,
// together with the magic circle and the first bubbles.
constexpr SoundCue kCues[] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {50, 11}, {50, 12}, {50, 13}, {50, 14}};
constexpr character17::FileTable kFiles = Files(kImages, kSounds, kCues);

// Draws one frame of the spell. Whatever has to last from frame to frame lives in the spell's
// particle records, while the centre held here is read again at each Run. The steps inside Run
// draw over one another, so their order is also the layering.
class CirclingOrbs {
public:
    // The system pointer is dereferenced here, so the spell must already have one.
    explicit CirclingOrbs(CSpell& spell) : s_(spell), g_(*spell.system) {}

    void Run(int f) {
        const int64_t t = f;
        s_.DrawScreenDim(f, 92, 220);
        character17::LoadAndPlay(s_, kFiles, f);
        // The centre is read before the helpers run, because Bubbles and Rings take it from these
        // fields.
        cx_ = s_.TargetCenterX();
        cy_ = s_.TargetCenterY();
        g_.BeginScreenBlend();
        if (f >= 50) {
            // The strength starts at 400, is still 260 on frame 57 and reaches 0 on frame 70, so
            // the circle holds its full light for a while before fading.
            SpellBlend(plat::kBlendAdd, 400 - 20 * (t - 50));
            g_.DrawRotatedImage(cx_, 756, 1, 0, s_.Image(40), 1, 0, 1);
        }
        g_.EndScreenBlend();
        Orbs(f);
        Bubbles(f);
        Rings(f);
        // The glows spread from the centre with ranges that grow with the frame: the speed range
        // is 3600 on frame 1 and 45600 on frame 71.
        if (f <= 71)
            for (int i = 0; i < 10; ++i)
                SpawnGlow(s_, kGlowFirst, kGlowEnd,
                          {.x = int64_t{cx_} * 100,
                           .y = int64_t{cy_} * 100,
                           .speed = 100 + SpellRand(600 * t + 3000),
                           .speedDivisor = 120 + SpellRand(15),
                           .direction = SpellRand(35999),
                           .directionStep = 0,
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = 100 + SpellRand(100 * t + 1000),
                           .scaleDivisor = 116 + SpellRand(8),
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 2});
        if (f >= 52 && f <= 56)
            s_.SpawnBurst(kBurstFirst, kBurstEnd, SaturateInt(int64_t{cx_} * 100), SaturateInt(int64_t{cy_} * 100), 320,
                          40, 2000, 16, 10, 6, 6, 500, -20, 500, -25, 5);
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 50);
        // The white builds from 0 on frame 20 to 174 on frame 49 and is gone on frame 50, when the
        // second half begins.
        if (f >= 20 && f <= 49) FillScreen(g_, 0xFFFFFF, plat::kBlendAdd, 6 * (f - 20));
        if (f >= 20 && f <= 49) g_.shakeRequest = (f - 20) / 2;
        // Before frame 50 the shake climbs from 0 to 14; here it jumps to 45 and falls to 1 on
        // frame 79. Outside the two windows the request is not written.
        if (f >= 50 && f <= 79) g_.shakeRequest = (80 - f) * 3 / 2;
        s_.HitStop(f, 40, 44, 35);
        s_.HitStop(f, 54, 58, 50);
    }

private:
    // Three orbs are made on frame 1 and then circle the target's base point. Their angle step
    // loses a tenth each frame, so they start at 48 degrees a frame and coast towards rest after
    // nearly 480 degrees altogether.
    void Orbs(int f) {
        using namespace orb;
        const int64_t t = f;
        if (f == 1)
            for (int i = 0; i < 3; ++i)
                if (SpellInt* r = s_.SpawnRecord(kOrbFirst, kOrbEnd)) {
                    r[PARTICLE_X] = int64_t{s_.TargetX()} * 100;
                    r[PARTICLE_Y] = int64_t{s_.TargetY()} * 100;
                    r[kRadius] = 40000;
                    r[kRadiusPercent] = 100;
                    // The orbs start at 32, 152 and 272 degrees, evenly spaced by a third of a
                    // turn.
                    r[kAngle] = 3200 + 12000 * i;
                    r[kAngleStep] = 4800;
                    r[kStepPercent] = 90;
                    r[kSize] = 400;
                    r[kSizePercent] = 101;
                    r[kImage] = 0;
                }
        s_.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t age = r[PARTICLE_AGE];
            const double a = Hundredths(r[kAngle]);
            const int64_t px = int64_t{r[PARTICLE_X]} + PolarX(r[kRadius], a);
            // Dividing by 3 lays the circle flat, as if on the ground; the orb images below are
            // squashed by the same factor.
            const int64_t py = int64_t{r[PARTICLE_Y]} + PolarY(r[kRadius], a) / 3;
            const int64_t size = r[kSize];
            const double big = static_cast<double>(size) / 100, small = static_cast<double>(size) / 260;
            // Brightness follows the spell's frame until age 50 and the orb's own age afterwards,
            // falling from 300 by 20 a frame to 20 at age 64, the last age drawn.
            SpellBlend(plat::kBlendAdd, age < 50 ? 3 * t + 128 : 300 - 20 * (age - 50));
            g_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), big, big / 3, 0, s_.Image(r[kImage]), 1);
            g_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), small, small / 3, 0,
                                  s_.Image(int64_t{r[kImage]} + 1), 1);
            for (int i = 0; i < 8; ++i) {
                // The first four glows stay close to the orb and the other four spread over its
                // flat disc: at size 400 that is about 8 pixels each way against 240 across and 80
                // down.
                const bool wide = i >= 4;
                SpawnGlow(s_, kGlowFirst, kGlowEnd,
                          {.x = px + SpellRandSigned((wide ? 60 : 2) * size),
                           .y = py + SpellRandSigned((wide ? 20 : 2) * size),
                           .speed = 100 + SpellRand(3 * size),
                           .speedDivisor = 115 + SpellRand(10),
                           .direction = SpellRandSigned(35999),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = 100 + SpellRand(5 * size),
                           .scaleDivisor = 115 + SpellRand(10),
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = SaturateInt(int64_t{r[kImage]} + 2)});
            }
            r[PARTICLE_AGE] += 1;
            // The orb ends here before its fields move on, with age 0 handing the record back for
            // reuse.
            if (r[PARTICLE_AGE] >= 65) {
                r[PARTICLE_AGE] = 0;
                return;
            }
            r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusPercent], 100);
            // The angle moves before the step shrinks, so the first move is the full 4800 and the
            // second 4320.
            r[kAngle] += r[kAngleStep];
            r[kAngleStep] = ScaleDiv(r[kAngleStep], r[kStepPercent], 100);
            r[kSize] = ScaleDiv(r[kSize], r[kSizePercent], 100);
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    // Adds ten bubbles a frame from 50 to 64, then goes over the live ones twice. The first pass
    // lays down the dark backing of all bubbles and the second adds their light and moves them; in
    // a single pass a later bubble's backing would darken the light of an earlier one.
    void Bubbles(int f) {
        using namespace bubble;
        const int64_t k = int64_t{f} - 50;
        if (f >= 50 && f <= 64)
            for (int i = 0; i < 10; ++i) {
                SpellInt* r = s_.SpawnRecord(kBubbleFirst, kBubbleEnd);
                // With the range full this bubble is simply left out.
                if (!r) continue;
                // The cloud widens with k: the offset range is 120 by 80 pixels on frame 50 and
                // 820 by 528 on frame 64.
                r[PARTICLE_X] = (int64_t{cx_} + SpellRandSigned(50 * k + 120)) * 100;
                r[PARTICLE_Y] = (int64_t{cy_} + SpellRandSigned(32 * k + 80)) * 100;
                r[kSpeed] = SpellRand(400);
                r[kSpeedDivisor] = 110 + SpellRand(15);
                r[kDirection] = SpellRand(3599);
                r[kRotation] = SpellRand(3599);
                r[kSize] = 40 * k + 400 + SpellRand(100 * k + 2000);
                r[kSpin] = 20 + SpellRand(4);
                r[kSizeDivisor] = 112 + SpellRand(18);
            }
        s_.ForEachLive(kBubbleFirst, kBubbleEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double size = static_cast<double>(r[kSize]), angle = Tenths(r[kRotation]);
            SpellBlend(plat::kBlendAlpha, 255);
            // The brightness applies to later drawing too, so it has to be put back to 255 before
            // the pass moves on.
            plat::SetDrawBright(50, 50, 50);
            g_.DrawRotatedImage(x, y, size / 800, angle, s_.Image(10), 1, 0, 1);
            g_.DrawRotatedImage(x, y, size / 660, angle, s_.Image(10), 1, 0, 1);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
            plat::SetDrawBright(255, 255, 255);
        });
        s_.ForEachLive(kBubbleFirst, kBubbleEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const int64_t sizeInt = r[kSize];
            const double size = static_cast<double>(sizeInt), angle = Tenths(r[kRotation]);
            SpellBlend(plat::kBlendAdd, 33);
            g_.DrawRotatedImage(x, y, size / 660, angle, s_.Image(12), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, 66);
            g_.DrawRotatedImage(x, y, size / 800, angle, s_.Image(10), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, 255);
            g_.DrawRotatedImage(x, y, size / 1000, angle, s_.Image(11), 1, 0, 1);
            // Once a bubble has shrunk to 330 or less it sheds no more glows.
            if (sizeInt > 330)
                SpawnGlow(s_, kGlowFirst, kGlowEnd,
                          {.x = r[PARTICLE_X] + SpellRandSigned(2 * sizeInt),
                           .y = r[PARTICLE_Y] + SpellRandSigned(2 * sizeInt),
                           .speed = 100 + SpellRand(3 * sizeInt),
                           .speedDivisor = 120 + SpellRand(15),
                           .direction = SpellRand(35999),
                           .directionStep = 0,
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = 100 + SpellRand(sizeInt),
                           .scaleDivisor = 116 + SpellRand(8),
                           .alpha = 3000,
                           .alphaStep = -100,
                           .image = 2});
            r[PARTICLE_AGE] += 1;
            const double d = Tenths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], d);
            r[PARTICLE_Y] += PolarY(r[kSpeed], d);
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
            // Size 1120 with divisor 112 becomes 1000 and then 967. The fixed 33 matters most for
            // small bubbles and brings them under 10, where the record is freed.
            r[kSize] = ScaleDiv(r[kSize], 100, r[kSizeDivisor]) - 33;
            if (r[kSize] < 10) {
                r[PARTICLE_AGE] = 0;
                return;
            }
            r[kRotation] += r[kSpin];
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    // The ring waves of character 15's great charge, centred on the target.
    void Rings(int f) {
        const int64_t x = int64_t{cx_} * 100, y = int64_t{cy_} * 100;
        // Eight frames with four waves each make 32 waves, which fit in the 100 records of the
        // range.
        if (f >= 48 && f <= 55) {
            for (int i = 0; i < 2; ++i)
                ringwave::Spawn(s_, kRingFirst, kRingEnd, x, y, ringwave::Shape::Wide, 1200, 300);
            for (int i = 0; i < 2; ++i)
                ringwave::Spawn(s_, kRingFirst, kRingEnd, x, y, ringwave::Shape::Narrow, 1200, 300);
        }
        // Runs on all frames, not just the spawning ones, so that waves already started can
        // finish. 31 and 30 are the wave images of kImages.
        ringwave::Update(s_, kRingFirst, kRingEnd, 31, 30);
    }

    CSpell& s_;
    CGameSystem& g_;
    // Target centre in whole pixels; it is multiplied by 100 wherever a particle position is
    // needed.
    int cx_ = 0, cy_ = 0;
};

} // namespace character18orbs

// Passes 50 as the hit frame and 92 as the end. The flash, shake and sound cues in CirclingOrbs
// are written around 50, and its screen dim repeats 92, so these numbers have to change together.
int AnimateCirclingOrbs(CSpell& spell, int frame) {
    return RunAnimation<character18orbs::CirclingOrbs>(spell, frame, 50, 92);
}

} // namespace character18

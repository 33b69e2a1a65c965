// Spells 941, 942, 958 and 959: long lines rushing in on a point and glow sparks over the whole screen; the
// follow-up strikes 958 and 959 add orbs spiralling in from the screen that burst into rings, shards and sparkles,
// a white flash and a shake.
#include "spells/c47_48/Character47.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character47 {

namespace character47lines {

// Draws one frame of a line-rush animation per call, with the differences between the four spells
// held as one table row each. AnimateLines picks the row by spell id, and LineAnimation::Run
// spawns, moves and draws from it. What lasts between frames lives in the spell's records, split
// into fixed index ranges for orbs, sparkles, lines, bursts and glows. Frames have to come in
// order from 1, since images load on frame 1 and each update also advances its records. Orbs have
// no picture of their own: they feed glows, which a later step of the same frame draws.
struct LineSpell {
    int id, endFrame, hitFrame;
    bool fog;          // 942 / 959: longer lines with a fog glow under each
    int lineLast;      // lines on frames 1..lineLast
    int linesPerFrame; // 0: frame / 8 + 1
    bool screenCentre; // lines close on (960, 432) instead of the target
    int sparkLast, sparkY;
    int orbFirst, orbLast; // orbs on the even frames of this window (none when 0)
    int orbFactor, orbFactorRange;
    int shakeHoldLast; // shake 30 up to this frame from 30 on; then the fade below
};

constexpr LineSpell kSpells[] = {
    {.id = 941,
     .endFrame = 30,
     .hitFrame = 4,
     .fog = false,
     .lineLast = 23,
     .linesPerFrame = 8,
     .screenCentre = false,
     .sparkLast = 24,
     .sparkY = 54000,
     .orbFirst = 0,
     .orbLast = 0,
     .orbFactor = 0,
     .orbFactorRange = 0,
     .shakeHoldLast = 0},
    {.id = 942,
     .endFrame = 32,
     .hitFrame = 6,
     .fog = true,
     .lineLast = 19,
     .linesPerFrame = 5,
     .screenCentre = false,
     .sparkLast = 24,
     .sparkY = 54000,
     .orbFirst = 0,
     .orbLast = 0,
     .orbFactor = 0,
     .orbFactorRange = 0,
     .shakeHoldLast = 0},
    {.id = 958,
     .endFrame = 54,
     .hitFrame = 24,
     .fog = false,
     .lineLast = 39,
     .linesPerFrame = 8,
     .screenCentre = true,
     .sparkLast = 32,
     .sparkY = 43200,
     .orbFirst = 2,
     .orbLast = 10,
     .orbFactor = 90,
     .orbFactorRange = 5,
     .shakeHoldLast = 39},
    {.id = 959,
     .endFrame = 66,
     .hitFrame = 24,
     .fog = true,
     .lineLast = 49,
     .linesPerFrame = 0,
     .screenCentre = true,
     .sparkLast = 32,
     .sparkY = 43200,
     .orbFirst = 4,
     .orbLast = 26,
     .orbFactor = 89,
     .orbFactorRange = 4,
     .shakeHoldLast = 54},
};

// An id without a row gets the row of 941. The reference points into the static table, so
// LineAnimation can keep it as k_.
const LineSpell& SpellOf(int id) {
    for (const LineSpell& s : kSpells)
        if (s.id == id) return s;
    return kSpells[0];
}

// The short lines of 941 and 958.
constexpr converginglines::LineSet kLines = {.first = 300,
                                             .end = 500,
                                             .recordInts = SPELL_PARTICLE_INTS,
                                             .lengthRange = 1200,
                                             .shrinkBase = 120,
                                             .shrinkRange = 20,
                                             .lengthDivisor = 120,
                                             .image = 30,
                                             .imageRange = 0};

// Fog lines (records 300..799): the converging-line layout, started farther out and thinned by their divisor.
constexpr int kFogFirst = 300, kFogEnd = 800;
// Orbs (records 0..99) and sparkles (100..299).
constexpr int kOrbFirst = 0, kOrbEnd = 100, kSparkleFirst = 100, kSparkleEnd = 300;
namespace orb {
// Indices into an orb's record. The radius is in 1/100 pixel, angle and step in 1/100 degree, and
// the two factors are the percentage kept per frame.
constexpr int kRadius = 3, kRadiusFactor = 4, kAngle = 5, kAngleStep = 6, kSize = 7, kSizeFactor = 8, kBurst = 15;
}
namespace sparkle {
// Unlike orbs, sparkles keep direction and rotation in tenths of a degree, hence Tenths below. The
// scale is in thousandths; a divisor of 125 leaves 100/125, or 80 percent, after one frame.
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kScale = 7, kRotationStep = 8,
              kScaleDivisor = 9;
}

class LineAnimation {
public:
    // Dereferences the spell's system pointer, so it must be set before the animation is built.
    LineAnimation(CSpell& s, const LineSpell& k) : s_(s), sys_(*s.system), k_(k) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, k_.endFrame, 220);
        if (f == 1) Load();
        // A nonzero orbFirst marks the follow-up strikes: 958 starts orbs on frames 2, 4, 6, 8 and
        // 10, 959 on the twelve even frames from 4 to 26. Sparkles comes after Orbs so that
        // sparkles born in a burst show on the same frame.
        if (k_.orbFirst > 0) {
            if (f >= k_.orbFirst && f <= k_.orbLast && f % 2 == 0) SpawnOrb();
            Orbs();
            Sparkles();
        }
        const int cx = k_.screenCentre ? 960 : s_.TargetCenterX();
        const int cy = k_.screenCentre ? 432 : s_.TargetCenterY();
        // With linesPerFrame 0 the rush thickens: one line a frame up to frame 7, two from frame
        // 8, seven on frames 48 and 49.
        const int count = k_.linesPerFrame > 0 ? k_.linesPerFrame : frame / 8 + 1;
        if (k_.fog) {
            // Only the spawning stops at lineLast; the update below keeps running so that lines
            // under way can finish closing in.
            if (f <= k_.lineLast)
                for (int i = 0; i < count; ++i)
                    SpawnFogLine(cx, cy);
            FogLines();
        } else {
            if (f <= k_.lineLast) converginglines::Spawn(s_, kLines, cx, cy, count);
            converginglines::Update(s_, kLines);
        }
        if (f <= k_.sparkLast) SpawnScreenSparks(s_, 5, k_.sparkY, 10);
        if (k_.orbFirst > 0) s_.UpdateBurstParticles(4000, 6000);
        // Has to follow both the screen sparks and Orbs, which fill this same range; placed
        // earlier, their new glows would first appear a frame late.
        s_.UpdateGlowParticles(6000, 10000, 50, 50);
        // 941 and 942 leave here, so they get no flash or hit stop and do not write the shake
        // request.
        if (k_.orbFirst == 0) return;
        // The flash starts at 80 on frame 30 and loses 8 a frame, down to 8 on frame 39.
        if (f >= 30 && f <= 39) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(320 - 8 * f));
        sys_.shakeRequest = Shake(f);
        s_.HitStop(frame, 32, 36, 50);
    }

private:
    void Load() {
        LoadImageFiles(s_,
                       {{0, "MagicCircle02_PU"},
                        {1, "MagicCircle03_PU"},
                        {2, "SRing01B_PU"},
                        {10, "Blur01_PU"},
                        {11, "Spark01_PI"},
                        {12, "Spark02_WH"},
                        {13, "CLine02_PU"},
                        {14, "CLine02_PI"},
                        {15, "Blur01_PU"},
                        {20, "Blur01_PU"},
                        {21, "Ball02_PI"},
                        {30, "CLine01_PU"}},
                       kSpellImageStems);
        if (k_.fog) s_.LoadImageAt(31, "Content/img1/Spell/Fog01C_PU.png");
        LoadOwnSound(s_);
    }

    // The fades carry on where the table's hold ends: 958 holds to 39, then runs from 10 on frame
    // 40 to 1 on frame 49; 959 holds to 54, then runs from 22 on frame 55 to 2 on frame 65. Moving
    // shakeHoldLast means moving these windows too. Other frames give 0, which ends the shake.
    int Shake(int64_t f) const {
        if (f >= 30 && f <= k_.shakeHoldLast) return 30;
        if (k_.id == 958) return f >= 40 && f <= 49 ? SaturateInt(50 - f) : 0;
        return f >= 55 && f <= 65 ? SaturateInt(2 * (66 - f)) : 0;
    }

    void SpawnFogLine(int cx, int cy) {
        SpellInt* r = s_.SpawnRecord(kFogFirst, kFogEnd);
        if (!r) return;
        using namespace converginglines;
        r[PARTICLE_X] = int64_t{cx} * 100;
        r[PARTICLE_Y] = int64_t{cy} * 100;
        // Lines start 320 to about 3520 pixels out. The width is a thousandth of the radius and
        // the length 2 to 14 times the width, so farther lines are larger: a radius of 32000 gives
        // width 32 and length 64 to 448.
        const int64_t radius = (320 + int64_t{SpellRand(3200)}) * 100;
        r[kRadius] = radius;
        const int64_t width = radius * 100 / 100000;
        r[kLength] = width * (200 + SpellRand(1200)) / 100;
        r[kWidth] = width;
        r[kAngle] = SpellRand(3599);
        r[kShrink] = 130 + SpellRand(20);
    }

    void FogLines() {
        using namespace converginglines;
        s_.ForEachLive(kFogFirst, kFogEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Tenths(r[kAngle]);
            const int x = SpellPixels(r[PARTICLE_X] + PolarX(r[kRadius], a));
            const int y = SpellPixels(r[PARTICLE_Y] + PolarY(r[kRadius], a));
            const double length = static_cast<double>(r[kLength]), width = static_cast<double>(r[kWidth]);
            SpellBlend(plat::kBlendAdd, 100);
            // The fog is drawn first, at over six times the line's scale and half its blend value,
            // so it lies as a soft glow under the line. A width of 32 gives scale 2.0 here and
            // 0.32 for the line.
            sys_.DrawRotatedImageXY(x, y, length / 16, width / 16, a, s_.Image(31), 1);
            SpellBlend(plat::kBlendAdd, 200);
            sys_.DrawRotatedImageXY(x, y, length / 100, width / 100, a, s_.Image(30), 1);
            r[PARTICLE_AGE] += 1;
            if (r[PARTICLE_AGE] >= kLife) r[PARTICLE_AGE] = 0;
            const int64_t shrink = r[kShrink];
            // One divisor for all three keeps the line's proportions while it closes in. With 130
            // a radius of 32000 becomes 24615 after one frame, fast at first and slower near the
            // centre.
            r[kRadius] = ScaleDiv(r[kRadius], 100, shrink);
            r[kLength] = ScaleDiv(r[kLength], 100, shrink);
            r[kWidth] = ScaleDiv(r[kWidth], 100, shrink);
        });
    }

    void SpawnOrb() {
        SpellInt* r = s_.SpawnRecord(kOrbFirst, kOrbEnd);
        if (!r) return;
        using namespace orb;
        r[PARTICLE_X] = (960 + int64_t{SpellRandSigned(480)}) * 100;
        r[PARTICLE_Y] = (432 + int64_t{SpellRandSigned(270)}) * 100;
        const int64_t radius = 96000 + int64_t{SpellRand(480)} * 100;
        r[kRadius] = radius;
        r[kRadiusFactor] = k_.orbFactor - SpellRand(k_.orbFactorRange);
        r[kAngle] = SpellRand(35999);
        r[kAngleStep] = SpellRandSigned(800);
        // Orbs that start farther out start smaller: a radius of 96000 gives size 48000, a radius
        // of 144000 gives 24000.
        r[kSize] = (192000 - radius) / 2;
        r[kSizeFactor] = 90;
        r[kBurst] = 0;
    }

    // One glow of an orb, its numbers drawn in the order of the glow's fields.
    void OrbGlow(int64_t x, int64_t y, int64_t radius, int64_t speedRange, int64_t scaleRange, int scaleDivisor,
                 int scaleDivisorRange) {
        // The scatter is a tenth of the orb's radius, so an orb 960 pixels out trails a cloud up
        // to 96 pixels wide to each side, which tightens as it nears the centre.
        SpawnGlow(s_, 6000, 10000,
                  {.x = x + SpellRandSigned(radius / 10),
                   .y = y + SpellRandSigned(radius / 10),
                   .speed = SaturateInt(100 + int64_t{SpellRand(speedRange)}),
                   .speedDivisor = 120 + SpellRand(15),
                   .direction = SpellRand(35999),
                   .directionStep = 0,
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(400),
                   .scale = SaturateInt(1000 + int64_t{SpellRand(scaleRange)}),
                   .scaleDivisor = scaleDivisor + SpellRand(scaleDivisorRange),
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = 10});
    }

    void Orbs() {
        using namespace orb;
        s_.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            // The position is taken before the step below, so glows and burst appear where the orb
            // stood at the start of this frame.
            const double a = Hundredths(r[kAngle]);
            const int64_t x = r[PARTICLE_X] + PolarX(r[kRadius], a);
            const int64_t y = r[PARTICLE_Y] + PolarY(r[kRadius], a);
            r[PARTICLE_AGE] += 1;
            if (r[kRadius] >= 0) {
                r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusFactor], 100);
                // The fixed 400 on top of the percentage speeds up the last stretch, where a
                // percentage alone would creep. From 96000 at 90 percent the radius goes 86000,
                // 77000 and so on, and falls below the burst limit of 1000 on the 29th pass; an
                // orb born on frame 2 then bursts on frame 30, together with the flash.
                if (r[kRadius] >= 0) r[kRadius] -= 400;
            }
            r[kAngle] += r[kAngleStep];
            r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
            if (r[kRadius] < 1000 && r[kBurst] == 0) r[kBurst] = 1;
            const int64_t radius = r[kRadius], size = r[kSize];
            // Still travelling: four slow glows a frame. The return leaves only the lambda, so the
            // other orbs still get their turn.
            if (r[kBurst] == 0) {
                for (int i = 0; i < 4; ++i)
                    OrbGlow(x, y, radius, radius / 10, size / 5, 110, 10);
                return;
            }
            for (int i = 0; i < 16; ++i)
                OrbGlow(x, y, radius, 10000, size / 2, 116, 8);
            const int px = SaturateInt(x), py = SaturateInt(y);
            s_.SpawnBurst(4000, 6000, px, py, 120, 16, 1000, 8, 6, 4, 3, 300, -30, 500, -30, 0);
            s_.SpawnBurst(4000, 6000, px, py, 120, 16, 1000, 12, 6, 4, 3, 300, -30, 500, -30, 13);
            SpawnSparkle(x, y, 4000);
            // Drawn in its own statement because C++ leaves the evaluation order of call arguments
            // open; the random sequence stays fixed this way.
            const int64_t sparkleX = x + SpellRandSigned(16000);
            SpawnSparkle(sparkleX, y + SpellRandSigned(16000), 1000);
            // Age 0 gives the record back, so an orb bursts once.
            r[PARTICLE_AGE] = 0;
        });
    }

    void SpawnSparkle(int64_t x, int64_t y, int scaleBase) {
        SpellInt* r = s_.SpawnRecord(kSparkleFirst, kSparkleEnd);
        if (!r) return;
        using namespace sparkle;
        r[PARTICLE_X] = x;
        r[PARTICLE_Y] = y;
        r[kSpeed] = 400 + SpellRand(1200);
        r[kSpeedDivisor] = 110 + SpellRand(15);
        // Between -60 and -120 degrees, a fan around the vertical.
        r[kDirection] = -600 - SpellRand(600);
        r[kRotation] = SpellRand(3599);
        r[kScale] = scaleBase + SpellRand(2000);
        r[kRotationStep] = 20 + SpellRand(4);
        r[kScaleDivisor] = 125 + SpellRand(10);
    }

    void Sparkles() {
        using namespace sparkle;
        s_.ForEachLive(kSparkleFirst, kSparkleEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double rho = Tenths(r[kRotation]), scale = static_cast<double>(r[kScale]) / 1000;
            SpellBlend(plat::kBlendAdd, 100);
            sys_.DrawRotatedImage(x, y, scale, rho, s_.Image(20), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, 255);
            sys_.DrawRotatedImage(x, y, scale, rho, s_.Image(21), 1, 0, 1);
            r[PARTICLE_AGE] += 1;
            const double d = Tenths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], d);
            r[PARTICLE_Y] += PolarY(r[kSpeed], d);
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
            // Size, not age, ends a sparkle. A scale of 4000 with divisor 125 becomes 3200 - 30 =
            // 3170, and the record is freed below 10, after 15 frames; the fixed 30 shortens the
            // faint tail.
            r[kScale] = ScaleDiv(r[kScale], 100, r[kScaleDivisor]) - int64_t{30};
            if (r[kScale] < 10) r[PARTICLE_AGE] = 0;
            r[kRotation] += r[kRotationStep];
        });
        // Additive blending must not leak into what is drawn next.
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
    const LineSpell& k_;
};

} // namespace character47lines

// The row supplies both the hit and end frames and the drawing values, so a timing change in the
// table reaches both.
int AnimateLines(CSpell& spell, int frame) {
    const character47lines::LineSpell& k = character47lines::SpellOf(spell.spellId);
    return RunAnimation<character47lines::LineAnimation>(spell, frame, k.hitFrame, k.endFrame, k);
}

} // namespace character47

// 723 and 724: scroll comets sweep in from the left at the target's height while flashes open along the sweep and
// burst into beams with afterimages, sparks, radiating lines and rays; 724 adds a backdrop glow, a second faster
// sweep through the whole colour wheel and a last flash in the middle.
#include "spells/c36_37/Character36.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/ClampedDraws.h"
#include "spells/SpellToolkit.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character36 {

namespace sweep36 {

// Flash fields.
constexpr int kBeamDirection = 3, kBeamSize = 4;
// Beam fields.
constexpr int kSpeed = 3, kSpeedPercent = 4, kDirection = 5, kDirectionPercent = 6, kScaleX = 7, kScaleY = 8,
              kScaleXPercent = 9, kScaleYPercent = 10, kAlpha = 11;
// Afterimage fields.
constexpr int kImageScaleX = 4, kImageScaleY = 5, kImageAngle = 9, kImageAlpha = 10;
// Spark fields (angles in 1/10 degree), in record order from kSparkSpeed.
constexpr int kSparkSpeed = 3, kSparkDivisor = 4, kSparkDirection = 5, kSparkRotation = 6, kSparkScale = 7,
              kSparkRotationStep = 8, kSparkScaleDivisor = 9, kSparkDirectionStep = 10;
// Line and ray fields (angle in 1/10 degree); lines keep a growth divisor and a strength where rays keep a
// length percent and an alpha.
constexpr int kRadius = 3, kWidth = 4, kLength = 5, kAngle = 6, kLengthRule = 7, kStrength = 8, kGrowth = 9,
              kWidthPercent = 10;

// Holds the frame numbers and steps that differ between 723 and 724. Run compares them with the
// current frame and takes the head and flash ranges as inclusive at both ends. Differences in
// shape, such as how the beams are laid out, are chosen by wide_ instead.
struct Timing {
    int classId, endFrame, hitFrame, stampAlphaStep;
    int headFirst, headLast; // heads on frames above headFirst - 1 up to headLast, every third
    // A flash opens at x = (f - flashOrigin) * flashSpacing, in hundredths of a pixel, before a
    // random offset. For 723 frames 10, 15, 20 and 25 give 200, 700, 1200 and 1700 pixels; for 724
    // frames 4, 8, 12 and 16 give 0, 480, 960 and 1440.
    int flashFirst, flashLast, flashEvery, flashOrigin, flashSpacing;
    int burstAge;              // flash age of its first lines and rays
    // The strength starts at 80 and ends at 10 in both rows: 380 - 300 for 723 and 480 - 400 for
    // 724. Moving whiteFirst by one frame needs whiteBase moved by ten to keep that start.
    int whiteFirst, whiteBase; // the white flash: 8 frames, whiteBase - 10 f
    int stopFirst, stopLast, stopMs;
};
// The order matters: the Sweep constructor and AnimateSweep index the rows directly, 0 for 723 and
// 1 for 724, and do not search by classId.
constexpr Timing kTimings[] = {
    {.classId = 723,
     .endFrame = 54,
     .hitFrame = 24,
     .stampAlphaStep = -10,
     .headFirst = 6,
     .headLast = 15,
     .flashFirst = 10,
     .flashLast = 25,
     .flashEvery = 5,
     .flashOrigin = 8,
     .flashSpacing = 10000,
     .burstAge = 10,
     .whiteFirst = 30,
     .whiteBase = 380,
     .stopFirst = 30,
     .stopLast = 34,
     .stopMs = 35},
    {.classId = 724,
     .endFrame = 70,
     .hitFrame = 40,
     .stampAlphaStep = -15,
     .headFirst = 3,
     .headLast = 12,
     .flashFirst = 4,
     .flashLast = 16,
     .flashEvery = 4,
     .flashOrigin = 4,
     .flashSpacing = 12000,
     .burstAge = 6,
     .whiteFirst = 40,
     .whiteBase = 480,
     .stopFirst = 40,
     .stopLast = 44,
     .stopMs = 50},
};

// Each number is the slot that a draw call names in its last argument, such as 41 for the beams
// and their afterimages. One picture may sit in several slots, as Blur01_WH does in 0 and 10.
constexpr SpellFile kFiles[] = {
    {0, "Content/img1/Spell/Blur01_WH.png"},    {1, "Content/img1/Spell/Spark01_WH.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},   {10, "Content/img1/Spell/Blur01_WH.png"},
    {20, "Content/img1/Spell/SRing01_PH.png"},  {21, "Content/img1/Spell/Blur01_PH.png"},
    {22, "Content/img1/Spell/CLine01_PH.png"},  {23, "Content/img1/Spell/CLine02_PH.png"},
    {24, "Content/img1/Spell/SRing02_PH.png"},  {25, "Content/img1/Spell/Ball01_PH.png"},
    {26, "Content/img1/Spell/CLine02_PH.png"},  {27, "Content/img1/Spell/Blur01_PU.png"},
    {28, "Content/img1/Spell/Spark01_PH.png"},  {29, "Content/img1/Spell/Spark02_WH.png"},
    {30, "Content/img1/Spell/SRing01B_PH.png"}, {40, "Content/img1/Spell/CLine01_PU.png"},
    {41, "Content/img1/Spell/CLine01_PH.png"},  {42, "Content/img1/Spell/Blur01_OL.png"},
    {43, "Content/img1/Spell/Spark01_YE.png"},  {44, "Content/img1/Spell/Spark02_WH.png"},
};

// A spark's values in record order.
struct SparkValues {
    // Hundredths of a pixel, like every stored position here; the drawing code divides by 100.
    int64_t x, y;
    // These follow the field numbers from kSparkSpeed to kSparkDirectionStep, and SpawnSpark
    // copies them by position. The order also fixes the order of the random draws, because a
    // braced initialiser is evaluated from left to right.
    int speed, divisor, direction, rotation, scale, rotationStep, scaleDivisor, directionStep;
};

// The effect's state lives in the spell's records, not in this class. Each kind has its own range:
// heads from 1, stamps from 100, flashes from 1000, beams from 1100, afterimages from 1200, lines
// from 2000, rays from 3000, sparks from 4000 and glow particles from 8000. A record counts as
// live while its age is above zero, so setting the age to 0 frees it.
class Sweep {
public:
    // An id other than 724 gets the row and the narrower look of 723.
    Sweep(CSpell& s, int classId)
        : s_(s), sys_(*s.system), t_(classId == 724 ? kTimings[1] : kTimings[0]), wide_(classId == 724) {}

    // The calls go from makers to made: Flashes creates beams, lines, rays and sparks, and Beams
    // creates afterimages and sparks, so each new part is drawn on the frame that made it.
    // Swapping two of them would delay parts by a frame and change what is drawn over what.
    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, t_.endFrame, 210);
        // Loading comes before the first draw that refers to an image slot.
        if (f == 1) Load();
        if (wide_) Backdrop(f);
        if (f >= t_.headFirst && f <= t_.headLast && f % 3 == 0) Head(20000, 12000, 200, 1600, 4);
        // Only 724 has this second wave, on frames 34, 36, 38 and 40. Its speed base of 24000 is
        // twice that of the first wave.
        if (wide_ && f >= 34 && f <= 40 && f % 2 == 0) Head(24000, 24000, 400, 2400, 11);
        UpdateScrollHeads(s_, 1, 100, 100, 1000, t_.stampAlphaStep, 11, 8000, 10000, 0);
        UpdateScrollStamps(s_, 100, 1000, 10);
        UpdateTintedGlowParticles(s_, 8000, 10000);
        // With flashEvery 5 the test passes on frames 10, 15, 20 and 25. The range ends are
        // multiples of the step, so both ends open a flash.
        if (f >= t_.flashFirst && f <= t_.flashLast && f % t_.flashEvery == 0) {
            const int64_t x = (f - t_.flashOrigin) * t_.flashSpacing + SpellRandSigned(20000);
            SpawnFlash(x, int64_t{s_.TargetCenterY()} * 100 + SpellRandSigned(16000), -1, 0);
        }
        // The fixed direction of 12 degrees and size of 12000 bypass the random choices in
        // SpawnFlash. That size is three times the base of the other 724 flashes, and SpawnBeams
        // derives distance, speed and scale from it.
        if (wide_ && f == 36) SpawnFlash(96000, int64_t{s_.TargetCenterY()} * 100, 1200, 12000);
        Flashes();
        Beams();
        Afterimages();
        Sparks();
        Lines();
        Rays();
        if (f >= t_.whiteFirst && f <= t_.whiteFirst + 7)
            FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(t_.whiteBase - 10 * f));
        // Written on every frame, zero included, so the request drops back once a shake window has
        // passed.
        sys_.shakeRequest = Shake(f);
        s_.HitStop(frame, t_.stopFirst, t_.stopLast, t_.stopMs);
    }

private:
    void Load() {
        s_.LoadSoundAt(0, wide_ ? "Content/se1/Spell/00724.ogg" : "Content/se1/Spell/00723.ogg");
        LoadImagesWithScrolls(s_, kFiles, {}, 11);
    }

    // 723 holds 15 on frames 10 to 29, jumps to 20 on frame 30 and falls by one a frame to 1 on
    // frame 49. 724 holds 12, falls from 10 to 1 over frames 20 to 29, rests for ten frames, then
    // starts again at 40 and falls by two a frame.
    int Shake(int64_t f) const {
        if (!wide_) return f >= 10 && f <= 29 ? 15 : f >= 30 && f <= 49 ? static_cast<int>(50 - f) : 0;
        if (f >= 6 && f <= 19) return 12;
        if (f >= 20 && f <= 29) return static_cast<int>(30 - f);
        return f >= 40 && f <= 59 ? static_cast<int>(2 * (60 - f)) : 0;
    }

    // A glow left of the screen that turns over and shrinks to nothing at frame 20, then grows to 16 and fades.
    void Backdrop(int64_t f) {
        // The scale is f - 20, so it runs from -10 on frame 10 through 0 to 15 on frame 35; the
        // negative part is the turned-over one. Frame 36 continues at 16 with an alpha of 300,
        // which reaches 0 on frame 51.
        plat::SetDrawBright(255, 255, 255);
        if (f >= 10 && f <= 35) {
            SpellBlend(plat::kBlendAdd, 255);
            clamped::Draw(s_, -192, s_.TargetCenterY(), static_cast<double>(f - 20), 0, 42);
        } else if (f >= 36) {
            SpellBlend(plat::kBlendAdd, 1020 - 20 * f);
            clamped::Draw(s_, -192, s_.TargetCenterY(), 16.0, 0, 42);
        }
    }

    // speedRange is both the base and the spread: 12000 gives speeds from 12000 up to about twice
    // that. The head starts 192 pixels left of the screen edge.
    void Head(int ySpread, int speedRange, int heightBase, int heightRange, int lastColour) {
        const int64_t y = int64_t{s_.TargetCenterY()} * 100 + SpellRandSigned(ySpread);
        const int speed = speedRange + SpellRand(speedRange);
        const int direction = SpellRandSigned(2000);
        // The turning step is a quarter of the start direction with the opposite sign, so 2000
        // gets -500. Width is a third of the speed, which makes faster heads wider. lastColour 4
        // starts the colour range at 1, whereas 11 starts it at 0.
        SpawnScrollHead(s_, 1, 100,
                        {.x = -19200,
                         .y = y,
                         .speed = speed,
                         .speedPercent = 100,
                         .direction = direction,
                         .step = -direction / 4,
                         .stepPercent = 90,
                         .width = speed / 3,
                         .widthPercent = 100,
                         .height = heightBase + SpellRand(heightRange),
                         .heightPercent = 100,
                         .alpha = 40,
                         .alphaStep = 40,
                         .colour = 1,
                         .counter = 1,
                         .fading = 0,
                         .firstColour = lastColour == 4 ? 1 : 0,
                         .lastColour = lastColour});
    }

    // direction -1 draws the beam direction; a size of 0 draws the beam size when the spell has one.
    void SpawnFlash(int64_t x, int64_t y, int direction, int size) {
        // A null result means the range has no free record, and the flash is simply left out.
        SpellInt* r = s_.SpawnRecord(1000, 1100);
        if (!r) return;
        r[PARTICLE_X] = x;
        r[PARTICLE_Y] = y;
        // Because -1 is the marker for a random direction, a caller cannot ask for exactly one
        // hundredth of a degree below zero.
        r[kBeamDirection] = direction == -1 ? SpellRandSigned(4500) : direction;
        // 723 stores 0 here because SpawnBeams uses fixed distances for it and has no need of a
        // size.
        r[kBeamSize] = size != 0 ? size : wide_ ? 4000 + SpellRandSigned(2000) : 0;
    }

    // The age is raised before it is tested, so every threshold below refers to the new age. From
    // 2 to 9 the ring in slot 30 shrinks from 8.6 to 0.2 while the glow brightens; from 10 a wider
    // glow takes over with alpha 300, falling by 20 a frame to 0 at age 25.
    void Flashes() {
        s_.ForEachLive(1000, 1100, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            ++r[PARTICLE_AGE];
            const int64_t age = r[PARTICLE_AGE];
            const int64_t x = r[PARTICLE_X] / 100, y = r[PARTICLE_Y] / 100;
            plat::SetDrawBright(255, 255, 255);
            if (age >= 2 && age <= 9) {
                SpellBlend(plat::kBlendAdd, age * 50);
                clamped::Draw(s_, x, y, 1.0, 0, 21);
                clamped::Draw(s_, x, y, 0.5, 0, 21);
                SpellBlend(plat::kBlendAdd, age * 30);
                clamped::Draw(s_, x, y, 11 - static_cast<double>(age) * 1.2, 0, 30);
            } else if (age >= 10) {
                SpellBlend(plat::kBlendAdd, 500 - age * 20);
                clamped::Draw(s_, x, y, 3 + static_cast<double>(age - 10) * 0.1, 0, 27);
                clamped::Draw(s_, x, y, 0.5, 0, 1);
            }
            SpellBlend(plat::kBlendNone, 255);
            // An equality test, so a flash throws its beams once.
            if (age == 2) SpawnBeams(r);
            // Two ages in a row each make 80 lines and 24 rays, or 160 and 48 for one flash. In
            // 724 they come at ages 6 and 7, before the sparks below; in 723 at 10 and 11,
            // together with them.
            if (age == t_.burstAge || age == t_.burstAge + 1) Burst(r);
            if (age >= 10 && age <= 13)
                for (int i = 0; i < 8; ++i)
                    SpawnSpark([&] {
                        // Spark angles are in tenths of a degree, so 3599 covers a full turn and
                        // the direction step bends the path by at most 2 degrees a frame.
                        return SparkValues{.x = r[PARTICLE_X] + SpellRandSigned(2000),
                                           .y = r[PARTICLE_Y] + SpellRandSigned(2000),
                                           .speed = 500 + SpellRand(4500),
                                           .divisor = 115 + SpellRand(15),
                                           .direction = SpellRand(3599),
                                           .rotation = SpellRand(3599),
                                           .scale = 10 + SpellRand(1500),
                                           .rotationStep = 20 + SpellRand(100),
                                           .scaleDivisor = 112 + SpellRand(8),
                                           .directionStep = 20 - SpellRand(40)};
                    });
        });
    }

    // Three parallel beams from far behind the flash, along its beam direction.
    void SpawnBeams(const SpellInt* flash) {
        // Beam angles are in hundredths of a degree, so adding 18000 points backward and 9000
        // points sideways.
        const int64_t d = flash[kBeamDirection], size = flash[kBeamSize];
        const double back = Hundredths(d + 18000), across = Hundredths(d + 9000);
        for (int j = 0; j < 3; ++j) {
            SpellInt* b = s_.SpawnRecord(1100, 1200);
            // Returning drops the remaining beams of this flash too, since the range is already
            // full.
            if (!b) return;
            if (wide_) {
                // The offsets are -size, 0 and +size across the beam. A size of 4000 starts 600
                // pixels back, moves 200 pixels on its first step and is drawn at scales 4.8 and
                // 2.0.
                const int64_t offset = j * size - size;
                b[PARTICLE_X] = flash[PARTICLE_X] + PolarX(offset, across) + PolarX(15 * size, back);
                b[PARTICLE_Y] = flash[PARTICLE_Y] + PolarY(offset, across) + PolarY(15 * size, back);
                b[kSpeed] = 5 * size;
                b[kScaleX] = size / 10 * 12;
                b[kScaleY] = size / 2;
            } else {
                // In 723 the three beams lie 66 pixels apart along the screen's x axis, whatever
                // the beam direction. They start 960 pixels back.
                b[PARTICLE_X] = flash[PARTICLE_X] + (j - 1) * 6600 + PolarX(96000, back);
                b[PARTICLE_Y] = flash[PARTICLE_Y] + PolarY(96000, back);
                b[kSpeed] = 21000;
                b[kScaleX] = 6000;
                b[kScaleY] = 2400;
            }
            b[kSpeedPercent] = 90;
            b[kDirection] = d;
            b[kDirectionPercent] = 100;
            b[kScaleXPercent] = 97;
            b[kScaleYPercent] = 95;
            // Nearly invisible at first: Beams adds 35 after each draw, giving 1, 36, 71 and so
            // on.
            b[kAlpha] = 1;
        }
    }

    // Ten groups of eight lines and eight groups of three rays around the flash.
    void Burst(const SpellInt* flash) {
        for (int g = 0; g < 10; ++g) {
            // Drawn once a group, so its eight lines share a base radius, width and angle and form
            // a tuft within 3 degrees of c. Only the smaller random parts differ from line to
            // line.
            const int a = SpellRand(40), b = SpellRand(4), c = SpellRand(3599);
            for (int i = 0; i < 8; ++i)
                SpawnRing(flash, 2000, 3000, [&] {
                    return RingValues{.radius = (110 + a + SpellRand(20)) * 100,
                                      .width = 4 + b + SpellRand(24),
                                      .length = 5 + SpellRand(120),
                                      .angle = c - 30 + SpellRand(60),
                                      .lengthRule = 110 + SpellRand(10),
                                      .strength = 300 + SpellRand(300),
                                      .growth = 1200 + SpellRand(1200),
                                      .widthPercent = 70 + SpellRand(12)};
                });
        }
        for (int g = 0; g < 8; ++g) {
            const int a = SpellRand(50), b = SpellRand(6), c = SpellRand(3599);
            for (int i = 0; i < 3; ++i)
                SpawnRing(flash, 3000, 4000, [&] {
                    // lengthRule means something else here than for the lines: a percentage of 60
                    // to 80 instead of a divisor of 110 to 120. Rays also start farther out, from
                    // 190 pixels instead of 110.
                    return RingValues{.radius = (190 + a + SpellRand(20)) * 100,
                                      .width = 2 + b + SpellRand(44),
                                      .length = 100 + SpellRand(1500),
                                      .angle = c - 30 + SpellRand(60),
                                      .lengthRule = 80 - SpellRand(20),
                                      .strength = 300 + SpellRand(300),
                                      .growth = 1200 + SpellRand(2400),
                                      .widthPercent = 90 + SpellRand(12)};
                });
        }
    }

    // A line's or ray's values from its radius on, in record order.
    struct RingValues {
        // The order must match kRadius to kWidthPercent, because SpawnRing copies the values by
        // position.
        int radius, width, length, angle, lengthRule, strength, growth, widthPercent;
    };
    // Lines, rays and sparks draw their values only once a free record is found: a part that its full range drops
    // draws nothing (the sparks' range does fill).
    template <typename Values> void SpawnRing(const SpellInt* flash, int first, int end, const Values& values) {
        // The range decides what the record becomes: Lines handles 2000 to 3000 and Rays 3000 to
        // 4000, and each reads the shared fields by its own rules.
        SpellInt* r = s_.SpawnRecord(first, end);
        if (!r) return;
        r[PARTICLE_X] = flash[PARTICLE_X];
        r[PARTICLE_Y] = flash[PARTICLE_Y];
        const RingValues v = values();
        const int fields[] = {v.radius, v.width, v.length, v.angle, v.lengthRule, v.strength, v.growth, v.widthPercent};
        for (int i = 0; i < 8; ++i)
            r[kRadius + i] = fields[i];
    }

    template <typename Values> void SpawnSpark(const Values& values) {
        SpellInt* r = s_.SpawnRecord(4000, 5000);
        if (!r) return;
        const SparkValues v = values();
        r[PARTICLE_X] = v.x;
        r[PARTICLE_Y] = v.y;
        const int fields[] = {v.speed, v.divisor,      v.direction,    v.rotation,
                              v.scale, v.rotationStep, v.scaleDivisor, v.directionStep};
        for (int i = 0; i < 8; ++i)
            r[kSparkSpeed + i] = fields[i];
    }

    // Each beam is drawn first and moved afterwards, so its afterimages and sparks start at the
    // new position, where the beam itself appears on the next frame.
    void Beams() {
        s_.ForEachLive(1100, 1200, SPELL_PARTICLE_INTS, [&](SpellInt* b) {
            const double a = Hundredths(b[kDirection]);
            SpellBlend(plat::kBlendAdd, b[kAlpha]);
            plat::SetDrawBright(255, 255, 255);
            clamped::DrawXY(s_, b[PARTICLE_X] / 100, b[PARTICLE_Y] / 100, static_cast<double>(b[kScaleX]) / 1000,
                            static_cast<double>(b[kScaleY]) / 1000, a, 41);
            ++b[PARTICLE_AGE];
            b[PARTICLE_X] += PolarX(b[kSpeed], a);
            b[PARTICLE_Y] += PolarY(b[kSpeed], a);
            // The percentage falls by one each frame, so the braking gets stronger: 21000 becomes
            // 18900, then 16821. Both scales shrink in the same way.
            b[kSpeed] = ScaleDiv(b[kSpeed], b[kSpeedPercent], 100);
            b[kSpeedPercent] -= 1;
            b[kDirection] = ScaleDiv(b[kDirection], b[kDirectionPercent], 100);
            b[kScaleX] = ScaleDiv(b[kScaleX], b[kScaleXPercent], 100);
            b[kScaleY] = ScaleDiv(b[kScaleY], b[kScaleYPercent], 100);
            b[kScaleXPercent] -= 3;
            b[kScaleYPercent] -= 1;
            b[kAlpha] += 35;
            // Leaves the callback for this beam only. An older beam is still drawn and moved but
            // sheds nothing more.
            if (b[PARTICLE_AGE] > 20) return;
            // Two identical images are left in one place; Afterimages draws each at half its
            // alpha, so together they add up to about the full value.
            for (int i = 0; i < 2; ++i)
                if (SpellInt* m = s_.SpawnRecord(1200, 2000)) {
                    m[PARTICLE_X] = b[PARTICLE_X];
                    m[PARTICLE_Y] = b[PARTICLE_Y];
                    m[kImageScaleX] = b[kScaleX];
                    m[kImageScaleY] = b[kScaleY];
                    m[kImageAngle] = b[kDirection];
                    m[kImageAlpha] = CGameSystem::Min(b[kAlpha].Get(), 320);
                }
            // Fewer sparks as the beam ages: 9 at age 2, 5 at age 10 and none at age 20.
            for (int64_t i = 0; i < 10 - b[PARTICLE_AGE] / 2; ++i)
                SpawnSpark([&] {
                    // The beam's direction is in hundredths of a degree and the spark's in tenths,
                    // hence the division by 10. The rest spreads the sparks up to 10 degrees to
                    // each side.
                    return SparkValues{.x = b[PARTICLE_X] + 1000 - SpellRand(2000),
                                       .y = b[PARTICLE_Y] + 4000 - SpellRand(8000),
                                       .speed = 100 + SpellRand(3200),
                                       .divisor = 110 + SpellRand(15),
                                       .direction = b[kDirection].Get() / 10 + 100 - SpellRand(200),
                                       .rotation = SpellRand(3599),
                                       .scale = 160 + SpellRand(480),
                                       .rotationStep = 10 + SpellRand(30),
                                       .scaleDivisor = 106 + SpellRand(10),
                                       .directionStep = 2 - SpellRand(4)};
                });
        });
    }

    void Afterimages() {
        s_.ForEachLive(1200, 2000, SPELL_PARTICLE_INTS, [&](SpellInt* m) {
            SpellBlend(plat::kBlendAdd, m[kImageAlpha] / 2);
            clamped::DrawXY(s_, m[PARTICLE_X] / 100, m[PARTICLE_Y] / 100,
                            static_cast<double>(m[kImageScaleX]) / 1000 + 0.1,
                            static_cast<double>(m[kImageScaleY]) / 1000, Hundredths(m[kImageAngle]), 41);
            ++m[PARTICLE_AGE];
            // An image stored at the cap of 320 is drawn eleven times; the eleventh step brings it
            // to -10 and frees it.
            m[kImageAlpha] -= 30;
            if (m[kImageAlpha] < 0) m[PARTICLE_AGE] = 0;
        });
    }

    // A scale of 1000 draws the halo at 0.5, the spark at 1.25 and the turning star at 1.0.
    void Sparks() {
        s_.ForEachLive(4000, 5000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t x = r[PARTICLE_X] / 100, y = r[PARTICLE_Y] / 100;
            const double scale = static_cast<double>(r[kSparkScale]);
            SpellBlend(plat::kBlendAdd, 128);
            clamped::Draw(s_, x, y, scale / 2000, 0, 42);
            SpellBlend(plat::kBlendAdd, 255);
            clamped::Draw(s_, x, y, scale / 800, 0, 43);
            clamped::Draw(s_, x, y, scale / 1000, Tenths(r[kSparkRotation]), 44);
            SpellBlend(plat::kBlendNone, 255);
            ++r[PARTICLE_AGE];
            const double d = Tenths(r[kSparkDirection]);
            r[PARTICLE_X] += PolarX(r[kSparkSpeed], d);
            r[PARTICLE_Y] += PolarY(r[kSparkSpeed], d);
            r[kSparkSpeed] = ScaleDiv(r[kSparkSpeed], 100, r[kSparkDivisor]);
            r[kSparkDirection] += r[kSparkDirectionStep];
            // The divisor is in hundredths, so 530 with a divisor of 106 becomes 500 and then 497.
            // The test comes after drawing, so even a spark that starts at 10 is seen once.
            r[kSparkScale] = ScaleDiv(r[kSparkScale], 100, r[kSparkScaleDivisor]) - 3;
            if (r[kSparkScale] < 10) r[PARTICLE_AGE] = 0;
            r[kSparkRotation] += r[kSparkRotationStep];
        });
    }

    // The point on the circle around its centre where a line or ray is drawn, pointing away from the centre.
    static void RingPoint(const SpellInt* r, int64_t& px, int64_t& py) {
        // The sum is taken in hundredths and divided last: a centre at 20000 with radius 12000 and
        // angle 0 gives pixel 320.
        const double a = Tenths(r[kAngle]);
        px = (r[PARTICLE_X] + PolarX(r[kRadius], a)) / 100;
        py = (r[PARTICLE_Y] + PolarY(r[kRadius], a)) / 100;
    }

    // Two passes put every bright line above all the alpha-blended ones. Only the second pass
    // changes the records, so both draw the same geometry; dividing by 92 instead of 100 makes the
    // lower layer slightly larger and leaves a rim.
    void Lines() {
        int64_t px = 0, py = 0;
        s_.ForEachLive(2000, 3000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            RingPoint(r, px, py);
            SpellBlend(plat::kBlendAlpha, r[kStrength] / 4);
            clamped::DrawXY(s_, px, py, static_cast<double>(r[kWidth]) / 92, static_cast<double>(r[kLength]) / 92,
                            Tenths(r[kAngle]), 23);
        });
        s_.ForEachLive(2000, 3000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            RingPoint(r, px, py);
            SpellBlend(plat::kBlendAdd, r[kStrength] / 4);
            clamped::DrawXY(s_, px, py, static_cast<double>(r[kWidth]) / 100, static_cast<double>(r[kLength]) / 100,
                            Tenths(r[kAngle]), 26);
            ++r[PARTICLE_AGE];
            if (r[PARTICLE_AGE] > 9) r[PARTICLE_AGE] = 0;
            r[kRadius] += r[kGrowth];
            // One divisor slows the outward motion and shortens the line at the same rate. The
            // radius has already taken the undiminished step.
            r[kGrowth] = ScaleDiv(r[kGrowth], 100, r[kLengthRule]);
            r[kWidth] = ScaleDiv(r[kWidth], r[kWidthPercent], 100);
            r[kLength] = ScaleDiv(r[kLength], 100, r[kLengthRule]);
            r[kStrength] -= 60;
        });
    }

    // Unlike a line, a ray keeps a constant outward step, uses its strength undivided as alpha and
    // has its length scaled by thousandths.
    void Rays() {
        int64_t px = 0, py = 0;
        s_.ForEachLive(3000, 4000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            RingPoint(r, px, py);
            SpellBlend(plat::kBlendAdd, r[kStrength]);
            clamped::DrawXY(s_, px, py, static_cast<double>(r[kWidth]) / 100, static_cast<double>(r[kLength]) / 1000,
                            Tenths(r[kAngle]), 23);
            SpellBlend(plat::kBlendNone, 255);
            ++r[PARTICLE_AGE];
            if (r[PARTICLE_AGE] > 19) r[PARTICLE_AGE] = 0;
            r[kRadius] += r[kGrowth];
            r[kWidth] = ScaleDiv(r[kWidth], r[kWidthPercent], 100);
            // The extra 15 ends short rays early: 100 at 60 percent goes to 45, then 12, then
            // below 1, which frees the record long before the age limit.
            r[kLength] = ScaleDiv(r[kLength], r[kLengthRule], 100) - 15;
            if (r[kLength] < 1) r[PARTICLE_AGE] = 0;
            r[kStrength] -= 30;
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
    // Refers to a row of the constant table, which lives as long as the program.
    const Timing& t_;
    bool wide_;
};

} // namespace sweep36

// The row is chosen here by the same rule as in the Sweep constructor. The two must agree, or the
// hit and end frames would belong to the other spell.
int AnimateSweep(CSpell& s, int frame, int classId) {
    const sweep36::Timing& t = classId == 724 ? sweep36::kTimings[1] : sweep36::kTimings[0];
    return RunAnimation<sweep36::Sweep>(s, frame, t.hitFrame, t.endFrame, classId);
}

} // namespace character36

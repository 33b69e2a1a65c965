// Spells 972 and 973: a soft glow on the target, two waves of spinning crescents stacked above it, lines rising from
// below the screen and sparks thrown upward; 973 in red and violet.
#include "spells/c47_48/Character48.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/RisingSpark.h"
#include "spells/SpellToolkit.h"
#include "spells/c47_48/Character48Parts.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character48 {

namespace crescents48 {

// Each wave has its own range because UpdateWave takes its looks from the range's Wave entry, not
// from the record. The glow range is shared by the upward glows, the rising spark and what the
// sparks shed.
constexpr int kFirstWave = 1, kFirstWaveEnd = 100, kLineFirst = 100, kLineEnd = 200, kSparkFirst = 200, kSparkEnd = 300,
              kSecondWave = 1000, kSecondWaveEnd = 1100, kGlowFirst = 8000, kGlowEnd = 10000;
// Crescent fields.
constexpr int kSize = 5, kAngle = 6;
// Rising line fields.
constexpr int kRise = 3, kWidth = 4, kThickness = 5, kAlpha = 6, kGrowth = 7;
// Spark fields.
constexpr int kSparkRise = 3, kScale = 4, kSparkAngle = 5, kSpeedFactor = 6, kScaleFactor = 7;

// Image slots in load order, with the files of 972 and of 973.
constexpr SpellFile kImages972[] = {
    {0, "SlashMoon01_CY"}, {4, "SlashMoon01_YE"}, {1, "Line02_CY"},   {2, "Blur01_CY"},  {3, "CLight01_CY"},
    {10, "Blur01_CY"},     {11, "Spark01_YE"},    {12, "Spark02_WH"}, {20, "Blur01_YE"}, {21, "Blur01_WH"}};
// Must fill the same slots as the table for 972, because the drawing code names slots by fixed
// number: 0 and 4 for crescents, 1 for lines, 2 and 3 for sparks, 20 and 21 for the target glow,
// and 10 onward for glows.
constexpr SpellFile kImages973[] = {
    {0, "SlashMoon01_RE"}, {4, "SlashMoon01_PU"}, {1, "Line02_RE"},   {2, "Blur01_PU"},  {3, "CLight01_PU"},
    {10, "Blur01_PU"},     {11, "Spark01_RE"},    {12, "Spark02_WH"}, {20, "Blur01_RE"}, {21, "Blur01_WH"}};

// One wave of crescents: the alpha layer, the additive layer (both fading by age) and the size step.
struct Wave {
    // The exclusive record range this wave spawns into and is updated from.
    int first, end;
    // Each layer's strength is its base minus its rate times the record's age, so no alpha has to
    // be stored in the record.
    int alphaBase, alphaPerAge, addBase, addPerAge, sizeStep;
};
// The first wave grows by 12 a frame and both its layers reach 0 at age 20, just when the record
// is freed. The second shrinks by 8 a frame and fades sooner: 100 - 8 * 12 = 4 at age 12, and
// below 0 from age 13.
constexpr Wave kWaves[] = {{.first = kFirstWave,
                            .end = kFirstWaveEnd,
                            .alphaBase = 200,
                            .alphaPerAge = 10,
                            .addBase = 400,
                            .addPerAge = 20,
                            .sizeStep = 12},
                           {.first = kSecondWave,
                            .end = kSecondWaveEnd,
                            .alphaBase = 100,
                            .alphaPerAge = 8,
                            .addBase = 200,
                            .addPerAge = 16,
                            .sizeStep = -8}};

// The colour choice matters only in Load; movement, timing and slot numbers are the same for both
// spells. What lasts between frames is kept in the spell's records.
class Crescents {
public:
    Crescents(CSpell& s, bool violet) : s_(s), sys_(*s.system), violet_(violet) {}

    // Layers are drawn in call order: target glow, first wave, second wave, lines, sparks, glows,
    // then the flash. Sparks and the upward glows come before UpdateGlowParticles so that what
    // they spawn is shown in the same frame.
    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 44, 200);
        if (f == 1) Load();
        const int64_t tx = s_.TargetX(), ty = s_.TargetY();
        if (f >= 1 && f <= 35) TargetGlow(f, tx, ty);
        // One crescent a frame for eight frames builds the first stack from the bottom up; the
        // second follows with six larger ones, starting while the first is still being built.
        if (f >= 8 && f <= 15) SpawnCrescent(kFirstWave, kFirstWaveEnd, tx, ty, 30, 1000);
        UpdateWave(kWaves[0]);
        if (f >= 14 && f <= 19) SpawnCrescent(kSecondWave, kSecondWaveEnd, tx, ty, 45, 2200);
        UpdateWave(kWaves[1]);
        // Lines start with the first frame, well before the sparks, flash and shake, which all
        // begin at frame 10.
        if (f >= 1 && f <= 19) SpawnLine();
        Lines();
        if (f >= 10 && f <= 31)
            for (int i = 0; i < 5; ++i)
                SpawnSpark(tx, ty, i == 0);
        Sparks();
        if (f >= 10 && f <= 19) {
            for (int i = 0; i < 4; ++i)
                glowlooks::SpawnUpwardGlow(s_, kGlowFirst, kGlowEnd, tx, ty, 10);
            SpawnRisingSparkAt(s_, kGlowFirst, kGlowEnd, (tx + SpellRandSigned(480)) * 100, 10, 255, 0, kRisingSparkY,
                               {.speed = 50000, .direction = 200, .scale = 10000});
        }
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        // Starts at 60 on frame 10 and loses 8 a frame, ending at 4 on frame 17.
        if (f >= 10 && f <= 17) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(60 - 8 * (f - 10)));
        // The integer division steps the shake down every other frame, from 10 at frame 10 to 0 at
        // frame 29. Outside that span the request is written as 0 in every frame.
        sys_.shakeRequest = f >= 10 && f <= 29 ? SaturateInt((30 - f) / 2) : 0;
        s_.HitStop(frame, 8, 11, 35);
    }

private:
    void Load() {
        // Both spells play this same sound.
        s_.LoadSoundAt(0, "Content/se1/Spell/00972.ogg");
        // Both tables have ten entries and so the same array type, which keeps the result of the
        // choice an array. With different lengths it would decay to a pointer and lose its size.
        LoadImageFiles(s_, violet_ ? kImages973 : kImages972, kSpellImageStems);
    }

    // Rises by 50 a frame to 250 at frame 5, then falls by 8 a frame to 15 at frame 35. Three
    // flattened ellipses, three times as wide as high, lie at the target, and one round glow
    // stands 160 pixels above it.
    void TargetGlow(int64_t f, int64_t tx, int64_t ty) {
        BlendAdd(f <= 5 ? 50 * f : 295 - 8 * f);
        DrawRotatedXY(s_, SaturateInt(tx), SaturateInt(ty), 0.75, 0.25, 0, 21);
        DrawRotatedXY(s_, SaturateInt(tx), SaturateInt(ty), 1.5, 0.5, 0, 21);
        DrawRotatedXY(s_, SaturateInt(tx), SaturateInt(ty), 3.0, 1.0, 0, 20);
        DrawRotatedXY(s_, SaturateInt(tx), SaturateInt(ty - 160), 2.0, 2.0, 0, 20);
        BlendNone();
    }

    // Stacked `gap` pixels apart by record: the first of the wave 60 pixels above the target.
    void SpawnCrescent(int first, int end, int64_t tx, int64_t ty, int gap, int size) {
        // Receives the number of the record used, which sets the height. In the first wave record
        // 3 is the third slot, so it sits 60 + 30 * 2 = 120 pixels above the target.
        int index = -1;
        SpellInt* r = s_.SpawnRecord(first, end, SPELL_PARTICLE_INTS, &index);
        if (!r) return;
        r[PARTICLE_X] = tx * 100;
        r[PARTICLE_Y] = (ty - 60 - int64_t{gap} * (index - first)) * 100;
        r[3] = 0;
        r[4] = 0;
        // Size is in thousandths of the additive layer's width, so 1000 is full scale and 2200
        // more than twice that.
        r[kSize] = size;
        r[kAngle] = 0;
    }

    // Draws every crescent twice, then steps it. The alpha-blended layer is 1.25 times as large as
    // the additive one on top, which leaves a coloured rim; heights are a third of widths, so the
    // ring looks tilted.
    void UpdateWave(const Wave& w) {
        s_.ForEachLive(w.first, w.end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t age = r[PARTICLE_AGE];
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double size = static_cast<double>(r[kSize]), angle = Tenths(r[kAngle]);
            SpellBlend(plat::kBlendAlpha, w.alphaBase - w.alphaPerAge * age);
            sys_.DrawTransformedImage(x, y, size / 800, size / 2400, angle, s_.Image(4));
            SpellBlend(plat::kBlendAdd, w.addBase - w.addPerAge * age);
            sys_.DrawTransformedImage(x, y, size / 1000, size / 3000, angle, s_.Image(0));
            SpellBlend(plat::kBlendNone, 255);
            ++r[PARTICLE_AGE];
            // Setting the age to 0 frees the record. The two steps after it still run, but
            // SpawnCrescent sets size and angle again when the slot is reused.
            if (r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
            r[kSize] += w.sizeStep;
            // Angles here are in tenths of a degree, so a crescent turns 30 degrees a frame.
            r[kAngle] += 300;
        });
    }

    // Lines start within 200 pixels of the target's centre and at 1188 pixels down, 108 below a
    // 1080-pixel screen, and climb 20 pixels a frame.
    void SpawnLine() {
        SpellInt* r = s_.SpawnRecord(kLineFirst, kLineEnd);
        if (!r) return;
        r[PARTICLE_X] = (int64_t{s_.TargetCenterX()} + SpellRand(400) - 200) * 100;
        r[PARTICLE_Y] = 118800;
        r[kRise] = -2000;
        r[kWidth] = SpellRand(360) + 120;
        r[kThickness] = SpellRand(240) + 120;
        r[kAlpha] = SpellRand(200) + 100;
        r[kGrowth] = SpellRand(15) + 115;
    }

    // The image is turned a quarter to stand upright, so its width is the line's length on screen,
    // and the growth of 115 percent or more stretches it vertically.
    void Lines() {
        s_.ForEachLive(kLineFirst, kLineEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            DrawRotatedXY(s_, SaturateInt(r[PARTICLE_X] / 100), SaturateInt(r[PARTICLE_Y] / 100),
                          static_cast<double>(r[kWidth]) / 1000, static_cast<double>(r[kThickness]) / 1000,
                          -angles::kQuarterTurn, 1);
            SpellBlend(plat::kBlendNone, 255);
            ++r[PARTICLE_AGE];
            r[PARTICLE_Y] += r[kRise];
            r[kWidth] = ScaleDiv(r[kWidth], r[kGrowth], 100);
            // Shrinks by a ratio and then by a fixed 4: 210 becomes 200 - 4 = 196. The fixed part
            // takes the value below 0, which the next test needs to free the record; the ratio
            // alone would only approach 0.
            r[kThickness] = ScaleDiv(r[kThickness], 100, 105) - int64_t{4};
            if (r[kThickness] < 0) r[PARTICLE_AGE] = 0;
            // The alpha does not end a line; only the thickness does.
            r[kAlpha] -= 5;
        });
    }

    // One large, fast spark (`large`) or a small one thrown up from about the target.
    void SpawnSpark(int64_t tx, int64_t ty, bool large) {
        SpellInt* r = s_.SpawnRecord(kSparkFirst, kSparkEnd);
        if (!r) return;
        r[PARTICLE_X] = (tx + SpellRandSigned(large ? 300 : 100)) * 100;
        // A small spark starts anywhere from 40 pixels below the target to 360 above it; a large
        // one can start 460 above.
        r[PARTICLE_Y] = (ty - SpellRand(large ? 500 : 400) + 40) * 100;
        r[kSparkRise] = -SpellRand(400) - 50;
        r[kScale] = SpellRand(160) + 10;
        r[kSparkAngle] = SpellRand(3599);
        // The percentage of its speed a spark keeps each frame, between 75 and 85, so it shoots up
        // and quickly slows.
        r[kSpeedFactor] = 85 - SpellRand(10);
        r[kScaleFactor] = 85;
        // Scaling after the random draws gives a large spark the same spread of values, five times
        // as fast and as big.
        if (large) {
            r[kSparkRise] *= 5;
            r[kScale] *= 5;
        }
    }

    // Sparks live in one range and shed glows into another, so spawning inside the loop does not
    // add to the records being walked.
    void Sparks() {
        s_.ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t x = r[PARTICLE_X] / 100, y = r[PARTICLE_Y] / 100;
            const double scale = static_cast<double>(r[kScale]);
            SpellBlend(plat::kBlendAdd, 255);
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), scale / 1000, 0, 2);
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), scale / 1000, 0, 2);
            // The same scale value is divided by 100 here and by 1000 above, so the turned image
            // is drawn at ten times the scale of the two soft ones.
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), scale / 100, Tenths(r[kSparkAngle]), 3);
            SpellBlend(plat::kBlendNone, 255);
            ++r[PARTICLE_AGE];
            r[PARTICLE_Y] += r[kSparkRise];
            r[kSparkRise] = ScaleDiv(r[kSparkRise], r[kSpeedFactor], 100);
            // The fixed 5 brings the scale below 0 in the end: 160 becomes 136 - 5 = 131, and
            // small values soon go negative and free the record.
            r[kScale] = ScaleDiv(r[kScale], r[kScaleFactor], 100) - int64_t{5};
            if (r[kScale] < 0) r[PARTICLE_AGE] = 0;
            // A freed record's age 0 counts as even: it sheds its last glow.
            if (r[PARTICLE_AGE] % 2 == 0)
                SpawnGlow(s_, kGlowFirst, kGlowEnd,
                          {.x = r[PARTICLE_X] + SpellRandSigned(800),
                           .y = r[PARTICLE_Y] + SpellRandSigned(800),
                           .speed = SpellRand(300) + 10,
                           .speedDivisor = SpellRand(10) + 115,
                           .direction = SpellRand(1200) - 9000,
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SaturateInt(SpellRand(10 * r[kScale]) + int64_t{10}),
                           .scaleDivisor = SpellRand(10) + 115,
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 10});
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool violet_;
};

} // namespace crescents48

// 10 is the frame where flash, shake and sparks begin, and 44 matches the length of the screen
// dimming in Run.
int AnimateCrescents(CSpell& s, int frame, bool violet) {
    return RunAnimation<crescents48::Crescents>(s, frame, 10, 44, violet);
}

} // namespace character48

// Character 48's shared building blocks (see the header).
#include "spells/c47_48/Character48Parts.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/TargetLayers.h"
#include "spells/effects/strikes/BossSlash.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character48 {

namespace parts48 {

// Runs particle effects on fixed-size integer records held in ranges of one spell's record store.
// For strokes, mist and lines, a spawn step fills a record and an update pass draws it before
// moving, scaling and fading it, so a frame shows the values from before the step. DrawCut and
// CutGlows only read their record and leave its aging to the caller. Positions are stored in
// hundredths of a pixel and divided by 100 for drawing. Glows go to SpawnGlow in ranges ending at
// 10000, and the blend mode is shared drawing state, set before each group of draws.
constexpr int kGlowEnd = 10000;
// Half-open range: at most 200 lines can be live at once, and other effects of the same spell must
// stay out of these slots.
constexpr int kLineFirst = 200, kLineEnd = 400;
constexpr int kLineRadius = 3, kLineWidth = 4, kLineThickness = 5, kLineAngle = 6, kLineShrink = 7, kLineImage = 19;
constexpr int kMistDirection = 3, kMistSpeed = 4, kMistSize = 5, kMistRotation = 6, kMistAlpha = 7,
              kMistRotationStep = 8;

// Converting before a division keeps the fraction: a size of 2500 over 5000 gives 0.5, where
// integer division would give 0.
double Real(int64_t v) {
    return static_cast<double>(v);
}

// The glows a slash sheds on one frame: `count` about it, `spread` either way.
void SlashGlows(CSpell& s, const SpellInt* r, int64_t count, int spread, int speedRange, int scaleRange, int scaleBase,
                int first, int image) {
    // A count of zero spawns nothing, so a caller can pass 12 - age up to age 12. Each glow keeps
    // the slash's direction to within 100 hundredths, which is one degree.
    for (int64_t i = 0; i < count; ++i)
        SpawnGlow(s, first, kGlowEnd,
                  {.x = r[PARTICLE_X] + SpellRandSigned(spread),
                   .y = r[PARTICLE_Y] + SpellRandSigned(spread),
                   .speed = SpellRand(speedRange) + 100,
                   .speedDivisor = SpellRand(15) + 110,
                   .direction = SaturateInt(r[bossslash::streak::kDirection] + SpellRandSigned(100)),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = SpellRand(400) + 100,
                   .scale = SpellRand(scaleRange) + scaleBase,
                   .scaleDivisor = SpellRand(10) + 106,
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = image});
}

// Orbs of image slots image (shadow and body), image + 1 (core) and image + 2 (halo), shedding glows into
// [6000, 10000).
targetlayers::ShadowOrbs OrbLayer(int first, int end, int image, int glowImage) {
    // Spawning and updating both build their layer here, so the two calls must agree on range and
    // image. Glows start at slot 6000, so the orb range has to end at or before it.
    return {.first = first,
            .end = end,
            .recordInts = SPELL_PARTICLE_INTS,
            .shadow = image,
            .core = image + 1,
            .halo = image + 2,
            .glowFirst = 6000,
            .glowImage = glowImage};
}

} // namespace parts48

using namespace parts48;

// Brightness and size depend on the age alone, with no state kept between calls. Up to age 5 the
// flash builds up; from age 6 a larger set of layers replaces it and fades.
void DrawCut(CSpell& s, const SpellInt* r, const CutStyle& style) {
    const int64_t age = r[PARTICLE_AGE], x = r[PARTICLE_X] / 100, y = r[PARTICLE_Y] / 100;
    const double size = Real(r[cut::kSize]);
    const int b = r[cut::kImageBase].Get(), body = b + style.bodyOffset;
    const bool main = r[cut::kMain] == 1;
    if (age <= 5) {
        // Alpha climbs by 50 a frame, from 50 at age 1 to 250 at age 5.
        SpellBlend(plat::kBlendAdd, 50 * age);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), size / 5000, 0, body);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), size / 10000, 0, body);
        if (main) {
            SpellBlend(plat::kBlendAdd, 30 * age);
            // The ring closes in while it brightens: scale 4.8 at age 1, 2.4 at age 3 and 0 at age
            // 5, just before the other branch takes over.
            DrawRotated(s, SaturateInt(x), SaturateInt(y), 6 - 1.2 * Real(age), 0, b);
        }
    } else {
        // Alpha is 300 at age 6 and reaches 0 at age 26.
        SpellBlend(plat::kBlendAdd, 390 - 15 * age);
        // The layers jump in size here: a cut of size 8000 goes from scales 1.6 and 0.8 to 5.0 and
        // 2.0. This layer counts from the image base, so the style's body offset does not move it.
        DrawRotated(s, SaturateInt(x), SaturateInt(y), size / 1600, 0, b + 2);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), size / 4000, 0, body);
        if (main) DrawRotated(s, SaturateInt(x), SaturateInt(y), size / 1000, 0, b + 6);
    }
    // Puts normal drawing back, so that whatever is drawn next is not blended additively at this
    // cut's alpha.
    SpellBlend(plat::kBlendNone, 255);
}

void CutGlows(CSpell& s, const SpellInt* r, const CutStyle& style) {
    const int64_t age = r[PARTICLE_AGE];
    // Both ends count, which gives six ages. At 16 + 12 glows each, a cut asks for up to 168 glows
    // when called once per age.
    if (age < 4 || age > 9) return;
    const int64_t size = r[cut::kSize];
    // Only a negative style image falls back to the cut's own base; 0 is a valid slot.
    const int image = style.glowImage >= 0 ? style.glowImage : r[cut::kImageBase].Get();
    // Speed and scale are formed at 64 bits from the cut's size and narrowed with saturation, so a
    // huge size pins at the int limit instead of wrapping.
    auto group = [&](int count, int64_t speed, int divisorBase, int64_t scale, int scaleBase) {
        for (int i = 0; i < count; ++i)
            SpawnGlow(s, style.glowFirst, kGlowEnd,
                      {.x = r[PARTICLE_X] + SpellRandSigned(2000),
                       .y = r[PARTICLE_Y] + SpellRandSigned(2000),
                       .speed = SaturateInt(SpellRand(speed) + int64_t{500}),
                       .speedDivisor = SpellRand(15) + divisorBase,
                       .direction = SpellRand(35999),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SaturateInt(SpellRand(scale) + int64_t{scaleBase}),
                       .scaleDivisor = SpellRand(10) + 115,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = image});
    };
    // The dense group follows the size directly: a cut of size 6000 gets random parts up to 6000
    // for speed and 2000 for scale, on top of 500 and 100.
    group(16, size, 115, size / 3, 100);
    group(12, style.wideSpeed * size, 120, style.wideScale * size, 500);
}

// Each slash is drawn at its old place and then advanced, so the glows appear around the new
// position and their number follows the new age.
void UpdateCutSlashes(CSpell& s, int first, int end, int glowFirst) {
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        using namespace bossslash::streak;
        const int b = r[cut::kImageBase].Get();
        // Fades by 20 a frame: 280 at age 1, 0 at age 15.
        SpellBlend(plat::kBlendAdd, 300 - 20 * r[PARTICLE_AGE]);
        DrawRotatedXY(s, SaturateInt(r[PARTICLE_X] / 100), SaturateInt(r[PARTICLE_Y] / 100),
                      Real(r[kStretch]) / 100 + 1.0, Real(r[kThickness]) / 500 + 0.2, Hundredths(r[kDirection]), b + 3);
        bossslash::AdvanceStreak(r);
        const int64_t age = r[PARTICLE_AGE];
        // The two groups thin out as the slash ages: at age 3 they shed 9 and 3 glows, at age 6
        // they shed 6 and none. The second group is wider, faster and larger.
        if (age <= 12) SlashGlows(s, r, 12 - age, 2400, 6400, 640, 160, glowFirst, b);
        if (age <= 6) SlashGlows(s, r, 6 - age, 4800, 25600, 7200, 2400, glowFirst, b);
    });
    SpellBlend(plat::kBlendNone, 255);
}

// The angle comes from the slot, not from a running count, so strokes in different slots fan out
// by themselves and a reused slot repeats its angle. With first 100, base 0 and step 1000, slot
// 103 points along 3000, or 30 degrees.
SpellInt* SpawnStroke(CSpell& s, int first, int end, int64_t cx, int64_t cy, int angleBase, int angleStep, int alpha) {
    int index = -1;
    SpellInt* r = s.SpawnRecord(first, end, SPELL_PARTICLE_INTS, &index);
    // A full range gives null, which the caller must check before adjusting the stroke.
    if (!r) return nullptr;
    r[PARTICLE_X] = cx;
    r[PARTICLE_Y] = cy;
    // The stroke starts 120 pixels out from its centre.
    r[stroke::kRadius] = 12000;
    r[stroke::kAngle] = int64_t{angleBase} + int64_t{angleStep} * (index - first);
    r[stroke::kLength] = 600;
    r[stroke::kThickness] = 10000;
    r[stroke::kAlpha] = alpha;
    return r;
}

void UpdateStrokes(CSpell& s, int first, int end, int image, const StrokeStyle& style) {
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        using namespace stroke;
        const double phi = Hundredths(r[kAngle]);
        const int64_t px = r[PARTICLE_X] + PolarX(r[kRadius], phi), py = r[PARTICLE_Y] + PolarY(r[kRadius], phi);
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        // Repeating an additive draw makes the stroke brighter than one pass at the same alpha.
        for (int i = 0; i < style.draws; ++i)
            DrawRotatedXY(s, SaturateInt(px / 100), SaturateInt(py / 100), Real(r[kLength]) / 1000,
                          Real(r[kThickness]) / 1000, phi, image);
        SpellBlend(plat::kBlendNone, 255);
        const int64_t age = r[PARTICLE_AGE];
        // The glows start around the stroke's centre rather than at its drawn position, and fly
        // out along its angle.
        if (age >= style.glowAgeFrom && age <= style.glowAgeTo)
            for (int i = 0; i < 2; ++i)
                SpawnGlow(s, style.glowFirst, kGlowEnd,
                          {.x = r[PARTICLE_X] + SpellRandSigned(2400),
                           .y = r[PARTICLE_Y] + SpellRandSigned(2400),
                           .speed = SpellRand(40000) + 2000,
                           .speedDivisor = SpellRand(25) + 105,
                           .direction = SaturateInt(r[kAngle] + SpellRandSigned(100)),
                           .directionStep = 0,
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SpellRand(1600) + 160,
                           .scaleDivisor = SpellRand(10) + 106,
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 0});
        ++r[PARTICLE_AGE];
        r[kRadius] += 100;
        // Length grows by a fifth a frame: 600, 720, 864. Thickness shrinks only if thinDivisor is
        // above 100; 125 takes 10000 to 8000.
        r[kLength] = ScaleDiv(r[kLength], 120, 100);
        r[kThickness] = ScaleDiv(r[kThickness], 100, style.thinDivisor);
        r[kAlpha] -= style.fade;
        // Fading is what frees the slot, so a style needs a positive fade. From alpha 255 with
        // fade 20 a stroke is drawn 13 times and freed at -5; an alpha of exactly 0 stays for one
        // more frame.
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
}

// The area widens with time at a ratio of 3 to 2: at frame 34, n is 10 and orbs land up to 720
// pixels to the side and 480 up or down. The spread is zero at frame 22 and negative earlier, so
// spawning has to begin after that.
void SpawnOrbs(CSpell& s, int first, int end, int64_t cx, int64_t cy, int64_t frame, int count, int image) {
    const int64_t n = frame - 24;
    for (int i = 0; i < count; ++i) {
        const int64_t x = (cx + SpellRandSigned(60 * n + 120)) * 100;
        const int64_t y = (cy + SpellRandSigned(40 * n + 80)) * 100;
        targetlayers::SpawnShadowOrb(s, OrbLayer(first, end, image, 0), x, y, 400, 40 * n + 400, 100 * n + 2000);
    }
}

void UpdateOrbs(CSpell& s, int first, int end, int image, int glowImage) {
    targetlayers::UpdateShadowOrbs(s, OrbLayer(first, end, image, glowImage));
}

void FillMist(SpellInt* r, int sizeRange) {
    r[kMistDirection] = SpellRand(359);
    r[kMistSpeed] = SpellRand(2400) + 1000;
    // The argument is both the floor and the random part, so 1000 gives sizes from 1000 to 2000,
    // drawn at scales 1.0 to 2.0.
    r[kMistSize] = SpellRand(sizeRange) + sizeRange;
    r[kMistRotation] = SpellRand(3599);
    r[kMistAlpha] = SpellRand(70) + 70;
    // Turns up to 2 degrees a frame either way, in the same tenths as the rotation.
    r[kMistRotationStep] = 20 - SpellRand(40);
}

// Nothing here zeroes the age, so a puff holds its slot even after its alpha has run out, at most
// 20 frames from a start of 140. The range must have room for every puff the spell spawns.
void UpdateMist(CSpell& s, int first, int end, int image) {
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kMistAlpha] / 2);
        DrawRotated(s, SaturateInt(r[PARTICLE_X] / 100), SaturateInt(r[PARTICLE_Y] / 100), Real(r[kMistSize]) / 1000,
                    Tenths(r[kMistRotation]), image);
        ++r[PARTICLE_AGE];
        const double d = Degrees(Real(r[kMistDirection]));
        r[PARTICLE_X] += PolarX(r[kMistSpeed], d);
        // A third of the vertical step flattens the circle of directions into an ellipse.
        r[PARTICLE_Y] += PolarY(r[kMistSpeed], d) / 3;
        // Dividing by 1.22 each frame bounds the drift: a start speed of 1000 moves 10 pixels at
        // first and about 55 in total.
        r[kMistSpeed] = ScaleDiv(r[kMistSpeed], 100, 122);
        r[kMistRotation] += r[kMistRotationStep];
        r[kMistAlpha] -= 7;
        r[kMistSize] = ScaleDiv(r[kMistSize], 102, 100);
    });
    SpellBlend(plat::kBlendNone, 255);
}

void DrawRingPulse(CSpell& s, int64_t frame, int64_t x, int64_t y) {
    if (frame < 15) return;
    // Rises from 0 at frame 15 to 135 at frame 24, jumps to 300 at frame 25, then falls to 0 at
    // frame 40. Unlike the records, x and y are whole pixels here.
    BlendAdd(frame <= 24 ? 15 * (frame - 15) : 300 - 20 * (frame - 25));
    const double scale = 0.5 + CGameSystem::TweenReal(8.0, 20, TWEEN_EASE_IN, 4.0, SaturateInt(frame - 15));
    for (int image : {31, 31, 32, 32})
        DrawRotated(s, SaturateInt(x), SaturateInt(y), scale, 0, image);
}

// Spawning stops after `last`, but the update below still runs, so the caller must keep calling
// until the remaining lines have died.
void ConvergingLines(CSpell& s, int64_t frame, int last, int64_t x, int64_t y) {
    if (frame >= 1 && frame <= last)
        for (int64_t i = 0; i < frame / 4 + 1; ++i) {
            SpellInt* r = s.SpawnRecord(kLineFirst, kLineEnd);
            // Once the range is full, further tries this frame would fail as well.
            if (!r) break;
            r[PARTICLE_X] = x * 100;
            r[PARTICLE_Y] = y * 100;
            // Far lines start larger: a radius of 1000 pixels is stored as 100000 and gives w =
            // 100, so the thickness is 100 and the width 200 to 1400.
            const int64_t radius = (int64_t{SpellRand(3200)} + 320) * 100, w = radius * 100 / 100000;
            r[kLineRadius] = radius;
            r[kLineWidth] = (int64_t{SpellRand(1200)} + 200) * w / 100;
            r[kLineThickness] = w;
            r[kLineAngle] = SpellRand(3599);
            r[kLineShrink] = SpellRand(20) + 130;
            r[kLineImage] = 3;
        }
    s.ForEachLive(kLineFirst, kLineEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double a = Tenths(r[kLineAngle]);
        const int64_t px = (r[PARTICLE_X] + PolarX(r[kLineRadius], a)) / 100;
        const int64_t py = (r[PARTICLE_Y] + PolarY(r[kLineRadius], a)) / 100;
        const double w = Real(r[kLineWidth]), t = Real(r[kLineThickness]);
        const int image = r[kLineImage].Get();
        SpellBlend(plat::kBlendAdd, 100);
        // The next image slot forms a glow 6.25 times as large as the line, at half its alpha,
        // drawn first so that the line lies over it.
        DrawRotatedXY(s, SaturateInt(px), SaturateInt(py), w / 16, t / 16, a, image + 1);
        SpellBlend(plat::kBlendAdd, 200);
        DrawRotatedXY(s, SaturateInt(px), SaturateInt(py), w / 100, t / 100, a, image);
        ++r[PARTICLE_AGE];
        // Age ends a line, not its arrival at the centre.
        if (r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
        const int64_t shrink = r[kLineShrink];
        // One divisor for all three keeps the line's proportions as it falls in. At 130, a radius
        // of 100000 becomes 76923.
        r[kLineRadius] = ScaleDiv(r[kLineRadius], 100, shrink);
        r[kLineWidth] = ScaleDiv(r[kLineWidth], 100, shrink);
        r[kLineThickness] = ScaleDiv(r[kLineThickness], 100, shrink);
    });
}

// Images are picked from the first slot of each group, 40, 43 and so on to 61, so LoadCircleImages
// must have filled them. Alpha starts at 2000 and loses 100 a step, so it is still above 255 after
// 17 steps and reaches 0 after 20.
void GlowBurst(CSpell& s, int64_t x, int64_t y, int64_t n) {
    for (int64_t i = 0; i < n; ++i)
        SpawnGlow(s, 6000, kGlowEnd,
                  {.x = x * 100,
                   .y = y * 100,
                   .speed = SpellRand(12000) + 400,
                   .speedDivisor = 90 - SpellRand(10),
                   .direction = SpellRandSigned(35999),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = SpellRand(900) + 100,
                   .scale = SpellRand(400) + 400,
                   .scaleDivisor = 90 - SpellRand(10),
                   .alpha = 2000,
                   .alphaStep = -100,
                   .image = 40 + 3 * SpellRand(7)});
}

// Must run before the ring pulse, the converging lines or the glow burst draws, since those use
// fixed slots filled here. Slots 33 to 36 stay unfilled by this call unless withMandala is set.
void LoadCircleImages(CSpell& s, bool withMandala) {
    static constexpr SpellFile kImages[] = {{0, "Blur01_CY"},         {1, "Spark01_YE"},   {2, "Spark02_WH"},
                                            {3, "CLine01_CY"},        {4, "Fog01C_YE"},    {20, "CLine01C_YE"},
                                            {30, "MagicCircle02_CY"}, {31, "SRing01B_PH"}, {32, "SRing04_PH"}};
    LoadImageFiles(s, kImages, kSpellImageStems);
    if (withMandala) {
        LoadImageFiles(s, {{33, "Mandara_48daffel_01"}, {34, "Blur01_CY"}, {35, "Ball02_CY"}, {36, "Blur01_YE"}},
                       kSpellImageStems);
    }
    // Eight colour groups: a halo and its two cores.
    constexpr const char* kGroups[8][2] = {
        {"Content/img1/Spell/Blur01_RE.png", "Content/img1/Spell/Spark01_OR.png"},
        {"Content/img1/Spell/Blur01_OR.png", "Content/img1/Spell/Spark01_YE.png"},
        {"Content/img1/Spell/Blur01_YE.png", "Content/img1/Spell/Spark01_OL.png"},
        {"Content/img1/Spell/Blur01_OL.png", "Content/img1/Spell/Spark01_GR.png"},
        {"Content/img1/Spell/Blur01_GR.png", "Content/img1/Spell/Spark01_CY.png"},
        {"Content/img1/Spell/Blur01_CY.png", "Content/img1/Spell/Spark01_BL.png"},
        {"Content/img1/Spell/Blur01_BL.png", "Content/img1/Spell/Spark01_PU.png"},
        {"Content/img1/Spell/Blur01_PU.png", "Content/img1/Spell/Spark01_PI.png"},
    };
    // Group g takes slots 40 + 3g to 42 + 3g, so the last group ends at 63. The third slot holds
    // the same white core in each group.
    for (int g = 0; g < 8; ++g) {
        s.LoadImageAt(40 + 3 * g, kGroups[g][0]);
        s.LoadImageAt(41 + 3 * g, kGroups[g][1]);
        s.LoadImageAt(42 + 3 * g, "Content/img1/Spell/Spark02_WH.png");
    }
}

} // namespace character48

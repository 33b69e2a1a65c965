// The press of 761 and 779: concentration lines close in on the target, a press falls from 2400 pixels above it
// with a tall blur and sprays of sparks, lands with a turning ring and ripples, a flash, shake and a hit stop.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/RisingSpark.h"
#include "spells/c38_39/Character38.h"
#include "spells/effects/falling/FallingPress.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character38 {

namespace press38 {

// Runs the press as records in the spell's particle array, with one shared timeline for both
// variants. Draw loads the files on frame 1, spawns the press on frame 8 and then steps each range
// in turn. DrawPress times its effects by the press's own age and spawns the ripples and most of
// the glows. The converging lines take records 100 to 500, between the press and the ripples, so
// these ranges must be moved together.
constexpr int kPress = 0, kPressEnd = 100;
constexpr int kRipples = 500, kRipplesEnd = 600;
constexpr int kGlows = 6000, kGlowsEnd = 10000;
constexpr int kGlowImage = 10;

// Press record fields.
constexpr int kDistance = fallingpress::press::kOffset, kAngle = fallingpress::press::kAngle,
              kScaleX = fallingpress::press::kScaleX, kScaleY = fallingpress::press::kScaleY,
              kAlpha = fallingpress::press::kAlpha;
// Ripple record fields.
constexpr int kRippleScale = 3, kRippleGrowth = 4, kRippleAngle = 5, kRippleAlpha = 6, kRippleAlphaStep = 7;

// Image 40 must be a slot that both rows of kFiles fill. The shrink values give the same divisors,
// 120 and up to 20 more, as the guard's lines.
constexpr converginglines::LineSet kLines = {.first = 100,
                                             .end = 500,
                                             .recordInts = 20,
                                             .lengthRange = 1200,
                                             .shrinkBase = 120,
                                             .shrinkRange = 20,
                                             .lengthDivisor = 0,
                                             .image = 40,
                                             .imageRange = 0};

// The array size is fixed at eight and both variants fill it. An added image needs a larger size
// and an entry in each row, or the shorter row would end in an empty entry.
struct Files {
    int id;
    const char* sound;
    SpellFile images[8];
};
// Both rows use the same slot numbers, so the drawing code need not know which variant is playing.
constexpr Files kFiles[] = {
    {.id = 761,
     .sound = "Content/se1/Spell/00761.ogg",
     .images = {{0, "Press01_PH"},
                {1, "Blur01_PU"},
                {3, "SRing02Big_PH"},
                {10, "Blur01_PU"},
                {11, "Spark01_PH"},
                {12, "Spark02_WH"},
                {40, "CLine01_PH"},
                {50, "SRing03_PU"}}},
    {.id = 779,
     .sound = "Content/se1/Spell/00779.ogg",
     .images = {{0, "Press01_PU"},
                {1, "Blur01_PU"},
                {3, "SRing02Big_PU"},
                {10, "Blur01_PU"},
                {11, "Spark01_PU"},
                {12, "Spark02_WH"},
                {40, "CLine01_PU"},
                {50, "SRing03_PU"}}},
};

// An id that is not in the table loads nothing and reports nothing, so a new variant needs its row
// here first.
void Load(CSpell& s, int id) {
    for (const Files& f : kFiles) {
        if (f.id != id) continue;
        s.LoadSoundAt(0, f.sound);
        LoadImageFiles(s, f.images, kSpellImageStems);
    }
}

// Starts 240000 away, which is 2400 pixels, and closes by 24000 a step, so it lands after ten.
// Spawned on frame 8, it lands on frame 18, the impact frame set in AnimatePress. These numbers
// and the age of 10 used in DrawPress belong together.
void SpawnPress(CSpell& s) {
    fallingpress::Spawn(s, kPress, kPressEnd, int64_t{s.TargetX()} * 100, int64_t{s.TargetY()} * 100, 240000, -24000,
                        400);
}

void DrawPress(CSpell& s, int64_t f, SpellInt* r) {
    CGameSystem& sys = *s.system;
    const int64_t a = r[PARTICLE_AGE];
    const double angle = Hundredths(r[kAngle]);
    // Two positions are in play: (px, py) is the falling press, found from its distance and angle,
    // while the record's own x and y stay at the landing point. The ring, the tall blur and the
    // ripples use the fixed one.
    const int64_t px = r[PARTICLE_X] + PolarX(r[kDistance], angle);
    const int64_t py = r[PARTICLE_Y] + PolarY(r[kDistance], angle);
    const int64_t scale = r[kScaleX];
    SpellBlend(plat::kBlendAdd, r[kAlpha]);
    for (int i = 0; i < 3; ++i)
        sys.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), static_cast<double>(scale) / 500,
                               static_cast<double>(r[kScaleY]) / 500, angle, s.Image(0), 1);
    const int cx = SpellPixels(r[PARTICLE_X]), cy = SpellPixels(r[PARTICLE_Y]);
    // From landing on, the ring widens by 0.77 a frame from 1.5 and turns 12 degrees a frame,
    // fading from 400 to 16 at age 22. Its height is a third of its width, so it looks laid on the
    // ground.
    if (a >= 10) {
        SpellBlend(plat::kBlendAdd, 400 - 32 * (a - 10));
        const double ring = 1.5 + 0.77 * static_cast<double>(a - 10);
        sys.DrawTransformedImage(cx, cy, ring, ring / 3, Hundredths(f * 1200.0), s.Image(3));
    }
    sys.BeginScreenBlend();
    // The two halves meet at 200 on age 10: the blur brightens through the fall and is back to 0
    // at age 20.
    SpellBlend(plat::kBlendAdd, a < 10 ? 20 * a : 200 - 20 * (a - 10));
    for (int i = 0; i < 2; ++i)
        sys.DrawRotatedImage(cx, cy - 1200, static_cast<double>(scale) / 50, 0, s.Image(1), 1, 0, 1);
    SpellBlend(plat::kBlendNone, 255);
    sys.EndScreenBlend();
    if (a < 16)
        for (int i = 0; i < 8; ++i)
            glowlooks::SpawnRisingGlow(s, kGlows, kGlowsEnd, px, py, 16000, 5 * scale, 3000, kGlowImage);
    // The spray of the landing, 15 glows on each of six frames. The directions span 90 degrees to
    // either side of -90, a half circle.
    if (a >= 10 && a <= 15)
        for (int i = 0; i < 15; ++i)
            SpawnGlow(s, kGlows, kGlowsEnd,
                      {.x = px + SpellRandSigned(4000),
                       .y = py + SpellRandSigned(2000),
                       .speed = 100 + SpellRand(12000),
                       .speedDivisor = 110 + SpellRand(15),
                       .direction = -9000 + SpellRandSigned(9000),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = SaturateInt(100 + int64_t{SpellRand(10 * scale)}),
                       .scaleDivisor = 115 + SpellRand(10),
                       .alpha = 3000,
                       .alphaStep = -100,
                       .image = kGlowImage});
    // Up to four ripples, one a frame, each starting between one and two times the press's scale.
    // They go into another range than the one being walked. Losing 40 from 400, a ripple is freed
    // on its 11th pass.
    if (a >= 11 && a <= 14)
        if (SpellInt* w = s.SpawnRecord(kRipples, kRipplesEnd)) {
            w[PARTICLE_X] = r[PARTICLE_X];
            w[PARTICLE_Y] = r[PARTICLE_Y];
            w[kRippleScale] = scale + SpellRand(scale);
            w[kRippleGrowth] = 120 + SpellRand(20);
            w[kRippleAngle] = SpellRand(35999);
            w[kRippleAlpha] = 400;
            w[kRippleAlphaStep] = -40;
        }
    // Comes last because the drawing and spawning above use this frame's age, distance and scale.
    fallingpress::Advance(r, 12, 20);
}

void Draw(CSpell& s, int64_t f, const Press& v) {
    CGameSystem& sys = *s.system;
    s.DrawScreenDim(f, 44, v.dimAlpha);
    if (f == 1) Load(s, v.id);
    // Spawned ahead of the loop below, so the press is already drawn on frame 8.
    if (f == 8) SpawnPress(s);
    s.ForEachLive(kPress, kPressEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { DrawPress(s, f, r); });
    if (f >= 4 && f <= 11) converginglines::Spawn(s, kLines, s.TargetX(), s.TargetY() - 80, 12);
    converginglines::Update(s, kLines);
    // Runs after the press loop, so a ripple is drawn on the frame it is spawned. The scale grows
    // by its own percentage: 400 at 120 becomes 480.
    s.ForEachLive(kRipples, kRipplesEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAlpha, r[kRippleAlpha]);
        const double scale = static_cast<double>(r[kRippleScale]) / 1000;
        sys.DrawTransformedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), scale, scale / 3,
                                 Hundredths(r[kRippleAngle]), s.Image(50));
        r[PARTICLE_AGE] += 1;
        r[kRippleScale] = ScaleDiv(r[kRippleScale], r[kRippleGrowth], 100);
        r[kRippleAlpha] += r[kRippleAlphaStep];
        if (r[kRippleAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
    // Sparks start two frames before the impact. Four a frame rise within 240 pixels of the target
    // and three more anywhere across a width of 2112 pixels.
    if (f >= 16 && f <= 19) {
        for (int i = 0; i < 4; ++i)
            SpawnRisingSparkAt(s, kGlows, kGlowsEnd, (int64_t{s.TargetX()} + SpellRandSigned(240)) * 100, kGlowImage,
                               255, 0, kRisingSparkY, kRisingSparkRanges);
        for (int i = 0; i < 3; ++i)
            SpawnRisingSparkAt(s, kGlows, kGlowsEnd, int64_t{SpellRand(2112)} * 100, kGlowImage, 255, 0, kRisingSparkY,
                               kRisingSparkRanges);
    }
    s.UpdateGlowParticles(kGlows, kGlowsEnd, 30, 30);
    if (f >= 18 && f <= 27) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, 100 - 12 * (f - 18));
    // Builds from 0 at frame 8 to 14 at 15, jumps to 40 at 16 and dies away to 2 at 35. The 0 on
    // other frames clears the request.
    sys.shakeRequest = f >= 8 && f <= 15 ? 2 * f - 16 : f >= 16 && f <= 35 ? 2 * (36 - f) : 0;
    s.HitStop(f, 20, 23, 50);
}

} // namespace press38

// The variant reaches only the drawing, so both spells share the impact and end frames. These are
// set even when there is no system and nothing is drawn. The end frame matches the 44 given to the
// dim.
int AnimatePress(CSpell& spell, int frame, const Press& v) {
    spell.hitFrame = 18;
    spell.endFrame = 44;
    if (spell.system) press38::Draw(spell, frame, v);
    return spell.FrameResult(frame);
}

} // namespace character38

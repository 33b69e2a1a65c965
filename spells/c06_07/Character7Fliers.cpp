// The flier of character 7's comets and wind blades, what it sheds (sparks along its heading, drifting feathers that
// spark in turn), the sparks racing in from the left edge, and the streaks that hang from the top of the screen.
#include "spells/c06_07/Character7.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"

namespace character7 {

// Supplies the moving parts that character 7's spells share. SetFlight fills a flier record and
// MoveFlier advances it by one step, while ShedSparks and ShedFeathers read the same record to
// give their particles its place, speed and heading. Feathers are glow records, which
// FeatherSparkles later walks to add sparks. The other functions draw a blade, spawn edge sparkles
// and light streaks, run the hanging streaks and give a shake strength. Callers pass most of the
// pool ranges, and the image slots named here must be loaded by the spell.
const ShedStyle kShedPlain{.sparkSpeedDivisorRange = 10,
                           .sparkSpeedDivisorBase = 102,
                           .sparkScaleDivisorBase = 115,
                           .featherSpreadX = 10000,
                           .featherSpreadY = 10000,
                           .featherScaleRange = 2000,
                           .featherAlpha = 600,
                           .featherFadeRange = 20,
                           .featherFadeBase = 20};
// Compared with kShedPlain, feathers spread wider, start at alpha 900 and lose at least 30 a step,
// so they last up to 30 steps.
const ShedStyle kShedSlash{.sparkSpeedDivisorRange = 16,
                           .sparkSpeedDivisorBase = 104,
                           .sparkScaleDivisorBase = 110,
                           .featherSpreadX = 12000,
                           .featherSpreadY = 24000,
                           .featherScaleRange = 2000,
                           .featherAlpha = 900,
                           .featherFadeRange = 10,
                           .featherFadeBase = 30};
// Differs from kShedPlain only in featherScaleRange, which makes for smaller feathers.
const ShedStyle kShedGreater{.sparkSpeedDivisorRange = 10,
                             .sparkSpeedDivisorBase = 102,
                             .sparkScaleDivisorBase = 115,
                             .featherSpreadX = 10000,
                             .featherSpreadY = 10000,
                             .featherScaleRange = 1200,
                             .featherAlpha = 600,
                             .featherFadeRange = 20,
                             .featherFadeBase = 20};

// Sets a straight flight of constant size: turn 0, and factors of 100 that leave turn and scale as
// they are. A caller that wants a curve or a change of size must write those fields afterwards.
void SetFlight(SpellInt* r, int speed, int speedFactor, int direction, int scale, int alpha) {
    using namespace flier;
    r[kSpeed] = speed;
    r[kSpeedFactor] = speedFactor;
    r[kDirection] = direction;
    r[kTurn] = 0;
    r[kTurnFactor] = 100;
    r[kScale] = scale;
    r[kScaleFactor] = 100;
    r[kAlpha] = alpha;
    r[kKind] = 0;
}

// Takes the step with the current speed and heading, then changes them for the next call. With
// speed 360, factor 120, direction 3000 and turn -40, it moves 3.6 pixels at 30 degrees, then
// leaves speed 432 and direction 2960.
void MoveFlier(SpellInt* r, int slow) {
    using namespace flier;
    const double heading = Hundredths(r[kDirection]);
    // slow shortens only the distance covered; speed, turn and scale still change by their full
    // amount on each call. It must not be 0.
    r[PARTICLE_X] += PolarX(r[kSpeed], heading) / slow;
    r[PARTICLE_Y] += PolarY(r[kSpeed], heading) / slow;
    r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
    r[kDirection] += r[kTurn].Get();
    // Scaled after it was added to the direction, so the first call turns by the starting value.
    r[kTurn] = ScaleDiv(r[kTurn], r[kTurnFactor], 100);
    r[kScale] = ScaleDiv(r[kScale], r[kScaleFactor], 100);
}

void ShedSparks(CSpell& spell, const SpellInt* r, int count, int first, int end, const ShedStyle& style) {
    using namespace flier;
    for (int i = 0; i < count; ++i)
        SpawnGlow(spell, first, end,
                  {.x = r[PARTICLE_X] + RS(20000),
                   .y = r[PARTICLE_Y] + RS(20000),
                   .speed = R(r[kSpeed]),
                   .speedDivisor = R(style.sparkSpeedDivisorRange) + style.sparkSpeedDivisorBase,
                   .direction = SaturateInt(r[kDirection] + RS(1200)),
                   .directionStep = RS(120),
                   .rotation = R(35999),
                   .rotationStep = R(400) + 100,
                   .scale = R(5000) + 100,
                   .scaleDivisor = R(10) + style.sparkScaleDivisorBase,
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = 0});
}

void ShedFeathers(CSpell& spell, const SpellInt* r, int count, int first, int end, const ShedStyle& style) {
    using namespace flier;
    for (int i = 0; i < count; ++i)
        SpawnGlow(spell, first, end,
                  {.x = r[PARTICLE_X] + RS(style.featherSpreadX),
                   .y = r[PARTICLE_Y] + RS(style.featherSpreadY),
                   .speed = R(r[kSpeed]),
                   .speedDivisor = R(10) + 105,
                   .direction = SaturateInt(r[kDirection] + RS(1200) - 600),
                   .directionStep = RS(120),
                   .rotation = R(35999),
                   .rotationStep = R(1200) + 100,
                   .scale = R(style.featherScaleRange) + 100,
                   .scaleDivisor = R(5) + 100,
                   .alpha = style.featherAlpha,
                   .alphaStep = -(R(style.featherFadeRange) + style.featherFadeBase),
                   .image = 40});
}

// Adds one spark per live feather per call, so 40 feathers ask for 40 sparks. The two ranges must
// not overlap, or sparks would throw sparks of their own.
void FeatherSparkles(CSpell& spell, int first, int end, int sparkFirst, int sparkEnd) {
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpawnGlow(spell, sparkFirst, sparkEnd,
                  {.x = r[PARTICLE_X] + RS(1000),
                   .y = r[PARTICLE_Y] + RS(1000),
                   .speed = R(r[glow::kSpeed]),
                   .speedDivisor = R(10) + 105,
                   .direction = SaturateInt(r[glow::kDirection] + RS(1200)),
                   .directionStep = RS(120),
                   .rotation = R(35999),
                   .rotationStep = R(400) + 100,
                   .scale = R(1000) + 100,
                   .scaleDivisor = R(10) + 115,
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = 0});
    });
}

void EdgeSparkle(CSpell& spell, int first, int end) {
    SpawnGlow(spell, first, end,
              {.x = -19200,
               .y = int64_t{R(1188)} * 100,
               .speed = R(50000) + 4000,
               .speedDivisor = R(15) + 110,
               .direction = RS(500),
               .directionStep = RS(100),
               .rotation = R(35999),
               .rotationStep = R(400) + 100,
               .scale = R(10000) + 100,
               .scaleDivisor = R(10) + 110,
               .alpha = 255,
               .alphaStep = 0,
               .image = 0});
}

void DrawBlade(CSpell& spell, const SpellInt* r) {
    using namespace flier;
    CGameSystem& sys = *spell.system;
    const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
    const double angle = Hundredths(r[kDirection]), scale = static_cast<double>(r[kScale]);
    // At kScale 1000 the layers are drawn at scales 1, 5 and 1. Only the last one uses the blade's
    // own alpha; the two glows stay at 128.
    const struct {
        int image;
        int64_t alpha;
        double divisor;
    } layers[] = {{11, 128, 1000}, {11, 128, 200}, {10, r[kAlpha], 1000}};
    for (const auto& layer : layers) {
        plat::SetDrawBright(255, 255, 255);
        SpellBlend(plat::kBlendAdd, layer.alpha);
        sys.DrawRotatedImage(x, y, scale / layer.divisor, angle, spell.Image(layer.image), 1, 0, 1);
    }
    // Puts normal blending back, so that whatever is drawn next is not added to the screen.
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

void SpawnHangingStreaks(CSpell& spell, int frame) {
    using namespace hanging;
    for (int i = 0; i < 5; ++i) {
        SpellInt* r = spell.SpawnRecord(kHangingFirst, kHangingEnd);
        // Leaves the loop altogether, since the remaining streaks would ask the same pool.
        if (!r) return;
        // The spread widens by 50 pixels a frame from 0 at frame 40, so frame 50 gives RS(500).
        // The arithmetic is 64-bit up to the final store.
        r[PARTICLE_X] = (int64_t{spell.TargetCenterX()} + RS(MulSaturate64(int64_t{frame} - 40, 50))) * 100;
        r[PARTICLE_Y] = 0;
        r[kSpeedY] = 0;
        r[kScaleX] = R(360) + 360;
        r[kScaleY] = R(240) + 120;
        r[kAlpha] = R(200) + 500;
        r[kGrowth] = R(50) + 150;
        r[kAngle] = 9000;
    }
}

// Draws first and then ages, so a new streak is seen at its starting size. A streak lives until
// its kScaleY drops below 0; alpha does not end it.
void UpdateHangingStreaks(CSpell& spell, int first, int end, int image, int draws) {
    using namespace hanging;
    CGameSystem& sys = *spell.system;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        // Each repeat adds the same image again and so brightens it. With draws at 0 the streak
        // still changes but is not seen.
        for (int i = 0; i < draws; ++i)
            sys.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                   static_cast<double>(r[kScaleX]) / 1000, static_cast<double>(r[kScaleY]) / 1000,
                                   Hundredths(r[kAngle]), spell.Image(image), 1);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        ++r[PARTICLE_AGE];
        r[PARTICLE_Y] += r[kSpeedY];
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kGrowth], 100);
        // The division alone would never go below 0; the -4 makes sure the streak ends. A value of
        // 200 becomes 190 and then 186.
        r[kScaleY] = int64_t{ScaleDiv(r[kScaleY], 100, 105)} - 4;
        // Age 0 frees the record. This has to follow the increment above, which would otherwise
        // turn the 0 back into 1.
        if (r[kScaleY] < 0) r[PARTICLE_AGE] = 0;
        r[kAlpha] -= 5;
    });
}

void ShootLightStreak(CSpell& spell, int first, int end, int64_t x, int y, int64_t speedRange, int64_t speedBase,
                      int direction, int image) {
    // The random values are drawn in separate statements, which fixes their order; as arguments of
    // one call they could be evaluated in any order.
    const int speed = SaturateInt(R(speedRange) + speedBase);
    const int factor = R(4) + 100;
    const int stretch = R(300) + 100;
    spell.SpawnTrailParticle(first, end, SaturateInt(x), y, speed, factor, direction, 0, 200, stretch, 255, image, 10,
                             5);
}

// The fade joins the steady part without a jump: 8 on frame 24, then 1 less each frame down to 1
// on frame 31, and 0 outside frames 1 to 31.
int SteadyShake(int frame) {
    if (frame >= 1 && frame <= 23) return 8;
    return frame >= 24 && frame <= 31 ? 32 - frame : 0;
}

} // namespace character7

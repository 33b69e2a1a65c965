/*
 * Runs a chain of timed records: UpdateCards launches a slash from a card at age 8, UpdateSlashes
 * moves it and leaves afterimages, and UpdateTrails fades those and frees them. Ages drive the
 * timing, so each updater should run once per frame. Drawing happens only when spell.system is
 * set, but spawning, moving and ageing go on without it. Numbers supplies the record ranges and
 * images throughout. The updaters set additive blending as they draw and put the blend mode back
 * to none at the end.
 */
#include "spells/effects/strikes/SlashStroke.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/strikes/BossSlash.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace slashstroke {

namespace slashstrokedetail {

constexpr int kHalfTurn = 18000; // hundredths of a degree

// Record positions are hundredths of a pixel. The division truncates towards zero, so -150 becomes
// -1, and the result is clamped to int.
int Px(int64_t hundredths) {
    return SaturateInt(hundredths / 100);
}

void DrawXY(CSpell& s, int64_t x, int64_t y, double scaleX, double scaleY, double radians, int image) {
    DrawRotatedXY(s, Px(x), Px(y), scaleX, scaleY, radians, image);
}

// Offset of a card drawn `steps` quarter (or half) distances along its line, in whole pixels.
int64_t Along(int64_t part, int64_t steps, double radians, bool y) {
    // With a distance of 40000, a quarter is 10000; three steps make 30000, which is 300 px along
    // the line. The product saturates instead of overflowing.
    const int64_t length = MulSaturate64(part, steps);
    return int64_t{y ? PolarY(length, radians) : PolarX(length, radians)} / 100;
}

// The card's distance becomes the slash's speed and its size the slash's width, so a card that
// flies further also gets a faster slash.
void SpawnSlash(CSpell& s, const Numbers& n, const SpellInt* c) {
    LaunchSlash(s, n,
                {.x = c[PARTICLE_X],
                 .y = c[PARTICLE_Y],
                 .direction = c[card::kDirection].Get(),
                 .speed = c[card::kDistance].Get(),
                 .width = c[card::kSize].Get(),
                 .imageBase = c[card::kImageBase].Get(),
                 .lineDivisor = 1000});
}

// Zero or a negative value falls back to 1000, which also keeps the callers from dividing by zero.
double LineDivisor(const SpellInt* r, int field) {
    return r[field] > 0 ? static_cast<double>(r[field]) : 1000.0;
}

// Copies the slash as it is after this frame's move and shrink, so the afterimage stays where the
// slash now stands. If the range is full, the afterimage is skipped.
void SpawnTrail(CSpell& s, const Numbers& n, const SpellInt* sl) {
    using namespace afterimage;
    SpellInt* r = s.SpawnRecord(n.trails.first, n.trails.end);
    if (!r) return;
    r[PARTICLE_X] = sl[PARTICLE_X];
    r[PARTICLE_Y] = sl[PARTICLE_Y];
    r[kWidth] = sl[slash::kWidth];
    r[kHeight] = sl[slash::kHeight];
    r[kDirection] = sl[slash::kDirection];
    r[kImageBase] = sl[slash::kImageBase];
    // Later afterimages start weaker and so live shorter: 275 from a slash aged 5, 200 from one
    // aged 20.
    r[kAlpha] = 300 - 5 * sl[PARTICLE_AGE];
    r[kLineDivisor] = sl[slash::kLineDivisor];
}

// The puff, burst and sparks where the slash crosses a card with the flourish.
void Flourish(CSpell& s, const Numbers& n, const SpellInt* c, int64_t age) {
    // Positions and size are read as 64-bit values and clamped only where a spawner is handed an
    // int.
    const int64_t x = c[PARTICLE_X], y = c[PARTICLE_Y], size = c[card::kSize];
    if (age == 8)
        for (int i = 0; i < 30; ++i)
            s.SpawnSmokeParticle(n.smoke.first, n.smoke.end, SaturateInt(x), SaturateInt(y),
                                 SaturateInt(size / 60 + 30), 108, 85, 5, n.smokeAlpha, -28, n.smokeImage, 0);
    if (age >= 8 && age <= 10)
        s.SpawnBurst(n.bursts.first, n.bursts.end, SaturateInt(x), SaturateInt(y), SaturateInt(size / 40),
                     SaturateInt(size / 200), SaturateInt(size / 4), 15, 9, 6, 4, 420, -25, 560, -25, n.burstImage);
    // The sparks outlast the burst: they come on ages 8 to 13, the burst on 8 to 10 and the smoke
    // on 8 alone.
    if (age < 8 || age > 13) return;
    glowlooks::SpawnBlastMotes(s, n.glows.first, n.glows.end, x, y, size, n.glowImage, 16, 12);
}

// Works in two phases: through age 9 the glow builds up while the card may be seen flying in, and
// from age 10 everything fades while the card flies on. The card's offset is zero at age 10 in
// both formulas, so it passes through its point without a jump.
void DrawCard(CSpell& s, const Numbers& n, const SpellInt* c, int64_t a) {
    using namespace card;
    const int64_t x = Px(c[PARTICLE_X]), y = Px(c[PARTICLE_Y]);
    const double size = static_cast<double>(c[kSize]);
    const int64_t b = c[kImageBase];
    const bool flourish = c[kFlourish] != 0;
    // The image base is added in 64 bits and then clamped to an int slot.
    const auto slot = [b](int k) { return SaturateInt(b + k); };
    if (a >= 1 && a <= 9) {
        BlendAdd(50 * a);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), size / 5000, 0, slot(1));
        DrawRotated(s, SaturateInt(x), SaturateInt(y), size / 10000, 0, slot(1));
        BlendAdd(30 * a);
        // The ring closes to nothing at age 5 and opens again turned by half a turn (a negative scale).
        if (flourish) DrawRotated(s, SaturateInt(x), SaturateInt(y), 6 - 1.2 * static_cast<double>(a), 0, slot(0));
        if (n.earlyCard) {
            const int64_t half = c[kDistance] / 2;
            // Half a turn added to the line's direction makes the offset point behind the card's
            // point. For a distance of 40000 the card is 9 x 200 = 1800 px away at age 1 and 200
            // px away at age 9.
            const double back = Hundredths(c[kDirection] + kHalfTurn);
            const int64_t ax = Along(half, 10 - a, back, false), ay = Along(half, 10 - a, back, true);
            BlendAlpha(255);
            for (int i = 0; i < 2; ++i)
                DrawRotated(s, SaturateInt(x + ax), SaturateInt(y + ay), size / 1000,
                            Degrees(24.0 * static_cast<double>(a)), slot(7));
        }
    } else if (a >= 10) {
        // This strength holds for every draw below, the card included, so all fade together from
        // 300 at age 10 to 0 at age 30.
        BlendAdd(300 - 15 * (a - 10));
        DrawRotated(s, SaturateInt(x), SaturateInt(y), size / 1600, 0, slot(2));
        DrawRotated(s, SaturateInt(x), SaturateInt(y), size / 4000, 0, slot(1));
        if (flourish) DrawRotated(s, SaturateInt(x), SaturateInt(y), size / 1000, 0, slot(6));
        const int64_t quarter = c[kDistance] / 4;
        const double ahead = Hundredths(c[kDirection]);
        DrawRotated(s, SaturateInt(x + Along(quarter, a - 10, ahead, false)),
                    SaturateInt(y + Along(quarter, a - 10, ahead, true)), size / 1000,
                    Degrees(12.0 * static_cast<double>(a)), slot(7));
    }
}

} // namespace slashstrokedetail

using namespace slashstrokedetail;

// SpawnStreakAt fills the motion and size fields, which UpdateSlashes then reads through the slash
// indices, so both must agree on the record layout. Only the two fields it is not given are
// written here.
void LaunchSlash(CSpell& spell, const Numbers& n, const SlashLaunch& l) {
    using namespace slash;
    SpellInt* r =
        bossslash::SpawnStreakAt(spell, n.slashes.first, n.slashes.end, l.x, l.y, l.direction, l.speed, l.width);
    if (!r) return;
    r[kLineDivisor] = l.lineDivisor;
    r[kImageBase] = l.imageBase;
}

void SpawnCard(CSpell& spell, const Numbers& n, const CardSpawn& c) {
    SpellInt* r = spell.SpawnRecord(n.cards.first, n.cards.end);
    // A full range drops the card and with it the slash, as that is launched from the live card.
    if (!r) return;
    r[PARTICLE_X] = c.x;
    r[PARTICLE_Y] = c.y;
    r[card::kDirection] = c.direction;
    r[card::kDistance] = c.distance;
    r[card::kSize] = c.size;
    r[card::kImageBase] = c.imageBase;
    r[card::kFlourish] = c.flourish;
}

void UpdateCards(CSpell& spell, const Numbers& n) {
    spell.ForEachLive(n.cards.first, n.cards.end, SPELL_PARTICLE_INTS, [&](SpellInt* c) {
        // Drawing, slash and flourish all use the age from before this frame's increment, so they
        // stay in step.
        const int64_t a = c[PARTICLE_AGE];
        if (spell.system) DrawCard(spell, n, c, a);
        // An exact match launches one slash per card, because the age rises by one per call.
        if (a == 8) SpawnSlash(spell, n, c);
        if (c[card::kFlourish] != 0) Flourish(spell, n, c, a);
        // Never freed: from age 30 every layer has faded out.
        ++c[PARTICLE_AGE];
    });
    BlendNone();
}

// Each slash is drawn at its old place first, then moved, shrunk and aged; its afterimages, the
// hook and the sparks follow, and they all see the new state.
void UpdateSlashes(CSpell& spell, const Numbers& n, SlashHook afterTrails, void* context) {
    using namespace slash;
    spell.ForEachLive(n.slashes.first, n.slashes.end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int64_t a = r[PARTICLE_AGE];
        const double w = static_cast<double>(r[kWidth]), h = static_cast<double>(r[kHeight]);
        const double direction = Hundredths(r[kDirection]);
        const int64_t b = r[kImageBase];
        if (spell.system) {
            const int64_t x = r[PARTICLE_X], y = r[PARTICLE_Y];
            // The haze is gone at age 15, while the glows below last until age 30.
            BlendAdd(300 - 20 * a);
            DrawXY(spell, x, y, w / 100 + 1.0, h / 500 + 0.2, direction, SaturateInt(b + 4));
            BlendAdd(300 - 10 * a);
            DrawXY(spell, x, y, w / 1000 + 3.3, h / 1000 + 3.3, direction, SaturateInt(b + 5));
            DrawXY(spell, x, y, w / 1000 + 0.6, h / 1000 + 0.6, direction, SaturateInt(b + 5));
            // The core line grows stronger by 35 a frame as its width and height shrink.
            BlendAdd(r[kLineAlpha]);
            const double line = LineDivisor(r, kLineDivisor);
            // The coreImage override applies to this draw only; afterimages use image base + 3.
            DrawXY(spell, x, y, w / line, h / line, direction, n.coreImage >= 0 ? n.coreImage : SaturateInt(b + 3));
        }
        const int64_t age = ++r[PARTICLE_AGE];
        // Moves along the direction read before this frame's turn.
        r[PARTICLE_X] += PolarX(r[kSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
        // The percentage itself drops by one each frame, so the slowing gets stronger: a speed of
        // 10000 at 95 percent becomes 9500, then 8930 at 94 percent. Width and height shrink the
        // same way, while the direction's percentage stays fixed.
        r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedPercent], 100);
        --r[kSpeedPercent];
        r[kDirection] = ScaleDiv(r[kDirection], r[kDirectionPercent], 100);
        r[kWidth] = ScaleDiv(r[kWidth], r[kWidthPercent], 100);
        r[kHeight] = ScaleDiv(r[kHeight], r[kHeightPercent], 100);
        r[kWidthPercent] -= 3;
        --r[kHeightPercent];
        r[kLineAlpha] += 35;
        // Two identical afterimages a frame lie on top of each other, so their additive light
        // doubles. One slash can ask for up to 40 of them.
        if (age >= 1 && age <= 20)
            for (int i = 0; i < 2; ++i)
                SpawnTrail(spell, n, r);
        if (afterTrails) afterTrails(context, r, age);
        // Read again after the move, so the sparks start round the slash's new place.
        const int64_t x = r[PARTICLE_X], y = r[PARTICLE_Y];
        const int64_t heading = r[kDirection];
        // The small sparks thin out with age: 10 at age 2, one at age 11, none from 12. They head
        // along the slash to within a degree and have no alpha step.
        for (int64_t i = 0; age <= 12 && i < 12 - age; ++i)
            SpawnGlow(spell, n.glows.first, n.glows.end,
                      GlowSpawn{.x = x + SpellRandSigned(2400),
                                .y = y + SpellRandSigned(2400),
                                .speed = SpellRand(6400) + 100,
                                .speedDivisor = SpellRand(15) + 110,
                                .direction = SaturateInt(heading + SpellRandSigned(100)),
                                .directionStep = SpellRandSigned(100),
                                .rotation = SpellRand(35999),
                                .rotationStep = SpellRand(400) + 100,
                                .scale = SpellRand(640) + 160,
                                .scaleDivisor = SpellRand(10) + 106,
                                .alpha = 255,
                                .alphaStep = 0,
                                .image = n.glowImage});
        // Fewer but larger and faster sparks over twice the spread: 4 at age 2, none from age 6.
        for (int64_t i = 0; age <= 6 && i < 6 - age; ++i)
            SpawnGlow(spell, n.glows.first, n.glows.end,
                      GlowSpawn{.x = x + SpellRandSigned(4800),
                                .y = y + SpellRandSigned(4800),
                                .speed = SpellRand(25600) + 100,
                                .speedDivisor = SpellRand(15) + 110,
                                .direction = SaturateInt(heading + SpellRandSigned(100)),
                                .directionStep = SpellRandSigned(100),
                                .rotation = SpellRand(35999),
                                .rotationStep = SpellRand(400) + 100,
                                .scale = SpellRand(7200) + 2400,
                                .scaleDivisor = SpellRand(10) + 106,
                                .alpha = 255,
                                .alphaStep = 0,
                                .image = n.glowImage});
        // Never freed: its layers fade out and it shrinks to nothing.
    });
    BlendNone();
}

void UpdateTrails(CSpell& spell, const Numbers& n) {
    using namespace afterimage;
    spell.ForEachLive(n.trails.first, n.trails.end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        if (spell.system) {
            BlendAdd(r[kAlpha]);
            const double line = LineDivisor(r, kLineDivisor);
            DrawXY(spell, r[PARTICLE_X], r[PARTICLE_Y], static_cast<double>(r[kWidth]) / line + 0.12,
                   static_cast<double>(r[kHeight]) / line, Hundredths(r[kDirection]), SaturateInt(r[kImageBase] + 3));
        }
        ++r[PARTICLE_AGE];
        r[kAlpha] -= 20;
        // Age 0 gives the record back for reuse. The test is below zero, so an afterimage starting
        // at 200 is still drawn once at strength 0 and freed after its eleventh draw.
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
    BlendNone();
}

// Only draws and changes no record. It uses the same path behind the card's point as DrawCard's
// early card, but with the blend modes and sizes taken from the approach table.
void DrawApproachingCards(CSpell& spell, const Numbers& n) {
    if (!spell.system) return;
    spell.ForEachLive(n.cards.first, n.cards.end, SPELL_PARTICLE_INTS, [&](SpellInt* c) {
        const int64_t age = c[PARTICLE_AGE];
        // Leaves just this card out; the loop goes on with the next.
        if (age > 9) return;
        const int64_t half = c[card::kDistance] / 2;
        const double back = Hundredths(c[card::kDirection] + kHalfTurn);
        const int64_t x = Px(c[PARTICLE_X]) + Along(half, 10 - age, back, false);
        const int64_t y = Px(c[PARTICLE_Y]) + Along(half, 10 - age, back, true);
        const double size = static_cast<double>(c[card::kSize]);
        // With approachCount at 0 the approach table is not read, so it may then be null. A size
        // of 3000 over a divisor of 1000 gives scale 3.
        for (int i = 0; i < n.approachCount; ++i) {
            SpellBlend(n.approach[i].blendMode, 255);
            DrawRotated(spell, SaturateInt(x), SaturateInt(y), size / n.approach[i].sizeDivisor,
                        Degrees(24.0 * static_cast<double>(age)), SaturateInt(c[card::kImageBase] + 7));
        }
    });
    BlendNone();
}

} // namespace slashstroke

// Spells 423 and 424: four spears streak across the screen at the target's height, alternately from each side
// (423); light gathers on the target while three wide arcs of light sweep through points near it (424).
#include "spells/c21_22/Character21.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c21_22/Character21Parts.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character21 {

namespace character21_strikes {

using namespace arcstreak;

// Both spells here use these two ranges, but their particle ranges differ: sparks take 3000 to
// 5499 in spell 423 and 200 to 999 in spell 424.
constexpr int kWedgeFirst = 1, kWedgeEnd = 100;
constexpr int kAfterFirst = 100, kAfterEnd = 200;

constexpr SpellFile kCrossingImages[] = {
    {0, "Content/img1/Spell/CLine01_PI.png"},   {1, "Content/img1/Spell/Blur01_RE.png"},
    {2, "Content/img1/Spell/Spark01_PI.png"},   {3, "Content/img1/Spell/Spark02_WH.png"},
    {4, "Content/img1/Spell/Blur01_RE.png"},    {10, "Content/img1/Spell/CLine02_PI.png"},
    {11, "Content/img1/Spell/CLine02_PI.png"},  {20, "Content/img1/Spell/SRing01_PI.png"},
    {21, "Content/img1/Spell/SRing01B_PI.png"}, {30, "Content/img1/Spell/Spear01_RE.png"},
};
constexpr SpellFile kCrossingSounds[] = {{0, "Content/se1/Spell/impact008_2.mp3"},
                                         {1, "Content/se1/Spell/impact008_1.mp3"}};

constexpr SpellFile kArcImages[] = {
    {0, "Content/img1/Spell/CLine01_RE.png"},  {1, "Content/img1/Spell/Blur01_PU.png"},
    {2, "Content/img1/Spell/Spark01_PI.png"},  {3, "Content/img1/Spell/Spark02_WH.png"},
    {4, "Content/img1/Spell/Blur01_RE.png"},   {10, "Content/img1/Spell/SRing01_RE.png"},
    {11, "Content/img1/Spell/Blur01_RE.png"},  {12, "Content/img1/Spell/SRing01B_RE.png"},
    {13, "Content/img1/Spell/CLine01_PU.png"}, {20, "Content/img1/Spell/CLine02_RE.png"},
    {21, "Content/img1/Spell/CLine02_PU.png"}, {30, "Content/img1/Spell/HLight01_RE.png"},
    {31, "Content/img1/Spell/Blur01_PU.png"},
};
constexpr SpellFile kArcSounds[] = {{0, "Content/se1/Spell/impact008_3.mp3"},
                                    {1, "Content/se1/Spell/impact008_2.mp3"},
                                    {2, "Content/se1/Spell/impact008.mp3"}};

void DrawCrossingFrame(CSpell& spell, int f) {
    CGameSystem& sys = *spell.system;
    constexpr int kSparkFirst = 3000, kSparkEnd = 5500;
    spell.DrawScreenDim(f, 60, 220);
    if (f == 1) LoadSpellFiles(spell, kCrossingImages, kCrossingSounds, kFullPaths, kFullPaths);
    if (f == 10 || f == 15 || f == 20) spell.PlaySound(0);
    if (f == 25) spell.PlaySound(1);
    if (f == 10 || f == 15 || f == 20 || f == 25) {
        // The parity of the free record picks the side: an odd one points the wedge at 180
        // degrees, an even one at 0, each up to 12 degrees off. Sides alternate as long as the
        // earlier wedges still hold their records.
        const int j = wedge::FreeRecord(spell, kWedgeFirst, kWedgeEnd);
        if (j >= 0) {
            const int angle = (j % 2 == 1 ? 18000 : 0) + SpellRandSigned(1200);
            // The point is picked in whole pixels and then scaled: x from 320 to 1600 across the
            // screen, y within 240 of the target's centre.
            const int64_t x = int64_t{320 + SpellRand(1280)} * 100;
            const int64_t y = int64_t{spell.TargetCenterY() + SpellRandSigned(240)} * 100;
            wedge::LaunchWedge(spell, kWedgeFirst, kWedgeEnd,
                               {angle, x, y, 160000, 200000, 66, 40000, 600, 800, -40, 400, 35, -20000});
        }
    }
    spell.ForEachLive(kWedgeFirst, kWedgeEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const Corners c = ArcOf(spell, r, 0);
        // The scale drops by 1.2 per age from 10.8 and the rings stop before age 8, so the last
        // one, at age 7, is still 2.4.
        wedge::DrawRings(spell, r, {10.8, 1.2, 8, true, 21, 20});
        wedge::DrawGlow(spell, r, 1.5, 4);
        wedge::DrawBody(spell, r, c, 0);
        wedge::DrawSpear(spell, r, 30, 3000, 20, 1.5);
        plat::SetDrawBright(255, 255, 255);
        // Advance runs before the fields below are read, so length and h are already those of the
        // next frame, while the corners belong to the quad just drawn.
        wedge::Advance(spell, r, r[kPauseMs].Get());
        const int64_t length = r[kLengthScale], h = r[kSinceArrival];
        if (Trailing(r)) {
            wedge::LeaveAfterimage(spell, kAfterFirst, kAfterEnd, r, c);
            EdgeSparks(spell, kSparkFirst, kSparkEnd, r, c, 24);
        }
        if (h >= 5 && h < 7)
            BurstStreaks(spell, 1000, 2000, 2000, 3000, r[kPointX], r[kPointY],
                         {12, 8, SaturateInt(length / 100 + f / 2), 5, 4, SaturateInt(length / 60 + f / 2)});
        // The size bound divides first and then multiplies: a length of 1000 gives 100 x 24 =
        // 2400, and the remainder below 10 is lost.
        if (h >= 5 && h < 9) HitSparks(spell, kSparkFirst, kSparkEnd, r, 16, length * 6, length / 10 * 24, 118);
    });
    UpdateAfterimages(spell, kAfterFirst, kAfterEnd, 0);
    UpdateSparks(spell, kSparkFirst, kSparkEnd, 1);
    UpdateShortStreaks(spell, 1000, 2000, 10, 11);
    UpdateLongStreaks(spell, 2000, 3000, 10);
    // The flash restarts every five frames, in step with the launches: 75, 60, 45, 30, 15, four
    // times over frames 15 to 34.
    if (f >= 15 && f <= 34) WhiteFlash(spell, 75 - ((f - 15) % 5) * 15);
    int shake = 0;
    if (f >= 15 && f <= 29) shake = 30;
    // This takes over from the constant 30 at frame 30 with 24 and falls to 2 at frame 41.
    if (f >= 30 && f <= 41) shake = 84 - 2 * f;
    sys.shakeRequest = shake;
    spell.HitStop(f, 15, 20, 18);
    spell.HitStop(f, 30, 35, 18);
}

// The drifting glows of spell 424: a glow record with its angles in tenths of a degree and an alpha.
constexpr int kGlowFirst = 4200, kGlowEnd = 5000;

void SpawnArcGlow(CSpell& spell, const SpellInt* r, int f) {
    SpellInt* g = spell.SpawnRecord(kGlowFirst, kGlowEnd);
    // When the range is full the glow is dropped before any random number is drawn for it.
    if (!g) return;
    const int64_t angle = r[kAngle];
    g[PARTICLE_X] = r[kPointX] + SpellRandSigned(2000);
    g[PARTICLE_Y] = r[kPointY] + SpellRandSigned(2000);
    g[glow::kSpeed] = SpellRand(10000);
    g[glow::kSpeedDivisor] = SpellRand(15) + 115;
    // The wedge's angle is in 1/100 degree and the glow's in 1/10. A wedge pointing into the left
    // half sends its glows around 210 degrees, up and left; the others go around 330, up and
    // right. Angles from 36000 to 45000 count as right, which is correct because they wrap to 0 to
    // 90 degrees.
    int direction = (angle >= 9000 && angle < 27000 ? 2100 : 3300) + SpellRandSigned(600);
    // One glow in five ignores the wedge and takes a direction anywhere around the circle.
    if (SpellRand(4) == 0) direction = SpellRandSigned(3599);
    g[glow::kDirection] = direction;
    g[glow::kRotation] = 0;
    g[glow::kScale] = SpellRand(1200) + 80;
    g[glow::kRotationStep] = 0;
    // The divisor rises with the frame, so glows spawned later shrink faster: 110 to 115 early on,
    // 113 to 118 at frame 30.
    g[glow::kScaleDivisor] = SpellRand(5) + f / 10 + 110;
    g[glow::kDirectionStep] = 0;
    g[glow::kAlpha] = SpellRand(250) + 500;
    g[glow::kAlphaStep] = -20;
}

void UpdateArcGlows(CSpell& spell) {
    spell.ForEachLive(kGlowFirst, kGlowEnd, SPELL_PARTICLE_INTS, [&](SpellInt* g) {
        // Alpha and both scales get fresh noise on each draw, which makes the glow flicker. The
        // stored values are left alone, so the noise does not build up.
        SpellBlend(plat::kBlendAdd, SpellRandSigned(50) + g[glow::kAlpha]);
        const double size = static_cast<double>(g[glow::kScale]);
        const double turn = Tenths(g[glow::kRotation]);
        DrawRotatedAt(spell, g, size / 500 * (1 + SpellRandSigned(50) / 100.0), turn, 31);
        DrawRotatedAt(spell, g, size / 1000 * (1 + SpellRandSigned(50) / 100.0), turn, 30);
        SpellBlend(plat::kBlendNone, 255);
        // Age 0 marks a free record, so the increment has to precede the two tests that set it to
        // 0; after them it would bring a freed glow back at age 1.
        g[PARTICLE_AGE] += 1;
        const double a = Tenths(g[glow::kDirection]);
        g[PARTICLE_X] += PolarX(g[glow::kSpeed], a);
        g[PARTICLE_Y] += PolarY(g[glow::kSpeed], a);
        // The move above uses the old speed. A speed of 10000 with divisor 120 becomes 8333 for
        // the next frame.
        g[glow::kSpeed] = ScaleDiv(g[glow::kSpeed], 100, g[glow::kSpeedDivisor]);
        g[glow::kDirection] += g[glow::kDirectionStep];
        g[glow::kScale] = ScaleDiv(g[glow::kScale], 100, g[glow::kScaleDivisor]);
        if (g[glow::kScale] < 10) g[PARTICLE_AGE] = 0;
        g[glow::kRotation] += g[glow::kRotationStep];
        g[glow::kAlpha] += g[glow::kAlphaStep];
        // A glow starting at alpha 500 and losing 20 a frame is at 0 after 25 steps and freed on
        // the 26th, unless its size has dropped below 10 first.
        if (g[glow::kAlpha] < 0) g[PARTICLE_AGE] = 0;
    });
}

void DrawArcFrame(CSpell& spell, int f) {
    CGameSystem& sys = *spell.system;
    constexpr int kSparkFirst = 200, kSparkEnd = 1000;
    spell.DrawScreenDim(f, 60, 210);
    if (f == 1) LoadSpellFiles(spell, kArcImages, kArcSounds, kFullPaths, kFullPaths);
    if (f == 10) spell.PlaySound(0);
    if (f == 20) spell.PlaySound(1);
    if (f == 30) spell.PlaySound(2);
    const int tx = spell.TargetCenterX(), ty = spell.TargetCenterY();
    // The centre glow brightens by 15 a frame while the rings fade by 12. At frame 31 the ring
    // alpha is still 8; one frame later it would be negative, which is where this stops.
    if (f < 32) {
        SpellBlend(plat::kBlendAdd, 15 * int64_t{f});
        sys.DrawRotatedImage(tx, ty, 1.0, 0, spell.Image(11), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, 380 - 12 * int64_t{f});
        sys.DrawRotatedImage(tx, ty, 11 - 0.38 * f, 0, spell.Image(12), 1, 0, 1);
        sys.DrawRotatedImage(tx, ty, 11 - 0.38 * f, 0, spell.Image(10), 1, 0, 1);
        // This restores normal drawing after the additive passes.
        SpellBlend(plat::kBlendNone, 255);
    }
    UpdateArcGlows(spell);
    if (f < 44)
        for (int i = 0; i < 4; ++i) {
            // Lines start 320 to 2320 pixels out. With both factors at 100, a distance of 32000
            // gives a base of 20, and a widen of 200 doubles it to 40. Four lines a frame, each
            // freed at age 20, keep about 80 alive, well within the 200 records.
            const int64_t d = int64_t{SpellRand(2000) + 320} * 100;
            const int widen = SpellRand(1200) + 200;
            SpawnConverging(spell, 4000, 4200, {int64_t{tx} * 100, int64_t{ty} * 100},
                            {d, 100, 100, widen, SpellRand(3599), SpellRand(20) + 120});
        }
    UpdateConverging(spell, 4000, 4200, 13, 0);
    if (f == 8 || f == 16 || f == 24) {
        const int j = wedge::FreeRecord(spell, kWedgeFirst, kWedgeEnd);
        if (j >= 0) {
            // An odd record draws its angle from 270 to 450 degrees, the right half, and an even
            // one from 90 to 270, the left half, so successive arcs come from opposite halves
            // while the earlier ones live.
            const int angle = 9000 + SpellRand(18000) + (j % 2 == 1 ? 18000 : 0);
            const int64_t x = int64_t{tx} * 100 + SpellRandSigned(6000);
            const int64_t y = int64_t{ty} * 100 + SpellRandSigned(6000);
            wedge::LaunchWedge(spell, kWedgeFirst, kWedgeEnd,
                               {angle, x, y, 24000, 240000, 70, 50000, 5000, 600, -40, 300, 0, 0});
        }
    }
    spell.ForEachLive(kWedgeFirst, kWedgeEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const Corners c = ArcOf(spell, r, 0);
        wedge::DrawRings(spell, r, {9.6, 0.9, 12, false, 12, 10});
        wedge::DrawGlow(spell, r, 1.0, 4);
        wedge::DrawBody(spell, r, c, 0);
        // The pause is given here as 35, so the 0 stored at launch is not what this call uses. No
        // spear is drawn for these arcs.
        wedge::Advance(spell, r, 35);
        const int64_t inner = r[kInnerRadius], h = r[kSinceArrival];
        if (Trailing(r)) {
            wedge::LeaveAfterimage(spell, kAfterFirst, kAfterEnd, r, c);
            const int64_t mx = (c.x[1] + c.x[2]) / 2, my = (c.y[1] + c.y[2]) / 2;
            // The record is taken before the spark's random values are drawn, as FillSpark
            // expects. The wedge's angle is divided by 10 to get from hundredths to tenths of a
            // degree.
            for (int i = 0; i < 8; ++i)
                if (SpellInt* s = spell.SpawnRecord(kSparkFirst, kSparkEnd))
                    FillSpark(s, {mx + SpellRandSigned(inner / 2), my + SpellRandSigned(inner / 2),
                                  ScaleDiv(inner / 3, SpellRand(100), 100), SpellRand(12) + 112,
                                  static_cast<int>(r[kAngle] / 10), SpellRand(3599),
                                  ScaleDiv(inner / 5, SpellRand(100), 100) + 160, SpellRand(30) + 10,
                                  SpellRand(4) + f / 10 + 104, 0});
        }
        if (h >= 5 && h < 7) BurstStreaks(spell, 1000, 2000, 2000, 3000, r[kPointX], r[kPointY], {10, 8, 4, 4, 3, 6});
        // For four frames after the arrival, each arc adds 8 hit sparks and 4 drifting glows. The
        // glows come after UpdateArcGlows has run, so they first appear in the next frame.
        if (h >= 1 && h < 5) {
            HitSparks(spell, kSparkFirst, kSparkEnd, r, 8, 10000, 3500, 112);
            for (int i = 0; i < 4; ++i)
                SpawnArcGlow(spell, r, f);
        }
    });
    UpdateAfterimages(spell, kAfterFirst, kAfterEnd, 0);
    UpdateSparks(spell, kSparkFirst, kSparkEnd, 1);
    UpdateShortStreaks(spell, 1000, 2000, 20, 21);
    UpdateLongStreaks(spell, 2000, 3000, 20);
    // The 24 frames hold three cycles of eight, matching the spacing of the launches. In each, the
    // flash falls from 80 to 10 and the shake from 30 to 9; outside them the shake is set to 0.
    const bool pulsing = f >= 16 && f <= 39;
    if (pulsing) WhiteFlash(spell, 80 - ((f - 16) % 8) * 10);
    sys.shakeRequest = pulsing ? 30 - ((f - 16) % 8) * 3 : 0;
    spell.HitStop(f, 30, 33, 35);
}

} // namespace character21_strikes

// The hit at frame 28 comes after the last of the four launches at frame 25. The end frame equals
// the length DrawCrossingFrame gives to the screen dim.
int AnimateCrossingSpears(CSpell& spell, int f) {
    spell.endFrame = 60;
    spell.hitFrame = 28;
    if (spell.system) character21_strikes::DrawCrossingFrame(spell, f);
    return spell.FrameResult(f);
}

// The hit at frame 16 coincides with the second launch and the first flash, so the third arc
// starts after it.
int AnimateArcStrikes(CSpell& spell, int f) {
    spell.endFrame = 60;
    spell.hitFrame = 16;
    if (spell.system) character21_strikes::DrawArcFrame(spell, f);
    return spell.FrameResult(f);
}

} // namespace character21

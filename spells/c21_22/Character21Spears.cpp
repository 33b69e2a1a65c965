// Spells 421 and 422: spear thrusts. A wedge of light rushes through the target, a spear flies after it, rings
// shrink on the target and sparks fly; 422 thrusts three times and ends with a red flare and three crossed spears.
#include "spells/c21_22/Character21.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c21_22/Character21Parts.h"
#include "system/CGameSystem.h"

namespace character21 {

namespace character21_spears {

using namespace arcstreak;

// Record ranges are half-open: wedges use 1 to 99 and afterimages 100 to 199. The particle ranges
// used below start at 200 or later; overlapping ranges would let one kind of record be drawn and
// moved as another.
constexpr int kWedgeFirst = 1, kWedgeEnd = 100;
constexpr int kAfterFirst = 100, kAfterEnd = 200;
constexpr wedge::Rings kRings{.base = 8.8, .step = 0.9, .ages = 12, .turned = true, .first = 21, .second = 20};

constexpr SpellFile kSpearImages[] = {
    {0, "Content/img1/Spell/CLine01_PI.png"},  {1, "Content/img1/Spell/Blur01_RE.png"},
    {2, "Content/img1/Spell/Spark01_PI.png"},  {3, "Content/img1/Spell/Spark02_WH.png"},
    {4, "Content/img1/Spell/Blur01_RE.png"},   {10, "Content/img1/Spell/CLine02_PI.png"},
    {11, "Content/img1/Spell/CLine02_RE.png"}, {12, "Content/img1/Spell/Blur01_RE.png"},
    {20, "Content/img1/Spell/SRing01_PI.png"}, {21, "Content/img1/Spell/SRing01B_PI.png"},
    {30, "Content/img1/Spell/Spear01_RE.png"},
};
constexpr SpellFile kSpearSounds[] = {{0, "Content/se1/Spell/impact008_1.mp3"}};

// The number before each path is the index the drawing calls use: UpdateSparks with halo 1 takes
// 1, 2 and 3, the streaks take 10 and 11, the rings 20 and 21, and the closing flare 40 and 41.
constexpr SpellFile kTripleImages[] = {
    {0, "Content/img1/Spell/CLine01_PI.png"},      {1, "Content/img1/Spell/Blur01_RE.png"},
    {2, "Content/img1/Spell/Spark01_PI.png"},      {3, "Content/img1/Spell/Spark02_WH.png"},
    {4, "Content/img1/Spell/Blur01_RE.png"},       {10, "Content/img1/Spell/CLine02_PI.png"},
    {11, "Content/img1/Spell/CLine02_PI.png"},     {20, "Content/img1/Spell/SRing01_PI.png"},
    {21, "Content/img1/Spell/SRing01B_PI.png"},    {30, "Content/img1/Spell/Spear01_RE.png"},
    {40, "Content/img1/Spell/Koukasen02_SP1.png"}, {41, "Content/img1/Spell/Blur01_WH.png"},
};
constexpr SpellFile kTripleSounds[] = {{0, "Content/se1/Spell/zp_van_001.mp3"}};

// The part of a thrust every spear draws the same way: rings, glow, wedge, spear, then the advance.
Corners DrawThrust(CSpell& spell, SpellInt* r) {
    // The corners are taken before Advance shrinks the wedge and are returned, so the afterimage
    // and the edge sparks line up with the quad just drawn.
    const Corners c = ArcOf(spell, r, 0);
    wedge::DrawRings(spell, r, kRings);
    wedge::DrawGlow(spell, r, 1.5, 4);
    wedge::DrawBody(spell, r, c, 0);
    wedge::DrawSpear(spell, r, 30, 3000, 20, 1.5);
    plat::SetDrawBright(255, 255, 255);
    // Advancing comes last, so callers that read the record after this function see its values for
    // the next frame, not those just drawn.
    wedge::Advance(spell, r, r[kPauseMs].Get());
    return c;
}

// The values fill wedge::Launch by position, so their order must follow that struct. The target's
// pixel centre is turned into 1/100 pixel: 960 becomes 96000. The apex distance uses the same
// unit, so a pullIn of 60000 is 600 pixels.
wedge::Launch Thrust(CSpell& spell, int angle, int pullIn, int spread, int pauseMs, int head) {
    return {angle,
            int64_t{spell.TargetCenterX()} * 100,
            int64_t{spell.TargetCenterY()} * 100,
            pullIn,
            300000,
            66,
            80000,
            spread,
            800,
            -40,
            400,
            pauseMs,
            head};
}

void DrawSpearFrame(CSpell& spell, int f) {
    CGameSystem& sys = *spell.system;
    spell.DrawScreenDim(f, 44, 210);
    // Files are loaded on frame 1 alone, so an animation entered at a later frame would have no
    // images or sound from here.
    if (f == 1) {
        LoadSpellFiles(spell, kSpearImages, kSpearSounds, kFullPaths, kFullPaths);
        spell.PlaySound(0);
    }
    // The launch precedes the loop, so the wedge is drawn in its first frame. 7000 is 70 degrees.
    if (f == 10) wedge::LaunchWedge(spell, kWedgeFirst, kWedgeEnd, Thrust(spell, 7000, 60000, 2000, 35, -10000));
    spell.ForEachLive(kWedgeFirst, kWedgeEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const Corners c = DrawThrust(spell, r);
        const int64_t inner = r[kInnerRadius];
        const int64_t length = r[kLengthScale];
        if (Trailing(r)) {
            wedge::LeaveAfterimage(spell, kAfterFirst, kAfterEnd, r, c);
            // Corners 1 and 2, counted from 0, bound the wedge's far edge; their midpoint is where
            // the glows start.
            const int64_t mx = (c.x[1] + c.x[2]) / 2, my = (c.y[1] + c.y[2]) / 2;
            // Scatter, speed and size all follow the inner radius, so the trail tightens as the
            // wedge closes in. At a radius of 20000 the speed lies between 10 and 100 percent of
            // 10000, that is 1000 to 10000.
            for (int i = 0; i < 24; ++i)
                SpawnGlow(spell, 8000, 10000,
                          {.x = mx + SpellRandSigned(inner / 2),
                           .y = my + SpellRandSigned(inner / 2),
                           .speed = ScaleDiv(inner / 2, SpellRand(90) + 10, 100),
                           .speedDivisor = SpellRand(10) + 110,
                           .direction = r[kAngle].Get(),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = ScaleDiv(inner / 5, SpellRand(100), 100) + 40,
                           .scaleDivisor = SpellRand(5) + 110,
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 1});
        }
        const int64_t h = r[kSinceArrival];
        if (h == 5 || h == 6)
            spell.SpawnBurst(6000, 8000, r[kPointX].Get(), r[kPointY].Get(), 160, 20, 1200, 16, 12, 6, 5, 420, -30, 560,
                             -30, 10);
        // These glows fly around 330 degrees, up and to the right on screen, spread by 45 degrees
        // to either side, whatever the wedge's own angle is.
        if (h >= 1 && h <= 4)
            for (int i = 0; i < 16; ++i)
                SpawnGlow(spell, 8000, 10000,
                          {.x = r[kPointX] + SpellRandSigned(2000),
                           .y = r[kPointY] + SpellRandSigned(2000),
                           .speed = ScaleDiv(inner / 2, SpellRand(90) + 10, 100),
                           .speedDivisor = SpellRand(15) + 115,
                           .direction = 33000 + SpellRandSigned(4500),
                           .directionStep = SpellRandSigned(200),
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SpellRand(length / 3 * 2) + 100,
                           .scaleDivisor = SpellRand(8) + 118,
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 1});
    });
    // The updates follow the loop, so afterimages and particles spawned in this frame are also
    // drawn in it.
    UpdateAfterimages(spell, kAfterFirst, kAfterEnd, 0);
    spell.UpdateBurstParticles(6000, 8000);
    spell.UpdateGlowParticles(8000, 10000, 20, 50);
    if (f >= 16 && f <= 25) WhiteFlash(spell, 100 - 10 * (f - 16));
    // The request is written every frame, so the 0 outside frames 12 to 23 ends the shake. It
    // falls from 36 to 3.
    sys.shakeRequest = f >= 12 && f <= 23 ? 36 - 3 * (f - 12) : 0;
    spell.HitStop(f, 16, 20, 35);
}

// The flare and the three crossed spears on the target from the impact on.
void DrawCrossedSpears(CSpell& spell, int f) {
    CGameSystem& sys = *spell.system;
    const int x = spell.TargetCenterX(), y = spell.TargetCenterY();
    // Time counts from frame 40, the first frame the caller draws this. The red flare's alpha
    // starts at 300 and reaches 0 at frame 50; the spears start at 450 and reach 0 at frame 55.
    const int64_t t = int64_t{f} - 40;
    SpellBlend(plat::kBlendAdd, 300 - 30 * t);
    plat::SetDrawBright(255, 50, 50);
    // Under additive blending, the second identical draw adds the light again; the white cores
    // below use the same means.
    for (int i = 0; i < 2; ++i)
        sys.DrawRotatedImage(x, y, 5.0, 3.1415922, spell.Image(40), 1, 0, 1);
    SpellBlend(plat::kBlendAdd, 450 - 30 * t);
    plat::SetDrawBright(255, 255, 255);
    // These are 30 and 150 degrees in radians, the directions of the first two thrusts. The larger
    // spear at 90 degrees matches the third.
    for (double angle : {0.5235987, 2.6179935}) {
        sys.DrawRotatedImageXY(x, y, 9.0, 1.0, angle, spell.Image(1), 1);
        for (int i = 0; i < 2; ++i)
            sys.DrawRotatedImageXY(x, y, 7.0, 0.5, angle, spell.Image(41), 1);
    }
    sys.DrawRotatedImage(x, y, 2.0, 0.5235987, spell.Image(30), 1, 0, 1);
    sys.DrawRotatedImage(x, y, 2.0, 2.6179935, spell.Image(30), 1, 0, 1);
    sys.DrawRotatedImage(x, y, 2.5, 1.5707961, spell.Image(30), 1, 0, 1);
}

void DrawTripleFrame(CSpell& spell, int f) {
    CGameSystem& sys = *spell.system;
    spell.DrawScreenDim(f, 74, 210);
    if (f == 1) {
        LoadSpellFiles(spell, kTripleImages, kTripleSounds, kFullPaths, kFullPaths);
        spell.PlaySound(0);
    }
    if (f >= 40) DrawCrossedSpears(spell, f);
    // The free record's number picks the angle: record 1 gives 3000, or 30 degrees, and record 2
    // gives 15000, or 150 degrees. The second thrust gets its own direction because the first
    // wedge still holds record 1.
    if (f == 8 || f == 16) {
        const int j = wedge::FreeRecord(spell, kWedgeFirst, kWedgeEnd);
        if (j >= 0)
            wedge::LaunchWedge(spell, kWedgeFirst, kWedgeEnd,
                               Thrust(spell, (j - 1) * 12000 + 3000, 80000, 1500, 35, -20000));
    }
    if (f == 36) wedge::LaunchWedge(spell, kWedgeFirst, kWedgeEnd, Thrust(spell, 9000, 120000, 3000, 50, -20000));
    spell.ForEachLive(kWedgeFirst, kWedgeEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const Corners c = DrawThrust(spell, r);
        const int64_t length = r[kLengthScale];
        if (Trailing(r)) {
            wedge::LeaveAfterimage(spell, kAfterFirst, kAfterEnd, r, c);
            EdgeSparks(spell, 200, 1000, r, c, 24);
        }
        const int64_t h = r[kSinceArrival];
        // On two frames this throws 12 x 8 short and 5 x 4 long streaks. The width bounds grow
        // with the frame: a length of 1200 at frame 20 gives 12 + 10 = 22 for the short ones.
        if (h == 5 || h == 6)
            BurstStreaks(spell, 1000, 2000, 2000, 3000, r[kPointX], r[kPointY],
                         {12, 8, SaturateInt(length / 100 + f / 2), 5, 4, SaturateInt(length / 60 + f / 2)});
        if (h >= 1 && h <= 4) HitSparks(spell, 200, 1000, r, 16, length * 3, length / 3 * 2, 118);
    });
    UpdateAfterimages(spell, kAfterFirst, kAfterEnd, 0);
    UpdateSparks(spell, 200, 1000, 1);
    UpdateShortStreaks(spell, 1000, 2000, 10, 11);
    UpdateLongStreaks(spell, 2000, 3000, 10);
    if (f >= 16 && f <= 22) WhiteFlash(spell, 70 - 10 * (f - 16));
    if (f >= 24 && f <= 30) WhiteFlash(spell, 70 - 10 * (f - 24));
    if (f >= 42 && f <= 51) WhiteFlash(spell, 100 - 10 * (f - 42));
    // The three windows do not overlap, so each frame takes its shake from one line at most. The
    // last runs from 60 at frame 40 down to 4 at frame 54.
    int shake = 0;
    if (f >= 16 && f <= 23) shake = 24 - 3 * (f - 16);
    if (f >= 24 && f <= 31) shake = 24 - 3 * (f - 24);
    if (f >= 40 && f <= 54) shake = 220 - 4 * f;
    sys.shakeRequest = shake;
    spell.HitStop(f, 24, 28, 18);
    spell.HitStop(f, 40, 48, 18);
}

} // namespace character21_spears

// The end frame equals the length given to DrawScreenDim, so change the two together. Without a
// system nothing is drawn, but the timing is still set and the frame result returned.
int AnimateSpear(CSpell& spell, int f) {
    spell.endFrame = 44;
    spell.hitFrame = 12;
    if (spell.system) character21_spears::DrawSpearFrame(spell, f);
    return spell.FrameResult(f);
}

// The hit falls on frame 40, when DrawCrossedSpears begins and the second hit stop opens; these
// belong together when the timing changes.
int AnimateTripleSpear(CSpell& spell, int f) {
    spell.endFrame = 74;
    spell.hitFrame = 40;
    if (spell.system) character21_spears::DrawTripleFrame(spell, f);
    return spell.FrameResult(f);
}

} // namespace character21

// The row burst of spell 603 (629 draws it without the mandala): closing flash and converging lines before the
// impact, then rings, a light burst, splashes, a glow, streaks, shards and sparks thrown from the centre, a white
// flash and a shake. 618 draws several of these layers around its target.
#include "spells/c30_31/Character30.h"

#include "platform/plat.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "spells/effects/strikes/LightStrike.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character30 {

// Burst keeps a reference to the settings it is given, so they must outlive it; this one has
// static storage. The end frame also sets the length of the screen dim.
const RowBurst kRowBurst603 = {
    .hitFrame = 16, .endFrame = 48, .dim = 220, .sound = "Content/se1/Spell/00603.ogg", .mandala = true};

namespace rowburst {

namespace rowburstdetail {

// Used both to spawn and to update the splashes; the two calls must name the same range.
constexpr int kSplashFirst = 3200, kSplashEnd = 3300;

// Record fields of the thrown layers (angles in tenths of a degree).
constexpr int kDistance = 3, kScaleX = 4, kScaleY = 5, kAngle = 6, kDivisor = 7, kAlpha = 8, kSpeed = 9, kThin = 10;
// These indices overlap those of the thrown layers: field 3 is a speed here but a distance there.
// A record therefore makes sense only to the layer whose range it came from.
constexpr int kSparkSpeed = 3, kSparkDivisor = 4, kSparkDirection = 5, kSparkRotation = 6, kSparkSize = 7,
              kSparkRotationStep = 8, kSparkTurn = 10;

// Spawn and Update both take this one set, so the lines are updated in the very range they were
// spawned in. The image is a slot number that each spell using the layer has to load.
constexpr converginglines::LineSet kLines = {.first = kLineFirst,
                                             .end = kLineEnd,
                                             .recordInts = SPELL_PARTICLE_INTS,
                                             .lengthRange = 1200,
                                             .shrinkBase = 120,
                                             .shrinkRange = 20,
                                             .lengthDivisor = 0,
                                             .image = 2,
                                             .imageRange = 0};

// The point at the record's distance along its angle, in pixels.
int PointX(const SpellInt* r) {
    // The record's own position stays at the centre and only the distance grows. A distance of
    // 13000 at angle 0 gives a point 130 px to the right of it.
    return SpellPixels(r[PARTICLE_X] + PolarX(r[kDistance], Tenths(r[kAngle])));
}
int PointY(const SpellInt* r) {
    return SpellPixels(r[PARTICLE_Y] + PolarY(r[kDistance], Tenths(r[kAngle])));
}

} // namespace rowburstdetail

using namespace rowburstdetail;

// Starts at strength 300 on frame 18 and loses 24 a frame, so frame 30, at 12, is the last with a
// positive value. Meanwhile the image grows from 5 by 0.2 a frame.
void LightBurst(CSpell& s, int f, int x, int y) {
    if (f < 18) return;
    BlendAdd(732 - 24 * int64_t{f});
    plat::SetDrawBright(128, 150, 255);
    DrawRotated(s, x, y, 5 + 0.2 * (f - 18), 0, 25);
    BlendNone();
    // The bluish tint is a global draw setting; without this line it would colour whatever is
    // drawn next.
    plat::SetDrawBright(255, 255, 255);
}

// Closes in over the fifteen frames before the impact: the glow shrinks from 9.45 to 1.75 and the
// two rings from 12.6 to 2.8. The glow brightens from 12 while the rings dim from 460, and both
// meet at 180 on frame 15. The upper frame limit also keeps the scales positive, since the rings
// would reach 0 at frame 19.
void OpeningFlash(CSpell& s, int f, int cx, int cy) {
    if (f < 1 || f > 15) return;
    const double x = f;
    SpellBlend(plat::kBlendAdd, 12 * f);
    DrawRotated(s, cx, cy, 10 - 0.55 * x, 0, 1);
    SpellBlend(plat::kBlendAdd, 480 - 20 * f);
    DrawRotated(s, cx, cy, 13.3 - 0.7 * x, 0, 10);
    DrawRotated(s, cx, cy, 13.3 - 0.7 * x, 0, 0);
    SpellBlend(plat::kBlendNone, 255);
}

// Two glows start together at 300 on frame 16. The wide one reaches 0 on frame 36, the small core
// only on frame 46.
void Glow(CSpell& s, int f, int cx, int cy) {
    if (f < 16) return;
    const double t = static_cast<double>(f) - 16;
    BlendAdd(540 - 15 * int64_t{f});
    DrawRotated(s, cx, cy, 4 + 0.1 * t, 0, 7);
    BlendAdd(460 - 10 * int64_t{f});
    DrawRotated(s, cx, cy, 0.5 + 0.01 * t, 0, 1);
    BlendNone();
}

void ConvergingLines(CSpell& s, int f, int cx, int cy) {
    if (f >= 1 && f <= 9) converginglines::Spawn(s, kLines, cx, cy, 5);
    // Runs on every frame, not just while spawning, so that lines made up to frame 9 can finish
    // their way.
    converginglines::Update(s, kLines);
}

// Throws 20 bundles of up to eight streaks on each frame from 18 to lastSpawn, then draws and
// moves the live ones. Callers must keep calling it after lastSpawn, or streaks already in flight
// would vanish.
void Streaks(CSpell& s, int f, int lastSpawn, int cx, int cy) {
    for (int b = 0; f >= 18 && f <= lastSpawn && b < 20; ++b) {
        // Drawn once per bundle, so its streaks share a rough distance, width and direction; the
        // angle of each then differs by no more than about 3 degrees.
        const int c = SpellRand(40), d = SpellRand(4), e = SpellRand(3599);
        for (int i = 0; i < 8; ++i) {
            SpellInt* r = s.SpawnRecord(kStreakFirst, kStreakEnd);
            // Leaves only this bundle; later bundles still try, and find no record either if the
            // range is full.
            if (!r) break;
            r[PARTICLE_X] = int64_t{cx} * 100;
            r[PARTICLE_Y] = int64_t{cy} * 100;
            r[kDistance] = (int64_t{c} + SpellRand(20) + 110) * 100;
            r[kScaleX] = d + SpellRand(24) + 4;
            r[kScaleY] = SpellRand(120) + 5;
            r[kAngle] = e + SpellRand(60) - 30;
            r[kDivisor] = SpellRand(10) + 110;
            // Losing 60 a frame, a streak fades out after five to ten frames, well before the age
            // limit ends it.
            r[kAlpha] = SpellRand(300) + 300;
            r[kSpeed] = SpellRand(1200) + 1200;
            r[kThin] = SpellRand(12) + 70;
        }
    }
    CGameSystem& sys = *s.system;
    // The first of two passes puts down all the alpha-blended streaks, about 9 percent larger
    // through the divisor 92, so that the additive pass lies on top of every one. It must not
    // change the records, or the two pictures of a streak would come apart.
    s.ForEachLive(kStreakFirst, kStreakEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAlpha, r[kAlpha] / 2);
        sys.DrawRotatedImageXY(PointX(r), PointY(r), static_cast<double>(r[kScaleX]) / 92,
                               static_cast<double>(r[kScaleY]) / 92, Tenths(r[kAngle]), s.Image(3), 1);
    });
    s.ForEachLive(kStreakFirst, kStreakEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kAlpha] / 4);
        sys.DrawRotatedImageXY(PointX(r), PointY(r), static_cast<double>(r[kScaleX]) / 100,
                               static_cast<double>(r[kScaleY]) / 100, Tenths(r[kAngle]), s.Image(6), 1);
        ++r[PARTICLE_AGE];
        // Age 0 gives the record back for reuse.
        if (r[PARTICLE_AGE] > 49) r[PARTICLE_AGE] = 0;
        r[kDistance] += r[kSpeed];
        // Here the divisor slows: a speed of 2400 with divisor 120 becomes 2000. The same field
        // shortens the streak, while kThin narrows it as a percentage.
        r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kDivisor]);
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kThin], 100);
        r[kScaleY] = ScaleDiv(r[kScaleY], 100, r[kDivisor]);
        r[kAlpha] -= 60;
    });
    SpellBlend(plat::kBlendNone, 255);
}

// Built like Streaks, with eight bundles of three, but drawn in one additive pass. Shards keep
// their speed and end by becoming too short rather than by slowing down.
void Shards(CSpell& s, int f, int lastSpawn, int cx, int cy) {
    for (int b = 0; f >= 18 && f <= lastSpawn && b < 8; ++b) {
        const int c = SpellRand(50), d = SpellRand(6), e = SpellRand(3599);
        for (int i = 0; i < 3; ++i) {
            SpellInt* r = s.SpawnRecord(kShardFirst, kShardEnd);
            if (!r) break;
            r[PARTICLE_X] = int64_t{cx} * 100;
            r[PARTICLE_Y] = int64_t{cy} * 100;
            r[kDistance] = (int64_t{c} + SpellRand(20) + 190) * 100;
            r[kScaleX] = d + SpellRand(44) + 2;
            r[kScaleY] = SpellRand(1500) + 100;
            r[kAngle] = e + SpellRand(60) - 30;
            // Despite the shared field, this is a percentage to multiply by, between 60 and 80,
            // not a number to divide by as in the streaks.
            r[kDivisor] = 80 - SpellRand(20);
            r[kAlpha] = SpellRand(300) + 300;
            r[kSpeed] = SpellRand(2400) + 1200;
            r[kThin] = SpellRand(12) + 90;
        }
    }
    CGameSystem& sys = *s.system;
    s.ForEachLive(kShardFirst, kShardEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        sys.DrawRotatedImageXY(PointX(r), PointY(r), static_cast<double>(r[kScaleX]) / 100,
                               static_cast<double>(r[kScaleY]) / 1000, Tenths(r[kAngle]), s.Image(3), 1);
        SpellBlend(plat::kBlendNone, 255);
        ++r[PARTICLE_AGE];
        if (r[PARTICLE_AGE] > 49) r[PARTICLE_AGE] = 0;
        r[kDistance] += r[kSpeed];
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kThin], 100);
        r[kScaleY] = ScaleDiv(r[kScaleY], r[kDivisor], 100);
        // Besides the percentage, a fixed amount comes off, so the length is sure to fall below 1.
        // A length of 100 at 60 percent goes 45, 12, then negative, and the shard is freed on its
        // third frame.
        r[kScaleY] -= 15;
        if (r[kScaleY] < 1) r[PARTICLE_AGE] = 0;
        r[kAlpha] -= 30;
    });
}

void Sparks(CSpell& s, int f, int cx, int cy) {
    lightstrike::StrikeSparks(s, f, cx, cy);
}

// Draws each record, then moves, turns and resizes it for the next frame. The caller must have set
// all the spark and splash fields at spawning; the speed divisor must not be 0, even for a splash
// that stands still.
void UpdateSplashes(CSpell& s, int first, int end, int image) {
    // Never freed by their alpha: once faded they stay, invisible.
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kSplashAlpha]);
        DrawRotatedAt(s, r, static_cast<double>(r[kSparkSize]) / 800, Tenths(r[kSparkRotation]), image);
        ++r[PARTICLE_AGE];
        const double direction = Tenths(r[kSparkDirection]);
        r[PARTICLE_X] += PolarX(r[kSparkSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[kSparkSpeed], direction);
        r[kSparkSpeed] = ScaleDiv(r[kSparkSpeed], 100, r[kSparkDivisor]);
        r[kSparkDirection] += r[kSparkTurn];
        r[kSparkSize] = ScaleDiv(r[kSparkSize], r[kSplashGrowth], 100);
        if (r[kSparkSize] < 10) r[PARTICLE_AGE] = 0;
        r[kSparkRotation] += r[kSparkRotationStep];
        // A growth of 110 gives factors of 1.10, 1.08, 1.06, 1.04 and 1.02 and then rests at 100,
        // leaving the size about a third larger. A growth starting below 100 is left alone, so
        // such a record shrinks until it drops under 10 and is freed.
        if (r[kSplashGrowth] > 100) r[kSplashGrowth] -= 2;
        r[kSplashAlpha] += r[kSplashAlphaStep];
        // Stops the fade just below zero, so the alpha does not sink further for as long as the
        // record lives.
        if (r[kSplashAlpha] < 0) r[kSplashAlphaStep] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

} // namespace rowburst

namespace character30burst {

// Slots 40 and 41 are for Rings and 32 is for Splashes; most of the others are read by slot number
// in the rowburst layers, so renumbering one here means changing those too.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/SRing01_PH.png"},   {1, "Content/img1/Spell/Blur01_PH.png"},
    {2, "Content/img1/Spell/CLine01_PH.png"},   {3, "Content/img1/Spell/CLine02_PH.png"},
    {6, "Content/img1/Spell/CLine02_PU.png"},   {7, "Content/img1/Spell/Blur01_PU.png"},
    {8, "Content/img1/Spell/Spark01_PH.png"},   {9, "Content/img1/Spell/Spark02_WH.png"},
    {10, "Content/img1/Spell/SRing01B_PH.png"}, {25, "Content/img1/Spell/Koukasen02_SP1.png"},
    {32, "Content/img1/Spell/Blood01_RE.png"},  {40, "Content/img1/Spell/SRing01B_PU.png"},
    {41, "Content/img1/Spell/SRing04_WH.png"},
};
// Kept apart so that a burst without the mandala need not load the two pictures drawn by Mandala.
constexpr SpellFile kMandalaImages[] = {
    {22, "Content/img1/Spell/Blur01_PU.png"},
    {50, "Content/img1/Spell/Mandara_30Dulva_01_YE.png"},
};

// Run plays one frame by drawing the layers from back to front, so the order of its calls decides
// what covers what. Most layers are the shared rowburst functions, while the mandala, rings and
// splashes belong to this class alone. The horizontal position is fixed at 960 and only the height
// follows the target. The object itself keeps no progress: the frame number and the spell's
// records carry it.
class Burst {
public:
    Burst(CSpell& s, const RowBurst& look) : s_(s), sys_(*s.system), look_(look) {}

    void Run(int f) {
        s_.DrawScreenDim(f, look_.endFrame, look_.dim);
        if (f == 1) {
            // A look without a sound leaves the pointer null, and the load is skipped.
            if (look_.sound) s_.LoadSoundAt(0, look_.sound);
            // The mandala's glow (slot 22) loads in its place among the shared images.
            LoadImageFilesBySlot(
                s_, kImages, look_.mandala ? std::span<const SpellFile>(kMandalaImages) : std::span<const SpellFile>());
        }
        if (look_.mandala) Mandala(f);
        const int y0 = s_.TargetBaseY();
        // Rings counts its time from frame 12, so this test keeps that time from being negative.
        if (f >= 12) Rings(f, y0);
        rowburst::LightBurst(s_, f, 960, y0 - 60);
        Splashes(f, y0);
        rowburst::OpeningFlash(s_, f, 960, y0);
        rowburst::Glow(s_, f, 960, y0);
        rowburst::ConvergingLines(s_, f, 960, y0);
        rowburst::Streaks(s_, f, 22, 960, y0);
        rowburst::Shards(s_, f, 22, 960, y0);
        rowburst::Sparks(s_, f, 960, y0);
        // The white falls from 70 on frame 16 to 7 on frame 25, a little weaker than in 618.
        if (f >= 16 && f <= 25) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 182 - 7 * f);
        sys_.shakeRequest = f >= 16 && f <= 23 ? (24 - f) * 8 : 0;
        s_.HitStop(f, 19, 22, 35);
    }

private:
    // Visible on frames 16 to 35, dimming from 260 to 70 and then cut off. The glow is drawn
    // before the screen blend begins, so only the mandala picture falls inside it.
    void Mandala(int f) {
        const int y = s_.TargetBaseY() - 80;
        const bool shown = f >= 16 && f <= 35;
        if (shown) {
            SpellBlend(plat::kBlendAdd, 420 - 10 * f);
            DrawRotated(s_, 960, y, 5 + 0.05 * f, 0, 22);
        }
        // Begun and ended on every frame, shown or not, so the pair stays matched.
        sys_.BeginScreenBlend();
        if (shown) {
            SpellBlend(plat::kBlendAdd, 420 - 10 * f);
            DrawRotated(s_, 960, y, 0.75 + 0.0025 * f, 0, 50);
        }
        sys_.EndScreenBlend();
    }

    void Rings(int f, int y0) {
        const int t = f - 12;
        // Rises slowly from 0 on frame 12 to 135 on frame 21, jumps to 300 on frame 22 and is down
        // to 0 on frame 37.
        SpellBlend(plat::kBlendAdd, f <= 21 ? 15 * f - 180 : 740 - 20 * int64_t{f});
        const double x = t;
        const double scales[] = {0.05 * x + 0.5 + CGameSystem::TweenReal(4.0, 12, TWEEN_EASE_IN, 2, t),
                                 0.1 * x + 0.5 + CGameSystem::TweenReal(8.0, 12, TWEEN_EASE_IN, 4, t),
                                 0.1 * x + 0.5 + CGameSystem::TweenReal(12.0, 12, TWEEN_EASE_IN, 4, t)};
        // Each picture is listed twice because a second additive draw doubles its light; with
        // three scales that makes twelve draws a frame.
        for (double scale : scales)
            for (int image : {40, 40, 41, 41})
                DrawRotated(s_, 960, y0, scale, 0, image);
        SpellBlend(plat::kBlendNone, 255);
    }

    void Splashes(int f, int y0) {
        using namespace rowburst;
        using namespace rowburst::rowburstdetail;
        // One splash a frame at first and one more every third frame: one on 18 to 20, two on 21
        // to 23, three on 24 to 26 and four on 27. These 22 fit easily in the range, which matters
        // because faded splashes keep their records.
        for (int i = 0; f >= 18 && f <= 27 && i < (f - 18) / 3 + 1; ++i) {
            SpellInt* r = s_.SpawnRecord(kSplashFirst, kSplashEnd);
            if (!r) break;
            // The spread widens with time, from 676 px on frame 18 to 964 px on frame 27.
            r[PARTICLE_X] = 96000 + SpellRandSigned(3200 * int64_t{f} + 10000);
            r[PARTICLE_Y] = int64_t{y0} * 100 + SpellRandSigned(3200 * int64_t{f} + 10000);
            // With no speed, turn or rotation step, these splashes stay where they appear and only
            // grow and fade.
            r[kSparkSpeed] = 0;
            r[kSparkDivisor] = 115 + SpellRand(15);
            r[kSparkDirection] = SpellRandSigned(3599);
            r[kSparkRotation] = SpellRandSigned(3599);
            r[kSparkSize] = 240 + SpellRand(20 * int64_t{f} + 360);
            r[kSparkRotationStep] = 0;
            r[kSplashGrowth] = 110;
            r[kSparkTurn] = 0;
            r[kSplashAlpha] = 300 + SpellRand(300);
            r[kSplashAlphaStep] = -30 - SpellRand(6);
        }
        rowburst::UpdateSplashes(s_, kSplashFirst, kSplashEnd, 32);
    }

    CSpell& s_;
    CGameSystem& sys_;
    const RowBurst& look_;
};

} // namespace character30burst

// The look is passed on to Burst's constructor, while its hit and end frames go to RunAnimation.
int AnimateRowBurst(CSpell& spell, int frame, const RowBurst& look) {
    return RunAnimation<character30burst::Burst>(spell, frame, look.hitFrame, look.endFrame, look);
}

} // namespace character30

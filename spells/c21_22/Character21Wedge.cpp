// Spells 425 and 426: a wedge of light slides from beyond the lower left of the target through it toward a point up
// and to the right, while streaks converge on a point further up-right, sparks fly off the wedge and streaks burst
// out of the target. 426 is the larger form: a wider, farther wedge, more streaks, a side glow, a second magic
// circle, a growing flare over the target and flattened rings along the wedge's edge.
#include "spells/c21_22/Character21.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c21_22/Character21Parts.h"
#include "spells/effects/glows/DriftingSparks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character21 {

namespace character21_wedge {

using namespace arcstreak;

// Record slots are split by kind, each range starting where another ends, so that a loop over one
// kind does not pick up another's records. The burst streaks use 1000 to 2000 and 2000 to 3000,
// written as plain numbers in StepWedge and DrawFrame; keep both places in step.
constexpr int kWedgeFirst = 1, kWedgeEnd = 100;
constexpr int kAfterFirst = 100, kAfterEnd = 200;
constexpr int kSparkFirst = 200, kSparkEnd = 1000;
// Used by the larger form alone. It overlaps the streaks of 425, which start at 3000, while 426
// starts its streaks at 3100 to leave these slots free.
constexpr int kRingFirst = 3000, kRingEnd = 3100;
constexpr wedge::Rings kRings{.base = 8.8, .step = 0.9, .ages = 12, .turned = true, .first = 21, .second = 20};
// In radians, 45 degrees. This is the wedge's heading of -45 degrees plus 90, so flattened images
// on the target lie across its path, as the circles in DrawCircles do.
constexpr double kQuarterTurn = 0.78539805;

// The numbers that set the larger form apart.
struct Variant {
    int end, pullIn, spread, streakFirst;
    // The last frames are inclusive and the counts are per frame: 425's first wave makes 39 x 2 =
    // 78 streaks, and its second, frames 18 to 35, makes 18 x 3 = 54.
    int firstLast, firstCount, secondLast, secondCount, secondBase, secondSpread;
    // The spark limits are compared with the wedge's count since arrival, not with the spell's
    // frame.
    int hitSparkFrom, hitSparkTo, hitStopMs;
    bool large;
};
constexpr Variant kSpell425{.end = 60,
                            .pullIn = 100000,
                            .spread = 2000,
                            .streakFirst = 3000,
                            .firstLast = 39,
                            .firstCount = 2,
                            .secondLast = 35,
                            .secondCount = 3,
                            .secondBase = 1500,
                            .secondSpread = 300,
                            .hitSparkFrom = 1,
                            .hitSparkTo = 4,
                            .hitStopMs = 18,
                            .large = false};
constexpr Variant kSpell426{.end = 70,
                            .pullIn = 150000,
                            .spread = 3000,
                            .streakFirst = 3100,
                            .firstLast = 43,
                            .firstCount = 3,
                            .secondLast = 47,
                            .secondCount = 4,
                            .secondBase = 1550,
                            .secondSpread = 400,
                            .hitSparkFrom = 3,
                            .hitSparkTo = 6,
                            .hitStopMs = 50,
                            .large = true};

constexpr SpellFile kImages425[] = {
    {0, "Content/img1/Spell/CLine01_PI.png"},   {1, "Content/img1/Spell/Blur01_PU.png"},
    {2, "Content/img1/Spell/Spark01_RE.png"},   {3, "Content/img1/Spell/Spark02_WH.png"},
    {4, "Content/img1/Spell/Blur01_RE.png"},    {10, "Content/img1/Spell/CLine02_PU.png"},
    {11, "Content/img1/Spell/CLine02_PU.png"},  {20, "Content/img1/Spell/SRing01_PU.png"},
    {21, "Content/img1/Spell/SRing01B_PU.png"}, {30, "Content/img1/Spell/MagicCircle02_RE.png"},
    {31, "Content/img1/Spell/SRing02_RE.png"},
};
// The numbers are the slots that Image() takes. Slots shared with 425 must keep their role,
// because the same drawing code uses them for both forms; slot 32 is read only on the larger
// form's path.
constexpr SpellFile kImages426[] = {
    {0, "Content/img1/Spell/CLine01_PI.png"},   {1, "Content/img1/Spell/Blur01_PU.png"},
    {2, "Content/img1/Spell/Spark01_RE.png"},   {3, "Content/img1/Spell/Spark02_WH.png"},
    {4, "Content/img1/Spell/Blur01_RE.png"},    {10, "Content/img1/Spell/CLine02_PU.png"},
    {11, "Content/img1/Spell/CLine02_PU.png"},  {20, "Content/img1/Spell/SRing01_PU.png"},
    {21, "Content/img1/Spell/SRing01B_PU.png"}, {30, "Content/img1/Spell/MagicCircle02_PU.png"},
    {31, "Content/img1/Spell/SRing02_PU.png"},  {32, "Content/img1/Spell/Koukasen02_SP1.png"},
};
constexpr SpellFile kSounds425[] = {
    {0, "Content/se1/Spell/impact008_4.mp3"},
    {1, "Content/se1/Spell/charge004_1.mp3"},
    {2, "Content/se1/Spell/impact001.mp3"},
    {3, "Content/se1/Spell/wind003_1.mp3"},
};
constexpr SpellFile kSounds426[] = {
    {0, "Content/se1/Spell/impact008_5.mp3"}, {1, "Content/se1/Spell/charge004_1.mp3"},
    {2, "Content/se1/Spell/impact001.mp3"},   {3, "Content/se1/Spell/wind003_1.mp3"},
    {4, "Content/se1/Spell/impact005.mp3"},   {5, "Content/se1/Spell/charge001.mp3"},
    {6, "Content/se1/Spell/curse003.mp3"},
};

// The streaks close in on a point 1200 pixels up and to the right of the target.
ConvergingOrigin Origin(const CSpell& spell) {
    // Positions are in 1/100 pixel. 84852 is 848.52 pixels on each axis, and 848.52 x 1.4142 gives
    // the 1200; y grows downward, so subtracting moves the point up.
    return {int64_t{spell.TargetCenterX()} * 100 + 84852, int64_t{spell.TargetCenterY()} * 100 - 84852};
}

void SpawnStreaks(CSpell& spell, int f, const Variant& v) {
    // Must equal the end used in UpdateStreaks, or streaks spawned past it would neither move nor
    // be drawn.
    const int end = kRingFirst + 1000;
    if (f >= 1 && f <= v.firstLast)
        for (int i = 0; i < v.firstCount; ++i) {
            const int64_t distance = int64_t{SpellRand(2000) + 1000} * 100;
            const int widen = SpellRand(1200) + 200;
            // Tenths of a degree around 135, the direction from the convergence point back down
            // through the target; the signed 45 degrees makes a fan from 90 to 180.
            const int direction = SpellRandSigned(450) + 1350;
            SpawnConverging(spell, v.streakFirst, end, Origin(spell),
                            {distance, 100, 10, widen, direction, SpellRand(20) + 125});
        }
    // The second wave overlaps the first and is narrower, still centred on 135 degrees: 425 takes
    // 150 less up to 30, so 120 to 150, and 426 takes 155 less up to 40, so 115 to 155.
    if (f >= 18 && f <= v.secondLast)
        for (int i = 0; i < v.secondCount; ++i) {
            const int64_t distance = int64_t{SpellRand(2000) + 1000} * 100;
            const int widen = SpellRand(1200) + 200;
            const int direction = v.secondBase - SpellRand(v.secondSpread);
            SpawnConverging(spell, v.streakFirst, end, Origin(spell),
                            {distance, 136, 100, widen, direction, SpellRand(20) + 115});
        }
}

void UpdateStreaks(CSpell& spell, const Variant& v) {
    const int end = kRingFirst + 1000;
    if (!v.large) {
        UpdateConverging(spell, v.streakFirst, end, 1, 0);
        return;
    }
    // The larger form draws its streaks twice bright, then twice darkened underneath the light.
    spell.ForEachLive(v.streakFirst, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, 200);
        DrawConverging(spell, r, 2, 1);
    });
    // Records advance in this second pass alone. Advancing them in the first as well would move
    // each streak twice a frame and set the dark copy off from the bright one.
    spell.ForEachLive(v.streakFirst, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAlpha, 200);
        plat::SetDrawBright(50, 50, 50);
        DrawConverging(spell, r, 2, 1);
        AdvanceConverging(r, 0);
    });
    // Blend and brightness stay in force until changed, so the dimming to 50 has to be undone
    // before the wedge is drawn.
    SpellBlend(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
}

void DrawTargetGlow(CSpell& spell, int f, const Variant& v) {
    CGameSystem& sys = *spell.system;
    const int x = spell.TargetCenterX(), y = spell.TargetCenterY();
    if (v.large && f >= 1 && f <= 41) {
        // 2.35619415 radians is 135 degrees, so the side glow sits about 707 pixels left of the
        // target and 707 below it, on the side the wedge comes from.
        const int gx = x + PolarX(1000, 2.35619415), gy = y + PolarY(1000, 2.35619415);
        // Rises by 10 a frame to 210 at frame 21, then falls from 200 at frame 22 to 0 at frame
        // 32.
        SpellBlend(plat::kBlendAdd, f < 22 ? 10 * f : 200 - 20 * (f - 22));
        sys.DrawRotatedImage(gx, gy, 12.0, 0, spell.Image(1), 1, 0, 1);
        sys.DrawRotatedImage(gx, gy, 12.0, 0, spell.Image(1), 1, 0, 1);
        sys.DrawRotatedImage(gx, gy, 24.0, 0, spell.Image(1), 1, 0, 1);
    }
    if (f < 1 || f > 49) return;
    // Rises by 12 a frame to 180 at frame 15, peaks at 200 on frame 16, when the wedge is
    // launched, and is back to 0 at frame 36.
    SpellBlend(plat::kBlendAdd, f < 16 ? 12 * f : 200 - 10 * (f - 16));
    sys.DrawRotatedImageXY(x, y, 8.0, 1.3333333333333333, kQuarterTurn, spell.Image(1), 1);
    sys.DrawRotatedImageXY(x, y, 1.5, 0.5, kQuarterTurn, spell.Image(1), 1);
    sys.DrawRotatedImageXY(x, y, 0.5, 0.16666666666666666, kQuarterTurn, spell.Image(1), 1);
    if (!v.large) {
        SpellBlend(plat::kBlendAdd, f < 16 ? 2 * f : 40 - 5 * (f - 16));
        sys.DrawRotatedImageXY(x, y, 6.0, 2.0, kQuarterTurn, spell.Image(30), 1);
        return;
    }
    SpellBlend(plat::kBlendAdd, f < 16 ? 3 * f : 60 - 6 * (f - 16));
    sys.DrawRotatedImageXY(x, y, 4.0, 1.3333333333333333, kQuarterTurn, spell.Image(30), 1);
    sys.DrawRotatedImageXY(x, y, 8.0, 2.6666666666666665, kQuarterTurn, spell.Image(30), 1);
    // Reached by the larger form alone, since the smaller one has returned above; image 32 is
    // loaded just for it. The flare starts at 300 and scale 5.0 and is down to 0 at frame 32, at
    // scale 6.0.
    if (f >= 22) {
        SpellBlend(plat::kBlendAdd, 300 - 30 * (f - 22));
        sys.DrawRotatedImage(x, y, 5.0 + 0.1 * (f - 22), 0, spell.Image(32), 1, 0, 1);
    }
}

// The magic circles riding the wedge, and once it has arrived its head and the rings on the target.
void DrawCircles(CSpell& spell, SpellInt* r, const Corners& c, const Variant& v) {
    const double turn = Hundredths(static_cast<double>(r[kAngle]) + 9000);
    DrawRotatedXY(spell, SpellPixels((c.x[0] + c.x[1] + c.x[2] + c.x[3]) / 4),
                  SpellPixels((c.y[0] + c.y[1] + c.y[2] + c.y[3]) / 4), 0.5, 0.16666666666666666, turn, 30);
    // The midpoint of corners 1 and 2 is the middle of one edge of the quad; the flattened rings
    // in StepWedge are scattered around the same point.
    DrawRotatedXY(spell, SpellPixels((c.x[1] + c.x[2]) / 2), SpellPixels((c.y[1] + c.y[2]) / 2), 1.0,
                  0.3333333333333333, turn, 30);
    // Lays a darkened copy of the quad over the additive one. For the larger form this blend and
    // brightness also carry on to the head circles and the first ring below; the smaller form
    // switches back to bright additive light before them.
    SpellBlend(plat::kBlendAlpha, r[kAlpha]);
    plat::SetDrawBright(100, 100, 100);
    wedge::DrawQuad(spell, c, 0);
    if (wedge::Arrived(r)) {
        // In 1/100 pixel: the head runs 20 or 15 pixels further along the wedge's angle each frame
        // after arrival.
        r[wedge::kHead] += v.large ? 2000 : 1500;
        const double a = Hundredths(r[kAngle]);
        const int64_t hx = r[kPointX] + PolarX(r[wedge::kHead], a), hy = r[kPointY] + PolarY(r[wedge::kHead], a);
        const double h = static_cast<double>(r[kSinceArrival]);
        if (!v.large) {
            SpellBlend(plat::kBlendAdd, 400 - 30 * r[kSinceArrival]);
            plat::SetDrawBright(255, 255, 255);
        }
        const double head = 1.5 + 0.05 * h;
        DrawRotatedXY(spell, SpellPixels(hx), SpellPixels(hy), head, head / 3, turn, 30);
        if (v.large) {
            const double outer = 2.5 + 0.08 * h;
            DrawRotatedXY(spell, SpellPixels(hx), SpellPixels(hy), outer, outer / 3, turn, 30);
        }
        const double ring = 9.0 + 0.35 * h;
        DrawRotatedXY(spell, SpellPixels(r[kPointX]), SpellPixels(r[kPointY]), ring, ring / 3, turn, 31);
        if (v.large) {
            SpellBlend(plat::kBlendAdd, 400 - 30 * r[kSinceArrival]);
            plat::SetDrawBright(255, 255, 255);
            const double wide = 16.0 + 0.66 * h;
            DrawRotatedXY(spell, SpellPixels(r[kPointX]), SpellPixels(r[kPointY]), wide, wide / 3, turn, 31);
            DrawRotatedXY(spell, SpellPixels(r[kPointX]), SpellPixels(r[kPointY]), wide, wide / 3, turn, 31);
        }
    }
    // Needed on the paths that leave the brightness at 100, such as a wedge that has not arrived
    // yet.
    plat::SetDrawBright(255, 255, 255);
}

void StepWedge(CSpell& spell, SpellInt* r, int f, const Variant& v) {
    // The corners are taken once, before Advance, so the afterimage, edge sparks and rings start
    // from the shape drawn in this frame.
    const Corners c = ArcOf(spell, r, 0);
    wedge::DrawRings(spell, r, kRings);
    wedge::DrawGlow(spell, r, 1.5, 4);
    SpellBlend(plat::kBlendAdd, r[kAlpha]);
    wedge::DrawQuad(spell, c, 0);
    DrawCircles(spell, r, c, v);
    wedge::Advance(spell, r, r[kPauseMs].Get());

    // Read after Advance, so the age tests below see the stepped record, while DrawCircles used
    // the values from before the step.
    const int64_t inner = r[kInnerRadius], length = r[kLengthScale], h = r[kSinceArrival];
    if (Trailing(r)) {
        wedge::LeaveAfterimage(spell, kAfterFirst, kAfterEnd, r, c);
        EdgeSparks(spell, kSparkFirst, kSparkEnd, r, c, 24);
    }
    // Two bursts for each wedge, on consecutive counts. The streak lengths grow with the wedge's
    // length and the frame, and are narrowed from 64 bits with saturation.
    if (h == 5 || h == 6)
        BurstStreaks(spell, 1000, 2000, 2000, 3000, r[kPointX], r[kPointY],
                     {10, 8, SaturateInt(length / 100 + f / 2), 4, 3, SaturateInt(length / 60 + f / 2)});
    if (h >= v.hitSparkFrom && h <= v.hitSparkTo)
        HitSparks(spell, kSparkFirst, kSparkEnd, r, 16, length * 3, v.large ? length : length / 3 * 2, 118);
    if (v.large && Trailing(r)) {
        // One ring a frame while the wedge trails. A null record means that the range has no free
        // slot, and the ring is dropped.
        SpellInt* s = spell.SpawnRecord(kRingFirst, kRingEnd);
        if (s) {
            s[PARTICLE_X] = (c.x[1] + c.x[2]) / 2 + SpellRandSigned(inner / 2);
            s[PARTICLE_Y] = (c.y[1] + c.y[2]) / 2 + SpellRandSigned(inner / 2);
            s[glow::kSpeed] = 0;
            s[glow::kSpeedDivisor] = SpellRand(10) + 110;
            s[glow::kDirection] = r[kAngle] / 10;
            // From 1/100 degree to tenths, then 90 degrees more: -4500 becomes -450 + 900 = 450,
            // so the ring lies at 45 degrees, across the wedge.
            s[glow::kRotation] = r[kAngle] / 10 + 900;
            // In thousandths: an inner radius of 800 gives 440, drawn at scale 0.44.
            s[glow::kScale] = inner / 2 + 40;
            s[glow::kRotationStep] = 0;
            s[glow::kScaleDivisor] = 95;
            s[glow::kDirectionStep] = 0;
            // Drawn at 300, 280 and so on down to 20, then freed at 0: a life of 15 frames, so one
            // wedge's rings stay far below the range's 100 slots.
            s[glow::kAlpha] = 300;
            s[glow::kAlphaStep] = -20;
        }
    }
}

// Flattened rings lying across the wedge, widening and fading.
void UpdateRingSparks(CSpell& spell) {
    spell.ForEachLive(kRingFirst, kRingEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[glow::kAlpha]);
        const double scale = static_cast<double>(r[glow::kScale]) / 1000;
        DrawRotatedXYAt(spell, r, scale, scale / 3, Tenths(r[glow::kRotation]), 31);
        SpellBlend(plat::kBlendNone, 255);
        driftingsparks::Move(r, 3, true);
        r[glow::kAlpha] += r[glow::kAlphaStep];
        // An age of 0 gives the record back to its range.
        if (r[glow::kAlpha] < 10) r[PARTICLE_AGE] = 0;
    });
}

// The larger form shows its afterimages under alpha blending first, then adds them.
void UpdateLargeAfterimages(CSpell& spell) {
    SpellBlend(plat::kBlendNone, 255);
    // This pass changes no record; UpdateAfterimages must follow it to add the light and carry the
    // afterimages on.
    spell.ForEachLive(kAfterFirst, kAfterEnd, SPELL_PARTICLE_INTS, [&](SpellInt* a) {
        SpellBlend(plat::kBlendAlpha, a[kAfterAlpha]);
        Corners c{};
        for (int i = 0; i < 4; ++i) {
            // Corners are stored as x, y pairs, so corner 2 is at kCorners + 4 and + 5.
            c.x[i] = a[kCorners + 2 * i];
            c.y[i] = a[kCorners + 2 * i + 1];
        }
        wedge::DrawQuad(spell, c, 0);
    });
    UpdateAfterimages(spell, kAfterFirst, kAfterEnd, 0);
}

// The order of calls is the order of layers, with the dimmed screen at the bottom and the white
// flash on top. Spawning comes before the matching update, so new records show in the frame that
// made them.
void DrawFrame(CSpell& spell, int f, const Variant& v) {
    CGameSystem& sys = *spell.system;
    spell.DrawScreenDim(f, v.end, 210);
    // Images and sounds are loaded on frame 1 alone, ahead of the first drawing that uses them, so
    // the animation has to pass through frame 1.
    if (f == 1) {
        if (v.large) {
            LoadSpellFiles(spell, kImages426, kSounds426, kFullPaths, kFullPaths);
            for (int s : {1, 3, 5, 6})
                spell.PlaySound(s);
        } else {
            LoadSpellFiles(spell, kImages425, kSounds425, kFullPaths, kFullPaths);
            spell.PlaySound(1);
            spell.PlaySound(3);
        }
    }
    if (f == 20) {
        spell.PlaySound(0);
        spell.PlaySound(2);
        if (v.large) spell.PlaySound(4);
    }
    DrawTargetGlow(spell, f, v);
    SpawnStreaks(spell, f, v);
    UpdateStreaks(spell, v);
    if (f == 16)
        wedge::LaunchWedge(spell, kWedgeFirst, kWedgeEnd,
                           {-4500, int64_t{spell.TargetCenterX()} * 100, int64_t{spell.TargetCenterY()} * 100, v.pullIn,
                            300000, 80, 60000, v.spread, 800, -40, 400, 50, -10000});
    spell.ForEachLive(kWedgeFirst, kWedgeEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { StepWedge(spell, r, f, v); });
    // The ring update must stay out of 425: its streaks occupy slots 3000 to 3099 and would be
    // read as rings.
    if (v.large) {
        UpdateRingSparks(spell);
        UpdateLargeAfterimages(spell);
    } else {
        UpdateAfterimages(spell, kAfterFirst, kAfterEnd, 0);
    }
    UpdateSparks(spell, kSparkFirst, kSparkEnd, 1);
    UpdateShortStreaks(spell, 1000, 2000, 10, 11);
    UpdateLongStreaks(spell, 2000, 3000, 10);
    if (f >= 22 && f <= 31) WhiteFlash(spell, 80 - 8 * (f - 22));
    // The larger form's shake runs on below zero (to -11): the shake service takes such a request.
    int shake = 0;
    // 425 goes from 36 at frame 22 down to 2 at frame 39.
    if (f >= 22 && f <= 39) shake = v.large ? 40 - 3 * (f - 22) : 80 - 2 * f;
    // Written each frame, so the 0 outside the window ends the shake.
    sys.shakeRequest = shake;
    spell.HitStop(f, 22, 26, v.hitStopMs);
}

} // namespace character21_wedge

int AnimateWedge(CSpell& spell, int f, WedgeSpell which) {
    using namespace character21_wedge;
    const Variant& v = which == WedgeSpell::Spell426 ? kSpell426 : kSpell425;
    // Both frames are set on each call, even when there is no system to draw with, so FrameResult
    // runs after they are in place.
    spell.endFrame = v.end;
    spell.hitFrame = 20;
    if (spell.system) DrawFrame(spell, f, v);
    return spell.FrameResult(f);
}

} // namespace character21

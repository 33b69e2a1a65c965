// 683 and 684: orbs rising in the middle of the screen under flattened magic circles, shedding glows and flat sparks
// that spread sideways. 683 raises one purple orb from the target's base line into a circle opening 240 px above
// it, with rings, light lines and spark bursts; 684 raises an arc of ten orbs and a central one, spins wave
// ellipses above and ends in rings drawn dark beneath bright copies.
#include "spells/c34_35/Character34.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c34_35/Character34Parts.h"
#include "spells/effects/glows/MotesAndOrbs.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdint>

namespace character34 {

namespace orbs683 {

using namespace orb;
// Extra ints in the shared orb record: SpawnArcOrb sets them once SpawnOrb has returned and Arc
// reads them when drawing, so they must stay clear of the orb fields.
constexpr int kImage = 11, kRotation = 12, kRotationStep = 13; // 684's orbs

// The first number is the image slot that the draw calls name: 0 to 7 for the opening circle, 10
// and 11 for the orb, 20 for shed glows, 30 for the bursts, 40 to 42 for the flat sparks.
constexpr SpellFile kRisingImages[] = {
    {0, "MagicCircle02_PU"}, {1, "MagicCircle03_PU"}, {2, "SRing01B_PU"}, {3, "SRing04_WH"},    {4, "LINE03_PU"},
    {5, "LINE03_WH"},        {6, "Ball02_PU"},        {7, "CLine01_WH"},  {10, "Ball02_PU"},    {11, "Blur01_PU"},
    {20, "Blur01_PU"},       {21, "Spark01_PI"},      {22, "Spark02_WH"}, {30, "CLine02_YE"},   {31, "CLine02_OR"},
    {32, "Blur01_OR"},       {40, "Blur01_PU"},       {41, "Spark01_PU"}, {42, "RhythmW04_PU"},
};

// Slots from 30 up do double duty in 684, as the picture laid over an orb and as the marks on the
// waves; slots 20 to 22 draw its flat sparks, with 20 also used for glows.
constexpr SpellFile kArcImages[] = {
    {0, "MagicCircle02_GR"}, {1, "MagicCircle03_GR"}, {2, "SRing01B_GR"},   {3, "SRing04_GR"},
    {4, "MagicCircle03_OL"}, {10, "Ball02_GR"},       {11, "Blur01_GR"},    {20, "Blur01_GR"},
    {21, "Spark01_OL"},      {22, "Spark02_WH"},      {30, "RhythmW01_OL"}, {31, "RhythmW02_OL"},
    {32, "RhythmW03_OL"},    {33, "RhythmW04_OL"},    {40, "Wave02_YE"},    {41, "Wave01B_YE"},
};

// Records 100 to 299 leave 0 to 99 to the orbs. With sparks at 0 the ellipses shed nothing, so Arc
// has no call to UpdateWaveSparks. At form Q's slowest step, 16, alpha passes the peak of 300 on
// the 19th update.
constexpr WaveLook kArcWaves = {.first = 100,
                                .end = 300,
                                .inner = 41,
                                .outer = 40,
                                .markBase = 30,
                                .alphaStepP = {20, 30},
                                .alphaStepQ = {16, 16},
                                .sparks = 0};

// Twelve degrees a frame, one full turn in 30 frames; callers negate it for circles that turn the
// other way.
double Turn(int64_t f) {
    return Degrees(12 * f);
}

// Glows of image 20 about (x, y): `count` of them, speed 100 + R(speedRange) or, with `along`, exactly the orb's
// heading; otherwise all around it.
void OrbGlows(CSpell& s, const SpellInt* r, int count, int speedBase, int speedRange, bool along) {
    const int dir = r[kDirection].Get();
    for (int i = 0; i < count; ++i) {
        // Positions are in 1/100 px, so 1200 scatters a glow by up to 12 px on each axis. The
        // random draws run in the order written; moving one changes what the later ones receive.
        const int64_t x = r[PARTICLE_X] + SpellRandSigned(1200), y = r[PARTICLE_Y] + SpellRandSigned(1200);
        // speedBase is the floor of the speed: callers pass 1000 with a range of 20000 for a trail
        // along the heading, and 100 with a range of 100 for slow glows all around.
        const int speed = speedBase + SpellRand(speedRange), divisor = 115 + SpellRand(10);
        SpawnGlow(s, 8000, 10000,
                  {.x = x,
                   .y = y,
                   .speed = speed,
                   .speedDivisor = divisor,
                   .direction = along ? dir : SaturateInt(int64_t{dir} + SpellRand(36000)),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(400),
                   .scale = 100 + SpellRand(2000),
                   .scaleDivisor = 110 + SpellRand(5),
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = 20});
    }
}

// Called once a frame, with everything timed by the frame number: the orb starts at 10, the circle
// opens with a flash at 30, and bursts follow from 36 to 60. Later draw calls land over earlier
// ones, so the white fill comes near the end.
void Rising(CSpell& s, int frame) {
    const int64_t f = frame;
    // The 80 repeats the endFrame that AnimateRisingOrb sets; keep the two equal.
    s.DrawScreenDim(frame, 80, f < 30 ? 250 : 210);
    if (f == 1) {
        s.LoadSoundAt(0, "Content/se1/Spell/00683.ogg");
        LoadImageFiles(s, kRisingImages, kSpellImageStems);
    }
    // The circle sits at the middle of the screen whatever the target's x; only its height follows
    // the target. These are pixels, while the records below want hundredths.
    const int64_t px = 960, py = int64_t{s.TargetY()} - 240;
    CGameSystem& sys = *s.system;
    if (f >= 30) {
        // t restarts at 0 on frame 30 for the tweens, while alpha formulas go on using the
        // absolute frame.
        const int t = static_cast<int>(f - 30);
        const double base = 0.01 * static_cast<double>(f);
        // Alpha climbs to 225 at frame 39, jumps to 500 at 40, then falls through 250 at 50 to 0
        // at 60. The formula leaves the range 0 to 255 on both sides.
        SpellBlend(plat::kBlendAdd, f <= 39 ? 25 * (f - 30) : 1500 - 25 * f);
        FlatCircle(s, px, py, base + CGameSystem::TweenReal(1.5, 20, TWEEN_EASE_OUT, 2, t), Turn(f), 0);
        FlatCircle(s, px, py, 1.5 * (base + CGameSystem::TweenReal(1.5, 25, TWEEN_EASE_OUT, 4, t)), -Turn(f), 1);
        SpellBlend(plat::kBlendAdd, f <= 39 ? 15 * (f - 30) : 1100 - 20 * f);
        const double ring = 0.5 + CGameSystem::TweenReal(8, 20, TWEEN_EASE_IN, 4, t);
        // Each ring is listed twice on purpose: under additive blending a second copy doubles its
        // light.
        for (int slot : {2, 2, 3, 3})
            DrawRotated(s, SaturateInt(px), SaturateInt(py), ring, 0, slot);
        const double d = static_cast<double>(t);
        // The height 0.5 - 0.02 d reaches 0 at d = 25, which is frame 55, the same frame on which
        // alpha 1100 - 20 f reaches 0. Change one slope and the other has to follow.
        DrawRotatedXY(s, SaturateInt(px), SaturateInt(py), 5, 0.5 - 0.02 * d, 0, 4);
        DrawRotatedXY(s, SaturateInt(px), SaturateInt(py), 5, 0.1 + 0.1 * d, 0, 4);
        // This layer fades faster: 600 at frame 30, 240 at 42 and 0 at 50, when the height of the
        // slot 7 line, 2 - 0.1 d, is 0 as well.
        SpellBlend(plat::kBlendAdd, 1500 - 30 * f);
        DrawRotatedXY(s, SaturateInt(px), SaturateInt(py), 5, 0.03 - 0.001 * d, 0, 5);
        DrawRotatedXY(s, SaturateInt(px), SaturateInt(py), 5, 2 - 0.1 * d, 0, 7);
        DrawRotated(s, SaturateInt(px), SaturateInt(py), 0.66, 0, 6);
    }
    if (f >= 36 && f <= 60 && f % 2 == 0) {
        // The spread widens with time, from 240 px either side at frame 36 to 24 * 5000 + 24000 =
        // 144000, or 1440 px, at frame 60.
        const int64_t bx = 96000 + SpellRandSigned(5000 * (f - 36) + 24000);
        const int64_t by = int64_t{s.TargetY()} * 100 - 20000 + SpellRandSigned(24000);
        // The burst range must match the UpdateBurstParticles call below; the twenty glows go to
        // records 8000 to 9999, which UpdateGlowParticles walks.
        SpawnBurstWithGlows(
            s, {.first = 5000, .end = 7000, .radius = 60, .length = 8, .speed = 500, .image = 30, .glowImage = 20}, bx,
            by);
    }
    if (f == 10) SpawnOrb(s, 1, 100, 96000, int64_t{s.TargetY()} * 100, 3200, 90 - SpellRand(4), 600);
    // Each orb is drawn from its present state, then advanced, and only then sheds from its new
    // position.
    s.ForEachLive(1, 100, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), static_cast<double>(r[kScale]) / 1000, 0, 11);
        SpellBlend(plat::kBlendAdd, r[kAlpha] / 2);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), static_cast<double>(r[kScale]) / 2000, 0, 10);
        AdvanceOrb(r, 0, 20, true);
        const int64_t age = r[PARTICLE_AGE];
        // An age of 0 marks a freed record, as in UpdateWaves, so the lower bound keeps an orb
        // that has just ended from shedding.
        if (age >= 1 && age <= 99) OrbGlows(s, r, 4, 100, 100, false);
        if (age >= 10 && age <= 23)
            motesorbs::SpawnFlatSpark(s, 7000, 8000, r[PARTICLE_X], r[PARTICLE_Y], 100, 600, -20, 40);
    });
    // Runs after the orb loop, so a flat spark shed this frame is drawn this frame. The divisors
    // set the proportions: a scale of 660 gives 1.0 for slot 40, 1.32 for slot 41 and 0.1 for slot
    // 42.
    s.ForEachLive(7000, 8000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double scale = static_cast<double>(r[glow::kScale]), rot = Hundredths(r[glow::kRotation]);
        SpellBlend(plat::kBlendAdd, r[glow::kAlpha]);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), scale / 660, 0, 40);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), scale / 500, rot, 41);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), scale / 6600, rot, 42);
        AdvanceFlatSpark(s, r, 1, 300);
    });
    if (f >= 31 && f <= 43)
        for (int i = 0; i < 2; ++i)
            SpawnMote(s, 1000, 1500, true);
    UpdateMotes(s, 1000, 1500, 11, 150);
    s.UpdateGlowParticles(8000, 10000, 66, 66);
    s.UpdateBurstParticles(5000, 7000);
    // The flash starts at 80 and is down to 8 on frame 39; one frame later the formula gives 0,
    // hence the bound.
    if (f >= 30 && f <= 39) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(320 - 8 * f));
    // The shake grows from 0 to 29 by frame 59, drops to 15 at frame 60 and dies away to 1 at 74.
    // It is written every frame, so the final 0 clears the last request.
    sys.shakeRequest = f >= 30 && f <= 59 ? frame - 30 : f >= 60 && f <= 74 ? 75 - frame : 0;
    s.HitStop(frame, 34, 38, 35);
}

// 684's ten orbs alternate sides of the middle, lower toward the sides; then the central orb.
void SpawnArcOrb(CSpell& s, int64_t f) {
    // Arc calls this on frames 10 to 20: ten side orbs first, then on frame 20 the larger central
    // one, which shows slot 0 and turns 12 degrees a frame.
    if (f == 20) {
        SpellInt* r = SpawnOrb(s, 0, 100, 96000, 76800, 4800, 85, 1600);
        if (!r) return;
        r[kImage] = 0;
        r[kRotation] = 0;
        r[kRotationStep] = 1200;
        return;
    }
    // Receives the index of the record taken, which decides the place in the arc. It is known only
    // after the spawn, so the orb starts at (0, 0) and is moved below.
    int j = -1;
    SpellInt* r = SpawnOrb(s, 0, 100, 0, 0, 2400, 88, 600, &j);
    if (!r) return;
    constexpr int64_t kRowY[] = {54800, 54800, 55800, 58800, 69800};
    // Two neighbouring indices share one distance. Indices 0 and 1 give side 140, so x is 860 on
    // the even frame and 1060 on the odd one, both 100 px from the middle; indices 8 and 9 give
    // 700, or 660 px out. The symmetry needs index and frame to advance together.
    const int64_t b = j / 2, side = 140 * (b + 1);
    r[PARTICLE_X] = (f % 2 == 1 ? 960 - 40 + side : 960 + 40 - side) * 100;
    // The clamp keeps the lookup inside the five rows if the orb gets an index of 10 or more.
    r[PARTICLE_Y] = kRowY[b < 4 ? b : 4];
    r[kImage] = 30 + SpellRand(3);
    r[kRotation] = SpellRandSigned(2400);
    r[kRotationStep] = SpellRandSigned(100);
}

// Layers are stacked by call order: glows, circles, orbs, flat sparks, waves, closing rings,
// flash. Orbs are spawned just before their loop so that they show on their first frame.
void Arc(CSpell& s, int frame) {
    const int64_t f = frame;
    // The 88 repeats the endFrame set in AnimateOrbArc.
    s.DrawScreenDim(frame, 88, 220);
    if (f == 1) {
        s.LoadSoundAt(0, "Content/se1/Spell/00684.ogg");
        LoadImageFiles(s, kArcImages, kSpellImageStems);
    }
    CGameSystem& sys = *s.system;
    // Runs before this frame's spawns, unlike in Rising, so a glow is first handled on the frame
    // after its birth and lies beneath the other layers.
    s.UpdateGlowParticles(8000, 10000, 50, 50);
    if (f >= 12 && f <= 29)
        for (int i = 0; i < 8; ++i)
            SpawnGlow(s, 8000, 10000,
                      {.x = 96000 + SpellRandSigned(12000),
                       .y = 70800 + SpellRandSigned(4000),
                       .speed = 1000 + SpellRand(40000),
                       .speedDivisor = 115 + SpellRand(10),
                       .direction = -9000,
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 100 + SpellRand(5000),
                       .scaleDivisor = 110 + SpellRand(5),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 20});
    const double base = 0.01 * static_cast<double>(f);
    // Reaches 225 at frame 9, jumps to 500 at 10, then drops 10 a frame to 0 at frame 60, well
    // before the animation ends.
    SpellBlend(plat::kBlendAdd, f <= 9 ? 25 * f : 600 - 10 * f);
    FlatCircle(s, 960, 696, base + CGameSystem::TweenReal(1.5, 20, TWEEN_EASE_OUT, 2, frame), Turn(f), 0);
    FlatCircle(s, 960, 672, 1.5 * (base + CGameSystem::TweenReal(1.5, 25, TWEEN_EASE_OUT, 4, frame)), -Turn(f), 1);
    // This third circle has its tween delayed by 12 frames, so the time passed in is negative up
    // to frame 11.
    FlatCircle(s, 960, 672, base + CGameSystem::TweenReal(3.6, 25, TWEEN_EASE_OUT, 6, frame - 12), -Turn(f), 4);
    if (f >= 10 && f <= 20) SpawnArcOrb(s, f);
    s.ForEachLive(0, 100, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double scale = static_cast<double>(r[kScale]), rot = Hundredths(r[kRotation]);
        const int image = r[kImage].Get();
        plat::SetDrawBright(255, 255, 255);
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), scale / 1000, 0, 11);
        plat::SetDrawBright(255, 255, 255);
        SpellBlend(plat::kBlendAdd, r[kAlpha] / 2);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), scale / 2000, 0, 10);
        plat::SetDrawBright(255, 255, 255);
        // The picture goes on twice: the alpha-blended copy covers the ball beneath, then the
        // additive one lights it up.
        SpellBlend(plat::kBlendAlpha, r[kAlpha] / 2);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), scale / 2000, rot, image);
        plat::SetDrawBright(255, 255, 255);
        SpellBlend(plat::kBlendAdd, r[kAlpha] / 2);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), scale / 2000, rot, image);
        const bool live = AdvanceOrb(r, 0, 20, true);
        r[kRotation] += r[kRotationStep];
        if (!live) return;
        const int64_t age = r[PARTICLE_AGE];
        // For its first 15 frames an orb sheds eight glows a frame, four fast ones along its
        // heading and four slow ones around it.
        if (age <= 15) OrbGlows(s, r, 4, 1000, 20000, true);
        if (age <= 99) OrbGlows(s, r, 4, 100, 100, false);
        if (age >= 10 && age <= 23)
            motesorbs::SpawnFlatSpark(s, 7000, 8000, r[PARTICLE_X], r[PARTICLE_Y], 100, 600, -20, 20);
    });
    s.ForEachLive(7000, 8000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double scale = static_cast<double>(r[glow::kScale]) / 1000, rot = Hundredths(r[glow::kRotation]);
        SpellBlend(plat::kBlendAdd, r[glow::kAlpha]);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), scale, 0, 20);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), scale, rot, 21);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), scale, rot, 22);
        AdvanceFlatSpark(s, r, 1, 300);
    });
    // Twenty frames with one ellipse of each form make 40, well within the 200 records of
    // kArcWaves.
    if (f >= 30 && f <= 49) {
        SpawnWave(s, kArcWaves, 96000, 43200, false);
        SpawnWave(s, kArcWaves, 96000, 43200, true);
    }
    UpdateWaves(s, kArcWaves);
    if (f >= 30) {
        const double u = CGameSystem::TweenReal(8.0, 20, TWEEN_EASE_IN, 4, frame - 30);
        const int64_t a = f <= 39 ? 15 * (f - 30) : 1100 - 20 * f;
        // UpdateWaves leaves blending switched off, so the mode has to be set again here.
        SpellBlend(plat::kBlendAlpha, a);
        plat::SetDrawBright(50, 50, 50);
        DrawRotated(s, 960, 456, 0.8 + u, 0, 2);
        DrawRotated(s, 960, 456, 0.8 + u, 0, 3);
        SpellBlend(plat::kBlendAdd, a);
        // Draw brightness is a lasting state: without this reset the bright copies and whatever is
        // drawn later would stay dark.
        plat::SetDrawBright(255, 255, 255);
        DrawRotated(s, 960, 456, 0.6 + u, 0, 2);
        DrawRotated(s, 960, 456, 0.5 + u, 0, 2);
        DrawRotated(s, 960, 456, 0.5 + u, 0, 3);
        DrawRotated(s, 960, 456, 0.5 + u, 0, 3);
    }
    if (f >= 30 && f <= 44) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(360 - 8 * f));
    // Two waves of shaking: 0 to 26 while the orbs rise, nothing on frames 24 to 29, then 0 to 44
    // by frame 74 and from 13 down to 1 at frame 87.
    sys.shakeRequest = f >= 10 && f <= 23   ? 2 * frame - 20
                       : f >= 30 && f <= 74 ? frame - 30
                       : f >= 75 && f <= 87 ? 88 - frame
                                            : 0;
    s.HitStop(frame, 34, 38, 35);
}

} // namespace orbs683

// The frame limits are set on every call, ahead of FrameResult. With no system nothing is drawn,
// yet the result is still returned.
int AnimateRisingOrb(CSpell& spell, int frame) {
    spell.endFrame = 80;
    spell.hitFrame = 44;
    if (spell.system) orbs683::Rising(spell, frame);
    return spell.FrameResult(frame);
}

int AnimateOrbArc(CSpell& spell, int frame) {
    spell.endFrame = 88;
    spell.hitFrame = 44;
    if (spell.system) orbs683::Arc(spell, frame);
    return spell.FrameResult(frame);
}

} // namespace character34

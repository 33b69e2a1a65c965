// 788's shield: a mandala rises over the target, rings, a flat turning magic circle and beams spread under it, four
// discs spiral upward shedding glows, magatama swirl up and columns rise from below the screen.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/RisingSpark.h"
#include "spells/SpellToolkit.h"
#include "spells/c38_39/Character39.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <cmath>
#include <cstdint>

namespace character39 {

namespace shield39 {

// The ranges adjoin without overlapping. Each kind gives the record fields its own meaning, so a
// record in the wrong range would be read with the wrong layout.
constexpr int kDiscs = 200, kDiscsEnd = 300;
constexpr int kMagatama = 300, kMagatamaEnd = 1000;
constexpr int kColumns = 1000, kColumnsEnd = 1200;
// Shared by the discs' glows and the rising sparks; Draw updates them all with one call.
constexpr int kGlows = 6000, kGlowsEnd = 10000;
// In radians and negative, since screen y grows downward.
constexpr double kUp = -1.5707961;

// Disc fields.
constexpr int kRadius = 3, kAngle = 4, kRotation = 5, kSize = 6, kAlpha = 7, kRise = 8;
// Magatama fields.
constexpr int kMAngle = 3, kMRadius = 4, kMAngleStep = 5, kMSize = 6, kMSpeed = 7, kMRise = 8, kMImageAngle = 9;

// The beam picture is loaded twice: slot 5 serves Layers and Discs, slot 9 is the one handed to
// UpdateColumns. Slot 10 is passed to the glow and spark spawners.
void Load(CSpell& s) {
    constexpr SpellFile kImages[] = {
        {0, "Content/img1/Spell/Magatama01_DA.png"},
        {2, "Content/img1/Spell/Blur01_CY.png"},
        {3, "Content/img1/Spell/SRing02_CY.png"},
        {4, "Content/img1/Spell/Ze_MagicCircle01_01.png"},
        {5, "Content/img1/Spell/Line02_CY.png"},
        {6, "Content/img1/Spell/Earth01_BL.png"},
        {9, "Content/img1/Spell/Line02_CY.png"},
        {10, "Content/img1/Spell/Blur01_BL.png"},
        {11, "Content/img1/Spell/Spark01_CY.png"},
        {12, "Content/img1/Spell/Spark02_WH.png"},
        {13, "Content/img1/Spell/Mandara_19Irvel_01C_BR.png"},
    };
    LoadImagesThenSound(s, kImages, "Content/se1/Spell/00489.ogg");
}

// Keeps no records: position, size and alpha all follow from the frame number. Before frame 10
// only the mandala is drawn.
void Layers(CSpell& s, int64_t f) {
    CGameSystem& sys = *s.system;
    const int cx = s.TargetCenterX(), ty = s.TargetY();
    // Reaches 90 at frame 9, jumps to 400 at frame 10 and is 0 at frame 50, by which time the
    // mandala has risen 150 pixels.
    SpellBlend(plat::kBlendAdd, f <= 9 ? 10 * f : 500 - 10 * f);
    sys.DrawRotatedImage(cx, SaturateInt(ty - 3 * f), 0.5, kUp, s.Image(13), 1, 0, 1);
    if (f < 10) return;
    const double t = static_cast<double>(f);
    sys.BeginScreenBlend();
    SpellBlend(plat::kBlendAdd, 400 - 10 * f);
    sys.DrawRotatedImageXY(cx, ty + 96, 12 + 0.2 * (t - 30), (12 + 0.2 * (t - 10)) / 3, 0, s.Image(3), 1);
    sys.EndScreenBlend();
    sys.BeginScreenBlend();
    // The cap holds the circle at 200 up to frame 25, where 400 - 8 * 25 meets it; then it fades
    // to 0 at frame 50.
    SpellBlend(plat::kBlendAlpha, CGameSystem::Min(200, SaturateInt(400 - 8 * f)));
    const double circle = 2 + 0.01 * (t - 10);
    sys.DrawTransformedImage(cx, ty + 96, circle, circle / 3, Degrees(-8 * t), s.Image(4));
    SpellBlend(plat::kBlendAlpha, 340 - 10 * f);
    // Drawn twice because a second alpha pass covers more of the background than one. Both are
    // gone at frame 34.
    for (int i = 0; i < 2; ++i)
        sys.DrawRotatedImageXY(cx, ty + 72, 1.2, 0.4, 0, s.Image(4), 1);
    sys.EndScreenBlend();
    sys.BeginScreenBlend();
    SpellBlend(plat::kBlendAlpha, 400 - 10 * f);
    sys.DrawRotatedImageXY(cx, ty, 2, 2, kUp, s.Image(5), 1);
    sys.EndScreenBlend();
    SpellBlend(plat::kBlendAdd, 400 - 10 * f);
    sys.DrawRotatedImageXY(cx, ty + 60, 3, 1, 0, s.Image(2), 1);
    // The shortest layer: 300 at frame 10 and already 0 at frame 20.
    SpellBlend(plat::kBlendAdd, 600 - 30 * f);
    sys.DrawRotatedImage(cx, ty - 200, 1.2, Degrees(8 * t), s.Image(6), 1, 0, 1);
    SpellBlend(plat::kBlendAdd, 400 - 10 * f);
    sys.DrawRotatedImageXY(cx, ty + 60, 3.5 + 0.02 * (t - 30), (3.5 + 0.02 * (t - 10)) / 3, 0, s.Image(3), 1);
    // Restores plain blending so the last additive setting does not leak into later drawing.
    SpellBlend(plat::kBlendNone, 255);
}

// Four records are made once, on frame 10. Each step draws from the stored values first and
// advances them afterwards.
void Discs(CSpell& s, int64_t f) {
    CGameSystem& sys = *s.system;
    if (f == 10)
        for (int k = 0; k < 4; ++k)
            if (SpellInt* r = s.SpawnRecord(kDiscs, kDiscsEnd)) {
                r[PARTICLE_X] = int64_t{s.TargetCenterX()} * 100;
                r[PARTICLE_Y] = int64_t{s.TargetY()} * 100;
                r[kRadius] = 24000;
                // Tenths of a degree: -75, 15, 105 and 195, so the discs sit a quarter turn apart.
                r[kAngle] = 900 * k - 750;
                r[kRotation] = SpellRand(3599);
                r[kSize] = 500;
                r[kAlpha] = 500;
                r[kRise] = -2400;
            }
    s.ForEachLive(kDiscs, kDiscsEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int64_t age = r[PARTICLE_AGE];
        const double angle = Tenths(r[kAngle]);
        const int64_t px = r[PARTICLE_X] + PolarX(r[kRadius], angle);
        // Dividing by 3 flattens the orbit into an ellipse. The rise is 24 pixels per frame of
        // age, and the 200 taken from the stored y below adds 2 more.
        const int64_t py = r[PARTICLE_Y] + PolarY(r[kRadius], angle) / 3 + MulSaturate64(age, r[kRise]);
        const int x = SpellPixels(px), y = SpellPixels(py);
        const double a = static_cast<double>(age);
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        sys.DrawRotatedImage(x, y, static_cast<double>(r[kSize]) / 1500, Tenths(r[kRotation]), s.Image(6), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, 300 - 20 * age);
        sys.DrawRotatedImage(x, y, 2.5 + 0.1 * a, 0, s.Image(3), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, 500 - 50 * age);
        for (int i = 0; i < 2; ++i)
            sys.DrawRotatedImageXY(x, y, 3, 1, kUp, s.Image(5), 1);
        r[PARTICLE_AGE] += 1;
        // The age after the increment drives the spin, which therefore speeds up: at 10 the orbit
        // angle loses 43 tenths of a degree and the disc's own rotation 31 + 12. The limit is
        // applied before the cast because converting a double too large for the integer is
        // undefined.
        const double grown = static_cast<double>(r[PARTICLE_AGE]);
        r[PARTICLE_Y] -= 200;
        // The powers grow without bound while the battle keeps calling: the fields saturate.
        r[kAngle] -= static_cast<int64_t>(std::fmin(std::pow(grown, 1.64), 1e15));
        r[kRotation] -= static_cast<int64_t>(std::fmin(std::pow(grown, 1.5), 1e15)) + 12;
        r[kAlpha] -= 20;
        // A single burst as the age reaches 2. It uses the position computed before the move, so
        // the glows start where the disc was just drawn. They go into another range and do not
        // disturb this walk.
        if (r[PARTICLE_AGE] == 2)
            for (int i = 0; i < 25; ++i)
                glowlooks::SpawnColumnGlow(s, kGlows, kGlowsEnd, px, py, 10);
        for (int i = 0; i < 3; ++i)
            glowlooks::SpawnHaloGlow(s, kGlows, kGlowsEnd, px, py, MulSaturate64(r[kSize], 10), SaturateInt(r[kAlpha]),
                                     10);
    });
}

// Three records a frame for twenty frames, 60 in all.
void Magatama(CSpell& s, int64_t f) {
    CGameSystem& sys = *s.system;
    if (f >= 10 && f <= 29)
        for (int i = 0; i < 3; ++i)
            if (SpellInt* r = s.SpawnRecord(kMagatama, kMagatamaEnd)) {
                r[PARTICLE_X] = int64_t{s.TargetCenterX()} * 100;
                r[PARTICLE_Y] = int64_t{s.TargetY()} * 100;
                r[kMAngle] = SpellRand(3599);
                // The smallest radius grows with the frame, from 30 pixels at frame 10 to 220 at
                // frame 29, so later ones start further out.
                r[kMRadius] = SpellRand(36000) + 1000 * f - 7000;
                // Always negative, so all of them circle the same way, by at least one degree a
                // frame.
                r[kMAngleStep] = -SpellRand(33) - 10;
                r[kMSize] = SpellRand(4000) + 400;
                r[kMSpeed] = -SpellRand(240) - 120;
                r[kMRise] = -6400;
                r[kMImageAngle] = SpellRand(359);
            }
    s.ForEachLive(kMagatama, kMagatamaEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int64_t age = r[PARTICLE_AGE];
        const double angle = Tenths(r[kMAngle]);
        const int64_t px = r[PARTICLE_X] + PolarX(r[kMRadius], angle);
        // The third of the radius is taken in the real product, before the truncation.
        const int64_t py = r[PARTICLE_Y] + TruncSaturate(std::sin(angle) * static_cast<double>(r[kMRadius]) / 3) +
                           MulSaturate64(age, r[kMRise]);
        // Fades in by 15 per frame of age; the cap of 170 takes hold at age 12.
        SpellBlend(plat::kBlendAdd, CGameSystem::Min(SaturateInt(15 * age), 170));
        const double turn = Degrees(r[kMImageAngle] + 8 * age);
        for (int i = 0; i < 2; ++i)
            sys.DrawRotatedImage(SpellPixels(px), SpellPixels(py), static_cast<double>(r[kMSize]) / 1000, turn,
                                 s.Image(0), 1, 0, 1);
        SpellBlend(plat::kBlendNone, 255);
        r[PARTICLE_AGE] += 1;
        r[PARTICLE_Y] += r[kMSpeed];
        r[kMAngle] += r[kMAngleStep];
        // Widens the orbit by 2 % a frame, turning the circling into an outward spiral.
        r[kMRadius] = ScaleDiv(r[kMRadius], 102, 100);
        // Shrinks by about a tenth and 5 more: 1000 becomes 904. A starting size of 400 lasts
        // roughly 20 frames and one of 4400 about 45.
        r[kMSize] = ScaleDiv(r[kMSize], 100, 110) - 5;
        // Age 0 releases the record for reuse.
        if (r[kMSize] < 10) r[PARTICLE_AGE] = 0;
    });
}

// Loading must come first, and the glow update follows every spawner so new glows are handled in
// the same frame.
void Draw(CSpell& s, int64_t f) {
    if (f == 1) Load(s);
    Layers(s, f);
    Discs(s, f);
    Magatama(s, f);
    // Two columns on each even frame from 10 to 28, 20 altogether, within 480 pixels either side
    // of the target.
    if (f >= 10 && f <= 29 && f % 2 == 0)
        for (int i = 0; i < 2; ++i) {
            const int64_t x = (int64_t{s.TargetCenterX()} + SpellRandSigned(480)) * 100;
            SpawnColumn(s, kColumns, kColumnsEnd, x, 118800, 0, 100);
        }
    UpdateColumns(s, kColumns, kColumnsEnd, 9);
    // The count grows with time: none at frames 10 and 11, one at 12, and 14 at frame 39.
    if (f >= 10 && f <= 39)
        for (int64_t i = 0; i < (f - 10) / 2; ++i)
            SpawnRisingSparkAt(s, kGlows, kGlowsEnd, (int64_t{s.TargetCenterX()} + SpellRandSigned(480)) * 100, 10,
                               2000, -100, kRisingSparkY, kRisingSparkRanges);
    s.UpdateGlowParticles(kGlows, kGlowsEnd, 20, 20);
    // Builds up instead of dying down: 3 at frame 10, 16 at frame 49.
    if (f >= 10 && f <= 49) s.system->shakeRequest = SaturateInt(f / 3);
    s.HitStop(SaturateInt(f), 13, 18, 35);
}

} // namespace shield39

// The end and hit frames are set on each call, before FrameResult. Without a game system the
// drawing is skipped but the frame is still answered.
int AnimateShield(CSpell& spell, int frame) {
    spell.endFrame = 60;
    spell.hitFrame = 12;
    spell.DrawScreenDim(frame, 60, 220);
    if (spell.system) shield39::Draw(spell, frame);
    return spell.FrameResult(frame);
}

} // namespace character39

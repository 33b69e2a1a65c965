// Spell 224's eye mark: a flat ring and a glow grow on the target, light lines rain onto it and two eyes circle
// it; at the hit floating eyes burst out over the screen with a spark burst, a flash and a shake.
#include "spells/RisingSpark.h"
#include "spells/c10_11/Character10_11Draw.h"
#include "spells/c10_11/Character10_11Orbiters.h"
#include "spells/c10_11/Character10_11Streams.h"
#include "spells/c10_11/Character11.h"
#include "spells/effects/glows/GlowLooks.h"

namespace character11 {

namespace character11eye {

// The path is built by joining adjacent string literals, so the argument must itself be a literal.
// Both macros are undefined again after the tables.
#define C11_IMG(name) "Content/img1/Spell/" name ".png"
#define C11_SE(name) "Content/se1/Spell/" name
// The number is the image slot that draw calls and glow records refer to, so a changed number has
// to be changed at its users too: 4 and 5 are the rings in DrawTarget, 40 and 41 the circling
// eyes, 10 the glows. One picture may sit in several slots.
constexpr SpellFile kImages[] = {
    {2, C11_IMG("Blur01_BL")},     {3, C11_IMG("Ball02_PU")},   {4, C11_IMG("Ring01_BL")},
    {5, C11_IMG("SRing02Big_BL")}, {10, C11_IMG("Blur01_BL")},  {11, C11_IMG("Spark01_PU")},
    {12, C11_IMG("Spark02_WH")},   {20, C11_IMG("CLine01_PU")}, {30, C11_IMG("CLine02_BL")},
    {31, C11_IMG("CLine02_PU")},   {32, C11_IMG("Blur01_BL")},  {40, C11_IMG("Eye02_PU")},
    {41, C11_IMG("Blur01_PU")},    {50, C11_IMG("Blur01_BL")},  {52, C11_IMG("Blur01_PU")}};
// The numbers are what PlaySound takes: 2 and 3 start the spell at frame 1, 0 and 1 sound at the
// hit on frame 40.
constexpr SpellFile kSounds[] = {{0, C11_SE("magic009.ogg")},
                                 {1, C11_SE("impact005.mp3")},
                                 {2, C11_SE("charge004.mp3")},
                                 {3, C11_SE("curse001.mp3")}};
#undef C11_IMG
#undef C11_SE

// Orbit emitter fields (records 10-199).
constexpr int kCircleAngle = 3, kTurn = 4, kTurnFactor = 5, kCircleRadius = 6, kRadiusFactor = 7, kEmitAlpha = 12,
              kFade = 13;
// Floating eye fields (records 600-799).
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kEyeAngle = 6, kSize = 7, kAngleStep = 8, kSizeDivisor = 9;

// SpawnLine reads its record range from here too, so new lines land in the same range that
// lightstreams::Update is given.
constexpr lightstreams::Pass kLines{.first = 200,
                                    .end = 500,
                                    .lengthDivisor = 200,
                                    .glowFirst = 8000,
                                    .glows = 2,
                                    .glowAlpha = 255,
                                    .glowAlphaStep = 0,
                                    .freeRight = false};

// x is in hundredths of a pixel, and lines start 270 pixels above the top edge. The base speed and
// its random part both grow with f: 6200 plus up to 24800 at frame 1, 14000 plus up to 56000 at
// frame 40.
void SpawnLine(CSpell& s, int64_t f, int64_t x) {
    const int64_t speed = 200 * f + 6000 + SpellRand(800 * f + 24000);
    lightstreams::Spawn(s, kLines.first, kLines.end, x, -27000, speed, 9000, 20, 10);
}

// Keeps no state between frames: size and brightness follow from f alone. The ring's brightness
// climbs by 12 a frame to 468 at frame 39, continues from 240 at frame 40 and reaches 0 at frame
// 52.
void DrawTarget(CSpell& s, int64_t f, int cx, int cy) {
    BlendAdd(f <= 39 ? 12 * f : 1040 - 20 * f);
    // The 0.03 added per frame keeps the ring growing after the 40-frame tween has ended. Drawing
    // it at a third of its width in height makes it look as if it lies on the ground.
    const double ring = CGameSystem::TweenReal(2.0, 40, TWEEN_EASE_OUT, 4, SaturateInt(f)) + 0.03 * c1011draw::Real(f);
    DrawRotatedXY(s, SaturateInt(cx), SaturateInt(cy), ring, ring / 3, 0, 4);
    // From the hit on, two more rings spread at different rates. Both start at brightness 400; the
    // slower one goes dark at frame 54, the one widening by 1.2 a frame at frame 50.
    if (f >= 40) {
        const double a = 3.6 + 0.15 * c1011draw::Real(f - 40), b = 8.8 + 1.2 * c1011draw::Real(f - 40);
        BlendAdd(1600 - 30 * f);
        DrawRotatedXY(s, SaturateInt(cx), SaturateInt(cy), a, a / 3, 0, 5);
        BlendAdd(2000 - 40 * f);
        DrawRotatedXY(s, SaturateInt(cx), SaturateInt(cy), b, b / 3, 0, 5);
    }
    // Rises from 0 at frame 10 to 272 at frame 44, then fades by 8 a frame from 300, so a
    // brightness of 20 is still left at end frame 80. The half-size second draw brightens the
    // core.
    if (f >= 10) {
        BlendAdd(f <= 44 ? 8 * f - 80 : 660 - 8 * f);
        DrawRotated(s, SaturateInt(cx), SaturateInt(cy), 4.0, 0, 2);
        DrawRotated(s, SaturateInt(cx), SaturateInt(cy), 2.0, 0, 2);
    }
    // Drawing the ball twice doubles its light under additive blending. It peaks at 300 on frame
    // 45 and is at 0 by frame 65.
    if (f >= 30) {
        BlendAdd(f <= 44 ? 20 * (f - 30) : 975 - 15 * f);
        for (int i = 0; i < 2; ++i)
            DrawRotated(s, SaturateInt(cx), SaturateInt(cy), 0.3 + 0.012 * c1011draw::Real(f), 0, 3);
    }
    BlendNone();
}

// Adds ten emitters per call. Over the ten frames that call it this makes 100, which fits the 190
// records of the range; if the range is ever full, the rest of the batch is dropped.
void SpawnEmitters(CSpell& s, int cx, int cy) {
    for (int i = 0; i < 10; ++i) {
        SpellInt* r = s.SpawnRecord(10, 200);
        if (!r) return;
        r[PARTICLE_X] = int64_t{cx} * 100;
        r[PARTICLE_Y] = int64_t{cy} * 100;
        r[kCircleAngle] = SpellRand(35999);
        // Angles here are hundredths of a degree, so an emitter turns by a multiple of 10 degrees
        // per update. The factors are percentages: the turn decays to 85-90 percent each update
        // while the radius widens by 1 to 5 percent.
        r[kTurn] = SpellRand(5) * 1000;
        r[kTurnFactor] = 90 - SpellRand(5);
        r[kCircleRadius] = SpellRand(30000) + 10000;
        r[kRadiusFactor] = SpellRand(4) + 101;
        r[kEmitAlpha] = 500;
        // Fade sets the lifetime: at 40 a frame the starting 500 drops below 0 on the 13th update,
        // at 20 on the 26th.
        r[kFade] = SpellRand(20) + 20;
    }
}

// Emitters are not drawn themselves; they are seen through the glows they leave behind. The glows
// go to records 8000-9999, outside the range being walked, so spawning does not disturb the loop.
void UpdateEmitters(CSpell& s) {
    s.ForEachLive(10, 200, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        // Position is taken from the angle and radius before they advance, so the first glows
        // appear at the values SpawnEmitters chose.
        const double a = Hundredths(c1011draw::Real(r[kCircleAngle]));
        const int64_t x = PolarX(r[kCircleRadius], a) + r[PARTICLE_X];
        const int64_t y = PolarY(r[kCircleRadius], a) + r[PARTICLE_Y];
        r[PARTICLE_AGE] += 1;
        r[kCircleAngle] += r[kTurn];
        r[kTurn] = ScaleDiv(r[kTurn], r[kTurnFactor], 100);
        r[kCircleRadius] = ScaleDiv(r[kCircleRadius], r[kRadiusFactor], 100);
        r[kEmitAlpha] -= r[kFade];
        if (r[kEmitAlpha] < 0) {
            // Age 0 marks the record as free. The return leaves the lambda for this emitter; the
            // walk goes on with the next.
            r[PARTICLE_AGE] = 0;
            return;
        }
        // The speed limit is twice the current turn, so glows slow down as the emitter does, while
        // the size limit grows with age, for example to 680 at age 10.
        for (int i = 0; i < 4; ++i)
            SpawnGlow(s, 8000, 10000,
                      {.x = x + SpellRandSigned(3200),
                       .y = y + SpellRandSigned(3200),
                       .speed = SpellRand(2 * r[kTurn]),
                       .speedDivisor = SpellRand(15) + 120,
                       .direction = SpellRand(35999),
                       .directionStep = SpellRandSigned(360),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(20 * r[PARTICLE_AGE] + 480),
                       .scaleDivisor = SpellRand(10) + 108,
                       .alpha = r[kEmitAlpha].Get(),
                       .alphaStep = 15,
                       .image = 10});
    });
}

// Hands orbiters::Update two callbacks, one that draws an eye at the position it is given and one
// that drops lines from there. Positions arrive in hundredths of a pixel, hence the division by
// 100 when drawing.
void UpdateEyes(CSpell& s, int f) {
    orbiters::Update(
        s, 500, 600, f, 1000, false,
        [&](int64_t x, int64_t y, const SpellInt* r) {
            const double size = c1011draw::Real(r[orbiters::kScale]);
            BlendAdd(r[orbiters::kAlpha]);
            // The glow is five times the scale of the eye: a kScale of 330 draws the blur at 3.3
            // and the eye at 0.66.
            DrawRotated(s, SaturateInt(x / 100), SaturateInt(y / 100), size / 100, 0, 41);
            DrawRotated(s, SaturateInt(x / 100), SaturateInt(y / 100), size / 500, 0, 40);
            BlendNone();
        },
        [&](int64_t x, int64_t, const SpellInt*) {
            // Just before the hit an eye adds four lines per frame, within 5 pixels of its own x.
            if (f >= 36 && f <= 40)
                for (int i = 0; i < 4; ++i)
                    SpawnLine(s, f, x + SpellRandSigned(500));
        });
}

// Needs f of about 40 or more, since the ranges are built to open there: the horizontal spread
// goes from 120 pixels at frame 40 to 620 at frame 50. At much smaller f the ranges would turn
// negative.
void SpawnFloatingEyes(CSpell& s, int64_t f) {
    for (int i = 0; i < 5; ++i) {
        SpellInt* r = s.SpawnRecord(600, 800);
        if (!r) return;
        r[PARTICLE_X] = (960 + int64_t{SpellRandSigned(50 * f - 1880)}) * 100;
        r[PARTICLE_Y] = (540 + int64_t{SpellRandSigned(50 * f - 1920)}) * 100;
        r[kSpeed] = SpellRand(400);
        r[kSpeedDivisor] = SpellRand(15) + 110;
        // Directions and angles of floating eyes are tenths of a degree, unlike the hundredths
        // used by the emitters, so they must be read through Tenths.
        r[kDirection] = SpellRand(3599);
        r[kEyeAngle] = SpellRand(3599);
        r[kSize] = 40 * f - 1600 + SpellRand(100 * f - 2000);
        r[kAngleStep] = SpellRand(4) + 20;
        r[kSizeDivisor] = SpellRand(18) + 112;
    }
}

// Walks the eyes twice. The first pass lays dark backdrops for the whole group, the second adds
// the light, so one eye's backdrop cannot cover another's glow. Movement belongs in the second
// pass, or the two layers would be drawn at different places.
void UpdateFloatingEyes(CSpell& s) {
    s.ForEachLive(600, 800, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double size = c1011draw::Real(r[kSize]), angle = Tenths(c1011draw::Real(r[kEyeAngle]));
        BlendAlpha(255);
        c1011draw::Tint(50, 50, 50);
        DrawRotated(s, SaturateInt(r[PARTICLE_X] / 100), SaturateInt(r[PARTICLE_Y] / 100), size / 800, angle, 50);
        DrawRotated(s, SaturateInt(r[PARTICLE_X] / 100), SaturateInt(r[PARTICLE_Y] / 100), size / 660, angle, 50);
    });
    BlendNone();
    // Undoes the dark tint of the first pass; without it the additive layers would be dimmed as
    // well.
    c1011draw::White();
    s.ForEachLive(600, 800, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int64_t x = r[PARTICLE_X], y = r[PARTICLE_Y], size = r[kSize];
        const double angle = Tenths(c1011draw::Real(r[kEyeAngle]));
        // A larger divisor gives a smaller picture: at size 1000 the faint halo is drawn at about
        // 1.5, the inner blur at 1.25 and the eye at 1.0.
        BlendAdd(33);
        DrawRotated(s, SaturateInt(x / 100), SaturateInt(y / 100), c1011draw::Real(size) / 660, angle, 52);
        BlendAdd(66);
        DrawRotated(s, SaturateInt(x / 100), SaturateInt(y / 100), c1011draw::Real(size) / 800, angle, 50);
        BlendAdd(255);
        DrawRotated(s, SaturateInt(x / 100), SaturateInt(y / 100), c1011draw::Real(size) / 1000, angle, 40);
        // Eyes that have shrunk to 330 or less stop shedding. The draw for gleam is made once per
        // eye and update; image 10 is shed regardless, image 3 just when the draw gives 0.
        if (size > 330) {
            const bool gleam = SpellRand(3) == 0;
            for (int image : {3, 10}) {
                if (image == 3 && !gleam) continue;
                glowlooks::SpawnShedGlow(s, 6000, 10000, x, y, size, image);
            }
        }
        r[PARTICLE_AGE] += 1;
        const double d = Tenths(c1011draw::Real(r[kDirection]));
        r[PARTICLE_X] += PolarX(r[kSpeed], d);
        r[PARTICLE_Y] += PolarY(r[kSpeed], d);
        r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
        // Divides twice and takes 33 off in between, so small eyes vanish quickly instead of
        // lingering. Size 2000 with divisor 120 becomes about 1666, then 1633, then about 1360.
        r[kSize] = ScaleDiv(int64_t{ScaleDiv(size, 100, r[kSizeDivisor])} - 33, 100, r[kSizeDivisor]);
        if (r[kSize] < 10) r[PARTICLE_AGE] = 0;
        r[kEyeAngle] += r[kAngleStep];
    });
    BlendNone();
}

} // namespace character11eye

int AnimateEyeMark(CSpell& s, int frame) {
    using namespace character11eye;
    // The timing is set before the system check, so the caller gets it even when nothing can be
    // drawn or played.
    s.endFrame = 80;
    s.hitFrame = 40;
    if (!s.system) return s.FrameResult(frame);
    const int64_t f = frame;
    s.DrawScreenDim(frame, 80, 220);
    if (frame == 1) {
        LoadImageFiles(s, kImages);
        LoadSoundFiles(s, kSounds);
        s.PlaySound(2);
        s.PlaySound(3);
    }
    if (frame == 40) {
        s.PlaySound(0);
        s.PlaySound(1);
    }
    const int cx = s.TargetCenterX(), cy = s.TargetCenterY();
    DrawTarget(s, f, cx, cy);
    if (frame >= 40 && frame <= 49) SpawnEmitters(s, cx, cy);
    UpdateEmitters(s);
    // The band the lines fall in widens around the target from 160 pixels to either side at frame
    // 1 to 748 at frame 50.
    if (frame >= 1 && frame <= 50)
        for (int i = 0; i < 2; ++i)
            SpawnLine(s, f, (cx + int64_t{SpellRandSigned(12 * f + 148)}) * 100);
    if (frame >= 34 && frame <= 42)
        for (int i = 0; i < 12; ++i)
            SpawnLine(s, f, (cx + int64_t{SpellRandSigned(80)}) * 100);
    lightstreams::Update(s, kLines);
    // The two start angles, 24 and 204 degrees, are half a turn apart, which puts the eyes on
    // opposite sides of a point 80 pixels above the target's centre.
    if (frame == 1)
        for (int angle : {2400, 20400})
            orbiters::Spawn(s, 500, 600, int64_t{cx} * 100, (int64_t{cy} - 80) * 100, angle, 330);
    UpdateEyes(s, frame);
    if (frame >= 40 && frame <= 50) SpawnFloatingEyes(s, f);
    UpdateFloatingEyes(s);
    if (frame >= 40 && frame <= 43)
        s.SpawnBurst(4000, 6000, SaturateInt(int64_t{cx} * 100), SaturateInt(int64_t{cy} * 100), 200, 24, 1200, 15, 9,
                     6, 4, 420, -30, 560, -30, 30);
    if (frame >= 40 && frame <= 45)
        for (int i = 0; i < 6; ++i)
            SpawnGlow(s, 8000, 10000,
                      {.x = int64_t{cx} * 100 + SpellRandSigned(4000),
                       .y = int64_t{cy} * 100 + SpellRandSigned(4000),
                       .speed = SpellRand(20000) + 100,
                       .speedDivisor = SpellRand(10) + 125,
                       .direction = SpellRand(35999),
                       .directionStep = SpellRandSigned(200),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(10000) + 100,
                       .scaleDivisor = SpellRand(10) + 115,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 10});
    if (frame >= 5 && frame <= 49)
        for (int i = 0; i < 2; ++i)
            SpawnScreenGlitter(s, 8000, 10000, 10, 255, 0);
    if (frame >= 38 && frame <= 49)
        for (int i = 0; i < 10; ++i)
            SpawnRisingSparkAt(s, 6000, 10000, int64_t{SpellRand(2112)} * 100, 10, 255, 0, kRisingSparkY,
                               kRisingSparkRanges);
    s.UpdateBurstParticles(4000, 6000);
    // Glows were spawned from record 6000 or from 8000 upward, but both ranges end at 10000, so
    // this one call moves and draws them together. It comes after the spawns so that new glows
    // show in the same frame.
    s.UpdateGlowParticles(6000, 10000, 50, 50);
    if (frame >= 40 && frame <= 49) c1011draw::Flash(s, 0xFFFFFF, 500 - 10 * f, plat::kBlendAdd);
    // Assigned on every frame, so the request returns to 0 by itself outside the window. It falls
    // from 50 at frame 40 to 2 at frame 64.
    s.system->shakeRequest = frame >= 40 && frame <= 64 ? 2 * (65 - frame) : 0;
    s.HitStop(frame, 42, 46, 50);
    return s.FrameResult(frame);
}

} // namespace character11

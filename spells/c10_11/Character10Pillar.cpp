// Spell 212's rising light pillar: green and cyan blurs pulse on the target while thin streaks and long light
// streams rise from below the screen past it, sparks are thrown upward shedding glows, and the hit flashes.
#include "spells/RisingSpark.h"
#include "spells/c10_11/Character10.h"
#include "spells/c10_11/Character10_11Draw.h"
#include "spells/c10_11/Character10_11Streams.h"
#include "spells/effects/glows/GlowLooks.h"

namespace character10 {

namespace character10pillar {

#define C10_IMG(name) "Content/img1/Spell/" name ".png"
#define C10_SE(name) "Content/se1/Spell/" name
// The leading numbers are the ids the draw and spawn calls below pass: 1 for streaks, 2 and 3 for
// sparks, 10 for glows, 20 and 21 for the blurs, 22 for the streams. Renumbering an entry means
// changing those calls too.
constexpr SpellFile kImages[] = {{1, C10_IMG("Line02_GR")},  {2, C10_IMG("Blur01_CY")},   {3, C10_IMG("CLight01_GR")},
                                 {10, C10_IMG("Blur01_OL")}, {11, C10_IMG("Spark01_GR")}, {12, C10_IMG("Spark02_WH")},
                                 {20, C10_IMG("Blur01_GR")}, {21, C10_IMG("Blur01_CY")},  {22, C10_IMG("CLine01_GR")}};
constexpr SpellFile kSounds[] = {
    {1, C10_SE("00023.ogg")}, {2, C10_SE("00021_2.ogg")}, {3, C10_SE("00021_1.ogg")}, {4, C10_SE("00023_1.ogg")}};
#undef C10_IMG
#undef C10_SE

// Streak record (100-199).
constexpr int kStepY = 3, kScaleX = 4, kScaleY = 5, kStreakAlpha = 6, kScaleXFactor = 7;
// Spark record (200-299).
constexpr int kSpeedY = 3, kSize = 4, kRotation = 5, kSpeedFactor = 6, kSizeFactor = 7;

// The update range reaches 800 although AnimatePillar spawns streams only in 300-599, so it must
// stay at least as wide as the spawn range. Each live stream sheds one glow a frame into the
// records from 6000 on.
constexpr lightstreams::Pass kTrails{.first = 300,
                                     .end = 800,
                                     .lengthDivisor = 200,
                                     .glowFirst = 6000,
                                     .glows = 1,
                                     .glowAlpha = 255,
                                     .glowAlphaStep = 0,
                                     .freeRight = false};

// Positions are in 1/100 pixel, so the start at 118800 is y 1188 and a step of -2000 climbs 20
// pixels a frame. When the range has no free record the streak is simply dropped.
void SpawnStreak(CSpell& s) {
    SpellInt* r = s.SpawnRecord(100, 200);
    if (!r) return;
    r[PARTICLE_X] = (int64_t{s.TargetCenterX()} + SpellRand(400) - 200) * 100;
    r[PARTICLE_Y] = 118800;
    r[kStepY] = -2000;
    r[kScaleX] = SpellRand(360) + 120;
    r[kScaleY] = SpellRand(240) + 120;
    r[kStreakAlpha] = SpellRand(200) + 100;
    r[kScaleXFactor] = SpellRand(15) + 115;
}

void UpdateStreaks(CSpell& s) {
    s.ForEachLive(100, 200, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        BlendAdd(r[kStreakAlpha]);
        // The quarter turn stands the image on end, so its X scale is the streak's height on
        // screen and its Y scale the width. Scales are in thousandths: 120 draws at 0.12.
        DrawRotatedXY(s, SaturateInt(r[PARTICLE_X] / 100), SaturateInt(r[PARTICLE_Y] / 100),
                      c1011draw::Real(r[kScaleX]) / 1000, c1011draw::Real(r[kScaleY]) / 1000, -angles::kQuarterTurn, 1);
        BlendNone();
        r[PARTICLE_AGE] += 1;
        r[PARTICLE_Y] += r[kStepY];
        // The streak stretches while it thins. A Y scale of 120 becomes 120 * 100 / 105 = 114,
        // less 4, so 110. The constant 4 is what takes it below zero in the end; the division
        // alone would only approach zero. Setting the age to 0 then ends the record.
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
        r[kScaleY] = int64_t{ScaleDiv(r[kScaleY], 100, 105)} - 4;
        if (r[kScaleY] < 0) r[PARTICLE_AGE] = 0;
        r[kStreakAlpha] -= 5;
    });
}

void SpawnSparks(CSpell& s) {
    for (int i = 0; i < 6; ++i) {
        SpellInt* r = s.SpawnRecord(200, 300);
        if (!r) return;
        // The first spark of each batch is the big one, with five times the speed and size and a
        // wider spread. A random part of 100 gives a small spark -150, or 1.5 pixels a frame
        // upward, and the big one -750. Being first, it also gets a record before the small ones
        // when few are left.
        const int big = i == 0 ? 5 : 1;
        r[PARTICLE_X] = (int64_t{s.TargetX()} + SpellRandSigned(i == 0 ? 320 : 100)) * 100;
        r[PARTICLE_Y] = (int64_t{s.TargetY()} + 40 - SpellRand(i == 0 ? 500 : 400)) * 100;
        r[kSpeedY] = (-50 - SpellRand(400)) * big;
        r[kSize] = (SpellRand(160) + 10) * big;
        r[kRotation] = SpellRand(3599);
        r[kSpeedFactor] = 85 - SpellRand(10);
        r[kSizeFactor] = 85;
    }
}

void UpdateSparks(CSpell& s) {
    s.ForEachLive(200, 300, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int64_t x = r[PARTICLE_X] / 100, y = r[PARTICLE_Y] / 100;
        BlendAdd(255);
        for (int i = 0; i < 2; ++i)
            DrawRotated(s, SaturateInt(x), SaturateInt(y), c1011draw::Real(r[kSize]) / 1000, 0, 2);
        // The same size is divided by 100 here and by 1000 above, so this image is drawn at ten
        // times the scale of the core. The rotation is in tenths of a degree, unlike the
        // hundredths used for the glows.
        DrawRotated(s, SaturateInt(x), SaturateInt(y), c1011draw::Real(r[kSize]) / 100,
                    Tenths(c1011draw::Real(r[kRotation])), 3);
        BlendNone();
        r[PARTICLE_AGE] += 1;
        r[PARTICLE_Y] += r[kSpeedY];
        r[kSpeedY] = ScaleDiv(r[kSpeedY], r[kSpeedFactor], 100);
        // A size of 160 goes to 136 and then 131. As with the streaks, the fixed subtraction
        // guarantees an end.
        r[kSize] = int64_t{ScaleDiv(r[kSize], r[kSizeFactor], 100)} - 5;
        if (r[kSize] < 0) r[PARTICLE_AGE] = 0;
        // Glows are shed on even ages only, from the position after this frame's move. Their
        // direction starts at -9000, straight up in 1/100 degree, and leans at most about 12
        // degrees to one side.
        if (r[PARTICLE_AGE] % 2 == 0)
            SpawnGlow(s, 8000, 10000,
                      {.x = r[PARTICLE_X] + SpellRandSigned(800),
                       .y = r[PARTICLE_Y] + SpellRandSigned(800),
                       .speed = SpellRand(300) + 10,
                       .speedDivisor = SpellRand(10) + 115,
                       .direction = SpellRand(1200) - 9000,
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(10 * r[kSize]) + 10,
                       .scaleDivisor = SpellRand(10) + 115,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 10});
    });
}

void DrawBlurs(CSpell& s, int64_t f) {
    const int x = s.TargetX(), y = s.TargetY();
    // The blend rises by 50 a frame to 250 on frame 5, then falls by 8 a frame from 247 on frame 6
    // to 15 on frame 35. From frame 37 on it would be negative, which the caller's frame limit
    // keeps out.
    BlendAdd(f <= 5 ? 50 * f : 295 - 8 * f);
    DrawRotatedXY(s, SaturateInt(x), SaturateInt(y), 0.75, 0.25, 0, 21);
    DrawRotatedXY(s, SaturateInt(x), SaturateInt(y), 1.5, 0.5, 0, 21);
    DrawRotatedXY(s, SaturateInt(x), SaturateInt(y), 3.0, 1.0, 0, 20);
    DrawRotatedXY(s, SaturateInt(x), SaturateInt(int64_t{y} - 160), 2.0, 2.0, 0, 20);
    BlendNone();
}

} // namespace character10pillar

// Runs one frame of the timeline. Each kind of particle is spawned before its update, so a new one
// is drawn on the frame it appears, and the glow update comes after everything that sheds glows.
// The order of the calls is also the order of drawing, so moving one changes what covers what.
int AnimatePillar(CSpell& s, int frame) {
    using namespace character10pillar;
    // The timing is set before the system check, so endFrame and hitFrame are filled in even when
    // there is nothing to draw with.
    s.endFrame = 44;
    s.hitFrame = 10;
    if (!s.system) return s.FrameResult(frame);
    const int64_t f = frame;
    s.DrawScreenDim(frame, 44, 220);
    // Loading happens on frame 1 only, ahead of the first sound and the first draw that use the
    // ids.
    if (frame == 1) {
        LoadImageFiles(s, kImages);
        LoadSoundFiles(s, kSounds);
        s.PlaySound(2);
        s.PlaySound(3);
    }
    if (frame == 6) s.PlaySound(1);
    if (frame == 15) s.PlaySound(2);
    if (frame == 30) s.PlaySound(4);
    if (frame >= 1 && frame <= 35) DrawBlurs(s, f);
    if (frame >= 1 && frame <= 19) SpawnStreak(s);
    UpdateStreaks(s);
    if (frame >= 10 && frame <= 31) SpawnSparks(s);
    UpdateSparks(s);
    if (frame >= 8 && frame <= 20)
        for (int i = 0; i < 8; ++i) {
            // The column widens as it goes: the spread is 0 on frame 8 and 32 * 12 = 384 pixels to
            // either side on frame 20. Speeds grow with it, from a minimum of 7600 on frame 8 to
            // 10000 on frame 20, in 1/100 pixel a frame.
            const int64_t x = (int64_t{s.TargetX()} + SpellRandSigned(32 * (f - 8))) * 100;
            const int64_t speed = 200 * f + SpellRand(800 * f + 24000) + 6000;
            lightstreams::Spawn(s, 300, 600, x, 135000, speed, -9000, 22, 10);
        }
    lightstreams::Update(s, kTrails);
    if (frame >= 10 && frame <= 19) {
        for (int i = 0; i < 4; ++i)
            glowlooks::SpawnUpwardGlow(s, 8000, 10000, s.TargetX(), s.TargetY(), 10);
        SpawnRisingSparkAt(s, 8000, 10000, (int64_t{s.TargetX()} + SpellRandSigned(480)) * 100, 10, 255, 0,
                           kRisingSparkY, {.speed = 50000, .direction = 200, .scale = 10000});
    }
    // Starts at 6000 to take in the glows of the streams as well as those spawned from 8000 up.
    s.UpdateGlowParticles(6000, 10000, 20, 50);
    // The strength falls from 60 on frame 10 to 4 on frame 17; one frame more would make it
    // negative.
    if (frame >= 10 && frame <= 17) c1011draw::Flash(s, 0xFFFFFF, 140 - 8 * f, plat::kBlendAdd);
    // Written on every frame, so the shake falls from 10 on frame 10 to 0 on frame 29 and stays
    // cleared outside that span.
    s.system->shakeRequest = frame >= 10 && frame <= 29 ? (30 - frame) / 2 : 0;
    s.HitStop(frame, 8, 11, 35);
    return s.FrameResult(frame);
}

} // namespace character10

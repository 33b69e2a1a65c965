/*
 * Plays a 44-frame stat-skill animation in which two flat circles turn at the target's base line
 * while streaks and sparks rain from above, with a flash and a shake around the impact. Animate is
 * called with a frame number and keeps no state itself, so whatever must last between frames lives
 * in the spell's particle ranges. Frame 1 loads the images and sounds that later frames use. New
 * particles are spawned before the two update calls near the end.
 */
#include "platform/plat.h"
#include "spells/e1591_1629/StatSkills.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace statskills::circlerain {

namespace circlerain_timeline {

constexpr int kTrailFirst = 7000, kTrailEnd = 8000;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;
constexpr int kCircle = 0, kSecondCircle = 1, kStreak = 22, kGlow = 90;

// Loads the member's files in slot order: images 0, 1, 22, 90, 91, 92, then sounds 0 to 4.
void Load(CSpell& s, const Style& st) {
    const SpellFile images[] = {{kCircle, st.circle},   {kSecondCircle, "MagicCircle03_PU.png"},
                                {kStreak, st.streak},   {kGlow, st.glow},
                                {91, "Spark01_PU.png"}, {92, "Spark02_WH.png"}};
    const SpellFile sounds[] = {
        {0, "magic009_1.ogg"}, {1, "curse002_2.ogg"}, {2, "curse002_2.ogg"}, {3, st.impact}, {4, st.impactAfter}};
    // The optional fifth sound must stay last in the table: without an impactAfter name the span
    // covers just the first four entries, so the null is not passed on.
    LoadFiles(s, images, std::span<const SpellFile>(sounds, st.impactAfter ? 5 : 4));
}

} // namespace circlerain_timeline

using namespace circlerain_timeline;

int Animate(CSpell& s, int f, const Style& st) {
    s.endFrame = 44;
    s.hitFrame = 12;
    // The timing fields are set before this exit, so FrameResult still runs with them when there
    // is no system to draw with.
    if (!s.system) return s.FrameResult(f);
    CGameSystem& sys = *s.system;
    const int64_t f64 = f;

    s.DrawScreenDim(f, s.endFrame, 220);
    if (f == 1) Load(s, st);
    sys.sePercent = 90;
    if (f == 1)
        for (int slot : {0, 1, 2})
            s.PlaySound(slot);
    sys.sePercent = 100;
    if (f == 12) {
        s.PlaySound(3);
        if (st.impactAfter) s.PlaySound(4);
    }

    // Two flat circles at the target's base line, the second larger and joining two frames after the impact.
    const double angle = Degrees(CGameSystem::TweenReal(1800, 40, TWEEN_EASE_OUT, 2, f) + 2 * static_cast<double>(f));
    // The first circle's blend value climbs by 16 a frame, passing 255 at frame 16 (256), then
    // restarts from 255 at frame 30 and is down to 15 at frame 42.
    SpellBlend(plat::kBlendAdd, f <= 29 ? 16 * f64 : 255 - 20 * (f64 - 30));
    const double circle = CGameSystem::TweenReal(3.6, 20, TWEEN_EASE_OUT, 3, f);
    sys.DrawTransformedImage(960, s.TargetBaseY(), circle, circle / 3, angle, s.Image(kCircle));
    if (f >= 14) {
        SpellBlend(plat::kBlendAdd, 300 - 15 * (f64 - 14));
        const double c = 5 + 0.09 * static_cast<double>(f64 - 14);
        sys.DrawTransformedImage(960, s.TargetBaseY(), c, c / 3, angle, s.Image(kSecondCircle));
    }

    // Over these twelve frames the streaks' spread argument widens from 480 to 1360 pixels about
    // the screen's centre column, while the falling sparks thin out from 28 a frame to 17.
    if (f >= 12 && f <= 23) {
        const int g = f - 12;
        for (int i = 0; i < 6; ++i) {
            const int64_t x = 100 * (960 + int64_t{SpellRandSigned(480 + 80 * g)});
            const int speed = 12000 + 200 * g + SpellRand(36000 + 1800 * g);
            const int factor = 100 + SpellRand(4);
            const int stretch = 100 + SpellRand(300);
            // Positions are in hundredths of a pixel and directions in hundredths of a degree, so
            // -27000 starts a streak 270 pixels above the top edge and 9000 points it straight
            // down.
            s.SpawnTrailParticle(kTrailFirst, kTrailEnd, SaturateInt(x), -27000, speed, factor, 9000, 0, 200, stretch,
                                 255, kStreak, kGlow, 5);
        }
        // Sparks falling from the top edge over the whole width.
        for (int i = 0; i < 40 - f; ++i)
            SpawnGlow(s, kGlowFirst, kGlowEnd,
                      {.x = 100 * (960 + int64_t{SpellRandSigned(960)}),
                       .y = -SpellRandSigned(12000),
                       .speed = 4000 + SpellRand(32000),
                       .speedDivisor = 110 + SpellRand(15),
                       .direction = 9000 + SpellRandSigned(500),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 100 + SpellRand(1200),
                       .scaleDivisor = 110 + SpellRand(10),
                       .alpha = 2000,
                       .alphaStep = -100,
                       .image = kGlow});
    }
    // A burst in every direction from the circles' centre.
    if (f >= 14 && f <= 23)
        for (int i = 0; i < 40 - f; ++i)
            SpawnGlow(s, kGlowFirst, kGlowEnd,
                      {.x = 96000,
                       .y = 100 * int64_t{s.TargetBaseY()},
                       .speed = 100 + SpellRand(8800),
                       .speedDivisor = 115 + SpellRand(10),
                       .direction = SpellRandSigned(35999),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 100 + SpellRand(4800),
                       .scaleDivisor = 115 + SpellRand(10),
                       .alpha = 3000,
                       .alphaStep = -100,
                       .image = kGlow});

    const int childSpeedDivisor = 125 + SpellRand(10);
    const int childScaleDivisor = 110 + SpellRand(5);
    // The trail update is given the glow range for its children, so it runs before the glow
    // update.
    s.UpdateTrailParticles(kTrailFirst, kTrailEnd, kGlowFirst, kGlowEnd, 2, 200, 1, childSpeedDivisor, 12,
                           childScaleDivisor);
    s.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 50);

    if (f >= 16 && f <= 25) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, 100 - 10 * (f - 16));
    // Written on every frame, so the shake falls from 16 at frame 14 to 1 at frame 29 and is then
    // cleared to 0.
    sys.shakeRequest = f >= 14 && f <= 29 ? 30 - f : 0;
    s.HitStop(f, 16, 18, 20);
    return s.FrameResult(f);
}

} // namespace statskills::circlerain

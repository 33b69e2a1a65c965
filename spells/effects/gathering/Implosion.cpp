/*
 * Plays one frame of the implosion per call of Animate. A temporary Timeline draws each layer as a
 * function of the frame number and keeps nothing itself; lines, orbs and glows live on between
 * frames in the spell's records. Frame 1 must be played first, since it loads the images and
 * sounds that the other frames use. The orbs and the spray from the centre feed one glow range,
 * which is advanced after both have added to it.
 */
#include "spells/effects/gathering/Implosion.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/TargetLayers.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <string>

namespace implosion {

namespace implosion_records {
// The ends are exclusive. One run spawns at most 83 lines and 34 orbs, so neither range of 200
// fills up.
constexpr int kLineFirst = 200, kLineEnd = 400;
constexpr int kOrbFirst = 400, kOrbEnd = 600;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;
// An inward line: its drawn point lies `radius` from (x, y) along its angle; it closes in and shrinks.
namespace line {
// The angle is in tenths of a degree and the shrink is a divisor in percent: 130 leaves 100/130,
// about 77 %, each frame.
constexpr int kRadius = 3, kLength = 4, kWidth = 5, kAngle = 6, kShrink = 7, kImage = 19;
}
// Dark orbs that bloom, drift, turn and shrink, spraying glows while they are large.
constexpr targetlayers::ShadowOrbs kOrbs{.first = kOrbFirst,
                                         .end = kOrbEnd,
                                         .recordInts = SPELL_PARTICLE_INTS,
                                         .shadow = 34,
                                         .core = 35,
                                         .halo = 36,
                                         .glowFirst = kGlowFirst,
                                         .glowImage = 0};
} // namespace implosion_records

using namespace implosion_records;

class Timeline {
public:
    Timeline(CSpell& spell, const Files& files) : s_(spell), sys_(*spell.system), files_(files) {}

    void Run(int f) {
        s_.DrawScreenDim(f, 48, 220);
        // Loading comes before the first sound, which plays on this same frame.
        if (f == 1) Load();
        if (f == 1) s_.PlaySound(0);
        if (f == 10)
            for (int slot = 1; slot <= 4; ++slot)
                s_.PlaySound(slot);
        SwellingRings(f);
        LateRings(f);
        InwardLines(f);
        ShadowOrbs(f);
        // The spray thins from 7 glows on frame 10 to 1 on frames 33 to 35.
        if (f >= 10 && f <= 35)
            SprayGlows(s_, int64_t{s_.TargetCenterX()} * 100, int64_t{s_.TargetCenterY()} * 100, (36 - f) / 4 + 1);
        // Runs after the orbs and the spray, so glows born on this frame are advanced with the
        // rest.
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        // The flash falls from 120 on frame 10 to 8 on frame 24.
        if (f >= 10 && f <= 24) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 200 - 8 * f);
        // Falls from 10 to 0; integer division makes the request on frame 29 zero.
        if (f >= 10 && f <= 29) sys_.shakeRequest = (30 - f) / 2;
        s_.HitStop(f, 15, 18, 35);
    }

private:
    void Load() {
        LoadImageFiles(s_, files_.images, kSpellImages);
        LoadSoundFiles(s_, files_.sounds, kSpellSounds);
    }

    void SwellingRings(int f) {
        if (f < 10) return;
        const int64_t t = int64_t{f} - 10;
        // Climbs to 135 on frame 19, jumps to 300 on frame 20, then loses 20 a frame and reaches 0
        // on frame 35.
        SpellBlend(plat::kBlendAdd, f <= 19 ? 15 * t : 300 - 20 * (int64_t{f} - 20));
        const int tt = static_cast<int>(t > 1000 ? 1000 : t); // the tweens hold from t = 12 on
        const double lin = static_cast<double>(t);
        const double scales[] = {
            0.5 + 0.05 * lin + CGameSystem::TweenReal(4.0, 12, TWEEN_EASE_IN, 2.0, tt),
            0.5 + 0.1 * lin + CGameSystem::TweenReal(8.0, 12, TWEEN_EASE_IN, 4.0, tt),
            0.5 + 0.1 * lin + CGameSystem::TweenReal(12.0, 12, TWEEN_EASE_IN, 4.0, tt),
        };
        // Listing an image twice draws it twice, which under additive blending doubles its light.
        for (double scale : scales)
            for (int image : {40, 40, 41, 41})
                DrawRotated(s_, s_.TargetCenterX(), s_.TargetCenterY(), scale, 0, image);
    }

    void LateRings(int f) {
        if (f < 15) return;
        const int64_t t = int64_t{f} - 15;
        // The same rise and fall as the swelling rings, five frames later: 300 on frame 25, 0 on
        // frame 40.
        BlendAdd(f <= 24 ? 15 * t : 300 - 20 * (int64_t{f} - 25));
        const double scale =
            0.5 + CGameSystem::TweenReal(8.0, 20, TWEEN_EASE_IN, 4.0, static_cast<int>(t > 1000 ? 1000 : t));
        for (int image : {31, 31, 32, 32})
            DrawRotated(s_, s_.TargetCenterX(), s_.TargetCenterY(), scale, 0, image);
    }

    void InwardLines(int f) {
        if (f >= 1 && f <= 23)
            for (int i = 0; i < f / 4 + 1; ++i)
                if (SpellInt* r = s_.SpawnRecord(kLineFirst, kLineEnd)) {
                    using namespace line;
                    r[PARTICLE_X] = int64_t{s_.TargetCenterX()} * 100;
                    r[PARTICLE_Y] = int64_t{s_.TargetCenterY()} * 100;
                    r[kRadius] = (320 + int64_t{SpellRand(3200)}) * 100;
                    // Both sizes follow the radius, so far lines start larger: a radius of 100000
                    // (1000 pixels) gives width 100 and length 100, the latter then stretched 2 to
                    // 14 times.
                    r[kLength] = r[kRadius] * 100 / 100000;
                    r[kLength] = r[kLength] * (200 + SpellRand(1200)) / 100;
                    r[kWidth] = r[kRadius] * 100 / 100000;
                    r[kAngle] = SpellRand(3599);
                    r[kShrink] = 130 + SpellRand(20);
                    r[kImage] = 3;
                }
        s_.ForEachLive(kLineFirst, kLineEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace line;
            // One angle both places the line and turns its image, which keeps it aligned with the
            // centre.
            const double theta = Tenths(r[kAngle]);
            const int x = SpellPixels(PolarX(r[kRadius], theta) + r[PARTICLE_X]);
            const int y = SpellPixels(PolarY(r[kRadius], theta) + r[PARTICLE_Y]);
            const double length = static_cast<double>(r[kLength]), width = static_cast<double>(r[kWidth]);
            SpellBlend(plat::kBlendAdd, 100);
            sys_.DrawRotatedImageXY(x, y, length / 16, width / 16, theta, s_.Image(r[kImage] + 1), 1);
            SpellBlend(plat::kBlendAdd, 200);
            sys_.DrawRotatedImageXY(x, y, length / 100, width / 100, theta, s_.Image(r[kImage]), 1);
            // Age 0 marks the record free, so a line ends here however far it has closed in.
            if (++r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
            r[kRadius] = ScaleDiv(r[kRadius], 100, r[kShrink]);
            r[kLength] = ScaleDiv(r[kLength], 100, r[kShrink]);
            r[kWidth] = ScaleDiv(r[kWidth], 100, r[kShrink]);
        });
    }

    void ShadowOrbs(int f) {
        if (f >= 8 && f <= 24)
            for (int i = 0; i < 2; ++i) {
                // The area widens with time, from 120 by 90 pixels either side on frame 8 to 760
                // by 570 on frame 24.
                const int64_t k = int64_t{f} - 8;
                const int64_t x = (s_.TargetCenterX() + int64_t{SpellRandSigned(40 * k + 120)}) * 100;
                const int64_t y = (s_.TargetCenterY() + int64_t{SpellRandSigned(30 * k + 90)}) * 100;
                targetlayers::SpawnShadowOrb(s_, kOrbs, x, y, 400, 40 * k + 400, 100 * k + 1200);
            }
        targetlayers::UpdateShadowOrbs(s_, kOrbs);
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Files& files_;
};

// The divisors of 80 to 90 are below 100, so speed and scale grow: 4000 at divisor 80 becomes
// 5000.
void SprayGlows(CSpell& spell, int64_t x, int64_t y, int count) {
    for (int i = 0; i < count; ++i)
        SpawnGlow(spell, kGlowFirst, kGlowEnd,
                  {.x = x,
                   .y = y,
                   .speed = 400 + SpellRand(12000),
                   .speedDivisor = 90 - SpellRand(10),
                   .direction = SpellRandSigned(35999),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(900),
                   .scale = 400 + SpellRand(400),
                   .scaleDivisor = 90 - SpellRand(10),
                   .alpha = 2000,
                   .alphaStep = -100,
                   .image = 0});
}

int Animate(CSpell& spell, int frame, const Files& files) {
    // Set on every call, before FrameResult; without a system nothing is drawn but the result is
    // still returned.
    spell.endFrame = 48;
    spell.hitFrame = 10;
    if (spell.system) Timeline(spell, files).Run(frame);
    return spell.FrameResult(frame);
}

} // namespace implosion

// Enemy skill 1749: poison apples fall spinning onto the target's row, burst into pink sparks at their line and
// bounce off sideways, with a flash, a shake and a hit stop; may poison.
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsQueued.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace spell01749 {

// Animate is driven by the frame number: it spawns apples on a few early frames, UpdateApples
// draws and moves them, and the glows they shed are moved last. Spawning comes before updating, so
// new apples and glows join in on the frame that makes them. Both kinds live in the spell's
// particle storage in separate ranges, 0-99 and 8000-9999. Positions and speeds are in hundredths
// of a pixel.
constexpr SpellFile kImages[] = {
    {0, "Apple01_RE.png"}, {1, "Blur01_PI.png"}, {10, "Blur01_PU.png"}, {11, "Spark01_PI.png"}, {12, "Spark02_WH.png"}};
constexpr SpellFile kSounds[] = {{0, "bomb001_1.mp3"}, {1, "bash007.mp3"}, {2, "poison003.ogg"}, {3, "poison001.ogg"}};
constexpr int kBuffPoison = 10;

// Apples in records 0-99, never freed; angles in tenths of a degree.
constexpr int kAppleFirst = 0, kAppleEnd = 100;
namespace apple {
// Offsets within one record, beside PARTICLE_X, PARTICLE_Y and PARTICLE_AGE. Each must stay below
// SPELL_PARTICLE_INTS, or it would reach into the next record.
constexpr int kSpeedX = 3, kSpeedY = 4, kAngle = 5, kSize = 6, kAngleStep = 7, kBurstLine = 8, kGravity = 9;
// Goes from 0 to 1 at the burst line and stays there, so an apple that falls past its line again
// after the bounce does not burst twice.
constexpr int kBurst = 10;
} // namespace apple

class CSpell_01749 final : public queuedskills::QueuedSkill {
public:
    CSpell_01749(int spellId, int param, CBattle* battle) : QueuedSkill(spellId, param, battle) {
        AddEffect(kBuffPoison, 4800, 0, 48);
    }

    // endFrame and hitFrame are set ahead of the system check, so FrameResult has them even when
    // there is nothing to draw with.
    int Animate(int f) override {
        endFrame = 60;
        hitFrame = 14;
        if (!system) return FrameResult(f);
        DrawScreenDim(f, 60, 220);
        if (f == 1) {
            queuedskills::LoadFiles(*this, kImages, kSounds);
            PlaySound(0);
            PlaySound(2);
            PlaySound(3);
        }
        if (f >= 1 && f <= 26 && (f - 1) % 5 == 0) PlaySound(1);
        // True on frames 4, 8, 12, 16, 20 and 24: six apples, far below the 100 records available.
        if (f >= 1 && f <= 24 && f % 4 == 0) SpawnApple();
        UpdateApples();
        UpdateGlowParticles(8000, 10000, 50, 50);
        if (f >= 12 && f <= 21) queuedskills::WhiteFlash(*this, 154 - 7 * f);
        // Assigned on all frames, not just during the shake: 20 at frame 12, 1 at frame 31, and 0
        // outside, which clears the request.
        system->shakeRequest = f >= 12 && f <= 31 ? 32 - f : 0;
        HitStop(f, 15, 18, 35);
        return FrameResult(f);
    }

private:
    void SpawnApple() {
        using namespace apple;
        SpellInt* r = SpawnRecord(kAppleFirst, kAppleEnd);
        if (!r) return;
        r[PARTICLE_X] = int64_t{160 + SpellRand(1600)} * 100;
        r[PARTICLE_Y] = (int64_t{SpellRandSigned(120)} + TargetBaseY() - 1080) * 100;
        r[kSpeedX] = 0;
        // With both random offsets at zero the apple has 1080 pixels to fall. It starts at 80 a
        // frame and gains 8 each time, so it has covered 1008 after nine updates and 1160 after
        // ten, when it bursts.
        r[kSpeedY] = 8000;
        r[kAngle] = SpellRand(3599);
        r[kSize] = 75 + SpellRand(50);
        r[kAngleStep] = SpellRandSigned(480);
        r[kBurstLine] = (int64_t{SpellRandSigned(100)} + TargetBaseY()) * 100;
        r[kGravity] = 800;
        r[kBurst] = 0;
    }
    // A pink glow around the apple: its speed speedBase + random 0..speedRand; a burst glow flies upward
    // (-90 degrees +- 120), a trail glow any way.
    void Glow(SpellInt* r, int speedBase, int speedRand, bool burst) {
        SpawnGlow(*this, 8000, 10000,
                  {.x = r[PARTICLE_X] + SpellRandSigned(8000),
                   .y = r[PARTICLE_Y] + SpellRandSigned(8000),
                   .speed = speedBase + SpellRand(speedRand),
                   .speedDivisor = 125 + SpellRand(10),
                   .direction = burst ? SpellRandSigned(12000) - 9000 : SpellRand(35999),
                   .directionStep = SpellRandSigned(120),
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(400),
                   .scale = 100 + SpellRand(2000),
                   .scaleDivisor = 110 + SpellRand(5),
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = 10});
    }
    void UpdateApples() {
        using namespace apple;
        ForEachLive(kAppleFirst, kAppleEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double size = static_cast<double>(r[kSize]);
            const double angle = Tenths(r[kAngle]);
            // The apple fades in with age: 13 * 20 = 260 passes full alpha, while the additive
            // halo gets there by age 9.
            SpellBlend(plat::kBlendAlpha, r[PARTICLE_AGE] * 20);
            system->DrawRotatedImage(x, y, size / 150.0, angle, Image(0), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, r[PARTICLE_AGE] * 30);
            system->DrawRotatedImage(x, y, size / 100.0, angle, Image(1), 1, 0, 1);
            system->DrawRotatedImage(x, y, size / 33.0, angle, Image(1), 1, 0, 1);
            ++r[PARTICLE_AGE];
            r[PARTICLE_X] += r[kSpeedX];
            r[PARTICLE_Y] += r[kSpeedY];
            r[kSpeedY] += r[kGravity];
            if (r[kSpeedX] != 0) r[kSpeedX] = ScaleDiv(r[kSpeedX], 100, 110);
            r[kAngle] += r[kAngleStep];
            if (r[kBurst] == 0 && r[PARTICLE_Y] >= r[kBurstLine]) {
                r[kBurst] = 1;
                r[kSpeedX] = SpellRandSigned(8000);
                // Larger apples bounce higher: size 100 gives -7000, or 70 pixels upward, which
                // gravity then eats away by 8 a frame.
                r[kSpeedY] = -r[kSize] * 70;
                // The glows go to records from 8000 up, so spawning them here does not disturb the
                // walk over the apples.
                for (int i = 0; i < 48; ++i)
                    Glow(r, 1000, 24000, true);
            }
            if (r[PARTICLE_AGE] >= 1 && r[PARTICLE_AGE] <= 59)
                for (int i = 0; i < 2; ++i)
                    Glow(r, 100, 3200, false);
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }
};

} // namespace spell01749

std::unique_ptr<CSpell> MakeSpell_01749(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01749::CSpell_01749>(spellId, param, battle);
}

// The barrier of 389: light gathers onto the target under a spinning circle while orbs are drawn into it; from the
// impact rings and the shield icon flash out, wave rings turn and shed sparks and small lights burst around it.
#include "spells/c19_20/Character19.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/rings/WaveRings.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>
#include <iterator>

namespace character19 {

namespace barrier19 {

// Run uses 10-199 for the wave rings and 8000-9999 for the glows as plain numbers. These two
// ranges have to stay clear of them and of each other, because the same field index means
// something else in each kind of record.
constexpr int kOrbsFirst = 200;
constexpr int kOrbsEnd = 300;
constexpr int kFlashesFirst = 300;
constexpr int kFlashesEnd = 500;

// An orb drawn into the target (20 ints); angles in 1/10 degree.
constexpr int kOrbDistance = 3;
constexpr int kOrbDirection = 4;
constexpr int kOrbSize = 5; // 1/1000
constexpr int kOrbSpin = 6;
constexpr int kOrbSpinStep = 7;
// A small light bursting near the target (20 ints).
constexpr int kFlashDirection = 3; // 1/10 degree
// In 1/100 pixel, measured from the record's own position along kFlashDirection.
constexpr int kFlashOffset = 4;
constexpr int kFlashSize = 5;     // 1/1000 of the glow, 1/100 of the light
constexpr int kFlashRotation = 6; // 1/10 degree

// Slots 0, 1 and 10 are fixed by kBurstRingDraw, and 1 and 2 by WaveGlow, so those cannot be
// renumbered here alone. The others are used by number in this class.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Wave02_CY.png"},    {1, "Content/img1/Spell/Wave01B_CY.png"},
    {2, "Content/img1/Spell/Blur01_CY.png"},    {3, "Content/img1/Spell/Ball02_CY.png"},
    {10, "Content/img1/Spell/Blur01_BL.png"},   {11, "Content/img1/Spell/Spark01_CY.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"},  {20, "Content/img1/Spell/Blur01_BL.png"},
    {21, "Content/img1/Spell/SRing01_CY.png"},  {30, "Content/img1/Spell/YinyangCircle01_BL.png"},
    {40, "Content/img1/Spell/Ring01_CY.png"},   {50, "Content/img1/Spell/IconDef01_WH.png"},
    {51, "Content/img1/Spell/Blur01_CY.png"},   {60, "Content/img1/Spell/Blur01_BL.png"},
    {61, "Content/img1/Spell/Ball01_BL.png"},   {70, "Content/img1/Spell/Blur01_BL.png"},
    {71, "Content/img1/Spell/CLight01_CY.png"},
};
constexpr SpellFile kSounds[] = {
    {1, "Content/se1/Spell/diffusion001.mp3"},
    {2, "Content/se1/Spell/ice002_3.mp3"},
};

// Until frame 19 light and orbs close in on the target; from 20, the hit frame, rings, icon, wave
// rings and flashes go outwards. Each kind of particle is spawned first and then updated, so a new
// record is already handled in its first frame. The target's centre is read again on each frame.
class Barrier {
public:
    explicit Barrier(CSpell& spell) : s_(spell) {}

    void Run(int f) {
        const int x = s_.TargetCenterX();
        const int y = s_.TargetCenterY();
        const int64_t v = f;
        s_.DrawScreenDim(f, 60, 220);
        if (f == 1) {
            LoadSpellFiles(s_, kImages, kSounds, kFullPaths, kFullPaths);
            s_.PlaySound(1);
        }
        if (f == 20) s_.PlaySound(2);
        if (f <= 19) Gathering(f, x, y);
        s_.system->BeginScreenBlend();
        // Both formulas give 200 at frame 10, so the circle turns from rising to fading without a
        // jump; it is down to 4 at frame 38.
        BlendAdd(f < 10 ? 20 * v : 270 - 7 * v);
        const double turn = s_.system->TweenReal(1200.0, 50, TWEEN_EASE_OUT, 4.0, f);
        DrawRotated(s_, SaturateInt(x), SaturateInt(y), 1.5 + 0.01 * f, Degrees(turn), 30);
        s_.system->EndScreenBlend();
        if (f >= 20) RingBurst(f, x, y);
        // Climbs to 360 at frame 24, then falls from 300 at 25 to 20 at 60. The ball below shares
        // the rise but loses 15 a frame and is gone at 45.
        WaveGlow(s_, f < 25 ? 15 * v : 500 - 8 * v, x, y);
        BlendAdd(f < 25 ? 15 * v : 675 - 15 * v);
        // Sets full brightness for the ball, whatever draw colour an earlier layer may have left.
        plat::SetDrawBright(255, 255, 255);
        for (int i = 0; i < 2; ++i)
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), 0.3 + 0.012 * f, 0, 3);
        // Fifty rings in five frames, well within the 190 records of their range.
        if (f >= 20 && f <= 24)
            for (int i = 0; i < 10; ++i)
                waverings::SpawnRing(s_, 10, 200, int64_t{x} * 100, int64_t{y} * 100, kBurstRing);
        waverings::UpdateRings(s_, 10, 200, kBurstRingDraw);
        if (f >= 1 && f <= 19)
            for (int i = 0; i < 2; ++i)
                SpawnOrb(x, y);
        UpdateOrbs();
        if (f >= 20 && f <= 31)
            for (int i = 0; i < 4; ++i)
                SpawnFlash(x, y);
        UpdateFlashes();
        if (f >= 5 && f <= 39)
            for (int i = 0; i < 2; ++i)
                ScreenGlitter(s_, 8000);
        s_.UpdateGlowParticles(8000, 10000, 50, 50);
        if (f >= 20 && f <= 27) FlashWhite(s_, 80 - 10 * (v - 20));
        // Starts at 15 on the hit and falls by 1 a frame to 1 at frame 34; in other frames 0 is
        // set.
        SetShake(s_, f >= 20 && f <= 34 ? 35 - v : 0);
        s_.HitStop(f, 22, 24, 35);
    }

private:
    // One glow shrinks from 9.5 to 0.5 while the other grows from 0.1 to 1.9, so the light seems
    // to collect in the middle. The ring shrinks from 12.64 to 0.76 as it fades. The formulas fit
    // frames 1 to 19 only: at 20 the first scale would be 0.
    void Gathering(int f, int x, int y) {
        BlendAdd(12 * int64_t{f});
        DrawRotated(s_, SaturateInt(x), SaturateInt(y), 10 - 0.5 * f, 0, 20);
        DrawRotated(s_, SaturateInt(x), SaturateInt(y), 0.1 * f, 0, 20);
        BlendAdd(300 - 15 * int64_t{f});
        DrawRotated(s_, SaturateInt(x), SaturateInt(y), 13.3 - 0.66 * f, 0, 21);
        BlendNone();
    }

    // Three fades run from the hit: the glow and icon go from 300 to 0 by frame 30, the two rings
    // and the small circle from 300 to 0 by 40, and the large circle from 240 to 0 by 50. The
    // growth is counted from frame 20, so it starts at nothing.
    void RingBurst(int f, int x, int y) {
        const int64_t v = f;
        const double g = f - 20;
        s_.system->BeginScreenBlend();
        BlendAdd(400 - 8 * v);
        DrawRotated(s_, SaturateInt(x), SaturateInt(y), 2.0, 0, 30);
        s_.system->EndScreenBlend();
        BlendAdd(600 - 15 * v);
        DrawRotated(s_, SaturateInt(x), SaturateInt(y), 1.0, 0, 30);
        DrawRotated(s_, SaturateInt(x), SaturateInt(y), 1.1 + 0.012 * g, 0, 40);
        DrawRotated(s_, SaturateInt(x), SaturateInt(y), 2.0 + 0.012 * g, 0, 40);
        BlendAdd(900 - 30 * v);
        DrawRotated(s_, SaturateInt(x), SaturateInt(y), 2.0 + 0.012 * g, 0, 51);
        DrawRotated(s_, SaturateInt(x), SaturateInt(y), 1.5 + 0.012 * g, 0, 50);
    }

    void SpawnOrb(int x, int y) {
        SpellInt* r = s_.SpawnRecord(kOrbsFirst, kOrbsEnd);
        // When the range is full the orb is simply left out.
        if (!r) return;
        r[PARTICLE_X] = int64_t{x} * 100;
        r[PARTICLE_Y] = int64_t{y} * 100;
        // Between 240 and 720 pixels out, in 1/100 pixel.
        r[kOrbDistance] = 24000 + SpellRand(48000);
        r[kOrbDirection] = SpellRand(3599);
        r[kOrbSize] = 400 + SpellRand(400);
        r[kOrbSpin] = SpellRand(3599);
        // From -24 to 24 tenths, so an orb turns up to 2.4 degrees a frame either way.
        r[kOrbSpinStep] = SpellRand(48) - 24;
    }

    // The stored position stays on the target; only the distance shrinks, and the place on screen
    // is worked out from distance and direction on each frame.
    void UpdateOrbs() {
        s_.ForEachLive(kOrbsFirst, kOrbsEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double direction = Tenths(r[kOrbDirection]);
            const int64_t qx = PixelsOf(r[PARTICLE_X] + PolarX(r[kOrbDistance], direction));
            const int64_t qy = PixelsOf(r[PARTICLE_Y] + PolarY(r[kOrbDistance], direction));
            BlendAdd(64);
            DrawRotated(s_, SaturateInt(qx), SaturateInt(qy), r[kOrbSize] / 2500.0, 0, 60);
            BlendAdd(255);
            DrawRotated(s_, SaturateInt(qx), SaturateInt(qy), r[kOrbSize] / 1000.0, Tenths(r[kOrbSpin]), 61);
            r[PARTICLE_AGE] += 1;
            r[kOrbDistance] = ScaleDiv(r[kOrbDistance], 100, 105);
            // The fixed 30 makes the size drop below 0 instead of only approaching it: 560 becomes
            // 500 - 30 = 470. An orb of 400 to 800 lasts 8 to 12 frames, and so vanishes with more
            // than half of its distance still to go.
            r[kOrbSize] = ScaleDiv(r[kOrbSize], 100, 112) - 30;
            r[kOrbSpin] += r[kOrbSpinStep];
            // Age 0 marks the record as free for the next spawn, so it has to come after the age
            // is raised.
            if (r[kOrbSize] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    void SpawnFlash(int x, int y) {
        SpellInt* r = s_.SpawnRecord(kFlashesFirst, kFlashesEnd);
        if (!r) return;
        // Scattered up to 300 pixels from the target on each axis; the offset below adds just 2 to
        // 10 pixels more.
        r[PARTICLE_X] = (int64_t{x} + SpellRandSigned(300)) * 100;
        r[PARTICLE_Y] = (int64_t{y} + SpellRandSigned(300)) * 100;
        r[kFlashDirection] = SpellRand(3599);
        r[kFlashOffset] = 200 + SpellRand(800);
        r[kFlashSize] = 100 + SpellRand(600);
        r[kFlashRotation] = SpellRand(3599);
    }

    void UpdateFlashes() {
        s_.ForEachLive(kFlashesFirst, kFlashesEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double direction = Tenths(r[kFlashDirection]);
            const int64_t fx = PixelsOf(r[PARTICLE_X] + PolarX(r[kFlashOffset], direction));
            const int64_t fy = PixelsOf(r[PARTICLE_Y] + PolarY(r[kFlashOffset], direction));
            BlendAdd(255);
            DrawRotated(s_, SaturateInt(fx), SaturateInt(fy), r[kFlashSize] / 1000.0, 0, 70);
            // The same size is read on two scales: 500 draws the glow at 0.5 and the light at 5.0.
            DrawRotated(s_, SaturateInt(fx), SaturateInt(fy), r[kFlashSize] / 100.0, Tenths(r[kFlashRotation]), 71);
            r[PARTICLE_AGE] += 1;
            r[kFlashOffset] = ScaleDiv(r[kFlashOffset], 100, 110);
            // Works like the orbs' shrinking: 590 becomes 500 - 12 = 488. The smallest flashes, of
            // size 100, are gone after 5 frames.
            r[kFlashSize] = ScaleDiv(r[kFlashSize], 100, 118) - 12;
            if (r[kFlashSize] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    CSpell& s_;
};

} // namespace barrier19

// Run has the hit frame 20 and the length 60 built into its tests and its screen dim, so these
// arguments must change together with them.
int AnimateBarrier(CSpell& spell, int frame) {
    return RunAnimation<barrier19::Barrier>(spell, frame, 20, 60);
}

} // namespace character19

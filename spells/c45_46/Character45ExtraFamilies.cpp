// Orbs, streaks, fog and embers of spells 911 and 912.
#include "spells/c45_46/Character45Extra.h"
#include "spells/c45_46/Character45Streaks.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character45 {

namespace moonfamilies45 {

// Spawns, moves and draws four kinds of particles round a given centre, one frame per call.
// RunMoonFamilies builds a short-lived Families object and calls Run, which handles orbs, streaks,
// fog and embers in that order, so later kinds paint over earlier ones. Nothing is carried over in
// the object: positions, sizes and ages stay in the spell's records between frames. Spawning stops
// at fixed frames, but the walkers go on running so that living particles can finish.
constexpr int kOrbFirst = 1000, kOrbEnd = 1100;
constexpr int kStreakFirst = 1100, kStreakEnd = 1300;
constexpr int kFogFirst = 1300, kFogEnd = 1500;
constexpr int kEmberFirst = 1500, kEmberEnd = 1800;
// Embers only spawn into this range. The sparks are moved and drawn by the caller's glow update,
// which has to run afterwards.
constexpr int kSparkFirst = 8000, kGlowEnd = 10000;

// Orb fields (angles in tenths of a degree).
constexpr int kOrbX = 1, kOrbY = 2, kOrbRadius = 3, kOrbAngle = 4, kOrbSize = 5, kOrbRotation = 6, kOrbRotationStep = 7;
// Fog fields (direction in degrees, rotation in tenths).
constexpr int kFogX = 1, kFogY = 2, kFogDirection = 3, kFogSpeed = 4, kFogSize = 5, kFogRotation = 6, kFogAlpha = 7,
              kFogRotationStep = 8;
// Ember fields (tenths of a degree).
constexpr int kEmberX = 1, kEmberY = 2, kEmberSpeed = 3, kEmberSpeedDivisor = 4, kEmberDirection = 5,
              kEmberRotation = 6, kEmberSize = 7, kEmberRotationStep = 8, kEmberSizeDivisor = 9;

double Real(int64_t v) {
    return static_cast<double>(v);
}

class Families {
public:
    Families(CSpell& s, int frame, int cx, int cy) : s_(s), f_(frame), cx_(cx), cy_(cy) {}

    void Run() {
        if (f_ >= 1 && f_ <= 45) SpawnOrb();
        Orbs();
        // These are made already aimed at the centre passed in, in hundredths of a pixel, and
        // UpdateStreaks below moves them.
        if (f_ >= 1 && f_ <= 44)
            for (int i = 0; i < 10; ++i)
                MakeStreak(s_, kStreakFirst, kStreakEnd, int64_t{cx_} * 100, int64_t{cy_} * 100, 0, 160000);
        UpdateStreaks(s_, kStreakFirst, kStreakEnd, 4);
        SpellBlend(plat::kBlendNone, 255);
        // Three a frame for 39 frames makes 117, which fits the 200 fog records even though none
        // is given back.
        if (f_ >= 1 && f_ <= 39)
            for (int i = 0; i < 3; ++i)
                SpawnFog();
        Fog();
        // Must not start before frame 10, because SpawnEmber counts its spreads from there and
        // would get a negative t.
        if (f_ >= 10 && f_ <= 46)
            for (int i = 0; i < 3; ++i)
                SpawnEmber();
        Embers();
    }

private:
    // Places the orb 240 to 480 pixels from the centre at a random angle, with a spin of up to 2.4
    // degrees a frame either way.
    void SpawnOrb() {
        SpellInt* r = s_.SpawnRecord(kOrbFirst, kOrbEnd);
        if (!r) return;
        r[kOrbX] = int64_t{cx_} * 100;
        r[kOrbY] = int64_t{cy_} * 100;
        r[kOrbRadius] = SpellRand(24000) + 24000;
        r[kOrbAngle] = SpellRand(3599);
        r[kOrbSize] = SpellRand(400) + 400;
        r[kOrbRotation] = SpellRand(3599);
        r[kOrbRotationStep] = SpellRand(48) - 24;
    }

    // The angle round the centre does not change while the radius shrinks, so an orb falls
    // straight inward and spins only about itself. Each is drawn as a faint wide halo with the
    // ball on top.
    void Orbs() {
        s_.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Tenths(r[kOrbAngle]);
            const int64_t px = (r[kOrbX] + PolarX(r[kOrbRadius], a));
            const int64_t py = (r[kOrbY] + PolarY(r[kOrbRadius], a));
            SpellBlend(plat::kBlendAdd, 64);
            DrawRotated(s_, SpellPixels(px), SpellPixels(py), Real(r[kOrbSize]) / 2500.0, 0.0, 1);
            SpellBlend(plat::kBlendAdd, 255);
            DrawRotated(s_, SpellPixels(px), SpellPixels(py), Real(r[kOrbSize]) / 1000.0, Tenths(r[kOrbRotation]), 2);
            ++r[PARTICLE_AGE];
            r[kOrbRadius] = ScaleDiv(r[kOrbRadius], 100, 103);
            // Shrinks by a sixth and then by a fixed 40, so that it gets below zero instead of
            // creeping towards it. A size of 400 goes to 293, 204, 130, 68, 16 and then below
            // zero, which frees the orb after six frames.
            r[kOrbSize] = int64_t{ScaleDiv(r[kOrbSize], 100, 120)} - 40;
            if (r[kOrbSize] < 0) r[PARTICLE_AGE] = 0;
            r[kOrbRotation] += r[kOrbRotationStep];
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnFog() {
        SpellInt* r = s_.SpawnRecord(kFogFirst, kFogEnd);
        if (!r) return;
        // Lands within 80 pixels of the centre on either side.
        r[kFogX] = (int64_t{cx_} + 80 - SpellRand(160)) * 100;
        r[kFogY] = (int64_t{cy_} + 80 - SpellRand(160)) * 100;
        r[kFogDirection] = SpellRand(359);
        r[kFogSpeed] = SpellRand(1200) + 600;
        r[kFogSize] = SpellRand(500) + 500;
        r[kFogRotation] = SpellRand(3599);
        r[kFogAlpha] = SpellRand(70) + 70;
        r[kFogRotationStep] = 20 - SpellRand(40);
    }

    // Fog is never freed: once faded it stays invisible until the spell object goes.
    void Fog() {
        s_.ForEachLive(kFogFirst, kFogEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double rotation = Tenths(r[kFogRotation]);
            // The first draw darkens what lies behind, and the second, a little smaller and at
            // half strength, adds some light back.
            SpellBlend(plat::kBlendMul, r[kFogAlpha]);
            DrawRotated(s_, SpellPixels(r[kFogX]), SpellPixels(r[kFogY]), Real(r[kFogSize]) / 1000.0, rotation, 3);
            SpellBlend(plat::kBlendAdd, r[kFogAlpha] / 2);
            DrawRotated(s_, SpellPixels(r[kFogX]), SpellPixels(r[kFogY]), Real(r[kFogSize]) / 1200.0, rotation, 3);
            ++r[PARTICLE_AGE];
            const double d = Degrees(Real(r[kFogDirection]));
            r[kFogX] += PolarX(r[kFogSpeed], d);
            // Vertical drift is cut to a third, so the fog spreads out flat. The draw above uses
            // the position from before this move.
            r[kFogY] += PolarY(r[kFogSpeed], d) / 3;
            r[kFogSpeed] = ScaleDiv(r[kFogSpeed], 100, 122);
            r[kFogRotation] += r[kFogRotationStep];
            // A start between 70 and 140 is used up in 10 to 20 frames, while the size keeps
            // growing by 6 percent a frame.
            r[kFogAlpha] -= 7;
            r[kFogSize] = ScaleDiv(r[kFogSize], 106, 100);
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnEmber() {
        SpellInt* r = s_.SpawnRecord(kEmberFirst, kEmberEnd);
        if (!r) return;
        // Runs from 0 at frame 10 to 36 at frame 46, so later embers are larger and more
        // scattered. The sideways spread grows from 300 to 948 pixels and the size range from
        // 300..500 to 1740..5540.
        const int64_t t = f_ - 10;
        r[kEmberX] = (int64_t{cx_} + SpellRandSigned(18 * t + 300)) * 100;
        r[kEmberY] = (int64_t{cy_} + SpellRandSigned(11 * t + 200)) * 100;
        r[kEmberSpeed] = SpellRand(400);
        r[kEmberSpeedDivisor] = SpellRand(15) + 110;
        r[kEmberDirection] = SpellRand(3599);
        r[kEmberRotation] = SpellRand(3599);
        r[kEmberSize] = 40 * t + 300 + SpellRand(100 * t + 200);
        r[kEmberRotationStep] = SpellRand(4) + 20;
        r[kEmberSizeDivisor] = SpellRand(18) + 112;
    }

    // Walks the embers twice, so that the dark backings of all embers lie under the bright layers
    // of all of them. In a single walk the backing of a later ember would cover the glow of an
    // earlier one. Only the second walk ages and moves, so both draw an ember at the same place.
    void Embers() {
        SpellBlend(plat::kBlendAlpha, 255);
        plat::SetDrawBright(50, 50, 50);
        s_.ForEachLive(kEmberFirst, kEmberEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double size = Real(r[kEmberSize]), rotation = Tenths(r[kEmberRotation]);
            DrawRotated(s_, SpellPixels(r[kEmberX]), SpellPixels(r[kEmberY]), size / 900.0, rotation, 30);
            DrawRotated(s_, SpellPixels(r[kEmberX]), SpellPixels(r[kEmberY]), size / 750.0, rotation, 30);
        });
        SpellBlend(plat::kBlendNone, 255);
        // Undoes the dimming of the first walk; without it the bright layers and whatever is drawn
        // after them would stay dark.
        plat::SetDrawBright(255, 255, 255);
        s_.ForEachLive(kEmberFirst, kEmberEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double size = Real(r[kEmberSize]), rotation = Tenths(r[kEmberRotation]);
            SpellBlend(plat::kBlendAdd, 33);
            // The divisors rise from 660 to 1000, so each layer sits inside the one before: a size
            // of 660 gives scales of 1.0, 0.83 and 0.66.
            DrawRotated(s_, SpellPixels(r[kEmberX]), SpellPixels(r[kEmberY]), size / 660.0, rotation, 32);
            SpellBlend(plat::kBlendAdd, 66);
            DrawRotated(s_, SpellPixels(r[kEmberX]), SpellPixels(r[kEmberY]), size / 800.0, rotation, 30);
            SpellBlend(plat::kBlendAdd, 255);
            DrawRotated(s_, SpellPixels(r[kEmberX]), SpellPixels(r[kEmberY]), size / 1000.0, rotation, 31);
            // Only larger embers shed sparks, one a frame. Distance, speed and spark size all
            // follow the ember's size; at 1000 the spark starts within 20 pixels.
            if (r[kEmberSize] > 330) {
                const int64_t s = r[kEmberSize];
                SpawnGlow(s_, kSparkFirst, kGlowEnd,
                          {.x = r[kEmberX] + SpellRandSigned(2 * s),
                           .y = r[kEmberY] + SpellRandSigned(2 * s),
                           .speed = SaturateInt(SpellRand(3 * s) + int64_t{100}),
                           .speedDivisor = SpellRand(15) + 120,
                           .direction = SpellRand(35999),
                           .directionStep = 0,
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SaturateInt(SpellRand(s) + int64_t{100}),
                           .scaleDivisor = SpellRand(8) + 116,
                           .alpha = 3000,
                           .alphaStep = -100,
                           .image = 10});
            }
            ++r[PARTICLE_AGE];
            const double d = Tenths(r[kEmberDirection]);
            r[kEmberX] += PolarX(r[kEmberSpeed], d);
            r[kEmberY] += PolarY(r[kEmberSpeed], d);
            r[kEmberSpeed] = ScaleDiv(r[kEmberSpeed], 100, r[kEmberSpeedDivisor]);
            // With a divisor of 112, a size of 330 drops to 294 - 33 = 261. The fixed part brings
            // small embers quickly under the limit of 10 on the next line.
            r[kEmberSize] = int64_t{ScaleDiv(r[kEmberSize], 100, r[kEmberSizeDivisor])} - 33;
            if (r[kEmberSize] < 10) r[PARTICLE_AGE] = 0;
            r[kEmberRotation] += r[kEmberRotationStep];
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    int f_, cx_, cy_;
};

} // namespace moonfamilies45

// Without a system there is nothing to draw on, so the call neither spawns nor moves anything.
void RunMoonFamilies(CSpell& spell, int frame, int cx, int cy) {
    if (spell.system) moonfamilies45::Families(spell, frame, cx, cy).Run();
}

} // namespace character45

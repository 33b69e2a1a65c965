// Spells 467 and 468: a beam rising from below the bottom edge; its source sprays sparks, smoke and glows toward an
// aim point that shoots up and turns away, while light streaks rise from the bottom edge in a widening fan.
#include "spells/c23_24/Character23.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/fog/FogEmitter.h"
#include "spells/effects/fog/StanceEmblem.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character23 {

namespace beam23 {

// Slot ranges in the spell's particle records. Source, sparks, smoke and streaks follow one
// another without overlapping, so each kind can be walked on its own.
constexpr int kSourceFirst = 1, kSourceEnd = 100;
constexpr int kSparksFirst = 100, kSparksEnd = 1000;
constexpr int kSmokeFirst = 1000, kSmokeEnd = 1500;
constexpr int kStreaksFirst = 1500, kStreaksEnd = 2000;
// The source's glows start at 8000, inside the glow range, so the one update over 6000 to 10000
// moves them together with the sparks thrown off by the streaks.
constexpr int kGlowsFirst = 6000, kSourceGlowsFirst = 8000, kGlowsEnd = 10000;

// The beam's source: an emitter at the bottom edge whose head shoots up and turns away; its sparks (fog kind A) and
// smoke (kind B) share images 30..31.
constexpr fogemitter::Breath kBreath{.fogAFirst = kSparksFirst,
                                     .fogAEnd = kSparksEnd,
                                     .fogBFirst = kSmokeFirst,
                                     .fogBEnd = kSmokeEnd,
                                     .fogImage = 30,
                                     .fogImageSpread = 2,
                                     .baseGlowFirst = kSourceGlowsFirst,
                                     .headGlowFirst = kSourceGlowsFirst,
                                     .glowEnd = kGlowsEnd,
                                     .glowImage = 10};

// The files of the beam (467) and of its exposure (468), loaded on frame 1 in this order; every sound plays at once.
constexpr SpellFile kImages[2][5] = {
    {{10, "Blur01_PH"}, {11, "Spark01_PU"}, {12, "Spark02_WH"}, {30, "Fog03_PH"}, {40, "CLine01_PH"}},
    {{10, "Blur01_PU"}, {11, "Spark01_PU"}, {12, "Spark02_WH"}, {30, "Fog03_PI"}, {40, "CLine01_BL"}},
};
constexpr SpellFile kSounds[2][6] = {
    {{0, "buff004a.ogg"},
     {1, "buff002.ogg"},
     {2, "buff003.ogg"},
     {3, "hl002.ogg"},
     {4, "hl001.ogg"},
     {5, "light008.mp3"}},
    {{0, "buff004a.ogg"},
     {1, "buff002.ogg"},
     {2, "buff003.ogg"},
     {3, "hl002.ogg"},
     {4, "hl001.ogg"},
     {5, "curse008.mp3"}},
};

class Beam {
public:
    Beam(CSpell& spell, bool exposure) : s_(spell), sys_(*spell.system), exposure_(exposure) {}

    // New particles are spawned ahead of the pass that updates their range, so they are drawn on
    // the frame they appear. Load has to run before any image slot is used on frame 1.
    void Run(int f) {
        s_.DrawScreenDim(f, 48, 220);
        if (f == 1) Load();
        if (f == 8) Launch();
        s_.ForEachLive(kSourceFirst, kSourceEnd, SPELL_PARTICLE_INTS,
                       [&](SpellInt* r) { fogemitter::Update(s_, r, kBreath); });
        // Sparks and smoke are adjacent ranges, so a single pass from 100 to 1500 covers both.
        stanceemblem::UpdateFogRange(s_, kSparksFirst, kSmokeEnd);
        if (f >= 1 && f <= 28) Streaks(f);
        UpdateStreaks();
        s_.UpdateGlowParticles(kGlowsFirst, kGlowsEnd, 33, 50);
        // The white flash falls from 80 on frame 16 to 10 on frame 23.
        if (f >= 16 && f <= 23) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 240 - 10 * f);
        if (f >= 1 && f <= 17) sys_.shakeRequest = 20;
        // Starts at 20, the value held through frame 17, and reaches 1 on frame 37, so the shake
        // dies away without a jump.
        if (f >= 18 && f <= 37) sys_.shakeRequest = 38 - f;
        s_.HitStop(f, 16, 20, 35);
    }

private:
    void Load() {
        // The flag is used as a row index: false picks the files of 467, true those of 468.
        LoadSpellFiles(s_, kImages[exposure_], kSounds[exposure_]);
        // The bound matches the six slots in each row of kSounds; a sound added there needs it
        // raised.
        for (int i = 0; i < 6; ++i)
            s_.PlaySound(i);
    }

    void Launch() {
        // Positions are in 1/100 pixel and angles in 1/100 degree, so the source sits at (960,
        // 1296) and its head starts there too, aimed 6 degrees off straight up (-9000).
        fogemitter::Spawn(s_, kSourceFirst, kSourceEnd,
                          {.x = 96000,
                           .y = 129600,
                           .headX = 96000,
                           .headY = 129600,
                           .headSpeed = 20000,
                           .headSpread = 10000,
                           .headDirection = -8400,
                           .headTurn = -150});
    }

    void Streaks(int f) {
        const int64_t t = f;
        for (int i = 0; i < 8; ++i) {
            // The spread is worked out in pixels and then scaled to 1/100 pixel. On frame 1 it is
            // 0 and all eight streaks start at x = 960; on frame 28 it is 44 * 27 = 1188 pixels
            // either way.
            const int x = SaturateInt((960 + int64_t{SpellRandSigned(44 * (t - 1))}) * 100);
            // Later streaks are faster: 6200 plus up to 24800 on frame 1, 11600 plus up to 46400
            // on frame 28, in 1/100 pixel per frame.
            const int speed = SaturateInt(200 * t + 6000 + SpellRand(800 * t + 24000));
            const int factor = 100 + SpellRand(4);
            const int stretch = 100 + SpellRand(300);
            // Streaks start at 1350 pixels, below the screen but above the 1620-pixel limit at
            // which UpdateStreaks retires them, and head straight up.
            s_.SpawnTrailParticle(kStreaksFirst, kStreaksEnd, x, 135000, speed, factor, -9000, 0, 200, stretch, 255, 40,
                                  10, 5);
        }
    }

    void UpdateStreaks() {
        s_.ForEachLive(kStreaksFirst, kStreaksEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace trail;
            const double size = static_cast<double>(r[kSize]);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    StretchedScale(r[kSize], r[kStretch], 200), size / 200, Hundredths(r[kRotation]),
                                    s_.Image(r[kImage]), 1);
            // Two sparks per streak and frame, taken from the position just drawn, before the
            // streak moves on.
            for (int i = 0; i < 2; ++i)
                glowlooks::SpawnStreakSpark(s_, kGlowsFirst, kGlowsEnd, r[PARTICLE_X], r[PARTICLE_Y], r[kSpeed],
                                            r[kDirection], r[kSize], r[kChildImage].Get());
            r[PARTICLE_AGE] += 1;
            const double d = Hundredths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], d);
            r[PARTICLE_Y] += PolarY(r[kSpeed], d);
            // Factors are percents: 104 turns a speed of 10000 into 10400 for the next frame.
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
            r[kDirection] += r[kDirectionStep];
            r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
            r[kRotation] += r[kRotationStep];
            // An age of 0 ends the record and frees its slot.
            if (r[PARTICLE_AGE] >= 32 || r[PARTICLE_Y] >= 162000) r[PARTICLE_AGE] = 0;
        });
        // Each streak sets its own blend and alpha, so the default is restored here for whatever
        // is drawn next.
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool exposure_;
};

} // namespace beam23

// The 48 is also the length given to DrawScreenDim in Run, so a change of duration has to be made
// in both places.
int AnimateBeam(CSpell& spell, int frame, bool exposure) {
    return RunAnimation<beam23::Beam>(spell, frame, 16, 48, exposure);
}

} // namespace character23

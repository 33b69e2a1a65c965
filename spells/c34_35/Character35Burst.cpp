// 705, 706 and 710: a burst of light rising over the target: flat flashes, crescents spinning up in a column (not
// 710), streaks climbing from below, orbs thrown up shedding sparks, lines shooting up (706 and 710), two sprays of
// sparks, a white flash, a shake and a short hit stop.
#include "spells/c34_35/Character35.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c34_35/Character35Parts.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdint>

namespace character35 {

namespace burst35 {

// Crescent fields.
constexpr int kCrescentSize = 5, kCrescentRotation = 6;
// Streak fields.
constexpr int kStreakSpeed = 3, kStreakLength = 4, kStreakThickness = 5, kStreakAlpha = 6, kStreakGrowth = 7;

// The images of 705 and 706, and those of 710.
constexpr SpellFile kBrightImages[] = {{0, "SlashMoon01_CY"}, {1, "Line02_CY"},  {2, "Blur01_YE"},   {3, "CLight01_CY"},
                                       {4, "SlashMoon01_YE"}, {10, "Blur01_CY"}, {11, "Spark01_YE"}, {12, "Spark02_WH"},
                                       {20, "Blur01_CY"},     {21, "Blur01_YE"}};
// Has no slots 0 and 4, because those hold the crescents and 710 does not draw them.
constexpr SpellFile kDuskImages[] = {{1, "Line02_PU"},   {2, "Blur01_PU"},   {3, "CLight01_PI"}, {10, "Blur01_PU"},
                                     {11, "Spark01_BL"}, {12, "Spark02_WH"}, {20, "Blur01_PU"},  {21, "Blur01_BL"}};

// The crescents of one column: where they stack and how they fade and change size.
struct Column {
    // One crescent is spawned on each frame from spawnFirst to spawnLast, both included, into the
    // records from first up to end.
    int first, end, spawnFirst, spawnLast;
    int step, size, sizeStep; // pixels between crescents; start size; size change a frame
    // Both alphas fall in a straight line with age: start value minus fade times age.
    int haloAlpha, haloFade, coreAlpha, coreFade;
};
// Eight crescents, 30 pixels apart, each growing by 12 a frame. At age 19, the last one drawn, the
// halo is down to 10 and the core to 20.
constexpr Column kSmall{.first = 1,
                        .end = 100,
                        .spawnFirst = 8,
                        .spawnLast = 15,
                        .step = 30,
                        .size = 1000,
                        .sizeStep = 12,
                        .haloAlpha = 200,
                        .haloFade = 10,
                        .coreAlpha = 400,
                        .coreFade = 20};
// Six crescents, 45 pixels apart and shrinking. Both alphas drop below zero at age 13, well before
// the record is freed at 20. The range is separate from the small column's because a crescent's
// height comes from its index within its own range.
constexpr Column kLarge{.first = 1000,
                        .end = 1100,
                        .spawnFirst = 14,
                        .spawnLast = 19,
                        .step = 45,
                        .size = 2200,
                        .sizeStep = -8,
                        .haloAlpha = 100,
                        .haloFade = 8,
                        .coreAlpha = 200,
                        .coreFade = 16};

class RisingBurst {
public:
    RisingBurst(CSpell& s, int classId) : s_(s), sys_(*s.system), id_(classId) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 44, 220);
        if (f == 1) Load();
        tx_ = s_.TargetX();
        ty_ = s_.TargetY();
        if (f <= 35) TargetFlash(f);
        if (f >= 8) UnloadedLayers(f);
        // 710 has no pictures loaded for the crescents.
        if (id_ != 710) {
            Crescents(f, kSmall);
            Crescents(f, kLarge);
        }
        // One streak a frame, 19 in all; Streaks keeps running afterwards to carry the remaining
        // ones out.
        if (f <= 19) SpawnStreak();
        Streaks();
        // Built on each call because the count and spread depend on the spell: 705 throws 5 orbs a
        // frame over a narrower spread, the others 6. The same look must go to both the spawn and
        // the update.
        const RisingOrbs orbs{.first = 200,
                              .end = 300,
                              .perFrame = id_ == 705 ? 5 : 6,
                              .leadSpread = id_ == 705 ? 300 : 320,
                              .glowFirst = 8000,
                              .glowImage = 10,
                              .haloImage = 2,
                              .starImage = 3};
        if (f >= 10 && f <= 31) SpawnRisingOrbs(s_, orbs, tx_, ty_);
        UpdateRisingOrbs(s_, orbs);
        // The lines draw from slot 22, which 705 does not load.
        if (id_ != 705) {
            // Eight lines on each of 13 frames. Their spread opens from 0 at frame 8 to 384 pixels
            // either way at frame 20.
            if (f >= 8 && f <= 20)
                for (int i = 0; i < 8; ++i)
                    SpawnRisingStreak(s_, 300, 600, f, tx_ + SpellRandSigned(32 * (f - 8)), id_ == 706, 22);
            UpdateRisingStreaks(s_, 300, 800);
        }
        if (f >= 10 && f <= 19) Sprays();
        s_.UpdateGlowParticles(id_ == 705 ? 8000 : 6000, 10000, 20, 50);
        // Falls from 60 at frame 10 to 4 at frame 17, ending before the formula turns negative.
        if (f >= 10 && f <= 17) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(140 - 8 * f));
        // Starts at 10 on the hit frame and reaches 0 at frame 29. Outside the window it writes 0,
        // so any other shake request made during this animation is overwritten.
        sys_.shakeRequest = f >= 10 && f <= 29 ? static_cast<int>((30 - f) / 2) : 0;
        s_.HitStop(frame, 8, 11, 35);
    }

private:
    void Load() {
        static constexpr const char* kSounds[] = {"Content/se1/Spell/00705.ogg", "Content/se1/Spell/00706.ogg",
                                                  "Content/se1/Spell/00710.ogg"};
        // Any id other than 705 and 706 takes the third sound.
        s_.LoadSoundAt(0, kSounds[id_ == 705 ? 0 : id_ == 706 ? 1 : 2]);
        // The two tables have different lengths, 10 and 8 entries, and so different array types.
        // Naming the span on one branch gives both branches a common type.
        LoadImageFiles(s_, id_ == 710 ? std::span<const SpellFile>(kDuskImages) : kBrightImages, kSpellImageStems);
        // Slot 22 is loaded apart from the tables because 705 shares the bright table with 706 but
        // has no lines.
        if (id_ == 706) s_.LoadImageAt(22, "Content/img1/Spell/CLine01_CY.png");
        if (id_ == 710) s_.LoadImageAt(22, "Content/img1/Spell/CLine01_PU.png");
    }

    void TargetFlash(int64_t f) {
        // Reaches 250 at frame 5, continues at 247 and is still 15 at frame 35, the last frame on
        // which Run calls this.
        BlendAdd(f <= 5 ? 50 * f : 295 - 8 * f);
        // The first three draws are flattened to a third of their width and so lie on the ground;
        // the fourth is round and hangs 160 pixels above the target.
        DrawXY(s_, tx_, ty_, 0.75, 0.25, 0, 21);
        DrawXY(s_, tx_, ty_, 1.5, 0.5, 0, 21);
        DrawXY(s_, tx_, ty_, 3.0, 1.0, 0, 20);
        DrawXY(s_, tx_, ty_ - 160, 2.0, 2.0, 0, 20);
        BlendNone();
    }

    // Layers drawn with slots the animation never fills (30, 31, 40, 41): they show nothing, as they always have.
    void UnloadedLayers(int64_t f) {
        const int64_t d = f - 8;
        const int t = TweenTime(d);
        SpellBlend(plat::kBlendAdd, f <= 17 ? 20 * d : 200 - 10 * (f - 18));
        DrawXY(s_, tx_, ty_, 8.0, 8.0 / 3, 0, 31);
        SpellBlend(plat::kBlendAdd, f <= 17 ? 25 * d : 400 - 20 * (f - 18));
        const double sx = 0.8 + 0.01 * static_cast<double>(f);
        DrawFlat(s_, tx_, ty_, sx, sx / 3, Degrees(CGameSystem::Tween(800, 36, TWEEN_EASE_OUT, 4.0, t)), 30);
        SpellBlend(plat::kBlendAdd, f <= 17 ? 20 * d : 300 - 12 * (f - 18));
        Draw(s_, tx_, ty_ - 320, 4.0, 0, 41);
        Draw(s_, tx_, ty_ - 320, 2.0, 0, 41);
        Draw(s_, tx_, ty_ - 320, 0.8, -Degrees(CGameSystem::Tween(800, 48, TWEEN_EASE_OUT, 4.0, t)), 40);
        SpellBlend(plat::kBlendNone, 255);
    }

    void Crescents(int64_t f, const Column& c) {
        if (f >= c.spawnFirst && f <= c.spawnLast) {
            // SpawnRecord puts the index of the record it took here, and that index decides the
            // crescent's height.
            int k = -1;
            if (SpellInt* r = s_.SpawnRecord(c.first, c.end, SPELL_PARTICLE_INTS, &k)) {
                r[PARTICLE_X] = tx_ * 100;
                // The first record of the range sits 60 pixels above the target, and each later
                // one a step higher: in the small column the eighth is at 60 + 7 * 30 = 270. A
                // crescent outlives its column's spawn window, so its record is not taken again
                // while the column is being built.
                r[PARTICLE_Y] = (ty_ - 60 - int64_t{c.step} * (k - c.first)) * 100;
                r[kCrescentSize] = c.size;
                r[kCrescentRotation] = 0;
            }
        }
        s_.ForEachLive(c.first, c.end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double size = static_cast<double>(r[kCrescentSize]), angle = Tenths(r[kCrescentRotation]);
            const int64_t age = r[PARTICLE_AGE];
            // The halo is a quarter larger than the core drawn over it: a size of 1000 gives
            // widths of 1.25 and 1.0, each with a third of that as height.
            SpellBlend(plat::kBlendAlpha, c.haloAlpha - c.haloFade * age);
            DrawFlat(s_, x, y, size / 800, size / 2400, angle, 4);
            SpellBlend(plat::kBlendAdd, c.coreAlpha - c.coreFade * age);
            DrawFlat(s_, x, y, size / 1000, size / 3000, angle, 0);
            SpellBlend(plat::kBlendNone, 255);
            ++r[PARTICLE_AGE];
            // Lifetime is decided by age alone, whatever the alphas have come to.
            if (r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
            r[kCrescentSize] += c.sizeStep;
            // In tenths of a degree, so 30 degrees a frame.
            r[kCrescentRotation] += 300;
        });
    }

    void SpawnStreak() {
        SpellInt* r = s_.SpawnRecord(100, 200);
        if (!r) return;
        r[PARTICLE_X] = (int64_t{s_.TargetCenterX()} + SpellRand(400) - 200) * 100;
        // 1188 pixels, below the screen; the speed of -2000 then lifts the streak by 20 pixels a
        // frame.
        r[PARTICLE_Y] = 118800;
        r[kStreakSpeed] = -2000;
        r[kStreakLength] = SpellRand(360) + 120;
        r[kStreakThickness] = SpellRand(240) + 120;
        r[kStreakAlpha] = SpellRand(200) + 100;
        // A percentage applied to the length on each frame, so the streak stretches by at least 15
        // percent a frame while it thins.
        r[kStreakGrowth] = SpellRand(15) + 115;
    }

    void Streaks() {
        s_.ForEachLive(100, 200, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kStreakAlpha]);
            // The angle is minus a quarter turn, which stands the picture upright, so the length
            // scale runs up the screen and the thickness scale across it.
            DrawXY(s_, SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                   static_cast<double>(r[kStreakLength]) / 1000, static_cast<double>(r[kStreakThickness]) / 1000,
                   -1.5707961, 1);
            SpellBlend(plat::kBlendNone, 255);
            ++r[PARTICLE_AGE];
            r[PARTICLE_Y] += r[kStreakSpeed];
            r[kStreakLength] = ScaleDiv(r[kStreakLength], r[kStreakGrowth], 100);
            // The fixed 4 makes the thickness cross zero, which scaling alone would never do, and
            // crossing zero is what frees the record. For example, 210 becomes 200 - 4 = 196.
            r[kStreakThickness] = ScaleDiv(r[kStreakThickness], 100, 105) - 4;
            if (r[kStreakThickness] < 0) r[PARTICLE_AGE] = 0;
            // A low alpha does not end the streak; it may go below zero while the thickness is
            // still running out.
            r[kStreakAlpha] -= 5;
        });
    }

    void Sprays() {
        // Four glows a frame rise from the target itself, while the fountain glow starts below the
        // screen, within 480 pixels to either side.
        for (int i = 0; i < 4; ++i)
            glowlooks::SpawnUpwardGlow(s_, 8000, 10000, tx_, ty_, 10);
        const int64_t x = (tx_ + SpellRandSigned(480)) * 100;
        glowlooks::SpawnFountainGlow(s_, 8000, 10000, x, 118800, 100, 10000, 10, 200);
    }

    CSpell& s_;
    CGameSystem& sys_;
    int id_;
    int64_t tx_ = 0, ty_ = 0;
};

} // namespace burst35

int AnimateRisingBurst(CSpell& spell, int frame, int classId) {
    // The hit at 10 falls on the frame where the white flash, the shake, the sprays and the orbs
    // begin. The class id is passed on to the constructor.
    return RunAnimation<burst35::RisingBurst>(spell, frame, 10, 44, classId);
}

} // namespace character35

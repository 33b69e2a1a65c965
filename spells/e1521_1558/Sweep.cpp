/*
 * Draws the sweep one frame at a time: Animate hands each frame to a Timeline, whose Run loads the
 * files and places the head on frame 1 and then steps the layers in paint order. The head is a
 * single set of numbers at the start of the spell's particle area; as it moves it drops
 * afterimages, mist, sparks and smoke into ranges of that same area, and a method for each kind
 * draws its records and then steps them. Streaks and trails do not depend on the head. What lasts
 * between frames lies in that area, so frame 1 has to run before the later ones.
 */
#include "spells/e1521_1558/Sweep.h"

#include "spells/e1521_1558/SkillTimeline.h"
#include "spells/effects/glows/DriftingSparks.h"

#include <string>

namespace sweep {

namespace sweep_records {
constexpr int kShort = 10;
// These four ranges lie back to back from 5000 to 5600, so enlarging one means moving the next.
constexpr int kAfterimageFirst = 5000, kAfterimageEnd = 5050;
constexpr int kMistFirst = 5050, kMistEnd = 5100;
constexpr int kSparkFirst = 5100, kSparkEnd = 5500;
constexpr int kSmokeFirst = 5500, kSmokeEnd = 5600;
constexpr int kStreakFirst = 100, kStreakEnd = 200; // of 10 ints
constexpr int kTrailFirst = 7000, kTrailEnd = 8000;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;
// Load walks these slots once from low to high, so they have to stay in ascending order. A smaller
// slot after a larger one would never match, and the images after it would not load either.
constexpr int kImageSlots[9] = {0, 1, 2, 3, 5, 6, 10, 11, 13};

// The head: single ints at the start of the work area.
namespace head {
// Position is in hundredths of a pixel, the scales in thousandths and the heading in hundredths of
// a degree. The three percents are factors applied to speed and scales on each step.
constexpr int kX = 0, kY = 1, kSpeed = 2, kScaleX = 3, kScaleY = 4, kSpeedPercent = 5, kScaleXPercent = 6,
              kScaleYPercent = 7, kHeading = 8;
}
// Afterimages and mist: standing glows that fade.
namespace still {
constexpr int kScaleX = 4, kScaleY = 5, kAngle = 9, kAlpha = 10;
}
// Sparks and smoke.
namespace spark {
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kScale = 7, kRotationStep = 8,
              kScaleDivisor = 9, kDirectionStep = 10, kAlpha = 11;
}
// A streak, 10 ints.
namespace streak {
constexpr int kSpeedY = 3, kScaleX = 4, kScaleY = 5, kAlpha = 6;
}
} // namespace sweep_records

using namespace sweep_records;

class Timeline : enemyskills1521::SkillTimeline {
public:
    Timeline(CSpell& spell, const Style& style) : SkillTimeline(spell), st_(style) {}

    // The calls are in paint order, later ones on top. Smoke runs before Head, so a new puff first
    // shows one frame later, while afterimages, mist and sparks run after Head and show in the
    // frame that spawned them.
    void Run(int f) {
        s_.DrawScreenDim(f, 40, 200);
        if (f == 1) Load();
        sys_.sePercent = st_.sePercent;
        if (f == 1)
            for (size_t i = 0; i < st_.sounds.size(); ++i)
                s_.PlaySound(static_cast<int>(i));
        sys_.sePercent = 100;
        Smoke();
        if (f >= 6) Head(f);
        Afterimages();
        Mist();
        Sparks();
        if (f >= 6 && f <= 16)
            if (SpellInt* r = s_.SpawnRecord(kStreakFirst, kStreakEnd, kShort)) {
                using namespace streak;
                r[PARTICLE_X] = -10000;
                r[PARTICLE_Y] = (int64_t{s_.TargetCenterY()} + 320 - R(480)) * 100;
                r[kSpeedY] = 0;
                r[kScaleX] = R(360) + 120;
                r[kScaleY] = R(80) + 60;
                r[kAlpha] = R(150) + 100;
            }
        Streaks();
        Trails(f);
        if (f >= 6 && f <= 13) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 80 - 10 * (f - 6));
        // Three jolts in a row: 36 on frame 6 down to 6 on frame 11, then from 36 again on frames
        // 12 and 18. Outside frames 6 to 23 the request is written as 0, which ends the shake.
        sys_.shakeRequest = f >= 6 && f <= 23 ? 36 - 6 * (f % 6) : 0;
        // Slot 0 is started a second time here, after sePercent is back at 100.
        if (f == 1) s_.PlaySound(0);
        BlendNone();
    }

private:
    void Load() {
        // In slot order, the white spark of slots 4 and 12 among the member's own files.
        int own = 0;
        // own counts the member images used so far: images[4] goes to slot 5 and images[8] to slot
        // 13, while slots 7 to 9 get nothing.
        for (int slot = 0; slot <= 13; ++slot) {
            if (slot == 4 || slot == 12)
                s_.LoadImageAt(slot, "Content/img1/Spell/Spark02_WH.png");
            else if (own < 9 && kImageSlots[own] == slot)
                s_.LoadImageAt(slot, (std::string("Content/img1/Spell/") + st_.images[own++]).c_str());
        }
        for (size_t i = 0; i < st_.sounds.size(); ++i)
            s_.LoadSoundAt(static_cast<int>(i), (std::string("Content/se1/Spell/") + st_.sounds[i]).c_str());
        SpellParticleArea& p = s_.particles;
        using namespace head;
        // The head's start has to be set here, because Head only changes these values from frame 6
        // on.
        p[kX] = -19200;
        p[kY] = int64_t{s_.TargetY()} * 100 - 20000;
        p[kSpeed] = 30000;
        p[kScaleX] = 4000;
        p[kScaleY] = 12000;
        p[kSpeedPercent] = 94;
        p[kScaleXPercent] = 90;
        p[kScaleYPercent] = 100;
        p[kHeading] = 1200;
    }

    // Moves a spark or smoke puff one frame (a drifting spark); false when it is freed.
    static bool Move(SpellInt* r) { return driftingsparks::Move(r, 3, true); }

    void Smoke() {
        s_.ForEachLive(kSmokeFirst, kSmokeEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace spark;
            const double scale = Real(r[kScale]);
            SpellBlend(plat::kBlendAlpha, r[kAlpha]);
            DrawRotated(s_, Px(r[PARTICLE_X]), Px(r[PARTICLE_Y]), scale / 2000.0, 0, 2);
            BlendAdd(r[kAlpha]);
            DrawRotated(s_, Px(r[PARTICLE_X]), Px(r[PARTICLE_Y]), scale / 1000.0, Tenths(r[kRotation]), 6);
            BlendNone();
            Move(r);
            // A puff that starts at 100 is last visible at 4, on its 17th frame.
            r[kAlpha] -= 6;
        });
    }

    // A spark or smoke puff thrown off around the head.
    void SpawnSpark(SpellInt* r, int64_t x, int64_t y, int scaleRand, int rotationStepRand, int rotationStepBase,
                    int scaleDivisorRand, int scaleDivisorBase) {
        using namespace spark;
        // Up to 100 pixels from the head on either axis.
        r[PARTICLE_X] = x + 10000 - R(20000);
        r[PARTICLE_Y] = y + 10000 - R(20000);
        r[kSpeed] = R(3200) + 100;
        r[kSpeedDivisor] = R(15) + 110;
        r[kDirection] = 100 - R(200);
        r[kRotation] = R(3599);
        r[kScale] = R(scaleRand) + 160;
        r[kRotationStep] = R(rotationStepRand) + rotationStepBase;
        r[kScaleDivisor] = R(scaleDivisorRand) + scaleDivisorBase;
        r[kDirectionStep] = 24 - R(48);
    }

    // Draws the head before moving it, so frame 6 shows it at its starting place; the spawns
    // follow the move.
    void Head(int f) {
        SpellParticleArea& p = s_.particles;
        using namespace head;
        BlendAdd((int64_t{f} - 5) * 60);
        for (int i = 0; i < 2; ++i)
            DrawRotatedXY(s_, Px(p[kX]), Px(p[kY]), Real(p[kScaleX]) / 1000.0, Real(p[kScaleY]) / 1000.0, 0, 0);
        const double heading = Hundredths(p[kHeading]);
        p[kX] += PolarX(p[kSpeed], heading);
        p[kY] += PolarY(p[kSpeed], heading);
        // The percents shrink too, so the slowdown gathers pace: speed 30000 drops to 28200 at 94
        // percent, then to 25944 at 92.
        p[kSpeed] = ScaleDiv(p[kSpeed], p[kSpeedPercent], 100);
        p[kScaleX] = ScaleDiv(p[kScaleX], p[kScaleXPercent], 100);
        p[kScaleY] = ScaleDiv(p[kScaleY], p[kScaleYPercent], 100);
        p[kSpeedPercent] -= 2;
        p[kScaleXPercent] -= 3;
        p[kScaleYPercent] -= 1;
        // Three degrees less per step: 12 on frame 6, 0 on frame 10 and negative from frame 11.
        // Since y grows downwards, this turns the dive into a climb.
        p[kHeading] -= 300;
        // The head itself goes on moving and thinning after frame 20; only the spawning stops.
        if (f > 20) return;
        // Taken after the move, so the spawns sit where the head will be drawn on the next frame.
        const int64_t x = p[kX], y = p[kY];
        for (int i = 0; i < 2; ++i)
            if (SpellInt* r = s_.SpawnRecord(kAfterimageFirst, kAfterimageEnd)) {
                using namespace still;
                r[PARTICLE_X] = x;
                r[PARTICLE_Y] = y;
                // The qualifiers are needed because head and still both define kScaleX. Both axes
                // take the head's x scale, so the image keeps its proportions: 3600 after the
                // first step is drawn at 2.4.
                r[still::kScaleX] = p[head::kScaleX];
                r[still::kScaleY] = p[head::kScaleX];
                r[kAngle] = -750;
                // Loses 50 a frame, which gives ten visible frames.
                r[kAlpha] = 500;
            }
        for (int i = 0; i < 3; ++i)
            if (SpellInt* r = s_.SpawnRecord(kMistFirst, kMistEnd)) {
                using namespace still;
                r[PARTICLE_X] = x + 16000 - R(32000);
                r[PARTICLE_Y] = y + 12000 - R(24000);
                r[still::kScaleX] = 1000;
                r[still::kScaleY] = 1000;
                r[kAngle] = 0;
                // Later mist starts fainter: 400 on frame 6, 10 on frame 19.
                r[kAlpha] = 400 - 30 * (f - 6);
            }
        for (int i = 0; i < 20; ++i)
            if (SpellInt* r = s_.SpawnRecord(kSparkFirst, kSparkEnd)) SpawnSpark(r, x, y, 1800, 30, 10, 10, 106);
        for (int i = 0; i < 3; ++i)
            if (SpellInt* r = s_.SpawnRecord(kSmokeFirst, kSmokeEnd)) {
                SpawnSpark(r, x, y, 1600, 16, 8, 2, 100);
                // SpawnSpark does not set kAlpha. Smoke fades by it, while sparks are drawn at the
                // fixed alphas 128 and 255.
                r[spark::kAlpha] = R(50) + 100;
            }
    }

    // Afterimages and mist stand where they were left and are never freed; once faded they draw nothing visible.
    void Afterimages() {
        s_.ForEachLive(kAfterimageFirst, kAfterimageEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace still;
            BlendAdd(r[kAlpha]);
            DrawRotatedXY(s_, Px(r[PARTICLE_X]), Px(r[PARTICLE_Y]), Real(r[kScaleX]) / 1500.0,
                          Real(r[kScaleY]) / 1500.0, Tenths(r[kAngle]), 1);
            ++r[PARTICLE_AGE];
            r[kAlpha] -= 50;
        });
    }

    void Mist() {
        s_.ForEachLive(kMistFirst, kMistEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace still;
            BlendAdd(r[kAlpha]);
            DrawRotatedXY(s_, Px(r[PARTICLE_X]), Px(r[PARTICLE_Y]), Real(r[kScaleX]) / 1000.0,
                          Real(r[kScaleY]) / 1000.0, Tenths(r[kAngle]), 2);
            ++r[PARTICLE_AGE];
            r[kAlpha] -= 10;
        });
    }

    void Sparks() {
        s_.ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace spark;
            const double scale = Real(r[kScale]);
            BlendAdd(128);
            DrawRotated(s_, Px(r[PARTICLE_X]), Px(r[PARTICLE_Y]), scale / 2000.0, 0, 2);
            BlendAdd(255);
            DrawRotated(s_, Px(r[PARTICLE_X]), Px(r[PARTICLE_Y]), scale / 800.0, 0, 3);
            DrawRotated(s_, Px(r[PARTICLE_X]), Px(r[PARTICLE_Y]), scale / 1000.0, Tenths(r[kRotation]), 4);
            BlendNone();
            Move(r);
        });
    }

    // A streak more than doubles its length every frame: its x scale saturates at the int range instead of
    // wrapping, so it never turns negative while it still spans the screen.
    void Streaks() {
        s_.ForEachLive(kStreakFirst, kStreakEnd, kShort, [&](SpellInt* r) {
            using namespace streak;
            BlendAdd(r[kAlpha]);
            DrawRotatedXY(s_, Px(r[PARTICLE_X]), Px(r[PARTICLE_Y]), Real(r[kScaleX]) / 1000.0,
                          Real(r[kScaleY]) / 1000.0, 0, 5);
            BlendNone();
            ++r[PARTICLE_AGE];
            r[PARTICLE_Y] += r[kSpeedY];
            r[kScaleX] += ScaleDiv(r[kScaleX], 100, 94);
            r[kScaleY] -= 4;
            // The thinnest streak starts at 60, reaches 0 after 15 frames and is freed on the
            // 16th.
            if (r[kScaleY] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    void Trails(int f) {
        if (f >= 2 && f <= 22 && f % 2 == 0) {
            // The draws in the order of the arguments.
            const int64_t y = (int64_t{s_.TargetY()} - 120 + SpellRandSigned(240)) * 100;
            const int speed = 12000 + 200 * f + R(36000);
            const int factor = 100 + R(4);
            const int stretch = 100 + R(300);
            s_.SpawnTrailParticle(kTrailFirst, kTrailEnd, -48000, SaturateInt(y), speed, factor, 0, 0, 200, stretch,
                                  255, 13, 10, 5);
        }
        // Drawn on every frame, with or without a new trail. Separate statements fix the order of
        // the two draws, which C++ leaves open inside an argument list.
        const int childSpeedDivisor = 125 + R(10);
        const int childScaleDivisor = 110 + R(5);
        s_.UpdateTrailParticles(kTrailFirst, kTrailEnd, kGlowFirst, kGlowEnd, 2, 200, 1, childSpeedDivisor, 12,
                                childScaleDivisor);
        // Runs after the trails, so glows shed on this frame are stepped on it as well.
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 50);
    }

    // Held by reference, so the Style has to outlive the Timeline.
    const Style& st_;
};

int Animate(CSpell& spell, int frame, const Style& style) {
    return RunAnimation<Timeline>(spell, frame, 16, 40, style);
}

} // namespace sweep

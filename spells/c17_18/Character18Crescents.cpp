// Spells 367 and 368: the crescent column of the heals, one timeline with the later spell's own windows.
#include "spells/c17_18/Character18.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c17_18/Character17.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>
#include <iterator>

namespace character18 {

namespace character18crescents {

using character17::SoundCue;

// Plays the animations of two heals through one routine, with their differences held in a table
// row. Run draws the glow at the target, then spawns, draws and moves crescents, streaks and
// sparks in turn; sparks and emitters feed the glow records that UpdateGlowParticles handles after
// them. The half-open slot ranges here carry the state between frames and must not overlap, and an
// age of 0 ends a record. Run has to set the target position before Crescents and Sparks, which
// read it from tx_ and ty_.
constexpr int kSmallFirst = 1, kSmallEnd = 100;
constexpr int kLargeFirst = 1000, kLargeEnd = 1100;
constexpr int kStreakFirst = 100, kStreakEnd = 200;
constexpr int kSparkFirst = 200, kSparkEnd = 300;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

namespace crescent {
constexpr int kSize = 5, kRotation = 6; // rotation in 1/10 degree
}
namespace streak {
// kLength and kWidth are scales in 1/1000, and kGrowth is the percentage the length is multiplied
// by on each frame.
constexpr int kSpeed = 3, kLength = 4, kWidth = 5, kAlpha = 6, kGrowth = 7;
}
namespace spark {
// kSpeedKept and kScaleKept are the percentages of speed and scale left after each frame; the
// rotation is in 1/10 degree.
constexpr int kSpeed = 3, kScale = 4, kRotation = 5, kSpeedKept = 6, kScaleKept = 7;
}

constexpr SpellFile kImages[] = {
    {0, "SlashMoon01_OL.png"}, {1, "Line02_GR.png"},  {2, "Blur01_GR.png"},   {3, "CLight01_GR.png"},
    {4, "SlashMoon01_GR.png"}, {10, "Blur01_GR.png"}, {11, "Spark01_OL.png"}, {12, "Spark02_WH.png"},
    {20, "Blur01_OL.png"},     {21, "Blur01_WH.png"},
};
constexpr SpellFile kSounds367[] = {{1, "buff002.ogg"}, {2, "buff003.ogg"}, {3, "hl002.ogg"}};
constexpr SoundCue kCues367[] = {{1, 1}, {1, 2}, {1, 3}};
constexpr SpellFile kSounds368[] = {
    {0, "buff004a.ogg"}, {1, "buff002.ogg"}, {2, "buff003.ogg"}, {3, "hl002.ogg"}, {4, "hl001.ogg"},
};
constexpr SoundCue kCues368[] = {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}};

// One draw of the glow under the target: image, scales, and the lift above the target's base line.
struct GlowDraw {
    int image;
    double sx, sy;
    int lift;
};

// The rows share one image table but bring their own sounds. CrescentColumn keeps a reference to
// its row, so a row must outlive it, as the constexpr table does.
struct Timeline {
    character17::FileTable files;
    GlowDraw glow[4];
    // One crescent is spawned per frame, so the windows are frames 4 to 11 and 10 to 15 in the
    // first row, 8 to 15 and 14 to 19 in the second.
    int smallFrom, largeFrom; // eight small crescents from here, six large ones from here
    // sparkLast is inclusive. The first spark of each frame scatters by these two pixel ranges,
    // sideways and upwards; the others use a fixed 100 and 400.
    int sparkLast, sparksPerFrame, firstSparkSpread, firstSparkRise;
    bool emitters;
    int shakeBase; // the shake is (this - frame) / 2 on frames 10 to this - 1
};

// The row order matters: AnimateCrescentHeal takes row 0 for Spell367 and row 1 otherwise.
constexpr Timeline kTimelines[] = {
    {.files = Files(kImages, kSounds367, kCues367),
     .glow = {{.image = 20, .sx = 3.0, .sy = 1.0, .lift = 0},
              {.image = 21, .sx = 0.75, .sy = 0.25, .lift = 0},
              {.image = 21, .sx = 1.5, .sy = 0.5, .lift = 0},
              {.image = 20, .sx = 2.0, .sy = 2.0, .lift = 160}},
     .smallFrom = 4,
     .largeFrom = 10,
     .sparkLast = 23,
     .sparksPerFrame = 4,
     .firstSparkSpread = 240,
     .firstSparkRise = 400,
     .emitters = false,
     .shakeBase = 20},
    {.files = Files(kImages, kSounds368, kCues368),
     .glow = {{.image = 21, .sx = 0.75, .sy = 0.25, .lift = 0},
              {.image = 21, .sx = 1.5, .sy = 0.5, .lift = 0},
              {.image = 20, .sx = 3.0, .sy = 1.0, .lift = 0},
              {.image = 20, .sx = 2.0, .sy = 2.0, .lift = 160}},
     .smallFrom = 8,
     .largeFrom = 14,
     .sparkLast = 31,
     .sparksPerFrame = 5,
     .firstSparkSpread = 300,
     .firstSparkRise = 500,
     .emitters = true,
     .shakeBase = 30},
};

class CrescentColumn {
public:
    CrescentColumn(CSpell& spell, const Timeline& t) : s_(spell), t_(t) {}

    void Run(int f) {
        s_.DrawScreenDim(f, 44, 200);
        character17::LoadAndPlay(s_, t_.files, f);
        tx_ = s_.TargetX();
        ty_ = s_.TargetY();
        if (f <= 35) {
            // Brightens by 50 a frame to 250 on frame 5, then fades by 8 a frame, from 247 on
            // frame 6 to 15 on frame 35.
            SpellBlend(plat::kBlendAdd, f <= 5 ? 50 * int64_t{f} : 295 - 8 * int64_t{f});
            for (const GlowDraw& g : t_.glow)
                s_.system->DrawRotatedImageXY(tx_, ty_ - g.lift, g.sx, g.sy, 0, s_.Image(g.image), 1);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
        }
        Crescents(f, false);
        Crescents(f, true);
        Streaks(f);
        Sparks(f);
        // Emitters run before the glow update, so their new glows take part in it on the same
        // frame.
        if (t_.emitters && f >= 10 && f <= 19) Emitters();
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        if (f >= 10 && f <= 17) FillScreen(*s_.system, 0xFFFFFF, plat::kBlendAdd, 140 - 8 * f);
        // The halves are whole numbers: with a base of 20 the shake goes from 5 on frame 10 to 0
        // on frame 19, with a base of 30 from 10 to 0 on frame 29.
        s_.system->shakeRequest = f >= 10 && f < t_.shakeBase ? (t_.shakeBase - f) / 2 : 0;
        s_.HitStop(f, 8, 11, 35);
    }

private:
    // Handles one size per call: spawns at most one record, then draws and moves the live ones of
    // that size. Run calls it for the small size first, so the large crescents are painted over
    // the small ones.
    void Crescents(int f, bool large) {
        using namespace crescent;
        const int first = large ? kLargeFirst : kSmallFirst;
        const int end = large ? kLargeEnd : kSmallEnd;
        const int from = large ? t_.largeFrom : t_.smallFrom;
        if (f >= from && f < from + (large ? 6 : 8)) {
            int index = -1;
            if (SpellInt* r = s_.SpawnRecord(first, end, SPELL_PARTICLE_INTS, &index)) {
                // The slot offset sets the height, stacking the column from 60 px above the
                // target's base line: offset 7 of the small ones lies at 60 + 7 * 30 = 270 px,
                // offset 5 of the large ones at 60 + 5 * 45 = 285 px. A crescent outlives its
                // spawn window, so no slot is reused while the column builds up.
                const int64_t step = large ? 45 : 30;
                r[PARTICLE_X] = int64_t{tx_} * 100;
                r[PARTICLE_Y] = (int64_t{ty_} - 60 - step * (index - first)) * 100;
                r[kSize] = large ? 2200 : 1000;
                r[kRotation] = 0;
            }
        }
        s_.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t age = r[PARTICLE_AGE];
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double size = static_cast<double>(r[kSize]);
            const double angle = Tenths(r[kRotation]);
            // An alpha-blended copy, a quarter larger, goes under the additive one; both are three
            // times wider than high. For small crescents both strengths would reach 0 at age 20,
            // which is when the record ends.
            SpellBlend(plat::kBlendAlpha, large ? 100 - 8 * age : 200 - 10 * age);
            s_.system->DrawTransformedImage(x, y, size / 800, size / 2400, angle, s_.Image(4));
            SpellBlend(plat::kBlendAdd, large ? 200 - 16 * age : 400 - 20 * age);
            s_.system->DrawTransformedImage(x, y, size / 1000, size / 3000, angle, s_.Image(0));
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            if (r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
            // Large crescents shrink slowly while small ones grow. The turn of 300 is 30 degrees,
            // a full circle in 12 frames.
            r[kSize] += large ? -8 : 12;
            r[kRotation] += 300;
        });
    }

    void Streaks(int f) {
        using namespace streak;
        if (f <= 19)
            if (SpellInt* r = s_.SpawnRecord(kStreakFirst, kStreakEnd)) {
                r[PARTICLE_X] = (int64_t{s_.TargetCenterX()} + SpellRand(400) - 200) * 100;
                // 1188 px lies below the bottom edge, so a streak enters the screen from outside,
                // climbing 20 px a frame.
                r[PARTICLE_Y] = 118800;
                r[kSpeed] = -2000;
                r[kLength] = 120 + SpellRand(360);
                r[kWidth] = 120 + SpellRand(240);
                r[kAlpha] = 100 + SpellRand(200);
                r[kGrowth] = 115 + SpellRand(15);
            }
        s_.ForEachLive(kStreakFirst, kStreakEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            // The quarter turn stands the image upright, so kLength stretches it vertically and
            // kWidth sideways.
            s_.system->DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), r[kLength] / 1000.0,
                                          r[kWidth] / 1000.0, -angles::kQuarterTurn, s_.Image(1), 1);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            r[PARTICLE_Y] += r[kSpeed];
            r[kLength] = ScaleDiv(r[kLength], r[kGrowth], 100);
            // The extra 4 is what ends a streak, as division alone would never take the width
            // below zero: 210 becomes 200, then 196. Alpha falls too but does not end the record.
            r[kWidth] = ScaleDiv(r[kWidth], 100, 105) - 4;
            if (r[kWidth] < 0) r[PARTICLE_AGE] = 0;
            r[kAlpha] -= 5;
        });
    }

    void Sparks(int f) {
        using namespace spark;
        if (f >= 10 && f <= t_.sparkLast)
            for (int i = 0; i < t_.sparksPerFrame; ++i) {
                SpellInt* r = s_.SpawnRecord(kSparkFirst, kSparkEnd);
                // A full range costs just this spark. The second row asks for 22 * 5 = 110 sparks
                // in its window, more than the 100 slots hold at once, so it relies on earlier
                // sparks having ended.
                if (!r) continue;
                const bool first = i == 0;
                r[PARTICLE_X] = (int64_t{tx_} + SpellRandSigned(first ? t_.firstSparkSpread : 100)) * 100;
                r[PARTICLE_Y] = (int64_t{ty_} + 40 - SpellRand(first ? t_.firstSparkRise : 400)) * 100;
                // The first spark of a frame is five times as fast and as large: it rises 2.5 to
                // 22.5 px a frame instead of 0.5 to 4.5, and its scale starts at 50 to 850 instead
                // of 10 to 170.
                r[kSpeed] = (-50 - int64_t{SpellRand(400)}) * (first ? 5 : 1);
                r[kScale] = (10 + int64_t{SpellRand(160)}) * (first ? 5 : 1);
                r[kRotation] = SpellRand(3599);
                r[kSpeedKept] = 85 - SpellRand(10);
                r[kScaleKept] = 85;
            }
        s_.ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            SpellBlend(plat::kBlendAdd, 255);
            // Two additive passes make the core brighter than a single pass at 255.
            for (int k = 0; k < 2; ++k)
                s_.system->DrawRotatedImage(x, y, r[kScale] / 1000.0, 0, s_.Image(2), 1, 0, 1);
            // Divided by 100 instead of 1000, so this image is drawn at ten times the scale of the
            // core.
            s_.system->DrawRotatedImage(x, y, r[kScale] / 100.0, Tenths(r[kRotation]), s_.Image(3), 1, 0, 1);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            r[PARTICLE_Y] += r[kSpeed];
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedKept], 100);
            // The fixed 5 makes sure the scale gets below zero and the spark ends: 100 becomes 85,
            // then 80.
            r[kScale] = ScaleDiv(r[kScale], r[kScaleKept], 100) - 5;
            // Leaving here keeps an ended spark from shedding, and keeps the range of the glow's
            // random scale below from turning negative.
            if (r[kScale] < 0) {
                r[PARTICLE_AGE] = 0;
                return;
            }
            // Glows are shed on even ages, every other frame; their largest scale follows the
            // spark's, so a dying spark sheds smaller ones.
            if (r[PARTICLE_AGE] % 2 != 0) return;
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = r[PARTICLE_X] + SpellRandSigned(800),
                       .y = r[PARTICLE_Y] + SpellRandSigned(800),
                       .speed = 10 + SpellRand(300),
                       .speedDivisor = 115 + SpellRand(10),
                       .direction = -9000 + SpellRand(1200),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 10 + SpellRand(int64_t{r[kScale]} * 10),
                       .scaleDivisor = 115 + SpellRand(10),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 10});
        });
    }

    // 368's two emitters: glows around the target and one from below the bottom edge.
    void Emitters() {
        // Glows 0 to 3 start within 60 px sideways and 40 px up or down of the target; glow 4
        // starts at y 1188 px with a wider spread, higher speed and larger possible scale. Over
        // frames 10 to 19 this comes to 50 glows.
        for (int i = 0; i < 5; ++i) {
            const bool low = i == 4;
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = (int64_t{s_.TargetX()} + SpellRandSigned(low ? 480 : 60)) * 100,
                       .y = low ? 118800 : (int64_t{s_.TargetY()} + SpellRandSigned(40)) * 100,
                       .speed = low ? 4000 + SpellRand(50000) : 100 + SpellRand(15000),
                       .speedDivisor = low ? 110 + SpellRand(15) : 120 + SpellRand(10),
                       .direction = low ? -9000 + SpellRandSigned(200) : -9000 + SpellRand(400),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = low ? 100 + SpellRand(10000) : 100 + SpellRand(1200),
                       .scaleDivisor = low ? 110 + SpellRand(10) : 115 + SpellRand(10),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 10});
        }
    }

    CSpell& s_;
    const Timeline& t_;
    int tx_ = 0, ty_ = 0;
};

} // namespace character18crescents

int AnimateCrescentHeal(CSpell& spell, int frame, CrescentHeal which) {
    using namespace character18crescents;
    // The 44 is also the value Run gives DrawScreenDim, so the two belong together.
    return RunAnimation<CrescentColumn>(spell, frame, 10, 44, kTimelines[which == CrescentHeal::Spell367 ? 0 : 1]);
}

} // namespace character18

// Spell 346: four emblems open one after another, each nearer the target, throwing sparks upward; a large one on
// the target closes the strike with a white flash, a shake and a hit stop.
#include "spells/c17_18/Character17.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"

namespace character17 {

namespace character17stepstrike {

constexpr int kStreakFirst = 0, kStreakEnd = 100;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

// Streak fields.
constexpr int kAngle = 3, kSize = 4, kShrink = 5, kAlpha = 6, kRing = 7;

constexpr int kGlow = 0, kEmblem = 10, kHalo = 11, kRingImage = 12;

constexpr SpellFile kImages[] = {{0, "Blur01_OR.png"}, {1, "Spark01_YE.png"}, {2, "Spark02_WH.png"},
                                 {10, "Cat01_YE.png"}, {11, "Blur01_OR.png"}, {12, "SRing02Big_YE.png"}};
constexpr SpellFile kSounds[] = {
    {1, "ss001_2.ogg"}, {2, "bash004_1.mp3"}, {3, "wind004.mp3"}, {4, "wind002.ogg"}, {5, "ss001_3.mp3"}};
// The cues at frames 5, 10, 15, 20 and 36 fall on the frames where Run spawns an emblem, so a
// changed spawn frame needs its cue moved too.
constexpr SoundCue kCues[] = {{1, 4}, {5, 5}, {10, 5}, {15, 5}, {20, 5}, {36, 1}, {36, 2}, {36, 3}};
constexpr FileTable kFiles = Files(kImages, kSounds, kCues);

// Run spawns a record for each emblem, and Streak then draws it, ages it and lets it throw sparks
// into the glow range. Streaks are handled before the glows are updated, so new sparks are already
// in the range for that update.
class StepStrike {
public:
    explicit StepStrike(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, 64, 210);
        LoadAndPlay(s_, kFiles, f);
        const int tx = s_.TargetX(), ty = s_.TargetY();
        // The x offset steps by 200 pixels: -720, -520, -320 and -120 for the four frames, each
        // with up to 60 pixels of random shift.
        if (f == 5 || f == 10 || f == 15 || f == 20) Spawn(tx + 40 * (f - 5) - 720, ty, 60, 3000, 1000);
        if (f == 36) Spawn(tx, ty, 0, 8800, 2933);
        s_.ForEachLive(kStreakFirst, kStreakEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Streak(r, f); });
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 66);
        // Fades from 60 at frame 46 to 4 at frame 53; the window ends before the formula turns
        // negative.
        if (f >= 46 && f <= 53) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 428 - 8 * f);
        sys_.shakeRequest = f >= 16 && f <= 35 ? 10 : f >= 46 && f <= 55 ? 3 * (56 - f) : 0;
        s_.HitStop(f, 48, 51, 35);
        BlendNone();
    }

private:
    // `spread` 0 places the record exactly (the large streak draws no position offsets).
    void Spawn(int x, int y, int spread, int size, int ring) {
        SpellInt* r = s_.SpawnRecord(kStreakFirst, kStreakEnd);
        if (!r) return;
        // Widened to 64 bits before the shift and the scaling to hundredths, so a large coordinate
        // cannot overflow an int.
        r[PARTICLE_X] = (int64_t{x} + (spread ? SpellRandSigned(spread) : 0)) * 100;
        r[PARTICLE_Y] = (int64_t{y} + (spread ? SpellRandSigned(spread) : 0)) * 100;
        r[kAngle] = SpellRandSigned(1600);
        r[kSize] = size;
        // A percentage kept per update: a size of 3000 becomes 2700, then 2430, until the record
        // reaches age 10.
        r[kShrink] = 90;
        r[kAlpha] = 0;
        r[kRing] = ring;
    }

    // Draws the record as the last frame left it, then advances it. Up to age 10 only the halo
    // shows, shrinking and brightening; from then on the size holds, the emblem and ring appear,
    // and the whole fades while the ring grows by 5 percent a frame.
    void Streak(SpellInt* r, int f) {
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double size = static_cast<double>(r[kSize]), ring = static_cast<double>(r[kRing]);
        BlendAdd(r[kAlpha]);
        plat::SetDrawBright(255, 255, 255);
        sys_.DrawRotatedImageXY(x, y, size / 1000, size / 3000, 0, s_.Image(kHalo), 1);
        if (r[PARTICLE_AGE] >= 10) {
            sys_.DrawRotatedImageXY(x, y, size / 3300, size / 8000, Hundredths(r[kAngle]), s_.Image(kEmblem), 1);
            sys_.DrawRotatedImageXY(x, y, ring / 1000, ring / 3000, 0, s_.Image(kRingImage), 1);
        }
        ++r[PARTICLE_AGE];
        if (r[PARTICLE_AGE] < 10) {
            r[kSize] = ScaleDiv(r[kSize], r[kShrink], 100);
            r[kAlpha] += 30;
        } else {
            r[kAlpha] -= 20;
        }
        // Age 0 gives the slot back. Returning here keeps a finished record from growing its ring
        // or throwing more sparks.
        if (r[kAlpha] < 0) {
            r[PARTICLE_AGE] = 0;
            return;
        }
        const int64_t age = r[PARTICLE_AGE];
        if (age >= 10) r[kRing] = ScaleDiv(r[kRing], 105, 100);
        if (age < 10 || age > 15) return;
        // Ages 10 to 15 throw 6, 5, 4, 3, 2 and 1 sparks, 21 in all.
        const int count = static_cast<int>(16 - age);
        const int64_t px = r[PARTICLE_X], py = r[PARTICLE_Y];
        for (int i = 0; i < count; ++i) {
            // The x draw has its own statement because C++ leaves the order of argument evaluation
            // open; inside the call, the two random draws could swap between compilers.
            const int64_t x = px + SpellRandSigned(2400);
            Spark(x, py + SpellRandSigned(2400) - 2400, 8000, 3200);
        }
        // Only the large strike gets past this line. The emblem spawned at frame 20 has been aged
        // more than 15 times by frame 40 and has already returned above. The extra sparks spread
        // up to 200 pixels sideways and have twice the random range of speed and scale.
        if (f < 40) return;
        for (int i = 0; i < count; ++i) {
            const int64_t x = px + SpellRandSigned(20000);
            Spark(x, py + SpellRandSigned(8000) - 2400, 16000, 6400);
        }
    }

    // A spark thrown upward (-90 degrees, give or take 5).
    void Spark(int64_t x, int64_t y, int speedMax, int scaleMax) {
        // A braced list is evaluated from left to right, so the order of these fields fixes the
        // order of the random draws.
        SpawnGlow(s_, kGlowFirst, kGlowEnd,
                  {.x = x,
                   .y = y,
                   .speed = 100 + SpellRand(speedMax),
                   .speedDivisor = 115 + SpellRand(15),
                   .direction = -9000 + SpellRandSigned(500),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(400),
                   .scale = 100 + SpellRand(scaleMax),
                   .scaleDivisor = 115 + SpellRand(10),
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = kGlow});
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace character17stepstrike

// The 64 here is also the length given to DrawScreenDim in Run; the two must change together.
int AnimateStepStrike(CSpell& spell, int frame) {
    return RunAnimation<character17stepstrike::StepStrike>(spell, frame, 44, 64);
}

} // namespace character17

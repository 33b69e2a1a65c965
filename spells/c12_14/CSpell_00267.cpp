// Five seals flare around the target, each sending a comet from behind it that leaves streaks, then a great seal at
// the target; a whirl of glows, columns and trails rises under two turning magic circles between an earth and a moon.
// Raises the damage the units hit take; spends 20 of the gauge; weakened units take more.
#include "spells/c12_14/Spells13.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c12_14/Character13.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace spell00267 {

// Plays the whole spell from a frame counter: Run loads on frame 1, then spawns, draws and moves
// whatever the given frame calls for. A seal launches a comet on its first step, the comet lays
// streaks and glows as it flies, and the passes run in that same order, so each child is stepped
// in the frame it was made. What lasts between frames sits in the spell's records, split into
// ranges that don't overlap. An age of 0 marks a record as free.
constexpr int kSealFirst = 0, kSealEnd = 100;
constexpr int kCometFirst = 100, kCometEnd = 200;
constexpr int kStreakFirst = 200, kStreakEnd = 1000;
constexpr int kBurstFirst = 3000, kBurstEnd = 4000;
constexpr int kGlowFirst = 4000, kGlowEnd = 10000;

// Seal fields (position in 1 and 2).
namespace seal {
// Positions and speeds are in hundredths of a pixel and angles in hundredths of a degree, so 36000
// is 360 pixels a frame as a speed but a full turn as an angle.
constexpr int kAngle = 3, kCometSpeed = 4, kSize = 5, kKind = 19;
}
// Comet fields (position in 1 and 2).
namespace comet {
// The factors are percentages applied once a step. Those for speed, length and width also drop
// each step, so the loss quickens, while the angle factor stays as spawned.
constexpr int kSpeed = 3, kSpeedFactor = 4, kAngle = 5, kAngleFactor = 6, kLength = 7, kWidth = 8, kLengthFactor = 9,
              kWidthFactor = 10;
}
// Streak fields (position in 1 and 2): a still copy of a comet's body that fades.
namespace streak {
constexpr int kLength = 4, kWidth = 5, kAngle = 9, kAlpha = 10;
}

// Where the five small seals stand, by record: offsets from (960, target y) in pixels.
constexpr int kSealPlaces[5][2] = {{960, 0}, {1536, -108}, {1344, 108}, {576, 108}, {384, -108}};

constexpr SpellFile kImages[] = {
    {0, "Blur01_CY"},         {1, "Spark01_YE"},  {2, "Spark02_WH"},     {3, "CLine02_CY"},  {4, "CLine02_YE"},
    {6, "Slash01_CY"},        {10, "SRing01_PH"}, {11, "Blur01_BL"},     {12, "Blur01_PH"},  {13, "CLine01_PH"},
    {14, "Fog01_BL"},         {15, "Blur01_PH"},  {16, "SRing02Big_PH"}, {20, "Earth01_BL"}, {21, "Moon01_OR"},
    {30, "MagicCircle02_OL"}, {35, "CLine01_CY"}};
// The place in this list is the slot number given to PlaySound, 0 to 6, so moving an entry changes
// which sound a cue plays.
constexpr const char* kSounds[] = {"zp_qui_002_1.mp3", "zp_ask_001_1.mp3", "wind010.ogg", "magic012.ogg",
                                   "laser002_2.mp3",   "ice003.mp3",       "ice002_1.ogg"};

// Holds two references and no counters, so the spell must outlive it and anything that has to last
// from frame to frame must go into the records.
class Seals {
public:
    explicit Seals(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, 110, 220);
        Sounds(f);
        const int ty = s_.TargetY();
        Background(f, ty);
        // One small seal on each of these frames. Each takes the next record, so the order of the
        // frames is also the order of the rows in kSealPlaces.
        if (f == 12 || f == 16 || f == 20 || f == 24 || f == 28) SpawnSeal(1, ty);
        if (f == 50) SpawnSeal(2, ty);
        s_.ForEachLive(kSealFirst, kSealEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { StepSeal(r); });
        s_.ForEachLive(kCometFirst, kCometEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { StepComet(r); });
        s_.ForEachLive(kStreakFirst, kStreakEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { StepStreak(r); });
        if (f >= 50 && f <= 90)
            for (int i = 0; i < (f - 50) / 3 + 3; ++i)
                character13::SpawnSpiral(s_, f, 96000, int64_t{ty} * 100);
        character13::StepSpirals(s_);
        Trails(f);
        if (f >= 48 && f <= 59) character13::FloorFountain(s_);
        if (f >= 50 && f <= 89) character13::CentreColumn(s_, f, ty);
        if (f >= 50 && f <= 79) character13::SideColumns(s_, f, ty);
        character13::UpdateRisingTrails(s_);
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 30, 30);
        // The three windows follow on without overlap: a steady 24, then 20 down to 2 over frames
        // 28 to 46, then a jump to 63 at frame 47 that falls to 1 at frame 109.
        if (f >= 10 && f <= 27) sys_.shakeRequest = 24;
        if (f >= 28 && f <= 46) sys_.shakeRequest = 48 - f;
        if (f >= 47 && f <= 109) sys_.shakeRequest = 110 - f;
        s_.HitStop(f, 12, 16, 35);
        s_.HitStop(f, 56, 60, 50);
    }

private:
    void Sounds(int f) {
        if (f == 1) {
            LoadImageFiles(s_, kImages, kSpellImageStems);
            LoadSoundsBySlot(s_, kSounds);
            s_.PlaySound(2);
        }
        if (f == 30) s_.PlaySound(6);
        if (f == 50)
            for (int slot : {0, 1, 4})
                s_.PlaySound(slot);
        // The cues are five frames apart and the small seals four, so only the cue at frame 20
        // falls on the frame a seal appears.
        if (f == 10 || f == 15 || f == 20 || f == 25 || f == 30) {
            s_.PlaySound(3);
            s_.PlaySound(5);
        }
    }
    // Two flat turning circles at the target, a moon above the screen and an earth below it, from frame 50.
    void Background(int f, int ty) {
        const int64_t t = f;
        const bool shown = f >= 50;
        const double late = f - 50;
        SpellBlend(plat::kBlendAdd, 900 - 10 * t);
        if (shown) {
            // The height is a third of the width, which makes the circle look as if it lay flat.
            // The width grows from 1.5 at frame 50 to 1.9 at frame 90, when the brightness reaches
            // 0.
            const double sx = 1.5 + late * 0.01;
            sys_.DrawTransformedImage(960, ty - 24, sx, sx / 3, Degrees(8.0 * f), s_.Image(30));
        }
        SpellBlend(plat::kBlendAdd, 1000 - 10 * t);
        if (shown) {
            const double sx = 4 + late * 0.03;
            sys_.DrawTransformedImage(960, ty - 24, sx, sx / 3, Degrees(-8.0 * f), s_.Image(30));
        }
        const double scale = 2.5 + late * 0.01;
        SpellBlend(plat::kBlendAdd, 950 - 10 * t);
        if (shown)
            for (int i = 0; i < 3; ++i)
                sys_.DrawRotatedImage(960, -216, scale, 0, s_.Image(21), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, 950 - 10 * t);
        if (shown) sys_.DrawRotatedImage(960, 1296, scale, 0, s_.Image(20), 1, 0, 1);
        // A weaker second layer over the earth, 120 at frame 50 and 0 at frame 80; the first layer
        // lasts until frame 95.
        SpellBlend(plat::kBlendAdd, 320 - 4 * t);
        if (shown) sys_.DrawRotatedImage(960, 1296, scale, 0, s_.Image(20), 1, 0, 1);
        // Puts blending back to normal so that later drawing doesn't inherit the additive mode.
        SpellBlend(plat::kBlendNone, 255);
    }
    // Seals are never freed: the five small ones hold records 0..4 (each placed by its record) and the great one 5.
    void SpawnSeal(int kind, int ty) {
        int index = -1;
        SpellInt* r = s_.SpawnRecord(kSealFirst, kSealEnd, SPELL_PARTICLE_INTS, &index);
        if (!r) return;
        // The table has five rows, so a record of 5 or more must not be looked up; such a seal
        // goes to the middle of the screen at the target's height. Record 1, for example, gives x
        // 1536 and y ty - 108.
        const bool placed = kind == 1 && index < 5;
        r[PARTICLE_X] = int64_t{placed ? kSealPlaces[index][0] : 960} * 100;
        r[PARTICLE_Y] = (int64_t{ty} + (placed ? kSealPlaces[index][1] : 0)) * 100;
        // -9000 is straight up, so the great seal's comet comes from below it. Small seals get a
        // random direction.
        r[seal::kAngle] = kind == 1 ? SpellRand(35999) : -9000;
        r[seal::kCometSpeed] = 36000;
        r[seal::kSize] = kind == 1 ? 3600 : 8800;
        r[seal::kKind] = kind;
    }
    void StepSeal(SpellInt* r) {
        const int64_t age = r[PARTICLE_AGE];
        const int64_t size = r[seal::kSize];
        const int x = SpellPixels(r[PARTICLE_X]);
        const int y = SpellPixels(r[PARTICLE_Y]);
        const double sz = static_cast<double>(size);
        // For five steps the glow brightens by 50 a step while the ring shrinks from 4.8 to 0.
        // From age 6 the seal flares at 300 and dims by 15 a step, reaching 0 at age 26.
        if (age <= 5) {
            SpellBlend(plat::kBlendAdd, 50 * age);
            sys_.DrawRotatedImage(x, y, sz / 5000, 0, s_.Image(11), 1, 0, 1);
            sys_.DrawRotatedImage(x, y, sz / 10000, 0, s_.Image(11), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, 30 * age);
            sys_.DrawRotatedImage(x, y, 6 - 1.2 * static_cast<double>(age), 0, s_.Image(10), 1, 0, 1);
        } else {
            SpellBlend(plat::kBlendAdd, 390 - 15 * age);
            sys_.DrawRotatedImage(x, y, sz / 1600, 0, s_.Image(12), 1, 0, 1);
            sys_.DrawRotatedImage(x, y, sz / 4000, 0, s_.Image(11), 1, 0, 1);
            sys_.DrawRotatedImage(x, y, sz / 1000, 0, s_.Image(16), 1, 0, 1);
        }
        SpellBlend(plat::kBlendNone, 255);
        if (age == 1) SpawnComet(r);
        const bool great = r[seal::kKind] == 2;
        // The comet crosses the seal between its third and fourth draws, so the burst starts at
        // age 4. Small seals burst for two frames, the great one for five.
        if (age >= 4 && (great ? age <= 8 : age <= 5))
            s_.SpawnBurst(kBurstFirst, kBurstEnd, r[PARTICLE_X].Get(), r[PARTICLE_Y].Get(), SaturateInt(size / 40),
                          SaturateInt(size / 200), SaturateInt(size / 4), 12, great ? 6 : 8, 6, 4, 420, -25, 560, -25,
                          3);
        if (age >= 4 && age <= 9) {
            glowlooks::SpawnBlastMotes(s_, kGlowFirst, kGlowEnd, r[PARTICLE_X], r[PARTICLE_Y], size, 0, 16, 12);
        }
        r[PARTICLE_AGE] += 1;
    }
    // A comet starts 720 pixels behind its seal and flies through it, slowing and thinning.
    void SpawnComet(const SpellInt* sealRecord) {
        SpellInt* r = s_.SpawnRecord(kCometFirst, kCometEnd);
        if (!r) return;
        const int64_t speed = sealRecord[seal::kCometSpeed];
        // Adding 18000, half a turn, points back along the flight. Two steps of the starting speed
        // put the comet 720 pixels away; its first moves are 360, 288 and about 227 pixels, so it
        // passes the seal on the third.
        const double back = Hundredths(sealRecord[seal::kAngle] + 18000);
        r[PARTICLE_X] = sealRecord[PARTICLE_X] + PolarX(2 * speed, back);
        r[PARTICLE_Y] = sealRecord[PARTICLE_Y] + PolarY(2 * speed, back);
        r[comet::kSpeed] = speed;
        r[comet::kSpeedFactor] = 80;
        r[comet::kAngle] = sealRecord[seal::kAngle];
        // 100 leaves the direction alone; any other value would rescale the angle on each step and
        // bend the path.
        r[comet::kAngleFactor] = 100;
        r[comet::kLength] = sealRecord[seal::kSize];
        r[comet::kWidth] = sealRecord[seal::kSize] / 2;
        r[comet::kLengthFactor] = 97;
        r[comet::kWidthFactor] = 90;
    }
    void StepComet(SpellInt* r) {
        const int64_t age = r[PARTICLE_AGE];
        const double theta = Hundredths(r[comet::kAngle]);
        const double length = static_cast<double>(r[comet::kLength]);
        const double width = static_cast<double>(r[comet::kWidth]);
        const int x = SpellPixels(r[PARTICLE_X]);
        const int y = SpellPixels(r[PARTICLE_Y]);
        // A comet is never freed; once its light has run out (parameter 0 or below) it is no longer drawn at all.
        if (300 - 20 * age > 0) {
            // 280 on the first step and 20 at age 14. From age 15 the body is skipped, while the
            // glow below goes on to age 29.
            SpellBlend(plat::kBlendAdd, 300 - 20 * age);
            sys_.DrawRotatedImageXY(x, y, length / 100 + 1.0, width / 500 + 0.2, theta, s_.Image(14), 1);
        }
        if (300 - 10 * age > 0) {
            SpellBlend(plat::kBlendAdd, 300 - 10 * age);
            sys_.DrawRotatedImageXY(x, y, length / 1000 + 3.3, width / 1000 + 3.3, theta, s_.Image(15), 1);
            sys_.DrawRotatedImageXY(x, y, length / 1000 + 0.6, width / 1000 + 0.6, theta, s_.Image(15), 1);
        }
        SpellBlend(plat::kBlendNone, 255);
        r[PARTICLE_AGE] += 1;
        r[PARTICLE_X] += PolarX(r[comet::kSpeed], theta);
        r[PARTICLE_Y] += PolarY(r[comet::kSpeed], theta);
        r[comet::kSpeed] = ScaleDiv(r[comet::kSpeed], r[comet::kSpeedFactor], 100);
        r[comet::kSpeedFactor] -= 1;
        r[comet::kAngle] = ScaleDiv(r[comet::kAngle], r[comet::kAngleFactor], 100);
        r[comet::kLength] = ScaleDiv(r[comet::kLength], r[comet::kLengthFactor], 100);
        r[comet::kWidth] = ScaleDiv(r[comet::kWidth], r[comet::kWidthFactor], 100);
        // The factor runs 97, 94, 91, so a length of 3600 becomes 3492 and then about 3282: the
        // comet shortens faster the longer it flies.
        r[comet::kLengthFactor] -= 3;
        r[comet::kWidthFactor] -= 1;
        const int64_t grown = r[PARTICLE_AGE];
        // The age was already raised, so grown is 2 on the first step and streaks are laid on 19
        // steps. Both of a pair share one spot, which doubles their additive light.
        if (grown <= 20)
            for (int i = 0; i < 2; ++i) {
                SpellInt* st = s_.SpawnRecord(kStreakFirst, kStreakEnd);
                if (!st) break;
                st[PARTICLE_X] = r[PARTICLE_X];
                st[PARTICLE_Y] = r[PARTICLE_Y];
                st[streak::kLength] = r[comet::kLength];
                st[streak::kWidth] = r[comet::kWidth];
                st[streak::kAngle] = r[comet::kAngle];
                st[streak::kAlpha] = 300 - 5 * grown;
            }
        // Ten glows on the first step, one fewer on each step after it, and none once grown
        // reaches 12.
        for (int64_t i = 0; i < 12 - grown; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = r[PARTICLE_X] + SpellRandSigned(2400),
                       .y = r[PARTICLE_Y] + SpellRandSigned(2400),
                       .speed = SpellRand(6400) + 100,
                       .speedDivisor = SpellRand(15) + 110,
                       .direction = SpellInt(r[comet::kAngle] + SpellRandSigned(100)).Get(),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(640) + 160,
                       .scaleDivisor = SpellRand(10) + 106,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 0});
        for (int64_t i = 0; i < 6 - grown; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = r[PARTICLE_X] + SpellRandSigned(4800),
                       .y = r[PARTICLE_Y] + SpellRandSigned(4800),
                       .speed = SpellRand(25600) + 100,
                       .speedDivisor = SpellRand(15) + 110,
                       .direction = SpellInt(r[comet::kAngle] + SpellRandSigned(100)).Get(),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(7200) + 2400,
                       .scaleDivisor = SpellRand(10) + 106,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 0});
    }
    void StepStreak(SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[streak::kAlpha]);
        sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                static_cast<double>(r[streak::kLength]) / 1000 + 0.12,
                                static_cast<double>(r[streak::kWidth]) / 1000, Hundredths(r[streak::kAngle]),
                                s_.Image(13), 1);
        SpellBlend(plat::kBlendNone, 255);
        r[PARTICLE_AGE] += 1;
        r[streak::kAlpha] -= 20;
        // Must follow the increment above, or the record would not end up at 0 and be freed. A
        // streak that starts at 290 loses 20 a step and is drawn 15 times.
        if (r[streak::kAlpha] < 0) r[PARTICLE_AGE] = 0;
    }
    void Trails(int f) {
        if (f >= 1 && f <= 35)
            for (int i = 0; i < 5; ++i)
                character13::SpawnRisingTrail(s_, 960 + SpellRandSigned(32 * int64_t{f}), f);
        // The second wave counts from frame 48, so its trails are given 0 there and its spread
        // starts again at 80 pixels.
        const int g = f - 48;
        if (f >= 48 && f <= 59)
            for (int i = 0; i < 2; ++i)
                character13::SpawnRisingTrail(s_, 960 + SpellRandSigned(g * 20 + 80), g);
        // This window overlaps its neighbours: frames 48 to 55 spawn 14 trails each, frames 56 to
        // 59 six, and frames 60 to 79 four.
        if (f >= 48 && f <= 55)
            for (int i = 0; i < 8; ++i)
                character13::SpawnRisingTrail(s_, SpellRand(1920), g);
        if (f >= 48 && f <= 79)
            for (int i = 0; i < 4; ++i)
                character13::SpawnRisingTrail(s_, SpellRand(1920), g);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00267 final : public CSpell {
public:
    CSpell_00267(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character13::Construct(*this);
    }

    // 110 is also the number given to DrawScreenDim, and the shake runs out at frame 109, so these
    // need to change together.
    int Animate(int frame) override { return RunAnimation<Seals>(*this, frame, 48, 110); }
    void OnCast() override { character13::Cast(*this); }
    void OnImpact() override { character13::Impact(*this); }
};

} // namespace spell00267

std::unique_ptr<CSpell> MakeSpell_00267(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00267::CSpell_00267>(spellId, param, battle);
}

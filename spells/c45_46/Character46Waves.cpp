// Spell 926: four waves of beams crossing the screen (up, down, right, left), each with a stream of streaks from the
// opposite edge; spell 939 plays the first stream alone as a short burst.
#include "spells/c45_46/Character46.h"
#include "spells/c45_46/Character46Beams.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character46 {

namespace waves46 {

// Stream fills the trail range and Updaters moves both ranges. The glow range begins where the
// trail range ends, and both lie above the indices up to 1000 that kLook hands to the beams, so
// the effects do not share indices.
constexpr int kTrailFirst = 3000, kTrailEnd = 5000, kGlowFirst = 5000, kGlowEnd = 10000;

// The same look goes to SpawnFlash and UpdateFlashBeams, so both work on the same index ranges.
// Smoke, burst and spark ranges are empty (first equals end) and their counts are zero, while the
// unused divisors stay at 1 so that dividing by them remains defined.
constexpr BeamLook kLook = {
    .flashFirst = 0,
    .flashEnd = 100,
    .beamFirst = 100,
    .beamEnd = 200,
    .afterFirst = 200,
    .afterEnd = 1000,
    .fogBlend = plat::kBlendAdd,
    .fogFade = 20,
    .afterFade = 20,
    .beamGlows = true,
    .beamGlowOffset = 10,
    .bigRing = false,
    .smokeFirst = 0,
    .smokeEnd = 0,
    .smokeOffset = 0,
    .burstFirst = 0,
    .burstEnd = 0,
    .burstOffset = 0,
    .burstLastAge = 0,
    .burstRadiusDiv = 1,
    .burstLengthDiv = 1,
    .burstSpeedDiv = 1,
    .sparkGroups = 0,
    .sparksPerGroup = 0,
    .debrisGroups = 0,
    .debrisPerGroup = 0,
    .sparkFirst = 0,
    .sparkEnd = 0,
    .sparkOffset = 0,
    .smallSparks = 0,
    .largeSparks = 0,
};

// The first set; the second (slots 31..47) is loaded by spell 926 only.
constexpr SpellFile kFirstSet[] = {
    {1, "Content/img1/Spell/Blur01_PU.png"},   {2, "Content/img1/Spell/Blur01_PH.png"},
    {3, "Content/img1/Spell/CLine01_PH.png"},  {4, "Content/img1/Spell/Fog01_PU.png"},
    {5, "Content/img1/Spell/Blur01_PH.png"},   {10, "Content/img1/Spell/Blur01_PU.png"},
    {11, "Content/img1/Spell/Spark01_PI.png"}, {12, "Content/img1/Spell/Spark02_WH.png"},
    {17, "Content/img1/Spell/CLine01_PU.png"},
};
// Each slot is its counterpart in the first set plus 30 (1 and 31, 17 and 47), which is why a base
// of 30 in SpawnPillar selects this set.
constexpr SpellFile kSecondSet[] = {
    {31, "Content/img1/Spell/Blur01_BL.png"},  {32, "Content/img1/Spell/Blur01_PH.png"},
    {33, "Content/img1/Spell/CLine01_PH.png"}, {34, "Content/img1/Spell/Fog01_BL.png"},
    {35, "Content/img1/Spell/Blur01_PH.png"},  {40, "Content/img1/Spell/Blur01_BL.png"},
    {41, "Content/img1/Spell/Spark01_PU.png"}, {42, "Content/img1/Spell/Spark02_WH.png"},
    {47, "Content/img1/Spell/CLine01_BL.png"},
};
// Spell 939 draws only the glow set and the stream image of the first set.
constexpr int kStrikeSlots[] = {10, 11, 12, 17};

// Eight streaks of the wave that frame f belongs to, entering from the edge opposite its beams.
void Stream(CSpell& s, int64_t f) {
    for (int i = 0; i < 8; ++i) {
        int64_t x = 0, y = 0;
        int direction = 0, image = 17, child = 10;
        // The waves cover frames 1-11, 12-23, 24-35 and 36-47. Positions are in hundredths of a
        // pixel and directions in hundredths of a degree.
        if (f <= 11) {
            // The spread widens by 88 pixels a frame, from 328 on frame 1 to 1208 on frame 11.
            x = (960 + int64_t{SpellRandSigned(240 + 88 * f)}) * 100;
            y = 135000;
            direction = -9000;
        } else if (f <= 23) {
            x = (960 + int64_t{SpellRandSigned(240 + 88 * (f - 12))}) * 100;
            y = -27000;
            direction = 9000;
        } else {
            // The count restarts at 0 for each sideways wave, so the vertical spread grows from
            // 120 to 648 pixels twice.
            const int64_t t = f <= 35 ? f - 24 : f - 36;
            x = f <= 35 ? -48000 : 240000;
            y = (540 + int64_t{SpellRandSigned(120 + 48 * t)}) * 100;
            direction = f <= 35 ? 0 : 18000;
            // Sideways waves use second-set images, so a caller that loads only the first set has
            // to stop before frame 24.
            image = 47;
            child = 40;
        }
        // Later streaks are faster: the fixed part is 6200 on frame 1 and 15400 on frame 47, and
        // the random part widens too.
        const int speed = SaturateInt(6000 + 200 * f + int64_t{SpellRand(24000 + 800 * f)});
        // Separate statements fix the order of the random draws; C++ leaves the order open among
        // call arguments.
        const int factor = 100 + SpellRand(4);
        const int stretch = 100 + SpellRand(300);
        s.SpawnTrailParticle(kTrailFirst, kTrailEnd, SaturateInt(x), SaturateInt(y), speed, factor, direction, 0, 200,
                             stretch, 255, image, child, 5);
    }
}

// Both divisors are drawn once per call, so all trails of a frame share them. It runs on every
// frame, also after Stream has stopped, so streaks already spawned keep moving.
void Updaters(CSpell& s) {
    const int speedDivisor = 125 + SpellRand(10);
    const int scaleDivisor = 110 + SpellRand(5);
    s.UpdateTrailParticles(kTrailFirst, kTrailEnd, kGlowFirst, kGlowEnd, 2, 200, 1, speedDivisor, 12, scaleDivisor);
    s.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 50);
}

class BeamWaves {
public:
    explicit BeamWaves(CSpell& s) : s_(s), sys_(*s.system) {}

    // Loading comes first because Stream already needs its images on frame 1. Spawning precedes
    // the updates, so new beams and streaks get their first update on the frame they appear.
    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 80, 220);
        if (f == 1) {
            s_.LoadSoundAt(0, "Content/se1/Spell/00926.ogg");
            LoadImageFiles(s_, kFirstSet);
            LoadImageFiles(s_, kSecondSet);
        }
        // Fifteen pillars in all: three in the first wave and four in each of the others.
        if (f >= 3 && f <= 45 && f % 3 == 0) SpawnPillar(f);
        UpdateFlashBeams(s_, kLook);
        if (f >= 1 && f <= 47) Stream(s_, f);
        Updaters(s_);
        // The white flash fades from 80 on frame 20 to 10 on frame 27.
        if (f >= 20 && f <= 27) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(80 - 10 * (f - 20)));
        if (f >= 1 && f <= 47) sys_.shakeRequest = 40;
        // The shake drops from 40 to 36 on frame 48, then by 3 a frame down to 3 on frame 59.
        if (f >= 48 && f <= 59) sys_.shakeRequest = SaturateInt(3 * (60 - f));
        s_.HitStop(frame, 20, 23, 35);
        s_.HitStop(frame, 44, 48, 50);
    }

private:
    // Uses the same wave boundaries as Stream, so beams and streaks of a wave share a heading,
    // apart from the random tilt given to each beam.
    void SpawnPillar(int64_t f) {
        int64_t x = 960, y = 0, direction = 0;
        int base = 0;
        if (f <= 23) {
            x = 960 + SpellRandSigned(768);
            y = 540 + SpellRandSigned(480);
            direction = (f <= 11 ? -9000 : 9000) + SpellRandSigned(900);
        } else {
            y = 540 + SpellRandSigned(432);
            direction = (f <= 35 ? 0 : 18000) + SpellRandSigned(900);
            base = 30;
        }
        SpawnFlash(s_, kLook, SaturateInt(x * 100), SaturateInt(y * 100), SaturateInt(direction), 36000, 1200, base, 0);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

// Holds only references, so nothing is kept here between frames; the spell must outlive it and
// have a system set.
class CountdownStrike {
public:
    explicit CountdownStrike(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 36, 220);
        if (f == 1) {
            s_.LoadSoundAt(0, "Content/se1/Spell/00939.ogg");
            for (const SpellFile& i : kFirstSet)
                for (int slot : kStrikeSlots)
                    if (i.slot == slot) s_.LoadImageAt(i.slot, i.name);
        }
        // Ending at frame 11 keeps Stream in its first branch, which needs only slots 10 and 17,
        // both loaded above.
        if (f >= 1 && f <= 11) Stream(s_, f);
        Updaters(s_);
        if (f >= 1 && f <= 11) sys_.shakeRequest = 20;
        // Fades from 12 on frame 12 to 1 on frame 23.
        if (f >= 12 && f <= 23) sys_.shakeRequest = SaturateInt(24 - f);
        s_.HitStop(frame, 12, 15, 35);
    }

private:
    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace waves46

// The 80 here equals the second argument of DrawScreenDim in Run, just as 36 does for the strike
// below.
int AnimateBeamWaves(CSpell& spell, int frame) {
    return RunAnimation<waves46::BeamWaves>(spell, frame, 40, 80);
}

int AnimateCountdownStrike(CSpell& spell, int frame) {
    return RunAnimation<waves46::CountdownStrike>(spell, frame, 8, 36);
}

} // namespace character46

// Enemy skill 1718: a streak of light drops onto the target from high above, slowing and shrinking, trailing copies
// and sparks while a glow brightens; then the target bursts with sparks and spinning waves, a white flash and a shake.
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsUnqueued.h"
#include "spells/e1701_1759/UnqueuedSkillsStrike.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"

namespace spell01718 {

// Animate plays two acts on one frame counter. From frame 1 a single streak record falls towards
// the target and leaves afterimages and sparks, which a shared helper handles; from kBurst on,
// burst sparks and waves are spawned at the target into pools of their own. In each act new
// records are spawned before their pool is updated, so they show in the frame that made them. The
// streak is created on frame 1 alone, together with the loading of images and sounds, so that
// frame cannot be skipped.
constexpr SpellFile kImages[] = {{0, "Wave02_OL.png"},   {1, "Wave01B_OL.png"},  {2, "Blur01_OL.png"},
                                 {4, "Blur01_OL.png"},   {5, "Spark01_OL.png"},  {6, "Spark02_WH.png"},
                                 {20, "CLine01_GR.png"}, {21, "CLine01_OL.png"}, {22, "Blur01_GR.png"},
                                 {23, "Spark01_OL.png"}, {24, "Spark02_WH.png"}};
constexpr SpellFile kSounds[] = {{0, "00000.ogg"}};
// The glow, flash and shake count from this frame, and burst sparks and waves start on it. Their
// last frames (19, 23, 24 and 28) are written out in Animate, so moving the burst means moving
// those too.
constexpr int kBurst = 16;

// Records of 20 ints besides the streak's afterimages and sparks (5100-5699). Streak and wave angles in hundredths
// of a degree, burst sparks in tenths with the mote fields (their scale field 9 is a growth percent).
constexpr int kStreakFirst = 5000, kStreakEnd = 5100;
constexpr int kBurstFirst = 200, kBurstEnd = 1000;
constexpr int kWaveFirst = 10, kWaveEnd = 200;
constexpr int kAfterFirst = 5100, kAfterEnd = 5400, kSparkFirst = 5400, kSparkEnd = 5700;
namespace streak {
constexpr int kSpeed = 3, kSpeedFactor = 4, kDirection = 5, kDirectionFactor = 6, kScaleX = 7, kScaleY = 8;
constexpr int kScaleXFactor = 9, kScaleYFactor = 10, kAlpha = 11;
} // namespace streak
namespace after {
// AfterimagesAndSparks is handed just the spell, not these places or the 5100-5699 ranges, so both
// must agree with what it expects.
constexpr int kScaleX = 4, kScaleY = 5, kAngle = 9, kAlpha = 10;
}
namespace wave {
constexpr int kAngle = 3, kSpin = 4, kSpinFactor = 5, kScaleX = 8, kScaleXFactor = 9, kScaleY = 10;
constexpr int kScaleYFactor = 11, kAlpha = 12, kFade = 13;
} // namespace wave
namespace mote = queuedskills::mote;

class CSpell_01718 final : public queuedskills::QueuedSkill {
public:
    CSpell_01718(int spellId, int param, CBattle* battle) : QueuedSkill(spellId, param, battle) {}

    int Animate(int f) override {
        endFrame = 50;
        // The hit comes before the burst: by frame 10 the streak has slowed to within about 12
        // pixels of the target.
        hitFrame = 10;
        if (!system) return FrameResult(f);
        DrawScreenDim(f, 50, 220);
        if (f == 1) queuedskills::LoadFiles(*this, kImages, kSounds);
        const int tx = TargetCenterX(), ty = TargetCenterY();
        plat::SetDrawBright(255, 255, 255);
        if (f >= 1 && f < kBurst) {
            // The glow builds to 225 at frame 15, jumps to 300 with the burst and then loses 9 a
            // frame, leaving 3 at frame 49, just before the end.
            BlendAdd(15 * f);
            for (double s : {1.0, 0.33})
                system->DrawRotatedImageXY(tx, ty, s, s, 0, Image(2), 1);
        } else if (f >= kBurst) {
            BlendAdd(300 - int64_t{9} * (f - kBurst));
            for (double s : {4.0, 2.0, 1.0})
                system->DrawRotatedImageXY(tx, ty, s, s, 0, Image(2), 1);
        }
        if (f == 1) SpawnStreak(tx, ty);
        Streak(f);
        unqueuedstrike::AfterimagesAndSparks(*this);
        // Six sparks on nine frames make 54, and the seven waves on four frames below make 28, so
        // both pools have slots to spare.
        if (f >= kBurst && f <= 24)
            for (int i = 0; i < 6; ++i)
                SpawnBurstSpark(tx, ty);
        BurstSparks();
        if (f >= kBurst && f <= 19) {
            for (int i = 0; i < 2; ++i)
                SpawnWave(tx, ty, false);
            for (int i = 0; i < 5; ++i)
                SpawnWave(tx, ty, true);
        }
        Waves();
        // The flash falls from 80 at frame 16 to 10 at frame 23.
        if (f >= kBurst && f <= 23) queuedskills::WhiteFlash(*this, 80 - 10 * (f - kBurst));
        // The shake falls from 40 at frame 16 to 4 at frame 28; writing 0 on the other frames
        // stops it.
        system->shakeRequest = f >= kBurst && f <= 28 ? 40 - 3 * (f - kBurst) : 0;
        return FrameResult(f);
    }

private:
    void SpawnStreak(int tx, int ty) {
        using namespace streak;
        SpellInt* r = SpawnRecord(kStreakFirst, kStreakEnd);
        if (!r) return;
        r[PARTICLE_X] = int64_t{tx} * 100;
        // The start height, the speed and its factor belong together. The steps run 24000, 19680,
        // 15547, 11815 and so on, and add up to about 95800, so the streak comes to rest some 2
        // pixels above the target. Changing one of the three makes it stop short or overshoot.
        r[PARTICLE_Y] = int64_t{ty} * 100 - 95999;
        r[kSpeed] = 24000;
        r[kSpeedFactor] = 82;
        r[kDirection] = 9000;
        // A factor of 100 keeps the direction at 9000, straight down, for the whole fall.
        r[kDirectionFactor] = 100;
        r[kScaleX] = 3600;
        r[kScaleY] = 2000;
        r[kScaleXFactor] = 90;
        r[kScaleYFactor] = 95;
        r[kAlpha] = 1;
    }
    void Streak(int f) {
        using namespace streak;
        ForEachLive(kStreakFirst, kStreakEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            BlendAdd(r[kAlpha]);
            system->DrawRotatedImageXY(
                SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), static_cast<double>(r[kScaleX]) / 1000.0,
                static_cast<double>(r[kScaleY]) / 1000.0, Hundredths(r[kDirection]), Image(21), 1);
            ++r[PARTICLE_AGE];
            const double direction = Hundredths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], direction);
            r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
            // The factor itself drops, so the braking gets harder: 82, 79, 76 percent and so on.
            // By the time it would turn negative the speed has already reached 0.
            r[kSpeedFactor] -= 3;
            r[kDirection] = ScaleDiv(r[kDirection], r[kDirectionFactor], 100);
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
            r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYFactor], 100);
            // The width loses more than the height, so the streak gets thinner as it shrinks; both
            // scales dwindle to nothing soon after the burst begins.
            r[kScaleXFactor] -= 3;
            r[kScaleYFactor] -= 2;
            r[kAlpha] += 60;
            // The streak's record is not ended in this loop, so this test is what stops the trail
            // after frame 20.
            if (f < 1 || f > 20) return;
            for (int i = 0; i < 2; ++i)
                if (SpellInt* a = SpawnRecord(kAfterFirst, kAfterEnd)) {
                    // Two copies are laid on the same spot, at the streak's place and size after
                    // this frame's move.
                    a[PARTICLE_X] = r[PARTICLE_X];
                    a[PARTICLE_Y] = r[PARTICLE_Y];
                    a[after::kScaleX] = r[kScaleX];
                    a[after::kScaleY] = r[kScaleY];
                    // This matches the streak's own direction, which stays at 9000, so the copies
                    // line up with it.
                    a[after::kAngle] = 9000;
                    a[after::kAlpha] = 400;
                }
            for (int i = 0; i < 6; ++i)
                if (SpellInt* s = SpawnRecord(kSparkFirst, kSparkEnd)) {
                    // Inside the streak's scope its kSpeed and kDirection win over the mote's: named in full.
                    using namespace mote;
                    // The sparks start in an upright box around the streak, up to 10 pixels to
                    // either side and 40 above or below.
                    s[PARTICLE_X] = r[PARTICLE_X] + 1000 - SpellRand(2000);
                    s[PARTICLE_Y] = r[PARTICLE_Y] + 4000 - SpellRand(8000);
                    s[mote::kSpeed] = 100 + SpellRand(2400);
                    s[kSpeedDivisor] = 110 + SpellRand(15);
                    s[mote::kDirection] = SpellRand(3599);
                    s[kRotation] = SpellRand(3599);
                    s[kScale] = 160 + SpellRand(480);
                    s[kRotationStep] = 10 + SpellRand(30);
                    s[kScaleDivisor] = 106 + SpellRand(10);
                    s[kDirectionStep] = 2 - SpellRand(4);
                }
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }
    void SpawnBurstSpark(int tx, int ty) {
        using namespace mote;
        SpellInt* r = SpawnRecord(kBurstFirst, kBurstEnd);
        if (!r) return;
        // The offset is drawn in whole pixels and then scaled, so the burst spreads up to 640
        // pixels sideways and 360 up or down.
        r[PARTICLE_X] = (int64_t{tx} + SpellRandSigned(640)) * 100;
        r[PARTICLE_Y] = (int64_t{ty} + SpellRandSigned(360)) * 100;
        r[kSpeed] = 400 + SpellRand(6000);
        r[kSpeedDivisor] = 115 + SpellRand(15);
        r[kDirection] = SpellRand(3599);
        r[kRotation] = SpellRand(3599);
        r[kScale] = 10 + SpellRand(500);
        r[kRotationStep] = 20 + SpellRand(100);
        // This is a percent from 92 to 98 that BurstSparks multiplies by, unlike the values above
        // 100 given to the streak's sparks.
        r[kScaleDivisor] = 98 - SpellRand(6);
        r[kDirectionStep] = 20 - SpellRand(40);
    }
    void BurstSparks() {
        using namespace mote;
        ForEachLive(kBurstFirst, kBurstEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double scale = static_cast<double>(r[kScale]), rotation = Tenths(r[kRotation]);
            BlendAdd(128);
            system->DrawRotatedImage(x, y, scale / 1500.0, 0, Image(4), 1, 0, 1);
            BlendAdd(255);
            system->DrawRotatedImage(x, y, scale / 1000.0, rotation, Image(5), 1, 0, 1);
            system->DrawRotatedImage(x, y, scale / 1000.0, rotation, Image(6), 1, 0, 1);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
            queuedskills::MoveMote(r);
            // Here the rate multiplies: the sparks shrink by 2 to 8 % a frame.
            r[kScale] = int64_t{ScaleDiv(r[kScale], r[kScaleDivisor], 100)} - 3;
            // The test follows the shrink, so a spark starting at scale 10 is drawn once: 10 * 98
            // / 100 - 3 gives 6.
            if (r[kScale] < 10) r[PARTICLE_AGE] = 0;
            r[kRotation] += r[kRotationStep];
        });
    }
    void SpawnWave(int tx, int ty, bool small) {
        using namespace wave;
        SpellInt* r = SpawnRecord(kWaveFirst, kWaveEnd);
        if (!r) return;
        r[PARTICLE_X] = int64_t{tx} * 100;
        // Large waves are centred on the target, while small ones are scattered up to 100 pixels
        // above or below it.
        r[PARTICLE_Y] = int64_t{ty} * 100 + (small ? SpellRandSigned(10000) : 0);
        r[kAngle] = SpellRand(35999);
        // Small waves turn one way, in whole steps of 10 degrees a frame; large ones may turn
        // either way. The factor of 85 to 90 percent then slows both.
        r[kSpin] = small ? 1000 * SpellRand(20) : 1200 + SpellRandSigned(8000);
        r[kSpinFactor] = 90 - SpellRand(5);
        if (small) {
            r[kScaleX] = 100 + SpellRand(700);
            r[kScaleXFactor] = 101 + SpellRandSigned(5);
            r[kScaleY] = r[kScaleX] / 3;
            // With one percent for both scales a small wave stays a flat ring, three times as wide
            // as high. A large wave has separate percents and changes shape.
            r[kScaleYFactor] = r[kScaleXFactor];
            r[kAlpha] = 500;
            // The slowest fade, 18, takes 28 frames to bring 500 below zero, so a wave spawned on
            // frame 19 is gone by frame 46, before the skill ends at 50.
            r[kFade] = 18 + SpellRand(15);
        } else {
            r[kScaleX] = 200 + SpellRand(1200);
            r[kScaleXFactor] = 100 + SpellRandSigned(12);
            r[kScaleY] = 200 + SpellRand(1200);
            r[kScaleYFactor] = 100 + SpellRandSigned(5);
            r[kAlpha] = 400;
            r[kFade] = 20 + SpellRand(20);
        }
    }
    void Waves() {
        using namespace wave;
        ForEachLive(kWaveFirst, kWaveEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double sx = static_cast<double>(r[kScaleX]), sy = static_cast<double>(r[kScaleY]);
            const double angle = Hundredths(r[kAngle]);
            BlendAdd(r[kAlpha]);
            plat::SetDrawBright(255, 255, 255);
            // Dividing by 960 instead of 1000 makes this layer about 4 percent larger than the one
            // drawn over it.
            system->DrawTransformedImage(x, y, sx / 960.0, sy / 960.0, angle, Image(1));
            system->DrawTransformedImage(x, y, sx / 1000.0, sy / 1000.0, angle, Image(0));
            ++r[PARTICLE_AGE];
            r[kAngle] += r[kSpin];
            r[kSpin] = ScaleDiv(r[kSpin], r[kSpinFactor], 100);
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
            r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYFactor], 100);
            r[kAlpha] -= r[kFade];
            // The test is for less than zero, so a wave that lands exactly on 0 lives one more
            // frame: 400 with a fade of 20 takes 21 frames.
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }
};

} // namespace spell01718

// The caller receives sole ownership through the base class pointer, as the concrete class is
// known just inside its namespace here.
std::unique_ptr<CSpell> MakeSpell_01718(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01718::CSpell_01718>(spellId, param, battle);
}

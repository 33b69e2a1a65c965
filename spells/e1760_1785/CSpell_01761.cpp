// Enemy 7009 raises the ATK to SPD modifiers of the units it hits: crescents stack up over the target while lines,
// glowing balls and sparks rise from the bottom edge.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/RisingSpark.h"
#include "spells/e1760_1785/Spells.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <string>

namespace spell01761 {

// Records of 10 ints.
constexpr int kWidth = 10;
// Spawns and loops on these three ranges must all pass kWidth, since a record's place depends on
// the record size.
constexpr int kCrescentFirst = 1, kCrescentEnd = 100;
constexpr int kLineFirst = 100, kLineEnd = 200;
constexpr int kBallFirst = 200, kBallEnd = 300;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

// A crescent lying flat over the target, widening and turning (tenths of a degree); freed at age 20.
namespace crescent {
constexpr int kSize = 5, kAngle = 6;
}
// A line rising from the bottom edge (angle in hundredths of a degree), lengthening while it thins out.
namespace line {
constexpr int kSpeedY = 3, kLength = 4, kThickness = 5, kAlpha = 6, kGrowth = 7, kAngle = 8;
}
// A ball rising and slowing as it shrinks; never freed.
namespace ball {
constexpr int kSpeedY = 3, kSize = 4;
}

constexpr SpellFile kImages[] = {{0, "SlashMoon01_OL.png"}, {1, "Line02_CY.png"},      {2, "Blur01_CY.png"},
                                 {3, "Ball01_OL.png"},      {4, "SlashMoon01_CY.png"}, {10, "Blur01_OL.png"},
                                 {11, "Spark01_CY.png"},    {12, "Spark02_WH.png"}};

// Keeps no state of its own between frames: it holds two references, needs a spell whose system is
// set, and leaves what lasts to the records.
class Timeline {
public:
    explicit Timeline(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 50, 220);
        if (f == 1) {
            LoadImageFiles(s_, kImages, kSpellImages);
            s_.LoadSoundAt(0, "Content/se1/Spell/buff004.ogg");
            s_.PlaySound(0);
        }
        const int cx = s_.TargetCenterX(), cy = s_.TargetCenterY();
        if (f <= 35) {
            // The glow rises to 250 on frame 5, then falls from 247 on frame 6 to 15 on frame 35,
            // after which it is no longer drawn.
            SpellBlend(plat::kBlendAdd, f <= 5 ? 50 * f : 295 - 8 * f);
            sys_.DrawRotatedImageXY(cx, cy + 100, 3.0, 1.0, 0, s_.Image(2), 1);
            SpellBlend(plat::kBlendNone, 255);
        }
        // One crescent a frame makes eight, and each lives longer than those eight frames, so none
        // is freed before the last is spawned and their record numbers all differ.
        if (f >= 4 && f <= 11) SpawnCrescent();
        Crescents();
        if (f >= 0 && f <= 19) SpawnLine();
        Lines();
        if (f >= 0 && f <= 23) SpawnBall();
        Balls();
        if (f >= 1 && f <= 21)
            for (int i = 0; i < 2; ++i)
                SpawnRisingSparkAt(s_, kGlowFirst, kGlowEnd, (int64_t{s_.TargetCenterX()} + SpellRandSigned(384)) * 100,
                                   10, 2000, -100, kRisingSparkY, kRisingSparkRanges);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 50);
        if (f >= 1 && f <= 11) sys_.shakeRequest = frame;
        s_.HitStop(frame, 7, 10, 35);
    }

private:
    void SpawnCrescent() {
        int n = -1;
        SpellInt* r = s_.SpawnRecord(kCrescentFirst, kCrescentEnd, kWidth, &n);
        if (!r) return;
        using namespace crescent;
        r[PARTICLE_X] = int64_t{s_.TargetCenterX()} * 100;
        // The record number sets the height: number 1 lies 100 pixels below the target's centre,
        // number 2 lies 70 below and number 8 lies 110 above. The 1 subtracted is kCrescentFirst,
        // so the two must change together.
        r[PARTICLE_Y] = (int64_t{s_.TargetCenterY()} + 100 - 30 * (int64_t{n} - 1)) * 100;
        r[kSize] = 1000;
        r[kAngle] = 0;
    }
    void Crescents() {
        using namespace crescent;
        s_.ForEachLive(kCrescentFirst, kCrescentEnd, kWidth, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const int64_t age = r[PARTICLE_AGE];
            const double size = static_cast<double>(r[kSize]);
            const double a = Tenths(r[kAngle]);
            // Both alphas reach 0 at age 20, the age at which the record is freed, so a crescent
            // fades out and does not vanish abruptly. A different lifetime needs different slopes
            // here and below.
            SpellBlend(plat::kBlendAlpha, 200 - 10 * age);
            // This copy is a quarter larger than the one added over it, so it shows as a rim
            // around it.
            sys_.DrawTransformedImage(x, y, size / 800, size / 2400, a, s_.Image(4));
            SpellBlend(plat::kBlendAdd, 400 - 20 * age);
            sys_.DrawTransformedImage(x, y, size / 1000, size / 3000, a, s_.Image(0));
            SpellBlend(plat::kBlendNone, 255);
            ++r[PARTICLE_AGE];
            if (r[PARTICLE_AGE] >= 20) {
                r[PARTICLE_AGE] = 0;
                return;
            }
            r[kSize] += 12;
            r[kAngle] += 300;
        });
    }

    void SpawnLine() {
        SpellInt* r = s_.SpawnRecord(kLineFirst, kLineEnd, kWidth);
        if (!r) return;
        using namespace line;
        r[PARTICLE_X] = (int64_t{s_.TargetCenterX()} + SpellRand(400) - 200) * 100;
        r[PARTICLE_Y] = 118800;
        // This is 20 pixels up a frame, so the line climbs while it lengthens; one of the least
        // thickness, 120, covers about 340 pixels before it is freed.
        r[kSpeedY] = -2000;
        r[kLength] = SpellRand(360) + 120;
        r[kThickness] = SpellRand(240) + 120;
        r[kAlpha] = SpellRand(200) + 100;
        r[kGrowth] = SpellRand(15) + 115;
        r[kAngle] = -9000;
    }
    void Lines() {
        using namespace line;
        s_.ForEachLive(kLineFirst, kLineEnd, kWidth, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    static_cast<double>(r[kLength]) / 1000, static_cast<double>(r[kThickness]) / 1000,
                                    Hundredths(r[kAngle]), s_.Image(1), 1);
            SpellBlend(plat::kBlendNone, 255);
            ++r[PARTICLE_AGE];
            r[PARTICLE_Y] += r[kSpeedY];
            r[kLength] = ScaleDiv(r[kLength], r[kGrowth], 100);
            // Subtracting 4 lets the thickness go negative; scaled down alone it would stop at 0
            // and the test below would not free the line. The thickest, 360, becomes 338 on the
            // first step.
            r[kThickness] = int64_t{ScaleDiv(r[kThickness], 100, 105)} - 4;
            r[kAlpha] -= 5;
            if (r[kThickness] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    void SpawnBall() {
        // One ball on each of frames 0 to 23 takes 24 of the 100 records, so leaving them live to
        // the end costs no spawn.
        SpellInt* r = s_.SpawnRecord(kBallFirst, kBallEnd, kWidth);
        if (!r) return;
        using namespace ball;
        r[PARTICLE_X] = (int64_t{s_.TargetCenterX()} + SpellRand(240) - 120) * 100;
        r[PARTICLE_Y] = (int64_t{s_.TargetCenterY()} + 200 - SpellRand(400)) * 100;
        r[kSpeedY] = -int64_t{SpellRand(1600)} - 800;
        r[kSize] = SpellRand(300) + 100;
    }
    void Balls() {
        using namespace ball;
        s_.ForEachLive(kBallFirst, kBallEnd, kWidth, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double size = static_cast<double>(r[kSize]);
            SpellBlend(plat::kBlendAdd, 255);
            sys_.DrawRotatedImage(x, y, size / 600, 0, s_.Image(2), 1, 0, 1);
            sys_.DrawRotatedImage(x, y, size / 1000, 0, s_.Image(2), 1, 0, 1);
            sys_.DrawRotatedImage(x, y, size / 1000, 0, s_.Image(3), 1, 0, 1);
            SpellBlend(plat::kBlendNone, 255);
            ++r[PARTICLE_AGE];
            r[PARTICLE_Y] += r[kSpeedY];
            // Dividing by 1.1 after each move makes a ball rise about eleven times its first step:
            // some 88 pixels from a start of 8 a frame, 264 from the fastest, 24.
            r[kSpeedY] = ScaleDiv(r[kSpeedY], 100, 110);
            r[kSize] = ScaleDiv(r[kSize], 100, 110);
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_01761 final : public CSpell {
public:
    CSpell_01761(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        // The range includes 44, so five effects are added, each with param as its amount and its
        // sign unchanged.
        for (int buff = 40; buff <= 44; ++buff)
            AddEffect(buff, param, 0, 10000);
    }
    // The 50 is also the length Run gives to DrawScreenDim, so the dimming and the animation end
    // together only while both agree.
    int Animate(int frame) override { return RunAnimation<Timeline>(*this, frame, 10, 50); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell01761

std::unique_ptr<CSpell> MakeSpell_01761(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01761::CSpell_01761>(spellId, param, battle);
}

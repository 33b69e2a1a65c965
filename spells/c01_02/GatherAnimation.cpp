// The closing glow of charge and defend. Both keep speed lines in records 0-99 and balls in records 100-499 of the
// work area: charge in records of 10 ints, defend in records of 20 (the ints past those used stay 0).
#include "spells/c01_02/Commands.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"

namespace commands::gather {

constexpr int kLinesFirst = 0, kLinesEnd = 100;
constexpr int kBallsFirst = 100, kBallsEnd = 500;

// A speed line lies like a burst spark (its angle in tenths of a degree); a ball has a layout of its own.
namespace line = burst::spark;
namespace ball {
constexpr int kDirection = 3; // tenths of a degree
constexpr int kSpeed = 4;
constexpr int kScale = 5;    // 1/10000
constexpr int kRotation = 6; // whole degrees
constexpr int kAlpha = 7;
constexpr int kDirectionStep = 8;
} // namespace ball

class Gather {
public:
    Gather(CSpell& spell, GatherKind kind)
        : s_(spell), sys_(*spell.system), defend_(kind == GatherKind::Defend), width_(defend_ ? 20 : 10) {}

    void Run(int f) {
        s_.DrawScreenDim(f, 40, 128);
        if (f == 1) Load();
        Glows(f);
        if (f >= 1 && f <= 11)
            for (int i = 0; i < 6; ++i)
                SpawnLine();
        DrawLines();
        if (f == 20)
            for (int i = 0; i < 30; ++i)
                SpawnBall();
        DrawBalls();
        if (f >= 20 && f <= 27) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 140 - 5 * f);
        if (f == 1) s_.PlaySound(0);
    }

private:
    void Load() {
        LoadImageFiles(s_, {{0, "CLine01_PH"}, {1, "Blur01_PH"}, {2, "SRing01_PH"}, {3, "Ball01_PH"}},
                       kSpellImageStems);
        if (defend_) {
            s_.LoadImageAt(4, "Content/img1/Spell/IconDef01_PH.png");
            s_.LoadImageAt(5, "Content/img1/Spell/SRing02_PH.png");
        }
        s_.LoadSoundAt(0, defend_ ? "Content/se1/Spell/00013.ogg" : "Content/se1/Spell/00012.ogg");
    }

    void Draw(int image, double scale) { DrawRotated(s_, s_.TargetCenterX(), s_.TargetCenterY(), scale, 0.0, image); }

    void Glows(int f) {
        if (f >= 1 && f <= 19) {
            // The glow closes in while a small one grows; the ring closes in and fades (fainter for defend).
            plat::SetDrawBlendMode(plat::kBlendAdd, 12 * f);
            Draw(1, 10 - 0.5 * f);
            Draw(1, 0.1 * f);
            plat::SetDrawBlendMode(plat::kBlendAdd, defend_ ? 300 - 15 * f : 400 - 20 * f);
            Draw(2, 13.3 - 0.66 * f);
        }
        if (f >= 20 && f <= 49) {
            plat::SetDrawBlendMode(plat::kBlendAdd, 415 - 8 * f);
            Draw(1, 2.5);
            if (defend_) {
                // The shield icon grows slowly while it fades; a second ring widens and fades faster.
                plat::SetDrawBlendMode(plat::kBlendAdd, 700 - 20 * f);
                Draw(4, 1 + 0.01 * (f - 20));
                plat::SetDrawBlendMode(plat::kBlendAdd, 1300 - 50 * f);
                Draw(5, 3 + 0.1 * (f - 20));
            }
        }
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    void SpawnLine() {
        SpellInt* r = s_.SpawnRecord(kLinesFirst, kLinesEnd, width_);
        if (!r) return;
        r[PARTICLE_X] = int64_t{s_.TargetCenterX()} * 100;
        r[PARTICLE_Y] = int64_t{s_.TargetCenterY()} * 100;
        r[line::kRadius] = (plat::Rand(2000) + 320) * 100;
        r[line::kLength] = r[line::kRadius] * 100 / 160000;
        r[line::kLength] = r[line::kLength] * (plat::Rand(1200) + 200) / 100;
        r[line::kWidth] = r[line::kRadius] * 100 / 160000;
        r[line::kAngle] = plat::Rand(3599);
        r[line::kSlowDivisor] = plat::Rand(20) + 120;
    }

    void SpawnBall() {
        SpellInt* r = s_.SpawnRecord(kBallsFirst, kBallsEnd, width_);
        if (!r) return;
        r[PARTICLE_X] = (int64_t{s_.TargetCenterX()} + 40 - plat::Rand(80)) * 100;
        r[PARTICLE_Y] = (int64_t{s_.TargetCenterY()} + 40 - plat::Rand(80)) * 100;
        r[ball::kSpeed] = plat::Rand(1500) + 500;
        r[ball::kScale] = plat::Rand(500) + 80;
        r[ball::kAlpha] = plat::Rand(200) + 300;
        r[ball::kDirection] = plat::Rand(3599);
        r[ball::kRotation] = plat::Rand(3599);
        r[ball::kDirectionStep] = plat::Rand(64) - 32;
    }

    // Each line is drawn 19 times, shrinking and closing in on the centre.
    void DrawLines() {
        s_.ForEachLive(kLinesFirst, kLinesEnd, width_, [&](SpellInt* r) {
            const double angle = Tenths(r[line::kAngle]);
            const int x = SaturateInt((r[PARTICLE_X] + int64_t{PolarX(r[line::kRadius], angle)}) / 100);
            const int y = SaturateInt((r[PARTICLE_Y] + int64_t{PolarY(r[line::kRadius], angle)}) / 100);
            plat::SetDrawBlendMode(plat::kBlendAdd, 200);
            sys_.DrawRotatedImageXY(x, y, static_cast<double>(r[line::kLength]) / 100.0,
                                    static_cast<double>(r[line::kWidth]) / 100.0, angle, s_.Image(0), 1);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
            if (++r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
            r[line::kRadius] = ScaleDiv(r[line::kRadius], 100, r[line::kSlowDivisor]);
            r[line::kLength] = ScaleDiv(r[line::kLength], 100, 120);
            r[line::kWidth] = ScaleDiv(r[line::kWidth], 100, r[line::kSlowDivisor]);
        });
    }

    // Balls are never freed: they fly on, slowing and shrinking, while their brightness falls below zero.
    void DrawBalls() {
        s_.ForEachLive(kBallsFirst, kBallsEnd, width_, [&](SpellInt* r) {
            plat::SetDrawBlendMode(plat::kBlendAdd, r[ball::kAlpha].Get());
            sys_.DrawRotatedImage(SaturateInt(r[PARTICLE_X] / 100), SaturateInt(r[PARTICLE_Y] / 100),
                                  static_cast<double>(r[ball::kScale]) / 10000.0, Degrees(r[ball::kRotation]),
                                  s_.Image(3), 1, 0, 1);
            ++r[PARTICLE_AGE];
            // The ball moves with the speed before it is lowered, along the direction before it turns.
            const double direction = Tenths(r[ball::kDirection]);
            r[PARTICLE_X] += PolarX(r[ball::kSpeed], direction);
            r[PARTICLE_Y] += PolarY(r[ball::kSpeed], direction);
            r[ball::kSpeed] = ScaleDiv(r[ball::kSpeed], 100, 120);
            r[ball::kScale] = ScaleDiv(r[ball::kScale], 100, 106);
            r[ball::kAlpha] -= 10;
            r[ball::kDirection] += r[ball::kDirectionStep];
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool defend_;
    int width_;
};

} // namespace commands::gather

namespace commands {

int AnimateGather(CSpell& spell, int frame, GatherKind kind) {
    spell.endFrame = 40;
    spell.hitFrame = 15;
    if (spell.system) gather::Gather(spell, kind).Run(frame);
    return spell.FrameResult(frame);
}

} // namespace commands

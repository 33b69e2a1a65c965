// The strikes of the attack commands. Everything is anchored at the target's centre (asked anew at every use); the
// actor's place, the spell's numbers and the outcome of the hit play no part, so a miss looks like a hit.
//
// Records of 20 ints in the spell's work area; angles of records in tenths of a degree:
//   0          the blade (ints 0-7) or the ball (ints 1-9), set on frame 1 and scanned by no loop
//   10-99      converging lines
//   100-1999   long streaks          2100-2999  wide streaks        3000-3099  impact sparks
//   5000-5099  afterimages (never freed)                            5100-5199  trailing sparks
#include "spells/c01_02/Commands.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"

#include <cstdio>

namespace commands::strike {

constexpr int kLinesFirst = 10, kLinesEnd = 100;
constexpr int kLongFirst = 100, kLongEnd = 2000;
constexpr int kWideFirst = 2100, kWideEnd = 3000;
constexpr int kImpactFirst = 3000, kImpactEnd = 3100;
constexpr int kAfterFirst = 5000, kAfterEnd = 5100;
constexpr int kTrailFirst = 5100, kTrailEnd = 5200;

// The blade lies along -75 degrees and travels the opposite way, 105 degrees.
constexpr double kBladeAngle = -1.30899675;
constexpr double kBladeTravel = 1.83259545;

// Glow layout of the sparks (SpellParticle): ints 1-10.
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kScale = 7, kRotationStep = 8,
              kScaleDivisor = 9, kDirectionStep = 10;

int R(int n) {
    return plat::Rand(n);
}
void Blend(int mode, int64_t param) {
    plat::SetDrawBlendMode(mode, SaturateInt(param));
}
// A record position in whole pixels.
int Px(int64_t hundredths) {
    return SaturateInt(hundredths / 100);
}
double Real(int64_t v) {
    return static_cast<double>(v);
}
double Tenths(int64_t v) {
    return static_cast<double>(v) * SPELL_TENTH_RAD;
}

class Strike {
public:
    Strike(CSpell& spell, bool magic) : s_(spell), sys_(*spell.system), magic_(magic) {}

    void Run(int f) {
        s_.DrawScreenDim(f, 40, 180);
        if (f == 1) {
            Load();
            SetState();
        }
        if (magic_)
            Ball(f);
        else
            Blade(f);
        DrawAfterimages();
        DrawSparks(kTrailFirst, kTrailEnd, false);
        TargetGlow(f);
        Lines(f);
        WideStreaks(f);
        LongStreaks(f);
        ImpactSparks(f);

        const int flashFrom = magic_ ? 20 : 16, flashTo = magic_ ? 27 : 25;
        if (f >= flashFrom && f <= flashTo) {
            const int alpha = magic_ ? 60 - 7 * (f - 20) : 50 - 5 * (f - 16);
            sys_.FillBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, 0xFFFFFF, plat::kBlendAdd, alpha);
        }
        if (magic_ && f >= 20 && f <= 27) sys_.shakeRequest = (28 - f) * 5;
        if (!magic_ && f >= 16 && f <= 23) sys_.shakeRequest = (24 - f) * 6;
        if (magic_)
            s_.HitStop(f, 21, 24, 50);
        else
            s_.HitStop(f, 18, 21, 50);
        if (f == 1) s_.PlaySound(0);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

private:
    void Load() {
        const char* const physical[] = {"SRing01_PH", "Blur01_PH",  "CLine01_PH", "CLine02_PH",
                                        "SRing02_PH", "Ball01_PH",  "CLine02_PU", "Blur01_PU",
                                        "Spark01_PH", "Spark02_WH", "SRing01B_PH"};
        const char* const lateP[] = {"CLine01_PH", "CLine01_PU", "Blur01_PU", "Spark01_PH", "Spark02_WH"};
        const char* const lateM[] = {"Ball02_PI", "Ball01_PU", "Blur01_PU", "Spark01_PI", "Spark02_WH"};
        char path[64];
        auto load = [&](int slot, const char* name) {
            std::snprintf(path, sizeof path, "Content/img1/Spell/%s.png", name);
            s_.LoadImageAt(slot, path);
        };
        for (int slot = 0; slot <= 10; ++slot) {
            const char* name = physical[slot];
            if (magic_ && slot == 2) name = "CLine01_PI";
            if (magic_ && slot == 3) name = "CLine02_PI";
            load(slot, name);
        }
        for (int k = 0; k < 5; ++k)
            load(20 + k, magic_ ? lateM[k] : lateP[k]);
        s_.LoadSoundAt(0, magic_ ? "Content/se1/Spell/00011.ogg" : "Content/se1/Spell/00010.ogg");
    }

    void SetState() {
        SpellInt* st = s_.Particle(0);
        const int64_t tx = s_.TargetCenterX(), ty = s_.TargetCenterY();
        if (magic_) {
            st[1] = tx * 100 + 38000;
            st[2] = ty * 100 - 10000;
            st[3] = 1600;
            st[5] = -3200;
            st[7] = 6000;
            st[9] = 400;
            st[4] = -400;
            st[6] = 440;
            st[8] = 84;
            return;
        }
        // 640 px from the target's centre, up and to the right.
        st[0] = tx * 100 + PolarX(64000, kBladeAngle);
        st[1] = ty * 100 + PolarY(64000, kBladeAngle);
        st[2] = 20000;
        st[3] = 3600;
        st[4] = 10000;
        st[5] = 90;
        st[6] = 90;
        st[7] = 100;
    }

    void Blade(int f) {
        if (f < 10) return;
        SpellInt* b = s_.Particle(0);
        for (int i = 0; i < 2; ++i) {
            Blend(plat::kBlendAdd, (int64_t{f} - 5) * 60);
            sys_.DrawRotatedImageXY(Px(b[0]), Px(b[1]), Real(b[3]) / 1000.0, Real(b[4]) / 1000.0, kBladeAngle,
                                    s_.Image(20), 1);
        }
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        // It moves with the old speed; speed and scales then take the old percents; then the percents fall.
        b[0] += PolarX(b[2], kBladeTravel);
        b[1] += PolarY(b[2], kBladeTravel);
        b[2] = ScaleDiv(b[2], b[5], 100);
        b[3] = ScaleDiv(b[3], b[6], 100);
        b[4] = ScaleDiv(b[4], b[7], 100);
        b[5] -= 3;
        b[6] -= 3;
        b[7] -= 2;
        if (f > 20) return;
        for (int i = 0; i < 2; ++i)
            if (SpellInt* r = s_.SpawnRecord(kAfterFirst, kAfterEnd)) {
                for (int k = 0; k < 8; ++k)
                    r[1 + k] = b[k];
                r[9] = -750;
                r[10] = 500;
            }
        for (int i = 0; i < 25 - f; ++i)
            SpawnTrailingSpark(f, b[0], b[1]);
    }

    void Ball(int f) {
        if (f < 1 || f > 19) return;
        SpellInt* b = s_.Particle(0);
        Blend(plat::kBlendAdd, b[9]);
        sys_.DrawRotatedImage(Px(b[1]), Px(b[2]), Real(b[7]) / 1000.0, 0.0, s_.Image(20), 1, 0, 1);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        b[1] += b[3];
        b[2] += b[5];
        b[3] += b[4];
        b[5] += b[6];
        b[7] = ScaleDiv(b[7], b[8], 100);
        b[9] -= 1;
        for (int i = 0; i < 2; ++i)
            if (SpellInt* r = s_.SpawnRecord(kAfterFirst, kAfterEnd)) {
                r[1] = b[1];
                r[2] = b[2];
                r[3] = b[7];
                r[4] = 96;
                r[5] = 200;
            }
        for (int i = 0; i < 5; ++i)
            SpawnTrailingSpark(f, b[1], b[2]);
    }

    // Around the blade's (ball's) moved position, flying back up along its path.
    void SpawnTrailingSpark(int f, int64_t x, int64_t y) {
        SpellInt* r = s_.SpawnRecord(kTrailFirst, kTrailEnd);
        if (!r) return;
        r[1] = x + 2000 - R(4000);
        r[2] = magic_ ? y + 2000 - R(4000) : y + 4000 - R(8000);
        r[kSpeed] = R(1600) + 100;
        r[kSpeedDivisor] = R(15) + 110;
        r[kDirection] = -650 - R(200);
        r[kRotation] = R(3599);
        // Early sparks of the ball are up to 2.52 times larger.
        r[kScale] = magic_ ? TruncSaturate((R(480) + 160) * (1 + (20 - f) * 0.08)) : R(480) + 160;
        r[kRotationStep] = R(30) + 10;
        r[kScaleDivisor] = R(10) + 106;
        r[kDirectionStep] = 24 - R(48);
    }

    void DrawAfterimages() {
        s_.ForEachLive(kAfterFirst, kAfterEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            if (magic_) {
                Blend(plat::kBlendAdd, r[5]);
                sys_.DrawRotatedImage(Px(r[1]), Px(r[2]), Real(r[3]) / 1000.0, 0.0, s_.Image(21), 1, 0, 1);
                ++r[0];
                r[3] = ScaleDiv(r[3], r[4], 100);
                r[5] -= 30;
            } else {
                Blend(plat::kBlendAdd, r[10] / 10);
                sys_.DrawRotatedImageXY(Px(r[1]), Px(r[2]), Real(r[4]) / 1000.0, Real(r[5]) / 1000.0, Tenths(r[9]),
                                        s_.Image(21), 1);
                ++r[0];
                r[10] -= 50;
            }
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    // Trailing sparks (images 22-24) and impact sparks (images 7-9) differ only in their draw.
    void DrawSparks(int first, int end, bool impact) {
        s_.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = Px(r[1]), y = Px(r[2]);
            const double scale = Real(r[kScale]), rotation = Tenths(r[kRotation]);
            plat::SetDrawBlendMode(plat::kBlendAdd, 128);
            if (impact) {
                sys_.DrawRotatedImage(x, y, scale / 2000.0, 0.0, s_.Image(7), 1, 0, 1);
                sys_.DrawRotatedImage(x, y, scale / 500.0, rotation, s_.Image(8), 1, 0, 1);
                plat::SetDrawBlendMode(plat::kBlendAdd, 255);
                sys_.DrawRotatedImage(x, y, scale / 1000.0, rotation, s_.Image(8), 1, 0, 1);
                sys_.DrawRotatedImage(x, y, scale / 1000.0, rotation, s_.Image(9), 1, 0, 1);
            } else {
                sys_.DrawRotatedImage(x, y, scale / 2000.0, 0.0, s_.Image(22), 1, 0, 1);
                plat::SetDrawBlendMode(plat::kBlendAdd, 255);
                sys_.DrawRotatedImage(x, y, scale / 800.0, 0.0, s_.Image(23), 1, 0, 1);
                sys_.DrawRotatedImage(x, y, scale / 1000.0, rotation, s_.Image(24), 1, 0, 1);
            }
            ++r[0];
            const double direction = Tenths(r[kDirection]);
            r[1] += PolarX(r[kSpeed], direction);
            r[2] += PolarY(r[kSpeed], direction);
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
            r[kDirection] += r[kDirectionStep];
            r[kScale] = ScaleDiv(r[kScale], 100, r[kScaleDivisor]) - int64_t{3};
            if (r[kScale] < 10) r[0] = 0;
            r[kRotation] += r[kRotationStep];
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    void Glow(int image, int64_t param, double scale) {
        Blend(plat::kBlendAdd, param);
        sys_.DrawRotatedImage(s_.TargetCenterX(), s_.TargetCenterY(), scale, 0.0, s_.Image(image), 1, 0, 1);
    }

    // Converging on frames 1-15 (ball: 1-19), the impact glow from then on; the impact glow's scales grow from
    // frame 16 in both strikes.
    void TargetGlow(int f) {
        const int convergeEnd = magic_ ? 19 : 15;
        if (f >= 1 && f <= convergeEnd) {
            Glow(1, 12 * f, 10 - 0.55 * f);
            Glow(10, 480 - 20 * f, 13.3 - 0.7 * f);
            Glow(0, 480 - 20 * f, 13.3 - 0.7 * f);
        } else if (f > convergeEnd) {
            const int64_t t = int64_t{f} - (convergeEnd + 1);
            const double grow = static_cast<double>(int64_t{f} - 16);
            Glow(7, 300 - 15 * t, 4 + 0.1 * grow);
            Glow(1, 300 - 10 * t, 0.5 + 0.01 * grow);
        }
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    // A record at its distance (int 3) from its centre (ints 1, 2) along its angle (int 6), in 1/100 pixel.
    static void PointOf(const SpellInt* r, int* x, int* y) {
        const double angle = Tenths(r[6]);
        *x = Px(r[1] + int64_t{PolarX(r[3], angle)});
        *y = Px(r[2] + int64_t{PolarY(r[3], angle)});
    }

    void Lines(int f) {
        if (f >= 1 && f <= 9)
            for (int i = 0; i < 5; ++i) {
                SpellInt* r = s_.SpawnRecord(kLinesFirst, kLinesEnd);
                if (!r) continue;
                r[1] = int64_t{s_.TargetCenterX()} * 100;
                r[2] = int64_t{s_.TargetCenterY()} * 100;
                r[3] = (R(2000) + 320) * 100;
                r[4] = r[3] * 100 / 160000;
                r[4] = r[4] * (R(1200) + 200) / 100;
                r[5] = r[3] * 100 / 160000;
                r[6] = R(3599);
                r[7] = R(20) + 120;
            }
        s_.ForEachLive(kLinesFirst, kLinesEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            int x = 0, y = 0;
            PointOf(r, &x, &y);
            plat::SetDrawBlendMode(plat::kBlendAdd, 200);
            sys_.DrawRotatedImageXY(x, y, Real(r[4]) / 100.0, Real(r[5]) / 100.0, Tenths(r[6]), s_.Image(2), 1);
            if (++r[0] >= 20) r[0] = 0;
            r[3] = ScaleDiv(r[3], 100, r[7]);
            r[4] = ScaleDiv(r[4], 100, r[7]);
            r[5] = ScaleDiv(r[5], 100, r[7]);
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    bool StreakFrame(int f) const {
        const int first = magic_ ? 21 : 18;
        return f >= first && f <= first + 2;
    }

    void WideStreaks(int f) {
        if (StreakFrame(f))
            for (int fan = 0; fan < 20; ++fan) {
                const int d = R(40) + 120, w = R(4) + 16, a = R(3599);
                for (int i = 0; i < 8; ++i) {
                    SpellInt* r = s_.SpawnRecord(kWideFirst, kWideEnd);
                    if (!r) continue;
                    r[1] = int64_t{s_.TargetCenterX()} * 100;
                    r[2] = int64_t{s_.TargetCenterY()} * 100;
                    r[3] = (d + R(20) - 10) * 100;
                    r[9] = R(1200) + 1200;
                    r[4] = w + R(24) - 12;
                    r[5] = R(120) + 5;
                    r[8] = R(300) + 300;
                    r[6] = a + R(60) - 30;
                    r[7] = R(10) + 110;
                    r[10] = R(12) + 70;
                }
            }
        // Every shadow first, then every glow.
        s_.ForEachLive(kWideFirst, kWideEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            int x = 0, y = 0;
            PointOf(r, &x, &y);
            Blend(plat::kBlendAlpha, r[8] / 2);
            sys_.DrawRotatedImageXY(x, y, Real(r[4]) / 92.0, Real(r[5]) / 92.0, Tenths(r[6]), s_.Image(3), 1);
        });
        s_.ForEachLive(kWideFirst, kWideEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            int x = 0, y = 0;
            PointOf(r, &x, &y);
            Blend(plat::kBlendAdd, r[8] / 4);
            sys_.DrawRotatedImageXY(x, y, Real(r[4]) / 100.0, Real(r[5]) / 100.0, Tenths(r[6]), s_.Image(6), 1);
            if (++r[0] >= 50) r[0] = 0;
            r[3] += r[9];
            r[9] = ScaleDiv(r[9], 100, r[7]);
            r[4] = ScaleDiv(r[4], r[10], 100);
            r[5] = ScaleDiv(r[5], 100, r[7]);
            r[8] -= 60;
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    void LongStreaks(int f) {
        if (StreakFrame(f))
            for (int fan = 0; fan < 8; ++fan) {
                const int d = R(50) + 200, w = R(6) + 24, a = R(3599);
                for (int i = 0; i < 3; ++i) {
                    SpellInt* r = s_.SpawnRecord(kLongFirst, kLongEnd);
                    if (!r) continue;
                    r[1] = int64_t{s_.TargetCenterX()} * 100;
                    r[2] = int64_t{s_.TargetCenterY()} * 100;
                    r[3] = (d + R(20) - 10) * 100;
                    r[4] = w + R(44) - 22;
                    r[5] = R(1500) + 100;
                    r[8] = R(300) + 300;
                    r[6] = a + R(60) - 30;
                    r[7] = 80 - R(20);
                    r[9] = R(2400) + 1200;
                    r[10] = R(12) + 90;
                }
            }
        s_.ForEachLive(kLongFirst, kLongEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            int x = 0, y = 0;
            PointOf(r, &x, &y);
            Blend(plat::kBlendAdd, r[8]);
            sys_.DrawRotatedImageXY(x, y, Real(r[4]) / 100.0, Real(r[5]) / 1000.0, Tenths(r[6]), s_.Image(3), 1);
            if (++r[0] >= 50) r[0] = 0;
            r[3] += r[9];
            r[4] = ScaleDiv(r[4], r[10], 100);
            r[5] = ScaleDiv(r[5], r[7], 100) - int64_t{15};
            if (r[5] <= 0) r[0] = 0;
            r[8] -= 30;
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    void ImpactSparks(int f) {
        if (f >= 16 && f <= 20)
            for (int i = 0; i < 8; ++i) {
                SpellInt* r = s_.SpawnRecord(kImpactFirst, kImpactEnd);
                if (!r) continue;
                r[1] = (int64_t{s_.TargetCenterX()} + R(40) - 20) * 100;
                r[2] = (int64_t{s_.TargetCenterY()} + R(40) - 20) * 100;
                r[kSpeed] = R(4500) + 500;
                r[kSpeedDivisor] = R(15) + 115;
                r[kDirection] = magic_ ? 3250 - R(2000) : R(3599);
                r[kRotation] = R(3599);
                r[kScale] = R(1500) + 10;
                r[kRotationStep] = R(100) + 20;
                r[kScaleDivisor] = R(8) + 112;
                r[kDirectionStep] = 20 - R(40);
            }
        DrawSparks(kImpactFirst, kImpactEnd, true);
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool magic_;
};

int Animate(CSpell& spell, int frame, bool magic) {
    spell.endFrame = 40;
    spell.hitFrame = magic ? 16 : 13;
    if (spell.system) Strike(spell, magic).Run(frame);
    return spell.FrameResult(frame);
}

} // namespace commands::strike

namespace commands {

int AnimatePhysicalStrike(CSpell& spell, int frame) {
    return strike::Animate(spell, frame, false);
}

int AnimateMagicStrike(CSpell& spell, int frame) {
    return strike::Animate(spell, frame, true);
}

} // namespace commands

// Character 1's spell 21: under a dim screen, orange magic circles grow and turn at the target with a red sign
// turning the other way; nine red streaks shoot in from 1920 pixels away, each bursting into sparks near the target
// and flashing and shaking the screen on arrival; glows swirl out and fog puffs spread from the centre. The hit lands
// on frame 48, the ninth streak arrives on frame 53, then a last flash and a hit stop; done from frame 76.
//
// Records of 20 ints in the spell's work area:
//   1-99       streaks (records 1-9 by the spawn order; never freed)      100-299    fog puffs
//   6000-7999  the streaks' bursts                                        8000-9999  glows
#include "spells/c01_02/Spells.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

#include <string>

namespace spell00021 {

constexpr int kStreakFirst = 1, kStreakEnd = 100;
constexpr int kFogFirst = 100, kFogEnd = 300;
constexpr int kBurstFirst = 6000, kBurstEnd = 8000;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;
// The streak spawned on frame 40 takes record 9 and aims at the exact target centre.
constexpr int kCentreStreak = 9;
constexpr int kStreakStart = 192000; // 1920 px from its aim point

// A streak: its aim point (fields 1, 2), the head's distance from it along a fixed angle, and its flight.
namespace streak {
constexpr int kDistance = 3;     // 1/100 pixel
constexpr int kDistanceStep = 4; // per frame, from age 10 on
constexpr int kAngle = 6;        // of the head as seen from the aim point, 1/100 degree
constexpr int kHeading = 12;     // from the head's start point to the aim point, 1/100 degree
constexpr int kArrival = 16;     // 1 on the frame the distance first reaches 0, then + 1 per frame
} // namespace streak

int R(int64_t n) {
    return plat::Rand(SaturateInt(n));
}
int RS(int64_t n) {
    return CGameSystem::RandomSigned(SaturateInt(n));
}

// The numbers of a glow particle, drawn in the order the spawner takes its arguments.
struct Glow {
    int64_t x, y;
    int speed, speedDivisor, direction, directionStep, rotation, rotationStep, scale, scaleDivisor;
};

class Animation {
public:
    explicit Animation(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, 76, 220);
        if (f == 1) Load();
        if (f >= 10 && f <= 50 && f % 8 == 0) s_.PlaySound(0);
        if (f == 10) s_.PlaySound(1);
        if (f == 1) s_.PlaySound(2);
        if (f == 10 || f == 25) s_.PlaySound(3);
        CentralLayers(f);
        if (f >= 12 && f <= 49)
            for (int i = 0; i < 8; ++i)
                SwirlingGlow();
        if (f == 1 || (f >= 5 && f <= 40 && f % 5 == 0)) SpawnStreak(f);
        s_.ForEachLive(kStreakFirst, kStreakEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Streak(f, r); });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        if (f >= 8 && f <= 55)
            for (int i = 0; i < 2; ++i)
                SpawnFog(f);
        UpdateFogPuffs(s_, kFogFirst, kFogEnd, 0, 30, 51, 12);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        if (f >= 54 && f <= 63) Flash(384 - 6 * f);
        s_.HitStop(f, 54, 58, 67);
    }

private:
    void Load() {
        const SpellFile images[] = {
            {0, "Blur01_RE"},         {1, "Spark01_YE"},  {2, "Spark02_WH"},        {20, "CLine02_RE"},
            {21, "CLine02_YE"},       {22, "Blur01_RE"},  {30, "Yinyang04_RE"},     {31, "Blur01_RE"},
            {32, "MagicCircle03_OR"}, {33, "Blur01_OR"},  {34, "MagicCircle02_OR"}, {40, "Blur01_OR"},
            {41, "Spark01_YE"},       {42, "Spark02_WH"}, {50, "CLine01_OR"},       {51, "Fog01C_OR"}};
        LoadImageFiles(s_, images, kSpellImageStems);
        s_.LoadSoundAt(0, "Content/se1/Spell/00021_0.ogg");
        s_.LoadSoundAt(1, "Content/se1/Spell/00002.ogg");
        s_.LoadSoundAt(2, "Content/se1/Spell/ss002.ogg");
        s_.LoadSoundAt(3, "Content/se1/Spell/00021_2.ogg");
    }

    void Flash(int64_t param) { FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(param)); }

    void Draw(int image, double scale, double degrees) {
        DrawRotated(s_, s_.TargetCenterX(), s_.TargetCenterY(), scale, Degrees(degrees), image);
    }

    // The circles grow to their size by frame 30 (an ease-out) and keep growing slowly; all fade with A, which
    // jumps to full strength on frame 24 and is 0 from frame 70, when the layers (and their screen blend) stop.
    void CentralLayers(int f) {
        const int64_t a = f <= 23 ? 10 * int64_t{f} : 700 - 10 * int64_t{f};
        if (a <= 0) return;
        const double grow = 0.01 * f, turn = -24.0 * f;
        auto t = [f](double x) { return CGameSystem::TweenReal(x, 30, TWEEN_EASE_OUT, 3.0, f); };
        // Every blend this animation sets goes with an untinted multiplier, whatever an earlier draw left set; the
        // screen blend keeps it white for the layers after it.
        plat::SetDrawBright(255, 255, 255);
        BlendAdd(a);
        Draw(33, 4.0, 0);
        sys_.BeginScreenBlend();
        BlendAdd(a);
        Draw(32, t(2.66) + grow, turn);
        sys_.EndScreenBlend();
        BlendAdd(a);
        Draw(32, t(1.0) + grow, turn);
        const double flat = t(2.0) + grow;
        sys_.DrawTransformedImage(s_.TargetCenterX(), s_.TargetCenterY(), flat, flat / 3, Degrees(turn), s_.Image(34));
        BlendAlpha(a);
        Draw(30, 1.33 + grow, 18.0 * f);
        BlendAdd(a);
        Draw(33, 1.0, 0);
        Draw(33, 4.0, 0);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    void SpawnGlow(const Glow& g, int image) {
        s_.SpawnParticle(kGlowFirst, kGlowEnd, SaturateInt(g.x), SaturateInt(g.y), g.speed, g.speedDivisor, g.direction,
                         g.directionStep, g.rotation, g.rotationStep, g.scale, g.scaleDivisor, 255, 0, image);
    }

    // Anywhere within 240 px of the target, flying off while slowing, turning and shrinking (orange halos).
    void SwirlingGlow() {
        Glow g{};
        g.x = int64_t{s_.TargetCenterX()} * 100 + RS(24000);
        g.y = int64_t{s_.TargetCenterY()} * 100 + RS(24000);
        g.speed = R(20000) + 1000;
        g.speedDivisor = R(10) + 125;
        g.direction = R(35999);
        g.directionStep = RS(120);
        g.rotation = R(35999);
        g.rotationStep = R(400) + 100;
        g.scale = R(5000) + 100;
        g.scaleDivisor = R(5) + 110;
        SpawnGlow(g, 40);
    }

    void SpawnStreak(int s) {
        int index = -1;
        SpellInt* r = s_.SpawnRecord(kStreakFirst, kStreakEnd, SPELL_PARTICLE_INTS, &index);
        if (!r) return;
        using namespace streak;
        const int64_t tx = int64_t{s_.TargetCenterX()} * 100;
        if (index == kCentreStreak) {
            r[PARTICLE_X] = tx;
            r[PARTICLE_Y] = int64_t{s_.TargetCenterY()} * 100;
        } else {
            r[PARTICLE_X] = tx + RS(20000);
            r[PARTICLE_Y] = int64_t{s_.TargetCenterY()} * 100 + RS(20000);
        }
        r[kDistance] = kStreakStart;
        r[kDistanceStep] = -20000 - 300 * int64_t{s};
        r[kAngle] = R(35999);
        const double angle = Hundredths(r[kAngle]);
        const int startX = SaturateInt(r[PARTICLE_X] + int64_t{PolarX(kStreakStart, angle)});
        const int startY = SaturateInt(r[PARTICLE_Y] + int64_t{PolarY(kStreakStart, angle)});
        r[kHeading] = CGameSystem::AngleHundredths(startX, startY, r[PARTICLE_X].Get(), r[PARTICLE_Y].Get());
        r[kArrival] = 0;
    }

    void Streak(int f, SpellInt* r) {
        using namespace streak;
        const int64_t age = r[PARTICLE_AGE];
        // The head waits 1920 px out for 9 frames while it brightens, then flies in, shrinking, and fades by age 20.
        const double angle = Hundredths(r[kAngle]);
        const int64_t hx = r[PARTICLE_X] + int64_t{PolarX(r[kDistance], angle)};
        const int64_t hy = r[PARTICLE_Y] + int64_t{PolarY(r[kDistance], angle)};
        const double sx = age < 10 ? 15.0 : static_cast<double>(15 - (age - 10));
        BlendAdd(age < 10 ? 30 * age : 300 - 30 * (age - 10));
        plat::SetDrawBright(255, 255, 255);
        sys_.DrawRotatedImageXY(SaturateInt(hx / 100), SaturateInt(hy / 100), sx, age < 10 ? 5.0 : sx / 3,
                                Hundredths(r[kHeading]), s_.Image(0), 1);
        if (age == 14) {
            const int bx = SaturateInt(r[PARTICLE_X] + int64_t{RS(2000)});
            const int by = SaturateInt(r[PARTICLE_Y] + int64_t{RS(2000)});
            s_.SpawnBurst(kBurstFirst, kBurstEnd, bx, by, 120, 16, 800, 15, 9, 6, 5, 420, -30, 560, -30, 20);
        }
        ++r[PARTICLE_AGE];
        if (r[kArrival] >= 1) ++r[kArrival];
        if (r[PARTICLE_AGE] >= 10) r[kDistance] += r[kDistanceStep];
        if (r[kArrival] == 0 && r[kDistance] <= 0) r[kArrival] = 1;
        if (r[kArrival] == 1) {
            // Sparks thrown along the heading, then all around (red halos, yellow and white cores).
            for (int i = 0; i < 18; ++i) {
                const bool along = i < 6;
                Glow g{};
                g.x = r[PARTICLE_X] + RS(2400);
                g.y = r[PARTICLE_Y] + RS(2400);
                g.speed = along ? R(17000) + 1000 : R(8000) + 1000;
                g.speedDivisor = R(10) + 115;
                g.direction = along ? SaturateInt(r[kHeading] + int64_t{RS(3000)}) : RS(35999);
                g.directionStep = RS(120);
                g.rotation = R(35999);
                g.rotationStep = R(400) + 100;
                g.scale = R(4000) + 100;
                g.scaleDivisor = R(8) + 110;
                SpawnGlow(g, 0);
            }
        }
        if (f >= 40 && r[PARTICLE_AGE] >= 10 && r[PARTICLE_AGE] <= 19)
            for (int i = 0; i < 8; ++i) {
                Glow g{};
                g.x = r[PARTICLE_X] + RS(2400);
                g.y = r[PARTICLE_Y] + RS(2400);
                g.speed = R(50000) + 1000;
                g.speedDivisor = R(10) + 125;
                g.direction = R(35999);
                g.directionStep = RS(40);
                g.rotation = R(35999);
                g.rotationStep = R(400) + 100;
                g.scale = R(4000) + 500;
                g.scaleDivisor = R(5) + 110;
                SpawnGlow(g, 0);
            }
        const int64_t arrival = r[kArrival];
        if (arrival >= 1 && arrival <= 5) Flash(40 - 8 * arrival);
        // When several streaks shake in one frame, the highest record's request is the last write and wins.
        if (arrival >= 1 && arrival <= 8) sys_.shakeRequest = SaturateInt(32 - 4 * arrival);
    }

    void SpawnFog(int s) {
        SpellInt* r = s_.SpawnRecord(kFogFirst, kFogEnd);
        if (!r) return;
        using namespace fogpuff;
        r[PARTICLE_X] = int64_t{s_.TargetCenterX()} * 100;
        r[PARTICLE_Y] = int64_t{s_.TargetCenterY()} * 100;
        const int64_t d = (int64_t{R(200)} + 20) * 100;
        r[kDistance] = d;
        r[kWidth] = d / 2;
        // Later puffs get larger random heights and faster growth.
        const int64_t height = d / 100 + R(d / 5);
        r[kHeight] = height + R(30 * (int64_t{s} - 1));
        r[kAngle] = R(3599);
        r[kDistanceFactor] = R((s - 1) / 2 + 20) + 120;
        r[kWidthFactor] = R(10) + 120;
        r[kHeightFactor] = R(60) + 100;
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00021 final : public CSpell {
public:
    CSpell_00021(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(15, 8000, 0, 48);
        if (!ActorRecord()) return;
        if (ActorHasSkill(2104)) power[0] = AddSaturate(power[0], 16);
        if (ActorHasSkill(2105)) AddEffect(11, 3000, 0, 60);
        if (ActorHasSkill(2106)) AddEffect(11, 1500, 0, 10);
        if (ActorHasSkill(2107)) actionValue = AddSaturate(actionValue, 750);
        if (ActorHasSkill(2108)) actionValue = AddSaturate(actionValue, 750);
        if (ActorHasSkill(2109)) {
            power[0] = AddSaturate(power[0], 40);
            spellCt = 2;
        }
    }

    int Animate(int frame) override {
        endFrame = 76;
        hitFrame = 48;
        if (system) Animation(*this).Run(frame);
        return FrameResult(frame);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00021

std::unique_ptr<CSpell> MakeSpell_00021(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00021::CSpell_00021>(spellId, param, battle);
}

// Spells 348 and 349: the counter's gathering: a circle turning to a stop on the target's centre, orbs closing in
// and throwing sparks toward it, haze drifting out and lines converging; 349 adds two counter-turning rings.
#include "spells/c17_18/Character17.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/ConvergingLines.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character17 {

namespace character17gather {

constexpr double kTenthDegree = 0.001745329;
constexpr double kDegree = 0.01745329;
constexpr int kHazeFirst = 1, kHazeEnd = 200;
constexpr int kOrbFirst = 200, kOrbEnd = 300;
constexpr int kLineFirst = 300, kLineEnd = 500;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

// Orb fields (fields 1 and 2 are the centre).
constexpr int kDist = 3, kBearing = 4, kSize = 5, kSpin = 6, kSpinStep = 7, kDistKeep = 8, kSizeKeep = 9;
// Haze fields.
constexpr int kHazeHeading = 3, kHazeSpeed = 4, kHazeSize = 5, kHazeSpin = 6, kHazeAlpha2 = 7, kHazeSpinStep = 8;

constexpr int kCircle = 0, kGlow = 1, kOrb = 2, kHaze = 3, kLine = 4, kSparkGlow = 10, kRings = 20;

constexpr converginglines::Spec kLines{kLineFirst, kLineEnd, SPELL_PARTICLE_INTS, 1200, 120, 20, 120, kLine, 0};

constexpr FileSlot kImages348[] = {{0, "YinyangCircle01_RE.png"}, {1, "Blur01_RE.png"},   {2, "Ball01_OR.png"},
                                   {3, "Fog01_OR.png"},           {4, "CLine01_OR.png"},  {10, "Blur01_RE.png"},
                                   {11, "Spark01_OR.png"},        {12, "Spark02_WH.png"}, {20, "Circle01_SP1.png"}};
constexpr FileSlot kSounds348[] = {{0, "buff004.ogg"}, {1, "fire001.ogg"}};
constexpr SoundCue kCues348[] = {{1, 0}, {1, 1}};
// 349 loads the rings and the second sound too: the tables' first entries are 348's.
constexpr FileTable kFiles[] = {{kImages348, 8, kSounds348, 1, kCues348, 1},
                                {kImages348, 9, kSounds348, 2, kCues348, 2}};

class Gather {
public:
    Gather(CSpell& spell, bool rings) : s_(spell), sys_(*spell.system), rings_(rings) {}

    void Run(int f) {
        s_.DrawScreenDim(f, 44, 210);
        LoadAndPlay(s_, kFiles[rings_ ? 1 : 0], f);
        const int cx = s_.TargetCenterX(), cy = s_.TargetCenterY();
        Blend(plat::kBlendAdd, f < 10 ? 12LL * f : 180 - 6LL * f);
        Draw(cx, cy, 6, 0, kGlow);
        sys_.BeginScreenBlend();
        const double turn = CGameSystem::TweenReal(1200.0, 40, TWEEN_EASE_OUT, 4, f) * kDegree;
        Blend(plat::kBlendAdd, f < 10 ? 30LL * f : 400 - 10LL * f);
        Draw(cx, cy, 1.5 + 0.01 * f, turn, kCircle);
        if (rings_) {
            Draw(cx, cy, 0.9 + 0.02 * f, -turn, kRings);
            Draw(cx, cy, 1 + 0.04 * f, turn, kRings);
        }
        sys_.EndScreenBlend();
        Blend(plat::kBlendAdd, f < 10 ? 25LL * f : 315 - 6LL * f);
        Draw(cx, cy, 4, 0, kGlow);
        if (f <= 23) SpawnOrb(cx, cy);
        s_.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Orb(r); });
        if (f <= 23)
            for (int i = 0; i < 3; ++i)
                SpawnHaze(cx, cy);
        s_.ForEachLive(kHazeFirst, kHazeEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Haze(r); });
        if (f <= 19) converginglines::Spawn(s_, kLines, cx, cy, 6);
        converginglines::Update(s_, kLines);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        sys_.shakeRequest = f <= 23 ? 8 : f <= 31 ? 32 - f : 0;
        Blend(plat::kBlendNone, 255);
    }

private:
    void Draw(int64_t x, int64_t y, double scale, double angle, int image) {
        sys_.DrawRotatedImage(SaturateInt(x), SaturateInt(y), scale, angle, s_.Image(image), 1, 0, 1);
    }

    void SpawnOrb(int cx, int cy) {
        SpellInt* r = s_.SpawnRecord(kOrbFirst, kOrbEnd);
        if (!r) return;
        r[PARTICLE_X] = int64_t{cx} * 100;
        r[PARTICLE_Y] = int64_t{cy} * 100;
        r[kDist] = 24000 + SpellRand(24000);
        r[kBearing] = SpellRand(3599);
        r[kSize] = 600 + SpellRand(1200);
        r[kSpin] = SpellRand(3599);
        r[kSpinStep] = SpellRand(48) - 24;
        r[kDistKeep] = 96 - SpellRand(6);
        r[kSizeKeep] = 88 - SpellRand(10);
    }

    void Orb(SpellInt* r) {
        const double bearing = static_cast<double>(r[kBearing]) * kTenthDegree;
        const int64_t ox = r[PARTICLE_X], oy = r[PARTICLE_Y];
        const int64_t px = ox + PolarX(r[kDist], bearing), py = oy + PolarY(r[kDist], bearing);
        const double size = static_cast<double>(r[kSize]);
        Blend(plat::kBlendAdd, 128);
        Draw(px / 100, py / 100, size / 2500, 0, kGlow);
        Blend(plat::kBlendAdd, 255);
        Draw(px / 100, py / 100, size / 1000, static_cast<double>(r[kSpin]) * kTenthDegree, kOrb);
        ++r[PARTICLE_AGE];
        r[kDist] = ScaleDiv(r[kDist], r[kDistKeep], 100);
        r[kSize] = ScaleDiv(r[kSize], r[kSizeKeep], 100);
        r[kSize] -= 10;
        if (r[kSize] < 0) {
            r[PARTICLE_AGE] = 0;
            return;
        }
        r[kSpin] += r[kSpinStep].Get();
        if (r[PARTICLE_AGE] >= 20) return;
        // The spark heads for the centre.
        const int toCentre =
            CGameSystem::AngleHundredths(SaturateInt(px), SaturateInt(py), SaturateInt(ox), SaturateInt(oy));
        SpawnGlow(s_, kGlowFirst, kGlowEnd,
                  {.x = px + SpellRandSigned(800),
                   .y = py + SpellRandSigned(800),
                   .speed = SpellRand(800),
                   .speedDivisor = 115 + SpellRand(10),
                   .direction = toCentre + SpellRand(1200),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(400),
                   .scale = 10 + SpellRand(int64_t{10} * r[kSize]),
                   .scaleDivisor = 115 + SpellRand(10),
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = kSparkGlow});
    }

    void SpawnHaze(int cx, int cy) {
        SpellInt* r = s_.SpawnRecord(kHazeFirst, kHazeEnd);
        if (!r) return;
        r[PARTICLE_X] = (int64_t{cx} + 80 - SpellRand(160)) * 100;
        r[PARTICLE_Y] = (int64_t{cy} + 80 - SpellRand(160)) * 100;
        r[kHazeHeading] = SpellRand(359);
        r[kHazeSpeed] = 1000 + SpellRand(2400);
        r[kHazeSize] = 500 + SpellRand(500);
        r[kHazeSpin] = SpellRand(3599);
        r[kHazeAlpha2] = 70 + SpellRand(70);
        r[kHazeSpinStep] = 20 - SpellRand(40);
    }

    // Haze is never freed: faded out, it draws at alpha 0 until the spell ends.
    void Haze(SpellInt* r) {
        Blend(plat::kBlendAdd, r[kHazeAlpha2] / 2);
        Draw(r[PARTICLE_X] / 100, r[PARTICLE_Y] / 100, static_cast<double>(r[kHazeSize]) / 1000,
             static_cast<double>(r[kHazeSpin]) * kTenthDegree, kHaze);
        ++r[PARTICLE_AGE];
        const double heading = static_cast<double>(r[kHazeHeading]) * kDegree;
        r[PARTICLE_X] += PolarX(r[kHazeSpeed], heading);
        r[PARTICLE_Y] += PolarY(r[kHazeSpeed], heading) / 3;
        r[kHazeSpeed] = ScaleDiv(r[kHazeSpeed], 100, 122);
        r[kHazeSpin] += r[kHazeSpinStep].Get();
        r[kHazeAlpha2] -= 7;
        r[kHazeSize] = ScaleDiv(r[kHazeSize], 102, 100);
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool rings_;
};

} // namespace character17gather

int AnimateGather(CSpell& spell, int frame, GatherSpell which) {
    return RunAnimation<character17gather::Gather>(spell, frame, 12, 44, which == GatherSpell::Spell349);
}

} // namespace character17

// Character 15's charged card spell: a large magic circle spins open in the middle of the screen; every fourth
// frame a card appears somewhere around it and is struck by a slash; thin rays flash up tangent to a wide ring,
// shedding sparks; the screen shakes hard until just after the hit. The marks lend their elements for charges,
// and the hit spends three more. Hit on frame 40, done from 80.
//
// Records of 20 ints: those of the card strokes (Character15Cards.cpp), and rays at 1000-1099.
#include "spells/c15_16/Spells15.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c15_16/Character15.h"
#include "spells/effects/strikes/SideWind.h"
#include "spells/effects/strikes/SlashStroke.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

namespace spell00302 {

constexpr int kRayFirst = 1000, kRayEnd = 1100;

// A ray: a thin streak at its radius from the screen centre, lying across the radius, narrowing every frame.
namespace ray {
constexpr int kRadius = 3;
constexpr int kAngle = 4; // hundredths of a degree
constexpr int kWidth = 6;
constexpr int kWidthPercent = 7;
constexpr int kLength = 8;
constexpr int kLengthPercent = 9;
} // namespace ray

class Animation {
public:
    explicit Animation(CSpell& spell)
        : s_(spell), sys_(*spell.system), n_(character15::CardNumbers(character15::CardSpell::Spell302)) {}

    void Run(int frame) {
        // The battle calls on long after the end: frame arithmetic is done in 64 bits.
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 80, 220);
        if (f == 1) Load();
        PlaySounds(f);
        BlendAdd(400 - 6 * f);
        const double s = CGameSystem::TweenReal(5.0, 40, TWEEN_EASE_OUT, 3.0, f);
        sys_.DrawTransformedImage(960, 540, s, s / 3, Degrees(12.0 * f), s_.Image(20));
        if (f % 4 == 0 && f >= 4 && f <= 36)
            slashstroke::SpawnCard(s_, n_,
                                   {96000 + SpellRandSigned(50000), 54000 + SpellRandSigned(36000),
                                    SpellRandSigned(35999), 12000, 1600, 10, 1});
        slashstroke::UpdateCards(s_, n_);
        slashstroke::UpdateSlashes(s_, n_);
        slashstroke::UpdateTrails(s_, n_);
        if (f % 2 == 0 && f >= 4 && f <= 38) SpawnRay();
        UpdateRays();
        s_.UpdateSmokeParticles(5000, 6000);
        slashstroke::DrawApproachingCards(s_, n_);
        sidewind::Blow(s_, frame);
        s_.UpdateBurstParticles(6000, 8000);
        s_.UpdateGlowParticles(8000, 10000, 33, 33);
        if (f >= 4 && f <= 43) sys_.shakeRequest = 48;
        if (f >= 44 && f <= 59) sys_.shakeRequest = 2 * (60 - f);
        s_.HitStop(frame, 40, 45, 50);
    }

private:
    void Load() {
        const SpellFile images[] = {{20, "MagicCircle02_PH.png"}, {30, "Ball01_WH.png"}, {31, "Blur01_PU.png"}};
        const SpellFile sounds[] = {{4, "ss001_1.ogg"}};
        character15::LoadCardFiles(s_, images, sounds);
    }

    void PlaySounds(int64_t f) {
        if (f == 1) s_.PlaySound(2);
        if (f >= 3 && f <= 39 && f % 6 == 3) s_.PlaySound(3);
        if (f >= 6 && f <= 42 && f % 6 == 0) s_.PlaySound(0);
        if (f == 40) {
            s_.PlaySound(1);
            s_.PlaySound(4);
        }
    }

    void SpawnRay() {
        using namespace ray;
        SpellInt* r = s_.SpawnRecord(kRayFirst, kRayEnd);
        if (!r) return;
        r[PARTICLE_X] = 96000;
        r[PARTICLE_Y] = 54000;
        r[kRadius] = SpellRand(40000) + 40000;
        r[kAngle] = SpellRand(35999);
        r[kWidth] = SpellRand(1200) + 800;
        r[kWidthPercent] = 72;
        r[kLength] = 24000;
        r[kLengthPercent] = 100;
    }

    void UpdateRays() {
        using namespace ray;
        s_.ForEachLive(kRayFirst, kRayEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double angle = Hundredths(r[kAngle]);
            const int64_t px = r[PARTICLE_X] + int64_t{PolarX(r[kRadius], angle)};
            const int64_t py = r[PARTICLE_Y] + int64_t{PolarY(r[kRadius], angle)};
            const double w = static_cast<double>(r[kWidth]), l = static_cast<double>(r[kLength]);
            BlendAdd(255);
            sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), w / 500, l / 1000, angle, s_.Image(31), 1);
            sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), w / 1000, l / 1000, angle, s_.Image(30), 1);
            ++r[PARTICLE_AGE];
            r[kWidth] = int64_t{ScaleDiv(r[kWidth], r[kWidthPercent], 100)} - 2;
            r[kLength] = ScaleDiv(r[kLength], r[kLengthPercent], 100);
            if (r[kWidth] < 10) r[PARTICLE_AGE] = 0;
            // Even the update that frees it sheds its sparks, along the streak both ways.
            const int64_t w2 = r[kWidth];
            for (int i = 0; i < 12; ++i)
                SpawnGlow(s_, 8000, 10000,
                          GlowSpawn{.x = px + SpellRandSigned(12 * w2),
                                    .y = py + SpellRandSigned(12 * w2),
                                    .speed = SpellRandSigned(100 * w2),
                                    .speedDivisor = SpellRand(15) + 120,
                                    .direction = SaturateInt(r[kAngle] + 9000),
                                    .directionStep = 0,
                                    .rotation = SpellRand(35999),
                                    .rotationStep = SpellRand(400) + 100,
                                    .scale = SpellRand(5 * w2 + 100) + 100,
                                    .scaleDivisor = SpellRand(8) + 116,
                                    .alpha = 255,
                                    .alphaStep = 0,
                                    .image = 0});
        });
        BlendNone();
    }

    CSpell& s_;
    CGameSystem& sys_;
    const slashstroke::Numbers& n_;
};

class CSpell_00302 final : public CSpell {
public:
    CSpell_00302(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        if (ActorHasSkill(2835)) actionValue = AddSaturate(actionValue, 500);
    }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, 40, 80); }
    void OnCast() override { character15::ElementRule(*this, character15::ChargeFlow::Spend); }
    void OnImpact() override { character15::SpendCharges(*this, 3); }
};

} // namespace spell00302

std::unique_ptr<CSpell> MakeSpell_00302(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00302::CSpell_00302>(spellId, param, battle);
}

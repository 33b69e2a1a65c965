// Character 22's quickening: a clock face above the target whose twelve numerals appear one a frame around an
// elliptical dial and turn ever faster, lines swirling upwards, sparks from a magic circle; every unit hit gains
// speed. Hit on frame 20, done from 58.
#include "spells/c21_22/Spells22.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c21_22/Character22.h"
#include "spells/effects/rising/RisingCircle.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace spell00445 {

constexpr character22::Numerals kNumerals{
    .yDivisor = 3, .haloDivisor = 2, .spinFactor = 2, .sparks = false, .freeWhenDark = false};

class Animation {
public:
    explicit Animation(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 58, 210);
        if (f == 1) {
            Load();
            s_.PlaySound(1);
        }
        const int tx = s_.TargetX(), ty = s_.TargetY();
        SpellBlend(plat::kBlendAdd, f >= 8 && f <= 17 ? (f - 8) * 25 : 600 - (f - 18) * 20);
        // The slot drawn under these glows is never loaded, so it is left out.
        if (f >= 8) character22::DrawFlatGlows(s_, tx, ty);
        sys_.BeginScreenBlend();
        SpellBlend(plat::kBlendAdd, f >= 8 && f <= 17 ? (f - 8) * 20 : 300 - (f - 18) * 12);
        if (f >= 8) {
            DrawRotated(s_, tx, ty - 280, 4.0, 0, 10);
            DrawRotated(s_, tx, ty - 280, 2.0, 0, 10);
            DrawRotated(s_, tx, ty - 280, 0.8, 0, 20);
        }
        sys_.EndScreenBlend();
        if (f >= 16) Rise(frame, tx, ty);
        if (f <= 12) {
            const int k =
                character22::SpawnNumeral(s_, int64_t{tx} * 100, int64_t{ty} * 100 - 28000, 30000, 0, 1500, 40, 1);
            // The numeral's place on the dial follows the record it took.
            if (k >= 0) {
                s_.Particle(k)[4] = (k - 200) * 300 - 900;
                s_.Particle(k)[6] = 40 + (k - 200) % 12;
            }
        }
        character22::UpdateNumerals(s_, kNumerals, true);
        s_.UpdateGlowParticles(8000, 10000, 20, 50);
        if (f >= 16 && f <= 39) character22::SpawnSwirlLines(s_, 7800, 8000, f, tx, ty - 40);
        character22::UpdateSwirlLines(s_, 7800, 8000);
        if (f <= 19) character22::SpawnRisingStreak(s_, s_.TargetCenterX(), 200, character22::StreakSpread::Offset);
        character22::UpdateRisingStreaks(s_, 1, true);
        if (f >= 16 && f <= 25) FillScreen(sys_, 0xFFFFFF, 2, static_cast<int>(50 - (f - 16) * 5));
        sys_.shakeRequest = f >= 16 && f <= 23 ? static_cast<int>((24 - f) * 6) : 0;
    }

private:
    void Load() {
        static constexpr SpellFile kImages[] = {
            {1, "Blur01_BL.png"},       {10, "Blur01_BL.png"},  {11, "Spark01_CY.png"},       {12, "Spark02_WH.png"},
            {20, "Clockface01_BL.png"}, {30, "CLine01_BL.png"}, {32, "MagicCircle03_BL.png"}, {33, "Ball02_BL.png"}};
        static constexpr SpellFile kSounds[] = {{1, "zp_pel_001.mp3"}};
        LoadImageFiles(s_, kImages, kSpellImages);
        character22::LoadNumerals(s_);
        LoadSoundFiles(s_, kSounds, kSpellSounds);
    }
    // Balls and magic circles rising from the target, and sparks bursting from them.
    void Rise(int f, int tx, int ty) {
        risingcircle::DrawCircles(s_, f, tx, ty + 30);
        SpellBlend(plat::kBlendNone, 255);
        risingcircle::SpawnGlows(s_, 8000, 10000, f, tx, ty);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00445 final : public CSpell {
public:
    CSpell_00445(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        AddEffect(44, 33, 0, 10000);
    }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, 20, 58); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00445

std::unique_ptr<CSpell> MakeSpell_00445(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00445::CSpell_00445>(spellId, param, battle);
}

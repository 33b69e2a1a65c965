// Character 22's time stop: a clock with three rings of numerals forms over the target's side; from frame 40 the
// screen turns black, the clock, its numerals and the streaks freeze, a white sphere swells from the base line and
// glows rise; after the impact on frame 80 the scene returns under a white flash. Done from 130.
#include "spells/c21_22/Spells22.h"

#include "battle/CBattle.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c21_22/Character22.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <algorithm>

namespace spell00447 {

constexpr int kSkillMastery = 3175;
constexpr int kAilmentSlow = 12;
constexpr int kStopFrame = 40; // time stands still from here
// From this frame StoppedScene is no longer called, so the black screen and all it holds vanish at
// once, and the white flash starts at full strength on the same frame to cover the cut.
constexpr int kReturnFrame = 110;

constexpr const character22::Numerals& kNumerals = character22::kRingNumerals;

class Animation {
public:
    explicit Animation(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 130, 210);
        if (f == 1) {
            Load();
            s_.PlaySound(1);
        }
        if (f == 36) s_.PlaySound(2);
        if (f == 64) {
            s_.PlaySound(3);
            s_.PlaySound(4);
        }
        // Drawn before both flashes, so that they lie over the clock and the black screen.
        if (f < kReturnFrame) StoppedScene(f);
        // Six sparks a frame at first, falling to three on frames 31 to 35, none around the stop,
        // then eight a frame from 60 to 89. Their update sits in StoppedScene, so they must be
        // spawned well before frame 110.
        for (int64_t i = 0, n = f <= 35 ? 6 - (f - 1) / 10 : f >= 60 && f <= 89 ? 8 : 0; i < n; ++i)
            SpawnRisingSpark(s_, 6000, 10000, 10);
        // Falls from 250 to 25 over ten frames and hides the sudden change to black on frame 40.
        if (f >= 40 && f <= 49) FillScreen(sys_, 0xFFFFFF, 2, static_cast<int>(250 - (f - 40) * 25));
        if (f >= 110 && f <= 129) FillScreen(sys_, 0xFFFFFF, 2, static_cast<int>(255 - (f - 110) * 13));
    }

private:
    void Load() {
        static constexpr SpellFile kImages[] = {{60, "Ball03_WH.png"}};
        static constexpr SpellFile kSounds[] = {
            {1, "zp_pel_001_2.mp3"}, {2, "00026_2.ogg"}, {3, "buff004_1.mp3"}, {4, "buff002.ogg"}};
        character22::LoadSideClockImages(s_, {}, kImages);
        LoadSoundFiles(s_, kSounds, kSpellSounds);
    }

    // Everything up to the return of the scene; what moves is held from the stop on.
    void StoppedScene(int64_t f) {
        const int cx = s_.ScreenCenterX(), by = s_.TargetBaseY();
        const bool running = f < kStopFrame;
        // Sizes and turns that must freeze are computed from this instead of f: it follows the
        // frame up to 40 and stays there, so the clock's 0.8 + h * 0.01 ends at 1.2.
        const int64_t held = std::min<int64_t>(f, kStopFrame);
        if (f >= kStopFrame) {
            // The opaque black goes first, since it wipes out what was drawn before it; sphere,
            // clock and streaks are then laid on top.
            FillScreen(sys_, 0, plat::kBlendAlpha, 255);
            SpellBlend(plat::kBlendAdd, f * 4 - 160);
            // The sphere uses the real frame, not the held one, as it must go on swelling after
            // the stop; its 50-frame ease ends on frame 90.
            const double t = CGameSystem::TweenReal(50.0, 50, TWEEN_EASE_IN, 3.0, static_cast<int>(f - 40));
            sys_.DrawRotatedImageXY(cx, by, t, t / 3, 0, s_.Image(60), 1);
        }
        // The held value continues the fade without a step: 600 - (40 - 18) * 10 is 380.
        SpellBlend(plat::kBlendAdd, f >= 8 && f <= 17 ? (f - 8) * 25 : f < kStopFrame ? 600 - (f - 18) * 10 : 380);
        if (f >= 8) {
            const double r = CGameSystem::Tween(800, 60, TWEEN_EASE_OUT, 4.0, static_cast<int>(held - 8));
            const double h = static_cast<double>(held);
            character22::DrawFlatClock(s_, cx, by, r, 0.8 + h * 0.01, 3.0 + h * 0.03);
        }
        sys_.BeginScreenBlend();
        if (f >= 32) {
            SpellBlend(plat::kBlendAdd, f < kStopFrame ? 300 - (f - 32) * 7 : 255);
            for (int i = 0; i < 2; ++i)
                sys_.DrawRotatedImage(cx, by - 280, 0.8, 0, s_.Image(20), 1, 0, 1);
            // Growth begins at frame 32 and stops with the held frame, at 5.2 + 8 * 0.05 = 5.6.
            const double s = 5.2 + static_cast<double>(held - 32) * 0.05;
            for (int i = 0; i < 3; ++i)
                sys_.DrawRotatedImage(cx, by - 280, s, 0, s_.Image(21), 1, 0, 1);
        }
        sys_.EndScreenBlend();
        if (f <= 35) character22::SpawnNumeralRings(s_, f, cx, by);
        // Still called once time has stopped, because the numerals have to be drawn on each frame;
        // the flag alone tells the routine to hold them. The streaks below work the same way.
        character22::UpdateNumerals(s_, kNumerals, running);
        s_.UpdateGlowParticles(6000, 10000, 20, 50);
        for (int64_t i = 0; f <= 49 && i < f / 15 + 1; ++i)
            character22::SpawnRisingStreak(s_, cx, f * 16 + 160, character22::StreakSpread::Signed);
        character22::UpdateRisingStreaks(s_, 4, running);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00447 final : public CSpell {
public:
    CSpell_00447(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(11, 2400, 0, 1000);
        // Adds half again, 2400 + 1200 = 3600. It has to follow AddEffect, which fills the entry,
        // and Bind, which ties the spell to its battle.
        if (ActorHasSkill(kSkillMastery)) effects[11].amount += effects[11].amount / 2;
    }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, 80, 130); }
    void OnCast() override { character22::PreparedStrikeRule(*this); }
    void OnImpact() override {
        // The price of the stop falls on the actor's own slot, and the skill that strengthens the
        // effect in the constructor also spares the actor this.
        if (ActorUnit() && !ActorSlotHasSkill(kSkillMastery))
            battle->AddBuff(battle->actorSlot, kAilmentSlow, 12000, 0, 1);
    }
};

} // namespace spell00447

std::unique_ptr<CSpell> MakeSpell_00447(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00447::CSpell_00447>(spellId, param, battle);
}

// Character 22's great quickening: a huge clock over the target's side, its face and two circles turning at the
// base line, three rings of numerals turning in alternate directions, streaks and glows rising from the bottom; every
// unit hit gains speed, more from the actor's tenth turn with a learned skill. Hit on frame 24, done from 80.
#include "spells/c21_22/Spells22.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c21_22/Character22.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <algorithm>

namespace spell00446 {

constexpr int kSkillLateHaste = 3162;
constexpr int kLateHasteTurns = 10;

constexpr const character22::Numerals& kNumerals = character22::kRingNumerals;

// The clock is worked out afresh from the frame number, while numerals, lines and streaks live on
// as particle records of the spell. Those three are spawned just before their update; the sparks
// come after the glow update, so a new one first moves on the next frame.
class Animation {
public:
    explicit Animation(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        const int fi = static_cast<int>(std::min<int64_t>(f, 1000000));
        s_.DrawScreenDim(frame, 80, 210);
        if (f == 1) {
            Load();
            s_.PlaySound(1);
        }
        if (f == 24) {
            s_.PlaySound(2);
            s_.PlaySound(3);
        }
        const int cx = s_.ScreenCenterX(), by = s_.TargetBaseY();
        // Climbs from 0 to 225 over frames 8 to 17, then jumps to 600 and loses 15 a frame: 255 on
        // frame 41, 0 on frame 58.
        SpellBlend(plat::kBlendAdd, f >= 8 && f <= 17 ? (f - 8) * 25 : 600 - (f - 18) * 15);
        if (f >= 8) {
            // Time counts from frame 8, when the clock first shows, so the 60-frame ease ends on
            // frame 68, before the spell is done.
            const double r = CGameSystem::Tween(800, 60, TWEEN_EASE_OUT, 4.0, fi - 8);
            const double fr = static_cast<double>(f);
            character22::DrawFlatClock(s_, cx, by, r, 0.8 + fr * 0.01, 3.0 + fr * 0.03);
        }
        sys_.BeginScreenBlend();
        if (f >= 24) {
            // Starts at 300 on the hit frame and reaches 0 twenty frames later, on 44.
            SpellBlend(plat::kBlendAdd, 300 - (f - 24) * 15);
            sys_.DrawRotatedImage(cx, by - 280, 0.8, 0, s_.Image(20), 1, 0, 1);
            const double s = 5.2 + static_cast<double>(f - 24) * 0.05;
            // Repeating the same layer makes its glow stronger than one draw would.
            for (int i = 0; i < 3; ++i)
                sys_.DrawRotatedImage(cx, by - 280, s, 0, s_.Image(21), 1, 0, 1);
        }
        sys_.EndScreenBlend();
        if (f <= 35) character22::SpawnNumeralRings(s_, f, cx, by);
        character22::UpdateNumerals(s_, kNumerals, true);
        s_.UpdateGlowParticles(6000, 10000, 20, 50);
        if (f >= 16 && f <= 39) character22::SpawnSwirlLines(s_, 300, 500, f, cx, by - 40);
        character22::UpdateSwirlLines(s_, 300, 500);
        // One streak a frame up to 14, two from 15, three from 30 and four from 45 to 49. The
        // distance handed over widens too, from 176 on frame 1 to 944 on frame 49.
        for (int64_t i = 0; f <= 49 && i < f / 15 + 1; ++i)
            character22::SpawnRisingStreak(s_, cx, f * 16 + 160, character22::StreakSpread::Signed);
        character22::UpdateRisingStreaks(s_, 4, true);
        // Six sparks a frame for the first ten frames, one fewer after each further ten, down to
        // one on frames 51 to 59.
        for (int64_t i = 0; f <= 59 && i < 6 - (f - 1) / 10; ++i)
            SpawnRisingSpark(s_, 6000, 10000, 10);
        if (f >= 24 && f <= 35) FillScreen(sys_, 0xFFFFFF, 2, static_cast<int>(120 - (f - 24) * 10));
        // The three ranges follow each other without overlapping, and the last number grows with
        // each.
        s_.HitStop(frame, 13, 18, 18);
        s_.HitStop(frame, 19, 23, 35);
        s_.HitStop(frame, 24, 27, 50);
    }

private:
    void Load() {
        static constexpr SpellFile kSounds[] = {{1, "zp_pel_001_1.mp3"}, {2, "00026_2.ogg"}, {3, "buff004_1.mp3"}};
        static constexpr SpellFile kImages[] = {{30, "CLine01_BL.png"}};
        // Run draws slots 20 and 21, which the table above does not hold; they have to come from
        // this shared set.
        character22::LoadSideClockImages(s_, kImages, {});
        LoadSoundFiles(s_, kSounds, kSpellSounds);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00446 final : public CSpell {
public:
    CSpell_00446(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(44, 24, 0, 10000);
    }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, 24, 80); }
    void OnCast() override {}
    void OnImpact() override {
        const CUnit* actor = ActorUnit();
        // The constructor gave effect 44 the amount 24 for every cast; this passes 12 more for the
        // same effect, and needs the actor, the turn count and the skill together.
        if (actor && actor->turnCount >= kLateHasteTurns && ActorSlotHasSkill(kSkillLateHaste)) AddEffect(44, 12, 0, 0);
    }
};

} // namespace spell00446

std::unique_ptr<CSpell> MakeSpell_00446(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00446::CSpell_00446>(spellId, param, battle);
}

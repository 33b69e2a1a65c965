// The escape command. A party member leads the party back to the dungeon behind a black screen: the impact leaves
// the battle scene at once (the battle is left in its intro state, so the next one starts from its beginning). An
// enemy leaves the battle at the end of the action without paying experience, money or drops.
#include "spells/c01_02/Spells.h"

#include "battle/CBattle.h"
#include "dungeon/CDungeon.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace spell00014 {

constexpr int kDungeonAfterBattle = 5;
// The transition starts covered, so only its reveal plays.
constexpr int kTransitionCovered = 35;
constexpr int kWriteBackEscape = 1;

class CSpell_00014 final : public CSpell {
public:
    CSpell_00014(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }

    int Animate(int frame) override {
        const int f = frame;
        endFrame = 60;
        hitFrame = 30;
        if (!system) return FrameResult(f);
        DrawScreenDim(f, 60, 128);
        if (f == 1) LoadSoundAt(0, "Content/se1/Spell/00014.ogg");
        // A party actor's screen fades to black within 32 frames and stays black.
        if (battle && battle->actorSlot < SLOT_ENEMY_FIRST) {
            plat::SetDrawBlendMode(plat::kBlendAlpha, SaturateInt(int64_t{8} * f));
            plat::DrawBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, 0x000000, true);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
        }
        if (f == 1) PlaySound(0);
        return FrameResult(f);
    }

    void OnCast() override {}

    void OnImpact() override {
        if (!battle) return;
        const int actor = battle->actorSlot;
        if (actor >= 0 && actor < SLOT_ENEMY_FIRST)
            LeaveBattle();
        else if (CUnit* unit = UnitAt(actor))
            LeaveAlone(actor, *unit);
    }

private:
    void LeaveBattle() {
        battle->battleStreak = 0;
        battle->state = BATTLE_INTRO;
        if (system) {
            system->transitionStyle = 0;
            system->transitionCounter = kTransitionCovered;
        }
        battle->WriteBackParty(kWriteBackEscape);
        if (battle->party) battle->party->escapes = AddSaturate(battle->party->escapes, 1);
        if (system) {
            system->scene = SCENE_DUNGEON;
            system->frameCounter = 0;
        }
        if (battle->dungeon) {
            battle->dungeon->state = kDungeonAfterBattle;
            battle->dungeon->encounterGauge = 0;
        }
    }

    // Removed when the action ends, paying nothing.
    void LeaveAlone(int slot, CUnit& unit) {
        battle->koFlags[slot] = 1;
        unit.expReward = 0;
        unit.moneyReward = 0;
        for (UnitDrop& drop : unit.drops)
            drop = UnitDrop{};
    }
};

} // namespace spell00014

std::unique_ptr<CSpell> MakeSpell_00014(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00014::CSpell_00014>(spellId, param, battle);
}

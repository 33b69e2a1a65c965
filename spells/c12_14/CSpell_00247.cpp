// The front row's turn gauge: every other front-row member gets a full gauge; skills set the caster's own gauge
// after the action and lower the MP cost from the fourth turn.
#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "spells/c12_14/Character12.h"
#include "spells/c12_14/Spells12.h"
#include "system/CGameSystem.h"

namespace spell00247 {

// The popup in OnImpact spells out +10000 as literal text, so a change here needs the same change
// there.
constexpr int kGaugeBoost = 10000;
constexpr int kLineGauge = 95;

class CSpell_00247 final : public CSpell {
public:
    CSpell_00247(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        if (!ActorRecord()) return;
        // Tested from the strongest skill down, so a caster with several gets only the highest
        // value, and with none actionValue stays as Bind left it.
        if (ActorHasSkill(2682))
            actionValue = 10000;
        else if (ActorHasSkill(2681))
            actionValue = 6000;
        else if (ActorHasSkill(2680))
            actionValue = 3000;
    }

    int Animate(int frame) override {
        hitFrame = 24;
        endFrame = 72;
        if (system) character12::AnimateGaugeCircle(*this, frame);
        return FrameResult(frame);
    }
    void OnCast() override {}
    void OnImpact() override {
        if (!battle) return;
        for (int slot = 0; slot < SLOT_RESERVE_FIRST; ++slot) {
            // Empty slots and the caster are passed over; the caster's own gauge is handled
            // through actionValue.
            if (!UnitAt(slot) || slot == battle->actorSlot) continue;
            battle->gauges[slot] = AddSaturate(battle->gauges[slot], kGaugeBoost);
            // Only the popup needs the system; the gauge has already been raised.
            if (system)
                system->AddPopupText(CGameSystem::SlotScreenX(slot), CGameSystem::SlotScreenY(slot),
                                     system->fonts[FONT_EDGE_26], 255, 255, 255, u"%s+10000",
                                     battle->texts.Get(kLineGauge));
        }
        const CUnit* actor = ActorUnit();
        if (!actor || battle->HasSkill(battle->actorSlot, 2679) < 1 || actor->turnCount < 4) return;
        // The cut is four times the turn count less 12: 4 MP on turn 4, 8 on turn 5, 28 on turn
        // 10. The 64-bit product cannot overflow on a large turn count.
        mpCost = AddSaturate(mpCost, -(int64_t{actor->turnCount} * 4 - 12));
        // The cut has no upper limit, so late turns would push the cost below zero without this
        // floor.
        if (mpCost < 0) mpCost = 0;
        ActorSkillPopup(2679, PopupColour::White, u"%s %s");
    }
};

} // namespace spell00247

std::unique_ptr<CSpell> MakeSpell_00247(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00247::CSpell_00247>(spellId, param, battle);
}

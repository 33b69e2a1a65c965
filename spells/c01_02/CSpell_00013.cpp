// The defend command, and the class of every spell id without a class of its own (which keeps its own id, and so
// its own row): the closing glow with a shield icon; a front defender gains the guard.
#include "spells/c01_02/Spells.h"

#include "battle/CBattle.h"
#include "spells/CSpell.h"
#include "spells/c01_02/Commands.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00013 {

constexpr int kBuffGuard = 100;

class CSpell_00013 final : public CSpell {
public:
    CSpell_00013(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        if (!ActorRecord()) return;
        if (ActorHasSkill(3070)) AddEffect(356, 2, 0, 10000);
    }

    int Animate(int frame) override { return commands::AnimateGather(*this, frame, commands::GatherKind::Defend); }
    void OnCast() override {}
    void OnImpact() override {
        if (!battle) return;
        const int actor = battle->actorSlot;
        if (actor >= 0 && actor < SLOT_RESERVE_FIRST) battle->AddBuff(actor, kBuffGuard, 1, 0, 1);
        commands::ReleaseKeptBuff(*this);
    }
};

} // namespace spell00013

std::unique_ptr<CSpell> MakeSpell_00013(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00013::CSpell_00013>(spellId, param, battle);
}

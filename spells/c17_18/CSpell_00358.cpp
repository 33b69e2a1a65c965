// A summon's guard: defence and mind raised under a glow, a rising ball and a gathering swarm.
#include "spells/c17_18/Spells17.h"

#include "spells/CSpell.h"
#include "spells/c17_18/Character17.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00358 {

class CSpell_00358 final : public CSpell {
public:
    CSpell_00358(int spellId, int param, CBattle* battle) { character17::Construct(*this, spellId, param, battle); }

    int Animate(int frame) override {
        return character17::AnimateRaise(*this, frame, character17::RaiseSpell::Spell358);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00358

std::unique_ptr<CSpell> MakeSpell_00358(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00358::CSpell_00358>(spellId, param, battle);
}

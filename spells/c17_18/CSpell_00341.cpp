// Three yellow strikes through the target; spends the flame counter, strengthened by the mark.
#include "spells/c17_18/Spells17.h"

#include "spells/CSpell.h"
#include "spells/c17_18/Character17.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00341 {

class CSpell_00341 final : public CSpell {
public:
    CSpell_00341(int spellId, int param, CBattle* battle) { character17::Construct(*this, spellId, param, battle); }

    int Animate(int frame) override {
        return character17::AnimateStrikes(*this, frame, character17::StrikeSpell::Spell341);
    }
    void OnCast() override { character17::MarkPowerRule(*this); }
    void OnImpact() override { character17::CounterRule(*this, true, 1); }
};

} // namespace spell00341

std::unique_ptr<CSpell> MakeSpell_00341(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00341::CSpell_00341>(spellId, param, battle);
}

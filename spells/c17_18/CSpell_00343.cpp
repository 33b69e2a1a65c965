// A fireball arcing across the screen; spends the flame counter.
#include "spells/c17_18/Spells17.h"

#include "spells/CSpell.h"
#include "spells/c17_18/Character17.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00343 {

class CSpell_00343 final : public CSpell {
public:
    CSpell_00343(int spellId, int param, CBattle* battle) { character17::Construct(*this, spellId, param, battle); }

    int Animate(int frame) override {
        return character17::AnimateFireball(*this, frame, character17::FireballSpell::Spell343);
    }
    void OnCast() override {}
    void OnImpact() override { character17::CounterRule(*this, false, 1); }
};

} // namespace spell00343

std::unique_ptr<CSpell> MakeSpell_00343(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00343::CSpell_00343>(spellId, param, battle);
}

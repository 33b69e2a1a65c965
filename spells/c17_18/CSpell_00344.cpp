// A faster fireball leaving burning ribbons; spends two of the flame counter.
#include "spells/c17_18/Spells17.h"

#include "spells/CSpell.h"
#include "spells/c17_18/Character17.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00344 {

class CSpell_00344 final : public CSpell {
public:
    CSpell_00344(int spellId, int param, CBattle* battle) { character17::Construct(*this, spellId, param, battle); }

    int Animate(int frame) override {
        return character17::AnimateFireball(*this, frame, character17::FireballSpell::Spell344);
    }
    void OnCast() override {}
    void OnImpact() override { character17::CounterRule(*this, false, 2); }
};

} // namespace spell00344

std::unique_ptr<CSpell> MakeSpell_00344(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00344::CSpell_00344>(spellId, param, battle);
}

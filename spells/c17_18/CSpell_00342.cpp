// Six strikes and the turning emblem; needs the mark and spends two of the flame counter.
#include "spells/c17_18/Spells17.h"

#include "spells/CSpell.h"
#include "spells/c17_18/Character17.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00342 {

class CSpell_00342 final : public CSpell {
public:
    CSpell_00342(int spellId, int param, CBattle* battle) { character17::Construct(*this, spellId, param, battle); }

    int Animate(int frame) override {
        return character17::AnimateStrikes(*this, frame, character17::StrikeSpell::Spell342);
    }
    void OnCast() override {}
    void OnImpact() override { character17::CounterRule(*this, false, 2); }
};

} // namespace spell00342

std::unique_ptr<CSpell> MakeSpell_00342(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00342::CSpell_00342>(spellId, param, battle);
}

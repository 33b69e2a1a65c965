// The raise of attack under a turning emblem; adds one to the flame counter of those it reaches.
#include "spells/c17_18/Spells17.h"

#include "spells/CSpell.h"
#include "spells/c17_18/Character17.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00347 {

class CSpell_00347 final : public CSpell {
public:
    CSpell_00347(int spellId, int param, CBattle* battle) { character17::Construct(*this, spellId, param, battle); }

    int Animate(int frame) override {
        return character17::AnimateRaise(*this, frame, character17::RaiseSpell::Spell347);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00347

std::unique_ptr<CSpell> MakeSpell_00347(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00347::CSpell_00347>(spellId, param, battle);
}

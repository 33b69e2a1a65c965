// The gathering with two counter-turning rings; adds five to the flame counter of those it reaches.
#include "spells/c17_18/Spells17.h"

#include "spells/CSpell.h"
#include "spells/c17_18/Character17.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00349 {

class CSpell_00349 final : public CSpell {
public:
    CSpell_00349(int spellId, int param, CBattle* battle) { character17::Construct(*this, spellId, param, battle); }

    int Animate(int frame) override {
        return character17::AnimateGather(*this, frame, character17::GatherSpell::Spell349);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00349

std::unique_ptr<CSpell> MakeSpell_00349(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00349::CSpell_00349>(spellId, param, battle);
}

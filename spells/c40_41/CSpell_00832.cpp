// Spell 832: switches mode 421 (no counter gain at the turn start) on or off.
#include "spells/c40_41/Spells41.h"

#include "spells/CSpell.h"
#include "spells/c40_41/Character41.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00832 {

class CSpell_00832 final : public CSpell {
public:
    CSpell_00832(int spellId, int param, CBattle* battle) { character41::Build(*this, battle, spellId, param, 832); }

    int Animate(int frame) override { return character41::AnimateSwitch(*this, frame, 832); }
    void OnCast() override { character41::Cast(*this, 832); }
    void OnImpact() override { character41::Impact(*this, 832); }
};

} // namespace spell00832

std::unique_ptr<CSpell> MakeSpell_00832(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00832::CSpell_00832>(spellId, param, battle);
}

// Character 10's purple orb under six collapsing magic circles (offered while buff 329 is held).
#include "spells/c10_11/Spells.h"

#include "spells/CSpell.h"
#include "spells/c10_11/Character10.h"

namespace spell00203 {

class CSpell_00203 final : public CSpell {
public:
    CSpell_00203(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override {
        return character10::AnimateCircleOrb(*this, frame, character10::OrbPalette::Purple);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00203

std::unique_ptr<CSpell> MakeSpell_00203(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00203::CSpell_00203>(spellId, param, battle);
}

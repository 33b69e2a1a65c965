// The mirror emblem over the whole field, with its orbiting copies and light streams (offered while buffs 326 and
// 327 add up to 3).
#include "spells/c10_11/Spells.h"

#include "spells/CSpell.h"
#include "spells/c10_11/Character10.h"

namespace spell00211 {

class CSpell_00211 final : public CSpell {
public:
    CSpell_00211(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override {
        return character10::AnimateEmblem(*this, frame, character10::Emblem::Mirror, true);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00211

std::unique_ptr<CSpell> MakeSpell_00211(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00211::CSpell_00211>(spellId, param, battle);
}

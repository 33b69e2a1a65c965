// The mirror emblem sinks onto the target (offered while buff 326 or 327 is held).
#include "spells/c10_11/Spells.h"

#include "spells/CSpell.h"
#include "spells/c10_11/Character10.h"

namespace spell00208 {

class CSpell_00208 final : public CSpell {
public:
    CSpell_00208(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override {
        return character10::AnimateEmblem(*this, frame, character10::Emblem::Mirror, false);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00208

std::unique_ptr<CSpell> MakeSpell_00208(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00208::CSpell_00208>(spellId, param, battle);
}

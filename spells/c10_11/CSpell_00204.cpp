// Character 10's cyan orb under six opening magic circles (offered while buff 329 is held).
#include "spells/c10_11/Spells.h"

#include "spells/CSpell.h"
#include "spells/c10_11/Character10.h"

namespace spell00204 {

class CSpell_00204 final : public CSpell {
public:
    CSpell_00204(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override {
        return character10::AnimateCircleOrb(*this, frame, character10::OrbPalette::Cyan);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00204

std::unique_ptr<CSpell> MakeSpell_00204(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00204::CSpell_00204>(spellId, param, battle);
}

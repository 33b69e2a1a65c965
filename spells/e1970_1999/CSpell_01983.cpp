// Enemy skill 1983: green lines and rings closing on the target, three fans of light bursting near it, then a large
// fan onto its centre and a big green burst under a white flash.
#include "spells/e1970_1999/EnemySkill1979Fans.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01983 {

constexpr enemyskill1970::FanStyle kStyle = {.lineLastFrame = 55,
                                             .fanEvery = 7,
                                             .fanLast = 21,
                                             .alternateSides = false,
                                             .halfSpread = 4500,
                                             .fixedStopMs = 0,
                                             .growingDivisors = false,
                                             .fanSizedBursts = true,
                                             .flickerFirst = 15,
                                             .flickerLast = 37,
                                             .finale = true};

class CSpell_01983 final : public enemyskill1970::FanSkill {
public:
    CSpell_01983(int spellId, int param, CBattle* battle) : FanSkill(1983, spellId, param, battle, kStyle) {}
};

} // namespace spell01983

std::unique_ptr<CSpell> MakeSpell_01983(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01983::CSpell_01983>(spellId, param, battle);
}

// Enemy skill 1984: green lines and rings closing on the target and four fans of light sweeping in from alternate
// sides, each bursting near it with a short stop.
#include "spells/e1970_1999/EnemySkill1979Fans.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01984 {

constexpr enemyskill1970::FanStyle kStyle = {.lineLastFrame = 43,
                                             .fanEvery = 8,
                                             .fanLast = 32,
                                             .alternateSides = true,
                                             .halfSpread = 5000,
                                             .fixedStopMs = 35,
                                             .growingDivisors = true,
                                             .fanSizedBursts = false,
                                             .flickerFirst = 16,
                                             .flickerLast = 47,
                                             .finale = false};

class CSpell_01984 final : public enemyskill1970::FanSkill {
public:
    CSpell_01984(int spellId, int param, CBattle* battle) : FanSkill(1984, spellId, param, battle, kStyle) {}
};

} // namespace spell01984

std::unique_ptr<CSpell> MakeSpell_01984(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01984::CSpell_01984>(spellId, param, battle);
}

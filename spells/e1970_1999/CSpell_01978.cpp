// Enemy skill 1978: the band of 1977 in green, without flares and ray bursts; its streaks shed more embers as they
// age.
#include "spells/e1970_1999/EnemySkill1970Band.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01978 {

constexpr enemyskill1970::BandStyle kStyle = {400000, 72000,          80000, 35,   15,    160,   15,
                                              9,      {64, 255, 128}, 0.0,   true, false, false, true};

class CSpell_01978 final : public enemyskill1970::BandSkill {
public:
    CSpell_01978(int spellId, int param, CBattle* battle) : BandSkill(1978, spellId, param, battle, kStyle) {}
};

} // namespace spell01978

std::unique_ptr<CSpell> MakeSpell_01978(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01978::CSpell_01978>(spellId, param, battle);
}

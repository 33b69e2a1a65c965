#include "spells/e1591_1629/StatSkills.h"

#include "system/SafeMath.h"

#include <string>

namespace statskills {

void Construct(CSpell& spell, CBattle* battle, int spellId, int param, const Change& change) {
    spell.Bind(battle, spellId, param, CUTIN_NONE);
    for (int buff : change.buffs)
        spell.AddEffect(buff, SaturateInt(change.amount), 0, change.chance);
}

void LoadFiles(CSpell& spell, std::span<const File> images, std::span<const File> sounds) {
    for (const File& f : images)
        spell.LoadImageAt(f.slot, (std::string("Content/img1/Spell/") + f.name).c_str());
    for (const File& f : sounds)
        spell.LoadSoundAt(f.slot, (std::string("Content/se1/Spell/") + f.name).c_str());
}

} // namespace statskills

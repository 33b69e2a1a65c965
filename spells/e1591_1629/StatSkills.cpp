/*
 * Builds a stat skill's effect entries from its Change and hands the member's file lists to the
 * shared loaders.
 */
#include "spells/e1591_1629/StatSkills.h"

#include "system/SafeMath.h"

#include <string>

namespace statskills {

void Construct(CSpell& spell, CBattle* battle, int spellId, int param, const Change& change) {
    spell.Bind(battle, spellId, param, CUTIN_NONE);
    // The -1 of an unused buff is passed on too.
    for (int buff : change.buffs)
        spell.AddEffect(buff, SaturateInt(change.amount), 0, change.chance);
}

void LoadFiles(CSpell& spell, std::span<const SpellFile> images, std::span<const SpellFile> sounds) {
    LoadImageFiles(spell, images, kSpellImages);
    LoadSoundFiles(spell, sounds, kSpellSounds);
}

} // namespace statskills

// The image and sound files of character 6's animations, named as the spell folders hold them.
#include "spells/c06_07/Character6.h"

#include <string>

namespace character6 {

void LoadImages(CSpell& spell, std::span<const SpellImageFile> files) {
    for (const SpellImageFile& file : files)
        spell.LoadImageAt(file.slot, (std::string("Content/img1/Spell/") + file.stem + ".png").c_str());
}

void LoadSound(CSpell& spell, int slot, const char* file) {
    if (file) spell.LoadSoundAt(slot, (std::string("Content/se1/Spell/") + file).c_str());
}

} // namespace character6

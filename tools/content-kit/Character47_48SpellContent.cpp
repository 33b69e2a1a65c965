// The images and sounds of character 47's spells 941 to 959.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteCharacter47_48SpellContent(Output& /*out*/) {}

} // namespace kit

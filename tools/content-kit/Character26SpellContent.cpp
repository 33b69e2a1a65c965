// The images and sounds of character 26's spells 521 to 527.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteCharacter26SpellContent(Output& /*out*/) {}

} // namespace kit

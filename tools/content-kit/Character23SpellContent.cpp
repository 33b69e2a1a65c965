// The images and sounds of character 23's spells 461 to 470.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteCharacter23SpellContent(Output& /*out*/) {}

} // namespace kit

// The images and sounds of character 28's spells 561 to 571.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteCharacter28SpellContent(Output& /*out*/) {}

} // namespace kit

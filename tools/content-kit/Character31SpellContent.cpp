// The images and sounds of character 31's spells 621 to 630.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteCharacter31SpellContent(Output& /*out*/) {}

} // namespace kit

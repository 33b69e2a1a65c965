// The images and sounds of character 24's spells 481 to 493 and 499.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteCharacter24SpellContent(Output& /*out*/) {}

} // namespace kit

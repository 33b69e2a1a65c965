// The images and sounds of character 27's spells 541 to 546 and 559.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteCharacter27SpellContent(Output& /*out*/) {}

} // namespace kit

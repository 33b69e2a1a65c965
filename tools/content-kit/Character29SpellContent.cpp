// The images and sounds of character 29's spells 581 to 590 and 597 to 599.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteCharacter29SpellContent(Output& /*out*/) {}

} // namespace kit

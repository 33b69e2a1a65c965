// The images and sounds of character 45's spells 901 to 910 and 913.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteCharacter45SpellContent(Output& /*out*/) {}

} // namespace kit

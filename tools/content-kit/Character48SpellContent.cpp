// The images and sounds of character 48's spells 961 to 974.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteCharacter48SpellContent(Output& /*out*/) {}

} // namespace kit

// The images and sounds of character 22's spells 441 to 450.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteCharacter22SpellContent(Output& /*out*/) {}

} // namespace kit

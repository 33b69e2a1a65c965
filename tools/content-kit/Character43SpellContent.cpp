// The images and sounds of character 43's spells 861 to 867.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteCharacter43SpellContent(Output& /*out*/) {}

} // namespace kit

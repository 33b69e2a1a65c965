// The images and sounds of character 21's spells 421 to 433.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteCharacter21SpellContent(Output& /*out*/) {}

} // namespace kit

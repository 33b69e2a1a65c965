// The images and sounds of character 35's spells 701 to 710.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteCharacter35SpellContent(Output& /*out*/) {}

} // namespace kit

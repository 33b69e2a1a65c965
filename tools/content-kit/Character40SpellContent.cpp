// The images and sounds of character 40's spells 801 to 813.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteCharacter40SpellContent(Output& /*out*/) {}

} // namespace kit

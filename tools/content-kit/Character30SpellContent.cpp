// The images and sounds of character 30's spells 601 to 612 and 614 to 619.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteCharacter30SpellContent(Output& /*out*/) {}

} // namespace kit

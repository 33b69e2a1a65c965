// The images and sounds of character 25's spells 501 to 509 and 519.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteCharacter25SpellContent(Output& /*out*/) {}

} // namespace kit

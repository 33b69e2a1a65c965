// The images and sounds of character 44's spells 881 to 891.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteCharacter43_44SpellContent(Output& /*out*/) {}

} // namespace kit

// The images and sounds of character 36's spells 721 to 731.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteCharacter36SpellContent(Output& /*out*/) {}

} // namespace kit

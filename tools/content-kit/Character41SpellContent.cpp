// The images and sounds of character 41's spells 821 to 833.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteCharacter41SpellContent(Output& /*out*/) {}

} // namespace kit

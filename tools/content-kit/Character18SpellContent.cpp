// The images and sounds of character 18's spells 361 to 369 and 379.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteCharacter18SpellContent(Output& /*out*/) {}

} // namespace kit

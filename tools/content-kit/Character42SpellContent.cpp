// The images and sounds of character 42's spells 841 to 859.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteCharacter42SpellContent(Output& /*out*/) {}

} // namespace kit

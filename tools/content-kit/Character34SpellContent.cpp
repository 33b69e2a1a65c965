// The images and sounds of character 34's spells 681 to 686 and 699, and character 33's 667, 668 and 679.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteCharacter34SpellContent(Output& /*out*/) {}

} // namespace kit

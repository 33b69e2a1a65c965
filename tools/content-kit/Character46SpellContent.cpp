// The images and sounds of character 45's spells 911 and 912 and character 46's 921 to 939.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteCharacter46SpellContent(Output& /*out*/) {}

} // namespace kit

// The images and sounds of character 38's spells 763 to 767 and character 39's 781 to 799.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteCharacter39SpellContent(Output& /*out*/) {}

} // namespace kit

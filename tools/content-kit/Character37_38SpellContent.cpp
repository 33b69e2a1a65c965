// The images and sounds of character 37's spells 741 to 750 and character 38's 761, 762 and 779.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteCharacter37_38SpellContent(Output& /*out*/) {}

} // namespace kit

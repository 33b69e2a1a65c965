// The images and sounds of character 43's spells 861 to 867 and character 44's 881 to 891.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteCharacter43_44SpellContent(Output& /*out*/) {}

} // namespace kit

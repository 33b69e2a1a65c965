// The images and sounds of the boss enemy skills 1760 to 1785 and 1966.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteEnemySkill1760Content(Output& /*out*/) {}

} // namespace kit

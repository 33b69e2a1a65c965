// The images and sounds of the enemy skills 1950 to 1967.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteEnemySkill1950Content(Output& /*out*/) {}

} // namespace kit

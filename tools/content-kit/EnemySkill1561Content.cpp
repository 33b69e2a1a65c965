// The images and sounds of the enemy skills 1561 to 1587.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteEnemySkill1561Content(Output& /*out*/) {}

} // namespace kit

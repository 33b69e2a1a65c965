// The images and sounds of the enemy skills 1521 to 1558.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteEnemySkill1521Content(Output& /*out*/) {}

} // namespace kit

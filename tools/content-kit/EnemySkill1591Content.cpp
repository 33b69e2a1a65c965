// The images and sounds of the enemy skills 1591 to 1629.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteEnemySkill1591Content(Output& /*out*/) {}

} // namespace kit

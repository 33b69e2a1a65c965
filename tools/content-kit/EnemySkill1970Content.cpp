// The images and sounds of the enemy skills 1970 to 1999.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteEnemySkill1970Content(Output& /*out*/) {}

} // namespace kit

// The images and sounds of the never-queued enemy skills 1701 to 1747.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteEnemySkill1701Content(Output& /*out*/) {}

} // namespace kit

// The images and sounds of the queued enemy skills 1703 to 1759.
#include "tools/content-kit/Areas.h"

namespace kit {

void WriteEnemySkill1703Content(Output& /*out*/) {}

} // namespace kit

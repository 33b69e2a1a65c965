// The images and sounds of character 6's spells that no earlier area writes.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Output.h"

namespace kit {

void WriteCharacter6SpellContent(Output& out) {
    (void)out;
}

} // namespace kit

// The images and sounds of character 16's spells that no earlier area writes.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Output.h"

namespace kit {

void WriteCharacter16SpellContent(Output& out) {
    (void)out;
}

} // namespace kit

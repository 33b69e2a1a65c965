// The images and sounds of the spells of character 14 that no earlier area writes.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Output.h"

namespace kit {

void WriteCharacter14SpellContent(Output& out) {
    (void)out;
}

} // namespace kit

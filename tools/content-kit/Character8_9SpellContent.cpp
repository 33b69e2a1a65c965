// The images and sounds of the spells of characters 8 and 9 that no earlier area writes.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Output.h"

namespace kit {

void WriteCharacter8_9SpellContent(Output& out) {
    (void)out;
}

} // namespace kit

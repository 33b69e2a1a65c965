// The images and sounds of the spells of characters 15 and 16 that no earlier area writes.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Output.h"

namespace kit {

void WriteCharacter15_16SpellContent(Output& out) {
    (void)out;
}

} // namespace kit

// The images and sounds of the spells of characters 6 and 7 that no earlier area writes.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Output.h"

namespace kit {

void WriteCharacter6_7SpellContent(Output& out) {
    (void)out;
}

} // namespace kit

// The images and sounds of the spells of characters 3 to 5 that no earlier area writes.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Output.h"

namespace kit {

void WriteCharacter3_5SpellContent(Output& out) {
    (void)out;
}

} // namespace kit

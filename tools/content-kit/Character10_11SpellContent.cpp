// The images and sounds of the spells of characters 10 and 11 that no earlier area writes.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Output.h"

namespace kit {

void WriteCharacter10_11SpellContent(Output& out) {
    (void)out;
}

} // namespace kit

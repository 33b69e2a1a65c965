// What the first dungeon's boss and short story scenes read that no earlier area writes: their dialogue files and images.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Output.h"

namespace kit {

void WriteFirstDungeonStoryContent(Output& out) {
    (void)out;
}

} // namespace kit

// What the town's story scenes read that no earlier area writes: their dialogue files and backgrounds.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Output.h"

namespace kit {

void WriteTownSceneContent(Output& out) {
    (void)out;
}

} // namespace kit

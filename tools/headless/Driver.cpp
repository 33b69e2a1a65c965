#include "tools/headless/Driver.h"

namespace headless {
int Main(int, char**) { return 0; }
} // namespace headless

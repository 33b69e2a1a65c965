// mirehold-headless: runs the real game loop without a window, for tests, benchmarks and review.
#pragma once

namespace headless {

int Main(int argc, char** argv);

} // namespace headless

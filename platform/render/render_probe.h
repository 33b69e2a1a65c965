// Internal queries for tests of the render module; no GL types leak through here.
#pragma once

namespace plat::detail {

// True when the image's texture has GPU storage (surfaces get it on first use only).
bool ImageHasStorage(int image);

} // namespace plat::detail

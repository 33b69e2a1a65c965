// The driver's state dump: one JSON object describing the running game, keys added as subsystems land.
#pragma once

#include <string>

namespace app {

struct World;

// The members of the state object, as JSON text without the enclosing braces.
std::string StateJson();
// The same for another set of game objects (the driver's spell viewer keeps its own).
std::string StateJson(const World& world);

} // namespace app

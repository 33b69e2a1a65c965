// The driver's state dump: one JSON object describing the running game, keys added as subsystems land.
#pragma once

#include <string>
#include <typeinfo>

namespace app {

struct World;

// The members of the state object, as JSON text without the enclosing braces.
std::string StateJson();
// The same for another set of game objects (the driver's spell viewer keeps its own).
std::string StateJson(const World& world);

// The unqualified name of an object's class ("CSpell_00013"), as the driver prints it.
std::string ClassName(const std::type_info& type);
// The id in a class name "<prefix>_<five digits>" (CSpell_00013 -> 13), or -1 for any other name.
int ClassId(const std::type_info& type, const char* prefix);

} // namespace app

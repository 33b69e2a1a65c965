// The registry tables of the spell classes of characters 47 and 48, one header per character.
#pragma once

#include "spells/c47_48/Spells47.h"
#include "spells/c47_48/Spells48.h"

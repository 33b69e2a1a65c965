// The registry tables of the spell classes of characters 32 and 33, one header per character.
#pragma once

#include "spells/c32_33/Spells32.h"
#include "spells/c32_33/Spells33.h"

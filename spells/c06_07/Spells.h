// The registry tables of the spell classes of characters 6 and 7, one header per character.
#pragma once

#include "spells/c06_07/Spells6.h"
#include "spells/c06_07/Spells7.h"

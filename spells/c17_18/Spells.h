// The registry tables of the spell classes of characters 17 and 18, one header per character.
#pragma once

#include "spells/c17_18/Spells17.h"
#include "spells/c17_18/Spells18.h"

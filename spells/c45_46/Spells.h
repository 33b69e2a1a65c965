// The registry tables of the spell classes of characters 45 and 46, one header per character.
#pragma once

#include "spells/c45_46/Spells45.h"
#include "spells/c45_46/Spells46.h"

// The registry tables of the spell classes of characters 21 and 22, one header per character.
#pragma once

#include "spells/c21_22/Spells21.h"
#include "spells/c21_22/Spells22.h"

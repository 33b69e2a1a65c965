// The registry tables of the spell classes of characters 15 and 16, one header per character.
#pragma once

#include "spells/c15_16/Spells15.h"
#include "spells/c15_16/Spells16.h"

// The registry tables of the spell classes of characters 12 to 14, one header per character.
#pragma once

#include "spells/c12_14/Spells12.h"
#include "spells/c12_14/Spells13.h"
#include "spells/c12_14/Spells14.h"

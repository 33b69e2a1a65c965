// The registry tables of the spell classes of characters 23 and 24, one header per character.
#pragma once

#include "spells/c23_24/Spells23.h"
#include "spells/c23_24/Spells24.h"

// The registry tables of the spell classes of characters 30 and 31, one header per character.
#pragma once

#include "spells/c30_31/Spells30.h"
#include "spells/c30_31/Spells31.h"

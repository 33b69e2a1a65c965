// The registry tables of the spell classes of characters 28 and 29, one header per character.
#pragma once

#include "spells/c28_29/Spells28.h"
#include "spells/c28_29/Spells29.h"

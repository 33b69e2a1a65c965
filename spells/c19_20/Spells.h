// The registry tables of the spell classes of characters 19 and 20, one header per character.
#pragma once

#include "spells/c19_20/Spells19.h"
#include "spells/c19_20/Spells20.h"

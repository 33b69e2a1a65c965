// The registry tables of the spell classes of characters 36 and 37, one header per character.
#pragma once

#include "spells/c36_37/Spells36.h"
#include "spells/c36_37/Spells37.h"

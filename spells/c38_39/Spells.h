// The registry tables of the spell classes of characters 38 and 39, one header per character.
#pragma once

#include "spells/c38_39/Spells38.h"
#include "spells/c38_39/Spells39.h"

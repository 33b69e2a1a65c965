// The registry tables of the spell classes of characters 34 and 35, one header per character.
#pragma once

#include "spells/c34_35/Spells34.h"
#include "spells/c34_35/Spells35.h"

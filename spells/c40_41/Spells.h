// The registry tables of the spell classes of characters 40 and 41, one header per character.
#pragma once

#include "spells/c40_41/Spells40.h"
#include "spells/c40_41/Spells41.h"

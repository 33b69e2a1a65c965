// The registry tables of the spell classes of characters 42 to 44, one header per character.
#pragma once

#include "spells/c42_44/Spells42.h"
#include "spells/c42_44/Spells43.h"
#include "spells/c42_44/Spells44.h"

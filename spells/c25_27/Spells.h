// The registry tables of the spell classes of characters 25 to 27, one header per character.
#pragma once

#include "spells/c25_27/Spells25.h"
#include "spells/c25_27/Spells26.h"
#include "spells/c25_27/Spells27.h"

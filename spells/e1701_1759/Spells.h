// The registry tables of the enemy skills 1701 to 1759: the skills no script queues and those the enemy scripts queue.
#pragma once

#include "spells/e1701_1759/SpellsQueued.h"
#include "spells/e1701_1759/SpellsUnqueued.h"

// The enemy classes' factory functions (one CEnemy_<id>.cpp each) and what every enemy constructor shares.
#pragma once

#include <memory>

class CBattle;
class CUnit;

// Builds an enemy of one class for a battle slot under enemyId (the class's own id, or any id without a class of
// its own for the fallback class 101) and the variant, which selects the form (1 the normal one).
using EnemyFactory = std::unique_ptr<CUnit> (*)(CBattle* battle, int slot, int enemyId, int variant);

std::unique_ptr<CUnit> MakeEnemy_00101(CBattle* battle, int slot, int enemyId, int variant);

// Construction step every enemy class starts with: the links, slot, id and the name (Enemy.tsv line enemyId, both
// the full and the short name, borrowed from the battle's text table).
void SetEnemyIdentity(CUnit& unit, CBattle* battle, int slot, int enemyId);

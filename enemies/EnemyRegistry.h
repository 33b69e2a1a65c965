// Enemy id -> enemy class.
#pragma once

#include "enemies/Enemies.h"

// The factory of the class that builds enemyId: its own class, class 101 for any other id from 101 to 10000, and
// none (null) outside that range.
EnemyFactory FindEnemyFactory(int enemyId);
// 1 when enemyId has a class of its own (one of the 45), else 0.
int HasOwnEnemyClass(int enemyId);

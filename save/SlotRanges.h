// What a game can write into the fields of a save slot. A slot with anything else in a field is damaged and is
// refused whole; the loaded state stays inside these ranges.
#pragma once

#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "party/CParty.h"

#include <climits>
#include <cstdint>

namespace slot_ranges {

// Every stored value is a count, id, flag, amount or duration: never negative.
constexpr int64_t kIntMax = INT_MAX;
constexpr int64_t kInt64Max = INT64_MAX;

// Levels are bought with stored experience, an int64: even at the cheapest cost rate all of it buys fewer than
// 15,000,000 levels (past 900,000,000,000 exp a level, every further level costs that much).
constexpr int kMaxLevel = MAX_CHARACTER_LEVEL;
constexpr int kFormationSlots = 12;
constexpr int kLastAchievement = 200;
constexpr int kMaxAchievementState = ACHIEVEMENT_SEEN;
// A mapping quest is open (0) or claimed (2).
constexpr int kMaxQuestState = 2;
constexpr int kLastChestCode = CEventManager::FLAG_COUNT * 100 - 1;
// Provision slots: item id x 10 + uses left.
constexpr int kFirstProvisionSlot = ITEM_PROVISION_FIRST * 10;
constexpr int kLastProvisionSlot = 800 * 10 + 9;
constexpr int kFirstExtraSpell = 1301;
constexpr int kLastExtraSpell = 1400;
// Each stat item and the skill-point item can be given to a character ten times.
constexpr int kMaxItemUses = 10;
// Growth allocation moves in steps of 5 percent, 100 in all at most.
constexpr int kGrowthStep = 5;
constexpr int kGrowthTotal = 100;
// A special-effect code is type x 1000 + value with a type of at most 200.
constexpr int kLastEffectCode = 200 * 1000 + 999;

} // namespace slot_ranges

// The tree-M nodes the story teaches as gifts: the endings of town scenes 123, 132 and 142 (after the joins they
// follow) and story event 03011's reinforcements. The content's trees must hold these nodes at these cells, needing
// nothing the gifts do not teach, or the next recomputation takes them back and refunds their table cost (as it does
// for the two row-4 gifts of scene 132, given below their row's level).
#pragma once

namespace townframe {

enum class EffectKind { Join, Gift };

// A join at `level`, or a gift of tree-M node (row, column) costing `cost` points and recorded as `skill` (0: the
// node's own skill).
struct Effect {
    EffectKind kind = EffectKind::Join;
    int character = 0;
    int level = 1;
    int row = 0;
    int column = 0;
    int cost = 3;
    int skill = 0;
};

namespace scene123 {

constexpr int kFirst = 13;
constexpr int kSecond = 21;

constexpr Effect Gift(int character, int row, int column) {
    return {.kind = EffectKind::Gift, .character = character, .row = row, .column = column};
}

constexpr Effect kEffects[] = {
    {.kind = EffectKind::Join, .character = kFirst, .level = 23},
    Gift(kFirst, 1, 2),
    Gift(kFirst, 2, 0),
    Gift(kFirst, 2, 2),
    Gift(kFirst, 1, 4),
    Gift(kFirst, 1, 7),
    {.kind = EffectKind::Join, .character = kSecond, .level = 24},
    Gift(kSecond, 1, 2),
    Gift(kSecond, 3, 3),
    Gift(kSecond, 1, 8),
    Gift(kSecond, 3, 7),
    Gift(kSecond, 1, 5),
    Gift(kSecond, 2, 5),
    Gift(kSecond, 2, 6),
};

} // namespace scene123

namespace scene132 {

constexpr int kNewcomer = 12;
constexpr int kJoinLevel = 25;

constexpr Effect kEffects[] = {
    {.kind = EffectKind::Join, .character = kNewcomer, .level = kJoinLevel},
    {.kind = EffectKind::Gift, .character = kNewcomer, .row = 1, .column = 4, .skill = 241},
    {.kind = EffectKind::Gift, .character = kNewcomer, .row = 2, .column = 4, .skill = 2666},
    {.kind = EffectKind::Gift, .character = kNewcomer, .row = 1, .column = 6, .skill = 242},
    {.kind = EffectKind::Gift, .character = kNewcomer, .row = 2, .column = 7, .skill = 2674},
    {.kind = EffectKind::Gift, .character = kNewcomer, .row = 3, .column = 3, .skill = 2657},
    {.kind = EffectKind::Gift, .character = kNewcomer, .row = 3, .column = 7, .skill = 2683},
    {.kind = EffectKind::Gift, .character = kNewcomer, .row = 4, .column = 2, .skill = 2651},
    {.kind = EffectKind::Gift, .character = kNewcomer, .row = 4, .column = 8, .skill = 2688},
};

} // namespace scene132

namespace scene142 {

constexpr int kFirst = 19;
constexpr int kSecond = 20;

constexpr Effect kEffects[] = {
    {.kind = EffectKind::Join, .character = kFirst, .level = 28},
    {.kind = EffectKind::Gift, .character = kFirst, .row = 1, .column = 1, .skill = 381},
    {.kind = EffectKind::Gift, .character = kFirst, .row = 3, .column = 0, .skill = 3001},
    {.kind = EffectKind::Gift, .character = kFirst, .row = 3, .column = 2, .skill = 3003},
    {.kind = EffectKind::Gift, .character = kFirst, .row = 3, .column = 1, .skill = 3004},
    {.kind = EffectKind::Gift, .character = kFirst, .row = 2, .column = 4, .skill = 389},
    {.kind = EffectKind::Gift, .character = kFirst, .row = 3, .column = 4, .skill = 3037},
    {.kind = EffectKind::Gift, .character = kFirst, .row = 2, .column = 7, .skill = 384},
    {.kind = EffectKind::Gift, .character = kFirst, .row = 1, .column = 6, .skill = 3016},
    {.kind = EffectKind::Gift, .character = kFirst, .row = 2, .column = 10, .cost = 2, .skill = 2992},
    {.kind = EffectKind::Join, .character = kSecond, .level = 26},
    {.kind = EffectKind::Gift, .character = kSecond, .row = 1, .column = 3, .skill = 401},
    {.kind = EffectKind::Gift, .character = kSecond, .row = 2, .column = 3, .skill = 3060},
    {.kind = EffectKind::Gift, .character = kSecond, .row = 3, .column = 3, .skill = 403},
    {.kind = EffectKind::Gift, .character = kSecond, .row = 1, .column = 5, .skill = 405},
    {.kind = EffectKind::Gift, .character = kSecond, .row = 2, .column = 6, .skill = 3081},
    {.kind = EffectKind::Gift, .character = kSecond, .row = 3, .column = 5, .skill = 407},
    {.kind = EffectKind::Gift, .character = kSecond, .row = 2, .column = 2, .skill = 3051},
    {.kind = EffectKind::Gift, .character = kSecond, .row = 2, .column = 7, .skill = 3054},
    {.kind = EffectKind::Gift, .character = kSecond, .row = 2, .column = 11, .cost = 2, .skill = 2992},
};

} // namespace scene142

} // namespace townframe

// Story event 03011: characters 11, 23 and 24, in this order, each gift 3 points.
namespace finale_gifts {

constexpr int kGiftPrice = 3;

struct Gift {
    int skill;
    int row;
    int column;
};

constexpr Gift kGifts11[] = {{2601, 1, 5}, {221, 2, 4}, {222, 2, 7},   {223, 3, 7},
                             {227, 3, 2},  {228, 3, 8}, {2638, 2, 11}, {2623, 3, 6}};
constexpr Gift kGifts23[] = {{461, 1, 5},  {463, 2, 6},  {465, 3, 7},  {464, 3, 3}, {469, 1, 2},
                             {3210, 1, 3}, {3211, 1, 7}, {3230, 2, 8}, {3234, 1, 8}};
constexpr Gift kGifts24[] = {{481, 2, 3},  {484, 3, 4},  {486, 2, 8},  {491, 3, 0}, {492, 4, 6},
                             {493, 3, 10}, {3252, 2, 1}, {3251, 1, 5}, {3277, 3, 5}};

} // namespace finale_gifts

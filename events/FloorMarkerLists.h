// The marker lists of the dungeon floors: for each floor that has one, the ordered entries that the placement turns
// into marker events on every floor entry. Constant data of the game, also read by the content kit so that every
// marker stands on a walkable cell of its floor.
#pragma once

#include <span>

namespace markers {

// Generic marker event numbers.
inline constexpr int MARKER_STAIRS_DOWN = 1;
// Stairs in either direction carry the same kind of param, an arrival cell and a facing; only the
// number tells up from down. The other facts of a marker follow the same split: the number picks
// the event class, and the meaning of param depends on that number.
inline constexpr int MARKER_STAIRS_UP = 2;
inline constexpr int MARKER_CHEST = 3;
// No list entry carries this number. Chest always writes number 3 with GUARD_ALWAYS, so the list
// does not say whether a chest has been opened, and the chest keeps its place in the order either
// way. The same holds for 5 and 6.
inline constexpr int MARKER_CHEST_OPENED = 4;
inline constexpr int MARKER_SEALED_CHEST = 5;
inline constexpr int MARKER_SEALED_CHEST_OPENED = 6;
inline constexpr int MARKER_HIDDEN_PASSAGE = 9;
inline constexpr int MARKER_GATHER_POINT = 10;
inline constexpr int MARKER_LIGHT = 11;
// Unlike a chest, a light changes its number through the list itself: one cell has an entry for 11
// and an entry for 12, and the guards let through only the one that fits the flag.
inline constexpr int MARKER_LIGHT_SPENT = 12;
inline constexpr int MARKER_WARP = 13;
inline constexpr int MARKER_PUSH = 14;
inline constexpr int MARKER_BARRIER = 15;
// The direction of a turn tile lies in the number, 16 to 19 for up, right, down, left, and its
// param is 0. The slide numbers 22 to 25 run in the same order.
inline constexpr int MARKER_TURN_UP = 16;
inline constexpr int MARKER_TURN_RIGHT = 17;
inline constexpr int MARKER_TURN_DOWN = 18;
inline constexpr int MARKER_TURN_LEFT = 19;
inline constexpr int MARKER_MOVABLE_OBJECT = 20;
inline constexpr int MARKER_LEVER = 21;
inline constexpr int MARKER_SLIDE_UP = 22;
inline constexpr int MARKER_SLIDE_RIGHT = 23;
inline constexpr int MARKER_SLIDE_DOWN = 24;
inline constexpr int MARKER_SLIDE_LEFT = 25;
inline constexpr int MARKER_HIDDEN_WARP = 27;

// Tells the placement whether to use an entry, given the state of its guardFlag. NOT_DONE and DONE
// on the same flag exclude each other, which is how one cell can list two states of a marker and
// show one of them.
enum MarkerGuard : int { GUARD_ALWAYS = 0, GUARD_NOT_DONE = 1, GUARD_DONE = 2 };

// One line of a floor list. The builders below fill it by position with braces, so a change in the
// order of the fields must be made in every braced return as well; since nearly all of them are
// plain ints, most swaps would still compile.
struct FloorMarkerEntry {
    int x, y;
    int number;
    // Its meaning depends on number: a packed cell for stairs and warps, a flag for passages,
    // lights and levers, a chest number, a barrier condition, or a battle level for a story event.
    // Builders that need no value pass 0.
    int param;
    MarkerGuard guard;
    // The flag the guard tests; 0 with GUARD_ALWAYS.
    int guardFlag;
};

// Entry builders, so that each list reads as the floor's content.
namespace floor_list_entries {

// The base of the builders for markers that do not depend on a flag. Such an entry is placed on
// every entry to the floor, so it never changes how many slots come before the entries after it.
constexpr FloorMarkerEntry Always(int x, int y, int number, int param) {
    return {x, y, number, param, GUARD_ALWAYS, 0};
}
// The destination is already packed as DecodeStairs reads it: 500942 is cell (50, 94) with facing
// 2. It names no floor, so the same value can serve in different dungeons: 510502 stands on floor
// 2 of both dungeon 2 and dungeon 7.
constexpr FloorMarkerEntry StairsDown(int x, int y, int destination) {
    return Always(x, y, MARKER_STAIRS_DOWN, destination);
}
constexpr FloorMarkerEntry StairsUp(int x, int y, int destination) {
    return Always(x, y, MARKER_STAIRS_UP, destination);
}
// The number falls in the block of its floor, dungeon * 1000 + (floor - 1) * 100, which the flags
// of the floor's passages, lights and levers and its story events share. Chest 4170 thus belongs
// to floor 2 of dungeon 4. A new number must stay clear of the others in its block.
constexpr FloorMarkerEntry Chest(int x, int y, int number) {
    return Always(x, y, MARKER_CHEST, number);
}
// One key opens every sealed chest of the lists.
constexpr FloorMarkerEntry SealedChest(int x, int y, int number) {
    // Packs two values: the chest number above the last two digits, and a constant 01 in them.
    // Chest 1073 gives 107301, so the plain number is param / 100, not param as for an ordinary
    // chest.
    return Always(x, y, MARKER_SEALED_CHEST, number * 100 + 1);
}
// The flag is written twice: as param, for the marker, and as guardFlag, for the placement. Both
// must name the same flag, or the closed passage would not give way to its PassageOpened tiles
// when that flag is done.
constexpr FloorMarkerEntry Passage(int x, int y, int flag) {
    return {x, y, MARKER_HIDDEN_PASSAGE, flag, GUARD_NOT_DONE, flag};
}
// One of the two push tiles that stand in for an opened passage.
constexpr FloorMarkerEntry PassageOpened(int x, int y, int flag) {
    // Here param is the push tile's own 2 and the flag appears only in the guard. Each passage has
    // two of these, one on its own cell and one two cells away, as (109, 62) and (107, 62) for
    // flag 1010. Opening it therefore replaces one placed marker by two, and the markers later in
    // the list move up one slot.
    return {x, y, MARKER_PUSH, 2, GUARD_DONE, flag};
}
// Goes with a LightSpent of the same cell and flag as the next entry. Since one of the two is
// placed and the other skipped, the light keeps its slot when it is spent and the entries after it
// do not move.
constexpr FloorMarkerEntry Light(int x, int y, int flag) {
    return {x, y, MARKER_LIGHT, flag, GUARD_NOT_DONE, flag};
}
constexpr FloorMarkerEntry LightSpent(int x, int y, int flag) {
    return {x, y, MARKER_LIGHT_SPENT, flag, GUARD_DONE, flag};
}
constexpr FloorMarkerEntry Lever(int x, int y, int flag) {
    // No second entry takes over when the flag is done, unlike lights and passages: the lever is
    // simply not placed any more, and each marker after it in the list moves down one slot.
    return {x, y, MARKER_LEVER, flag, GUARD_NOT_DONE, flag};
}
// The same tile as PassageOpened, number 14 and param 2, but without a guard, so it is there from
// the first entry to the floor.
constexpr FloorMarkerEntry Push(int x, int y) {
    return Always(x, y, MARKER_PUSH, 2);
}
constexpr FloorMarkerEntry Warp(int x, int y, int toX, int toY) {
    // The target cell is packed in thousands: (72, 88) becomes 72088. toY must stay below 1000, or
    // it would spill into toX. This is not the stairs packing, which has a further digit for the
    // facing, so DecodeStairs cannot read it.
    return Always(x, y, MARKER_WARP, toX * 1000 + toY);
}
// Packs its target as Warp does and differs only in the marker number. It leads one way unless the
// list has another entry for the way back.
constexpr FloorMarkerEntry HiddenWarp(int x, int y, int toX, int toY) {
    return Always(x, y, MARKER_HIDDEN_WARP, toX * 1000 + toY);
}
// The condition is a small number kept in param, not a flag in guardFlag. The barrier is therefore
// placed on every entry to the floor, and whether it holds is not decided by the list.
constexpr FloorMarkerEntry Barrier(int x, int y, int condition) {
    return Always(x, y, MARKER_BARRIER, condition);
}
constexpr FloorMarkerEntry TurnUp(int x, int y) {
    return Always(x, y, MARKER_TURN_UP, 0);
}
constexpr FloorMarkerEntry TurnRight(int x, int y) {
    return Always(x, y, MARKER_TURN_RIGHT, 0);
}
constexpr FloorMarkerEntry TurnDown(int x, int y) {
    return Always(x, y, MARKER_TURN_DOWN, 0);
}
constexpr FloorMarkerEntry TurnLeft(int x, int y) {
    return Always(x, y, MARKER_TURN_LEFT, 0);
}
// Only the starting cell is given. There is no flag and param is 0, so nothing in the entry
// records where the object has been moved to.
constexpr FloorMarkerEntry Movable(int x, int y) {
    return Always(x, y, MARKER_MOVABLE_OBJECT, 0);
}
// A story event waiting on the floor; `param` is the level of the battle it starts, if any.
constexpr FloorMarkerEntry Story(int x, int y, int event, int param) {
    // The event number is itself the marker number, so story events and town scenes share one
    // number range with the generic markers. One event may stand on several cells: 1033 has four
    // entries on floor 1 of dungeon 1.
    return Always(x, y, event, param);
}
// A sealed-story cell is the story event, then this obstacle, then the seal naming the event.
constexpr FloorMarkerEntry Obstacle(int x, int y) {
    return Always(x, y, 902, 0);
}
constexpr FloorMarkerEntry Seal(int x, int y, int event) {
    // The last digit is a constant 1 and the event is param / 10: event 1216 gives 12161. The
    // event must be the one of the Story entry on the same cell, since the seal has no other link
    // to it.
    return Always(x, y, 921, event * 10 + 1);
}

// The lists. Within each, the order is the placement order, and so the slot order of the placed markers.

inline constexpr FloorMarkerEntry kFloor1_1[] = {
    Passage(109, 62, 1010),    PassageOpened(109, 62, 1010), PassageOpened(107, 62, 1010),
    Passage(70, 62, 1011),     PassageOpened(70, 62, 1011),  PassageOpened(72, 62, 1011),
    Passage(82, 76, 1012),     PassageOpened(82, 76, 1012),  PassageOpened(82, 74, 1012),
    Passage(79, 73, 1013),     PassageOpened(79, 73, 1013),  PassageOpened(77, 73, 1013),
    Story(76, 68, 1031, 0),    StairsDown(76, 80, 500942),   Story(76, 74, 1030, 0),
    Story(88, 67, 1034, 0),    Story(114, 62, 1035, 0),      Story(82, 45, 1040, 0),
    Story(82, 43, 1036, 3),    Story(82, 42, 1038, 0),       Story(76, 82, 1037, 6),
    Story(85, 55, 1033, 0),    Story(95, 56, 1033, 0),       Story(86, 73, 1033, 0),
    Story(82, 49, 1033, 0),    Story(95, 65, 1032, 0),       Story(82, 48, 1032, 0),
    Story(57, 123, 1025, 32),  Story(74, 135, 1026, 30),     Story(79, 143, 1027, 36),
    Story(76, 58, 1028, 1),    Story(76, 48, 1029, 0),       Story(80, 62, 1039, 0),
    SealedChest(76, 38, 1073), Chest(45, 62, 1074),          Chest(73, 75, 1075),
    Chest(115, 58, 1076),      Chest(110, 79, 1077),         Chest(100, 40, 1078),
    Chest(118, 62, 1079),      Chest(77, 96, 1080),          Chest(68, 76, 1081),
    Chest(97, 43, 1082),       Chest(73, 58, 1083),          Chest(61, 45, 1084),
    Chest(97, 102, 1085),      Chest(87, 58, 1086),          Chest(101, 75, 1087),
    Chest(71, 115, 1088),      Chest(92, 88, 1089),          Chest(67, 42, 1090),
    Chest(96, 93, 1091),       Chest(55, 117, 1092),         Chest(83, 119, 1093),
    Chest(89, 63, 1094),       Chest(92, 119, 1095),         Chest(94, 34, 1096),
    Chest(100, 61, 1097),      Chest(109, 46, 1098),         Chest(85, 36, 1099),
};
// The stairs from floor 1 arrive on (50, 94), the cell of event 1110, right beside the stairs back
// up at (49, 94). Moving these stairs means changing the destination on floor 1 too. The hidden
// warps are not a pair: one leads to (71, 71), the other from (71, 73) to (85, 72), and neither
// target holds a warp.
inline constexpr FloorMarkerEntry kFloor1_2[] = {
    Light(52, 91, 1100),       LightSpent(52, 91, 1100),   Light(61, 82, 1101),        LightSpent(61, 82, 1101),
    StairsUp(49, 94, 760814),  StairsDown(93, 50, 680671), Story(50, 94, 1110, 0),     Story(51, 91, 1111, 0),
    Story(52, 92, 1111, 0),    Story(52, 90, 1115, 0),     Story(53, 91, 1115, 0),     Story(52, 91, 1113, 0),
    Story(52, 53, 1112, 0),    Story(57, 86, 1114, 9),     Story(64, 83, 1116, 0),     Story(61, 89, 1116, 0),
    Story(54, 82, 1116, 0),    HiddenWarp(82, 72, 71, 71), HiddenWarp(71, 73, 85, 72), Chest(82, 53, 1179),
    Chest(95, 72, 1180),       Chest(90, 61, 1181),        Chest(84, 68, 1182),        Chest(90, 88, 1183),
    Chest(83, 57, 1184),       Chest(69, 64, 1185),        Chest(81, 83, 1186),        Chest(78, 80, 1187),
    Chest(84, 93, 1188),       Chest(78, 57, 1189),        Chest(92, 96, 1190),        Chest(59, 78, 1191),
    SealedChest(96, 49, 1192), Chest(89, 57, 1193),        Chest(73, 78, 1194),        Chest(98, 60, 1195),
    Chest(90, 79, 1196),       Chest(76, 85, 1197),        Chest(71, 86, 1198),        Chest(75, 88, 1199),
};
// The light on (65, 65) is listed before event 1211 of the same cell, so its marker has the lower
// slot there, whichever of its two states is placed. The barriers beside it come in mirrored pairs
// with one condition each, such as (65, 69) and (69, 65) with 1; a change to one side usually
// needs the other.
inline constexpr FloorMarkerEntry kFloor1_3[] = {
    Light(65, 65, 1200),    LightSpent(65, 65, 1200),  StairsUp(68, 68, 930514), Barrier(65, 69, 1),
    Barrier(69, 65, 1),     Story(66, 69, 1212, 1),    Story(69, 66, 1212, 1),   Barrier(65, 71, 3),
    Barrier(71, 65, 3),     Story(65, 65, 1211, 0),    Barrier(56, 56, 2),       Story(58, 60, 1213, 0),
    Story(98, 98, 1214, 0), Story(96, 96, 1216, 0),    Obstacle(96, 96),         Seal(96, 96, 1216),
    Barrier(72, 72, 4),     Story(73, 73, 1215, 14),   Chest(54, 70, 1278),      Chest(35, 65, 1279),
    Chest(43, 57, 1280),    Chest(89, 98, 1281),       Chest(58, 96, 1282),      Chest(40, 90, 1283),
    Chest(46, 93, 1284),    SealedChest(79, 81, 1285), Chest(74, 95, 1286),      Chest(46, 83, 1287),
    Chest(41, 60, 1288),    Chest(59, 89, 1289),       Chest(34, 54, 1290),      Chest(47, 90, 1291),
    Chest(97, 70, 1292),    Chest(54, 99, 1293),       Chest(83, 98, 1294),      Chest(84, 66, 1295),
    Chest(62, 57, 1296),    Chest(78, 64, 1297),       Chest(96, 82, 1298),      SealedChest(63, 97, 1299),
};
// The warps form two pairs, each target being the cell of the other warp. (88, 72) holds 72088 and
// leads to (72, 88), whose 88072 leads back. If one end moves, both its own cell and the target in
// its partner have to change.
inline constexpr FloorMarkerEntry kFloor2_1[] = {
    Light(56, 56, 2000),     LightSpent(56, 56, 2000),  StairsDown(50, 50, 490482), Story(62, 62, 2010, 0),
    Story(53, 53, 2011, 18), Warp(88, 72, 72, 88),      Warp(72, 88, 88, 72),       Warp(72, 56, 56, 72),
    Warp(56, 72, 72, 56),    Chest(72, 72, 2084),       Chest(72, 62, 2085),        SealedChest(66, 56, 2086),
    Chest(48, 89, 2087),     Chest(64, 70, 2088),       Chest(44, 93, 2089),        Chest(92, 88, 2090),
    Chest(88, 87, 2091),     Chest(74, 83, 2092),       Chest(92, 61, 2093),        Chest(79, 83, 2094),
    Chest(74, 52, 2095),     SealedChest(80, 74, 2096), Chest(47, 78, 2097),        Chest(88, 56, 2098),
    Chest(44, 63, 2099),
};
// The stairs from floor 1 arrive on (49, 48), where event 2110 stands. Only the two lights depend
// on flags, and each pair fills one slot in either state, so all later markers keep their slots
// for the whole game.
inline constexpr FloorMarkerEntry kFloor2_2[] = {
    Light(52, 52, 2100),      LightSpent(52, 52, 2100),  Light(87, 52, 2101),    LightSpent(87, 52, 2101),
    StairsUp(48, 48, 510502), Story(49, 48, 2110, 0),    Barrier(85, 52, 11),    Story(83, 52, 2111, 22),
    Story(80, 52, 2112, 0),   Warp(52, 109, 109, 52),    Warp(109, 52, 52, 109), TurnRight(61, 48),
    TurnLeft(61, 52),         TurnRight(61, 56),         TurnLeft(90, 101),      TurnLeft(66, 66),
    TurnLeft(48, 95),         TurnDown(98, 45),          TurnLeft(66, 71),       TurnLeft(107, 65),
    TurnRight(82, 101),       TurnUp(95, 100),           TurnDown(107, 72),      TurnLeft(98, 101),
    TurnDown(45, 89),         TurnRight(42, 63),         TurnDown(66, 56),       TurnRight(57, 69),
    TurnDown(96, 71),         TurnDown(85, 65),          TurnLeft(78, 84),       TurnUp(72, 85),
    TurnLeft(65, 90),         TurnDown(107, 85),         TurnRight(93, 61),      TurnDown(112, 85),
    TurnDown(55, 66),         TurnLeft(42, 51),          TurnUp(113, 81),        TurnDown(77, 62),
    TurnRight(104, 79),       TurnLeft(112, 64),         TurnUp(58, 97),         TurnLeft(85, 97),
    Chest(73, 60, 2184),      SealedChest(45, 45, 2185), Chest(74, 48, 2186),    Chest(58, 44, 2187),
    Chest(104, 53, 2188),     Chest(65, 113, 2189),      Chest(61, 42, 2190),    Chest(48, 52, 2191),
    Chest(104, 90, 2192),     SealedChest(41, 87, 2193), Chest(65, 107, 2194),   Chest(52, 67, 2195),
    Chest(45, 110, 2196),     Chest(73, 95, 2197),       Chest(104, 72, 2198),   Chest(70, 101, 2199),
};
// No entry here has a flag guard, so the markers take the same slots on every entry to the floor.
// All twelve warps are two-way pairs, (75, 75) with (67, 67) for example. Event 3015 has two
// cells, (62, 64) and (64, 62), on either side of the warp at (64, 64).
inline constexpr FloorMarkerEntry kFloor3_1[] = {
    Story(75, 64, 3011, 0), Story(75, 91, 3012, 0), Story(64, 75, 3013, 0), Chest(90, 75, 3050),
    Story(91, 75, 3014, 0), Story(62, 64, 3015, 0), Story(64, 62, 3015, 0), Story(90, 90, 3016, 0),
    Story(75, 41, 3017, 0), Barrier(59, 59, 1),     Barrier(56, 56, 1),     Barrier(53, 53, 1),
    Barrier(50, 50, 1),     Warp(75, 71, 75, 79),   Warp(75, 79, 75, 71),   Warp(75, 109, 41, 75),
    Warp(41, 75, 75, 109),  Warp(71, 75, 79, 75),   Warp(79, 75, 71, 75),   Warp(109, 75, 77, 77),
    Warp(77, 77, 109, 75),  Warp(75, 75, 67, 67),   Warp(67, 67, 75, 75),   Warp(64, 64, 83, 83),
    Warp(83, 83, 64, 64),   Chest(58, 64, 3099),    Chest(57, 62, 3098),    Chest(88, 100, 3097),
    Chest(106, 95, 3096),   Chest(52, 68, 3095),    Chest(103, 53, 3094),   Chest(49, 94, 3093),
    Chest(41, 59, 3092),    Chest(77, 97, 3091),    Chest(65, 95, 3090),    Chest(39, 39, 3089),
    Chest(46, 94, 3088),    Chest(73, 61, 3087),    Chest(80, 57, 3086),    Chest(109, 113, 3085),
    Chest(41, 46, 3084),    Chest(86, 48, 3083),    Chest(41, 94, 3082),    Chest(73, 86, 3081),
    Chest(50, 37, 3080),    Chest(50, 73, 3079),    Chest(92, 47, 3078),    Chest(110, 63, 3077),
    Chest(72, 104, 3076),   Chest(55, 111, 3075),
};
// The talk 04010 stands on the stairs down and comes first: with the stairs first it could never start (the lowest
// armed slot of a cell wins), and the events of floors 2 and 3, which it arms, would never run.
inline constexpr FloorMarkerEntry kFloor4_1[] = {
    Story(70, 60, 4010, 0), StairsDown(70, 60, 740894), Story(70, 72, 4011, 0), Warp(66, 85, 74, 85),
    Warp(74, 85, 66, 85),   Warp(66, 83, 74, 83),       Warp(74, 83, 66, 83),   Warp(66, 57, 74, 57),
    Warp(74, 57, 66, 57),   Warp(66, 55, 74, 55),       Warp(74, 55, 66, 55),   Warp(70, 97, 70, 46),
    Warp(70, 46, 70, 97),   Chest(79, 55, 4084),        Chest(61, 57, 4085),    Chest(76, 52, 4086),
    Chest(76, 48, 4087),    Chest(72, 94, 4088),        Chest(62, 92, 4089),    Chest(81, 92, 4090),
    Chest(87, 70, 4091),    Chest(56, 49, 4092),        Chest(90, 85, 4093),    Chest(86, 46, 4094),
    Chest(93, 58, 4095),    Chest(78, 87, 4096),        Chest(45, 95, 4097),    Chest(87, 73, 4098),
    Chest(92, 100, 4099),
};
// The destination on floor 1, 740894, is (74, 89) with facing 4, one cell from the stairs up at
// (74, 88). The way back, 700591, gives (70, 59), next to the stairs on (70, 60) and not on them,
// where the markers of that cell would be underfoot on arrival.
inline constexpr FloorMarkerEntry kFloor4_2[] = {
    Light(76, 90, 4100),        LightSpent(76, 90, 4100), Light(75, 61, 4101),  LightSpent(75, 61, 4101),
    StairsDown(75, 48, 830824), StairsUp(74, 88, 700591), TurnUp(75, 92),       Story(75, 77, 4111, 28),
    Story(75, 77, 4111, 28),    Chest(75, 44, 4170),      Chest(107, 41, 4171), Chest(107, 42, 4172),
    Chest(96, 43, 4173),        Chest(109, 78, 4174),     Chest(91, 62, 4175),  Chest(84, 72, 4176),
    Chest(94, 63, 4177),        Chest(101, 62, 4178),     Chest(105, 80, 4179), Chest(105, 90, 4180),
    Chest(111, 47, 4181),       Chest(65, 86, 4182),      Chest(95, 76, 4183),  Chest(95, 47, 4184),
    Chest(113, 81, 4185),       Chest(81, 68, 4186),      Chest(71, 89, 4187),  Chest(103, 67, 4188),
    Chest(65, 46, 4189),        Chest(105, 55, 4190),     Chest(93, 53, 4191),  Chest(108, 60, 4192),
    Chest(98, 95, 4193),        Chest(102, 44, 4194),     Chest(103, 84, 4195), Chest(66, 73, 4196),
    Chest(85, 55, 4197),        Chest(108, 71, 4198),     Chest(88, 72, 4199),
};
// The four passages form two crosses: 4209 and 4208 both span the cell (79, 79), one along x and
// one along y, and 4207 and 4206 do the same around (71, 71). Each has its own flag, so they open
// separately, and every opening moves the stairs and the later markers up one slot.
inline constexpr FloorMarkerEntry kFloor4_3[] = {
    Light(83, 83, 4200),
    LightSpent(83, 83, 4200),
    Light(57, 57, 4201),
    LightSpent(57, 57, 4201),
    Passage(78, 79, 4209),
    PassageOpened(78, 79, 4209),
    PassageOpened(80, 79, 4209),
    Passage(79, 78, 4208),
    PassageOpened(79, 78, 4208),
    PassageOpened(79, 80, 4208),
    Passage(70, 71, 4207),
    PassageOpened(70, 71, 4207),
    PassageOpened(72, 71, 4207),
    Passage(71, 70, 4206),
    PassageOpened(71, 70, 4206),
    PassageOpened(71, 72, 4206),
    StairsUp(83, 81, 750494),
    Push(71, 77),
    Push(79, 73),
    Warp(90, 88, 56, 67),
    Warp(56, 67, 90, 88),
    TurnRight(63, 67),
    Chest(89, 69, 4282),
    Chest(89, 65, 4283),
    Chest(65, 53, 4284),
    Chest(63, 84, 4285),
    Chest(69, 47, 4286),
    Chest(98, 55, 4287),
    Chest(65, 91, 4288),
    Chest(93, 75, 4289),
    Chest(57, 78, 4290),
    Chest(83, 69, 4291),
    Chest(95, 92, 4292),
    Chest(57, 89, 4293),
    Chest(55, 86, 4294),
    Chest(57, 54, 4295),
    Chest(77, 55, 4296),
    Chest(60, 93, 4297),
    Chest(87, 82, 4298),
    Chest(75, 74, 4299),
};
// There are no flags in this list, so the stairs down keep slot 0 and the movable objects slots 3
// to 10 throughout the game.
inline constexpr FloorMarkerEntry kFloor5_1[] = {
    StairsDown(75, 61, 390372),
    TurnDown(48, 84),
    TurnUp(46, 84),
    Movable(75, 84),
    Movable(64, 70),
    Movable(51, 81),
    Movable(52, 59),
    Movable(42, 70),
    Movable(100, 70),
    Movable(88, 88),
    Movable(88, 52),
    Chest(93, 47, 5085),
    Chest(108, 48, 5086),
    Chest(121, 70, 5087),
    Chest(119, 61, 5088),
    Chest(118, 65, 5089),
    Chest(68, 83, 5090),
    Chest(79, 64, 5091),
    Chest(105, 66, 5092),
    Chest(59, 88, 5093),
    Chest(95, 89, 5094),
    Chest(96, 43, 5095),
    Chest(85, 72, 5096),
    Chest(40, 91, 5097),
    Chest(85, 56, 5098),
    Chest(55, 72, 5099),
};
// Slots shift both ways here. Each of the seven passages adds one marker when it opens, and each
// of the six levers drops out once its flag is done. A saved or fixed slot number for a marker
// after them would not stay valid between two entries to this floor. The six sealed stories, 5114
// to 5119, each keep their three entries together and in order.
inline constexpr FloorMarkerEntry kFloor5_2[] = {
    Light(40, 39, 5100),
    LightSpent(40, 39, 5100),
    Light(73, 72, 5101),
    LightSpent(73, 72, 5101),
    Passage(42, 44, 5109),
    PassageOpened(42, 44, 5109),
    PassageOpened(42, 42, 5109),
    Passage(89, 72, 5108),
    PassageOpened(89, 72, 5108),
    PassageOpened(89, 74, 5108),
    Passage(73, 88, 5107),
    PassageOpened(73, 88, 5107),
    PassageOpened(75, 88, 5107),
    Passage(93, 76, 5106),
    PassageOpened(93, 76, 5106),
    PassageOpened(91, 76, 5106),
    Passage(77, 92, 5105),
    PassageOpened(77, 92, 5105),
    PassageOpened(77, 90, 5105),
    Passage(93, 88, 5104),
    PassageOpened(93, 88, 5104),
    PassageOpened(91, 88, 5104),
    Passage(89, 92, 5103),
    PassageOpened(89, 92, 5103),
    PassageOpened(89, 90, 5103),
    StairsDown(85, 84, 1041048),
    StairsUp(38, 37, 750624),
    TurnLeft(58, 99),
    TurnDown(109, 59),
    TurnDown(111, 61),
    Barrier(80, 79, 1),
    Barrier(85, 80, 1),
    Barrier(81, 84, 1),
    Lever(87, 70, 5150),
    Lever(71, 86, 5151),
    Lever(95, 74, 5152),
    Lever(76, 95, 5153),
    Lever(101, 91, 5154),
    Lever(87, 101, 5155),
    Story(93, 70, 5114, 0),
    Obstacle(93, 70),
    Seal(93, 70, 5114),
    Story(66, 88, 5115, 0),
    Obstacle(66, 88),
    Seal(66, 88, 5115),
    Story(94, 80, 5116, 0),
    Obstacle(94, 80),
    Seal(94, 80, 5116),
    Story(68, 97, 5117, 0),
    Obstacle(68, 97),
    Seal(68, 97, 5117),
    Story(111, 94, 5118, 0),
    Obstacle(111, 94),
    Seal(111, 94, 5118),
    Story(83, 91, 5119, 0),
    Obstacle(83, 91),
    Seal(83, 91, 5119),
    Movable(71, 61),
    Movable(62, 70),
    Movable(89, 68),
    Movable(98, 79),
    Movable(55, 113),
    Movable(79, 54),
    Movable(88, 38),
    Movable(116, 81),
    Movable(98, 42),
    Movable(65, 73),
    Movable(59, 115),
    Movable(47, 117),
    Movable(75, 121),
    Movable(102, 62),
    Movable(65, 106),
    Movable(42, 113),
    Movable(45, 111),
    Movable(56, 58),
    Movable(101, 37),
    Movable(109, 39),
    Movable(90, 45),
    Movable(64, 49),
    Movable(36, 54),
    Movable(40, 52),
    Movable(102, 67),
    Movable(102, 107),
    Movable(46, 65),
    Movable(83, 112),
    Movable(97, 103),
    Movable(48, 60),
    Movable(35, 59),
    Movable(72, 80),
    Movable(46, 54),
    Movable(117, 37),
    Movable(59, 110),
    Movable(89, 95),
    Chest(118, 76, 5180),
    Chest(77, 117, 5181),
    Chest(97, 66, 5182),
    Chest(45, 46, 5183),
    Chest(73, 64, 5184),
    Chest(45, 58, 5185),
    Chest(47, 75, 5186),
    Chest(34, 80, 5187),
    Chest(107, 42, 5188),
    Chest(65, 120, 5189),
    Chest(104, 36, 5190),
    Chest(37, 73, 5191),
    Chest(78, 114, 5192),
    Chest(111, 53, 5193),
    Chest(72, 44, 5194),
    Chest(110, 77, 5195),
    Chest(96, 34, 5196),
    Chest(97, 86, 5197),
    Chest(86, 115, 5198),
    Chest(39, 120, 5199),
};
// The stairs take slot 0 and the four light pairs slots 1 to 4, whatever their flags, so the first
// movable object, at (97, 97), is in slot 5 on every entry.
inline constexpr FloorMarkerEntry kFloor5_3[] = {
    StairsUp(105, 104, 850831),
    Light(102, 102, 5200),
    LightSpent(102, 102, 5200),
    Light(95, 56, 5201),
    LightSpent(95, 56, 5201),
    Light(54, 88, 5202),
    LightSpent(54, 88, 5202),
    Light(44, 43, 5203),
    LightSpent(44, 43, 5203),
    Movable(97, 97),
    Movable(99, 89),
    Movable(100, 89),
    Movable(61, 58),
    Movable(85, 63),
    Movable(88, 78),
    Movable(57, 121),
    Movable(111, 98),
    Movable(93, 43),
    Movable(51, 121),
    Movable(106, 86),
    Movable(99, 115),
    Movable(93, 99),
    Movable(75, 92),
    Movable(76, 101),
    Movable(57, 72),
    Movable(82, 48),
    Movable(95, 67),
    Movable(107, 94),
    Movable(58, 47),
    Movable(42, 64),
    Movable(68, 85),
    Movable(101, 76),
    Movable(59, 107),
    Movable(87, 50),
    Movable(101, 40),
    Movable(111, 60),
    Movable(46, 100),
    Movable(104, 111),
    Movable(104, 94),
    Movable(67, 107),
    Movable(55, 113),
    Movable(61, 76),
    Movable(113, 51),
    Movable(59, 92),
    Movable(104, 76),
    Movable(70, 55),
    Movable(59, 54),
    Movable(90, 111),
    Movable(45, 103),
    Movable(117, 63),
    Movable(47, 78),
    Movable(54, 47),
    Movable(75, 106),
    Movable(113, 75),
    Movable(73, 89),
    Movable(109, 103),
    Movable(64, 78),
    Movable(106, 89),
    Movable(54, 63),
    Movable(112, 109),
    Movable(56, 77),
    Movable(88, 84),
    Movable(91, 69),
    Movable(47, 75),
    Movable(101, 82),
    Movable(64, 108),
    Movable(55, 41),
    Movable(101, 53),
    Movable(80, 39),
    Movable(55, 97),
    Movable(48, 71),
    Movable(58, 69),
    Movable(81, 120),
    Movable(75, 73),
    Movable(104, 43),
    Movable(58, 42),
    Movable(91, 82),
    Movable(41, 114),
    Movable(99, 70),
    Movable(98, 102),
    Movable(83, 85),
    Movable(78, 57),
    Movable(77, 117),
    Chest(54, 117, 5277),
    Chest(114, 69, 5278),
    Chest(109, 80, 5279),
    Chest(65, 100, 5280),
    Chest(116, 87, 5281),
    Chest(49, 50, 5282),
    Chest(84, 105, 5283),
    Chest(61, 41, 5284),
    Chest(47, 64, 5285),
    Chest(93, 121, 5286),
    Chest(42, 80, 5287),
    Chest(91, 46, 5288),
    Chest(44, 94, 5289),
    Chest(108, 46, 5290),
    Chest(87, 40, 5291),
    Chest(118, 44, 5292),
    Chest(60, 85, 5293),
    Chest(72, 42, 5294),
    Chest(46, 82, 5295),
    Chest(60, 73, 5296),
    Chest(78, 50, 5297),
    Chest(71, 58, 5298),
    Chest(105, 114, 5299),
};
// The single passage stands first and shifts everything behind it. Until flag 6009 is done the
// list gives 17 markers with the stairs down in slot 1; afterwards it gives 18, and the stairs are
// in slot 2.
inline constexpr FloorMarkerEntry kFloor6_1[] = {
    Passage(59, 104, 6009), PassageOpened(59, 104, 6009), PassageOpened(59, 102, 6009), StairsDown(63, 72, 1111121),
    Push(56, 48),           Chest(82, 119, 6086),         Chest(71, 117, 6087),         Chest(37, 108, 6088),
    Chest(45, 116, 6089),   Chest(67, 48, 6090),          Chest(39, 103, 6091),         Chest(79, 92, 6092),
    Chest(64, 44, 6093),    Chest(35, 89, 6094),          Chest(62, 120, 6095),         Chest(75, 110, 6096),
    Chest(55, 70, 6097),    Chest(48, 104, 6098),         Chest(53, 115, 6099),
};
// This middle floor has stairs both ways, and each end has its partner next door: 1111121 from
// floor 1 arrives at (111, 112) beside the stairs up, and 340352 from floor 3 at (34, 35) beside
// the stairs down.
inline constexpr FloorMarkerEntry kFloor6_2[] = {
    Light(107, 109, 6100),         LightSpent(107, 109, 6100), Light(73, 75, 6101),
    LightSpent(73, 75, 6101),      Passage(102, 105, 6109),    PassageOpened(102, 105, 6109),
    PassageOpened(102, 107, 6109), StairsUp(111, 113, 640722), StairsDown(33, 35, 701011),
    Chest(96, 49, 6174),           Chest(27, 75, 6175),        Chest(31, 75, 6176),
    Chest(74, 54, 6177),           Chest(65, 98, 6178),        Chest(61, 90, 6179),
    Chest(115, 108, 6180),         Chest(84, 79, 6181),        Chest(36, 100, 6182),
    Chest(96, 36, 6183),           Chest(68, 88, 6184),        Chest(101, 87, 6185),
    Chest(50, 113, 6187),          Chest(63, 61, 6188),        Chest(87, 48, 6189),
    Chest(39, 48, 6190),           Chest(87, 38, 6191),        Chest(85, 62, 6192),
    Chest(105, 52, 6193),          Chest(74, 42, 6194),        Chest(27, 50, 6195),
    Chest(41, 100, 6196),          Chest(68, 81, 6197),        Chest(35, 55, 6198),
    Chest(27, 114, 6199),
};
// Six of the turn tiles lie on row 47 and alternate right and left, from x = 100 down to x = 40.
// The seventh, at (70, 77), turns up.
inline constexpr FloorMarkerEntry kFloor6_3[] = {
    Light(70, 96, 6200),       LightSpent(70, 96, 6200), Light(76, 73, 6201), LightSpent(76, 73, 6201),
    StairsUp(70, 102, 340352), TurnUp(70, 77),           TurnRight(100, 47),  TurnLeft(92, 47),
    TurnRight(75, 47),         TurnLeft(65, 47),         TurnRight(48, 47),   TurnLeft(40, 47),
    Chest(47, 50, 6283),       Chest(93, 50, 6284),      Chest(47, 96, 6285), Chest(57, 84, 6286),
    Chest(93, 44, 6287),       Chest(45, 101, 6288),     Chest(53, 95, 6289), Chest(47, 74, 6290),
    Chest(58, 104, 6291),      Chest(48, 44, 6292),      Chest(36, 51, 6293), Chest(59, 66, 6294),
    Chest(73, 99, 6295),       Chest(75, 80, 6296),      Chest(40, 43, 6297), Chest(79, 71, 6298),
    Chest(69, 74, 6299),
};
// 1171161 has seven digits because the arrival x is above 99: it is (117, 116) with facing 1, one
// cell from the stairs up of floor 2 at (117, 117).
inline constexpr FloorMarkerEntry kFloor7_1[] = {
    StairsDown(54, 54, 1171161), Chest(46, 63, 7088),  Chest(63, 46, 7089), Chest(73, 56, 7090), Chest(77, 105, 7091),
    Chest(72, 70, 7092),         Chest(102, 47, 7093), Chest(78, 64, 7094), Chest(57, 61, 7095), Chest(90, 47, 7096),
    Chest(83, 97, 7097),         Chest(88, 84, 7098),  Chest(75, 81, 7099),
};
// 510502 leads down to (51, 50) with facing 2. The list of floor 3 has no stairs entry, so there
// is no marker there to compare this cell with when it is changed.
inline constexpr FloorMarkerEntry kFloor7_2[] = {
    StairsUp(117, 117, 550542), StairsDown(44, 40, 510502), Chest(47, 70, 7176),  Chest(59, 58, 7177),
    Chest(40, 62, 7178),        Chest(49, 53, 7179),        Chest(39, 70, 7180),  Chest(61, 73, 7181),
    Chest(95, 109, 7182),       Chest(89, 45, 7183),        Chest(70, 67, 7184),  Chest(108, 58, 7185),
    Chest(97, 54, 7186),        Chest(121, 46, 7187),       Chest(91, 84, 7188),  Chest(90, 36, 7189),
    Chest(46, 108, 7190),       Chest(109, 118, 7191),      Chest(66, 63, 7192),  Chest(46, 82, 7193),
    Chest(115, 93, 7194),       Chest(50, 93, 7195),        Chest(65, 105, 7196), Chest(83, 114, 7197),
    Chest(43, 114, 7198),       Chest(48, 112, 7199),
};
// Sixteen chests, 7284 to 7299, without a guard: list order and slot order agree, with chest 7284
// in slot 0 and 7299 in slot 15.
inline constexpr FloorMarkerEntry kFloor7_3[] = {
    Chest(108, 108, 7284), Chest(90, 113, 7285), Chest(92, 79, 7286), Chest(53, 86, 7287),
    Chest(66, 107, 7288),  Chest(78, 99, 7289),  Chest(56, 89, 7290), Chest(60, 47, 7291),
    Chest(97, 75, 7292),   Chest(90, 97, 7293),  Chest(67, 78, 7294), Chest(79, 64, 7295),
    Chest(80, 76, 7296),   Chest(69, 71, 7297),  Chest(99, 57, 7298), Chest(62, 84, 7299),
};
// The stairs down point to (81, 80) with facing 2. They come before the ten chests and hold slot
// 0, as no entry of the list depends on a flag.
inline constexpr FloorMarkerEntry kFloor8_1[] = {
    StairsDown(38, 69, 810802), Chest(87, 36, 8090), Chest(87, 102, 8091), Chest(79, 47, 8092),
    Chest(35, 58, 8093),        Chest(67, 46, 8094), Chest(85, 44, 8095),  Chest(39, 74, 8096),
    Chest(89, 58, 8097),        Chest(83, 51, 8098), Chest(60, 106, 8099),
};
inline constexpr FloorMarkerEntry kFloor8_2[] = {
    Chest(122, 58, 8184), Chest(122, 92, 8185), Chest(108, 75, 8186),  Chest(106, 59, 8187),
    Chest(106, 72, 8188), Chest(91, 69, 8189),  Chest(82, 92, 8190),   Chest(93, 92, 8191),
    Chest(119, 80, 8192), Chest(95, 54, 8193),  Chest(106, 100, 8194), Chest(118, 98, 8195),
    Chest(102, 84, 8196), Chest(103, 60, 8197), Chest(74, 99, 8198),   Chest(76, 80, 8199),
};
// The chest numbers rise in list order, 8284 to 8299, so a chest put in the middle would move the
// slots of those after it even though their numbers stay the same.
inline constexpr FloorMarkerEntry kFloor8_3[] = {
    Chest(110, 47, 8284), Chest(110, 101, 8285), Chest(123, 74, 8286), Chest(49, 63, 8287),
    Chest(98, 92, 8288),  Chest(50, 71, 8289),   Chest(55, 70, 8290),  Chest(65, 58, 8291),
    Chest(106, 41, 8292), Chest(43, 59, 8293),   Chest(100, 58, 8294), Chest(36, 89, 8295),
    Chest(110, 65, 8296), Chest(84, 99, 8297),   Chest(124, 82, 8298), Chest(123, 96, 8299),
};

// The row of story markers on floor 1 of dungeon 1, placed after that floor's own list on every entry, so the floor's
// markers keep their slots (0 to 51 in a new game) and the row takes the 76 after them: without it the story events
// of dungeons 5 to 10, which stand only here, could never start. Those of dungeons 2 and 4 stand here as well, and so
// do the town scenes 151 to 158.
// Where no cell is given, the markers that the story needs take free rows: dungeon 8's events row 116 (between
// dungeon 7's and dungeon 9's) in the order of their numbers, and the town scenes that the town never plays itself
// (144 and 145, which open dungeons 5 to 7, and 150, which opens dungeon 9) row 100.
inline constexpr FloorMarkerEntry kStoryRow[] = {
    // Town scenes, row 100.
    Story(100, 100, 144, 0),
    Story(101, 100, 145, 0),
    Story(102, 100, 150, 0),
    // Dungeon 2, row 104.
    Story(104, 104, 2010, 0),
    Story(106, 104, 2011, 0),
    Story(108, 104, 2110, 0),
    Story(111, 104, 2111, 0),
    Story(112, 104, 2112, 0),
    // Dungeon 4, row 108.
    Story(106, 108, 4010, 0),
    Story(107, 108, 4011, 0),
    Story(108, 108, 4110, 0),
    Story(109, 108, 4111, 0),
    Story(110, 108, 4112, 0),
    Story(111, 108, 4113, 0),
    Story(112, 108, 4210, 0),
    Story(113, 108, 4211, 0),
    Story(114, 108, 4212, 0),
    // Dungeon 5, row 110.
    Story(100, 110, 5010, 0),
    Story(101, 110, 5011, 0),
    Story(102, 110, 5012, 0),
    Story(103, 110, 5013, 0),
    Story(104, 110, 5110, 0),
    Story(105, 110, 5111, 0),
    Story(106, 110, 5112, 0),
    Story(107, 110, 5113, 0),
    Story(108, 110, 5210, 0),
    Story(109, 110, 5211, 0),
    // Dungeon 6, row 112.
    Story(100, 112, 6010, 0),
    Story(101, 112, 6011, 0),
    Story(102, 112, 6110, 0),
    Story(103, 112, 6111, 0),
    Story(104, 112, 6210, 0),
    Story(105, 112, 6211, 0),
    Story(106, 112, 6212, 0),
    // Dungeon 7, row 114.
    Story(100, 114, 7010, 0),
    Story(101, 114, 7011, 0),
    Story(102, 114, 7110, 0),
    Story(103, 114, 7111, 0),
    Story(104, 114, 7210, 0),
    Story(105, 114, 7211, 0),
    Story(106, 114, 7212, 0),
    // Dungeon 8, row 116.
    Story(100, 116, 8010, 0),
    Story(101, 116, 8011, 0),
    Story(102, 116, 8015, 0),
    Story(103, 116, 8110, 0),
    Story(104, 116, 8111, 0),
    Story(105, 116, 8112, 0),
    Story(106, 116, 8113, 0),
    Story(107, 116, 8210, 0),
    Story(108, 116, 8211, 0),
    Story(109, 116, 8212, 0),
    Story(110, 116, 8213, 0),
    // Dungeon 9 and the town scenes 151 to 155, row 118.
    Story(100, 118, 9010, 0),
    Story(101, 118, 9011, 0),
    Story(102, 118, 151, 0),
    Story(103, 118, 9012, 0),
    Story(104, 118, 152, 0),
    Story(105, 118, 9110, 0),
    Story(106, 118, 9111, 0),
    Story(107, 118, 153, 0),
    Story(108, 118, 9210, 0),
    Story(109, 118, 9211, 0),
    Story(110, 118, 9310, 0),
    Story(111, 118, 154, 0),
    Story(112, 118, 9311, 0),
    Story(113, 118, 155, 0),
    // Dungeon 10 and the town scenes 156 to 158, row 120.
    Story(100, 120, 10010, 0),
    Story(101, 120, 156, 0),
    Story(102, 120, 10011, 0),
    Story(103, 120, 157, 0),
    Story(104, 120, 10111, 0),
    Story(105, 120, 10211, 0),
    Story(106, 120, 10310, 0),
    Story(107, 120, 158, 0),
    Story(108, 120, 10311, 0),
    Story(109, 120, 10312, 0),
};

} // namespace floor_list_entries

// Dungeons 1..8, floors 1..3; an empty span marks a floor without a list.
inline constexpr std::span<const FloorMarkerEntry> kFloorMarkerLists[8][3] = {
    {floor_list_entries::kFloor1_1, floor_list_entries::kFloor1_2, floor_list_entries::kFloor1_3},
    {floor_list_entries::kFloor2_1, floor_list_entries::kFloor2_2, {}},
    {floor_list_entries::kFloor3_1, {}, {}},
    {floor_list_entries::kFloor4_1, floor_list_entries::kFloor4_2, floor_list_entries::kFloor4_3},
    {floor_list_entries::kFloor5_1, floor_list_entries::kFloor5_2, floor_list_entries::kFloor5_3},
    {floor_list_entries::kFloor6_1, floor_list_entries::kFloor6_2, floor_list_entries::kFloor6_3},
    {floor_list_entries::kFloor7_1, floor_list_entries::kFloor7_2, floor_list_entries::kFloor7_3},
    {floor_list_entries::kFloor8_1, floor_list_entries::kFloor8_2, floor_list_entries::kFloor8_3},
};

// The list of floor `floor` of dungeon `dungeon`; empty for a floor without one. Header-only so the content kit can
// read it without linking the game.
constexpr std::span<const FloorMarkerEntry> FloorMarkerList(int dungeon, int floor) {
    // The test has to come before the lookup, as the table is indexed from 0: dungeon 0 would read
    // row -1. Dungeons 9 and 10, whose events stand only in the story row, leave here with an
    // empty span, which a caller can loop over like any other list.
    if (dungeon < 1 || dungeon > 8 || floor < 1 || floor > 3) return {};
    // The span points into constant arrays that live as long as the program, so a caller may keep
    // it. Dungeon 5, floor 2 reads [4][1]. Floor 3 of dungeon 2 and floors 2 and 3 of dungeon 3
    // pass the range test and still give an empty span.
    return kFloorMarkerLists[dungeon - 1][floor - 1];
}

// The markers placed on a floor beside its list: the row of story markers on floor 1 of dungeon 1, else none.
constexpr std::span<const FloorMarkerEntry> ExtraMarkerList(int dungeon, int floor) {
    // Kept apart from FloorMarkerList, so a caller that wants every marker of this floor must read
    // both, this one second. In a new game that makes 52 + 76 = 128 markers. An event can stand
    // both here and on its own floor: 2010 is at (104, 104) in the row and at (62, 62) in dungeon
    // 2.
    if (dungeon == 1 && floor == 1) return floor_list_entries::kStoryRow;
    return {};
}

// A stairs param: the arrival cell x * 10000 + y * 10 + facing.
struct StairsDestination {
    // In the lists the facing points away from the stairs that lead back. Arriving one cell lower
    // in y goes with 1, one higher in x with 2, one higher in y with 4 and one lower in x with 8.
    // A new destination should keep cell and facing in step.
    int x, y, facing;
};
constexpr StairsDestination DecodeStairs(int param) {
    // Division and remainder bind equally and run left to right, so the middle term drops the
    // facing first and then keeps three digits. 1041048 gives x = 104, y = 104104 % 1000 = 104 and
    // facing 8. The packing holds for y from 0 to 999 and a facing of one digit; nothing is
    // checked here.
    return {param / 10000, param / 10 % 1000, param % 10};
}

} // namespace markers

// The numbers of the town scenes and story events: the events that play a scene with a text file of their own.
// Constant data of the game, also read by the content kit, which writes a text file for each.
#pragma once

#include <iterator>

namespace scene_events {

inline constexpr int kTownScenes[] = {
    101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119,
    120, 121, 122, 123, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139,
    140, 141, 142, 143, 144, 145, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159,
};

// Written without leading zeros: 1025 is event 01025.
inline constexpr int kStoryEvents[] = {
    1025, 1026, 1027, 1028, 1029, 1030, 1031, 1032, 1033, 1034, 1035,  1036,  1037,  1038,  1039,  1040,  1110,  1111,
    1112, 1113, 1114, 1115, 1116, 1211, 1212, 1213, 1214, 1215, 1216,  2010,  2011,  2110,  2111,  2112,  3011,  3012,
    3013, 3014, 3015, 3016, 3017, 4010, 4011, 4110, 4111, 4112, 4113,  4210,  4211,  4212,  5010,  5011,  5012,  5013,
    5110, 5111, 5112, 5113, 5114, 5115, 5116, 5117, 5118, 5119, 5210,  5211,  6010,  6011,  6110,  6111,  6210,  6211,
    6212, 7010, 7011, 7110, 7111, 7210, 7211, 7212, 8010, 8011, 8015,  8110,  8111,  8112,  8113,  8210,  8211,  8212,
    8213, 9010, 9011, 9012, 9110, 9111, 9210, 9211, 9310, 9311, 10010, 10011, 10111, 10211, 10310, 10311, 10312,
};

static_assert(std::size(kTownScenes) == 56);
static_assert(std::size(kStoryEvents) == 107);

} // namespace scene_events

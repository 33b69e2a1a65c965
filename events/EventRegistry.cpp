// The event registry: the 197 event classes with their marker attributes, checked at compile time, and the
// number-indexed lookup that the factory and every class constructor read.
#include "events/EventRegistry.h"

#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/d01/StoryEvents_D01.h"
#include "events/d02/StoryEvents_D02.h"
#include "events/d03/StoryEvents_D03.h"
#include "events/d04/StoryEvents_D04.h"
#include "events/d05/StoryEvents_D05.h"
#include "events/d06/StoryEvents_D06.h"
#include "events/d07/StoryEvents_D07.h"
#include "events/d08/StoryEvents_D08.h"
#include "events/d09/StoryEvents_D09.h"
#include "events/d10/StoryEvents_D10.h"
#include "events/markers/MarkerEvents.h"
#include "events/town/TownScenes.h"
#include "system/CGameSystem.h"

#include <array>
#include <cstddef>
#include <cstdint>

// Named, not anonymous: the event folder is compiled as unity batches.
namespace eventregistry {

// The triggers the classes use (no class starts by OK on its own cell).
constexpr int kNone = TRIGGER_NONE, kStepOn = TRIGGER_STEP_ON, kFacing = TRIGGER_CONFIRM_FACING;

// One row per class, in number order (kept out of the formatter's reach: one line per row).
// clang-format off
constexpr EventClassRow kEventClasses[] = {
    // Generic markers.
    {.number = 1, .blocks = 0, .trigger = kStepOn, .symbol = 3, .battleLink = false, .make = MakeEvent_00001},
    {.number = 2, .blocks = 0, .trigger = kStepOn, .symbol = 4, .battleLink = false, .make = MakeEvent_00002},
    {.number = 3, .blocks = 0, .trigger = kStepOn, .symbol = 5, .battleLink = false, .make = MakeEvent_00003},
    {.number = 4, .blocks = 0, .trigger = kNone, .symbol = 6, .battleLink = false, .make = MakeEvent_00004},
    {.number = 5, .blocks = 0, .trigger = kStepOn, .symbol = 7, .battleLink = false, .make = MakeEvent_00005},
    {.number = 6, .blocks = 0, .trigger = kNone, .symbol = 8, .battleLink = false, .make = MakeEvent_00006},
    {.number = 9, .blocks = 0, .trigger = kStepOn, .symbol = 13, .battleLink = false, .make = MakeEvent_00009},
    {.number = 10, .blocks = 0, .trigger = kStepOn, .symbol = 14, .battleLink = false, .make = MakeEvent_00010},
    {.number = 11, .blocks = 0, .trigger = kStepOn, .symbol = 11, .battleLink = false, .make = MakeEvent_00011},
    {.number = 12, .blocks = 0, .trigger = kNone, .symbol = 12, .battleLink = false, .make = MakeEvent_00012},
    {.number = 13, .blocks = 0, .trigger = kStepOn, .symbol = 13, .battleLink = false, .make = MakeEvent_00013},
    {.number = 14, .blocks = 0, .trigger = kStepOn, .symbol = 13, .battleLink = false, .make = MakeEvent_00014},
    {.number = 15, .blocks = 1, .trigger = kFacing, .symbol = 15, .battleLink = false, .make = MakeEvent_00015},
    {.number = 16, .blocks = 0, .trigger = kStepOn, .symbol = 16, .battleLink = false, .make = MakeEvent_00016},
    {.number = 17, .blocks = 0, .trigger = kStepOn, .symbol = 17, .battleLink = false, .make = MakeEvent_00017},
    {.number = 18, .blocks = 0, .trigger = kStepOn, .symbol = 18, .battleLink = false, .make = MakeEvent_00018},
    {.number = 19, .blocks = 0, .trigger = kStepOn, .symbol = 19, .battleLink = false, .make = MakeEvent_00019},
    {.number = 20, .blocks = 1, .trigger = kFacing, .symbol = 23, .battleLink = false, .make = MakeEvent_00020},
    {.number = 21, .blocks = 0, .trigger = kStepOn, .symbol = 20, .battleLink = false, .make = MakeEvent_00021},
    {.number = 22, .blocks = 0, .trigger = kStepOn, .symbol = 24, .battleLink = false, .make = MakeEvent_00022},
    {.number = 23, .blocks = 0, .trigger = kStepOn, .symbol = 25, .battleLink = false, .make = MakeEvent_00023},
    {.number = 24, .blocks = 0, .trigger = kStepOn, .symbol = 26, .battleLink = false, .make = MakeEvent_00024},
    {.number = 25, .blocks = 0, .trigger = kStepOn, .symbol = 27, .battleLink = false, .make = MakeEvent_00025},
    {.number = 26, .blocks = 1, .trigger = kFacing, .symbol = 28, .battleLink = false, .make = MakeEvent_00026},
    {.number = 27, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00027},
    // Town scenes.
    {.number = 101, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00101},
    {.number = 102, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00102},
    {.number = 103, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00103},
    {.number = 104, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00104},
    {.number = 105, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00105},
    {.number = 106, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00106},
    {.number = 107, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00107},
    {.number = 108, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00108},
    {.number = 109, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00109},
    {.number = 110, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00110},
    {.number = 111, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00111},
    {.number = 112, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00112},
    {.number = 113, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00113},
    {.number = 114, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00114},
    {.number = 115, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00115},
    {.number = 116, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00116},
    {.number = 117, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00117},
    {.number = 118, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00118},
    {.number = 119, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00119},
    {.number = 120, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00120},
    {.number = 121, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00121},
    {.number = 122, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00122},
    {.number = 123, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00123},
    {.number = 125, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00125},
    {.number = 126, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00126},
    {.number = 127, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = false, .make = MakeEvent_00127},
    {.number = 128, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00128},
    {.number = 129, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00129},
    {.number = 130, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00130},
    {.number = 131, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00131},
    {.number = 132, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00132},
    {.number = 133, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00133},
    {.number = 134, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00134},
    {.number = 135, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00135},
    {.number = 136, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00136},
    {.number = 137, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00137},
    {.number = 138, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00138},
    {.number = 139, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00139},
    {.number = 140, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00140},
    {.number = 141, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_00141},
    {.number = 142, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = true, .make = MakeEvent_00142},
    {.number = 143, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_00143},
    {.number = 144, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = false, .make = MakeEvent_00144},
    {.number = 145, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_00145},
    {.number = 148, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_00148},
    {.number = 149, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_00149},
    {.number = 150, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_00150},
    {.number = 151, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_00151},
    {.number = 152, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_00152},
    {.number = 153, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_00153},
    {.number = 154, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_00154},
    {.number = 155, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_00155},
    {.number = 156, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_00156},
    {.number = 157, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_00157},
    {.number = 158, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_00158},
    {.number = 159, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_00159},
    // Obstacles and the inspection point.
    {.number = 901, .blocks = 1, .trigger = kNone, .symbol = 51, .battleLink = false, .make = MakeEvent_00901},
    {.number = 902, .blocks = 1, .trigger = kNone, .symbol = 52, .battleLink = false, .make = MakeEvent_00902},
    {.number = 903, .blocks = 1, .trigger = kNone, .symbol = 53, .battleLink = false, .make = MakeEvent_00903},
    {.number = 904, .blocks = 1, .trigger = kNone, .symbol = 54, .battleLink = false, .make = MakeEvent_00904},
    {.number = 905, .blocks = 1, .trigger = kNone, .symbol = 55, .battleLink = false, .make = MakeEvent_00905},
    {.number = 906, .blocks = 1, .trigger = kNone, .symbol = 56, .battleLink = false, .make = MakeEvent_00906},
    {.number = 907, .blocks = 1, .trigger = kNone, .symbol = 57, .battleLink = false, .make = MakeEvent_00907},
    {.number = 908, .blocks = 1, .trigger = kNone, .symbol = 58, .battleLink = false, .make = MakeEvent_00908},
    {.number = 921, .blocks = 1, .trigger = kFacing, .symbol = 0, .battleLink = false, .make = MakeEvent_00921},
    // Story events of dungeon 1.
    {.number = 1025, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = true, .make = MakeEvent_01025},
    {.number = 1026, .blocks = 0, .trigger = kStepOn, .symbol = 2, .battleLink = true, .make = MakeEvent_01026},
    {.number = 1027, .blocks = 0, .trigger = kStepOn, .symbol = 2, .battleLink = true, .make = MakeEvent_01027},
    {.number = 1028, .blocks = 0, .trigger = kStepOn, .symbol = 2, .battleLink = true, .make = MakeEvent_01028},
    {.number = 1029, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_01029},
    {.number = 1030, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_01030},
    {.number = 1031, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_01031},
    {.number = 1032, .blocks = 1, .trigger = kFacing, .symbol = 21, .battleLink = false, .make = MakeEvent_01032},
    {.number = 1033, .blocks = 1, .trigger = kFacing, .symbol = 22, .battleLink = false, .make = MakeEvent_01033},
    {.number = 1034, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = false, .make = MakeEvent_01034},
    {.number = 1035, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = false, .make = MakeEvent_01035},
    {.number = 1036, .blocks = 0, .trigger = kStepOn, .symbol = 2, .battleLink = true, .make = MakeEvent_01036},
    {.number = 1037, .blocks = 0, .trigger = kStepOn, .symbol = 2, .battleLink = true, .make = MakeEvent_01037},
    {.number = 1038, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_01038},
    {.number = 1039, .blocks = 1, .trigger = kFacing, .symbol = 21, .battleLink = false, .make = MakeEvent_01039},
    {.number = 1040, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = false, .make = MakeEvent_01040},
    {.number = 1110, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_01110},
    {.number = 1111, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_01111},
    {.number = 1112, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = false, .make = MakeEvent_01112},
    {.number = 1113, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_01113},
    {.number = 1114, .blocks = 0, .trigger = kStepOn, .symbol = 2, .battleLink = true, .make = MakeEvent_01114},
    {.number = 1115, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_01115},
    {.number = 1116, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_01116},
    {.number = 1211, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_01211},
    {.number = 1212, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_01212},
    {.number = 1213, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_01213},
    {.number = 1214, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = false, .make = MakeEvent_01214},
    {.number = 1215, .blocks = 0, .trigger = kStepOn, .symbol = 2, .battleLink = true, .make = MakeEvent_01215},
    {.number = 1216, .blocks = 1, .trigger = kNone, .symbol = 62, .battleLink = false, .make = MakeEvent_01216},
    // Story events of dungeon 2.
    {.number = 2010, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_02010},
    {.number = 2011, .blocks = 0, .trigger = kStepOn, .symbol = 2, .battleLink = true, .make = MakeEvent_02011},
    {.number = 2110, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_02110},
    {.number = 2111, .blocks = 0, .trigger = kStepOn, .symbol = 2, .battleLink = true, .make = MakeEvent_02111},
    {.number = 2112, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_02112},
    // Story events of dungeon 3.
    {.number = 3011, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_03011},
    {.number = 3012, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_03012},
    {.number = 3013, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = false, .make = MakeEvent_03013},
    {.number = 3014, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_03014},
    {.number = 3015, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_03015},
    {.number = 3016, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = false, .make = MakeEvent_03016},
    {.number = 3017, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = false, .make = MakeEvent_03017},
    // Story events of dungeon 4.
    {.number = 4010, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = true, .make = MakeEvent_04010},
    {.number = 4011, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_04011},
    {.number = 4110, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = true, .make = MakeEvent_04110},
    {.number = 4111, .blocks = 0, .trigger = kStepOn, .symbol = 2, .battleLink = true, .make = MakeEvent_04111},
    {.number = 4112, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_04112},
    {.number = 4113, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_04113},
    {.number = 4210, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = true, .make = MakeEvent_04210},
    {.number = 4211, .blocks = 0, .trigger = kStepOn, .symbol = 2, .battleLink = true, .make = MakeEvent_04211},
    {.number = 4212, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_04212},
    // Story events of dungeon 5.
    {.number = 5010, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = true, .make = MakeEvent_05010},
    {.number = 5011, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = true, .make = MakeEvent_05011},
    {.number = 5012, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = true, .make = MakeEvent_05012},
    {.number = 5013, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_05013},
    {.number = 5110, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_05110},
    {.number = 5111, .blocks = 0, .trigger = kStepOn, .symbol = 2, .battleLink = true, .make = MakeEvent_05111},
    {.number = 5112, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_05112},
    {.number = 5113, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_05113},
    {.number = 5114, .blocks = 1, .trigger = kNone, .symbol = 62, .battleLink = false, .make = MakeEvent_05114},
    {.number = 5115, .blocks = 1, .trigger = kNone, .symbol = 62, .battleLink = false, .make = MakeEvent_05115},
    {.number = 5116, .blocks = 1, .trigger = kNone, .symbol = 62, .battleLink = false, .make = MakeEvent_05116},
    {.number = 5117, .blocks = 1, .trigger = kNone, .symbol = 62, .battleLink = false, .make = MakeEvent_05117},
    {.number = 5118, .blocks = 1, .trigger = kNone, .symbol = 62, .battleLink = false, .make = MakeEvent_05118},
    {.number = 5119, .blocks = 1, .trigger = kNone, .symbol = 62, .battleLink = false, .make = MakeEvent_05119},
    {.number = 5210, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_05210},
    {.number = 5211, .blocks = 0, .trigger = kStepOn, .symbol = 2, .battleLink = true, .make = MakeEvent_05211},
    // Story events of dungeon 6.
    {.number = 6010, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = true, .make = MakeEvent_06010},
    {.number = 6011, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_06011},
    {.number = 6110, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_06110},
    {.number = 6111, .blocks = 0, .trigger = kStepOn, .symbol = 2, .battleLink = true, .make = MakeEvent_06111},
    {.number = 6210, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_06210},
    {.number = 6211, .blocks = 0, .trigger = kStepOn, .symbol = 2, .battleLink = true, .make = MakeEvent_06211},
    {.number = 6212, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_06212},
    // Story events of dungeon 7.
    {.number = 7010, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = true, .make = MakeEvent_07010},
    {.number = 7011, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_07011},
    {.number = 7110, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_07110},
    {.number = 7111, .blocks = 0, .trigger = kStepOn, .symbol = 2, .battleLink = true, .make = MakeEvent_07111},
    {.number = 7210, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_07210},
    {.number = 7211, .blocks = 0, .trigger = kStepOn, .symbol = 2, .battleLink = true, .make = MakeEvent_07211},
    {.number = 7212, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_07212},
    // Story events of dungeon 8.
    {.number = 8010, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_08010},
    {.number = 8011, .blocks = 0, .trigger = kStepOn, .symbol = 2, .battleLink = true, .make = MakeEvent_08011},
    {.number = 8015, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_08015},
    {.number = 8110, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_08110},
    {.number = 8111, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_08111},
    {.number = 8112, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_08112},
    {.number = 8113, .blocks = 0, .trigger = kStepOn, .symbol = 2, .battleLink = true, .make = MakeEvent_08113},
    {.number = 8210, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_08210},
    {.number = 8211, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_08211},
    {.number = 8212, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_08212},
    {.number = 8213, .blocks = 0, .trigger = kStepOn, .symbol = 2, .battleLink = true, .make = MakeEvent_08213},
    // Story events of dungeon 9.
    {.number = 9010, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_09010},
    {.number = 9011, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_09011},
    {.number = 9012, .blocks = 0, .trigger = kStepOn, .symbol = 2, .battleLink = true, .make = MakeEvent_09012},
    {.number = 9110, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = true, .make = MakeEvent_09110},
    {.number = 9111, .blocks = 0, .trigger = kStepOn, .symbol = 2, .battleLink = true, .make = MakeEvent_09111},
    {.number = 9210, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = true, .make = MakeEvent_09210},
    {.number = 9211, .blocks = 0, .trigger = kStepOn, .symbol = 2, .battleLink = true, .make = MakeEvent_09211},
    {.number = 9310, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = true, .make = MakeEvent_09310},
    {.number = 9311, .blocks = 0, .trigger = kStepOn, .symbol = 2, .battleLink = true, .make = MakeEvent_09311},
    // Story events of dungeon 10.
    {.number = 10010, .blocks = 0, .trigger = kStepOn, .symbol = 0, .battleLink = true, .make = MakeEvent_10010},
    {.number = 10011, .blocks = 0, .trigger = kStepOn, .symbol = 2, .battleLink = true, .make = MakeEvent_10011},
    {.number = 10111, .blocks = 0, .trigger = kStepOn, .symbol = 2, .battleLink = true, .make = MakeEvent_10111},
    {.number = 10211, .blocks = 0, .trigger = kStepOn, .symbol = 2, .battleLink = true, .make = MakeEvent_10211},
    {.number = 10310, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_10310},
    {.number = 10311, .blocks = 0, .trigger = kStepOn, .symbol = 1, .battleLink = true, .make = MakeEvent_10311},
    {.number = 10312, .blocks = 0, .trigger = kStepOn, .symbol = 2, .battleLink = true, .make = MakeEvent_10312},
};
// clang-format on

constexpr bool AllNumbersInRange() {
    // Each number later serves as an index into the array that BuildRowIndex fills. That array has
    // EVENT_NUMBER_LAST + 1 elements, so EVENT_NUMBER_LAST itself is still allowed. 0 is refused
    // because it stands for no event elsewhere, and FindEventClass turns it down before any
    // lookup.
    for (const EventClassRow& row : kEventClasses)
        if (row.number < 1 || row.number > EVENT_NUMBER_LAST) return false;
    return true;
}

// Comparing neighbours is enough: if every number is greater than the one before it, no two rows
// anywhere in the table can be equal. A duplicate would matter because BuildRowIndex stores one
// row per number, so the later row would silently replace the earlier one. Gaps are fine: 6
// followed by 9 passes, while 9 followed by 9 or by 6 fails.
constexpr bool InNumberOrderWithoutDuplicates() {
    // Starts at the second row because each step looks back at i - 1, which for an unsigned 0
    // would wrap to a huge index.
    for (size_t i = 1; i < std::size(kEventClasses); ++i)
        if (kEventClasses[i - 1].number >= kEventClasses[i].number) return false;
    return true;
}

// CreateEvent calls make straight through the row it finds, without testing the pointer. This
// check is what allows that, so a row added without a factory stops the build instead of failing
// when its marker is placed.
constexpr bool EveryRowHasItsFactory() {
    for (const EventClassRow& row : kEventClasses)
        if (row.make == nullptr) return false;
    return true;
}

// Trigger 2 (confirm on the cell) is part of the contract but no class uses it; symbol 2 only marks battles.
constexpr bool AttributesInRange() {
    // These are the limits that the marker queries depend on. They look at each attribute mostly
    // by itself: nothing here ties blocks to trigger, although in the table each facing row also
    // blocks its cell and each step-on row leaves it open. A new row that breaks that pattern
    // would still compile.
    for (const EventClassRow& row : kEventClasses) {
        // blocks has to be exactly 0 or 1 because IsTileBlocked compares it with 1; a 2 would
        // count as open. The trigger must lie in the range from none to confirm facing, the last
        // kind that FindTriggeredEvent accepts.
        if (row.blocks < 0 || row.blocks > 1 || row.trigger < TRIGGER_NONE || row.trigger > TRIGGER_CONFIRM_FACING)
            return false;
        // The confirm-on-cell trigger lies inside the range tested above, so it needs a test of
        // its own. A class that is to use it must have this condition relaxed first. Symbols have
        // a lower limit only; there is no check that a large one has a picture.
        if (row.trigger == TRIGGER_CONFIRM_ON || row.symbol < 0) return false;
        // The rule works one way only. Symbol 2 demands a battle link, but a row with a battle
        // link may show another symbol: 1025 has symbol 0 and 1029 has symbol 1, and both are
        // linked.
        if (row.symbol == 2 && !row.battleLink) return false;
    }
    return true;
}

// Adding or removing a class means changing EVENT_CLASS_COUNT along with the table. A row lost by
// accident is caught here, since the other checks look only at rows that are present.
static_assert(std::size(kEventClasses) == EVENT_CLASS_COUNT, "the game has 197 event classes");
// Stands ahead of BuildRowIndex so that a bad number is reported by this message, before it is
// used as an array index in the constant evaluation below.
static_assert(AllNumbersInRange(), "an event class number lies outside 1..20000");
// Insert a new row at its place by number, not at the end of the table or of its group, or the
// build stops here.
static_assert(InNumberOrderWithoutDuplicates(), "an event number is listed twice or out of order");
// Tests only that a factory is given, not that it is the right one: a row copied from its
// neighbour with the neighbour's make left in would pass, and the number would then build the
// wrong class.
static_assert(EveryRowHasItsFactory(), "an event class has no factory");
// Covers blocks, trigger, symbol and the link between symbol 2 and battles in a single message, so
// the offending row has to be found by hand.
static_assert(AttributesInRange(), "an event class has marker attributes outside their ranges");

// Row index + 1 by event number, 0 for a number without a class.
constexpr std::array<uint8_t, EVENT_NUMBER_LAST + 1> BuildRowIndex() {
    // The empty braces set every element to 0, and that zero is what marks a number without a
    // class. The loop below writes only the numbers in the table, so without the zero fill the
    // gaps would have no defined meaning.
    std::array<uint8_t, EVENT_NUMBER_LAST + 1> index{};
    // Stores the position plus one so that the first row isn't mistaken for a missing class.
    // Number 1 is row 0 and stores 1. Number 9 is the seventh row, i = 6, and stores 7, while
    // elements 7 and 8 stay 0 because the table goes from 6 straight to 9.
    for (size_t i = 0; i < std::size(kEventClasses); ++i)
        index[static_cast<size_t>(kEventClasses[i].number)] = static_cast<uint8_t>(i + 1);
    return index;
}

// The largest value stored equals the class count, 197 at present. A byte holds up to 255, and a
// 256th row would be cast to 0 and look like a number without a class. Going past this limit needs
// a wider element type in both BuildRowIndex and kRowIndex.
static_assert(EVENT_CLASS_COUNT < 255, "the row index holds one byte per number");
// Computed by the compiler, so the lookup has no set-up step and works even for code that runs
// during static initialisation. It costs one byte per possible number, mostly zeros, in return for
// finding a class without a search.
constexpr std::array<uint8_t, EVENT_NUMBER_LAST + 1> kRowIndex = BuildRowIndex();

// Samples the finished index on both sides: 3, 921, 1025 and 10312 have classes, and 10312 is the
// last row of the table, while 7 and 124 are gaps inside otherwise dense runs. Giving 7 or 124 a
// class means changing this check as well.
static_assert(kRowIndex[3] != 0 && kRowIndex[7] == 0 && kRowIndex[124] == 0 && kRowIndex[921] != 0 &&
              kRowIndex[1025] != 0 && kRowIndex[10312] != 0);

} // namespace eventregistry

// Takes the class number, which isn't always the number an event carries: CreateEvent asks for 4
// when a chest numbered 3 is already done. The result points into the constant table, so it stays
// valid for the whole run and must not be deleted. Callers have to test for null, which is the
// answer for a number without a class.
const EventClassRow* FindEventClass(int classNumber) {
    // Must come before the index is read. A negative number cast to size_t would become a huge
    // index, and a number above EVENT_NUMBER_LAST would read past the end of the array. 0 ends
    // here too, so asking for no event gives no class.
    if (classNumber < 1 || classNumber > EVENT_NUMBER_LAST) return nullptr;
    const int row = eventregistry::kRowIndex[static_cast<size_t>(classNumber)];
    // Undoes the plus one from BuildRowIndex. Class 9 reads 7 and returns kEventClasses[6]; class
    // 124 reads 0 and returns null, which also keeps the index from becoming -1.
    return row == 0 ? nullptr : &eventregistry::kEventClasses[row - 1];
}

// Gives a read-only view for going through all classes in ascending number order. Nothing is
// copied, and the view stays valid for the whole run because the table has static storage.
std::span<const EventClassRow> EventClassRows() {
    return eventregistry::kEventClasses;
}

// Tells whole scenes from generic markers and obstacles by number range, and then requires that
// the number really has a class. It looks at the number alone: flags and placement play no part,
// so a scene that has already played still answers true.
bool IsSceneEvent(int number) {
    // The story range has no upper end here. That is left to FindEventClass below, which rejects
    // anything above EVENT_NUMBER_LAST.
    const bool scene = (number >= EVENT_TOWN_FIRST && number <= EVENT_TOWN_LAST) || number >= EVENT_STORY_FIRST;
    // Both ranges contain gaps, so lying inside one isn't enough: 124 has no row and gives false,
    // while 125 has one. The range test comes first and saves the lookup for other numbers.
    return scene && FindEventClass(number) != nullptr;
}

// Fills in the part that events of all classes share. It takes two numbers because they can
// differ: number is the identity that flags are looked up by, classNumber picks the attributes.
// For an opened chest built with number 3 and classNumber 4, the event keeps number 3 but gets no
// trigger and symbol 6. The placement number isn't set here; CreateEvent stamps it once the object
// exists.
void ConstructEvent(CEvent& event, CEventManager* manager, int x, int y, int number, int param, int slot,
                    int classNumber) {
    // Everything up to the dungeon is set before the class is looked up, so even an event whose
    // class isn't found knows its manager, cell and number.
    event.manager = manager;
    // The cell matters for markers: FindTriggeredEvent and IsTileBlocked compare x and y for
    // equality with the cell they are asked about, so a marker answers on one cell only.
    event.x = x;
    event.y = y;
    // This is the number whose flag decides whether the marker is armed, so it must be the number
    // asked for and not the class number. With 4 stored for an opened chest, the marker would
    // follow flag 4 instead of flag 3.
    event.number = number;
    // What param means depends on the class. For a chest CreateEvent reads it as the flag number,
    // for a sealed chest as the flag number times 100 plus a rest below 100.
    event.param = param;
    // PlaceFloorEvents passes the index at which it then stores the event, so a marker knows its
    // own place in the manager's table. The slot is still empty while this runs, because the
    // pointer is assigned only after the factory has returned.
    event.markerSlot = slot;
    // A null manager is allowed and leaves system null, and through it dungeon as well. The
    // pointer is read once, so the manager's system has to be set before events are created;
    // setting it later doesn't reach an event that already exists.
    event.system = manager ? manager->system : nullptr;
    // Taken from the system, not from the manager's own dungeon member. Without a system or a
    // dungeon it stays null, and the battle link below is then skipped.
    event.dungeon = event.system ? event.system->dungeon : nullptr;
    const EventClassRow* row = FindEventClass(classNumber);
    // For an unknown class, battle, blocks, trigger and symbol keep the values they had before the
    // call.
    if (!row) return;
    // Only linked classes get the battle, and only when a dungeon was there at construction. Code
    // that uses the battle therefore can't rely on battleLink alone: a linked event built without
    // a dungeon has battle left untouched. A class that starts to need it has to have battleLink
    // set to true in its row.
    if (row->battleLink && event.dungeon) event.battle = event.dungeon->battle;
    // Copied into the event because the manager's queries read the event and don't return to the
    // table. IsTileBlocked also wants the flag armed, so an obstacle such as 901 stops blocking as
    // soon as its flag leaves that state.
    event.blocks = row->blocks;
    // A marker with no trigger, such as obstacle 901 or the opened chest 4, is never returned by
    // FindTriggeredEvent, which rejects any kind below step-on before it compares.
    event.trigger = row->trigger;
    // Comes from the class and not from the number, so a chest done before the floor is placed
    // shows symbol 6 instead of 5.
    event.symbol = row->symbol;
}

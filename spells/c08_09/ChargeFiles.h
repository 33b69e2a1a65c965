// The frame-1 files of the charge spells and the sounds each plays on its frames.
#pragma once

#include "spells/SpellFiles.h"
#include "spells/c08_09/Character8.h"

#include <cstddef>
#include <iterator>
#include <span>

namespace character8 {

namespace chargespells {

// The files every charge spell loads in slots 0..23, by colour of the spell.
struct SpellFiles {
    // Each entry pairs a slot number with a file name, so drawing code refers to the slot, not to
    // the position in the list, and gaps are allowed. The spans own nothing; they view the
    // constexpr arrays below.
    std::span<const SpellFile> images;
    std::span<const SpellFile> sounds;
    // The slots form an unbroken run from impactFirst to impactFirst + impactCount - 1. For
    // example 3 and 3 stand for sounds 3, 4 and 5, so a table must keep its impact sounds in
    // consecutive slots.
    int impactFirst, impactCount;       // the sounds played on frame 60
    int chimeFrame = 0, chimeSound = 0; // one more sound on a frame of the charge (frame 0: none)
    // Bit n stands for slot n, so the default 0b111 picks slots 0, 1 and 2, which every sound
    // table here fills. A set bit needs a file in that slot.
    unsigned openingSlots = 0b111;      // the sound slots played on frame 1, in slot order
};

// Slots 30 to 32 hold three images in a row, the layout a glow reads when its image is given as
// 30; slots 3 to 5 form such a group too. The files of a group must stay in order.
constexpr SpellFile kImages161[] = {
    {0, "Ball02_OR"},         {1, "Blur01_RE"},         {2, "Ring02_OR"},   {3, "Blur01_RE"},  {4, "Spark01_YE"},
    {5, "Spark02_WH"},        {7, "Blur01_WH"},         {10, "Shine01_OR"}, {20, "Blur01_OR"}, {21, "SRing02Big_OR"},
    {22, "MagicCircle02_OR"}, {23, "MagicCircle03_OR"}, {30, "Blur01_RE"},  {31, "Ball02_YE"}, {32, "Blur01_OR"},
};
constexpr SpellFile kSounds161[] = {{0, "zp_sen_001.mp3"}, {1, "charge002.mp3"}, {2, "light003.mp3"},
                                    {3, "impact005.mp3"},  {4, "fire004_1.mp3"}, {5, "fire001.ogg"}};
// Slots 40 to 42 serve Animation::Bubble: it draws 40 first as the glow, then 41 or 42 over it,
// chosen at random when the bubble is spawned.
constexpr SpellFile kImages162[] = {
    {0, "Ball02_CY"},         {1, "Blur01_BL"},         {2, "Ring02_CY"},   {3, "Blur01_BL"},     {4, "Spark01_CY"},
    {5, "Spark02_WH"},        {7, "Blur01_WH"},         {10, "Shine01_CY"}, {20, "Blur01_CY"},    {21, "SRing02Big_CY"},
    {22, "MagicCircle02_CY"}, {23, "MagicCircle03_CY"}, {40, "Blur01_BL"},  {41, "Bubble02_SP1"}, {42, "Bubble03_SP1"},
};
constexpr SpellFile kSounds162[] = {{0, "zp_sen_001.mp3"}, {1, "charge002.mp3"}, {2, "light003.mp3"},
                                    {4, "water002.mp3"},   {5, "water004.mp3"},  {6, "water001.mp3"}};
// Slots 40 and 41 serve Animation::Wave, which draws 41 slightly larger underneath and 40 on top,
// so swapping the two files swaps the layers.
constexpr SpellFile kImages163[] = {
    {0, "Ball02_OR"},         {1, "Blur01_OR"},         {2, "Ring02_OR"},   {3, "Blur01_PU"},   {4, "Spark01_OR"},
    {5, "Spark02_WH"},        {7, "Blur01_WH"},         {10, "Shine01_OR"}, {20, "Blur01_OR"},  {21, "SRing02Big_OR"},
    {22, "MagicCircle02_OR"}, {23, "MagicCircle03_OR"}, {40, "Wave02_PU"},  {41, "Wave01B_OR"},
};
// The last wind sound's name is the one the spell has always loaded.
constexpr SpellFile kSounds163[] = {{0, "zp_sen_001.mp3"}, {1, "charge002.mp3"}, {2, "light003.mp3"},
                                    {4, "wind001_1.mp3"},  {5, "wind005.mp3"},   {6, "wind010.mp33"}};

// Animation::SpawnPetal sets the image to 30 and Animation::Petal draws 31 as the glow beneath it,
// so the petal and its blur must stay neighbours in this order.
constexpr SpellFile kImages164[] = {
    {0, "Ball02_OL"},         {1, "Blur01_GR"},         {2, "Ring02_OL"},   {3, "Blur01_GR"},  {4, "Spark01_OL"},
    {5, "Spark02_WH"},        {7, "Blur01_WH"},         {10, "Shine01_OL"}, {20, "Blur01_OL"}, {21, "SRing02Big_OL"},
    {22, "MagicCircle02_OL"}, {23, "MagicCircle03_OL"}, {30, "Petal05_PI"}, {31, "Blur01_PI"},
};
constexpr SpellFile kSounds164[] = {{0, "zp_sen_001.mp3"}, {1, "charge002.mp3"}, {2, "light003.mp3"},
                                    {3, "water004.mp3"},   {4, "water002.mp3"},  {5, "wind005.mp3"},
                                    {6, "magic008_1.mp3"}};
// Slots 30 and 31 form a flare pair: Animation::Flare draws a given slot and the one after it, so
// image 30 brings in 31 as its second layer.
constexpr SpellFile kImages165[] = {
    {0, "Ball02_PH"},         {1, "Blur01_PU"},         {2, "Ring02_PH"},   {3, "Blur01_PU"},  {4, "Spark01_PH"},
    {5, "Spark02_WH"},        {7, "Blur01_WH"},         {10, "Shine01_PH"}, {20, "Blur01_PU"}, {21, "SRing02Big_PH"},
    {22, "MagicCircle02_PH"}, {23, "MagicCircle03_PH"}, {30, "Fog01C_PH"},  {31, "Gear01_PH"},
};
constexpr SpellFile kSounds165[] = {
    {0, "zp_sen_001.mp3"}, {1, "charge002.mp3"}, {2, "light003.mp3"}, {3, "00026_2.ogg"}, {4, "bomb001_1.ogg"}};
// Slot 43 stands with 42 and 44 empty around it, which is the layout of a fog puff: started at
// image 42, a glow finds only its middle image. A file loaded into 42 or 44 would show in such a
// puff as well.
constexpr SpellFile kImages166[] = {
    {0, "Ball02_CY"},          {1, "Blur01_BL"},      {2, "Ring02_CY"},         {3, "Blur01_BL"},
    {4, "Spark01_CY"},         {5, "Spark02_WH"},     {7, "Blur01_WH"},         {10, "Shine01_RE"},
    {20, "Blur01_OR"},         {21, "SRing02Big_OR"}, {22, "MagicCircle02_OR"}, {23, "MagicCircle03_OR"},
    {24, "MagicCircle06_SP1"}, {30, "Blur01_BL"},     {31, "Ball02_CY"},        {32, "Blur01_BL"},
    {43, "Fog01_RE"},
};
constexpr SpellFile kSounds166[] = {{0, "zp_sen_001.mp3"}, {1, "charge002.mp3"}, {2, "light003.mp3"},
                                    {4, "water002.mp3"},   {5, "water004.mp3"},  {6, "water001.mp3"},
                                    {7, "fire004_1.mp3"},  {8, "fire001.ogg"}};
// Bubble reads slots 40 to 42 by fixed number, so those three cannot move without a change to that
// code; 60 to 62 form a separate glow group.
constexpr SpellFile kImages167[] = {
    {0, "Ball02_CY"},          {1, "Blur01_BL"},      {2, "Ring02_CY"},         {3, "Blur01_PH"},
    {4, "Spark01_PU"},         {5, "Spark02_WH"},     {7, "Blur01_WH"},         {10, "Shine01_PU"},
    {20, "Blur01_PU"},         {21, "SRing02Big_BL"}, {22, "MagicCircle02_PH"}, {23, "MagicCircle03_BL"},
    {24, "MagicCircle06_SP1"}, {40, "Blur01_PU"},     {41, "Bubble02_SP1"},     {42, "Bubble03_SP1"},
    {60, "Blur01_PU"},         {61, "Ball02_PU"},     {62, "Blur01_PH"},
};
constexpr SpellFile kSounds167[] = {{0, "zp_sen_001.mp3"},  {1, "charge002.mp3"}, {2, "light003.mp3"},
                                    {4, "water002.mp3"},    {5, "water004.mp3"},  {6, "water001.mp3"},
                                    {7, "poison001_1.ogg"}, {8, "poison002.ogg"}, {9, "poison003.ogg"}};
constexpr SpellFile kImages168[] = {
    {0, "Ball02_OL"},         {1, "Blur01_GR"},         {2, "Ring02_OL"},          {3, "Blur01_GR"},
    {4, "Spark01_OL"},        {5, "Spark02_WH"},        {10, "Shine01_OL"},        {21, "SRing02Big_OL"},
    {22, "MagicCircle02_OL"}, {23, "MagicCircle03_OL"}, {24, "MagicCircle06_SP1"}, {30, "Petal05_OL"},
    {31, "Blur01_OL"},        {40, "Wave02_PU"},        {41, "Wave01B_OR"},
};
constexpr SpellFile kSounds168[] = {{0, "zp_sen_001.mp3"}, {1, "charge002.mp3"}, {2, "light003.mp3"},
                                    {3, "water004.mp3"},   {4, "water002.mp3"},  {5, "wind005.mp3"},
                                    {6, "magic008_2.mp3"}, {7, "wind001_1.mp3"}, {8, "wind010.mp33"}};
// Slot 41 is again a lone middle image, for a puff started at 40. That leaves no room here for
// waves or bubbles, which read 40 and 41 by number.
constexpr SpellFile kImages169[] = {
    {0, "Ball02_OR"},          {1, "Blur01_RE"},      {2, "Ring02_OR"},         {3, "Blur01_GR"},
    {4, "Spark01_OL"},         {5, "Spark02_WH"},     {7, "Blur01_WH"},         {10, "Shine01_RE"},
    {20, "Blur01_OLRE"},       {21, "SRing02Big_OR"}, {22, "MagicCircle02_OR"}, {23, "MagicCircle03_RE"},
    {24, "MagicCircle06_SP1"}, {30, "Petal05_OL"},    {31, "Blur01_GR"},        {41, "Fog01_RE"},
    {50, "Blur01_RE"},         {51, "Ball02_OR"},     {52, "Blur01_RE"},
};
constexpr SpellFile kSounds169[] = {{0, "zp_sen_001.mp3"}, {1, "charge002.mp3"}, {2, "light003.mp3"},
                                    {4, "water002.mp3"},   {5, "fire004_1.mp3"}, {6, "magic008_2.mp3"},
                                    {7, "fire001_1.ogg"}};
constexpr SpellFile kImages170[] = {
    {0, "Ball02_PH"},          {1, "Blur01_PU"},      {2, "Ring02_PH"},         {3, "Blur01_PU"},
    {4, "Spark01_PH"},         {5, "Spark02_WH"},     {7, "Blur01_WH"},         {10, "Shine01_PH"},
    {20, "Blur01_PU"},         {21, "SRing02Big_PH"}, {22, "MagicCircle02_PH"}, {23, "MagicCircle03_PH"},
    {24, "MagicCircle06_SP1"}, {30, "Fog01C_PH"},     {31, "Gear01_PH"},        {40, "Wave02_PU"},
    {41, "Wave01B_OR"},
};
constexpr SpellFile kSounds170[] = {{0, "zp_sen_001.mp3"}, {1, "charge002.mp3"}, {2, "light003.mp3"},
                                    {3, "00026_2.ogg"},    {4, "bomb001_1.ogg"}, {5, "wind001_1.mp3"},
                                    {6, "wind005.mp3"},    {7, "wind010.mp33"}};
constexpr SpellFile kImages171[] = {
    {1, "Blur01_OR"},         {2, "Ring02_CY"},          {3, "Blur01_RE"},      {4, "Spark01_YE"},
    {5, "Spark02_WH"},        {10, "Shine01_OR"},        {14, "Shine01_RE2"},   {15, "Moon01_OR"},
    {16, "Blur01_OR"},        {20, "Blur01_PU"},         {21, "SRing02Big_CY"}, {22, "MagicCircle02_OR"},
    {23, "MagicCircle03_OR"}, {24, "MagicCircle06_SP1"}, {30, "Fog01C_CY"},     {31, "Gear01_CY"},
    {40, "Wave02_CY"},        {41, "Wave01B_CY"},        {50, "Blur01_PU"},     {51, "Ball02_OR"},
};
// Slot 3 belongs to neither the opening nor the impact run: kFiles plays it as the chime on frame
// 44, leaving slot 4 as the only impact sound.
constexpr SpellFile kSounds171[] = {
    {0, "zp_sen_001.mp3"}, {1, "charge002_1.mp3"}, {2, "light003.mp3"}, {3, "magic007.ogg"}, {4, "thunder003.mp3"}};
// LightPillars needs slot 17 for its beams and 3 to 5 for the glows its sources shed, so these
// four must stay filled.
constexpr SpellFile kImages172[] = {
    {2, "Ring02_CY"},      {3, "Blur01_BL"},         {4, "Spark01_PU"},        {5, "Spark02_WH"},
    {10, "Shine01_OR"},    {15, "Moon01_OR"},        {16, "Blur01_BL"},        {17, "Fog01C_BL"},
    {21, "SRing02Big_CY"}, {22, "MagicCircle02_BL"}, {23, "MagicCircle03_BL"}, {24, "MagicCircle06_SP1"},
    {30, "Fog01C_PU"},     {31, "Gear01_CY"},
};
constexpr SpellFile kSounds172[] = {{0, "zp_sen_001.mp3"}, {1, "charge002_1.mp3"}, {2, "light003.mp3"},
                                    {3, "magic007.ogg"},   {4, "zp_sen_002.mp3"},  {5, "light009.ogg"},
                                    {6, "light007_1.ogg"}};
constexpr SpellFile kImages173[] = {
    {0, "Ball02_PH"},         {1, "Blur01_OR"},          {2, "Ring02_CY"},        {3, "Blur01_OR"},
    {4, "Spark01_YE"},        {5, "Spark02_WH"},         {6, "MagicCircle02_PU"}, {10, "Shine01_OR"},
    {11, "Blur01_YE"},        {12, "Blur01_OR"},         {14, "Shine01_RE2"},     {15, "Moon01_OR"},
    {16, "Blur01_OR"},        {20, "Blur01_PU"},         {21, "SRing02Big_CY"},   {22, "MagicCircle02_OR"},
    {23, "MagicCircle03_OR"}, {24, "MagicCircle06_SP1"}, {30, "Fog01C_CY"},       {31, "Gear01_CY"},
    {40, "Wave02_CY"},        {41, "Wave01B_CY"},        {50, "Blur01_PU"},       {51, "Ball02_OR"},
    {60, "Shine01_RE"},       {61, "Shine01_OR"},        {62, "Shine01_YE"},      {63, "Shine01_OL"},
    {64, "Shine01_GR"},       {65, "Shine01_CY"},        {66, "Shine01_BL"},      {67, "Shine01_PU"},
    {68, "Shine01_PI"},       {70, "CLine01_OR"},        {71, "Fog01C_CY"},
};
// Only slot 6 is an impact sound; 0 to 5 all belong to the opening, which is why kFiles widens the
// opening mask for this table.
constexpr SpellFile kSounds173[] = {{0, "zp_sen_001.mp3"}, {1, "charge002_1.mp3"}, {2, "light003.mp3"},
                                    {3, "light004.mp3"},   {4, "light007.mp3"},    {5, "light009_1.ogg"},
                                    {6, "thunder003.mp3"}};

// The jewels' five colour groups of five slots from 40: jewel, its glow, the spark halo and two spark cores.
constexpr SpellFile kImages174[] = {
    {0, "Ball02_PH"},         {1, "Blur01_BL"},         {2, "Ring02_PH"},          {3, "Blur01_PU"},
    {4, "Spark01_PU"},        {5, "Spark02_WH"},        {6, "MagicCircle02_PU"},   {7, "Blur01_WH"},
    {10, "Shine01_PH"},       {11, "Blur01_BL"},        {12, "Blur01_PU"},         {13, "Blur01_WH"},
    {14, "CLine01_BL"},       {15, "Fog01C_BL"},        {20, "Blur01_PU"},         {21, "SRing02Big_PH"},
    {22, "MagicCircle02_PH"}, {23, "MagicCircle03_PH"}, {24, "MagicCircle06_SP1"}, {30, "Fog01C_PH"},
    {31, "Gear01_PH"},        {40, "Jewel01_SP1"},      {41, "Blur01_RE"},         {42, "Blur01_RE"},
    {43, "Spark01_RE"},       {44, "Spark02_WH"},       {45, "Jewel01_SP1"},       {46, "Blur01_BL"},
    {47, "Blur01_BL"},        {48, "Spark01_BL"},       {49, "Spark02_WH"},        {50, "Jewel01_SP1"},
    {51, "Blur01_YE"},        {52, "Blur01_YE"},        {53, "Spark01_PU"},        {54, "Spark02_WH"},
    {55, "Jewel01_SP1"},      {56, "Blur01_GR"},        {57, "Blur01_GR"},         {58, "Spark01_GR"},
    {59, "Spark02_WH"},       {60, "Jewel01_SP1"},      {61, "Blur01_PH"},         {62, "Blur01_PH"},
    {63, "Spark01_PU"},       {64, "Spark02_WH"},
};
// Slot 3 is empty and slot 6 is the impact sound, so the opening mask in kFiles has to skip both.
constexpr SpellFile kSounds174[] = {{0, "zp_sen_001.mp3"}, {1, "charge002_1.mp3"}, {2, "light003.mp3"},
                                    {4, "light007.mp3"},   {5, "light009_1.ogg"},  {6, "thunder003.mp3"},
                                    {7, "00026_2.ogg"}};

// Leaves the chime and openingSlots at their member defaults, so a plain row means no chime and
// opening slots 0 to 2.
constexpr SpellFiles Files(std::span<const SpellFile> images, std::span<const SpellFile> sounds, int first, int count) {
    return {.images = images, .sounds = sounds, .impactFirst = first, .impactCount = count};
}
// Replaces the whole opening mask rather than adding to it, so the caller must name slots 0 to 2
// again. It changes its own copy and returns it, so calls can be nested in a constant expression.
constexpr SpellFiles WithOpening(SpellFiles files, unsigned slots) {
    files.openingSlots = slots;
    return files;
}
// In kFiles the chosen slot 3 lies outside both the opening mask and the impact run, so the chime
// is not also played with either of them.
constexpr SpellFiles WithChime(SpellFiles files, int frame, int sound) {
    files.chimeFrame = frame;
    files.chimeSound = sound;
    return files;
}
// Row i belongs to the ChargeSpell of value i, from 161 in row 0 to 174 in row 13, so the order
// matters. In each row the opening slots, the chime and the impact run together use each loaded
// sound once. For 174 the mask 0b10110111 gives slots 0, 1, 2, 4, 5 and 7, and the impact slot is
// 6.
constexpr SpellFiles kFiles[] = {Files(kImages161, kSounds161, 3, 3),
                                 Files(kImages162, kSounds162, 4, 3),
                                 Files(kImages163, kSounds163, 4, 3),
                                 Files(kImages164, kSounds164, 3, 4),
                                 Files(kImages165, kSounds165, 3, 2),
                                 Files(kImages166, kSounds166, 4, 5),
                                 Files(kImages167, kSounds167, 4, 6),
                                 Files(kImages168, kSounds168, 3, 6),
                                 Files(kImages169, kSounds169, 4, 4),
                                 Files(kImages170, kSounds170, 3, 5),
                                 WithChime(Files(kImages171, kSounds171, 4, 1), 44, 3),
                                 WithChime(Files(kImages172, kSounds172, 4, 3), 44, 3),
                                 WithOpening(Files(kImages173, kSounds173, 6, 1), 0b111111),
                                 WithOpening(Files(kImages174, kSounds174, 6, 1), 0b10110111)};
// The check compares only the number of rows, with Spell174 as 13; two rows in the wrong order
// still compile. A spell added after 174 needs its row and a new name here.
static_assert(std::size(kFiles) == static_cast<size_t>(ChargeSpell::Spell174) + 1, "one entry per spell");

} // namespace chargespells

} // namespace character8

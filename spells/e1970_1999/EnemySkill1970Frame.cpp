/*
 * A constant table describes the skills by id: length, hit frame, dimming, files, effects and hit
 * stops. The constructor looks up its row once and registers the effects, and Animate then drives
 * every frame from it: dim the screen, load the files on frame 1, call the derived class's
 * DrawSkill, write the shake and apply the hit stops. The dimming comes first so that the skill is
 * drawn over it, and loading comes before DrawSkill because that draws with the images. Shake
 * strengths are not in the table but computed by ShakeValue from the id and frame.
 */
#include "spells/e1970_1999/EnemySkill1970Frame.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <algorithm>
#include <cstdint>

namespace enemyskill1970 {

namespace enemyskill1970frame {

// The default sound, so skills without one of their own still load something into sound slot 0.
constexpr const char* kSilence = "Content/se1/Spell/00000.ogg";

// Slots in load order.
constexpr SpellFile k1970[] = {{0, "CLine01_OR.png"},  {1, "Blur01_RE.png"},    {2, "Spark01_YE.png"},
                               {3, "Spark02_WH.png"},  {4, "Blur01_OR.png"},    {10, "SRing01_OR.png"},
                               {11, "Blur01_OR.png"},  {12, "SRing01B_OR.png"}, {13, "CLine01_RE.png"},
                               {20, "CLine02_RE.png"}, {21, "CLine02_OR.png"},  {30, "Star01_OR.png"},
                               {31, "Blur01_RE.png"}};
// Uses the same slot numbers as the table above, which lets one drawing class serve both skills
// with different colours.
constexpr SpellFile k1971[] = {{0, "CLine01_GR.png"},  {1, "Blur01_CY.png"},    {2, "Spark01_GR.png"},
                               {3, "Spark02_WH.png"},  {4, "Blur01_GR.png"},    {10, "SRing01_CY.png"},
                               {11, "Blur01_CY.png"},  {12, "SRing01B_CY.png"}, {13, "CLine01_GR.png"},
                               {20, "CLine02_GR.png"}, {21, "CLine02_GR.png"},  {30, "Star01_GR.png"},
                               {31, "Blur01_CY.png"}};
// Slot numbers have no meaning shared by all skills: 10 is a line image here but a ring in the two
// tables above. Check the drawing class before moving a slot.
constexpr SpellFile k1975[] = {{0, "CLine01_PI.png"},  {1, "Blur01_RE.png"},       {2, "Spark01_PI.png"},
                               {3, "Spark02_WH.png"},  {4, "Blur01_RE.png"},       {10, "CLine02_PI.png"},
                               {11, "CLine02_PI.png"}, {20, "SRing01_PI.png"},     {21, "SRing01B_PI.png"},
                               {30, "Spear01_RE.png"}, {40, "Koukasen02_SP1.png"}, {41, "Blur01_WH.png"}};
// Slot 4 is listed before slot 1, so the list order and the slot numbers are independent.
constexpr SpellFile k1976[] = {{0, "CLine01_PI.png"},   {4, "Blur01_RE.png"},  {1, "Blur01_RE.png"},
                               {2, "Spark01_PI.png"},   {3, "Spark02_WH.png"}, {10, "CLine02_PI.png"},
                               {11, "CLine02_RE.png"},  {12, "Blur01_RE.png"}, {20, "SRing01_PI.png"},
                               {21, "SRing01B_PI.png"}, {30, "Spear01_RE.png"}};
// Slot 60 is the image that BandSkill draws its flares with.
constexpr SpellFile k1977[] = {
    {0, "CLine01_OR.png"},      {1, "Blur01_RE.png"},   {2, "Spark01_YE.png"},   {3, "Spark02_WH.png"},
    {4, "Blur01_RE.png"},       {10, "SRing01_RE.png"}, {11, "Blur01_RE.png"},   {12, "SRing01B_RE.png"},
    {20, "CLine02_OR.png"},     {21, "CLine02_OR.png"}, {30, "HLight01_OR.png"}, {31, "Blur01_RE.png"},
    {40, "Koukasen02_SP1.png"}, {41, "SRing02_RE.png"}, {50, "Star01_RE.png"},   {60, "Shine01_OR.png"}};
// There is no slot 60 here, so this skill's style has to leave the flares off.
constexpr SpellFile k1978[] = {{0, "CLine01_GR.png"},      {1, "Blur01_CY.png"},    {2, "Spark01_GR.png"},
                               {3, "Spark02_WH.png"},      {4, "Blur01_GR.png"},    {10, "SRing01_CY.png"},
                               {11, "Blur01_CY.png"},      {12, "SRing01B_CY.png"}, {20, "CLine02_GR.png"},
                               {21, "CLine02_GR.png"},     {30, "HLight01_GR.png"}, {31, "Blur01_CY.png"},
                               {40, "Koukasen02_SP1.png"}, {41, "SRing02_GR.png"},  {50, "Star01_GR.png"}};
// Two rows of the timing table, 1979 and 1980, share this list.
constexpr SpellFile k1979[] = {{0, "CLine01_OR.png"}, {1, "Blur01_OR.png"},  {2, "Spark01_RE.png"},
                               {3, "Spark02_WH.png"}, {4, "CLine01_RE.png"}, {10, "CLine02_YE.png"},
                               {11, "CLine02_OR.png"}};
constexpr SpellFile k1981[] = {
    {0, "CLine01_OR.png"}, {1, "Blur01_OR.png"}, {2, "Spark01_RE.png"}, {3, "Spark02_WH.png"}, {4, "CLine01_RE.png"}};
constexpr SpellFile k1982[] = {{0, "CLine01_OR.png"},  {1, "Blur01_OR.png"},  {2, "Spark01_RE.png"},
                               {3, "Spark02_WH.png"},  {4, "CLine01_RE.png"}, {10, "Slash01_YE.png"},
                               {20, "CLine02_YE.png"}, {21, "CLine02_OR.png"}};
constexpr SpellFile k1983[] = {{0, "CLine01_GR.png"},  {1, "Blur01_CY.png"},       {2, "Spark01_GR.png"},
                               {3, "Spark02_WH.png"},  {4, "Blur01_GR.png"},       {10, "SRing01_CY.png"},
                               {11, "Blur01_CY.png"},  {12, "SRing01B_CY.png"},    {13, "CLine01_GR.png"},
                               {20, "CLine02_GR.png"}, {21, "CLine02_GR.png"},     {30, "HLight01_GR.png"},
                               {31, "Blur01_CY.png"},  {40, "Koukasen02_SP1.png"}, {41, "SRing02_GR.png"}};
constexpr SpellFile k1984[] = {{0, "CLine01_GR.png"},  {1, "Blur01_CY.png"},    {2, "Spark01_GR.png"},
                               {3, "Spark02_WH.png"},  {4, "Blur01_GR.png"},    {10, "SRing01_CY.png"},
                               {11, "Blur01_CY.png"},  {12, "SRing01B_CY.png"}, {13, "CLine01_GR.png"},
                               {20, "CLine02_GR.png"}, {21, "CLine02_GR.png"},  {30, "HLight01_GR.png"},
                               {31, "Blur01_CY.png"}};
constexpr SpellFile k1985[] = {{0, "CLine02_OR.png"},  {1, "CLine02_OR.png"}, {20, "Ball02_OR.png"},
                               {21, "Ball01_RE.png"},  {22, "Blur01_OR.png"}, {23, "Spark01_OR.png"},
                               {24, "Spark02_WH.png"}, {25, "Blur01_RE.png"}};
constexpr SpellFile k1986[] = {{0, "CLine02_OR.png"},  {1, "CLine02_OR.png"},   {10, "SRing01_OR.png"},
                               {11, "Blur01_RE.png"},  {12, "SRing01B_OR.png"}, {13, "CLine01_RE.png"},
                               {20, "Ball02_OR.png"},  {21, "Ball01_RE.png"},   {22, "Blur01_OR.png"},
                               {23, "Spark01_OR.png"}, {24, "Spark02_WH.png"},  {25, "Blur01_RE.png"}};
constexpr SpellFile k1987[] = {{0, "Wave02_OL.png"},  {1, "Wave01B_OL.png"},  {2, "Blur01_OL.png"},
                               {3, "SRing01_OL.png"}, {4, "Blur01_OL.png"},   {5, "Spark01_OL.png"},
                               {6, "Spark02_WH.png"}, {20, "CLine01_GR.png"}, {21, "CLine01_OL.png"},
                               {22, "Blur01_GR.png"}, {23, "Spark01_OL.png"}, {24, "Spark02_WH.png"}};
constexpr SpellFile k1988[] = {{0, "Wave02_CY.png"},  {1, "Wave01B_CY.png"}, {2, "Blur01_CY.png"},
                               {3, "Ball02_CY.png"},  {10, "Blur01_BL.png"}, {11, "Spark01_CY.png"},
                               {12, "Spark02_WH.png"}};
constexpr SpellFile k1989[] = {{0, "Wave02_OL.png"},  {1, "Blur01_OL.png"},  {2, "Spark01_YE.png"},
                               {3, "Spark02_WH.png"}, {4, "Ball02_OL.png"},  {8, "SRing01_GR.png"},
                               {9, "Ring01_GR.png"},  {10, "Wave01B_OL.png"}};
constexpr SpellFile k1990[] = {{0, "Spike01C_GR.png"}, {3, "Blur01C_OL.png"},  {4, "Blur01_CY.png"},
                               {5, "Blur01_GR.png"},   {6, "Blur01_WH.png"},   {7, "Blur01_GR.png"},
                               {8, "Spark01_OL.png"},  {9, "Spark02_WH.png"},  {10, "Line02_BL.png"},
                               {11, "SRing01_CY.png"}, {12, "SRing01B_CY.png"}};
constexpr SpellFile k1991[] = {
    {0, "IceC01C_CY.png"}, {1, "IceC02C_CY.png"},  {2, "IceC03C_CY.png"},  {3, "Blur01C_BL.png"}, {4, "Blur01_CY.png"},
    {5, "Blur01_BL.png"},  {6, "Blur01_WH.png"},   {7, "Blur01_BL.png"},   {8, "Spark01_CY.png"}, {9, "Spark02_WH.png"},
    {10, "Line02_BL.png"}, {11, "SRing01_CY.png"}, {12, "SRing01B_CY.png"}};
constexpr SpellFile k1992[] = {{0, "SRing01_YE.png"},  {1, "Blur01_OR.png"},   {2, "Blur01_RE.png"},
                               {3, "SRing01B_YE.png"}, {10, "CLine01_OR.png"}, {11, "Fog01_OR.png"},
                               {30, "CLine02_RE.png"}, {31, "CLine02_OR.png"}, {32, "Blur01_OR.png"},
                               {40, "Blur01_RE.png"},  {41, "Spark01_YE.png"}, {42, "Spark02_WH.png"}};
constexpr SpellFile k1993[] = {{0, "SRing01_PH.png"},  {1, "Blur01_PH.png"},      {2, "CLine01_PH.png"},
                               {3, "CLine02_PH.png"},  {4, "SRing02_PH.png"},     {5, "Ball01_PH.png"},
                               {6, "CLine02_PH.png"},  {7, "Blur01_PU.png"},      {8, "Spark01_PH.png"},
                               {9, "Spark02_WH.png"},  {10, "SRing01B_PH.png"},   {20, "CLine01_PU.png"},
                               {21, "CLine01_PH.png"}, {22, "Blur01_PU.png"},     {23, "Spark01_PH.png"},
                               {24, "Spark02_WH.png"}, {25, "Koukasen02_SP1.png"}};
constexpr SpellFile k1994[] = {
    {0, "SRing01_PH.png"},  {1, "Blur01_PH.png"},  {2, "CLine01_PH.png"},   {3, "CLine02_PH.png"},
    {4, "SRing02_PH.png"},  {5, "Ball01_PH.png"},  {6, "CLine02_PH.png"},   {7, "Blur01_PU.png"},
    {8, "Spark01_PH.png"},  {9, "Spark02_WH.png"}, {10, "SRing01B_PH.png"}, {20, "CLine01_PU.png"},
    {21, "CLine01_PH.png"}, {22, "Blur01_PU.png"}, {23, "Spark01_PH.png"},  {24, "Spark02_WH.png"}};
constexpr SpellFile k1995[] = {{0, "SRing01_PH.png"},  {1, "Blur01_PH.png"},      {2, "CLine01_PH.png"},
                               {3, "CLine02_PH.png"},  {4, "SRing02_PH.png"},     {5, "Ball01_PH.png"},
                               {6, "CLine02_PU.png"},  {7, "Blur01_PU.png"},      {8, "Spark01_PH.png"},
                               {9, "Spark02_WH.png"},  {10, "SRing01B_PH.png"},   {20, "CLine01_PH.png"},
                               {21, "CLine01_PU.png"}, {22, "Blur01_PU.png"},     {23, "Spark01_PH.png"},
                               {24, "Spark02_WH.png"}, {25, "Koukasen02_SP1.png"}};
// One file may fill several slots, as slots 0 and 3 do here, so that the drawing code can address
// each use separately.
constexpr SpellFile k1996[] = {{0, "Blur01_RE.png"}, {1, "Spark01_OR.png"}, {2, "Spark02_WH.png"},
                               {3, "Blur01_RE.png"}, {4, "Spark01_OR.png"}, {5, "Spark02_WH.png"},
                               {6, "Blur01_OR.png"}};
constexpr SpellFile k1997[] = {{0, "Blur01_BL.png"}, {1, "Spark01_CY.png"}, {2, "Spark02_WH.png"},
                               {3, "Blur01_BL.png"}, {4, "Spark01_CY.png"}, {5, "Spark02_WH.png"},
                               {6, "Blur01_CY.png"}};
// Slots 2 and 5 hold different colours here, while 1996 and 1997 use the same file for both.
constexpr SpellFile k1998[] = {{0, "Blur01_OR.png"}, {1, "Spark01_YE.png"}, {2, "Spark02_WH.png"},
                               {3, "Blur01_OR.png"}, {4, "Spark01_YE.png"}, {5, "Spark02_OR.png"},
                               {6, "Blur01_OR.png"}};
constexpr SpellFile k1999[] = {{0, "Bubble01_BL.png"}, {1, "Blur01_CY.png"},  {2, "Ball01_BL.png"},
                               {3, "Blur01_BL.png"},   {4, "Spark01_CY.png"}, {5, "Spark02_WH.png"}};

// The constructor passes each entry's buff id, amount and chance to AddEffect. Skills may share a
// list, as 1977, 1978 and 1983 do with this one.
constexpr EffectEntry kGaugeHalved[] = {{.buffId = 13, .amount = 10000, .chance = 48}};
constexpr EffectEntry kAtkTwoThirds[] = {{.buffId = 11, .amount = 8000, .chance = 66}};
constexpr EffectEntry kAtkLowered[] = {{.buffId = 40, .amount = -20, .chance = 60}};
// Two entries lead to two AddEffect calls, each with its own amount and chance.
constexpr EffectEntry kDefMndLowered[] = {{.buffId = 41, .amount = -36, .chance = 72},
                                          {.buffId = 43, .amount = -36, .chance = 72}};
constexpr EffectEntry kAtkMagTwoThirds[] = {{.buffId = 11, .amount = 2400, .chance = 72},
                                            {.buffId = 15, .amount = 4800, .chance = 72}};
constexpr EffectEntry kPoison[] = {{.buffId = 10, .amount = 10000, .chance = 60}};

// Frame windows with a pause length in milliseconds. A skill may have several, and Animate hands
// each of them to HitStop on every frame.
constexpr HitStopWindow kStops1975[] = {{.from = 24, .to = 28, .ms = 18}, {.from = 40, .to = 48, .ms = 18}};
constexpr HitStopWindow kStops1976[] = {{.from = 16, .to = 20, .ms = 35}};
constexpr HitStopWindow kStops1977[] = {{.from = 38, .to = 50, .ms = 18}};
constexpr HitStopWindow kStops1978[] = {{.from = 40, .to = 50, .ms = 18}};
constexpr HitStopWindow kStops1983[] = {{.from = 52, .to = 58, .ms = 18}};

// Builds a table row from the values that differ between skills, then sets the few exceptions by
// id. The spans do not own their data, so the lists passed in must live as long as the table; the
// namespace-level arrays above do.
constexpr Timing T(int id, int end, int hit, int dim, std::span<const SpellFile> images,
                   std::span<const EffectEntry> effects = {}, std::span<const HitStopWindow> stops = {}) {
    Timing t{.id = id,
             .endFrame = end,
             .hitFrame = hit,
             .dimAlpha = dim,
             .ownDim = false,
             .soundFirst = false,
             .writesShake = true,
             .sound = kSilence,
             .images = images,
             .effects = effects,
             .hitStops = stops};
    // For these ids LoadFiles loads the sound before the images instead of after them.
    if (id == 1976 || id == 1988 || id == 1990 || id == 1992) t.soundFirst = true;
    if (id == 1988) t.sound = "Content/se1/Spell/01988.ogg";
    if (id == 1992) t.sound = "Content/se1/Spell/01992.ogg";
    // Animate then leaves the shake request untouched, which is not the same as writing 0: a value
    // set elsewhere stays. ShakeValue accordingly has no case for either id.
    if (id == 1981 || id == 1998) t.writesShake = false;
    // Makes Animate compute and fill the dimming itself instead of calling DrawScreenDim.
    if (id == 1999) t.ownDim = true;
    return t;
}

// The columns are id, end frame, hit frame, dim strength, images, effects and hit stops. An empty
// pair of braces stands for no effects where hit stops follow. The first 1975 value, 74, is thus
// its end frame, and 40 its hit frame.
constexpr Timing kTimings[] = {
    T(1970, 70, 16, 200, k1970),
    T(1971, 70, 16, 200, k1971),
    T(1975, 74, 40, 210, k1975, {}, kStops1975),
    T(1976, 44, 12, 210, k1976, {}, kStops1976),
    T(1977, 70, 36, 210, k1977, kGaugeHalved, kStops1977),
    T(1978, 70, 36, 210, k1978, kGaugeHalved, kStops1978),
    T(1979, 60, 24, 220, k1979),
    T(1980, 60, 24, 220, k1979),
    T(1981, 60, 10, 200, k1981),
    T(1982, 60, 10, 200, k1982),
    T(1983, 90, 50, 210, k1983, kGaugeHalved, kStops1983),
    T(1984, 70, 16, 200, k1984, kAtkTwoThirds),
    T(1985, 76, 24, 220, k1985, kAtkLowered),
    T(1986, 70, 24, 220, k1986, kAtkLowered),
    T(1987, 52, 10, 220, k1987, kDefMndLowered),
    T(1988, 56, 18, 220, k1988),
    T(1989, 90, 40, 220, k1989, kDefMndLowered),
    T(1990, 48, 7, 220, k1990),
    T(1991, 44, 7, 220, k1991),
    T(1992, 56, 16, 220, k1992),
    T(1993, 46, 16, 220, k1993, kAtkMagTwoThirds),
    T(1994, 50, 12, 200, k1994),
    T(1995, 40, 13, 200, k1995),
    T(1996, 60, 18, 220, k1996, kPoison),
    T(1997, 60, 16, 220, k1997),
    T(1998, 56, 18, 220, k1998, kPoison),
    T(1999, 70, 30, 200, k1999, kPoison),
};

// Both ends count, so ranges that follow on from each other start one higher, as in 12 to 27 and
// 28 to 41.
constexpr bool In(int f, int from, int to) {
    return f >= from && f <= to;
}

} // namespace enemyskill1970frame

// Returns a pointer into the constant table, valid for the whole run, or null for an id with no
// row, such as 1972. The constructor reads the result at once, so a class id passed there must
// have a row.
const Timing* FindTiming(int id) {
    for (const Timing& t : enemyskill1970frame::kTimings)
        if (t.id == id) return &t;
    return nullptr;
}

// Gives the shake strength for a frame, as pieces of straight lines for each id, and 0 outside
// them. The pieces use integer arithmetic and are tested in order, so the first range that holds
// the frame wins.
int ShakeValue(int id, int f) {
    using enemyskill1970frame::In;
    switch (id) {
    case 1970:
    case 1971:
        // Holds 24 and then falls by 2 a frame. The fall starts from the held value, as 80 - 2 *
        // 28 is 24, so there is no jump.
        return In(f, 12, 27) ? 24 : In(f, 28, 41) ? 80 - 2 * f : 0;
    case 1975:
        // Two short decays from 24 to 3, on frames 16 to 23 and 24 to 31, then a stronger one from
        // 60 on the hit frame, 40, down to 4 on frame 54.
        return In(f, 16, 23) ? 72 - 3 * f : In(f, 24, 31) ? 96 - 3 * f : In(f, 40, 54) ? 220 - 4 * f : 0;
    case 1976:
        return In(f, 12, 23) ? 72 - 3 * f : 0;
    case 1977:
    case 1978:
        // Builds up by 1 every two frames, from 0 on frame 4 to 18 on frame 41; the second piece
        // starts at 10, right after the 9 of the first. It then jumps to 64 on frame 42 and decays
        // to 4.
        return In(f, 4, 23) ? (f - 4) / 2 : In(f, 24, 41) ? (f - 24) / 2 + 10 : In(f, 42, 57) ? 232 - 4 * f : 0;
    case 1979:
    case 1980:
    case 1982:
        // Steady at 30, then down by 3 a frame from 30 on frame 38 to 3 on frame 47.
        return In(f, 8, 37) ? 30 : In(f, 38, 47) ? 144 - 3 * f : 0;
    case 1983:
        // A sawtooth of eight frames, 30 on frame 15 down to 9 on frame 22 and back to 30 on frame
        // 23, followed by a separate decay from 64 on frame 52 to 4 on frame 67.
        return In(f, 15, 37) ? 30 - 3 * ((f - 15) % 8) : In(f, 52, 67) ? 272 - 4 * f : 0;
    case 1984:
        // The same sawtooth shifted by one frame, four full teeth with no decay after them.
        return In(f, 16, 47) ? 30 - 3 * ((f - 16) % 8) : 0;
    case 1985:
        return In(f, 26, 53) ? 30 : In(f, 54, 63) ? 192 - 3 * f : 0;
    case 1986:
        return In(f, 26, 45) ? 30 : In(f, 46, 55) ? 168 - 3 * f : 0;
    case 1987:
        return In(f, 16, 35) ? 108 - 3 * f : 0;
    case 1988:
        return In(f, 10, 29) ? 60 - 2 * f : 0;
    case 1989:
        // Climbs slowly from 0 to 19, then jumps to 50 on frame 50 and falls to 2 on frame 74.
        return In(f, 10, 49) ? (f - 10) / 2 : In(f, 50, 74) ? 150 - 2 * f : 0;
    case 1990:
    case 1991:
        return In(f, 10, 24) ? 50 - 2 * f : 0;
    case 1992:
        return In(f, 10, 29) ? 24 : In(f, 30, 43) ? 84 - 2 * f : 0;
    case 1993:
    case 1994:
        // The fall begins at the held 16 on frame 30 and ends at 2 on frame 37.
        return In(f, 10, 29) ? 16 : In(f, 30, 37) ? 76 - 2 * f : 0;
    case 1995:
        // A short, hard jolt: 64 on frame 16, losing 8 a frame down to 8 on frame 23.
        return In(f, 16, 23) ? 8 * (24 - f) : 0;
    case 1996:
        // Rises by 3 a frame to 27 on frame 13, peaks at 30 on frame 14 and dies away to 1 on
        // frame 43.
        return In(f, 4, 13) ? 3 * (f - 4) : In(f, 14, 43) ? 44 - f : 0;
    case 1997:
        // Holds 12, then loses 1 every two frames, reaching 1 on frame 38.
        return In(f, 8, 15) ? 12 : In(f, 16, 39) ? 12 - (f - 16) / 2 : 0;
    case 1999:
        return In(f, 20, 55) ? 6 : 0;
    default:
        return 0;
    }
}

// The table row is found before the body runs, because the effects are read from it. The skill is
// bound to its battle first and its effects are added afterwards.
EnemySkill1970::EnemySkill1970(int classId, int spellId, int param, CBattle* battle) : timing_(FindTiming(classId)) {
    Bind(battle, spellId, param, CUTIN_NONE);
    for (const EffectEntry& e : timing_->effects)
        AddEffect(e.buffId, e.amount, 0, e.chance);
}

// Exactly one of the two sound calls runs, so the sound is loaded once, into slot 0, before or
// after the images as the row says.
void EnemySkill1970::LoadFiles() {
    if (timing_->soundFirst) LoadSoundAt(0, timing_->sound);
    LoadImageFiles(*this, timing_->images, kSpellImages);
    if (!timing_->soundFirst) LoadSoundAt(0, timing_->sound);
}

// Runs one frame of the skill and returns what FrameResult makes of it. It relies on being called
// with frame 1, the only frame on which files are loaded.
int EnemySkill1970::Animate(int frame) {
    const Timing& t = *timing_;
    // Both values are copied into the members before the dimming, DrawSkill and FrameResult run.
    endFrame = t.endFrame;
    hitFrame = t.hitFrame;
    if (t.ownDim) {
        // The same parameter DrawScreenDim gives, filled by the skill itself.
        // In 64 bits and held to the platform's range: frames grow on while the battle waits for a button.
        const int64_t a = t.dimAlpha, f = frame, end = endFrame;
        // Ramps up over ten frames, holds, and ramps down over the last ten. With a strength of
        // 200 and an end of 70, frame 5 gives 100, frames 10 to 60 give 200, frame 65 gives 100
        // and frame 70 gives 0. Later frames go negative, which the clamp turns into 0.
        const int64_t p = f <= 9 ? f * (a / 10) : f <= end - 11 ? a : a - (a / 10) * (f - (end - 10));
        if (system) FillScreen(*system, 0, plat::kBlendAlpha, static_cast<int>(std::clamp<int64_t>(p, 0, 255)));
    } else {
        DrawScreenDim(frame, endFrame, t.dimAlpha);
    }
    if (frame == 1) LoadFiles();
    DrawSkill(frame);
    // Written on every frame, zeros included, so the shake stops once ShakeValue runs out.
    if (t.writesShake && system) system->shakeRequest = ShakeValue(t.id, frame);
    // The windows are not filtered here: HitStop receives the current frame together with the
    // bounds.
    for (const HitStopWindow& w : t.hitStops)
        HitStop(frame, w.from, w.to, w.ms);
    return FrameResult(frame);
}

} // namespace enemyskill1970

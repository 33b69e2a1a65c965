// Spells 161 to 174: the charge circle at the screen centre (960, 432) (172: low, at (960, 756)) with each spell's own
// layers. 161 bursts into
// embers and impact twinkles, 162 sprays bubbles composited through a screen blend, 163 spins wind waves, 164
// throws a whirl of petals, 165 shoots flares of fog and gears. The pair spells 166 to 170 add a sigil spinning to
// rest and a burst circle to the frame, and combine two of those layers (with embers and fog puffs). The hit lands
// on frame 70 (the spenders 171 to 174: 64); done from frame 120.
//
// Records of 20 ints in the spell's work area:
//   0-299      charge twinkles          300-599    converging sparks
//   600-999    impact twinkles (161, 166), bubbles (162, 167: 600-799), waves (163), petals (164, 168, 169),
//              flares (165, 170)
//   1000-1499  embers (161, 166); 167: embers 800-1499; 169: embers 1300-1599; waves of 168 and 170: 1000-1399
//   5000-5999  the petals' glows        6000-9999  glows
//   172: flares 600-999, pillar sources 1000-1099 and beams 1100-1999; 174: dark flares 600-999, the flare stream
//   1000-1199, jewels 1200-1299 and their sparks among the glows from 8000
#include "spells/c08_09/Character8.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c08_09/Character9.h"
#include "spells/c08_09/ChargeCircle.h"
#include "spells/c08_09/ChargeLayers.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <cstddef>
#include <iterator>
#include <span>

namespace character8 {

namespace chargespells {

constexpr int kHitFrame = 70, kEndFrame = 120;
constexpr int kCentreX = 960, kCentreY = 432;
constexpr int kLowCentreY = 756;
constexpr int kImpactTwinkleFirst = 600, kImpactTwinkleEnd = 1000;
constexpr int kEmberFirst = 1000, kEmberEnd = 1500;
constexpr int kBubbleFirst = 600, kBubbleEnd = 800;
constexpr int kWaveFirst = 600, kWaveEnd = 1000;
constexpr int kPairWaveFirst = 1000, kPairWaveEnd = 1400;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;
constexpr int kPetalFirst = 600, kPetalEnd = 1000;
constexpr int kPetalGlowFirst = 5000, kPetalGlowEnd = 6000;
constexpr int kFlareFirst = 600, kFlareEnd = 1000;
constexpr int kStreamFirst = 1000, kStreamEnd = 1200;
constexpr int kShadedFirst = 1400, kShadedEnd = 1800;
constexpr int kOrbFirst = 1800, kOrbEnd = 2200;
constexpr int kStreakFirst = 2200, kStreakEnd = 2500;

constexpr chargecircle::Numbers Spell163Circle() {
    chargecircle::Numbers n = chargecircle::kCharacter8;
    n.centreBurstLast = 91;
    n.warmEnd = 79;
    n.warmFade = {800, 10};
    n.shakeEnd = 110;
    return n;
}
constexpr chargecircle::Numbers kSpell163Circle = Spell163Circle();

constexpr chargecircle::Numbers Spell166Circle() {
    chargecircle::Numbers n = chargecircle::kCharacter8;
    n.warmEnd = 79;
    n.warmFade = {640, 8};
    return n;
}
constexpr chargecircle::Numbers kSpell166Circle = Spell166Circle();

// The pair spells fade their fill out by frame 79; 168 and later shake on to frame 109.
constexpr chargecircle::Numbers PairCircle(uint32_t colour, chargecircle::Ramp fade, int shakeEnd, int halo) {
    chargecircle::Numbers n = kSpell166Circle;
    n.warmColour = colour;
    n.warmFade = fade;
    n.shakeEnd = shakeEnd;
    n.glowHalo = halo;
    return n;
}
constexpr chargecircle::Numbers Spell168Circle() {
    // A core without its blur, a flash of one layer and no blur pair.
    chargecircle::Numbers n = PairCircle(0xDCDC46, {640, 8}, 110, 33);
    n.coreBlur = false;
    n.flashBlur = {1200, 10};
    n.flashWhiteLayer = false;
    n.blurPair = false;
    return n;
}
constexpr chargecircle::Numbers kPairCircles[] = {
    kSpell166Circle,
    PairCircle(0x6496FF, {720, 9}, 100, 20), // 167: azure
    Spell168Circle(),                        // 168: yellow
    PairCircle(0xFFC880, {640, 8}, 110, 50), // 169: warm
    PairCircle(0x9B32FF, {640, 8}, 110, 50), // 170: violet
};

// 171: the ring alone at the core, a flash of two equal layers (the second of an image slot never loaded), longer
// bursts, reflections under the sigil and the burst circle, and a violet fill; the hit stop on 64 to 68.
constexpr chargecircle::Numbers Spell171Circle() {
    chargecircle::Numbers n = PairCircle(0x9B32FF, {640, 8}, 110, 50);
    n.ringOnly = true;
    n.flashBlur = {1200, 10};
    n.flashWhite = {1200, 10};
    n.scatterLast = 92;
    n.centreBurstLast = 93;
    n.centreBurstFalloff = 92;
    n.stopFirst = 64;
    n.stopLast = 68;
    n.stopMs = 67;
    n.reflections = true;
    return n;
}
constexpr chargecircle::Numbers kSpell171Circle = Spell171Circle();

// 173: 171's frame with softer glow halos.
constexpr chargecircle::Numbers Spell173Circle() {
    chargecircle::Numbers n = kSpell171Circle;
    n.glowHalo = 33;
    n.glowHaloScale = 40;
    return n;
}
constexpr chargecircle::Numbers kSpell173Circle = Spell173Circle();

// 174: the full core of the single spells with an indigo fill, fewer centre glows, the sigil's reflection and the
// spenders' shake and hit stop.
constexpr chargecircle::Numbers Spell174Circle() {
    chargecircle::Numbers n = chargecircle::kCharacter8;
    n.centreBurstCount = 3;
    n.warmColour = 0x8048FF;
    n.shakeEnd = 110;
    n.stopFirst = 64;
    n.stopLast = 68;
    n.stopMs = 67;
    n.reflections = true;
    return n;
}
constexpr chargecircle::Numbers kSpell174Circle = Spell174Circle();

constexpr const chargecircle::Numbers& CircleOf(ChargeSpell which) {
    // 172 shares 171's frame, low on the screen.
    if (which == ChargeSpell::Spell171 || which == ChargeSpell::Spell172) return kSpell171Circle;
    if (which == ChargeSpell::Spell174) return kSpell174Circle;
    if (which == ChargeSpell::Spell173) return kSpell173Circle;
    if (which == ChargeSpell::Spell163) return kSpell163Circle;
    if (which >= ChargeSpell::Spell166)
        return kPairCircles[static_cast<int>(which) - static_cast<int>(ChargeSpell::Spell166)];
    return chargecircle::kCharacter8;
}

// A bubble flying out from its origin (fields 1, 2), growing and fading.
namespace bubble {
constexpr int kDistance = 3;
constexpr int kDistanceFactor = 4;
constexpr int kDirection = 5; // 1/100 degree
constexpr int kTurn = 6;
constexpr int kWidth = 7; // 1/1000
constexpr int kHeight = 8;
constexpr int kGrowth = 9;    // percent; the small ones grow past any visible size, saturating
constexpr int kRotation = 10; // 1/10 degree
constexpr int kSpin = 11;
constexpr int kAlpha = 12;
constexpr int kAlphaStep = 13;
constexpr int kImage = 14; // 41 or 42, drawn over the glow of image 40
} // namespace bubble

// A wave turning about the centre while it stretches, rising to its peak alpha and falling.
namespace wave {
constexpr int kAngle = 3; // 1/100 degree
constexpr int kSpin = 4;
constexpr int kSpinFactor = 5;
constexpr int kWidth = 8; // 1/1000
constexpr int kWidthFactor = 9;
constexpr int kHeight = 10;
constexpr int kHeightFactor = 11;
constexpr int kAlpha = 12;
constexpr int kAlphaStep = 13;
constexpr int kFading = 14;
constexpr int kPeak = 15;
} // namespace wave

// A petal on an outward spiral about its orbit centre (fields 1, 2).
namespace petal {
constexpr int kRadius = 3;
constexpr int kRadiusFactor = 4;
constexpr int kAngle = 5; // 1/100 degree
constexpr int kAngularSpeed = 6;
constexpr int kScaleX = 7; // 1/1000
constexpr int kScaleY = 8;
constexpr int kScaleFactor = 9;
constexpr int kRotation = 10; // 1/100 degree
constexpr int kRotationStep = 11;
constexpr int kAlpha = 12;
constexpr int kImage = 13; // the petal; the next slot is its glow
} // namespace petal

// A flare flying out from its origin (fields 1, 2) along a fixed direction, stretching as it goes.
namespace flare {
constexpr int kDistance = 3;
constexpr int kLength = 4;    // 1/1000
constexpr int kWidth = 5;     // drawn at width / 3300
constexpr int kDirection = 6; // 1/10 degree, also the image's rotation
constexpr int kDistanceFactor = 7;
constexpr int kLengthFactor = 8;
constexpr int kWidthFactor = 9;
constexpr int kFirstShown = 10;
constexpr int kImage = 11; // the fog; the next slot is the gear
} // namespace flare

// An orb drifting from its point, turning and shrinking, with a growing, fading halo.
namespace orb {
constexpr int kSpeed = 3;
constexpr int kSpeedDivisor = 4;
constexpr int kDirection = 5; // 1/10 degree
constexpr int kRotation = 6;  // 1/10 degree
constexpr int kSize = 7;      // 1/1000
constexpr int kRotationStep = 8;
constexpr int kSizeDivisor = 9; // size x 100 / this - 20 each frame
constexpr int kHalo = 10;
constexpr int kHaloSize = 11;
constexpr int kHaloAlpha = 12;
} // namespace orb

// A streak pulled in toward its origin (fields 1, 2) along a fixed direction, shrinking as it comes.
namespace streak {
constexpr int kDistance = 3;
constexpr int kLength = 4;
constexpr int kWidth = 5;
constexpr int kDirection = 6; // 1/10 degree, also the image's rotation
constexpr int kDivisor = 7;   // percent, of distance, length and width
constexpr int kImage = 19;    // the streak; the next slot is its glow
} // namespace streak

// The files every charge spell loads in slots 0..23, by colour of the spell.
struct SpellFiles {
    std::span<const SpellFile> images;
    std::span<const SpellFile> sounds;
    int impactFirst, impactCount;       // the sounds played on frame 60
    int chimeFrame = 0, chimeSound = 0; // one more sound on a frame of the charge (frame 0: none)
    unsigned openingSlots = 0b111;      // the sound slots played on frame 1, in slot order
};

constexpr SpellFile kImages161[] = {
    {0, "Ball02_OR"},         {1, "Blur01_RE"},         {2, "Ring02_OR"},   {3, "Blur01_RE"},  {4, "Spark01_YE"},
    {5, "Spark02_WH"},        {7, "Blur01_WH"},         {10, "Shine01_OR"}, {20, "Blur01_OR"}, {21, "SRing02Big_OR"},
    {22, "MagicCircle02_OR"}, {23, "MagicCircle03_OR"}, {30, "Blur01_RE"},  {31, "Ball02_YE"}, {32, "Blur01_OR"},
};
constexpr SpellFile kSounds161[] = {{0, "zp_sen_001.mp3"}, {1, "charge002.mp3"}, {2, "light003.mp3"},
                                    {3, "impact005.mp3"},  {4, "fire004_1.mp3"}, {5, "fire001.ogg"}};
constexpr SpellFile kImages162[] = {
    {0, "Ball02_CY"},         {1, "Blur01_BL"},         {2, "Ring02_CY"},   {3, "Blur01_BL"},     {4, "Spark01_CY"},
    {5, "Spark02_WH"},        {7, "Blur01_WH"},         {10, "Shine01_CY"}, {20, "Blur01_CY"},    {21, "SRing02Big_CY"},
    {22, "MagicCircle02_CY"}, {23, "MagicCircle03_CY"}, {40, "Blur01_BL"},  {41, "Bubble02_SP1"}, {42, "Bubble03_SP1"},
};
constexpr SpellFile kSounds162[] = {{0, "zp_sen_001.mp3"}, {1, "charge002.mp3"}, {2, "light003.mp3"},
                                    {4, "water002.mp3"},   {5, "water004.mp3"},  {6, "water001.mp3"}};
constexpr SpellFile kImages163[] = {
    {0, "Ball02_OR"},         {1, "Blur01_OR"},         {2, "Ring02_OR"},   {3, "Blur01_PU"},   {4, "Spark01_OR"},
    {5, "Spark02_WH"},        {7, "Blur01_WH"},         {10, "Shine01_OR"}, {20, "Blur01_OR"},  {21, "SRing02Big_OR"},
    {22, "MagicCircle02_OR"}, {23, "MagicCircle03_OR"}, {40, "Wave02_PU"},  {41, "Wave01B_OR"},
};
// The last wind sound's name is the one the spell has always loaded.
constexpr SpellFile kSounds163[] = {{0, "zp_sen_001.mp3"}, {1, "charge002.mp3"}, {2, "light003.mp3"},
                                    {4, "wind001_1.mp3"},  {5, "wind005.mp3"},   {6, "wind010.mp33"}};

constexpr SpellFile kImages164[] = {
    {0, "Ball02_OL"},         {1, "Blur01_GR"},         {2, "Ring02_OL"},   {3, "Blur01_GR"},  {4, "Spark01_OL"},
    {5, "Spark02_WH"},        {7, "Blur01_WH"},         {10, "Shine01_OL"}, {20, "Blur01_OL"}, {21, "SRing02Big_OL"},
    {22, "MagicCircle02_OL"}, {23, "MagicCircle03_OL"}, {30, "Petal05_PI"}, {31, "Blur01_PI"},
};
constexpr SpellFile kSounds164[] = {{0, "zp_sen_001.mp3"}, {1, "charge002.mp3"}, {2, "light003.mp3"},
                                    {3, "water004.mp3"},   {4, "water002.mp3"},  {5, "wind005.mp3"},
                                    {6, "magic008_1.mp3"}};
constexpr SpellFile kImages165[] = {
    {0, "Ball02_PH"},         {1, "Blur01_PU"},         {2, "Ring02_PH"},   {3, "Blur01_PU"},  {4, "Spark01_PH"},
    {5, "Spark02_WH"},        {7, "Blur01_WH"},         {10, "Shine01_PH"}, {20, "Blur01_PU"}, {21, "SRing02Big_PH"},
    {22, "MagicCircle02_PH"}, {23, "MagicCircle03_PH"}, {30, "Fog01C_PH"},  {31, "Gear01_PH"},
};
constexpr SpellFile kSounds165[] = {
    {0, "zp_sen_001.mp3"}, {1, "charge002.mp3"}, {2, "light003.mp3"}, {3, "00026_2.ogg"}, {4, "bomb001_1.ogg"}};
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
constexpr SpellFile kSounds171[] = {
    {0, "zp_sen_001.mp3"}, {1, "charge002_1.mp3"}, {2, "light003.mp3"}, {3, "magic007.ogg"}, {4, "thunder003.mp3"}};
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
constexpr SpellFile kSounds174[] = {{0, "zp_sen_001.mp3"}, {1, "charge002_1.mp3"}, {2, "light003.mp3"},
                                    {4, "light007.mp3"},   {5, "light009_1.ogg"},  {6, "thunder003.mp3"},
                                    {7, "00026_2.ogg"}};

constexpr SpellFiles Files(std::span<const SpellFile> images, std::span<const SpellFile> sounds, int first, int count) {
    return {images, sounds, first, count};
}
constexpr SpellFiles WithOpening(SpellFiles files, unsigned slots) {
    files.openingSlots = slots;
    return files;
}
constexpr SpellFiles WithChime(SpellFiles files, int frame, int sound) {
    files.chimeFrame = frame;
    files.chimeSound = sound;
    return files;
}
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
static_assert(std::size(kFiles) == static_cast<size_t>(ChargeSpell::Spell174) + 1, "one entry per spell");

class Animation {
public:
    Animation(CSpell& spell, ChargeSpell which)
        : s_(spell), sys_(*spell.system), which_(which),
          centreY_(which == ChargeSpell::Spell172 ? kLowCentreY : kCentreY),
          circle_(spell, CircleOf(which), kCentreX, centreY_) {}

    void Run(int f) {
        const SpellFiles& files = kFiles[static_cast<int>(which_)];
        s_.DrawScreenDim(f, kEndFrame, 220);
        if (f == 1) {
            LoadSpellFiles(s_, files.images, files.sounds);
            for (int slot = 0; slot < 32; ++slot)
                if (files.openingSlots & (1u << slot)) s_.PlaySound(slot);
        }
        if (f == files.chimeFrame) s_.PlaySound(files.chimeSound);
        if (f == 60)
            for (int slot = files.impactFirst; slot < files.impactFirst + files.impactCount; ++slot)
                s_.PlaySound(slot);
        switch (which_) {
        case ChargeSpell::Spell161:
            if (f >= 60 && f <= 71)
                for (int i = 0; i < 10; ++i)
                    circle_.SpawnTwinkle(kImpactTwinkleFirst, kImpactTwinkleEnd, f, 10);
            circle_.UpdateTwinkles(kImpactTwinkleFirst, kImpactTwinkleEnd);
            if (f >= 60 && f <= 74) circle_.SpawnEmber(kEmberFirst, kEmberEnd, f, 60);
            circle_.UpdateEmbers(kEmberFirst, kEmberEnd, 30, 32, 31);
            break;
        case ChargeSpell::Spell162:
            BubbleSpray(f);
            break;
        case ChargeSpell::Spell163:
            CentreWaves(f, kWaveFirst, kWaveEnd, 91, false);
            break;
        case ChargeSpell::Spell164:
            s_.UpdateGlowParticles(kPetalGlowFirst, kPetalGlowEnd, 30, 30);
            PetalWhirl(f);
            break;
        case ChargeSpell::Spell165:
            ImpactFlares(f);
            break;
        case ChargeSpell::Spell171:
        case ChargeSpell::Spell173:
            RunMoon(f);
            return;
        case ChargeSpell::Spell172:
            RunPillars(f);
            return;
        case ChargeSpell::Spell174:
            RunJewels(f);
            return;
        default:
            RunPair(f);
            return;
        }
        circle_.Frame(f);
    }

private:
    void SpawnBubble(bool large) {
        SpellInt* r = s_.SpawnRecord(kBubbleFirst, kBubbleEnd);
        if (!r) return;
        using namespace bubble;
        r[PARTICLE_X] = kCentreX * 100;
        r[PARTICLE_Y] = kCentreY * 100;
        r[kDistance] = (int64_t{SpellRand(100)} + 100) * 100;
        r[kDistanceFactor] = SpellRand(4) + 104;
        r[kDirection] = SpellRand(35999);
        r[kTurn] = SpellRandSigned(800);
        r[kWidth] = SpellRand(40) + (large ? 60 : 20);
        r[kHeight] = SpellRand(40) + (large ? 60 : 20);
        r[kGrowth] = large ? SpellRand(10) + 105 : SpellRand(40) + 110;
        r[kRotation] = SpellRand(35999);
        r[kSpin] = SpellRandSigned(400);
        r[kAlpha] = large ? 300 : 130;
        r[kAlphaStep] = large ? -(SpellRand(4) + 8) : -(SpellRand(3) + 4);
        r[kImage] = 41 + SpellRand(1);
    }

    void BubbleGlow(int64_t x, int64_t y, int64_t s, int64_t alpha) {
        GlowSpawn g{};
        g.x = x + SpellRandSigned(10 * s);
        g.y = y + SpellRandSigned(10 * s);
        g.speed = SpellRand(10 * s) + 100;
        g.speedDivisor = SpellRand(10) + 115;
        g.direction = SpellRandSigned(35999);
        g.directionStep = SpellRandSigned(100);
        g.rotation = SpellRand(35999);
        g.rotationStep = SpellRand(400) + 100;
        g.scale = SpellRand(3 * s) + 100;
        g.scaleDivisor = SpellRand(10) + 115;
        g.alpha = SaturateInt(alpha);
        g.alphaStep = 0;
        g.image = 3;
        SpawnGlow(s_, kGlowFirst, kGlowEnd, g);
    }

    void Bubble(SpellInt* r) {
        using namespace bubble;
        const double direction = Hundredths(r[kDirection]);
        const int64_t px = r[PARTICLE_X] + int64_t{PolarX(r[kDistance], direction)};
        const int64_t py = r[PARTICLE_Y] + int64_t{PolarY(r[kDistance], direction)};
        const double w = static_cast<double>(r[kWidth]) / 1000, h = static_cast<double>(r[kHeight]) / 1000;
        const double rotation = Tenths(r[kRotation]);
        const int image = r[kImage] == 42 ? 42 : 41;
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), w, h, rotation, s_.Image(40), 1);
        sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), w, h, rotation, s_.Image(image), 1);
        if (r[PARTICLE_AGE] < 20) {
            const int64_t s = AddSaturate64(r[kWidth], r[kHeight]);
            BubbleGlow(px, py, s, r[kAlpha]);
            BubbleGlow(r[PARTICLE_X], r[PARTICLE_Y], s, 2 * r[kAlpha]);
        }
        ++r[PARTICLE_AGE];
        r[kDistance] = r[kDistance] * r[kDistanceFactor] / 100;
        r[kDirection] += r[kTurn];
        r[kWidth] = r[kWidth] * r[kGrowth] / 100;
        r[kHeight] = r[kHeight] * r[kGrowth] / 100;
        r[kRotation] += r[kSpin];
        r[kAlpha] += r[kAlphaStep];
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    }

    // Wave A draws a height of its own; wave B is a third as high as it is wide and keeps that shape.
    void SpawnWave(int first, int end, bool flat) {
        SpellInt* r = s_.SpawnRecord(first, end);
        if (!r) return;
        using namespace wave;
        r[PARTICLE_X] = kCentreX * 100;
        r[PARTICLE_Y] = kCentreY * 100;
        r[kAngle] = SpellRand(35999);
        r[kSpin] = SpellRandSigned(600) + 100;
        r[kAlpha] = 0;
        r[kFading] = 0;
        r[kPeak] = 300;
        r[kSpinFactor] = SpellRand(flat ? 2 : 4) + 103;
        r[kWidth] = SpellRand(1200) + 300;
        r[kWidthFactor] = SpellRandSigned(5) + 100;
        if (flat) {
            r[kHeight] = r[kWidth] / 3;
            r[kHeightFactor] = r[kWidthFactor];
            r[kAlphaStep] = SpellRand(24) + 24;
        } else {
            r[kHeight] = SpellRand(1200) + 300;
            r[kHeightFactor] = SpellRandSigned(5) + 100;
            r[kAlphaStep] = SpellRand(32) + 32;
        }
    }

    void Wave(SpellInt* r, int blend) {
        using namespace wave;
        SpellBlend(blend, r[kAlpha]);
        plat::SetDrawBright(255, 255, 255);
        const double angle = Hundredths(r[kAngle]);
        const double w = static_cast<double>(r[kWidth]), h = static_cast<double>(r[kHeight]);
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        sys_.DrawTransformedImage(x, y, w / 960, h / 960, angle, s_.Image(41));
        sys_.DrawTransformedImage(x, y, w / 1000, h / 1000, angle, s_.Image(40));
        ++r[PARTICLE_AGE];
        r[kAngle] += r[kSpin];
        r[kSpin] = r[kSpin] * r[kSpinFactor] / 100;
        r[kWidth] = r[kWidth] * r[kWidthFactor] / 100;
        r[kHeight] = r[kHeight] * r[kHeightFactor] / 100;
        if (r[kFading] == 0)
            r[kAlpha] += r[kAlphaStep];
        else
            r[kAlpha] -= r[kAlphaStep];
        if (r[kAlpha] < 0) {
            r[PARTICLE_AGE] = 0;
            return;
        }
        if (r[kFading] == 0 && r[kAlpha] >= r[kPeak]) r[kFading] = 1;
    }

    // The pair spells: each one's under-layers, the sigil, the burst circle, the centre stack, the charge
    // twinkles and sparks, then each one's embers, bursts, fog puffs, glows and petals, then the fill, the shake and
    // the hit stop.
    void RunPair(int f) {
        switch (which_) {
        case ChargeSpell::Spell166:
            if (f >= 56 && f <= 79)
                for (int i = 0; i < 10; ++i)
                    circle_.SpawnTwinkle(kImpactTwinkleFirst, kImpactTwinkleEnd, f, 10, -400);
            circle_.UpdateTwinkles(kImpactTwinkleFirst, kImpactTwinkleEnd);
            break;
        case ChargeSpell::Spell167:
            BubbleSpray(f);
            break;
        case ChargeSpell::Spell168:
            CentreWaves(f, kPairWaveFirst, kPairWaveEnd, 91, false);
            break;
        case ChargeSpell::Spell170:
            CentreWaves(f, kPairWaveFirst, kPairWaveEnd, 86, true);
            ImpactFlares(f);
            break;
        default:
            break;
        }
        circle_.ChargeSigil(f);
        circle_.BurstCircle(f);
        circle_.CentreStack(f);
        circle_.ChargeTwinkles(f);
        circle_.ConvergingSparks(f);
        switch (which_) {
        case ChargeSpell::Spell166:
            Embers(f, kEmberFirst, kEmberEnd, 4, 30);
            Bursts(f);
            FogPuffs(f, 42);
            circle_.UpdateGlows();
            break;
        case ChargeSpell::Spell167:
            Embers(f, 800, 1500, 2, 60);
            Bursts(f);
            circle_.UpdateGlows();
            break;
        case ChargeSpell::Spell168:
            Bursts(f);
            circle_.UpdateGlows();
            s_.UpdateGlowParticles(kPetalGlowFirst, kPetalGlowEnd, 30, 30);
            PetalWhirl(f);
            break;
        case ChargeSpell::Spell169:
            Bursts(f);
            FogPuffs(f, 40);
            circle_.UpdateGlows();
            Embers(f, 1300, 1600, 4, 50);
            s_.UpdateGlowParticles(kPetalGlowFirst, kPetalGlowEnd, 30, 30);
            PetalWhirl(f);
            break;
        default:
            Bursts(f);
            circle_.UpdateGlows();
            break;
        }
        circle_.WarmGlowFill(f);
        circle_.CircleShakeRule(f);
        circle_.CircleHitStop(f);
    }

    // 171: wind waves under the reflected sigil and the ring, shaded twinkles, flares, the burst circle, a rising
    // moon, a flattened ground circle and shadowed orbs.
    // 173 adds streaks rushing in, a halo veil, twinkles in nine colours in place of the shaded ones, larger orbs
    // and an afterglow.
    void RunMoon(int f) {
        const bool full = which_ == ChargeSpell::Spell173;
        CentreWaves(f, kPairWaveFirst, kPairWaveEnd, 76, true, plat::kBlendAlpha);
        circle_.ChargeSigil(f);
        circle_.CentreStack(f);
        if (full) ConvergingStreaks(f);
        circle_.ChargeTwinkles(f);
        circle_.ConvergingSparks(f);
        if (!full) ShadedTwinkles(f, 75, false);
        ImpactFlares(f, 84, true);
        circle_.BurstCircle(f);
        MoonGlow(f);
        GroundCircle(f);
        if (full && f >= 60) {
            SpellBlend(plat::kBlendAlpha, 600 - 10 * (int64_t{f} - 60));
            DrawCentre(16, 6.6 + 0.0012 * (f - 60), 0);
        }
        if (full) ShadedTwinkles(f, 87, true);
        ImpactOrbs(f, full);
        if (full) AfterglowStack(f);
        Bursts(f);
        circle_.UpdateGlows();
        circle_.WarmGlowFill(f);
        circle_.CircleShakeRule(f);
        circle_.CircleHitStop(f);
    }

    // 172, low on the screen: pillars of light round an ellipse, shaded flares, a moon over two flattened circles,
    // the reflected sigil, the burst circle and the ring alone at the core, then the circles and particles of 171.
    void RunPillars(int f) {
        LightPillars(s_, f, kCentreX, centreY_);
        ImpactFlares(f, 78, true);
        SpellBlend(plat::kBlendAlpha, 600 - 5 * int64_t{f});
        if (f >= 60) DrawLow(16, 6.6 + 0.033 * (f - 60), 0);
        SpellBlend(plat::kBlendAdd, 720 - 6 * int64_t{f});
        if (f >= 60) {
            DrawLow(15, 1.2 + 0.004 * (f - 60), 0);
            DrawLow(16, 6.6 + 0.033 * (f - 60), 0);
            const double spin = Degrees(-8.0 * f);
            const double s1 = CGameSystem::TweenReal(1.8, 30, TWEEN_EASE_OUT, 3.0, f - 60) + 0.006 * (f - 60);
            sys_.DrawTransformedImage(kCentreX, centreY_, s1, s1 / 4, spin, s_.Image(22));
            const double s2 = CGameSystem::TweenReal(4.2, 30, TWEEN_EASE_OUT, 3.0, f - 60) + 0.01 * (f - 60);
            sys_.DrawTransformedImage(kCentreX, centreY_ - 32, s2, s2 / 4, spin, s_.Image(22));
        }
        circle_.ChargeSigil(f);
        circle_.BurstCircle(f);
        circle_.ChargeCore(f);
        circle_.SummonCircle(f);
        circle_.CircleTrio(f);
        circle_.ShockRing(f);
        circle_.ChargeTwinkles(f);
        circle_.ConvergingSparks(f);
        Bursts(f);
        circle_.UpdateGlows();
        circle_.WarmGlowFill(f);
        circle_.CircleShakeRule(f);
        circle_.CircleHitStop(f);
    }

    // 174: the reflected sigil over the full centre stack, a stream of flares, dark gear flares and the five jewels,
    // then the charge particles and the bursts.
    void RunJewels(int f) {
        circle_.ChargeSigil(f);
        circle_.CentreStack(f);
        if (f >= 60 && f < 94)
            for (int i = 0; i < 4; ++i)
                SpawnFlare(kStreamFirst, kStreamEnd, f, 14, {20, 120});
        s_.ForEachLive(kStreamFirst, kStreamEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { StreamFlare(r); });
        if (f >= 60 && f < 88 && f % 2 == 0)
            for (int i = 0; i < 2; ++i)
                SpawnFlare(kFlareFirst, kFlareEnd, f, 30, {10, 110});
        plat::SetDrawBright(0, 0, 0);
        s_.ForEachLive(kFlareFirst, kFlareEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { DarkFlare(r); });
        plat::SetDrawBright(255, 255, 255);
        JewelOrbit(s_, f, kCentreX, centreY_);
        circle_.ChargeTwinkles(f);
        circle_.ConvergingSparks(f);
        Bursts(f);
        circle_.UpdateGlows();
        circle_.WarmGlowFill(f);
        circle_.CircleShakeRule(f);
        circle_.CircleHitStop(f);
    }

    void DrawLow(int image, double scale, double radians) {
        DrawRotated(s_, kCentreX, centreY_, scale, radians, image);
    }

    void ShadedTwinkles(int f, int last, bool colours) {
        if (f >= 46 && f <= last)
            for (int i = 0; i < 10; ++i)
                circle_.SpawnShadedTwinkle(kShadedFirst, kShadedEnd, f, colours);
        circle_.UpdateShadedTwinkles(kShadedFirst, kShadedEnd, f, colours);
    }

    // f / 6 + 1 streaks a frame from 1 to 39, each drawn on 19 frames.
    void ConvergingStreaks(int f) {
        using namespace streak;
        if (f >= 1 && f <= 39)
            for (int i = 0; i < f / 6 + 1; ++i) {
                SpellInt* r = s_.SpawnRecord(kStreakFirst, kStreakEnd);
                if (!r) break;
                r[PARTICLE_X] = kCentreX * 100;
                r[PARTICLE_Y] = kCentreY * 100;
                const int64_t d = (int64_t{SpellRand(3200)} + 320) * 100;
                r[kDistance] = d;
                r[kLength] = d / 1000 * (SpellRand(1200) + 200) / 100;
                r[kWidth] = d / 1000;
                r[kDirection] = SpellRand(3599);
                r[kDivisor] = SpellRand(20) + 130;
                r[kImage] = 70;
            }
        s_.ForEachLive(kStreakFirst, kStreakEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double direction = Tenths(r[kDirection]);
            const int x = SpellPixels(r[PARTICLE_X] + int64_t{PolarX(r[kDistance], direction)});
            const int y = SpellPixels(r[PARTICLE_Y] + int64_t{PolarY(r[kDistance], direction)});
            const double length = static_cast<double>(r[kLength]), width = static_cast<double>(r[kWidth]);
            SpellBlend(plat::kBlendAdd, 100);
            sys_.DrawRotatedImageXY(x, y, length / 16, width / 16, direction, s_.Image(r[kImage] + 1), 1);
            SpellBlend(plat::kBlendAdd, 200);
            sys_.DrawRotatedImageXY(x, y, length / 100, width / 100, direction, s_.Image(r[kImage]), 1);
            ++r[PARTICLE_AGE];
            if (r[PARTICLE_AGE] >= 20) {
                r[PARTICLE_AGE] = 0;
                return;
            }
            r[kDistance] = r[kDistance] * 100 / r[kDivisor];
            r[kLength] = r[kLength] * 100 / r[kDivisor];
            r[kWidth] = r[kWidth] * 100 / r[kDivisor];
        });
    }

    // The moon, its blur, a dark copy and the sigil fading at the centre from frame 60.
    void AfterglowStack(int f) {
        if (f < 60) return;
        const int64_t t = int64_t{f} - 60;
        const int64_t fade = 600 - 10 * t;
        SpellBlend(plat::kBlendAdd, fade);
        DrawCentre(16, 1.6 + 0.001 * t, 0);
        DrawCentre(15, 1.6 + 0.001 * t, 0);
        SpellBlend(plat::kBlendAlpha, fade);
        plat::SetDrawBright(25, 25, 25);
        DrawCentre(15, 1.5 + 0.0008 * t, 0);
        plat::SetDrawBright(255, 255, 255);
        SpellBlend(plat::kBlendAdd, fade);
        DrawCentre(3, 4 + 0.01 * t, 0);
        SpellBlend(plat::kBlendAdd, 400 - 10 * t);
        DrawCentre(24, 0.5 + 0.00025 * t, 0);
        SpellBlend(plat::kBlendAdd, 200 - 4 * t);
        DrawCentre(24, 1 + 0.001 * t, 0);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    void DrawCentre(int image, double scale, double radians) {
        DrawRotated(s_, kCentreX, kCentreY, scale, radians, image);
    }

    void MoonGlow(int f) {
        BlendAdd(800 - 8 * int64_t{f});
        if (f < 60) return;
        for (int i = 0; i < 3; ++i)
            DrawCentre(15, 0.66 + 0.003 * (f - 60), 0);
        DrawCentre(16, 4.8 + 0.033 * (f - 60), 0);
    }

    void GroundCircle(int f) {
        BlendAdd(360 - 6 * (int64_t{f} - 60));
        if (f < 60) return;
        const double s = CGameSystem::TweenReal(1.8, 30, TWEEN_EASE_OUT, 3.0, f - 60) + 0.006 * (f - 60);
        DrawTransformed(s_, kCentreX, kCentreY, s, s / 4, Degrees(-8.0 * f), 22);
    }

    // Two orbs of kind A a frame from 64 to 80 and four of kind B to 96: a shadowed pass over all, then the lights
    // (and the halo of an orb that has one, from an image slot no spell of this family loads).
    void ImpactOrbs(int f, bool large) {
        using namespace orb;
        if (f >= 64 && f <= 80)
            for (int i = 0; i < 2; ++i)
                SpawnOrb(f, false, large);
        if (f >= 64 && f <= 96)
            for (int i = 0; i < 4; ++i)
                SpawnOrb(f, true, large);
        const auto at = [&](const SpellInt* r, int image, double scale) {
            DrawRotatedAt(s_, r, scale, Tenths(r[kRotation]), image);
        };
        s_.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double size = static_cast<double>(r[kSize]);
            plat::SetDrawBlendMode(plat::kBlendAlpha, 255);
            plat::SetDrawBright(25, 25, 25);
            if (size > 0) {
                at(r, 50, size / 800);
                at(r, 50, size / 800);
            }
            plat::SetDrawBlendMode(plat::kBlendAdd, 255);
            plat::SetDrawBright(255, 255, 255);
            if (size > 0) at(r, 51, size / 1000);
        });
        s_.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double size = static_cast<double>(r[kSize]);
            plat::SetDrawBlendMode(plat::kBlendAdd, 255);
            plat::SetDrawBright(255, 255, 255);
            if (size > 0) {
                at(r, 50, size / 1000);
                at(r, 51, size / 1000);
            }
            if (r[kHalo] >= 1) {
                SpellBlend(plat::kBlendAdd, r[kHaloAlpha]);
                at(r, 52, static_cast<double>(r[kHaloSize]) / 1000);
            }
            ++r[PARTICLE_AGE];
            const double direction = Tenths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], direction);
            r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
            r[kSpeed] = r[kSpeed] * 100 / r[kSpeedDivisor];
            r[kRotation] += r[kRotationStep];
            r[kSize] = r[kSize] * 100 / r[kSizeDivisor] - 20;
            r[kHaloSize] += 33;
            r[kHaloAlpha] -= 30;
            if (r[kSize] < 0 && r[kHaloAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    // Kind A spreads over a square about the centre, one in six large with a halo; kind B over a wide band (a
    // taller one with larger orbs when `large`), one in eleven doubled.
    void SpawnOrb(int f, bool wide, bool large) {
        SpellInt* r = s_.SpawnRecord(kOrbFirst, kOrbEnd);
        if (!r) return;
        using namespace orb;
        r[PARTICLE_X] = (int64_t{kCentreX} + SpellRandSigned(wide ? 960 : 480)) * 100;
        r[PARTICLE_Y] = (int64_t{kCentreY} + SpellRandSigned(wide ? (large ? 400 : 160) : 480)) * 100;
        r[kSpeed] = SpellRand(800);
        r[kSpeedDivisor] = SpellRand(15) + 110;
        r[kDirection] = SpellRand(3599);
        r[kRotation] = SpellRand(3599);
        const int64_t t = int64_t{f} - 60;
        if (!wide)
            r[kSize] = SpellRand(1200 - 40 * t) + 400;
        else
            r[kSize] = large ? SpellRand(2400 - 40 * t) + 400 : SpellRand(800 - 10 * t) + 100;
        r[kRotationStep] = SpellRand(4) + 20;
        r[kSizeDivisor] = SpellRand(20) + 125;
        r[kHalo] = 0;
        r[kHaloSize] = r[kSize];
        r[kHaloAlpha] = 300;
        if (!wide && SpellRand(5) == 0) {
            r[kSize] *= 3;
            r[kHaloSize] *= 3;
            r[kHalo] = 1;
        }
        if (wide && SpellRand(10) == 0) r[kSize] *= 2;
    }

    void Bursts(int f) {
        circle_.ImpactScatterBurst(f);
        circle_.ImpactCentreBurst(f);
    }

    // Embers from frame 60 to 85, `count` a frame, drawn with images first (shadow), first + 2 and first + 1.
    void Embers(int f, int first, int end, int count, int image) {
        if (f >= 60 && f <= 85)
            for (int i = 0; i < count; ++i)
                circle_.SpawnEmber(first, end, f, 60);
        circle_.UpdateEmbers(first, end, image, image + 2, image + 1);
    }

    void FogPuffs(int f, int image) {
        if (f >= 60 && f <= 89)
            for (int i = 0; i < 4; ++i)
                SpawnFogPuff(f, image);
    }

    // One small bubble a frame from 56 to 76 and one large to 85, composited through a screen blend.
    void BubbleSpray(int f) {
        if (f >= 56 && f <= 76) SpawnBubble(false);
        if (f >= 56 && f <= 85) SpawnBubble(true);
        sys_.BeginScreenBlend();
        s_.ForEachLive(kBubbleFirst, kBubbleEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Bubble(r); });
        sys_.EndScreenBlend();
    }

    // Two waves a frame from 58 to `last` (on even frames only, when `even`), drawn with `blend`.
    void CentreWaves(int f, int first, int end, int last, bool even, int blend = plat::kBlendAdd) {
        if (f >= 58 && f <= last && (!even || f % 2 == 0)) {
            SpawnWave(first, end, false);
            SpawnWave(first, end, true);
        }
        s_.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Wave(r, blend); });
    }

    void PetalWhirl(int f) {
        if (f >= 54 && f <= 80)
            for (int i = 0; i < 6; ++i)
                SpawnPetal();
        s_.ForEachLive(kPetalFirst, kPetalEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Petal(r); });
    }

    // One flare on each even frame from 60 to `last`; a shaded flare draws its fog with alpha blending, twice as
    // strong and three times as wide.
    void ImpactFlares(int f, int last = 78, bool shaded = false) {
        if (f >= 60 && f <= last && f % 2 == 0) SpawnFlare(kFlareFirst, kFlareEnd, f, 30, {10, 110});
        s_.ForEachLive(kFlareFirst, kFlareEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Flare(r, shaded); });
    }

    // A fog puff is a glow whose first and last image slots stay empty: only its middle image shows, growing while
    // it fades.
    void SpawnFogPuff(int f, int image) {
        const int64_t t = int64_t{f} - 60;
        GlowSpawn g{kCentreX * 100 + int64_t{SpellRandSigned(40000)},
                    kCentreY * 100 + int64_t{SpellRandSigned(40000)},
                    SpellRand(500 * t + 2000) + 2000,
                    SpellRand(15) + 110,
                    SpellRand(35999),
                    0,
                    SpellRand(35999),
                    SpellRand(400) + 100,
                    SpellRand(40 * t + 500) + 500,
                    98 - SpellRand(3),
                    100,
                    -5,
                    image};
        SpawnGlow(s_, kGlowFirst, kGlowEnd, g);
    }

    void SpawnPetal() {
        SpellInt* r = s_.SpawnRecord(kPetalFirst, kPetalEnd);
        if (!r) return;
        using namespace petal;
        r[PARTICLE_X] = (int64_t{kCentreX} + SpellRandSigned(80)) * 100;
        r[PARTICLE_Y] = (int64_t{kCentreY} + SpellRandSigned(80)) * 100;
        r[kRadius] = 12000 + SpellRand(36000);
        r[kRadiusFactor] = 102 + SpellRand(4);
        r[kAngle] = SpellRand(35999);
        r[kAngularSpeed] = 300 + SpellRand(900);
        r[kScaleX] = 50 + SpellRand(550);
        r[kScaleY] = 50 + SpellRand(550);
        r[kScaleFactor] = 102 + SpellRand(2);
        r[kRotation] = SpellRand(35999);
        r[kRotationStep] = SpellRand(1000);
        r[kAlpha] = 250 + SpellRand(250);
        r[kImage] = 30;
        // One petal in five flies out twice as fast and twice as large.
        if (SpellRand(4) == 0) {
            r[kRadiusFactor] = 2 * r[kRadiusFactor] - 100;
            r[kScaleX] *= 2;
            r[kScaleY] *= 2;
        }
    }

    void Petal(SpellInt* r) {
        using namespace petal;
        const double angle = Hundredths(r[kAngle]);
        const int64_t px = r[PARTICLE_X] + int64_t{PolarX(r[kRadius], angle)};
        const int64_t py = r[PARTICLE_Y] + int64_t{PolarY(r[kRadius], angle)};
        const double sx = static_cast<double>(r[kScaleX]) / 1000, sy = static_cast<double>(r[kScaleY]) / 1000;
        const double rotation = Hundredths(r[kRotation]);
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), sx, sy, rotation, s_.Image(r[kImage] + 1), 1);
        SpellBlend(plat::kBlendAlpha, r[kAlpha]);
        sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), sx, sy, rotation, s_.Image(r[kImage]), 1);
        GlowSpawn g{};
        g.x = px;
        g.y = py;
        g.speed = 100;
        g.speedDivisor = 115 + SpellRand(10);
        g.direction = SpellRand(35999);
        g.directionStep = SpellRandSigned(100);
        g.rotation = SpellRand(35999);
        g.rotationStep = 100 + SpellRand(400);
        g.scale = SaturateInt(100 + int64_t{SpellRand(r[kScaleX])});
        g.scaleDivisor = 115 + SpellRand(10);
        g.alpha = SaturateInt(r[kAlpha]);
        g.alphaStep = 0;
        g.image = 3;
        SpawnGlow(s_, kPetalGlowFirst, kPetalGlowEnd, g);
        ++r[PARTICLE_AGE];
        r[kRadius] = r[kRadius] * r[kRadiusFactor] / 100;
        r[kAngle] += r[kAngularSpeed];
        r[kScaleX] = r[kScaleX] * r[kScaleFactor] / 100;
        r[kScaleY] = r[kScaleY] * r[kScaleFactor] / 100;
        r[kRotation] += r[kRotationStep];
        r[kAlpha] -= 12;
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    }

    // The distance factor of a flare spawned on frame f: R((f - 1) / 2 + spread) + base.
    struct FlareSpeed {
        int spread, base;
    };
    void SpawnFlare(int first, int end, int f, int image, FlareSpeed speed) {
        SpellInt* r = s_.SpawnRecord(first, end);
        if (!r) return;
        using namespace flare;
        r[PARTICLE_X] = kCentreX * 100;
        r[PARTICLE_Y] = int64_t{centreY_} * 100;
        const int64_t d = (int64_t{SpellRand(200)} + 20) * 100;
        r[kDistance] = d;
        r[kLength] = d / 2;
        const int64_t spread = SpellRand(d / 5);
        r[kWidth] = d / 100 + spread + SpellRand(30 * (int64_t{f} - 1));
        r[kDirection] = SpellRand(3599);
        r[kDistanceFactor] = SpellRand((f - 1) / 2 + speed.spread) + speed.base;
        r[kLengthFactor] = SpellRand(10) + 120;
        r[kWidthFactor] = SpellRand(60) + 100;
        r[kFirstShown] = 1;
        r[kImage] = image;
    }

    // The point of a flare in pixels and its direction.
    struct FlarePoint {
        int x, y;
        double direction;
    };
    static FlarePoint PointOf(const SpellInt* r) {
        using namespace flare;
        const double direction = Tenths(r[kDirection]);
        return {SpellPixels(r[PARTICLE_X] + int64_t{PolarX(r[kDistance], direction)}),
                SpellPixels(r[PARTICLE_Y] + int64_t{PolarY(r[kDistance], direction)}), direction};
    }

    // Ages a flare (freed at 12) and stretches it along its way.
    static void AdvanceFlare(SpellInt* r) {
        using namespace flare;
        ++r[PARTICLE_AGE];
        if (r[PARTICLE_AGE] >= 12) {
            r[PARTICLE_AGE] = 0;
            return;
        }
        r[kDistance] = r[kDistance] * r[kDistanceFactor] / 100;
        r[kLength] = r[kLength] * r[kLengthFactor] / 100;
        r[kWidth] = r[kWidth] * r[kWidthFactor] / 100;
    }

    // 174's stream: the gear (the next slot) under a thin line of the flare's own image.
    void StreamFlare(SpellInt* r) {
        using namespace flare;
        const FlarePoint p = PointOf(r);
        const double length = static_cast<double>(r[kLength]), width = static_cast<double>(r[kWidth]);
        SpellBlend(plat::kBlendAlpha, 30 * r[PARTICLE_AGE]);
        if (r[kFirstShown] >= 1)
            sys_.DrawRotatedImageXY(p.x, p.y, length / 1000, width / 3300, p.direction, s_.Image(r[kImage] + 1), 1);
        SpellBlend(plat::kBlendAdd, 50 * r[PARTICLE_AGE]);
        sys_.DrawRotatedImageXY(p.x, p.y, length / 6600, width / 5000, p.direction, s_.Image(r[kImage]), 1);
        AdvanceFlare(r);
    }

    // 174's dark flares: the gear twice as a black silhouette (the caller sets the brightness).
    void DarkFlare(SpellInt* r) {
        using namespace flare;
        const FlarePoint p = PointOf(r);
        const double sx = static_cast<double>(r[kLength]) / 1000, sy = static_cast<double>(r[kWidth]) / 3300;
        BlendAlpha(50 * r[PARTICLE_AGE]);
        for (int i = 0; i < 2; ++i)
            DrawRotatedXY(s_, p.x, p.y, sx, sy, p.direction, r[kImage] + 1);
        AdvanceFlare(r);
    }

    void Flare(SpellInt* r, bool shaded) {
        using namespace flare;
        const auto [x, y, direction] = PointOf(r);
        const double sx = static_cast<double>(r[kLength]) / 1000, sy = static_cast<double>(r[kWidth]) / 3300;
        if (shaded)
            SpellBlend(plat::kBlendAlpha, 60 * r[PARTICLE_AGE]);
        else
            SpellBlend(plat::kBlendAdd, 30 * r[PARTICLE_AGE]);
        const double firstWidth = shaded ? static_cast<double>(r[kWidth]) / 1000 : sy;
        if (r[kFirstShown] >= 1) sys_.DrawRotatedImageXY(x, y, sx, firstWidth, direction, s_.Image(r[kImage]), 1);
        SpellBlend(plat::kBlendAdd, 50 * r[PARTICLE_AGE]);
        sys_.DrawRotatedImageXY(x, y, sx, sy, direction, s_.Image(r[kImage] + 1), 1);
        AdvanceFlare(r);
    }

    CSpell& s_;
    CGameSystem& sys_;
    const ChargeSpell which_;
    const int centreY_;
    chargecircle::ChargeCircle circle_;
};

} // namespace chargespells

int AnimateCharge(CSpell& spell, int frame, ChargeSpell which) {
    // The spenders hit as their moon rises.
    const int hit = which >= ChargeSpell::Spell171 ? 64 : chargespells::kHitFrame;
    return RunAnimation<chargespells::Animation>(spell, frame, hit, chargespells::kEndFrame, which);
}

void AddChargeSkills(CSpell& spell, int magSkill, int magRaise) {
    if (spell.ActorHasSkill(magSkill)) spell.power[1] = AddSaturate(spell.power[1], magRaise);
    if (spell.ActorHasSkill(2485))
        spell.damageRatio = AddSaturate(spell.damageRatio, int64_t{spell.damageRatio} * 20 / 100);
}

} // namespace character8

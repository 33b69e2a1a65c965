// Spells 61 to 67 of character 3: one timeline over the shared target layers, a table of the differences (files,
// sounds, fades, which layers and windows), and the few layers of their own: spell 61's shards, spell 63's eye,
// spell 64's drifting sparks and moon, spell 65's paralysis marks, the gathering light, flare and flash of spells 66
// and 67, and spell 67's turning circle and rising streaks.
//
// Records of the work area (10 ints unless marked 20):
//   61, 66, 67: 1-199 fog, 200-299 bubbles, 300-499 lines (61) or lights (66, 67), 500-999 shards (61),
//           5000-5999 rising streaks (67) (20)
//   62-65:  0-99 orbs (20), 100-199 streaks (20), 1000-1099 bubbles, 1100-1299 lines (62, 64), 1300-1499 fog,
//           1500-1799 ring lines (63, 65) or sparks (64) (20), 1800-1999 paralysis marks (65) (20)
//   all:    7000-7999 smoke wisps (20), 8000-9999 glows (20)
#include "spells/c03_05/Character3_5.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "spells/effects/glows/TargetLayers.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character3_5 {

namespace yinyang {

namespace tl = targetlayers;

// All seven spells share this range, which Run walks on every frame; no other layer may use
// records from it.
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;
constexpr int kSmokeFirst = 7000, kSmokeEnd = 8000;
constexpr int kShortInts = 10;

// Slot numbers are fixed in the drawing code: 0 is the yin-yang circle, 1 the backdrop glow, 4 the
// converging lines and 5 the shards. A changed table must keep them.
constexpr SpellFile kImages61[] = {{0, "YinyangCircle01_PU"}, {1, "Blur01_PU"},   {2, "Ball01_PU"},
                                   {3, "Fog01_PU"},           {4, "CLine01_PU"},  {5, "Slash01_PU"},
                                   {10, "Blur01_PU"},         {11, "Spark01_PI"}, {12, "Spark02_WH"}};
constexpr SpellFile kSounds61[] = {{0, "magic012_2.mp3"}, {1, "magic003_1.mp3"}, {2, "debuff002_1.ogg"}};
constexpr SoundCue kCues61[] = {{.frame = 8, .count = 3, .slots = {2, 0, 1}},
                                {.frame = 14, .count = 2, .slots = {0, 1}},
                                {.frame = 20, .count = 2, .slots = {0, 1}},
                                {.frame = 26, .count = 2, .slots = {0, 1}}};

// The files of spells 62 to 65 begin alike.
#define MIREHOLD_YINYANG_BASE_IMAGES(glow, blur25)                                                                     \
    {0, "YinyangCircle01_PU"}, {1, glow}, {2, "Ball01_PU"}, {3, "Fog01_PU"}, {4, "CLine01_PU"}, {5, "Slash01_PU"},     \
        {6, "MagicCircle02_PU"}, {10, "Blur01_PU"}, {11, "Spark01_PI"}, {12, "Spark02_WH"}, {20, "SRing01_PH"},        \
        {21, "Blur01_BL"}, {22, "Blur01_PH"}, {23, "CLine01_PH"}, {24, "Fog01_BL"}, {25, blur25},                      \
        {26, "SRing02Big_PH"}, {                                                                                       \
        27, "Slash01_PU"                                                                                               \
    }
// The two arguments fill slots 1 and 25, the only base slots that differ between these spells;
// spell 65 alone passes other files there.
constexpr SpellFile kImages62[] = {MIREHOLD_YINYANG_BASE_IMAGES("Blur01_PU", "Blur01_PH")};
// Slot 28 is the eye drawn in Run, while 30 and 31 are the two images named by kRingLines.
constexpr SpellFile kImages63[] = {
    MIREHOLD_YINYANG_BASE_IMAGES("Blur01_PU", "Blur01_PH"), {28, "Eye02_PU"}, {30, "CLine01_PU"}, {31, "Fog01C_BL"}};
// Slot 28 serves as the target glow and as the glow behind the moon, 29 is the moon, and 30 to 32
// belong to kSparks64.
constexpr SpellFile kImages64[] = {MIREHOLD_YINYANG_BASE_IMAGES("Blur01_PU", "Blur01_PH"),
                                   {28, "Blur01_YE"},
                                   {29, "Moon01_OR"},
                                   {30, "Blur01_YE"},
                                   {31, "Ball02_PU"},
                                   {32, "Blur01_PU"}};
// Carries the ring line images 30 and 31, since this spell keeps ringLines from spell 63; slot 40
// is for kParalysis.
constexpr SpellFile kImages65[] = {MIREHOLD_YINYANG_BASE_IMAGES("Blur01_BL", "Blur01_BL"),
                                   {30, "CLine01_PU"},
                                   {31, "Fog01C_BL"},
                                   {40, "Paralys01_PU"}};
#undef MIREHOLD_YINYANG_BASE_IMAGES

constexpr SpellFile kSounds62[] = {
    {0, "magic012_1.mp3"}, {1, "magic003_1.mp3"}, {2, "bubble001_1.ogg"}, {3, "magic005.mp3"}, {4, "curse002_2.ogg"}};
// The same file is loaded into several slots, and the cue on frame 1 names each of them, so the
// copies start together.
constexpr SpellFile kSounds63[] = {
    {0, "magic012_1.mp3"}, {1, "magic003_1.mp3"}, {2, "bubble001_1.ogg"}, {3, "magic005.mp3"}, {4, "curse002_2.ogg"},
    {5, "dark001.mp3"},    {6, "dark001.mp3"},    {7, "dark001.mp3"},     {8, "dark002.mp3"},  {9, "dark002.mp3"}};
constexpr SpellFile kSounds64[] = {{0, "magic012_1.mp3"}, {1, "magic003_1.mp3"}, {2, "bubble001_1.ogg"},
                                   {3, "magic005.mp3"},   {4, "curse002_2.ogg"}, {5, "light007_1.ogg"},
                                   {6, "light007_1.ogg"}, {7, "light001.ogg"},   {8, "light001.ogg"}};
// Spell 65's sounds are lowered by one or two octaves.
constexpr SpellFile kSounds65[] = {{0, "magic012_2.mp3"},  {1, "magic012_1.mp3"},    {2, "magic012.mp3"},
                                   {10, "magic003_1.mp3"}, {11, "00025.ogg", -2400}, {12, "debuff001.mp3", -1200},
                                   {13, "fire002.ogg", 0}, {14, "bash002.mp3", 0},   {15, "00003.ogg", -1200},
                                   {16, "fire002.ogg", 0}};
constexpr SoundCue kCues62[] = {{.frame = 1, .count = 1, .slots = {4}},
                                {.frame = 8, .count = 4, .slots = {2, 0, 1, 3}},
                                {.frame = 14, .count = 3, .slots = {0, 1, 3}},
                                {.frame = 20, .count = 3, .slots = {0, 1, 3}},
                                {.frame = 26, .count = 3, .slots = {0, 1, 3}}};
constexpr SoundCue kCues63[] = {
    {.frame = 1, .count = 6, .slots = {4, 5, 6, 7, 8, 9}}, {.frame = 8, .count = 4, .slots = {2, 0, 1, 3}},
    {.frame = 14, .count = 3, .slots = {0, 1, 3}},         {.frame = 20, .count = 3, .slots = {0, 1, 3}},
    {.frame = 26, .count = 3, .slots = {0, 1, 3}},         {.frame = 30, .count = 3, .slots = {0, 1, 3}}};
constexpr SoundCue kCues64[] = {
    {.frame = 1, .count = 3, .slots = {4, 5, 6}},  {.frame = 8, .count = 4, .slots = {2, 0, 1, 3}},
    {.frame = 14, .count = 3, .slots = {0, 1, 3}}, {.frame = 20, .count = 5, .slots = {7, 8, 0, 1, 3}},
    {.frame = 26, .count = 3, .slots = {0, 1, 3}}, {.frame = 30, .count = 3, .slots = {0, 1, 3}}};
// The repeated strike moves from slot 0 to slot 1 at frame 24 and to slot 2 at frame 39, so each
// stage uses its own file of the same family.
constexpr SoundCue kCues65[] = {
    {.frame = 1, .count = 2, .slots = {12, 16}}, {.frame = 9, .count = 3, .slots = {11, 13, 14}},
    {.frame = 12, .count = 2, .slots = {0, 10}}, {.frame = 18, .count = 2, .slots = {0, 10}},
    {.frame = 24, .count = 2, .slots = {1, 10}}, {.frame = 30, .count = 2, .slots = {1, 10}},
    {.frame = 36, .count = 2, .slots = {1, 10}}, {.frame = 39, .count = 3, .slots = {2, 10, 15}}};

constexpr SpellFile kImages66[] = {{0, "YinyangCircle01_PU"}, {1, "Blur01_PU"},   {2, "Ball01_PU"},
                                   {3, "Fog01_PU"},           {4, "CLine01_PU"},  {5, "MagicCircle01_PI"},
                                   {6, "SRing01_PI"},         {7, "Ball01_WH"},   {8, "CLight01_PI"},
                                   {10, "Blur01_BL"},         {11, "Spark01_PU"}, {12, "Spark02_WH"}};
constexpr SpellFile kSounds66[] = {{0, "magic012_2.mp3"}, {1, "light001.mp3"}, {2, "debuff002_1.ogg"}};
constexpr SoundCue kCues66[] = {{.frame = 8, .count = 1, .slots = {2}}, {.frame = 20, .count = 2, .slots = {0, 1}}};

constexpr SpellFile kImages67[] = {
    {0, "YinyangCircle01_PU"}, {1, "Blur01_PU"},   {2, "Ball01_PU"},   {3, "Fog01_PU"},    {4, "CLine01_PU"},
    {5, "MagicCircle02_PU"},   {6, "SRing01_PI"},  {7, "Ball01_WH"},   {8, "CLight01_PI"}, {9, "MagicCircle02_PU"},
    {10, "Blur01_BL"},         {11, "Spark01_PU"}, {12, "Spark02_WH"}, {13, "CLine01_PU"}};
// Spell 67's first two sounds are lowered by an octave.
constexpr SpellFile kSounds67[] = {{0, "magic012_1.mp3"},
                                   {1, "light001.mp3"},
                                   {2, "debuff002_1.ogg"},
                                   {3, "buff002.ogg", -1200},
                                   {4, "light006_2.mp3", -1200}};
constexpr SoundCue kCues67[] = {{.frame = 1, .count = 2, .slots = {3, 4}},
                                {.frame = 8, .count = 1, .slots = {2}},
                                {.frame = 20, .count = 2, .slots = {0, 1}}};

// The shake: `hold` on frames holdFirst..holdLast, then perFrame x (fadeEnd - f) until fadeLast; other frames
// write 0, or leave the request alone when writeElsewhere is false.
struct Shake {
    // Setting holdFirst above holdLast gives a shake with no hold: the first test in ShakeScreen
    // can't be met and the fade starts on holdFirst.
    int holdFirst, holdLast, hold;
    int fadeLast, perFrame, fadeEnd;
    bool writeElsewhere;
};

// One row of the table that drives Run. The spans only view the arrays above and copy nothing, so
// those arrays must outlive every Spec, which they do as namespace constants.
struct Spec {
    int end, hit;
    std::span<const SpellFile> images;
    std::span<const SpellFile> sounds;
    std::span<const SoundCue> cues;
    tl::Circles circles;
    int64_t backdropBase; // the backdrop glow fades as 10 f, then base - 2 f
    int orbLast;          // 0: no orbs
    tl::Bubbles bubbles;
    converginglines::LineSet lines; // first 0: none
    // linesSpawnEnd is the first frame without new lines, unlike orbLast, fogLast and burstLast,
    // which are themselves the last active frames.
    int linesSpawnEnd, linesPerFrame;
    tl::Drift fog;
    int fogLast;
    bool ringLines;
    int64_t targetGlowBase;
    int targetGlowImage;
    int burstLast, burstCount, burstSpeed, burstScale; // count 0: f / 4 a frame
    Shake shake;
    int stopFirst, stopLast, stopMs; // stopMs 0: none
};

// Spells 61, 62 and 64 differ only in the record range, so the rest is fixed here; image 4 must
// therefore be the line image in each of their tables.
constexpr converginglines::LineSet Lines(int first, int end) {
    return {.first = first,
            .end = end,
            .recordInts = kShortInts,
            .lengthRange = 1200,
            .shrinkBase = 120,
            .shrinkRange = 20,
            .lengthDivisor = 120,
            .image = 4,
            .imageRange = 0};
}
// Its first record is 0, which Run takes to mean that the spell has no lines, so a real set can't
// start at record 0.
constexpr converginglines::LineSet kNoLines{};

constexpr tl::Circles kCircles63{.rise = 24,
                                 .base = 480,
                                 .fall = 8,
                                 .scale = 1.6,
                                 .scalePerFrame = 0.016,
                                 .magicImage = 6,
                                 .magicScale = 1.6,
                                 .magicPerFrame = 0.016,
                                 .flat = true};
constexpr tl::Bubbles kBubbles63{.first = 1000, .end = 1100, .spawnEnd = 46, .perFrame = 1, .halo = 1, .ball = 2};
constexpr tl::Bubbles kBubbles61{.first = 200, .end = 300, .spawnEnd = 28, .perFrame = 1, .halo = 1, .ball = 2};

// Builds the rows once, on the first call, and returns references that stay valid until the
// program ends, so Animation may keep one. Rows are derived by copying: 62, 64 and 65 from 63, 66
// from 61, and 67 from 66. A base must be defined before its copies, and a change to it reaches
// each copy that does not override the field.
const Spec& SpecOf(YinyangSpell which) {
    // The shake holds 24 through frame 23 and fades as 2 x (36 - f): 24 on frame 24, down to 2 on
    // frame 35, so hold and fade join smoothly.
    static const Spec k61{.end = 50,
                          .hit = 12,
                          .images = kImages61,
                          .sounds = kSounds61,
                          .cues = kCues61,
                          .circles = {.rise = 24,
                                      .base = 320,
                                      .fall = 8,
                                      .scale = 1.5,
                                      .scalePerFrame = 0.01,
                                      .magicImage = -1,
                                      .magicScale = 0,
                                      .magicPerFrame = 0,
                                      .flat = false},
                          .backdropBase = 120,
                          .orbLast = 0,
                          .bubbles = kBubbles61,
                          .lines = Lines(300, 500),
                          .linesSpawnEnd = 20,
                          .linesPerFrame = 2,
                          .fog = tl::Fog(1, 200, tl::DriftDraw::FogAdditive),
                          .fogLast = 23,
                          .ringLines = false,
                          .targetGlowBase = 315,
                          .targetGlowImage = 1,
                          .burstLast = 23,
                          .burstCount = 0,
                          .burstSpeed = 400,
                          .burstScale = 100,
                          .shake = {.holdFirst = 4,
                                    .holdLast = 23,
                                    .hold = 24,
                                    .fadeLast = 35,
                                    .perFrame = 2,
                                    .fadeEnd = 36,
                                    .writeElsewhere = true},
                          .stopFirst = 0,
                          .stopLast = 0,
                          .stopMs = 0};
    // The base for spells 62, 64 and 65. Its hit stop covers frames 40 to 43, right after the
    // shake's hold and the closing burst end on frame 39.
    static const Spec k63{.end = 66,
                          .hit = 36,
                          .images = kImages63,
                          .sounds = kSounds63,
                          .cues = kCues63,
                          .circles = kCircles63,
                          .backdropBase = 160,
                          .orbLast = 39,
                          .bubbles = kBubbles63,
                          .lines = kNoLines,
                          .linesSpawnEnd = 0,
                          .linesPerFrame = 0,
                          .fog = tl::Fog(1300, 1500, tl::DriftDraw::FogAdditive),
                          .fogLast = 39,
                          .ringLines = true,
                          .targetGlowBase = 360,
                          .targetGlowImage = 1,
                          .burstLast = 39,
                          .burstCount = 0,
                          .burstSpeed = 400,
                          .burstScale = 100,
                          .shake = {.holdFirst = 8,
                                    .holdLast = 39,
                                    .hold = 24,
                                    .fadeLast = 51,
                                    .perFrame = 2,
                                    .fadeEnd = 52,
                                    .writeElsewhere = true},
                          .stopFirst = 40,
                          .stopLast = 43,
                          .stopMs = 50};
    static const Spec k62 = [] {
        Spec s = k63;
        s.end = 56;
        s.hit = 16;
        s.images = kImages62;
        s.sounds = kSounds62;
        s.cues = kCues62;
        s.circles.base = 400;
        s.backdropBase = 140;
        s.orbLast = 30;
        // Only this field of the copied bubbles changes; the record range and images stay those of
        // spell 63.
        s.bubbles.spawnEnd = 36;
        s.lines = Lines(1100, 1300);
        s.linesSpawnEnd = 30;
        s.linesPerFrame = 2;
        s.fogLast = 29;
        s.ringLines = false;
        s.targetGlowBase = 315;
        s.burstLast = 29;
        // The hold of 36 drops to 2 x (42 - 30) = 24 on frame 30. Frames outside both windows
        // leave the shake request as it is.
        s.shake = {.holdFirst = 8,
                   .holdLast = 29,
                   .hold = 36,
                   .fadeLast = 41,
                   .perFrame = 2,
                   .fadeEnd = 42,
                   .writeElsewhere = false};
        // The copied stop window of frames 40 to 43 is still in the row; a length of 0 is what
        // makes Run skip it.
        s.stopMs = 0;
        return s;
    }();
    static const Spec k64 = [] {
        Spec s = k63;
        s.images = kImages64;
        s.sounds = kSounds64;
        s.cues = kCues64;
        s.lines = Lines(1100, 1300);
        s.linesSpawnEnd = 45;
        s.linesPerFrame = 10;
        // Must be off, because this spell's sparks use records 1500 to 1799, the same range as the
        // ring lines.
        s.ringLines = false;
        s.targetGlowImage = 28;
        // The fade starts at 3 x (52 - 40) = 36, equal to the hold, so there is no jump between
        // frames 39 and 40.
        s.shake = {.holdFirst = 8,
                   .holdLast = 39,
                   .hold = 36,
                   .fadeLast = 51,
                   .perFrame = 3,
                   .fadeEnd = 52,
                   .writeElsewhere = true};
        return s;
    }();
    static const Spec k65 = [] {
        Spec s = k63;
        // The backdrop base of 160 copied from spell 63 fits this length: 160 - 2 x 80 is 0 on the
        // final frame number.
        s.end = 80;
        s.images = kImages65;
        s.sounds = kSounds65;
        s.cues = kCues65;
        s.circles.magicScale = 2.4;
        s.circles.magicPerFrame = 0.03;
        s.circles.flat = false;
        s.fog.draw = tl::DriftDraw::FogAlpha;
        s.burstLast = 47;
        s.burstSpeed = 800;
        s.burstScale = 240;
        // Holds 40 through frame 39, then steps to 36 and loses 3 a frame down to 3 on frame 51.
        s.shake = {.holdFirst = 8,
                   .holdLast = 39,
                   .hold = 40,
                   .fadeLast = 51,
                   .perFrame = 3,
                   .fadeEnd = 52,
                   .writeElsewhere = true};
        return s;
    }();
    static const Spec k66 = [] {
        Spec s = k61;
        s.hit = 18;
        s.images = kImages66;
        s.sounds = kSounds66;
        s.cues = kCues66;
        s.circles.rise = 20;
        s.circles.base = 270;
        s.circles.fall = 7;
        // Lines must be off here: kLights66 uses records 300 to 499, the range that spell 61 gives
        // to its lines.
        s.lines = kNoLines;
        s.linesSpawnEnd = 0;
        s.linesPerFrame = 0;
        // A count above 0 replaces the growing f / 4, so the burst adds the same six on each of
        // its frames.
        s.burstCount = 6;
        s.burstSpeed = 500;
        s.burstScale = 120;
        s.shake = {.holdFirst = 20,
                   .holdLast = 19,
                   .hold = 0,
                   .fadeLast = 24,
                   .perFrame = 1,
                   .fadeEnd = 25,
                   .writeElsewhere = false}; // holds on no frame, falls 5..1 on 20..24
        s.stopFirst = 22;
        s.stopLast = 24;
        s.stopMs = 36;
        return s;
    }();
    // Inherits the circles of spell 66, but Run draws TurningCircle for this spell and does not
    // read that field.
    static const Spec k67 = [] {
        Spec s = k66;
        s.images = kImages67;
        s.sounds = kSounds67;
        s.cues = kCues67;
        s.stopLast = 25;
        return s;
    }();
    switch (which) {
    case YinyangSpell::Spell67:
        return k67;
    case YinyangSpell::Spell61:
        return k61;
    case YinyangSpell::Spell62:
        return k62;
    case YinyangSpell::Spell63:
        return k63;
    case YinyangSpell::Spell64:
        return k64;
    case YinyangSpell::Spell65:
        return k65;
    case YinyangSpell::Spell66:
        return k66;
    }
    // Reached only by a value that is none of the seven enumerators; it then plays as spell 63.
    return k63;
}

// The orb range starts at record 0, so the range can't signal a missing layer as it does for the
// lines; Run tests orbLast instead.
constexpr tl::Orbs Orbs(int last) {
    return {.first = 0,
            .end = 100,
            .streakFirst = 100,
            .streakEnd = 200,
            .spawnFirst = 9,
            .spawnLast = last,
            .imageBase = 20,
            .emit = 1};
}
// Shares records 1500 to 1799 with kSparks64, so a spell may turn on one of the two layers but not
// both.
constexpr tl::RingLines kRingLines{.first = 1500,
                                   .end = 1800,
                                   .radiusFactorBase = 120,
                                   .radiusFactorSpread = 20,
                                   .firstImage = 31,
                                   .secondImage = 30,
                                   .second = tl::RingSecond::Core};
// Takes 20-int records, unlike most ranges here, and is given the common glow range and glow image
// 10 as well.
constexpr tl::ShadowOrbs kSparks64{.first = 1500,
                                   .end = 1800,
                                   .recordInts = SPELL_PARTICLE_INTS,
                                   .shadow = 30,
                                   .core = 31,
                                   .halo = 32,
                                   .glowFirst = kGlowFirst,
                                   .glowImage = 10};
constexpr tl::Marks kParalysis{.first = 1800,
                               .end = 2000,
                               .spreadBase = 120,
                               .spreadPerFrame = 12,
                               .yOffset = 0,
                               .sizePerFrame = 10,
                               .sizeRangeBase = 800,
                               .sizeRangePerFrame = 40,
                               .image = 40};
constexpr tl::Lights kLights66{.first = 300, .end = 500, .halo = 1, .light = 8};

// Spell 61's shards (records 500-999 of 10 ints).
namespace shard {
constexpr int kFirst = 500, kEnd = 1000;
// These follow the common particle fields and end at index 8, inside the 10-int record.
constexpr int kWidth = 3, kWidthStep = 4, kLength = 5, kLengthStep = 6, kAngle = 7, kAlpha = 8;
} // namespace shard

// Plays one frame of any of the seven spells. Differences that are plain values come from spec_,
// and layers that belong to one or two spells are chosen by Is and Flares. Nothing is kept here
// between layers: particles live in the spell's work area, and each range is spawned into first
// and walked afterwards.
class Animation {
public:
    Animation(CSpell& spell, YinyangSpell which)
        : s_(spell), sys_(*spell.system), which_(which), spec_(SpecOf(which)) {}

    // The order of calls is the order of drawing, so moving a layer changes what it covers. Spawns
    // sit inside frame windows while the updates run on, which lets particles finish after their
    // window closes.
    void Run(int f) {
        const bool atMiddle = Is(YinyangSpell::Spell67);
        // Spell 67 is laid out around the screen centre's x and s_.TargetBaseY(); the other six
        // use the target's centre. Each layer below takes this one point.
        const int x = atMiddle ? s_.ScreenCenterX() : s_.TargetCenterX();
        const int y = atMiddle ? s_.TargetBaseY() : s_.TargetCenterY();
        OpenFrame(s_, f, spec_.end, 220, spec_.images, spec_.sounds, spec_.cues);
        // The two branches also differ in order: spells 66 and 67 draw the circles under the
        // backdrop glow, the others draw them over it.
        if (Flares()) {
            if (atMiddle)
                TurningCircle(f, x, y);
            else
                tl::ScreenBlendCircles(s_, f, x, y, spec_.circles);
            BackdropGlow(f, x, y);
            // Stops on frame 19 because BurstCircle and the lights take over on frame 20.
            if (f <= 19) GatheringLight(s_, f, x, y, 300, 15, 6);
        } else {
            BackdropGlow(f, x, y);
            tl::ScreenBlendCircles(s_, f, x, y, spec_.circles);
        }
        // Orbs and streaks are built from the same Orbs value, so both calls agree on the two
        // record ranges.
        if (spec_.orbLast > 0) {
            const tl::Orbs orbs = Orbs(spec_.orbLast);
            tl::UpdateOrbs(s_, f, x, y, orbs);
            if (f >= 1) tl::UpdateStreaks(s_, orbs);
        }
        tl::UpdateBubbles(s_, f, x, y, spec_.bubbles);
        if (spec_.lines.first > 0) Lines(f, x, y);
        // Only the spawn depends on fogLast; the update that follows runs on every frame, so the
        // last fog fades out by itself.
        if (f >= 1 && f <= spec_.fogLast) tl::SpawnDrift(s_, spec_.fog, x, y, 3);
        tl::UpdateDrift(s_, spec_.fog);
        if (Is(YinyangSpell::Spell64)) Sparks(f, x, y);
        if (spec_.ringLines) {
            if (f >= 1 && f <= 39) tl::SpawnRingLines(s_, f, x, y, kRingLines, 4);
            tl::UpdateRingLines(s_, kRingLines);
        }
        if (Is(YinyangSpell::Spell65)) {
            if (f >= 1 && f <= 39) tl::SpawnMarks(s_, f, x, y, kParalysis, 3);
            tl::UpdateMarks(s_, kParalysis);
        }
        // Slot 28 is the eye only in the table of spell 63; in spell 64 the same slot holds a
        // glow.
        if (Is(YinyangSpell::Spell63)) tl::Glow(s_, tl::Ramp(f, 30, 500, 10), x, y, 1.0 + 0.016 * f, 28);
        // The fall loses 6 a frame, so a base of 315 runs out between frames 52 and 53, and a base
        // of 360 on frame 60.
        tl::Glow(s_, tl::Ramp(f, 25, spec_.targetGlowBase, 6), x, y, 4.0, spec_.targetGlowImage);
        // Puts the blend mode back after the glows, so what follows doesn't inherit it.
        SpellBlend(plat::kBlendNone, 255);
        if (Is(YinyangSpell::Spell64)) Moon(f, x, y);
        if (Is(YinyangSpell::Spell61)) Shards(f, x, y);
        if (Flares()) {
            if (f >= 20) BurstCircle(s_, f, x, y);
            if (f >= 20 && f <= 23) tl::SpawnLights(s_, x, y, kLights66, 5);
            tl::UpdateLights(s_, kLights66);
        }
        // The spread grows from 160 x 18 - 2496 = 384 on frame 18 to 1184 on frame 23. It would be
        // negative before frame 16, so the window can't simply be opened much earlier.
        if (atMiddle && f >= 18 && f <= 23)
            for (int i = 0; i < 16; ++i)
                SpawnRisingStreak(s_, f, (x + int64_t{SpellRandSigned(160 * int64_t{f} - 2496)}) * 100, 13);
        if (f >= 1 && f <= spec_.burstLast) {
            // Whole-number division: nothing on frames 1 to 3, one on frame 4, nine on frame 39.
            // Spells 66 and 67 use their fixed six.
            const int count = spec_.burstCount > 0 ? spec_.burstCount : f / 4;
            tl::ClosingBurst(s_, f, x, y, count, spec_.burstSpeed, spec_.burstScale);
        }
        if (atMiddle) UpdateRisingStreaks(s_);
        // Only the spells with orbs walk the smoke range; spells 61, 66 and 67 skip it.
        if (spec_.orbLast > 0) s_.UpdateSmokeParticles(kSmokeFirst, kSmokeEnd);
        // Kept after the layers that add glows, such as the closing burst, so a new glow is
        // already in the range when it is walked.
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 50);
        // Gives 50 on frame 20 and 10 on frame 24, the last frame before it would reach 0.
        if (Flares() && f >= 20 && f <= 24) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 250 - 10 * f);
        ShakeScreen(f);
        // A length of 0 leaves the stop out, whatever frames the row names.
        if (spec_.stopMs > 0) s_.HitStop(f, spec_.stopFirst, spec_.stopLast, spec_.stopMs);
    }

private:
    bool Is(YinyangSpell w) const { return which_ == w; }
    // Spells 66 and 67 gather light and flare at the strike instead of sending orbs.
    bool Flares() const { return Is(YinyangSpell::Spell66) || Is(YinyangSpell::Spell67); }

    // Spell 67's circles: a flat magic circle that widens (an ease-in over 20 frames) while it turns, under the
    // yin-yang circle, in one screen blend.
    void TurningCircle(int f, int x, int y) {
        // Runs from 0 to 3 by frame 20, so the circle widens from scale 1 to 4; its height is kept
        // at a third of that to look flat.
        const double g = CGameSystem::TweenReal(3.0, 20, TWEEN_EASE_IN, 5.0, f);
        // This turn is spread over 60 frames but the spell lasts 50, so the circle is still
        // turning at the end. The yin-yang circle covers the same 1200 degrees in 50 frames and so
        // runs ahead of it.
        const double turn = CGameSystem::TweenReal(1200.0, 60, TWEEN_EASE_OUT, 4.0, f);
        // Both circles must be drawn between this call and EndScreenBlend, which closes the blend;
        // an early return in between would leave it open.
        sys_.BeginScreenBlend();
        SpellBlend(plat::kBlendAdd, tl::Ramp(f, 30, 500, 10));
        sys_.DrawTransformedImage(x, y, 1 + g, (1 + g) / 3, Degrees(turn), s_.Image(9));
        // Repeats by hand the rise, base and fall that spell 66 has in its row, so a change to
        // k66's circles does not reach this circle.
        SpellBlend(plat::kBlendAdd, tl::Ramp(f, 20, 270, 7));
        DrawRotated(s_, x, y, 1.5 + 0.01 * f, Degrees(CGameSystem::TweenReal(1200.0, 50, TWEEN_EASE_OUT, 4.0, f)), 0);
        sys_.EndScreenBlend();
    }

    void BackdropGlow(int f, int x, int y) { tl::Glow(s_, tl::Ramp(f, 10, spec_.backdropBase, 2), x, y, 4.0, 1); }

    void Lines(int f, int x, int y) {
        // The end is exclusive: spell 61, with 20, spawns through frame 19. The update below has
        // no window, so lines under way still close in.
        if (f >= 0 && f < spec_.linesSpawnEnd) converginglines::Spawn(s_, spec_.lines, x, y, spec_.linesPerFrame);
        converginglines::Update(s_, spec_.lines);
    }
    void Sparks(int f, int x, int y) {
        if (f >= 10 && f <= 40)
            for (int i = 0; i < 5; ++i) {
                // The spread widens with time, from 300 pixels to either side on frame 10 to 660
                // on frame 40; the vertical one goes from 200 to 440.
                const int64_t px = (x + int64_t{SpellRandSigned(12 * int64_t{f} + 180)}) * 100;
                const int64_t py = (y + int64_t{SpellRandSigned(8 * int64_t{f} + 120)}) * 100;
                // The last two arguments move with the frame: -1200 and 2000 on frame 10, 0 and
                // 5000 on frame 40.
                tl::SpawnShadowOrb(s_, kSparks64, px, py, 400, 40 * int64_t{f} - 1600, 100 * int64_t{f} + 1000);
            }
        tl::UpdateShadowOrbs(s_, kSparks64);
    }

    // The bright moon slides up and right by half a pixel a frame out from behind its dark copy.
    void Moon(int f, int x, int y) {
        SpellBlend(plat::kBlendAdd, tl::Ramp(f, 24, 480, 8));
        DrawRotated(s_, x, y, 5.0 + 0.01 * f, 0, 28);
        // Drawn twice in additive mode, which doubles the light of the moon. f / 2 is a
        // whole-number division, so it shifts one pixel every second frame.
        for (int i = 0; i < 2; ++i)
            DrawRotated(s_, x + f / 2, y - f / 2, 1.0 + 0.001 * f, 0, 29);
        // Twice the values of the additive ramp above, so the dark copy is stronger throughout,
        // yet 480 - 8 f and 960 - 16 f both reach 0 on frame 60.
        SpellBlend(plat::kBlendAlpha, tl::Ramp(f, 24, 960, 16));
        // Dims the next draw to about a tenth. The setting stays until changed, so it must go back
        // to 255 below or later layers would come out dark too.
        plat::SetDrawBright(25, 25, 25);
        // Has to come after the bright moons: it covers them where they overlap, leaving a lit rim
        // that grows at the upper right.
        DrawRotated(s_, x, y, 1.0, 0, 29);
        plat::SetDrawBright(255, 255, 255);
        SpellBlend(plat::kBlendNone, 255);
    }

    void Shards(int f, int x, int y) {
        namespace k = shard;
        // Only multiples of 3 pass, so bursts come on frames 9, 12, 15, 18, 21 and 24: 150 shards
        // at most for 500 records.
        if (f >= 8 && f <= 24 && f % 3 == 0) {
            // Picked once per burst, outside the loop, so its 25 shards share one centre and fan
            // out from it like a star.
            const int64_t cx = x + int64_t{SpellRand(400)} - 200, cy = y + int64_t{SpellRand(400)} - 200;
            for (int i = 0; i < 25; ++i) {
                SpellInt* r = s_.SpawnRecord(k::kFirst, k::kEnd, kShortInts);
                if (!r) break;
                r[PARTICLE_X] = cx * 100;
                r[PARTICLE_Y] = cy * 100;
                r[k::kWidth] = SpellRand(400) + 40;
                r[k::kWidthStep] = SpellRand(10) + 2;
                r[k::kLength] = SpellRand(1200) + 400;
                // A length of 400 to 1600 shrinks by 100 to 110 a frame, so a shard is gone after
                // 4 to 17 updates.
                r[k::kLengthStep] = -100 - SpellRand(10);
                // Whole degrees here, matched by Degrees in the draw call, not tenths of a degree.
                r[k::kAngle] = SpellRand(359);
                r[k::kAlpha] = SpellRand(200) + 400;
            }
        }
        s_.ForEachLive(k::kFirst, k::kEnd, kShortInts, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[k::kAlpha]);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    static_cast<double>(r[k::kWidth]) / 1000, static_cast<double>(r[k::kLength]) / 1000,
                                    Degrees(r[k::kAngle]), s_.Image(5), 1);
            SpellBlend(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            r[k::kWidth] += r[k::kWidthStep];
            r[k::kLength] += r[k::kLengthStep];
            r[k::kAlpha] -= 14;
            // Either test frees the record. With the present numbers the length always ends first,
            // since alpha starts at 400 or more and needs at least 29 updates to pass below zero.
            if (r[k::kLength] < 0 || r[k::kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    void ShakeScreen(int f) {
        const Shake& k = spec_.shake;
        // Traced for spell 63: frame 39 is in the hold and asks for 24, frame 40 asks for 2 x (52
        // - 40) = 24, frame 51 for 2, and frame 52 writes 0 because writeElsewhere is set.
        if (f >= k.holdFirst && f <= k.holdLast)
            sys_.shakeRequest = k.hold;
        else if (f > k.holdLast && f <= k.fadeLast && f >= k.holdFirst)
            sys_.shakeRequest = k.perFrame * (k.fadeEnd - f);
        else if (k.writeElsewhere)
            sys_.shakeRequest = 0;
    }

    CSpell& s_;
    CGameSystem& sys_;
    YinyangSpell which_;
    // Refers to a static row inside SpecOf, so it stays valid and must not be changed through this
    // class.
    const Spec& spec_;
};

} // namespace yinyang

int AnimateYinyang(CSpell& spell, int frame, YinyangSpell which) {
    // Hit and end come from the same row that the Animation constructor looks up again from which,
    // so the runner and the drawing agree on the length.
    const yinyang::Spec& spec = yinyang::SpecOf(which);
    return RunAnimation<yinyang::Animation>(spell, frame, spec.hit, spec.end, which);
}

} // namespace character3_5

// Character 27's spells (541..546, 559): ailments 13 to 15, and the two stacks the battle builds from ailment 14
// landing (buff 372) or missing (buff 373), spent by 544 and 545 and read by 541 and 559.
//
// Most animations share a few record kinds: rain streaks (a stretched line that sheds glows while it flies, the
// toolkit's trail layout), shadowed orbs rising from the target, swirling waves, and a flat light ellipse with a
// turning magic circle at the target.
#pragma once

#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c25_27/Character25.h"

#include <cstdint>

namespace character27 {

constexpr int kAilmentBlind = 13;
constexpr int kAilmentCurse = 14; // its rolls feed the stacks
constexpr int kAilmentSeal = 15;
constexpr int kStackLanded = 372;
constexpr int kStackMissed = 373;

// ---- Rules (Character27Rules.cpp)
// A fired rule's popup at a slot: the skill's name, then Battle.tsv line 99, in the rules' cyan.
void SkillPopupAt(const CSpell& s, int slot, int skillId, std::u16string_view format);
// The actor's buff (0 without a battle).
int ActorBuff(const CSpell& s, int buffId);
void Construct541(CSpell& s);
void Cast541(CSpell& s);
void Construct542(CSpell& s);
void Cast542(CSpell& s);
void Cast543(CSpell& s);
void Cast544(CSpell& s);
void Impact544(CSpell& s);
void Cast545(CSpell& s);
void Impact545(CSpell& s);
void Impact546(CSpell& s);
void Impact559(CSpell& s);

// ---- Shared records (Character27Layers.cpp)

// How a rain streak (trail layout) is drawn, what it sheds and when it ends. The drawn image is field 12 + imageShift;
// the shed glows take field childField + childShift, or childShift itself when childField is below 0.
struct StreakRule {
    int first, end;         // the streaks
    int glowFirst, glowEnd; // the glows they shed
    int glowCount;
    int directionSpread; // of the glows about the streak's heading (0: along it, no turning)
    int glowAlpha, glowAlphaStep;
    int widthDivisor;  // the image is size x stretch / 100 / this wide and size / 200 high
    int life;          // freed when the age reaches it
    bool acrossScreen; // freed at x 2880 px (else at y 1620 px)
};
// The rain falling onto the target's row (542, 543, 546): streaks 500..999 shedding two glows each.
inline constexpr StreakRule kRowRain{.first = 500,
                                     .end = 1000,
                                     .glowFirst = 4000,
                                     .glowEnd = 10000,
                                     .glowCount = 2,
                                     .directionSpread = 800,
                                     .glowAlpha = 255,
                                     .glowAlphaStep = 0,
                                     .widthDivisor = 200,
                                     .life = 32,
                                     .acrossScreen = false};
// Hook called for each live streak after its glows, before it moves.
using StreakHook = void (*)(CSpell& s, SpellInt* r);
void UpdateRainStreaks(CSpell& s, const StreakRule& rule, int imageShift, int childField, int childShift,
                       StreakHook hook = nullptr);

// Shadowed orbs (20 ints: speed 3, its divisor 4, direction 5 and image angle 6 in 1/10 degree, scale 7 in 1/1000,
// angle step 8, scale divisor 9): a dark pass over all, then a lit pass that moves them; freed below scale 10.
void UpdateShadowedOrbs(CSpell& s, int first, int end, int imageA, int imageB);
// An orb at (x, y) in 1/100 pixel rising within 30 degrees of straight up: speed 400..1600, scale 10 + R(scaleRange).
void SpawnRisingOrb(CSpell& s, int first, int end, int64_t x, int64_t y, int64_t scaleRange);

// Swirling waves (20 ints: angle 3 in 1/100 degree, its step 4 and the step's percent 5, width 8 and its percent 9,
// height 10 and its percent 11, alpha 12 falling by field 13, a distance 6 growing by its percent 7 that no draw
// reads): drawn twice (image1 at /960, image0 at /1000) under `blendMode`, freed once the alpha is below 0.
void UpdateWaves(CSpell& s, int first, int end, int blendMode, int image0, int image1);

// The light ellipse at (x, y): additive 25 f on frames 1..9, else 500 - fall x (f - 10); two flat glows of
// `glowImage` (0.05 f + tween to 2, 0.12 f + tween to 8), then, when circleImage is 0 or more, the flat magic circle
// (0.03 f + tween to circleTarget) turning 12 degrees a frame.
struct Ellipse {
    int fall;
    int glowImage;
    int circleImage;
    double circleTarget;
};
void DrawTargetEllipse(CSpell& s, int frame, int x, int y, const Ellipse& e, bool glows);
// The flat magic circle alone (step of the ellipse), under the current blend.
void DrawFlatCircle(CSpell& s, int frame, int x, int y, int image, double target);

// The streak rain with rising orbs of 543 and 546 (Character27Rain.cpp): streaks from 270 px above the screen down
// onto the target's row, shedding glows (4000..9999), orbs rising from the row, the light ellipse and magic circle,
// a white flash, a shake and a hit stop; 546 adds waves swirling on the target.
// The glows (40..42), unused lines (45..47), streaks (70), orbs (80, 81), magic circle (90) and ellipse (91); 546
// adds its waves (0, 1).
inline constexpr SpellFile kRainImages[] = {
    {40, "Content/img1/Spell/Blur01_BL.png"},  {41, "Content/img1/Spell/Spark01_CY.png"},
    {42, "Content/img1/Spell/Spark02_WH.png"}, {45, "Content/img1/Spell/CLine02_BL.png"},
    {46, "Content/img1/Spell/CLine02_CY.png"}, {47, "Content/img1/Spell/Blur01_BL.png"},
    {70, "Content/img1/Spell/CLine01_BL.png"}, {80, "Content/img1/Spell/Blur01_CY.png"},
    {81, "Content/img1/Spell/Ball02_CY.png"},  {90, "Content/img1/Spell/MagicCircle02_BL.png"},
    {91, "Content/img1/Spell/Blur01_CY.png"},
};
inline constexpr SpellFile kWaveImages[] = {
    {0, "Content/img1/Spell/Wave02_PU.png"},
    {1, "Content/img1/Spell/Wave01B_PU.png"},
};
constexpr const char* kRainSound = "Content/se1/Spell/00543.ogg";

struct Rain {
    int hit, end;
    bool atTargetX;      // centred on the target's x, else on the screen's centre
    int perFrame;        // streaks per frame, frames 8..36
    bool slanted;        // heading 9000 + S(200) turning by S(90) a frame, else straight down
    double circleTarget; // of the magic circle's tween
    bool waves;
    int flashFrom, flashPeak; // additive white peak - 10 (f - from) while above 0
};
int AnimateRain(CSpell& s, int frame, const Rain& n);

// Screen shake f on frames 8..39, 60 - f on 40..59, else 0: the rain spells' shake.
int RainShake(int frame);

} // namespace character27

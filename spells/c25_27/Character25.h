// Character 25's spells (501..509, 519): the chain states on the actor, the summoned double, and the ring strikes
// of 503 and 504. Most of the animations are line strikes (spells/effects/strikes/LineStrike.h).
#pragma once

#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/effects/strikes/LineStrike.h"

#include <cstdint>

class CBattle;

namespace character25 {

constexpr int kBuffSecondAtk = 50;
constexpr int kBuffChain = 368;  // after spell 501: 502 and 504 usable, 501 refunds its cost
constexpr int kBuffStrike = 369; // after 501 and 502: 503 usable
constexpr int kBuffSummonCharge = 370;
constexpr int kDoubleId = 9997; // the summoned double

// ---- Rules (Character25Rules.cpp)
// The ATK lowering of skills 3306 (-15, 72 %) and 3307 (-5, 8 %), each when its test passes.
void AddStrikeAtkLowering(CSpell& s, bool with3306, bool with3307);
// 501 at cast: the lowering while the actor holds the chain state (skills by the actor's slot).
void StrikeCast(CSpell& s);
// 501 at impact: the strike state, the refund under the chain state, the double's chance to knock itself out.
void StrikeImpact(CSpell& s);
// The strike state (369 at 2) on the actor.
void MarkStrike(CSpell& s);
// 503 at impact: with skill 3308, enemies hit at ATK -32 or lower lose 2 more of buff 50 while it is -7 or above.
void DeepenAtkLowering(CSpell& s);
// 506 at impact: with skill 3311, damage rises on every unit with lowered SPD (by its value) or EVA (twice it).
void PunishSlowed(CSpell& s);
// 507 at impact: spends the double (or one stored charge); skill 3342 spares both 40 % of the time.
void SpendDouble(CSpell& s);
// 508 and 509 at impact: the double in the first free enemy slot, or the charge roll of skill 3326.
void SummonDouble(CSpell& s);
// 519: the party's skills raise the entries at cast and heal the target at impact.
void GuardCast(CSpell& s);
void GuardImpact(CSpell& s);

// The summoning animation of 508 and 509 (Character25Summon.cpp): hit 44, end 80, no shake, no hit stop.
int AnimateSummon(CSpell& s, int frame);
// The strike layer of 507 (Character25Strike.cpp): spawned on frame 26, its point, stroke and afterimages drawn and
// advanced every frame (records 1000..1999; smoke 4000.., bursts 5000.., sparks 8000..).
void StrikeLayer(CSpell& s, int frame);

// The frame's shake request, from a spell's own formula.
using ShakeRule = int (*)(int frame);

// A strike on a ring of points around the target (503, 504): a glow at the top edge above the target, rings round
// it, points on one or two circles each making a stroke in a random direction, then a centre point whose stroke
// comes straight down and bursts.
struct RingCircle {
    int from, to, every; // spawn frames
    int radius;          // 1/100 pixel
};
struct RingStrike {
    int hit, end;
    const char* sound;
    const SpellFile* images;
    int imageCount;
    int glowLast, glowPeak, glowRise, glowDraws; // screen-blend glow frames 8..last, rise x (f - 30) below the peak
    int ringTo, ringFrom2;                       // rings from frame 12 to ringTo; the second from ringFrom2 (0: none)
    double ringScale, ringScale2;
    RingCircle circles[2];
    int centreFrame;
    bool centreOwnAlpha;       // the centre's rings under additive 360 - 10 g
    double orbInner, orbOuter; // ring points' orb scale, records 0..7 and 8..
    int orbLast;               // last frame of the orbs
    int smokeFirst, smokeLast; // centre point ages
    int smokeCount, smokeSize, smokeWidth, smokeHeight;
    int burstFirst, burstLast, burstRadius, burstLength, burstSpeed;
    int ringSparkLast;                             // ring points' first group, ages 4..this
    int riseFirst, riseLast;                       // ring points' second group, these frames
    int riseSpeed;                                 // its speed spread
    int centreSparkLast, centreSmall, centreLarge; // centre groups: ages 4..this, counts
    linestrike::GlowRow centreLargeRow;
    int halo; // glow update halo alpha and scale
    ShakeRule shake;
    int stopFrom, stopTo, stopMs;
};
int AnimateRingStrike(CSpell& s, int frame, const RingStrike& n);

// The files of the single line strikes (501, 505).
inline constexpr SpellFile kLineImages[] = {
    {0, "Content/img1/Spell/SRing01_PH.png"},     {1, "Content/img1/Spell/Blur01_BL.png"},
    {2, "Content/img1/Spell/Blur01_PH.png"},      {10, "Content/img1/Spell/CLine01_PH.png"},
    {11, "Content/img1/Spell/Fog01_BL.png"},      {12, "Content/img1/Spell/Blur01_PH.png"},
    {13, "Content/img1/Spell/SRing02Big_PH.png"}, {20, "Content/img1/Spell/CLine02_PH.png"},
    {21, "Content/img1/Spell/CLine02_BL.png"},    {22, "Content/img1/Spell/Blur01_PH.png"},
    {30, "Content/img1/Spell/Slash01_PH.png"},    {40, "Content/img1/Spell/Blur01_BL.png"},
    {41, "Content/img1/Spell/Spark01_PH.png"},    {42, "Content/img1/Spell/Spark02_WH.png"},
};

} // namespace character25

// The self-empowerments of boss 7008 (skills 1766 and 1767): a circle emblem turns flat on the ground between a back
// and a front glow, fog rises, orbs and streaks close in, and four spirit figures spiral outward shedding sparks,
// under a light shake. The two differ in their colours, one sound and the stat entries they raise.
#pragma once

class CSpell;
class CBattle;

namespace enemyskill1760empower {

// The colour codes of a member's images and its second sound.
struct Member {
    const char* deep;   // emblem, glows, spirit halo, spark cores ("RE" / "BL")
    const char* bright; // ball, fog, streaks, spark halo ("OR" / "CY")
    const char* sound;  // sounds[1], under Content/se1/Spell/
};

// Links the skill with the short cut-in and its table row, then raises the two stat entries by the parameter.
void Construct(CSpell& spell, CBattle* battle, int spellId, int param, int buffA, int buffB);
int Animate(CSpell& spell, int frame, const Member& member);

extern const Member kAtkMag1766, kDefMnd1767;

} // namespace enemyskill1760empower

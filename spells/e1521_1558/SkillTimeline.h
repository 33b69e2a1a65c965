// The drawing shorthands of the enemy-skill timelines of this folder: random draws, blend settings, images drawn by
// slot with transparency and shake, and record values as pixels, reals and angles.
#pragma once

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"

namespace enemyskills1521 {

class SkillTimeline {
protected:
    explicit SkillTimeline(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    static int R(int64_t n) { return SpellRand(n); }
    static int Px(const SpellInt& v) { return SpellPixels(v); }
    static double Real(const SpellInt& v) { return static_cast<double>(v); }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace enemyskills1521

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
    static void Add(int64_t param) { SpellBlend(plat::kBlendAdd, param); }
    static void Alpha(int64_t param) { SpellBlend(plat::kBlendAlpha, param); }
    static void None() { plat::SetDrawBlendMode(plat::kBlendNone, 255); }
    void Draw(int x, int y, double scale, double angle, int64_t image) {
        sys_.DrawRotatedImage(x, y, scale, angle, s_.Image(image), 1, 0, 1);
    }
    void DrawXY(int x, int y, double sx, double sy, double angle, int64_t image) {
        sys_.DrawRotatedImageXY(x, y, sx, sy, angle, s_.Image(image), 1);
    }
    static int Px(const SpellInt& v) { return SpellPixels(v); }
    static double Real(const SpellInt& v) { return static_cast<double>(v); }
    static double Tenths(int64_t v) { return static_cast<double>(v) * angles::kTenthDegree; }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace enemyskills1521

/*
 * Draws a magic-mark effect on a fixed frame timeline and binds the skills that use it.
 * RunAnimation hands the frame to Timeline, whose Run starts each layer in its own frame window
 * and updates the streaks, balls, trails and glows that earlier frames left in the spell's
 * records. Timeline itself keeps only references. The main turn is frame 20, when the collapse
 * gives way to the circle, balls and sparks. The row flag of Member moves the anchor and adds the
 * extra layers.
 */
#include "spells/e1760_1785/EnemySkill1760Marks.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/e1760_1785/EnemySkill1760Streaks.h"
#include "spells/effects/strikes/MarkBurst.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <string>

namespace enemyskill1760marks {

namespace enemyskill1760marks_detail {

constexpr int kStreakFirst = 0, kStreakEnd = 100;
constexpr int kTrailFirst = 5000, kTrailEnd = 6000;
// Shared with markburst, so the one glow update in Run covers its range as well.
constexpr int kGlowFirst = markburst::kGlowFirst, kGlowEnd = markburst::kGlowEnd;
constexpr int kMarkTurns = 24000;

class Timeline {
public:
    Timeline(CSpell& spell, const Member& member) : s_(spell), sys_(*spell.system), m_(member) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 48, 220);
        if (f == 1) Load();
        if (f == 1) s_.PlaySound(0);
        // Slots 2 and 3 are loaded only for the row, so the loop's limit must follow Load.
        if (f == 20)
            for (int slot = 1; slot <= (m_.row ? 3 : 1); ++slot)
                s_.PlaySound(slot);
        if (f >= 1 && f <= 19) markburst::Collapse(s_, Ax(), Ay(), f);
        if (f >= 20 && f <= 49) Circle(f);
        if (f >= 1 && f <= 11)
            for (int i = 0; i < 6; ++i)
                enemyskill1760streaks::Spawn(s_, kStreakFirst, kStreakEnd, Ax(), Ay(), 120, 20);
        // Runs on every frame, as streaks outlive their spawn window, which ends on frame 11.
        enemyskill1760streaks::Update(s_, kStreakFirst, kStreakEnd, 0);
        if (f == 20)
            for (int i = 0; i < 30; ++i)
                markburst::SpawnBall(s_, Ax(), Ay());
        markburst::UpdateBalls(s_);
        if (m_.row && f >= 18 && f <= 29)
            for (int i = 0; i < 6; ++i)
                RisingLight(f);
        if (f >= 20 && f <= 25)
            for (int i = 0; i < 6; ++i)
                markburst::SprayOut(s_, Ax(), Ay());
        if (f >= 20 && f <= 28)
            for (int i = 0; i < 10; ++i)
                markburst::SprayScatter(s_, Ax(), Ay(), f);
        if (m_.row) {
            // Drawn in separate statements, since the order in which call arguments are evaluated
            // is not fixed and could change the random sequence.
            const int speedDivisor = SpellRand(10) + 125;
            const int scaleDivisor = SpellRand(5) + 110;
            s_.UpdateTrailParticles(kTrailFirst, kTrailEnd, kGlowFirst, kGlowEnd, 2, 200, 1, speedDivisor, 12,
                                    scaleDivisor);
        }
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 50);
        if (f >= 20 && f <= 27) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(40 - 5 * (f - 20)));
    }

private:
    // The anchor, taken anew at every use.
    int Ax() const { return m_.row ? s_.ScreenCenterX() : s_.TargetCenterX(); }
    int Ay() const { return m_.row ? s_.TargetBaseY() : s_.TargetCenterY(); }

    void Load() {
        LoadImageFiles(s_, m_.images, kSpellImageStems);
        s_.LoadSoundAt(0, "Content/se1/Spell/diffusion001_1.mp3");
        s_.LoadSoundAt(1, "Content/se1/Spell/magic009_3.mp3");
        if (m_.row) {
            s_.LoadSoundAt(2, "Content/se1/Spell/00026_1.ogg");
            s_.LoadSoundAt(3, "Content/se1/Spell/00021_1.ogg");
        }
    }
    void Draw(double scale, double angle, int image) { DrawRotated(s_, Ax(), Ay(), scale, angle, image); }

    void Circle(int64_t f) {
        const int g = static_cast<int>(f - 20);
        const double t = g;
        // The row starts at 450 and is at 15 on frame 49; the single marks start at 300 and reach
        // 0 on frame 40.
        SpellBlend(plat::kBlendAdd, (m_.row ? 450 : 300) - 15 * g);
        Draw(4 * (1 + 0.005 * t), 0, 7);
        Draw(1.66 + 0.0033 * t, 0, 4);
        // Height is a third of width, so the circle looks laid on the ground. It opens quickly and
        // then slows, the height settling before the width, and turns 8 degrees a frame.
        const auto flat = [&](double target, int durationX, int durationY, int image) {
            DrawTransformed(s_, Ax(), Ay(), CGameSystem::TweenReal(target, durationX, TWEEN_EASE_OUT, 3.0, g),
                            CGameSystem::TweenReal(target, durationY, TWEEN_EASE_OUT, 3.0, g) / 3, Degrees(8 * f),
                            image);
        };
        // Slot 9 holds an image only for the row, which puts its slot 8 circle outside at three
        // times the size.
        flat(2.4, 20, 12, m_.row ? 9 : 8);
        if (m_.row) flat(7.2, 24, 15, 8);
        // The ring fades faster than the circle: to 0 on frame 30 for the row, on frame 26
        // otherwise.
        SpellBlend(plat::kBlendAdd, m_.row ? 400 - 40 * g : 300 - 50 * g);
        Draw(3 + 0.1 * t, 0, 5);
        SpellBlend(plat::kBlendNone, 255);
    }

    // A streak shooting straight up from below the screen, faster on later frames, its spread narrowing.
    void RisingLight(int64_t f) {
        // The spread factor goes from -400 on frame 18 to 0 on frame 28, so the streaks gather
        // toward the anchor's column.
        const int x = SaturateInt((int64_t{Ax()} + SpellRandSigned(40 * (f - 28))) * 100);
        // Frame 18 allows 5600 to 28000, frame 29 allows 7800 to 39000.
        const int speed = SaturateInt(int64_t{SpellRand(800 * (f - 20) + 24000)} + 200 * (f - 20) + 6000);
        const int factor = SpellRand(4) + 100;
        const int stretch = SpellRand(300) + 100;
        s_.SpawnTrailParticle(kTrailFirst, kTrailEnd, x, 135000, speed, factor, -9000, 0, 200, stretch, 255, 22, 10, 5);
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Member& m_;
};

constexpr SpellFile kImages1774[] = {
    {0, "CLine01_PU"},           {1, "Blur01_PU"},   {2, "SRing01_PU"}, {3, "Ball01_PU"},
    {4, "Mandara_15Jadrine_01"}, {5, "SRing02_PU"},  {7, "Blur01_PI"},  {8, "MagicCircle02_CH"},
    {10, "Blur01_PI"},           {11, "Spark01_PI"}, {12, "Spark02_WH"}};
constexpr SpellFile kImages1775[] = {
    {0, "CLine01_PU"},           {1, "Blur01_PU"},   {2, "SRing01_PU"}, {3, "Ball01_PU"},
    {4, "Mandara_15Jadrine_01"}, {5, "SRing02_PU"},  {7, "Blur01_BL"},  {8, "MagicCircle02_PU"},
    {10, "Blur01_PU"},           {11, "Spark01_BL"}, {12, "Spark02_WH"}};
// Slots 9 and 22 are only in this table, for the second circle and the rising light, which only
// the row has.
constexpr SpellFile kImages1781[] = {
    {0, "CLine01_PU"},           {1, "Blur01_PU"},  {2, "SRing01_PU"},  {3, "Ball01_PU"},
    {4, "Mandara_15Jadrine_01"}, {5, "SRing02_PU"}, {7, "Blur01_BL"},   {8, "MagicCircle02_PU"},
    {9, "MagicCircle02_PI"},     {10, "Blur01_PU"}, {11, "Spark01_BL"}, {12, "Spark02_WH"},
    {22, "CLine01_PU"}};

} // namespace enemyskill1760marks_detail

using namespace enemyskill1760marks_detail;

void Construct(CSpell& spell, CBattle* battle, int spellId, int param, bool mark166, bool mark167) {
    spell.Bind(battle, spellId, param, CUTIN_NONE);
    if (mark166) spell.AddEffect(166, 1, kMarkTurns, 10000);
    if (mark167) spell.AddEffect(167, 1, kMarkTurns, 10000);
}

int Animate(CSpell& spell, int frame, const Member& member) {
    // The 48 is also the end frame given to DrawScreenDim, so change both together.
    return RunAnimation<Timeline>(spell, frame, 16, 48, member);
}

const Member kMark1774 = {.images = kImages1774, .row = false};
const Member kMark1775 = {.images = kImages1775, .row = false};
const Member kMarks1781 = {.images = kImages1781, .row = true};

} // namespace enemyskill1760marks

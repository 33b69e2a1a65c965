// Enemy skill 1742, centred on its user: lines converge and rings shrink onto it, then rings swell around it, a
// flash, a shake, a glow and sparks break out and bursts of lines fly outward under a tinted speed-line image. May
// inflict ailments 13 and 14.
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsQueued.h"

#include "battle/CBattle.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace spell01742 {

constexpr SpellFile kImages[] = {{0, "SRing01_PH.png"},      {1, "Blur01_PH.png"},    {2, "CLine01_PH.png"},
                                 {3, "CLine02_PH.png"},      {6, "CLine02_PU.png"},   {7, "Blur01_PU.png"},
                                 {8, "Spark01_PH.png"},      {9, "Spark02_WH.png"},   {10, "SRing01B_PH.png"},
                                 {25, "Koukasen02_SP1.png"}, {40, "SRing01B_PU.png"}, {41, "SRing04_WH.png"}};
// Hit, flash, shake, sparks and glow start here, but the gathering ends at a literal 15 and the
// streaks start at a literal 18. Moving this value alone would open a gap or an overlap between
// the phases.
constexpr int kImpact = 16;
constexpr queuedskills::MoteSpawn kSpark = {.speedRand = 4500,
                                            .speedDivisorBase = 115,
                                            .speedDivisorRand = 15,
                                            .scaleRand = 1500,
                                            .scaleDivisorBase = 112,
                                            .scaleDivisorRand = 8,
                                            .turn = 20};

// Animate stores the user's centre, and the private methods draw around it. The rings and glows
// are computed from the frame number alone; converging lines, streaks and sparks are handled by
// the queuedskills helpers.
class CSpell_01742 final : public queuedskills::QueuedSkill {
public:
    CSpell_01742(int spellId, int param, CBattle* battle) : QueuedSkill(spellId, param, battle) {
        AddEffect(13, 100, 0, 36);
        AddEffect(14, 5000, 0, 36);
    }

    int Animate(int f) override {
        endFrame = 42;
        hitFrame = kImpact;
        if (!system) return FrameResult(f);
        // -1 stands for no unit when there is no battle. The centre is read on each call, so the
        // effect follows the user.
        const int actor = battle ? battle->actorSlot : -1;
        cx_ = UnitCenterX(actor);
        cy_ = UnitCenterY(actor);
        DrawScreenDim(f, 42, 200);
        if (f == 1) queuedskills::LoadFiles(*this, kImages, {});
        // Drawing order is layering: the swelling rings and speed lines go down first, the glow,
        // lines and sparks over them.
        SwellingRings(f);
        SpeedLines(f);
        GatherAndGlow(f);
        if (f >= 1 && f <= 9)
            for (int i = 0; i < 5; ++i)
                queuedskills::SpawnConvergingLine(*this, cx_, cy_, 100, false, 120);
        // Runs on after spawning stops at frame 9, so lines still under way can finish.
        queuedskills::UpdateConvergingLines(*this);
        queuedskills::InnerStreaks(*this, f >= 18 && f <= 20, cx_, cy_);
        queuedskills::OuterStreaks(*this, f >= 18 && f <= 20, cx_, cy_);
        if (f >= kImpact && f <= 20)
            for (int i = 0; i < 8; ++i)
                queuedskills::SpawnMoteNear(*this, queuedskills::kSparkleFirst, queuedskills::kSparkleEnd, cx_, cy_,
                                            kSpark);
        queuedskills::UpdateSparkles(*this);
        // Fades from 70 on frame 16 to 7 on frame 25, while the shake below falls from 64 to 8 on
        // frame 23.
        if (f >= kImpact && f <= 25) queuedskills::WhiteFlash(*this, 70 - 7 * (f - kImpact));
        system->shakeRequest = f >= kImpact && f <= 23 ? 8 * (24 - f) : 0;
        HitStop(f, 19, 22, 35);
        return FrameResult(f);
    }

private:
    void Draw(double scale, int image) { DrawRotated(*this, cx_, cy_, scale, 0, image); }

    // Three sets of rings swell around the user from frame 12, fading in to frame 21 and out from 22.
    void SwellingRings(int f) {
        if (f < 12) return;
        const int t = f - 12;
        // The level climbs by 15 a frame to 135 on frame 21, jumps to 300 on frame 22, then loses
        // 20 a frame and reaches 0 on frame 37.
        BlendAdd(f <= 21 ? int64_t{15} * t : 300 - int64_t{20} * (f - 22));
        const double sets[] = {0.5 + 0.05 * t + CGameSystem::TweenReal(4.0, 12, TWEEN_EASE_IN, 2.0, t),
                               0.5 + 0.1 * t + CGameSystem::TweenReal(8.0, 12, TWEEN_EASE_IN, 4.0, t),
                               0.5 + 0.1 * t + CGameSystem::TweenReal(12.0, 12, TWEEN_EASE_IN, 4.0, t)};
        // Each ring image is drawn twice at the same size; with additive blending this makes it
        // brighter than one pass would.
        for (double scale : sets)
            for (int image : {40, 40, 41, 41})
                Draw(scale, image);
        BlendNone();
    }
    void SpeedLines(int f) {
        if (f < 18) return;
        BlendAdd(300 - int64_t{24} * (f - 18));
        // The bluish tint holds for later drawing too, so it is set back to full white below.
        plat::SetDrawBright(128, 150, 255);
        DrawRotated(*this, cx_, cy_ - 60, 5 + 0.2 * (f - 18), 0, 25);
        BlendNone();
        plat::SetDrawBright(255, 255, 255);
    }
    void GatherAndGlow(int f) {
        // Glow and rings close in together: the glow shrinks from 9.45 to 1.75 while brightening
        // from 12 to 180, the rings shrink from 12.6 to 2.8 while dimming from 460 to the same
        // 180.
        if (f >= 1 && f <= 15) {
            BlendAdd(12 * f);
            Draw(10 - 0.55 * f, 1);
            BlendAdd(480 - 20 * f);
            Draw(13.3 - 0.7 * f, 10);
            Draw(13.3 - 0.7 * f, 0);
            BlendNone();
        }
        // The wide glow is gone by frame 36, but the small core fades more slowly and still has
        // level 40 on the last frame, 42.
        if (f >= kImpact) {
            const int64_t u = int64_t{f} - kImpact;
            BlendAdd(300 - 15 * u);
            Draw(4 + 0.1 * static_cast<double>(u), 7);
            BlendAdd(300 - 10 * u);
            Draw(0.5 + 0.01 * static_cast<double>(u), 1);
            BlendNone();
        }
    }

    // Hold the user's centre in pixels once Animate has set them; the drawing methods rely on
    // that.
    int cx_ = 0, cy_ = 0;
};

} // namespace spell01742

std::unique_ptr<CSpell> MakeSpell_01742(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01742::CSpell_01742>(spellId, param, battle);
}

// Enemy skill 1704: a wide wedge sweeps in through the target leaving afterimages while a glow and rings contract
// and lines converge on it; then a glow bursts, crawlers leave flickering trails and throw sparkles, radial streaks
// fly out and the screen shakes. May paralyse (ailment 11).
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsQueued.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"

namespace spell01704 {

constexpr SpellFile kImages[] = {{0, "SRing01_YE.png"},  {1, "Blur01_YE.png"},     {2, "CLine01_YE.png"},
                                 {3, "CLine02_YE.png"},  {6, "CLine02_OR.png"},    {7, "Blur01_OR.png"},
                                 {8, "Spark01_YE.png"},  {9, "Spark02_WH.png"},    {10, "SRing01B_YE.png"},
                                 {20, "CLine01_OR.png"}, {30, "Paralys01_YE.png"}, {31, "Paralys02_YE.png"},
                                 {32, "Blur01_OR.png"}};
// PlaySound in Animate passes these handle numbers, so handle 0 sounds on frame 1 and handle 1 on
// the burst.
constexpr SpellFile kSounds[] = {{0, "zp_ene_002.mp3"}, {1, "thunder001_1.ogg"}};
// The burst sound, crawlers, sparkles, shake and second glow phase follow this constant. The 13
// that ends the charge in ChargeAndBurst and the 14 that ends the second set of converging lines
// are literals, so change them together with it.
constexpr int kBurst = 14;

class CSpell_01704 final : public queuedskills::QueuedSkill {
public:
    CSpell_01704(int spellId, int param, CBattle* battle) : QueuedSkill(spellId, param, battle) {
        AddEffect(11, 8000, 0, 72);
    }

    int Animate(int f) override {
        // Both timings are set before the system test, so they hold even when nothing can be
        // drawn.
        endFrame = 44;
        hitFrame = 10;
        if (!system) return FrameResult(f);
        DrawScreenDim(f, 44, 200);
        // Files load on frame 1 only, ahead of that frame's sound and its first draws.
        if (f == 1) queuedskills::LoadFiles(*this, kImages, kSounds);
        if (f == 1) PlaySound(0);
        if (f == kBurst) PlaySound(1);
        queuedskills::UpdateWedgeAfterimages(*this);
        if (f == 5) queuedskills::SpawnWedge(*this);
        queuedskills::UpdateWedges(*this);
        if (f >= kBurst && f <= 24) queuedskills::SpawnCrawler(*this);
        queuedskills::UpdateCrawlers(*this, true);
        queuedskills::UpdateFlickers(*this);
        ChargeAndBurst(f);
        // The two spawners overlap on frames 1 to 9, making five calls a frame; in total they make
        // 27 and 28 calls.
        if (f >= 1 && f <= 9)
            for (int i = 0; i < 3; ++i)
                queuedskills::SpawnConvergingLine(*this, TargetCenterX(), TargetCenterY(), 100, false, 120);
        if (f >= 1 && f <= 14)
            for (int i = 0; i < 2; ++i)
                queuedskills::SpawnConvergingLine(*this, TargetCenterX(), TargetCenterY(), 136, true, 125);
        queuedskills::UpdateConvergingLines(*this);
        // Called on every frame, with the flag true on 16 to 18 only; the same goes for the outer
        // streaks.
        queuedskills::InnerStreaks(*this, f >= 16 && f <= 18, TargetCenterX(), TargetCenterY());
        queuedskills::OuterStreaks(*this, f >= 16 && f <= 18, TargetCenterX(), TargetCenterY());
        if (f >= kBurst && f <= 18)
            for (int i = 0; i < 12; ++i)
                queuedskills::SpawnMoteNear(*this, queuedskills::kSparkleFirst, queuedskills::kSparkleEnd,
                                            TargetCenterX(), TargetCenterY(), queuedskills::kSparkle);
        queuedskills::UpdateSparkles(*this);
        // Written on every frame, so the request drops back to 0 by itself. It starts at (22 - 14)
        // * 8 = 64 and is down to 8 on frame 21.
        system->shakeRequest = f >= kBurst && f <= 21 ? (22 - f) * 8 : 0;
        return FrameResult(f);
    }

private:
    void Draw(double scale, int image) { DrawRotated(*this, TargetCenterX(), TargetCenterY(), scale, 0, image); }
    void ChargeAndBurst(int f) {
        // The glow shrinks from scale 6.5 to 0.5 as it brightens, while the rings shrink from 15.4
        // to 8.2 as they fade from 182 to 14. At frame 14 the glow's scale and the rings' level
        // would both be 0, so the range must not be extended without new formulas.
        if (f >= 1 && f <= 13) {
            SpellBlend(plat::kBlendAdd, 21 * f);
            Draw(7 - 0.5 * f, 1);
            SpellBlend(plat::kBlendAdd, 196 - 14 * f);
            Draw(16 - 0.6 * f, 10);
            Draw(16 - 0.6 * f, 0);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
        }
        if (f >= kBurst) {
            const int64_t t = int64_t{f} - kBurst;
            // The starting level of 300 keeps the glow above 255 for the first three frames. This
            // wide glow reaches 0 at t = 20 (frame 34), the small one below at t = 30, which is
            // endFrame.
            SpellBlend(plat::kBlendAdd, 300 - 15 * t);
            Draw(4 + 0.1 * static_cast<double>(t), 7);
            SpellBlend(plat::kBlendAdd, 300 - 10 * t);
            Draw(0.5 + 0.01 * static_cast<double>(t), 1);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
        }
    }
};

} // namespace spell01704

std::unique_ptr<CSpell> MakeSpell_01704(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01704::CSpell_01704>(spellId, param, battle);
}

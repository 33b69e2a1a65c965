// Enemy skill 1704: a wide wedge sweeps in through the target leaving afterimages while a glow and rings contract
// and lines converge on it; then a glow bursts, crawlers leave flickering trails and throw sparkles, radial streaks
// fly out and the screen shakes. May paralyse (ailment 11).
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsQueued.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace spell01704 {

using queuedskills::File;
constexpr File kImages[] = {{0, "SRing01_YE.png"},  {1, "Blur01_YE.png"},     {2, "CLine01_YE.png"},
                            {3, "CLine02_YE.png"},  {6, "CLine02_OR.png"},    {7, "Blur01_OR.png"},
                            {8, "Spark01_YE.png"},  {9, "Spark02_WH.png"},    {10, "SRing01B_YE.png"},
                            {20, "CLine01_OR.png"}, {30, "Paralys01_YE.png"}, {31, "Paralys02_YE.png"},
                            {32, "Blur01_OR.png"}};
constexpr File kSounds[] = {{0, "zp_ene_002.mp3"}, {1, "thunder001_1.ogg"}};
constexpr int kBurst = 14;

// The wedge (3100-3199) and its afterimages (3200-3299), records of 20 ints; angles in hundredths of a degree.
constexpr int kWedgeFirst = 3100, kWedgeEnd = 3200;
constexpr int kAfterFirst = 3200, kAfterEnd = 3300;
namespace wedge {
constexpr int kAxis = 1, kAxisStep = 2, kApexX = 3, kApexY = 4, kInner = 5, kShrink = 6, kLength = 7, kSpread = 8;
}
namespace after {
constexpr int kCorners = 1, kAlpha = 9; // fields 1..8: x1, y1 .. x4, y4
}

using queuedskills::Hundredths;

class CSpell_01704 final : public queuedskills::QueuedSkill {
public:
    CSpell_01704(int spellId, int param, CBattle* battle) : QueuedSkill(spellId, param, battle) {
        AddEffect(11, 8000, 0, 72);
    }

    int Animate(int f) override {
        endFrame = 44;
        hitFrame = 10;
        if (!system) return FrameResult(f);
        DrawScreenDim(f, 44, 200);
        if (f == 1) queuedskills::LoadFiles(*this, kImages, kSounds);
        if (f == 1) PlaySound(0);
        if (f == kBurst) PlaySound(1);
        Afterimages();
        if (f == 5) SpawnWedge();
        Wedges();
        if (f >= kBurst && f <= 24) queuedskills::SpawnCrawler(*this);
        queuedskills::UpdateCrawlers(*this, true);
        queuedskills::UpdateFlickers(*this);
        ChargeAndBurst(f);
        if (f >= 1 && f <= 9)
            for (int i = 0; i < 3; ++i)
                queuedskills::SpawnConvergingLine(*this, TargetCenterX(), TargetCenterY(), 100, false, 120);
        if (f >= 1 && f <= 14)
            for (int i = 0; i < 2; ++i)
                queuedskills::SpawnConvergingLine(*this, TargetCenterX(), TargetCenterY(), 136, true, 125);
        queuedskills::UpdateConvergingLines(*this);
        queuedskills::InnerStreaks(*this, f >= 16 && f <= 18, TargetCenterX(), TargetCenterY());
        queuedskills::OuterStreaks(*this, f >= 16 && f <= 18, TargetCenterX(), TargetCenterY());
        if (f >= kBurst && f <= 18)
            for (int i = 0; i < 12; ++i)
                queuedskills::SpawnMoteNear(*this, queuedskills::kSparkleFirst, queuedskills::kSparkleEnd,
                                            TargetCenterX(), TargetCenterY(), queuedskills::kSparkle);
        queuedskills::UpdateSparkles(*this);
        system->shakeRequest = f >= kBurst && f <= 21 ? (22 - f) * 8 : 0;
        return FrameResult(f);
    }

private:
    void Quad(const int64_t (&c)[8], int image) {
        system->DrawQuadImage(SpellPixels(c[0]), SpellPixels(c[1]), SpellPixels(c[2]), SpellPixels(c[3]),
                              SpellPixels(c[4]), SpellPixels(c[5]), SpellPixels(c[6]), SpellPixels(c[7]), Image(image),
                              1, 1);
    }
    void Afterimages() {
        ForEachLive(kAfterFirst, kAfterEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            int64_t c[8];
            for (int i = 0; i < 8; ++i)
                c[i] = r[after::kCorners + i];
            SpellBlend(plat::kBlendAdd, r[after::kAlpha] / 2);
            Quad(c, 20);
            ++r[PARTICLE_AGE];
            r[after::kAlpha] -= 20;
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }
    void SpawnWedge() {
        using namespace wedge;
        SpellInt* r = SpawnRecord(kWedgeFirst, kWedgeEnd);
        if (!r) return;
        r[kAxis] = 12000;
        r[kAxisStep] = 0;
        r[kApexX] = int64_t{TargetCenterX()} * 100 + PolarX(24000, Hundredths(12000));
        r[kApexY] = int64_t{TargetCenterY()} * 100 + PolarY(24000, Hundredths(12000));
        r[kInner] = 240000;
        r[kShrink] = 66;
        r[kLength] = 32000;
        r[kSpread] = 4500;
    }
    // A 90-degree wedge from its inner distance out to its length, on the far side of its apex from its axis.
    void Wedges() {
        using namespace wedge;
        int w = 0, h = 0;
        const int64_t width = plat::GetImageSize(Image(0), &w, &h) == 0 ? int64_t{w} * 100 : 0;
        ForEachLive(kWedgeFirst, kWedgeEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t inner = r[kInner], outer = inner + width * r[kLength] / 1000;
            const int64_t a = r[kAxis] + 18000, s = r[kSpread];
            const struct {
                int64_t distance, angle;
            } corners[] = {{inner, a - s}, {outer, a - s}, {outer, a + s}, {inner, a + s}};
            int64_t c[8];
            for (int i = 0; i < 4; ++i) {
                c[2 * i] = r[kApexX] + PolarX(corners[i].distance, Hundredths(corners[i].angle));
                c[2 * i + 1] = r[kApexY] + PolarY(corners[i].distance, Hundredths(corners[i].angle));
            }
            SpellBlend(plat::kBlendAdd, 255);
            Quad(c, 20);
            SpellBlend(plat::kBlendAlpha, 255);
            plat::SetDrawBright(100, 100, 100);
            Quad(c, 20);
            plat::SetDrawBright(255, 255, 255);
            ++r[PARTICLE_AGE];
            r[kAxis] += r[kAxisStep];
            r[kInner] = ScaleDiv(r[kInner], r[kShrink], 100);
            r[kLength] = ScaleDiv(r[kLength], r[kShrink], 100);
            if (SpellInt* ghost = SpawnRecord(kAfterFirst, kAfterEnd)) {
                for (int i = 0; i < 8; ++i)
                    ghost[after::kCorners + i] = c[i];
                ghost[after::kAlpha] = 300;
            }
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }
    void Draw(double scale, int image) {
        system->DrawRotatedImage(TargetCenterX(), TargetCenterY(), scale, 0, Image(image), 1, 0, 1);
    }
    void ChargeAndBurst(int f) {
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

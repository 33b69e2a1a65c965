// Enemy skill 1748: yellow lightning sparks spray out of the target's centre with a short white flash and a shake;
// may paralyse (ailment 11). The battle queues it after a blow of enemy kind 104 whose paralysis failed.
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsQueued.h"

#include "system/CGameSystem.h"

namespace spell01748 {

constexpr SpellFile kImages[] = {{30, "Paralys01_YE.png"}, {31, "Paralys02_YE.png"}, {32, "Blur01_OR.png"}};
constexpr SpellFile kSounds[] = {{0, "thunder001_2.ogg"}, {1, "thunder001_2.ogg"}};

class CSpell_01748 final : public queuedskills::QueuedSkill {
public:
    CSpell_01748(int spellId, int param, CBattle* battle) : QueuedSkill(spellId, param, battle) {
        AddEffect(11, 17600, 0, 256);
    }

    int Animate(int f) override {
        endFrame = 30;
        hitFrame = 6;
        if (!system) return FrameResult(f);
        DrawScreenDim(f, 30, 220);
        if (f == 1) {
            queuedskills::LoadFiles(*this, kImages, kSounds);
            PlaySound(0);
            PlaySound(1);
        }
        // Crawlers spray flickering sparks out of the target's centre.
        if (f >= 4 && f <= 16)
            for (int i = 0; i < 2; ++i)
                queuedskills::SpawnCrawler(*this);
        queuedskills::UpdateCrawlers(*this, false);
        queuedskills::UpdateFlickers(*this);
        if (f >= 6 && f <= 15) queuedskills::WhiteFlash(*this, 96 - 6 * f);
        system->shakeRequest = f >= 6 && f <= 15 ? (16 - f) * 4 : 0;
        return FrameResult(f);
    }
};

} // namespace spell01748

std::unique_ptr<CSpell> MakeSpell_01748(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01748::CSpell_01748>(spellId, param, battle);
}

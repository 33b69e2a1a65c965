// The blessing: those hit take less, deal more, grow stronger and are cured of five ailments; three stacks are spent,
// and with the skill and seven stacks or more it is half as strong again.
#include "spells/c19_20/Spells19.h"

#include "spells/CSpell.h"
#include "spells/c19_20/Character19.h"
#include "spells/effects/rising/RisingOrbRaise.h"

#include <iterator>

namespace spell00388 {

constexpr SpellFile kImageChanges[] = {
    {10, "Content/img1/Spell/Blur01_PI.png"},
    {40, "Content/img1/Spell/Blur01_PI.png"},
    {41, "Content/img1/Spell/Ball02_PI.png"},
    {20, nullptr},
    {21, nullptr},
    {90, "Content/img1/Spell/Mandara_19Irvel_01_BR.png"},
};
constexpr risingorb::Variant kBlessing = {.imageChanges = kImageChanges,
                                          .imageChangeCount = static_cast<int>(std::size(kImageChanges)),
                                          .circleAbove = false,
                                          .lateSoundFrame = 30,
                                          .shakePerFrame = 2,
                                          .hitStopLast = 18,
                                          .sinkingMandala = true,
                                          .endFrame = 58,
                                          .echoSoundFrame = 15,
                                          .screenBlendCircle = false};

class CSpell_00388 final : public CSpell {
public:
    CSpell_00388(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        character19::BlessingEntries(*this);
    }

    int Animate(int frame) override { return risingorb::Animate(*this, frame, kBlessing); }
    void OnCast() override { character19::StrengthenByStacks(*this); }
    void OnImpact() override { character19::AddStacks(*this, -3); }
};

} // namespace spell00388

std::unique_ptr<CSpell> MakeSpell_00388(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00388::CSpell_00388>(spellId, param, battle);
}

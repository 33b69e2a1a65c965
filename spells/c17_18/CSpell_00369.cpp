// The raise paid from the healing stock: an orb lifts off the target under turning circles and raises its seven
// modifiers; the stock pays 16, and what is left may become the target's MP.
#include "spells/c17_18/Spells18.h"

#include "spells/CSpell.h"
#include "spells/c17_18/Character18.h"
#include "spells/effects/rising/RisingOrbRaise.h"

namespace spell00369 {

constexpr risingorb::Variant kStockRaise = {.imageChanges = nullptr,
                                            .imageChangeCount = 0,
                                            .circleAbove = true,
                                            .lateSoundFrame = 24,
                                            .shakePerFrame = 6,
                                            .hitStopLast = 0,
                                            .sinkingMandala = false,
                                            .endFrame = 58,
                                            .echoSoundFrame = 15,
                                            .screenBlendCircle = false};

class CSpell_00369 final : public CSpell {
public:
    CSpell_00369(int spellId, int param, CBattle* battle) { character18::Construct(*this, spellId, param, battle); }

    int Animate(int frame) override { return risingorb::Animate(*this, frame, kStockRaise); }
    void OnCast() override { character18::StockedRaise(*this); }
    void OnImpact() override { character18::StockSpend(*this); }
};

} // namespace spell00369

std::unique_ptr<CSpell> MakeSpell_00369(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00369::CSpell_00369>(spellId, param, battle);
}

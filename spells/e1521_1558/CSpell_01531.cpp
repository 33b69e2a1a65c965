// Enemy skill 1531: a dimmed screen and one sound, nothing else.
#include "spells/e1521_1558/EnemySkill1521.h"
#include "spells/e1521_1558/Spells.h"

namespace spell01531 {

// Plays a 60-frame skill straight on CSpell, without a style table: Animate sets the timing, dims
// the screen, starts one sound on frame 1 and returns what FrameResult gives.
class CSpell_01531 final : public CSpell {
public:
    CSpell_01531(int spellId, int param, CBattle* battle) {
        enemyskills::ConstructEnemySkill(*this, battle, spellId, param, false);
    }
    int Animate(int frame) override {
        // Both values are set ahead of the system check, so FrameResult is reached with 60 and 30
        // in place even when nothing is drawn.
        endFrame = 60;
        hitFrame = 30;
        if (system) {
            DrawScreenDim(frame, endFrame, 170);
            if (frame == 1) {
                // Slot 0 must be loaded before PlaySound(0) uses it.
                LoadSoundAt(0, "Content/se1/Spell/00000.ogg");
                PlaySound(0);
            }
        }
        return FrameResult(frame);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell01531

std::unique_ptr<CSpell> MakeSpell_01531(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01531::CSpell_01531>(spellId, param, battle);
}

// The driver's spell viewer (test tooling): one spell played over and over on a test battle, for screenshots and
// review of the animations. Spell 0 is a demonstration built only from the animation toolkit. Every other spell runs
// the battle rules as an action does (targets, hit roll and damage at the start, HP and effects at the impact) and
// prints one line per slot it involved to stdout.
#pragma once

#include <memory>

namespace app {
struct World;
}
class CSpell;

namespace headless {

class SpellViewer {
public:
    static constexpr int kDemoSpell = 0;
    // Ids the viewer plays: the demonstration and every id of the spell table.
    static bool Accepts(int spellId) { return spellId >= 0 && spellId <= 1999; }

    explicit SpellViewer(int spellId);
    ~SpellViewer();
    SpellViewer(const SpellViewer&) = delete;
    SpellViewer& operator=(const SpellViewer&) = delete;

    // Builds the game objects and the test battle (the platform must be started, in the game folder).
    void Load();
    // Draws one frame of the battle and the spell onto the back screen.
    void Draw(int frame);
    // The viewer's own game objects (null before Load), for the driver's state dump.
    const app::World* GetWorld() const { return world_.get(); }

private:
    void StartAction();
    void Impact();
    CSpell* Spell() const;
    void DrawBattle() const;
    void DrawLabels(int result) const;

    int spellId_;
    std::unique_ptr<app::World> world_;
    std::unique_ptr<CSpell> demo_;
    int actionFrame_ = 0;
    int doneFrames_ = 0;
    bool impacted_ = false;
    int plays_ = 0;
    // The hit chance of each slot the action reached, taken before the roll.
    int hitChances_[17] = {};
};

} // namespace headless

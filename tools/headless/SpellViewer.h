// The driver's spell viewer (test tooling): one spell played over and over on a test battle, for screenshots and
// review of the animations. Spell 0 is a demonstration built only from the animation toolkit. Every other spell runs
// the battle rules as an action does (targets, hit roll and damage at the start, HP and effects at the impact) and
// prints one line per slot it involved to stdout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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

    // ---- For checks that play many ids on one set of game objects (test tooling).
    // Plays `spellId` from the next Draw on, on the test battle started afresh (the loaded tables stay).
    void Restart(int spellId);
    // Called with each new spell object before its first frame is drawn.
    void SetOnStart(std::function<void(CSpell&)> onStart) { onStart_ = std::move(onStart); }
    // The spell object playing now (null before the first Draw).
    CSpell* CurrentSpell() const { return Spell(); }
    // What the last Draw did with the spell: its action frame, Animate's result, the end frame the spell reported,
    // and the entries [logBegin, logEnd) its Animate added to the draw log (an empty range while the log is off).
    struct SpellFrame {
        int frame = 0;
        int result = 0;
        int endFrame = 0;
        size_t logBegin = 0, logEnd = 0;
    };
    const SpellFrame& LastSpellFrame() const { return last_; }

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
    // The process's wait count when the spell was (re)started: the label counts this spell's hit-stop waits only.
    int64_t waitsAtStart_ = 0;
    // The hit chance of each slot the action reached, taken before the roll.
    int hitChances_[17] = {};
    std::function<void(CSpell&)> onStart_;
    SpellFrame last_;
};

} // namespace headless

// Tells the frames on which a battle starts, for the driver's enemy lines.
#pragma once

namespace app {
struct World;
}

namespace headless {

class BattleStarts {
public:
    // Called before every frame with the state the last frame left: true on the first frame of a battle with its
    // enemies in their slots, whether the battle scene or the guild's rematch scene was entered or a lost event
    // battle was retried. Enemy slots can stay filled outside a battle (the guild's preview), so the slots alone do
    // not tell a new battle.
    bool Watch(const app::World& world);

private:
    bool named_ = false;
    int lastBattleState_ = -1;
};

} // namespace headless

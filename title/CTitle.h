// The title scene: new game, load, options, help and quit.
#pragma once

class CGameSystem;
class CParty;
class CTown;
class CDungeon;

class CTitle {
public:
    explicit CTitle(CGameSystem* system);
    CTitle(const CTitle&) = delete;
    CTitle& operator=(const CTitle&) = delete;

    // Draws the title and runs its state machine, once per frame.
    void Update();

    CGameSystem* system = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;
    CDungeon* dungeon = nullptr;

    int state = 0;
    int frame = 0;
    // Sound handles; [0] also plays in the town archive when a save completes and when a load starts.
    int sounds[100] = {};

private:
    void UpdatePlaceholder();
};

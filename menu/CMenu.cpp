#include "menu/CMenu.h"

#include "system/CGameSystem.h"
#include "system/io/Path.h"

CMenu::CMenu(CGameSystem* system_) : system(system_) {
    // One header line, then lines 2..9999.
    text.LoadLines(io::TextPath(system->language, "Menu.tsv"), 1, 9998, 2);
}

// The menu's screens come with their own work; until then Cancel closes it, so no caller is left stranded here.
void CMenu::Update() {
    if (system->IsTriggered(BUTTON_CANCEL)) {
        system->PlaySystemSe(SE_CANCEL);
        Close();
    }
}

void CMenu::Open(int origin_) {
    origin = origin_;
    system->frameCounter = 0;
    system->scene = SCENE_MENU;
}

void CMenu::Close() {
    switch (origin) {
    case MENU_FROM_BATTLE:
        system->scene = SCENE_BATTLE;
        system->frameCounter = 200;
        break;
    case MENU_FROM_DUNGEON:
        system->scene = SCENE_DUNGEON;
        system->frameCounter = 2;
        break;
    default:
        system->scene = SCENE_TOWN;
        system->frameCounter = 0;
        break;
    }
}

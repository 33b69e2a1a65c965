#include "menu/CMenu.h"

#include "system/CGameSystem.h"
#include "system/io/Path.h"

CMenu::CMenu(CGameSystem* system_) : system(system_) {
    // One header line, then lines 2..9999.
    text.LoadLines(io::TextPath(system->language, "Menu.tsv"), 1, 9998, 2);
}

void CMenu::Update() {}

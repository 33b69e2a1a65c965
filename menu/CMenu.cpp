#include "menu/CMenu.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/io/Path.h"

CMenu::CMenu(CGameSystem* system_) : system(system_) {
    // One header line, then lines 2..9999; lines past the end of a short file stay empty.
    text.LoadLines(io::TextPath(system->language, "Menu.tsv"), 1, kTextLines - 2, 2);

    restDinner = plat::LoadImage("Content/img1/Menu/RestDinner.png");
    skillTreeBlind = plat::LoadImage("Content/img1/Menu/SkillTreeBlind.png");
    optionImages[0] = plat::LoadImage("Content/img1/Menu/Option00.png");
    optionImages[1] = plat::LoadImage("Content/img1/Menu/Option01.png");
    optionImages[2] = plat::LoadImage("Content/img1/Menu/Option02.png");
}

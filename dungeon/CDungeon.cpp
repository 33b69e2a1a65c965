#include "dungeon/CDungeon.h"

#include "events/CEventManager.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/io/Path.h"
#include "town/CTown.h"

CDungeon::CDungeon(CGameSystem* system_) : system(system_) {
    // One header line, then lines 2..999.
    text.LoadLines(io::TextPath(system ? system->language : LANG_JAPANESE, "Dungeon.tsv"), 1, 998, 2);
    titleNameImage = plat::LoadImage("Content/img1/Dungeon/TitleName.png");
}

const std::u16string* CDungeon::GetPlaceName(int place, int part) const {
    if (part < 0 || part > 3) return nullptr;
    if (place == 0) return town ? &town->text.Get(349 + part) : nullptr;
    if (place < 1 || place > 20) return nullptr;
    // The first dungeon goes by another name until its story event is done.
    if (place == 1 && (!eventManager || eventManager->flags[132] < 2)) return &text.Get(10 + part);
    return &text.Get(4 * place + 10 + part);
}

void CDungeon::Update() {}

void CDungeon::ReturnToTown() {
    state = 0;
    system->scene = SCENE_TOWN;
    system->frameCounter = 0;
}

// Screens 1..8 in their simplest form: the shared frame, and Cancel back to the bar. Each screen replaces its pair
// here with a file of its own.
#include "menu/CMenu.h"

#include "system/CGameSystem.h"

namespace menu_screen_stubs {

void BackToBarOnCancel(CMenu& m) {
    CGameSystem& s = *m.system;
    if (!s.IsTriggered(BUTTON_CANCEL)) return;
    m.screen = MENU_BAR;
    s.frameCounter = 0;
    s.PlaySystemSe(SE_CANCEL);
}

} // namespace menu_screen_stubs

void CMenu::DrawStatus() {
    DrawScreenFrame();
}
void CMenu::DrawEquipment() {
    DrawScreenFrame();
}
void CMenu::DrawItems() {
    DrawScreenFrame();
}
void CMenu::DrawFormation() {
    DrawScreenFrame();
}
void CMenu::DrawSkillTree() {
    DrawScreenFrame();
}
void CMenu::DrawProvisions() {
    DrawScreenFrame();
}
void CMenu::DrawOptionsScreen() {
    DrawScreenFrame();
}

void CMenu::UpdateStatus() {
    menu_screen_stubs::BackToBarOnCancel(*this);
}
void CMenu::UpdateEquipment() {
    menu_screen_stubs::BackToBarOnCancel(*this);
}
void CMenu::UpdateItems() {
    menu_screen_stubs::BackToBarOnCancel(*this);
}
void CMenu::UpdateReturnToTown() {
    menu_screen_stubs::BackToBarOnCancel(*this);
}
void CMenu::UpdateFormation() {
    menu_screen_stubs::BackToBarOnCancel(*this);
}
void CMenu::UpdateSkillTree() {
    menu_screen_stubs::BackToBarOnCancel(*this);
}
void CMenu::UpdateProvisions() {
    menu_screen_stubs::BackToBarOnCancel(*this);
}
void CMenu::UpdateOptions() {
    menu_screen_stubs::BackToBarOnCancel(*this);
}

// Provision effects come with the provisions screen; until then a provision used is only spent.
void CMenu::UseProvision(int itemId) {
    (void)itemId;
}

#include "title/CTitle.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "title/SampleBattle.h"

CTitle::CTitle(CGameSystem* system_) : system(system_) {
    sounds[0] = plat::LoadSound("Content/se1/Title/00000.ogg", 1);
    sounds[1] = plat::LoadSound("Content/se1/Title/00001.ogg", 1);
}

void CTitle::Update() {
    UpdatePlaceholder();
}

// Until the title scene is built, a placeholder shows the shared services at work: music, glow text, wrapped text,
// the choice menu with its cursor, particles, popup texts and the screen wipe.
void CTitle::UpdatePlaceholder() {
    CGameSystem& s = *system;
    ++frame;
    if (frame == 1) {
        s.PlayBgm(BGM_TITLE);
        s.choiceCursor = 0;
    }

    s.FillBox(0, 0, 1920, 1080, plat::GetColour(10, 12, 26), 0, 255);
    plat::SetDrawBlendMode(plat::kBlendAlpha, 160);
    plat::SetDrawBright(40, 80, 160);
    s.DrawImageStretched(0, 540, 1920, 1080, s.systemImages[IMG_GRADATION_W_UP], 1, 0);
    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);

    s.DrawSceneParticles(50, 50);
    s.DrawGlowText(120, 90, plat::GetColour(255, 255, 255), 60, 120, 255, 128, 255, 85, s.fonts[FONT_AA_120],
                   u"Mirehold");
    s.DrawGlowNumber(128, 250, plat::GetColour(200, 220, 255), 120, 60, 200, 96, 255, 64, s.fonts[FONT_AA_36],
                     s.AnimPhase(6000));
    s.DrawWrappedText(
        128, 330, 760, 1, plat::GetColour(230, 230, 240), 6, s.fonts[FONT_AA_26],
        u"A placeholder title. The party gathers in town, explores the grid dungeons floor by floor, "
        u"and every action in battle is a spell.@Up and Down move the cursor, OK chooses; in battle Extra 2 attacks, "
        u"Extra 1 gives up; "
        u"迷宮の奥へ進むと、新しい仲間が待っている。");
    s.DrawMessageMark(20, 700, 80, 140, 255, 255);
    s.DrawTagLabel(1920, 6, 100, 255, 160, 60, 255, u"Notice");

    s.UpdateChoiceCursor(3);
    s.DrawChoiceMenu(480, 3, 80, 140, 255, {u"Sample battle", u"Options", u"Quit"});
    if (s.IsTriggered(BUTTON_OK)) {
        if (s.choiceCursor == 2) {
            s.scene = SCENE_QUIT;
            return;
        }
        // Until the town and the dungeon lead into battles, the title starts one of the first dungeon's encounters.
        if (s.choiceCursor == 0) {
            s.PlaySe(s.seHandles[SE_DECISION]);
            sample::StartEncounter(s, 1, 1, 10, 10);
            return;
        }
        s.PlaySe(s.seHandles[SE_DECISION]);
        s.transitionStyle = s.choiceCursor;
        s.transitionCounter = TRANSITION_START;
    }

    // Motes drifting up, sparks over everything, a popup every 20 frames and a wipe on frame 100.
    if (frame % 3 == 0)
        s.SpawnSceneParticle(plat::Rand(192000), 108000, 60, 120, 255, 120, 180, 255, 60 + plat::Rand(120), 100,
                             27000 + CGameSystem::RandomSigned(1500), 0, 300 + plat::Rand(500), 101, 400, -3, 1);
    if (frame % 2 == 0)
        s.SpawnOverlayParticle(150000 + plat::Rand(30000), 20000 + plat::Rand(20000), 255, 160, 60, 255, 220, 120,
                               200 + plat::Rand(600), 104, plat::Rand(35999), 0, 600 + plat::Rand(600), 103, 500, -8,
                               1);
    if (frame % 20 == 0)
        s.AddPopupText(1300, 700, s.fonts[FONT_EDGE_36], 255, 200, 80, u"%d damage", 100 + plat::Rand(899));
    if (frame == 100) {
        s.transitionStyle = 0;
        s.transitionCounter = TRANSITION_START;
    }
}

// Story event 02112 of dungeon 2, floor 2: an apparition, a long scene under a violet light, and a white-out that
// carries character 2 alone to floor 1 of dungeon 3; every other character leaves the party. It arms the story
// events 03011 to 03016.
#include "events/d02/StoryEvents_D02.h"

#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <cstdint>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event02112 {

using namespace storyframe;

// Index into e.images: kImages loads the picture under it and Apparition draws it from there.
constexpr int kPicture = 0;
constexpr ExtraImage kImages[] = {{kPicture, "Content/img1/Event/Graph03.png"}};
// The functions below pick sounds by position, not in playing order: Impact takes 0 and 1,
// Farewell 2, Transformation 3, Apparition 4 and Revelation 5. A new entry goes at the end, or
// these indices shift.
constexpr const char* kSounds[] = {"Content/se1/Event/00014.ogg", "Content/se1/Encount.wav",
                                   "Content/se1/Event/00010.ogg", "Content/se1/Event/00018.ogg",
                                   "Content/se1/Event/00016.ogg", "Content/se1/Event/00019.ogg"};
// work[0]: the white-out, four strength steps per count.
constexpr int kWhiteOut = 0;
constexpr Colour kCyan = {100, 255, 255};
// The image paths in MoveToDungeonThree carry the same 203 as text, so a change has to be made in
// both places.
constexpr int kNewSpeaker = 203;

// Both ends count as inside.
bool During(const CEvent& e, int first, int last) {
    return e.step >= first && e.step <= last;
}

// The violet light and the white-out, in front of the portraits.
void Lights(CEvent& e) {
    int64_t light = 0;
    // The light grows by 4 a frame: 4 on frame 1, 116 on frame 29, then 128 from frame 30, the
    // level the following steps hold.
    if (e.step == 350) light = e.frame < 30 ? int64_t{4} * e.frame : 128;
    // In step 591 the light can stop at frame 200 unseen, because Transfer's black has been at
    // full strength since frame 157.
    if (During(e, 360, 590) || (e.step == 591 && e.frame < 200)) light = 128;
    if (light > 0) FillScreen(e, {200, 0, 255}, plat::kBlendAdd, light, 0);
    // 64 counts give 256, full white. The count is raised later in the frame by the script, so a
    // new value shows one frame after it was counted.
    if (e.work[kWhiteOut] > 0) FillScreen(e, kWhite, plat::kBlendAdd, int64_t{4} * e.work[kWhiteOut], 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

// The shake and the emitters, over the text window.
void Emitters(CEvent& e) {
    if (!e.system) return;
    CGameSystem& s = *e.system;
    const int f = e.frame;
    // Written on each frame, also as 0, so a shake stops by itself once its steps are over. This
    // runs before the script, so the value Impact writes in step 260 replaces this one.
    s.shakeRequest = During(e, 350, 590) || (e.step == 591 && f <= 380) ? 6 : 0;
    if (During(e, 261, 590)) SpawnDriftingSpark(e, kCyan, false);
    if (e.step >= 591) SpawnDriftingSpark(e, kViolet, false);
    // Together with the cyan one above, three drifting sparks start per frame in these steps.
    if (During(e, 350, 590))
        for (int i = 0; i < 2; ++i)
            SpawnDriftingSpark(e, kViolet, false);
    // Positions are in hundredths of a pixel: x covers the 1920 pixels of the width, and 118800 is
    // y 1188, below the 1080 pixels of the screen, so the sparks rise into view.
    if (During(e, 571, 590) || (e.step == 591 && f <= 380))
        for (int i = 0; i < 5; ++i)
            SpawnSparkRanged(e, plat::Rand(1920) * 100, 118800, kViolet, 10000, 30000, 100, 1000, 115);
    // Speed and size grow with the frame count; at frame 100 the random part of the speed goes up
    // to about 100000 and the first scale is 2400. Step 590 lasts as long as its line is read, so
    // the products are made in 64 bits and saturated.
    if (e.step == 590 || (e.step == 591 && f <= 280))
        for (int i = 0; i < 2; ++i)
            SpawnOverlaySpark(e, {.colour = kViolet,
                                  .x = plat::Rand(1920) * 100,
                                  .y = 118800,
                                  .speed = SaturateInt(int64_t{1000} + plat::Rand(SaturateInt(int64_t{1000} * f))),
                                  .scale = {SaturateInt(int64_t{24} * f), 2400},
                                  .additive = 0});
}

// Line 26 strikes: a white flash, a burst of sparks from the middle, two sounds and a fading shake.
void Impact(CEvent& e) {
    const int f = e.frame;
    // The flash falls from 190 on frame 1 to 0 on frame 20.
    FillScreen(e, kWhite, plat::kBlendAdd, int64_t{200} - int64_t{10} * f, 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    // Three sparks on each of 19 frames, 57 in all, from within 384 pixels of the middle of the
    // screen.
    if (f <= 19)
        for (int i = 0; i < 3; ++i)
            SpawnSparkRanged(e, (CGameSystem::RandomSigned(384) + 960) * 100, 118800, kViolet, 1000, 24000, 100, 3600,
                             115);
    if (e.system) {
        if (f == 1) {
            e.system->PlaySe(e.sounds[0]);
            e.system->PlaySe(e.sounds[1]);
        }
        // The shake starts at 48, loses 2 a frame and is 0 from frame 25.
        e.system->shakeRequest = f < 25 ? 2 * (25 - f) : 0;
    }
    e.StepDialogue(260, 1);
    // f was read before StepDialogue could change the step, so it still means this step's first
    // frame. Speaker 200 leaves slot 9 here and comes back in slot 11 at step 270, after the
    // apparition.
    if (f == 1) e.SetPortrait(9, 0);
}

// x comes in hundredths of a pixel, and 108000 is the bottom edge of the screen.
void SceneSpark(CEvent& e, int x, int scaleRange) {
    SpawnSparkRanged(e, x, 108000, kViolet, 1000, 40000, 100, scaleRange, 115);
}

// A picture glides down on the left, gathers light and bursts; the dungeon's music fades out.
void Apparition(CEvent& e) {
    // The phases follow the frame: gliding in up to 120, gathering light up to 150, the burst up
    // to 180, then a pause until 270.
    const int f = e.frame;
    if (f <= 120 && e.system) {
        // The next phase draws the picture at a fixed y of 540, so the target here has to match it
        // or the picture would jump on frame 121.
        const int y = CGameSystem::Tween(540, 120, TWEEN_EASE_OUT, 1.5, f);
        // Fully opaque from frame 64, where 4 * f reaches 256.
        plat::SetDrawBlendMode(plat::kBlendAlpha, std::min(255, 4 * f));
        e.system->DrawRotatedImage(160, y, 0.5, 0, e.images[kPicture], 1, 0, 1);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        for (int i = 0; i < 3; ++i)
            SpawnOverlaySpark(e, {.colour = kViolet,
                                  .x = (CGameSystem::RandomSigned(96) + 160) * 100,
                                  .y = (y + CGameSystem::RandomSigned(96)) * 100,
                                  .speed = 100 + plat::Rand(4000)});
        SceneSpark(e, (CGameSystem::RandomSigned(160) + 160) * 100, 2400);
    } else if (f <= 150 && e.system) {
        plat::SetDrawBlendMode(plat::kBlendAlpha, 255);
        e.system->DrawRotatedImage(160, 540, 0.5, 0, e.images[kPicture], 1, 0, 1);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        for (int i = 0; i < 3; ++i)
            SpawnOverlaySpark(e, {.colour = kViolet,
                                  .x = (CGameSystem::RandomSigned(96) + 160) * 100,
                                  .y = (CGameSystem::RandomSigned(96) + 540) * 100,
                                  .speed = 100 + plat::Rand(4000)});
        // Spread and size go on from the values of the first phase: 165 and 2500 on frame 121,
        // against 160 and 2400 before, rising to 310 and 5400 on frame 150.
        for (int i = 0; i < 5; ++i)
            SceneSpark(e, (CGameSystem::RandomSigned(5 * f - 440) + 160) * 100, 100 * f - 9600);
        // From 4 on frame 121 to 120 on frame 150.
        FillScreen(e, kViolet, plat::kBlendAdd, int64_t{4} * f - 480, 0);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    } else if (f <= 180) {
        // The picture is no longer drawn from here on. The white starts at 290 on frame 151 and
        // drops below 255 only on frame 155, so it hides the cut; on frame 180 it is 0.
        FillScreen(e, kWhite, plat::kBlendAdd, int64_t{1800} - int64_t{10} * f, 0);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        if (f <= 155)
            for (int i = 0; i < 9; ++i)
                SpawnOverlaySpark(e, {.colour = kViolet,
                                      .x = (CGameSystem::RandomSigned(60) + 160) * 100,
                                      .y = (CGameSystem::RandomSigned(60) + 540) * 100,
                                      .speed = 100 + plat::Rand(6600),
                                      .direction = CGameSystem::RandomSigned(35999)});
    }
    // A hundred steps of 1, finished well before the new music starts at the end of this step.
    if (f <= 100) LowerMusic(e, 1);
    if (f == 80 && e.system) e.system->PlaySe(e.sounds[4]);
    if (f >= 270) {
        // Step 270 and the frame 270 tested above are separate numbers that happen to be equal;
        // changing the length of the pause must not change the target step.
        GoTo(e, 270);
        if (e.system) e.system->shakeRequest = 0;
        StartMusic(e, 502);
    }
}

// Line 59 whitens the screen for as long as it is read.
void WhiteningDialogue(CEvent& e) {
    e.StepDialogue(590, 1);
    // Checked after StepDialogue: on the frame that leaves step 590 nothing is added here, and
    // Transfer goes on counting from its first frame. The sum saturates because the line may stay
    // open for any length of time.
    if (e.step == 590) e.work[kWhiteOut] = AddSaturate(e.work[kWhiteOut], 1);
}

// Under full black: the town's automatic save, then the party reduced to character 2 on floor 1 of dungeon 3.
void MoveToDungeonThree(CEvent& e) {
    // Called on frame 380 of Transfer. The white count has to be cleared, or Lights would go on
    // whitening the screen after the black has lifted.
    e.work[kWhiteOut] = 0;
    e.SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    e.currentLine = 0;
    CParty* party = e.manager && e.manager->party ? e.manager->party : (e.system ? e.system->party : nullptr);
    // This comes before the formation is emptied, so the return to town still sees the party as it
    // was.
    if (e.dungeon) e.dungeon->ReturnToTown();
    if (party) {
        std::fill(std::begin(party->formation), std::end(party->formation), 0);
        party->formation[0] = 2;
    }
    // Set after ReturnToTown, so that the dungeon is the scene that stays.
    if (e.system) e.system->scene = SCENE_DUNGEON;
    if (e.dungeon) {
        CDungeon& d = *e.dungeon;
        // Dungeon, floor and position are all in place before EnterFloor and RevealAround run. The
        // position 75, 41 is written out twice and has to stay the same in both.
        d.dungeonNo = 3;
        d.floorNo = 1;
        d.x = 75;
        d.y = 41;
        d.facing = FACING_DOWN;
        d.EnterFloor(3, 1);
        d.RevealAround(75, 41);
    }
    // Loaded after the dungeon number has changed, since the constant asks for the picture of the
    // current dungeon.
    e.LoadBackground(kCurrentDungeonPicture);
    if (party) {
        // The speaker may already be loaded by the text: its handles are released before they are replaced.
        SpeakerPortrait& portrait = party->speakerPortraits[kNewSpeaker];
        plat::DeleteImage(portrait.standL);
        plat::DeleteImage(portrait.rectL);
        portrait.standL = plat::LoadImage("Content/img1/Chara/StandL_203.png");
        portrait.rectL = plat::LoadImage("Content/img1/Chara/RectL_203.png");
        e.NotePortraitLoaded(kNewSpeaker);
    }
    if (e.dungeon) {
        int* sprite = e.dungeon->partySprite;
        // The old handles are released before the new sheet overwrites them, or they would leak.
        // Each is also zeroed, so no released handle stays behind if the load fails.
        for (int i = 0; i < 32; ++i) {
            plat::DeleteImage(sprite[i]);
            sprite[i] = 0;
        }
        // 8 columns by 4 rows of 108 x 144 pixels give the 32 handles partySprite takes.
        plat::LoadDivImage("Content/img1/Dungeon/CharaDot02.png", 32, 8, 4, 108, 144, sprite);
    }
}

void Transfer(CEvent& e) {
    const int f = e.frame;
    // Stops one frame before MoveToDungeonThree resets the count, so it is not raised again
    // afterwards.
    if (f <= 379) e.work[kWhiteOut] = AddSaturate(e.work[kWhiteOut], 1);
    // Full white from frame 37, where 7 * f reaches 259. It ends after frame 419, hidden by the
    // black drawn over it.
    if (f <= 419) FillScreen(e, kWhite, plat::kBlendAdd, f < 60 ? int64_t{7} * f : 255, 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    if (f >= 120 && f <= 719) {
        // Black reaches full strength on frame 157 (7 * 37 = 259) and holds through frame 479.
        // From frame 480 it falls from 250 by 1 a frame to 11 on frame 719. The move on frame 380
        // has to stay inside the full stretch, or the change of place would be seen.
        const int64_t black = f < 300 ? int64_t{7} * (f - 120) : (f < 480 ? 255 : int64_t{730} - f);
        FillScreen(e, {0, 0, 0}, plat::kBlendAlpha, black, 0);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }
    if (f == 380) MoveToDungeonThree(e);
    if (f >= 280 && f <= 380) LowerMusic(e, 1);
    // The new music starts as the black begins to lift, then gains 1 percent a frame up to at most
    // 100.
    if (f == 480 && e.system) e.system->PlayBgm(203);
    if (f >= 480 && f <= 580 && e.system) e.system->bgmPercent = std::min(100, e.system->bgmPercent + 1);
    if (f >= 780) GoTo(e, 610);
}

// Slot 11 shows another speaker at once, without the slide.
void SwapSpeakerAtOnce(CEvent& e, int speaker) {
    e.portraits[11].id = speaker;
}

void Transformation(CEvent& e) {
    const int f = e.frame;
    // The flash falls from 152 on frame 1 to 8 on frame 19, so the first change of speaker happens
    // at its brightest.
    FillScreen(e, kWhite, plat::kBlendAdd, f <= 19 ? int64_t{160} - int64_t{8} * f : 0, 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    if (f == 1) {
        SwapSpeakerAtOnce(e, 1);
        if (e.system) e.system->PlaySe(e.sounds[3]);
    }
    // The second change comes long after the flash has gone and is seen openly.
    if (f == 60) SwapSpeakerAtOnce(e, 3);
    if (f >= 100) GoTo(e, 920);
}

void Revelation(CEvent& e) {
    const int f = e.frame;
    FillScreen(e, kWhite, plat::kBlendAdd, f <= 19 ? int64_t{200} - int64_t{10} * f : 0, 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    if (f == 1) {
        // Relies on MoveToDungeonThree having loaded the portraits of this speaker back in step
        // 591.
        SwapSpeakerAtOnce(e, kNewSpeaker);
        if (e.system) e.system->PlaySe(e.sounds[5]);
    }
    if (f >= 90) GoTo(e, 990);
}

void Farewell(CEvent& e) {
    const int f = e.frame;
    if (f <= 199) SpawnRisingSparks(e, kViolet, 2, f);
    // Rises by 3 a frame to 360 on frame 120 and falls back to 0 on frame 240. It is at 255 or
    // more from frame 85 to frame 155, so the portrait and the text removed on frame 120 vanish
    // unseen.
    FillScreen(e, kWhite, plat::kBlendAdd, f < 120 ? int64_t{3} * f : int64_t{720} - int64_t{3} * f, 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    if (f == 1 && e.system) e.system->PlaySe(e.sounds[2]);
    if (f == 120) {
        e.SetPortrait(11, 0);
        e.currentLine = 0;
    }
    if (f >= 300) GoTo(e, 1030);
}

void Darkness(CEvent& e) {
    const int f = e.frame;
    if (f >= 30 && f <= 149) {
        // Starts at 0 on frame 30, peaks at 300 on frame 90 and ends at 5 on frame 149. The screen
        // is fully black from frame 81 to frame 99, which covers the clearing of the text on frame
        // 90.
        FillScreen(e, {0, 0, 0}, plat::kBlendAlpha, f < 90 ? int64_t{5} * (f - 30) : int64_t{750} - int64_t{5} * f, 0);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }
    if (f == 1) e.SetPortrait(0, 0);
    if (f == 90) e.currentLine = 0;
    if (f == 180) e.SetPortrait(11, 0);
    if (f >= 240) GoTo(e, 1100);
}

// Runs as the ending's effect. MoveToDungeonThree has already cut the formation, but the joined
// values and the backup formation change only here.
void PartyChange(CEvent& e) {
    CParty* party = e.manager && e.manager->party ? e.manager->party : (e.system ? e.system->party : nullptr);
    if (party) {
        // Character 2 and ids from 90 up keep their value, as do entries that are zero or
        // negative.
        for (int c = 1; c <= 89 && c < CHARACTER_COUNT; ++c)
            if (c != 2 && party->joined[c] >= 1) party->joined[c] = 0;
        std::fill(std::begin(party->formationBackup), std::end(party->formationBackup), 0);
        std::fill(std::begin(party->formation), std::end(party->formation), 0);
        party->formationBackup[0] = 2;
        party->formation[0] = 2;
    }
    // An integer division that drops the remainder: 100 becomes 33. It works on the stored value,
    // so running it a second time would divide again.
    if (e.dungeon) e.dungeon->encounterBase /= 3;
}

constexpr FlagWrite kWrites[] = {{3011, 3016, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites, .effects = PartyChange};

// Lights and Emitters are called through this setup while the frame is drawn, before the script
// row of the same step runs.
constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .images = kImages,
                               .sounds = kSounds,
                               .inFront = Lights,
                               .overText = Emitters};

// Rows are tied to their step, not to their place: the Portrait rows for 240 and 250 act inside
// Dialogue(90, 250, 10). A Call row does not leave its step by itself, so the called function has
// to do so with GoTo or StepDialogue; otherwise the event would stay there.
constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 80, 1),
    Portrait(81, 1, 8, 200),
    GotoAt(81, 60, 90),
    Portrait(240, 1, 8, 0),
    Portrait(240, 1, 9, 200),
    Portrait(250, 1, 0, 201),
    Dialogue(90, 250, 10),
    Call(260, Impact),
    Call(261, Apparition),
    Portrait(270, 1, 11, 200),
    Dialogue(270, 570, 1),
    GotoAt(571, 60, 580),
    CallThrough(580, 590, WhiteningDialogue),
    Call(591, Transfer),
    Dialogue(610, 650, 1),
    Portrait(651, 1, 10, 2),
    GotoAt(651, 60, 660),
    Dialogue(660, 910, 1),
    Call(911, Transformation),
    Dialogue(920, 980, 1),
    Call(981, Revelation),
    Portrait(1010, 1, 10, 0),
    Portrait(1010, 1, 0, 2),
    Dialogue(990, 1020, 1),
    Call(1021, Farewell),
    Dialogue(1030, 1090, 1),
    Call(1091, Darkness),
    BandTimerThrough(1100, 1160),
    Dialogue(1100, 1160, 10),
    ThemeNarration(1170, EVENT_STEP_ENDING),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_02112 final : public CEvent {
public:
    CEvent_02112(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        // The last argument is the class's own event number, written without the leading zero that
        // would make it octal.
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 2112);
    }

    // Drawing comes before the script, so a step, portrait or count changed by the script shows in
    // the next frame, while the fills and pictures drawn by script functions lie over the finished
    // scene.
    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event02112

// Defined outside the namespace so that it is the global function the rest of the program links
// to.
std::unique_ptr<CEvent> MakeEvent_02112(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event02112::CEvent_02112>(manager, x, y, number, param, slot);
}

// Story event 03011 of dungeon 3, floor 1: the chapter's finale. Flashes and three battles, a reinforcement of
// characters 11, 23 and 24, the epilogue under the title music, four introductions, an end picture with a caption,
// and the return to the title screen with the cursor on New game. Only its own flag is written, on the last frame.
#include "events/d03/StoryEvents_D03.h"

#include "battle/CBattle.h"
#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventRegistry.h"
#include "events/SkillGifts.h"
#include "events/StoryFrame.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"
#include "title/CTitle.h"
#include "town/CTown.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event03011 {

using namespace storyframe;

// The position in this list is the index that PlaySound takes, so reordering the paths changes
// which sound each flash plays.
constexpr const char* kSounds[] = {"Content/se1/Event/00010.ogg", "Content/se1/Event/00011.ogg",
                                   "Content/se1/Event/00018.ogg"};
// The leading number is the slot in e.images that DrawEndPicture reads: 2 is drawn first, 0 and 1
// on top of it.
constexpr ExtraImage kImages[] = {
    {0, "Content/img1/Title/PVJP10.png"}, {1, "Content/img1/Event/Graph09.png"}, {2, "Content/img1/Event/Graph10.png"}};

// The special spell the party may cast in the second battle.
constexpr int kSpecialSpell = 1301;

// The manager's party takes precedence over the system's. The result is null when neither exists,
// so callers test it before use.
CParty* PartyOf(CEvent& e) {
    return e.manager && e.manager->party ? e.manager->party : (e.system ? e.system->party : nullptr);
}

// Blend mode and brightness are reset after the fill, otherwise whatever is drawn next would
// inherit them. Strength is passed on as computed, and the ramps of this event do leave 0 to 255:
// Blackout peaks at 300.
void Box(CEvent& e, Colour c, int blend, int64_t strength) {
    FillScreen(e, c, blend, strength, 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
}

// Embers over everything through most of the scene (the overlay pool, drawn over the whole screen), and the black
// cover of the last steps.
void OverText(CEvent& e) {
    if (e.step >= 131 && e.step <= 1520) SpawnDriftingSpark(e, kViolet, true);
    // By frame 300 of step 1535 the ramp in DarkenToEnd is already past 255, so the solid cover
    // takes over without a jump.
    if ((e.step == 1535 && e.frame >= 300) || e.step == 1540) Box(e, {0, 0, 0}, plat::kBlendNone, 255);
}

void PlaySound(CEvent& e, int index) {
    if (e.system) e.system->PlaySe(e.sounds[index]);
}

// Two short flashes and a long glow; speaker 203 appears at the glow's height.
struct DoubleFlash {
    // The flashes below fill this struct by position, and the last spark frame comes before the
    // first one. Both frames are inclusive.
    int lastSpark;
    int firstSpark;
    int secondSoundFrame;
    bool musicChange;
    int next;
};

// Strength falls from 200 to 0 by frame 10, restarts at 180 on frame 21 and is spent again by
// frame 30. The glow then climbs 5 a frame from frame 41 to 300 at frame 100 and is back at 0 on
// frame 160. It is at 255 or more from frame 91 to 109.
void RunDoubleFlash(CEvent& e, const DoubleFlash& d) {
    const int f = e.frame;
    if (f <= 160) {
        int64_t p = 0;
        if (f <= 20)
            p = 200 - int64_t{20} * f;
        else if (f <= 40)
            p = 200 - int64_t{20} * (f - 20);
        else if (f <= 100)
            p = int64_t{5} * (f - 40);
        else
            p = 300 - int64_t{5} * (f - 100);
        Box(e, kWhite, plat::kBlendAdd, p);
    }
    if (f >= d.firstSpark && f <= d.lastSpark) SpawnRisingSparks(e, kViolet, 2, f);
    // The glow stands at 300 here, so the portrait changes behind full white.
    if (f == 100) e.SetPortrait(0, 203);
    if (f == 1 || f == d.secondSoundFrame) PlaySound(e, 2);
    if (f == 41) PlaySound(e, 0);
    // Even frames from 2 to 200 make 100 small steps down, finished before the new music starts at
    // frame 220.
    if (d.musicChange && f >= 2 && f <= 200 && f % 2 == 0) LowerMusic(e, 1);
    if (f >= 220) {
        if (d.musicChange) StartMusic(e, 502);
        GoTo(e, d.next);
    }
}

void Flash131(CEvent& e) {
    RunDoubleFlash(e, {159, 1, 2, true, 140});
}
// The sparks wait for the long glow, and the second sound falls on frame 21, where the second
// flash starts. The music is left alone.
void Flash371(CEvent& e) {
    RunDoubleFlash(e, {159, 40, 21, false, 380});
}
void Flash641(CEvent& e) {
    RunDoubleFlash(e, {139, 40, 21, false, 650});
}

// Passed as atPeak of kBurst311. Besides emptying portrait slot 2 it resets the current line.
void Burst311Peak(CEvent& e) {
    e.SetPortrait(2, 0);
    e.currentLine = 0;
}
void Burst411Peak(CEvent& e) {
    e.SetPortrait(1, 203);
}
void Burst671Peak(CEvent& e) {
    for (int slot = 1; slot <= 3; ++slot)
        e.SetPortrait(slot, 203);
}
constexpr LightBurst kBurst311 = {
    .colour = kViolet, .lastSparkFrame = 119, .atPeak = Burst311Peak, .sound = 1, .end = 180, .next = 320};
constexpr LightBurst kBurst411 = {.colour = kViolet, .atPeak = Burst411Peak, .sound = 0, .end = 150, .next = 420};
constexpr LightBurst kBurst671 = {
    .colour = kViolet, .atPeak = Burst671Peak, .sound = 0, .soundFrame = 21, .end = 150, .next = 680};

// The screen goes black and back; the portraits leave under full cover.
void Blackout(CEvent& e) {
    // Black rises 5 a frame to 300 at frame 60 and sinks to 0 at frame 120. It is at 255 or more
    // from frame 51 to 69, which hides the portrait change at frame 60.
    const int f = e.frame;
    if (f <= 120) Box(e, {0, 0, 0}, plat::kBlendAlpha, f <= 60 ? int64_t{5} * f : 300 - int64_t{5} * (f - 60));
    if (f == 60) {
        e.SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        e.currentLine = 0;
    }
    // Thirty clear frames follow the fade before the talk resumes at step 30.
    if (f >= 150) GoTo(e, 30);
}

// A one-line band in the colour of the town's third facility, taken from `okFrame` on.
void Band(CEvent& e, int okFrame) {
    if (!e.system) return;
    CGameSystem& s = *e.system;
    // Without a town the band falls back to a default-constructed colour.
    const AttributeColor c = s.town ? s.town->facilityColors[2] : AttributeColor{};
    s.DrawBanner(180, 480, s.secondaryFrameCounter, c.red, c.green, c.blue, 255, e.Line(e.step / 10));
    // Presses before okFrame are ignored, so a button still being tapped from the talk can't skip
    // the band at once.
    if (e.frame >= okFrame && s.IsTriggered(BUTTON_OK)) {
        GoTo(e, e.step + 1);
        // DrawBanner is driven by this counter, so it goes back to zero for whatever uses it next.
        s.secondaryFrameCounter = 0;
        s.PlaySystemSe(SE_SELECT);
    }
}
void Band580(CEvent& e) {
    Band(e, 120);
}
void Band1530(CEvent& e) {
    Band(e, 10);
}

// Character 2 goes into the second battle with full MP and the special spell at hand.
void ArmCharacterTwo(CEvent& e) {
    CParty* party = PartyOf(e);
    if (!party) return;
    if (CCharacter* c = party->Character(2)) c->mp = c->stats[STAT_MAX_MP];
    // Entry 0 of the extra spells is overwritten, whatever it held.
    party->extraSpells[0] = kSpecialSpell;
}
// The hue belongs to the colour: for 170, 0, 255 it is 240 + 60 * 170 / 255 = 280 degrees. Change
// the two together, here and in kFirstBattle.
constexpr HandOver kSecondBattle = {.style = kIntroLong,
                                    .battleId = 301102,
                                    .beforeSetup = ArmCharacterTwo,
                                    .flash = false,
                                    .writeLevel = false,
                                    .ownIntroTint = true,
                                    .introColour = {170, 0, 255},
                                    .introHue = 280};
constexpr HandOver kFirstBattle = {.style = kIntroLong,
                                   .battleId = 301101,
                                   .flash = false,
                                   .writeLevel = false,
                                   .ownIntroTint = true,
                                   .introColour = {170, 0, 255},
                                   .introHue = 280};
constexpr HandOver kThirdBattle = {.style = kIntroLong, .battleId = 301103, .flash = false, .writeLevel = false};

// White gains 9 a frame and is full from frame 29. After frame 120 the ramp restarts above 255, at
// 357, so full cover lasts until frame 155 and the fade ends at frame 240. The portraits are
// removed at frame 60, well inside the cover.
void GreatFlash(CEvent& e) {
    const int f = e.frame;
    if (f <= 199) SpawnRisingSparks(e, kViolet, 2, f);
    if (f <= 240)
        Box(e, kWhite, plat::kBlendAdd, f <= 30 ? int64_t{9} * f : (f <= 120 ? 255 : 360 - int64_t{3} * (f - 120)));
    if (f == 60)
        for (int slot = 1; slot <= 3; ++slot)
            e.SetPortrait(slot, 0);
    if (f >= 2 && f <= 200 && f % 2 == 0) LowerMusic(e, 1);
    // The request grows from 1 to 40 with the frame, then zero is written on each later frame to
    // stop the shaking.
    if (e.system) e.system->shakeRequest = f <= 40 ? f : 0;
    if (f == 1) PlaySound(e, 1);
    if (f >= 300) {
        StartMusic(e, 210);
        GoTo(e, 750);
    }
}

using finale_gifts::Gift;

// Gifts overwrite the learned skills from entry 0 on, and each one is paid for in tree points. A
// gift whose row or column lies outside the tree is still learned, but marks no node.
void GiveSkills(CCharacter& c, const Gift* gifts, int count) {
    for (int k = 0; k < count && k < LEARNED_SKILL_COUNT; ++k) {
        const Gift& g = gifts[k];
        c.learnedSkills[k] = g.skill;
        c.treeMPoints = AddSaturate(c.treeMPoints, -finale_gifts::kGiftPrice);
        if (g.row >= 0 && g.row < TREE_ROWS && g.column >= 0 && g.column < TREE_COLUMNS)
            c.treeMLearned[g.row][g.column] = 1;
    }
}

// Boosts are lifted to the floor and never lowered: with a floor of 20, 5 becomes 20 and 25 stays.
void RaiseBoosts(CCharacter& c, int floor) {
    for (int& b : c.boosts)
        b = std::max(b, floor);
}

using finale_gifts::kGifts11;
using finale_gifts::kGifts23;
using finale_gifts::kGifts24;

// Characters 11, 23 and 24 are raised, taught and placed for the last battle.
void Reinforcement(CEvent& e) {
    CParty* party = PartyOf(e);
    if (party) {
        // Character 11 is put back to level 1 first, so its 29 levels are counted from a fixed
        // start. Characters 23 and 24 gain theirs on top of the level they have.
        if (CCharacter* c = party->Character(11)) {
            RaiseBoosts(*c, 20);
            c->rewardedLevel = 1;
            c->level = 1;
            party->GainLevels(11, 29);
            party->JoinCharacter(11);
            GiveSkills(*c, kGifts11, static_cast<int>(std::size(kGifts11)));
        }
        if (CCharacter* c = party->Character(23)) {
            RaiseBoosts(*c, 16);
            party->GainLevels(23, 29);
            GiveSkills(*c, kGifts23, static_cast<int>(std::size(kGifts23)));
        }
        if (CCharacter* c = party->Character(24)) {
            RaiseBoosts(*c, 16);
            party->GainLevels(24, 31);
            GiveSkills(*c, kGifts24, static_cast<int>(std::size(kGifts24)));
        }
        // A character already in the formation is skipped, which prevents duplicates; 0 marks an
        // empty entry. With entries 5, 0, 11, 0, character 11 stays, 23 takes the second and 24
        // the fourth. If no entry is empty, the character is left out.
        for (int id : {11, 23, 24}) {
            int* begin = std::begin(party->formation);
            int* end = std::end(party->formation);
            if (std::find(begin, end, id) != end) continue;
            int* empty = std::find(begin, end, 0);
            if (empty != end) *empty = id;
        }
    }
    // The step moves on even without a party, so the script can't stall here.
    if (e.frame >= 1) GoTo(e, 832);
}

void AfterLastBattle(CEvent& e) {
    const int f = e.frame;
    // This is 1.5 a frame in whole numbers: 255 at frame 30, 0 at frame 200. Fifty clear frames
    // follow before the epilogue.
    Box(e, {0, 0, 0}, plat::kBlendAlpha, 300 - (f + f / 2));
    if (f == 1 && e.system) e.system->PlayBgm(BGM_NONE);
    if (f >= 250) {
        e.EnablePortraitSlots(0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
        if (e.system) e.system->PlayBgm(BGM_TITLE);
        GoTo(e, 910);
    }
}

// Steps 1531 to 1534 map to characters 11, 23, 24 and 3, and the last one leads to step 1535. The
// clamp keeps the index inside the array.
void Introduction(CEvent& e) {
    constexpr int kCharacters[] = {11, 23, 24, 3};
    RunIntroduction(e, kCharacters[std::clamp(e.step - 1531, 0, 3)], e.step + 1);
}

// The frame itself is the strength, so black is full at 255 and held until frame 360.
void DarkenToEnd(CEvent& e) {
    Box(e, {0, 0, 0}, plat::kBlendAlpha, e.frame);
    if (e.frame >= 360) GoTo(e, 1540);
}

// Steps 1540 and 1550 both call this every frame. The picture at the origin has to come first, or
// it would cover the other two.
void DrawEndPicture(CEvent& e) {
    if (!e.system) return;
    e.system->DrawImage(0, 0, e.images[2], 1, 0);
    e.system->DrawImage(1520, 885, e.images[0], 1, 0);
    e.system->DrawImage(1359, 745, e.images[1], 1, 0);
}

void EndCaption(CEvent& e) {
    DrawEndPicture(e);
    const int f = e.frame;
    const int font = e.system ? e.system->fonts[FONT_EDGE_26] : 0;
    e.StepCaption(960, 259, 0xFFFFFF, font, 1540, 360, 10);
    // Drawn last so that picture and caption emerge from black together: the cover is full up to
    // frame 52 and gone at frame 180.
    Box(e, {0, 0, 0}, plat::kBlendAlpha, 360 - int64_t{2} * f);
}

// Back to the title's intro with New game under the cursor; the dungeon's own party sprite comes back.
int ReturnToTitle(CEvent& e) {
    // The title is optional, and its fields are set so that it begins at the intro's first frame.
    if (e.system) {
        CGameSystem& s = *e.system;
        s.scene = SCENE_TITLE;
        if (s.title) {
            CTitle& t = *s.title;
            t.state = TITLE_INTRO;
            t.stateFrame = 0;
            t.highlightTimer = 0;
            t.menuCursor = 1;
            t.selectedSlot = 1;
            t.listTimer = 0;
        }
    }
    if (e.manager) e.manager->SetFlag(e.number, EVENT_FLAG_DONE);
    if (e.dungeon) {
        // The old 32 handles are deleted and zeroed before the sheet is loaded into the same
        // array, since overwriting them would leak the images. The sheet is cut into 8 by 4 cells
        // of 96 by 128.
        int* sprite = e.dungeon->partySprite;
        for (int i = 0; i < 32; ++i) {
            plat::DeleteImage(sprite[i]);
            sprite[i] = 0;
        }
        plat::LoadDivImage("Content/img1/Dungeon/CharaDot00.png", 32, 8, 4, 96, 128, sprite);
    }
    return EVENT_FINISHED;
}

constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .sounds = kSounds,
                               .imagesAfterSounds = kImages,
                               .overText = OverText};

// Talk steps advance by ten, and a final increment of 1 leads into an effect or battle: step 210
// goes to 211. Each battle row is followed by the step that resumes after it, such as 212, which
// waits until frame 60 and jumps to 310. Step 1550 has no row because Update handles it.
constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 20, 1),
    Call(21, Blackout),
    Portrait(100, 1, 11, 207),
    Dialogue(30, 130, 1),
    Call(131, Flash131),
    Portrait(160, 1, 11, 208),
    Dialogue(140, 210, 1),
    HandOverRow(211, &kFirstBattle),
    EnableSlots(212, 60, Slots({9, 10, 11})),
    GotoAt(212, 60, 310),
    Portrait(310, 1, 2, 203),
    Dialogue(310, 310, 1),
    LightBurstRow(311, &kBurst311),
    Portrait(320, 1, 10, 2),
    Dialogue(320, 370, 1),
    Call(371, Flash371),
    Dialogue(380, 410, 1),
    LightBurstRow(411, &kBurst411),
    BandTimerThrough(420, 570),
    Dialogue(420, 570, 10),
    Call(580, Band580),
    HandOverRow(581, &kSecondBattle),
    EnableSlots(582, 60, Slots({9, 10, 11})),
    GotoAt(582, 60, 610),
    Dialogue(610, 640, 1),
    Call(641, Flash641),
    Dialogue(650, 670, 1),
    LightBurstRow(671, &kBurst671),
    Dialogue(680, 740, 1),
    Call(741, GreatFlash),
    Dialogue(750, 830, 1),
    Call(831, Reinforcement),
    HandOverRow(832, &kThirdBattle),
    Call(833, AfterLastBattle),
    BandTimerThrough(910, 1520),
    Dialogue(910, 1520, 10),
    Call(1530, Band1530),
    CallThrough(1531, 1534, Introduction),
    Call(1535, DarkenToEnd),
    Call(1540, EndCaption),
};

class CEvent_03011 final : public CEvent {
public:
    CEvent_03011(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 3011);
    }

    // The frame is begun and drawn before the script runs, so the boxes and pictures of the steps
    // land on top of the scene.
    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        // The last step fades the end picture out and leaves for the title.
        if (step == 1550) {
            DrawEndPicture(*this);
            // Black is full at frame 255, and the change of scene waits until frame 360 behind it.
            Box(*this, {0, 0, 0}, plat::kBlendAlpha, frame);
            return frame >= 360 ? ReturnToTitle(*this) : EVENT_CONTINUE;
        }
        return RunScript(*this, kScript);
    }
};

} // namespace event03011

// The caller owns the event; the class itself stays inside this namespace.
std::unique_ptr<CEvent> MakeEvent_03011(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event03011::CEvent_03011>(manager, x, y, number, param, slot);
}

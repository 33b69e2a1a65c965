// Base class of the scripted scenes and the map markers: one virtual operation, run once per frame while the event
// is current, and the shared script toolkit (text, portraits, dialogue window, script steps).
//
// Files: CEvent.cpp (construction, destruction, the base Update), EventText.cpp (text files, speakers,
// backgrounds), Portraits.cpp (portrait slots, backdrop, portraits, text window), ScriptSteps.cpp (the step
// operations).
#pragma once

#include "system/GameConstants.h"

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

class CEventManager;
class CGameSystem;
class CDungeon;
class CBattle;

// EventTrigger values.
constexpr int TRIGGER_NONE = 0;
constexpr int TRIGGER_STEP_ON = 1;
constexpr int TRIGGER_CONFIRM_ON = 2;
constexpr int TRIGGER_CONFIRM_FACING = 3;

// EventFlag values.
constexpr int EVENT_FLAG_LOCKED = 0;
constexpr int EVENT_FLAG_ARMED = 1;
constexpr int EVENT_FLAG_DONE = 2;

// From this step on an event is ending.
constexpr int EVENT_STEP_ENDING = 10000;

constexpr int EVENT_LINE_COUNT = 1000;
constexpr int EVENT_PORTRAIT_SLOTS = 12;
constexpr int EVENT_IMAGE_COUNT = 100;
constexpr int EVENT_SOUND_COUNT = 100;
constexpr int EVENT_IMAGE_BACKGROUND = 97;
constexpr int EVENT_IMAGE_CAPTURE = 98;
constexpr int EVENT_IMAGE_CAPTURE_BLUR = 99;

struct PortraitSlot {
    // SpeakerId shown in the slot, 0 empty.
    int id = 0;
    // Frames since the slot last changed.
    int timer = 0;
    // 1 when ShowLine may place a speaker here.
    int enabled = 0;
    // SpeakerId of the portrait fading out of the slot, 0 none.
    int prevId = 0;
};

class CEvent {
public:
    CEvent();
    virtual ~CEvent();
    CEvent(const CEvent&) = delete;
    CEvent& operator=(const CEvent&) = delete;

    // EVENT_CONTINUE, EVENT_FINISHED, EVENT_FINISHED_REMOVE_MARKER or EVENT_FINISHED_LEAVE_DUNGEON.
    virtual int Update();

    // ---- Text files, speakers and backgrounds (EventText.cpp)
    void LoadText(int eventNumber);
    void LoadBackground(int n);
    // Line n (1..999) as loaded; empty when out of range or not loaded.
    const std::u16string& Line(int n) const;

    // ---- Portrait slots and the dialogue display (Portraits.cpp)
    void SetPortraits(int id0, int id1, int id2, int id3, int id4, int id5, int id6, int id7, int id8, int id9,
                      int id10, int id11);
    void SetPortrait(int slot, int id);
    void ReplacePortrait(int oldId, int newId);
    void EnablePortraitSlots(int e0, int e1, int e2, int e3, int e4, int e5, int e6, int e7, int e8, int e9, int e10,
                             int e11);
    // -1 when the line was skipped, else 0.
    int ShowLine(int line);
    void DrawBackdrop(int mode);
    // Whether the next Update's first drawing, the backdrop, hides the whole screen: true only for events that open
    // every frame with it (framedByBackdrop), past the opening's fade-in and before the ending's fade-out.
    bool BackdropCoversNextFrame() const;
    // Whether the next Update draws, over whatever the scene drew before it, an opaque cover of the whole screen (read
    // by nothing in between), so that the scene may draw unseen: the backdrop here, and what an event draws of its own.
    virtual bool CoversNextFrame() const;
    // Whether EVENT_IMAGE_CAPTURE holds, unchanged, a copy of the whole rasterised back screen (opaque throughout).
    bool CaptureIsOpaqueScreen() const;
    void DrawPortraits();
    void DrawTextWindow(int line, int unused1 = 255, int unused2 = 255);

    // ---- Script steps (ScriptSteps.cpp)
    void StepNarration(int last, int increment, int r, int g, int b);
    void StepDialogue(int last, int increment);
    void StepCaption(int x, int y, int colour, int font, int last, int duration, int increment);
    void StepFlash(int duration, int next, int colour, int mode);
    void StepFade(int next, int duration, int colour, int base, int slope);

    // ---- Lifecycle helpers (CEvent.cpp)
    // The full-screen copy of the screen (with alpha) and its blurred copy (opaque), made on first use: markers are
    // events too and never need them.
    int CaptureSurface();
    int CaptureBlurSurface();
    // Records that this event loaded the portraits of `speaker` (101..999) into the party's table, so that its
    // destructor releases them and no other event's.
    void NotePortraitLoaded(int speaker);

    // ---- Fields, in order
    CEventManager* manager = nullptr;
    CGameSystem* system = nullptr;
    CDungeon* dungeon = nullptr;
    // Only the classes that start battles set it.
    CBattle* battle = nullptr;
    // The event number asked of the factory; also the index of the event's own flag.
    int number = 0;
    // Index in CEventManager::markers of the marker that started the event, -1 for none.
    int markerSlot = -1;
    int param = 0;
    // 1 when the marker's cell cannot be entered.
    int blocks = 0;
    // EventTrigger of the marker.
    int trigger = 0;
    // Map symbol on the marker's cell, 0 none.
    int symbol = 0;
    // The marker's cell.
    int x = 0;
    int y = 0;
    int step = 0;
    int frame = 0;
    int textFrame = 0;
    int currentLine = 0;
    int previousSpeaker = 0;
    // Line n at index n (1..999), and its SpeakerId; empty until LoadText (markers never load text).
    std::vector<std::u16string> lines;
    std::vector<int> speakers;
    int work[EVENT_LINE_COUNT] = {};
    PortraitSlot portraits[EVENT_PORTRAIT_SLOTS] = {};
    // Owned handles; 97..99 are the background and the two screen copies.
    int images[EVENT_IMAGE_COUNT] = {};
    int sounds[EVENT_SOUND_COUNT] = {};

    // ---- Bookkeeping beyond the record
    // Speakers whose portraits this event loaded (NotePortraitLoaded); only these are released with it.
    std::bitset<EVENT_LINE_COUNT> loadedPortraits;
    // The marker table's placement this event was built in (CEventManager::placement): a marker slot only names the
    // marker that started the event while the table has not been placed anew since.
    int placement = 0;
    // Set by the story frame's drawing: every Update of this event starts its drawing with DrawBackdrop(1).
    bool framedByBackdrop = false;
    // The version of EVENT_IMAGE_CAPTURE right after it last took the whole rasterised back screen; 0 for none.
    uint64_t opaqueCaptureVersion = 0;
};

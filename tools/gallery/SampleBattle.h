// The battle the battle galleries and the spell viewer draw on: twelve joined characters of rising levels in the saved
// formation, facing the enemies an event battle's set-up places.
#pragma once

#include "system/DrawHelpers.h"

#include <memory>

class CGameSystem;

namespace app {
struct World;
}

namespace gallery {

// The event battle whose set-up places four enemies.
inline constexpr int kSampleBattle = 4211;

// The game objects with the characters created.
std::unique_ptr<app::World> MakeWorld();

// The game objects with characters 1..12 joined at levels 12, 14, .. 34 and standing in formation slots 0..11.
std::unique_ptr<app::World> MakeSampleWorld();

// Starts event battle `battleId` with formation slots 0..members-1 on the field and the scene on the battle. Whatever
// the party units take from the characters must be set before.
void StartSampleBattle(app::World& world, int battleId, int members);

// The start of every frame: the play clock advanced, drawing onto the back screen.
void BeginFrame(CGameSystem& s);

// Pages of framesPerPage frames each, shown in turn: the page a gallery frame (from 1) shows and its frame on that
// page, 1..framesPerPage.
struct PageFrame {
    int page;
    int t;
};
PageFrame PageAt(int frame, int framesPerPage, int pages);

// No blending, full brightness: the drawing state a frame leaves behind for the labels and the next frame.
using uidraw::ResetDrawState;

} // namespace gallery

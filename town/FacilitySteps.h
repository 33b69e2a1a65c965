// What every facility's update shares with the hub: the due scene on the first frame of its base state and the way
// back to the hub behind the screen transition.
#pragma once

class CGameSystem;
class CTown;

namespace town_update {

bool Triggered(const CGameSystem& s, int button);
// Starts the town scene due here, if any; true when one started (the facility skips its input this frame).
bool StartDueScene(CTown& town);
// The first frame of a facility's base state asks for its due scene; true when the facility's input is skipped.
bool FirstFrameOfBase(CTown& town, int state);
// Leaving state, plain transition, the cancel sound (or `sound`, a system sound effect).
void StartLeaving(CGameSystem& s, int& state);
void StartLeaving(CGameSystem& s, int& state, int sound);
// Back at the hub once the leaving transition covers the screen; true on that frame.
bool ReturnWhenCovered(CTown& town);
// Starts the hub's announcement when achievements are newly met; true when it started.
bool AnnounceNewAchievements(CTown& town);
// Base state and leaving of a facility whose own screens are not built yet: Cancel goes back to the hub.
void UpdatePlainFacility(CTown& town, int& state);

} // namespace town_update

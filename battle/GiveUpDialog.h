// The two-question give-up dialog shared by the command and action steps; its look is the battle screen's.
#pragma once

class CBattle;

namespace giveup {

// Opens the first question with the cursor on "no".
void Open(CBattle& battle);
// One frame of the open dialog; true when the player has confirmed giving up (the dialog is then closed, the state
// change is the caller's).
bool Run(CBattle& battle);

} // namespace giveup

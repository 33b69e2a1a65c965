// The draw check of the spell animations: one spell id played in the spell viewer on its test battle, with the
// sample content's images, and the draw log of each of its frames read for what a look at the screen would show
// wrong. Shared by the sharded test over every id and by the whole-list run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace drawcheck {

enum Fault : unsigned {
    kOrigin = 1u << 0,    // most of a frame's images drawn within a few pixels of the screen's top-left corner
    kUnloaded = 1u << 1,  // an image slot drawn that no load filled, or whose load failed
    kOffScreen = 1u << 2, // most of the images drawn far outside the screen on many consecutive frames
    kPastEnd = 1u << 3,   // not done on or after its end frame, or not done at all
    kOverlap = 1u << 4,   // records of two widths walked or searched over the same ints of the work area
};

struct Finding {
    Fault fault;
    std::string detail; // the first frame and what was seen
};

struct Report {
    int id = 0;
    int doneFrame = 0;    // the first frame that returned done (0: none)
    int milliseconds = 0; // the time the check took, for choosing samples
    // A hash of everything the id did on every frame: each draw-log entry whole (an image as the slot holding it),
    // each random draw and the frame results. Equal digests before and after a change show it kept the behaviour.
    uint64_t digest = 0;
    std::vector<Finding> findings;
    std::vector<int> unloadedSlots; // the image slots drawn without an image, in slot order
    unsigned Faults() const;
    std::string Describe() const;
};

// The ids the check covers: every id with a class of its own.
std::vector<int> CheckedIds();

// Plays every id of `ids` (platform started, in a folder whose Content/ is the sample content) and checks it.
std::vector<Report> CheckSpells(const std::vector<int>& ids);

} // namespace drawcheck

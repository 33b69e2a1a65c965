// The files an animation loads on its first frame: a table of slots and names, loaded in table order (the order
// gives the handles, so a table keeps the order its animation was written with).
#pragma once

#include <climits>
#include <span>

class CSpell;

// A sound's pitch left as it is when it loads.
constexpr int kSoundPitchKept = INT_MIN;

// One file of a frame-1 table: its image (or sound) slot and its name, read through a SpellFileNames. A null name
// loads nothing into the slot. A sound may ask for the pitch in cents it is created with.
struct SpellFile {
    int slot;
    const char* name;
    int pitch = kSoundPitchKept;
};

// How a table's names become paths: folder + name + extension.
struct SpellFileNames {
    const char* folder;
    const char* extension;
};
inline constexpr SpellFileNames kFullPaths{"", ""};
inline constexpr SpellFileNames kSpellImages{"Content/img1/Spell/", ""};
inline constexpr SpellFileNames kSpellImageStems{"Content/img1/Spell/", ".png"}; // "Blur01_PU"
inline constexpr SpellFileNames kSpellSounds{"Content/se1/Spell/", ""};

// Loads every named image of the table into its slot, in table order.
void LoadImageFiles(CSpell& spell, std::span<const SpellFile> files, SpellFileNames names = kFullPaths);
// Loads every named sound of the table into its slot, in table order (3 playback buffers each). A sound with a
// pitch sets the creation pitch before it loads; a pitch left set is put back to 0 after the table, so the next
// sounds load at their own pitch.
void LoadSoundFiles(CSpell& spell, std::span<const SpellFile> files, SpellFileNames names = kFullPaths);

// The files an animation loads on its first frame: a table of slots and names, loaded in table order (the order
// gives the handles, so a table keeps the order its animation was written with).
#pragma once

#include <climits>
#include <initializer_list>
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
// Loads the images of a shared table and a spell's own additions merged in slot order (each table itself in slot
// order), so a spell that keeps its additions apart still loads as one slot-ordered list.
void LoadImageFilesBySlot(CSpell& spell, std::span<const SpellFile> base, std::span<const SpellFile> added,
                          SpellFileNames names = kFullPaths);
// The same for any number of tables; on equal slots the earlier table's file loads first.
void LoadImageFilesBySlot(CSpell& spell, std::span<std::span<const SpellFile>> tables, SpellFileNames names);
// A table written out at the call.
inline void LoadImageFiles(CSpell& spell, std::initializer_list<SpellFile> files, SpellFileNames names = kFullPaths) {
    LoadImageFiles(spell, std::span<const SpellFile>(files.begin(), files.size()), names);
}
inline void LoadSoundFiles(CSpell& spell, std::initializer_list<SpellFile> files, SpellFileNames names = kFullPaths) {
    LoadSoundFiles(spell, std::span<const SpellFile>(files.begin(), files.size()), names);
}
// One spell image named by its stem and colour code: Content/img1/Spell/<stem>_<colour>.png into the slot.
void LoadImageInColour(CSpell& spell, int slot, const char* stem, const char* colour);
// A table of names by slot: names[i] into slot i; a null name loads nothing.
void LoadImagesBySlot(CSpell& spell, std::span<const char* const> names, SpellFileNames naming = kSpellImageStems);
void LoadSoundsBySlot(CSpell& spell, std::span<const char* const> names, SpellFileNames naming = kSpellSounds);
// The usual frame 1: the images, then the sounds, by their names in the spell folders (images by their stems unless
// told otherwise).
inline void LoadSpellFiles(CSpell& spell, std::span<const SpellFile> images, std::span<const SpellFile> sounds,
                           SpellFileNames imageNames = kSpellImageStems, SpellFileNames soundNames = kSpellSounds) {
    LoadImageFiles(spell, images, imageNames);
    LoadSoundFiles(spell, sounds, soundNames);
}
// Frame 1 of a spell that keeps a single sound: that sound (when given) into slot 0, then its images in table order.
void LoadOnFirst(CSpell& spell, int frame, const char* sound, std::span<const SpellFile> images);
// For a spell that opens its single sound after its images: the images in table order, then the sound into slot 0.
void LoadImagesThenSound(CSpell& spell, std::span<const SpellFile> images, const char* sound);

// The frame-1 file tables of the animations.
#include "spells/SpellFiles.h"

#include "platform/plat.h"
#include "spells/CSpell.h"

#include <string>

namespace {

std::string FilePath(SpellFileNames names, const char* name) {
    std::string path = names.folder;
    path += name;
    path += names.extension;
    return path;
}

} // namespace

// An entry with a null name is skipped and its slot is not loaded.
void LoadImageFiles(CSpell& spell, std::span<const SpellFile> files, SpellFileNames names) {
    for (const SpellFile& file : files)
        if (file.name) spell.LoadImageAt(file.slot, FilePath(names, file.name).c_str());
}

void LoadImageFilesBySlot(CSpell& spell, std::span<const SpellFile> base, std::span<const SpellFile> added,
                          SpellFileNames names) {
    // The merge consumes the spans it is given, so it works on this local array and the caller's
    // two spans stay whole.
    std::span<const SpellFile> tables[] = {base, added};
    LoadImageFilesBySlot(spell, tables, names);
}

// Merges the tables by taking the lowest front slot each round, which gives ascending slots only
// if each table is itself sorted: slots {0, 4} and {2, 5} load as 0, 2, 4, 5. The spans passed in
// are used up.
void LoadImageFilesBySlot(CSpell& spell, std::span<std::span<const SpellFile>> tables, SpellFileNames names) {
    for (;;) {
        std::span<const SpellFile>* next = nullptr;
        // The strict comparison lets the earlier table go first on equal slots, so the later
        // table's file is loaded into that slot after it.
        for (std::span<const SpellFile>& table : tables)
            if (!table.empty() && (!next || table.front().slot < next->front().slot)) next = &table;
        if (!next) return;
        const SpellFile& file = next->front();
        // A nameless entry loads nothing but is still dropped below; otherwise the loop would pick
        // it forever.
        if (file.name) spell.LoadImageAt(file.slot, FilePath(names, file.name).c_str());
        *next = next->subspan(1);
    }
}

// The pitch is a setting that outlives each load, so an entry marked kSoundPitchKept loads at
// whatever the named entries before it set last.
void LoadSoundFiles(CSpell& spell, std::span<const SpellFile> files, SpellFileNames names) {
    int pitch = 0;
    for (const SpellFile& file : files) {
        // Skipped before the pitch is looked at, so a nameless entry cannot change it for the
        // sounds that follow.
        if (!file.name) continue;
        if (file.pitch != kSoundPitchKept) {
            pitch = file.pitch;
            plat::SetCreateSoundPitch(pitch);
        }
        spell.LoadSoundAt(file.slot, FilePath(names, file.name).c_str());
    }
    // Puts the pitch back to 0 for later loads elsewhere; when the last pitch set was 0, or none
    // was set, there is nothing to undo.
    if (pitch != 0) plat::SetCreateSoundPitch(0);
}

void LoadImageInColour(CSpell& spell, int slot, const char* stem, const char* colour) {
    std::string path = kSpellImages.folder;
    path += stem;
    path += '_';
    path += colour;
    path += ".png";
    spell.LoadImageAt(slot, path.c_str());
}

// The position in the list is the slot, so a null entry holds a place: {"a", null, "b"} fills
// slots 0 and 2.
void LoadImagesBySlot(CSpell& spell, std::span<const char* const> names, SpellFileNames naming) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i]) spell.LoadImageAt(static_cast<int>(i), FilePath(naming, names[i]).c_str());
}

void LoadSoundsBySlot(CSpell& spell, std::span<const char* const> names, SpellFileNames naming) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i]) spell.LoadSoundAt(static_cast<int>(i), FilePath(naming, names[i]).c_str());
}

// Does nothing except on frame 1, so an animation can call it every frame without loading again.
// The sound is a complete path, used as given, and null means none.
void LoadOnFirst(CSpell& spell, int frame, const char* sound, std::span<const SpellFile> images) {
    if (frame != 1) return;
    if (sound) spell.LoadSoundAt(0, sound);
    LoadImageFiles(spell, images);
}

// Has no frame test, so each call loads again; the images go before the sound, the reverse of
// LoadOnFirst.
void LoadImagesThenSound(CSpell& spell, std::span<const SpellFile> images, const char* sound) {
    LoadImageFiles(spell, images);
    spell.LoadSoundAt(0, sound);
}

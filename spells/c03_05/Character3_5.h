// What the classes of characters 3 to 5 share: their construction from one table of rows (cut-in level,
// unconditional changes, skill rows), the cast and impact rules of characters 3 and 4, and the animations that are
// one routine driven by a table of differences.
#pragma once

#include <climits>
#include <cstdint>
#include <span>

class CSpell;
class CBattle;

namespace character3_5 {

// The construction of class `classId` (61..68, 81..90, 101..110): binds the spell with the class's cut-in level,
// loads the table row, then applies the class's unconditional changes and, for a party actor with a record, the
// changes of the skills it has learned, row by row in table order.
void Construct(CSpell& spell, int classId, int spellId, int param, CBattle* battle);
// Whether the table has rows for the class.
bool HasConstructorRows(int classId);

// ---- Character 3
// Spells 61 to 65 at the impact: the buff steal, when the spell's trigger holds.
void StealBuffs(CSpell& spell);
// Spell 62: skill 2207 widens the range at the cast; at the impact the cooldown shortens and the MP cost doubles.
void Spell62Cast(CSpell& spell);
void Spell62Impact(CSpell& spell);
// Spell 65 at the cast: the damage floor by the turn count, MAG by the missing HP.
void Spell65Cast(CSpell& spell);
// Spell 67 at the impact: heal, damage-dealt bonus and gauge move by the turn count.
void Spell67Impact(CSpell& spell);
// Spell 68 at the impact: the actor pays a share of its HP, and may gain a turn.
void Spell68Impact(CSpell& spell);

// ---- Character 4
// Spell 82 at the impact: spends one count of buff 300 (not under buff 301), skills give some back.
void Spell82Impact(CSpell& spell);
// Spell 83: ATK power by the count at the cast; skill 2253 may add a count at the impact.
void Spell83Cast(CSpell& spell);
void Spell83Impact(CSpell& spell);

// ---- Animations
// Spells 61 to 67: the purple yin-yang family drawn from the shared target layers (spell 67 at the middle of the
// screen on the target side's base line, the others at the target's centre).
enum class YinyangSpell { Spell61, Spell62, Spell63, Spell64, Spell65, Spell66, Spell67 };
int AnimateYinyang(CSpell& spell, int frame, YinyangSpell which);
// Spell 68: an eye over the target, a rising orb with magic circles, shadowed orbs and fanning lines.
int AnimateSpell68(CSpell& spell, int frame);
// Spells 81 and 83: converging light, then a layered turning circle and an explosion; spell 82: a falling orb.
enum class BurstSpell { Spell81, Spell83 };
int AnimateBurst(CSpell& spell, int frame, BurstSpell which);
int AnimateSpell82(CSpell& spell, int frame);

// ---- The frame-1 files, the sound cues and the layers these animations share
// An image under Content/img1/Spell/ (".png" added) and a sound under Content/se1/Spell/ (extension given), with
// the pitch in cents to set before its load (kPitchKept: leave it).
struct ImageFile {
    int slot;
    const char* name;
};
constexpr int kPitchKept = INT_MIN;
struct SoundFile {
    int slot;
    const char* name;
    int pitch = kPitchKept;
};
// Loads the images, then the sounds in order, setting the pitch where a sound asks; a pitch left set is put back
// to 0 after the last load, so later sounds of other code load at their own pitch.
void LoadFiles(CSpell& spell, std::span<const ImageFile> images, std::span<const SoundFile> sounds);
// The sounds that start on one frame, in order: the first `count` slots.
struct SoundCue {
    int frame;
    int count;
    int slots[6];
};
void PlayCues(CSpell& spell, int frame, std::span<const SoundCue> cues);

// Light gathering on (x, y) before the strike: a large glow shrinking and a small one growing (slot 1, additive
// 12 f), and a ring closing in (slot ringImage, additive ringBase - ringFall x f).
void GatheringLight(CSpell& spell, int frame, int x, int y, int64_t ringBase, int64_t ringFall, int ringImage);
// A streak rising from below the screen at x (1/100 pixel) into the trail range 5000-5999, faster on later frames,
// shedding glows of image 10; UpdateRisingStreaks draws and advances them.
void SpawnRisingStreak(CSpell& spell, int frame, int64_t x, int image);
void UpdateRisingStreaks(CSpell& spell);
// The strike's flare on (x, y): a magic circle (slot 5) in a screen blend and plain, and a white ball (slot 7).
void BurstCircle(CSpell& spell, int frame, int x, int y);

} // namespace character3_5

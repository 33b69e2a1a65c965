// One writer per content area; Kit.cpp runs them in order. Each later reader of a content file adds its file to
// the matching area (or a new area file).
#pragma once

#include <string>
#include <string_view>

namespace kit {

class Image;
class Output;
struct KitOptions;
struct SoundRecipe;
class TextTable;
enum class Lang;

void WriteSoundEffects(Output& out);
void WriteMusic(Output& out);
// The spell sounds many groups of spells load under one name, one recipe each.
void WriteStockSpellSounds(Output& out);
void WriteSystemImages(Output& out);
void WriteVersatileImages(Output& out);
void WriteTextTables(Output& out);
void WriteFonts(Output& out, const KitOptions& options);
void WriteFolders(Output& out);
void WritePartyContent(Output& out);
void WriteSkillTreeFiles(Output& out);
void WritePortraitFiles(Output& out);
// Character n's (1..48) StandL and RectL pictures, for the speakers who speak as that character.
Image PortraitStandL(int n);
Image PortraitRectL(int n);
void WriteItemContent(Output& out);
void WriteEnemyContent(Output& out);
void WriteSpellContent(Output& out);
void WriteSpellPicturesGToM(Output& out);
void WriteDungeonListContent(Output& out);
void WriteBattleFieldContent(Output& out);
void WriteCommandSpellContent(Output& out);
void WriteBattleIntroContent(Output& out);
void WriteCharacter1SpellContent(Output& out);
void WriteCharacter2SpellContent(Output& out);
void WriteCharacter3_5SpellContent(Output& out);
void WriteCharacter6SpellContent(Output& out);
void WriteCharacter7SpellContent(Output& out);
void WriteCharacter8_9SpellContent(Output& out);
void WriteCharacter10_11SpellContent(Output& out);
void WriteCharacter12SpellContent(Output& out);
void WriteCharacter13SpellContent(Output& out);
void WriteCharacter14SpellContent(Output& out);
void WriteCharacter15SpellContent(Output& out);
void WriteCharacter16SpellContent(Output& out);
void WriteCharacter17SpellContent(Output& out);
void WriteCharacter18SpellContent(Output& out);
void WriteCharacter19SpellContent(Output& out);
void WriteCharacter20SpellContent(Output& out);
void WriteCharacter21SpellContent(Output& out);
void WriteCharacter22SpellContent(Output& out);
void WriteCharacter23SpellContent(Output& out);
void WriteCharacter24SpellContent(Output& out);
void WriteCharacter25SpellContent(Output& out);
void WriteCharacter26SpellContent(Output& out);
void WriteCharacter27SpellContent(Output& out);
void WriteCharacter28SpellContent(Output& out);
void WriteCharacter29SpellContent(Output& out);
void WriteCharacter30SpellContent(Output& out);
void WriteCharacter31SpellContent(Output& out);
void WriteCharacter32_33SpellContent(Output& out);
void WriteCharacter34SpellContent(Output& out);
void WriteCharacter35SpellContent(Output& out);
void WriteCharacter36SpellContent(Output& out);
void WriteCharacter37_38SpellContent(Output& out);
void WriteCharacter39SpellContent(Output& out);
void WriteCharacter40SpellContent(Output& out);
void WriteCharacter41SpellContent(Output& out);
void WriteCharacter42SpellContent(Output& out);
void WriteCharacter43SpellContent(Output& out);
void WriteCharacter43_44SpellContent(Output& out);
void WriteCharacter45SpellContent(Output& out);
void WriteCharacter46SpellContent(Output& out);
void WriteCharacter47_48SpellContent(Output& out);
void WriteCharacter48SpellContent(Output& out);
void WriteEnemySkill1501Content(Output& out);
void WriteEnemySkill1521Content(Output& out);
void WriteEnemySkill1561Content(Output& out);
void WriteEnemySkill1591Content(Output& out);
void WriteEnemySkill1701Content(Output& out);
void WriteEnemySkill1703Content(Output& out);
void WriteEnemySkill1760Content(Output& out);
void WriteEnemySkill1950Content(Output& out);
void WriteEnemySkill1970Content(Output& out);
void WriteSpellPicturesNToZ(Output& out);
void WriteDungeonFloorContent(Output& out);
void WriteDungeonSymbolContent(Output& out);
void WriteDungeonPanelContent(Output& out);
void WriteDungeonViewContent(Output& out);
void WriteEventContent(Output& out);
void WriteMarkerContent(Output& out);
void WriteMoverMarkerContent(Output& out);
void WriteTownContent(Output& out);
void WriteTitleContent(Output& out);
// After WriteEventContent: its dialogue files of 01027 and 01029 give way to the scenes' own.
void WritePrologueFinaleContent(Output& out);
// After WriteEventContent: the dialogue files of 01025, 01026 and 01028 and the prologue's sprite sheet.
void WritePrologueContent(Output& out);
void WriteFirstDungeonStoryContent(Output& out);
void WriteTownSceneContent(Output& out);
void WriteLaterStoryContent(Output& out);

// The lines of the party's and the dungeon's tables that the markers show (MarkerContent.cpp).
void AddMarkerTexts(TextTable& table, std::string_view file, Lang lang);
// The title's menu, load-list and help lines, into Title.tsv (TitleContent.cpp).
void AddTitleTexts(TextTable& table, Lang lang);
// The full names of the event speakers, into FullName.tsv (EventContent.cpp).
void AddSpeakerNames(TextTable& fullNames, Lang lang);

// The target range code the spell table gives spell `id` (SpellContent.cpp).
int SpellRangeOf(int id);
// What the spell table's row of spell `id` gives a reader of its description (SpellContent.cpp).
struct SpellFacts {
    int range = 0, mp = 0, tp = 0;
    bool damages = false, heals = false;
    bool elements[8] = {}; // element flags 0..7, as the attribute digits set them
};
SpellFacts SpellFactsOf(int id);
// The name the spell table gives spell `id` (SpellContent.cpp).
std::string SpellNameOf(int id, Lang lang);
// The short name of playable character 1..48 (TextContent.cpp).
const char* CharacterName(int character, Lang lang);
// The short name of StatId 0..26 as Party.tsv gives it ("HP", "Fire", "Poison") (TextContent.cpp).
const char* StatName(int stat, Lang lang);
// The name of the battle's command bar entry 0..6 ("Spells", "Attack", .. "Inspect") (TextContent.cpp).
const char* CommandName(int entry, Lang lang);
// What the dungeon counter of provision `item` (701..780) counts, in a word ("Steps") (ItemContent.cpp).
const char* ProvisionCounterWord(int item, Lang lang);
// What a spell with that range code does, in a few words ("strikes every foe").
const char* RangeWords(int range, Lang lang);

// Stores a sound as WAV or Ogg Vorbis by the path's extension; `serial` numbers the Ogg stream.
void WriteSound(Output& out, std::string_view relPath, const SoundRecipe& layout, int serial);

} // namespace kit

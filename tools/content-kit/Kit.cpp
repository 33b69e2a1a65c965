/*
 * Runs the content generators one after another against a single Output, which carries the target
 * folder and the success state they share. The areas return nothing, so a failure shows only
 * through that Output, which is asked before each area and once more at the end. GenerateContent
 * turns the final state into its return value, an optional message and an optional record of
 * rewrites.
 */
#include "tools/content-kit/Kit.h"

#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Output.h"

#include <functional>

namespace kit {

// The destination name is fixed whatever fontSource names, so a font of another format would still
// end up under the .otf name.
void WriteFonts(Output& out, const KitOptions& options) {
    out.CopyIfPresent(options.fontSource, "Content/img1/System/GenEiGothicP-Heavy.otf");
}

// Returns no result: GenerateContent sees a failure here when it next asks out.Ok().
void WriteFolders(Output& out) {
    // The game writes its dungeon state here and expects the folder to exist.
    out.MakeDir("Content/data1/Dungeon/OD");
}

// Both error and options.rewrites may be null, and the caller then goes without that result. On
// success *error keeps its old value, so the return value has to be tested first.
bool GenerateContent(const std::string& outDir, const KitOptions& options, std::string* error) {
    Output out(outDir);
    // Has to come before the first area runs, since the list read at the end is meant to cover the
    // whole run.
    if (options.rewrites) out.RecordRewrites();
    // Building the array runs nothing; the loop below calls the entries in the order listed. The
    // lambdas hold references to out and options, which is sound because the array is local and
    // dies before either. A new area belongs here in its Output& form: the WriteItemContent
    // overload that takes a folder makes an Output of its own, whose errors and rewrites would not
    // reach this one.
    const std::function<void()> areas[] = {
        [&] { out.MakeDir("Content"); },
        [&] { WriteFolders(out); },
        [&] { WriteTextTables(out); },
        [&] { WriteSoundEffects(out); },
        [&] { WriteMusic(out); },
        [&] { WriteStockSpellSounds(out); },
        [&] { WriteSystemImages(out); },
        [&] { WriteVersatileImages(out); },
        [&] { WriteFonts(out, options); },
        [&] { WritePartyContent(out); },
        [&] { WriteSkillTreeFiles(out); },
        [&] { WritePortraitFiles(out); },
        [&] { WriteItemContent(out); },
        [&] { WriteEnemyContent(out); },
        [&] { WriteSpellContent(out); },
        [&] { WriteSpellPicturesGToM(out); },
        [&] { WriteDungeonListContent(out); },
        [&] { WriteBattleFieldContent(out); },
        [&] { WriteCommandSpellContent(out); },
        [&] { WriteBattleIntroContent(out); },
        [&] { WriteCharacter1SpellContent(out); },
        [&] { WriteCharacter2SpellContent(out); },
        [&] { WriteCharacter3_5SpellContent(out); },
        [&] { WriteCharacter6SpellContent(out); },
        [&] { WriteCharacter7SpellContent(out); },
        [&] { WriteCharacter8_9SpellContent(out); },
        [&] { WriteCharacter10_11SpellContent(out); },
        [&] { WriteCharacter12SpellContent(out); },
        [&] { WriteCharacter13SpellContent(out); },
        [&] { WriteCharacter14SpellContent(out); },
        [&] { WriteCharacter15SpellContent(out); },
        [&] { WriteCharacter16SpellContent(out); },
        [&] { WriteCharacter17SpellContent(out); },
        [&] { WriteCharacter18SpellContent(out); },
        [&] { WriteCharacter19SpellContent(out); },
        [&] { WriteCharacter20SpellContent(out); },
        [&] { WriteCharacter21SpellContent(out); },
        [&] { WriteCharacter22SpellContent(out); },
        [&] { WriteCharacter23SpellContent(out); },
        [&] { WriteCharacter24SpellContent(out); },
        [&] { WriteCharacter25SpellContent(out); },
        [&] { WriteCharacter26SpellContent(out); },
        [&] { WriteCharacter27SpellContent(out); },
        [&] { WriteCharacter28SpellContent(out); },
        [&] { WriteCharacter29SpellContent(out); },
        [&] { WriteCharacter30SpellContent(out); },
        [&] { WriteCharacter31SpellContent(out); },
        [&] { WriteCharacter32_33SpellContent(out); },
        [&] { WriteCharacter34SpellContent(out); },
        [&] { WriteCharacter35SpellContent(out); },
        [&] { WriteCharacter36SpellContent(out); },
        [&] { WriteCharacter37_38SpellContent(out); },
        [&] { WriteCharacter39SpellContent(out); },
        [&] { WriteCharacter40SpellContent(out); },
        [&] { WriteCharacter41SpellContent(out); },
        [&] { WriteCharacter42SpellContent(out); },
        [&] { WriteCharacter43SpellContent(out); },
        [&] { WriteCharacter43_44SpellContent(out); },
        [&] { WriteCharacter45SpellContent(out); },
        [&] { WriteCharacter46SpellContent(out); },
        [&] { WriteCharacter47_48SpellContent(out); },
        [&] { WriteCharacter48SpellContent(out); },
        [&] { WriteEnemySkill1501Content(out); },
        [&] { WriteEnemySkill1521Content(out); },
        [&] { WriteEnemySkill1561Content(out); },
        [&] { WriteEnemySkill1591Content(out); },
        [&] { WriteEnemySkill1701Content(out); },
        [&] { WriteEnemySkill1703Content(out); },
        [&] { WriteEnemySkill1760Content(out); },
        [&] { WriteEnemySkill1950Content(out); },
        [&] { WriteEnemySkill1970Content(out); },
        [&] { WriteSpellPicturesNToZ(out); },
        [&] { WriteDungeonFloorContent(out); },
        [&] { WriteDungeonSymbolContent(out); },
        [&] { WriteDungeonPanelContent(out); },
        [&] { WriteDungeonViewContent(out); },
        [&] { WriteEventContent(out); },
        [&] { WriteMarkerContent(out); },
        [&] { WriteMoverMarkerContent(out); },
        [&] { WriteTownContent(out); },
        [&] { WriteTitleContent(out); },
        [&] { WritePrologueFinaleContent(out); },
        [&] { WritePrologueContent(out); },
        [&] { WriteFirstDungeonStoryContent(out); },
        [&] { WriteTownSceneContent(out); },
        [&] { WriteLaterStoryContent(out); },
    };
    // Stop at the first failure: later areas could not be written either.
    for (const auto& area : areas) {
        // Tested before the first area too, so an Output that is already failed after construction
        // runs none. The test falls only between areas: if the first table of WriteItemContent
        // fails, that function still goes through its remaining tables and icon sheets before the
        // loop stops.
        if (!out.Ok()) break;
        area();
    }
    // Also catches a failure in the last area, after which the loop makes no further test.
    if (!out.Ok() && error) *error = out.Error();
    // Filled in after a failure as well, so the caller then gets the record of a run that was cut
    // short.
    if (options.rewrites) *options.rewrites = out.Rewrites();
    return out.Ok();
}

} // namespace kit

// The party object: construction (panel images and text tables), the character records and the preview copy.
#include "party/CParty.h"

#include "party/CCharacter.h"
#include "party/TableFile.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/io/Path.h"

#include <algorithm>

namespace {

// Loads the images and texts of the party panels and owns the character records. The constructor
// fills the text tables but creates no characters; CreateCharacters comes afterwards, because each
// record takes pointers into those tables. Until then Character returns null and CopyToPreview
// does nothing. CopyToPreview overwrites one record with the values of another, so that a change
// can be tried out on the copy.
constexpr int kPartyFirstLine = 2;
// The CCharacter constructor looks up its four texts at these bases plus the id, written there as
// plain numbers, so a change here must be repeated there.
constexpr int kFullNameBase = 10000;
constexpr int kCharaNameBase = 11000;
constexpr int kClassNameBase = 11100;
constexpr int kCommentaryBase = 11200;
// With 200 rows the three achievement ranges are 11301..11500, 11502..11701 and 11703..11902. More
// rows would make them run into each other.
constexpr int kAchievementNameBase = 11300;
constexpr int kAchievementConditionBase = 11501;
constexpr int kAchievementThirdBase = 11702;
constexpr int kAchievementRows = 200;
constexpr size_t kAchievementFieldChars = 1015;

// Tree rows the preview copy takes over: the screens that preview a change never show the later rows.
constexpr int kPreviewTreeRows = 9;

// N is deduced from both arrays, so arrays of different length do not compile.
template <typename T, size_t N> void CopyArray(T (&dst)[N], const T (&src)[N]) {
    std::copy(src, src + N, dst);
}

} // namespace

CParty::CParty(CGameSystem* system_) : system(system_) {
    // Any language other than English, and a missing system, selects the Japanese tables.
    const int language = system && system->language == LANG_ENGLISH ? LANG_ENGLISH : LANG_JAPANESE;

    plat::LoadDivImage("Content/img1/Party/ElemIcon.png", 28, 28, 1, 48, 48, elemIcons);
    plat::LoadDivImage("Content/img1/Party/ElemIcon_G.png", 28, 28, 1, 48, 48, elemIconsG);
    charaSDataBase = plat::LoadImage("Content/img1/Party/CharaSDataBase.png");
    charaSDataBarBase = plat::LoadImage("Content/img1/Party/CharaSDataBarBase.png");
    charaSDataLine = plat::LoadImage("Content/img1/Party/CharaSDataLine.png");
    charaSDataNameBand = plat::LoadImage("Content/img1/Party/CharaSDataNameBand.png");
    charaSDataBaseBand = plat::LoadImage("Content/img1/Party/CharaSDataBaseBand.png");
    charaSDataBaseGradation = plat::LoadImage("Content/img1/Party/CharaSDataBaseGradation.png");
    halfToneUp = plat::LoadImage("Content/img1/Party/HalfTone320160_Up.png");
    halfToneDown = plat::LoadImage("Content/img1/Party/HalfTone320160_Down.png");
    growLine = plat::LoadImage("Content/img1/Party/GrowLine.png");
    for (int i = 0; i < 5; ++i)
        skillTreeBase[i] = plat::LoadImage(io::PathOf("Content/img1/Party/SkillTreeBase%02d.png", {i}));
    speakerPortraits[100].standL = plat::LoadImage("Content/img1/Chara/StandL_100_Wenlo.png");
    speakerPortraits[100].rectL = plat::LoadImage("Content/img1/Chara/RectL_100_Wenlo.png");

    text.LoadLines(io::TextPath(language, "Party.tsv"), 1, 9998, kPartyFirstLine);
    text.LoadLines(io::TextPath(language, "FullName.tsv"), 9, 1000, kFullNameBase);
    text.LoadLines(io::TextPath(language, "CharaName.tsv"), 9, 100, kCharaNameBase);
    text.LoadLines(io::TextPath(language, "ClassName.tsv"), 9, 100, kClassNameBase);
    text.LoadLines(io::TextPath(language, "Commentary.tsv"), 9, 100, kCommentaryBase);

    io::WideScanner in = party::OpenScannedTable(language, "Achievement1.tsv");
    std::u16string fields[3];
    // The id comes from the row's position in the table, so a row inserted in the middle shifts
    // all later achievements.
    for (int id = 1; id <= kAchievementRows; ++id) {
        const int n = in.Scan("%[^\t]\t%[^\t]\t%[^\t]\t", io::Into(fields[0], kAchievementFieldChars),
                              io::Into(fields[1], kAchievementFieldChars), io::Into(fields[2], kAchievementFieldChars));
        if (n == io::WideScanner::kEof) break;
        // fields is reused from row to row. Testing n stores only what this row delivered and
        // keeps text left from the row before out of a short one.
        if (n >= 1) text.Set(kAchievementNameBase + id, fields[0]);
        if (n >= 2) text.Set(kAchievementConditionBase + id, fields[1]);
        if (n >= 3)
            text.Set(kAchievementThirdBase + id, fields[2]);
        else
            party::SkipLine(in);
    }
}

// Defined here, where CCharacter is a complete type, as unique_ptr needs that to delete the
// records.
CParty::~CParty() = default;

// Builds a record for every slot, 0 included. Calling it again replaces and destroys the old
// records, so pointers obtained from Character earlier become invalid.
void CParty::CreateCharacters() {
    for (int id = 0; id < CHARACTER_COUNT; ++id)
        characters[id] = std::make_unique<CCharacter>(id, this);
}

// The party keeps ownership of the result. Null means an id out of range or a record not created
// yet, and callers must test for it.
CCharacter* CParty::Character(int id) const {
    if (id < 0 || id >= CHARACTER_COUNT) return nullptr;
    return characters[id].get();
}

void CParty::CopyToPreview(int dst, int src) {
    CCharacter* d = Character(dst);
    const CCharacter* s = Character(src);
    if (!d || !s || d == s) return;

    // The copy takes over the id as well, so afterwards the record in slot dst reports the
    // source's id. Its text pointers, colour, portraits, rewardedLevel and recruitCost stay its
    // own.
    d->id = s->id;
    d->level = s->level;
    d->exp = s->exp;
    d->expRate = s->expRate;
    d->boostCostRate = s->boostCostRate;
    d->hpRegen = s->hpRegen;
    d->mpRegen = s->mpRegen;
    d->hp = s->hp;
    d->mp = s->mp;
    d->tp = s->tp;
    CopyArray(d->stats, s->stats);
    CopyArray(d->statPercent, s->statPercent);
    CopyArray(d->bases, s->bases);
    CopyArray(d->specialEffects, s->specialEffects);
    CopyArray(d->boosts, s->boosts);
    CopyArray(d->spareA, s->spareA);
    CopyArray(d->growthAlloc, s->growthAlloc);
    CopyArray(d->statItemUses, s->statItemUses);
    d->skillItemUses = s->skillItemUses;
    d->treeKind = s->treeKind;
    CopyArray(d->classPicks, s->classPicks);
    // Copied whole instead of rebuilt: RebuildLearnedList on the copy would read rows 9..20 from
    // the copy's own trees, as the loop below takes over only rows 0..8.
    CopyArray(d->learnedSkills, s->learnedSkills);
    for (int row = 0; row < kPreviewTreeRows; ++row) {
        CopyArray(d->treeM[row], s->treeM[row]);
        CopyArray(d->treeMLearned[row], s->treeMLearned[row]);
        for (int col = 0; col < TREE_COLUMNS; ++col)
            CopyArray(d->treeMPrereq[row][col], s->treeMPrereq[row][col]);
        CopyArray(d->treeT[row], s->treeT[row]);
        CopyArray(d->treeTLearned[row], s->treeTLearned[row]);
        for (int col = 0; col < TREE_COLUMNS; ++col)
            CopyArray(d->treeTPrereq[row][col], s->treeTPrereq[row][col]);
    }
    d->treeMPoints = s->treeMPoints;
    d->treeTPoints = s->treeTPoints;
    d->bond = s->bond;
    d->weaponGrade = s->weaponGrade;
    CopyArray(d->subEquip, s->subEquip);
    // The equipment preview recomputes the copy with its SP slots, so they travel with it.
    CopyArray(d->spSlots, s->spSlots);
}

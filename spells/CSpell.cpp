/*
 * Fills a spell's numbers from its spell table row and gives the animation classes shared
 * position, drawing, lookup and resource helpers. Bind stores the battle links and ids first,
 * because LoadData looks the row up through them and hands its packed texts to the Decode
 * functions. From then on the helpers read the battle's current actor and target slots at each
 * call, so their results follow the battle. Without a battle the lookups return null, 0 or false.
 * Image and sound handles belong to the spell and are released by its destructor.
 */
#include "spells/CSpell.h"

#include "battle/CBattle.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpellData.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <climits>

// Named, not anonymous: the spell folder may be compiled as one unity batch.
namespace spellbase {

// The range from tab to carriage return also covers line feed, vertical tab and form feed.
constexpr bool IsCoefficientSpace(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// The literal `lead`, then up to `count` times ",%d" as a formatted read takes them (white space before the digits
// skipped, an optional sign, values beyond the int range clamped). Returns how many values were read; a character
// that does not match ends the read and leaves the later values as they are.
int ScanCoefficients(std::u16string_view text, std::u16string_view lead, int* out, int count) {
    const size_t n = text.size();
    size_t p = 0;
    for (char16_t c : lead) {
        if (p >= n || text[p] != c) return 0;
        ++p;
    }
    for (int i = 0; i < count; ++i) {
        // No white space is skipped before a comma, so "1 ,5" yields no value while "1, 5" yields
        // 5.
        if (p >= n || text[p] != u',') return i;
        ++p;
        while (p < n && IsCoefficientSpace(text[p]))
            ++p;
        bool negative = false;
        if (p < n && (text[p] == u'+' || text[p] == u'-')) negative = text[p++] == u'-';
        const size_t digitsStart = p;
        int64_t value = 0;
        while (p < n && text[p] >= u'0' && text[p] <= u'9') {
            value = value * 10 + (text[p] - u'0');
            // The cap is one above INT_MAX so that a negative number can still reach INT_MIN; a
            // positive one is brought down to INT_MAX by SaturateInt. It also keeps value * 10 far
            // from overflowing 64 bits.
            if (value > int64_t{INT_MAX} + 1) value = int64_t{INT_MAX} + 1; // stays clamped however long
            ++p;
        }
        // A comma or sign without digits is no value: out[i] is left alone.
        if (p == digitsStart) return i;
        out[i] = SaturateInt(negative ? -value : value);
    }
    return count;
}

bool IsSlot(int slot) {
    return slot >= 0 && slot < UNIT_SLOT_COUNT;
}

} // namespace spellbase

void DecodePowerText(std::u16string_view text, int power[5]) {
    for (int i = 0; i < 5; ++i)
        power[i] = 0;
    if (text.size() < 5) return;
    // The length picks the form before the lead is looked at. A text whose lead does not fit its
    // length matches nothing, and all five values stay 0.
    if (text.size() <= 21) {
        spellbase::ScanCoefficients(text, u"1", power, 5);
        return;
    }
    spellbase::ScanCoefficients(text, u"22", power, 5);
    // Negated in 64 bits, as -INT_MIN does not fit an int; it becomes INT_MAX.
    for (int i = 0; i < 5; ++i)
        power[i] = SaturateInt(-int64_t{power[i]});
}

void DecodeDefenseText(std::u16string_view text, int defense[2]) {
    defense[0] = defense[1] = 0;
    // Five characters is the shortest complete text, such as "1,0,0".
    if (text.size() >= 5) spellbase::ScanCoefficients(text, u"1", defense, 2);
}

// Flags are only set here, not cleared, so the caller passes them in zeroed.
void DecodeAttribute(int attribute, int flags[SPELL_ELEMENT_COUNT], int* noElement) {
    if (attribute == 0) {
        *noElement = 1;
        return;
    }
    // Digits are taken from the right: 83 sets flag 2 for the 3, then flag 7 for the 8. A 0 inside
    // a number, as in 10, also sets flag 7.
    for (int a = attribute; a > 0; a /= 10) {
        const int digit = a % 10;
        flags[digit >= 1 && digit <= 7 ? digit - 1 : 7] = 1;
    }
}

CSpell::CSpell() = default;

// One loop releases both arrays, which relies on SPELL_IMAGE_COUNT and SPELL_SOUND_COUNT being
// equal.
CSpell::~CSpell() {
    for (int i = 0; i < SPELL_IMAGE_COUNT; ++i) {
        if (images[i] != 0) plat::DeleteImage(images[i]);
        images[i] = 0;
        if (sounds[i] != 0) plat::DeleteSound(sounds[i]);
        sounds[i] = 0;
    }
}

// The base stays at running whatever the frame; a class has to override this to report an impact
// or an end.
int CSpell::Animate(int frame) {
    (void)frame;
    return ANIMATE_RUNNING;
}

void CSpell::OnCast() {}

void CSpell::OnImpact() {}

void CSpell::Bind(CBattle* battle_, int spellId_, int param_, int cutInLevel_) {
    battle = battle_;
    system = battle ? battle->system : nullptr;
    spellData = battle ? battle->spellData : nullptr;
    spellId = spellId_;
    param = param_;
    cutInLevel = cutInLevel_;
    LoadData();
}

void CSpell::LoadData() {
    const int id = spellId;
    if (!spellData || !CSpellData::HasRow(id)) return;
    const CSpellData& t = *spellData;
    // Only a pointer is kept, so the table and its name text must outlive the spell.
    name = &t.name.Get(id);
    mpCost = t.mpCost[id];
    tpCost = t.tpCost[id];
    range = t.range[id];
    damageRatio = t.damageRatio[id];
    hitBonus = t.hitBonus[id];
    actionValue = t.actionValue[id];
    spellCt = t.spellCt[id];
    castTurnMultiple = t.castTurnMultiple[id];
    castTurnMin = t.castTurnMin[id];
    turnCost = t.turnCost[id];
    DecodeAttribute(t.attribute[id], elementFlags, &noElement);
    DecodePowerText(t.powerText.Get(id), power);
    DecodeDefenseText(t.defenseText.Get(id), defense);
}

// ---- Anchor positions

int CSpell::UnitX(int slot) const {
    if (!spellbase::IsSlot(slot)) return 0;
    const int x = CGameSystem::SlotScreenX(slot);
    return slot < SLOT_ENEMY_FIRST ? x : x + 116;
}

int CSpell::UnitY(int slot) const {
    return spellbase::IsSlot(slot) ? CGameSystem::SlotScreenY(slot) : 0;
}

int CSpell::UnitCenterY(int slot) const {
    if (!spellbase::IsSlot(slot)) return 0;
    const int y = CGameSystem::SlotScreenY(slot);
    if (slot < SLOT_ENEMY_FIRST) return y - 60;
    int width = 0, height = 0;
    const CUnit* unit = UnitAt(slot);
    if (unit) plat::GetImageSize(unit->sprite, &width, &height);
    // The division comes first and drops the remainder: a height of 255 lifts the point by 25 * 4
    // = 100. An empty enemy slot has height 0 and gives the plain slot position.
    return y - height / 10 * 4;
}

int CSpell::TargetX() const {
    // Without a battle, -1 fails the slot check in UnitX and gives 0.
    return UnitX(battle ? battle->targetSlot : -1);
}

int CSpell::TargetY() const {
    return UnitY(battle ? battle->targetSlot : -1);
}

int CSpell::TargetBaseY() const {
    const int slot = battle ? battle->targetSlot : -1;
    if (!spellbase::IsSlot(slot)) return 0;
    return slot < SLOT_ENEMY_FIRST ? CGameSystem::SlotScreenY(slot) - 60 : 594;
}

int CSpell::TargetCenterY() const {
    const int slot = battle ? battle->targetSlot : -1;
    if (!spellbase::IsSlot(slot)) return 0;
    if (slot < SLOT_ENEMY_FIRST) return CGameSystem::SlotScreenY(slot) - 60;
    const CUnit* unit = UnitAt(slot);
    // A boss uses a fixed lift instead of one taken from its sprite's height.
    if (unit && unit->unitClass == UNIT_CLASS_BOSS) return CGameSystem::SlotScreenY(slot) - 240;
    return UnitCenterY(slot);
}

// ---- Screen effects

void CSpell::DrawScreenDim(int frame, int length, int alpha) {
    // In 64 bits: the battle keeps calling with ever larger frames while it waits for a button.
    const int64_t f = frame, a = alpha, step = alpha / 10;
    // With length 60 and alpha 128 the step is 12: frames 0..9 give 0 to 108, frames 10..49 give
    // 128, and the fade falls from 128 at frame 50 to 8 at frame 60.
    int64_t opacity = 0;
    if (f >= 0 && f <= 9)
        opacity = f * step;
    else if (f >= 10 && f <= int64_t{length} - 11)
        opacity = a;
    else
        opacity = a - step * (f - (int64_t{length} - 10));
    plat::SetDrawBlendMode(plat::kBlendAlpha, SaturateInt(opacity));
    plat::DrawBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, 0x000000, true);
    // The blend mode is global drawing state; left set, it would also apply to whatever is drawn
    // next.
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

// The wait is repeated on every frame of the range: from 40 to 42 with 30 ms blocks for 90 ms in
// all.
void CSpell::HitStop(int frame, int from, int to, int ms) {
    if (frame < from || frame > to) return;
    if (system && system->skipHitStop != 0) return;
    plat::WaitMs(ms);
}

// ---- Helpers of the spell classes

CUnit* CSpell::UnitAt(int slot) const {
    // The battle keeps ownership of the unit; callers must not delete the pointer.
    return battle && spellbase::IsSlot(slot) ? battle->units[slot].get() : nullptr;
}

CUnit* CSpell::ActorUnit() const {
    return battle ? UnitAt(battle->actorSlot) : nullptr;
}

CCharacter* CSpell::ActorRecord() const {
    if (!battle || !battle->party || battle->actorUnitId >= 100) return nullptr;
    return battle->party->Character(battle->actorUnitId);
}

bool CSpell::ActorHasSkill(int skillId) const {
    const CCharacter* record = ActorRecord();
    return record && record->HasSkill(skillId) >= 1;
}

int CSpell::ActorSpecialEffect(int type) const {
    if (!battle || !battle->party) return 0;
    return battle->party->GetSpecialEffect(battle->actorUnitId, type);
}

bool CSpell::ActorSlotHasSkill(int skillId) const {
    return battle && battle->HasSkill(battle->actorSlot, skillId) >= 1;
}

void CSpell::ActorSkillPopup(int skillId, PopupColour colour, std::u16string_view format) {
    if (!battle) return;
    const int red = colour == PopupColour::Cyan ? 175 : 255;
    battle->ShowRulePopup(battle->actorSlot, battle->SkillName(skillId), 99, format, red, 255, 255);
}

// Repeated calls for one buff add up in all three numbers, chance included: 60 and 60 give 120.
// The sums saturate instead of overflowing.
void CSpell::AddEffect(int buffId, int amount, int turns, int chance) {
    if (buffId < 0 || buffId >= SPELL_EFFECT_COUNT) return;
    SpellEffectEntry& e = effects[buffId];
    e.amount = AddSaturate(e.amount, amount);
    e.turns = AddSaturate(e.turns, turns);
    e.chance = AddSaturate(e.chance, chance);
}

// The end is tested first, so a hitFrame at or past endFrame goes straight from running to done.
// With the defaults, frames 40..59 report the impact.
int CSpell::FrameResult(int frame) const {
    if (frame >= endFrame) return ANIMATE_DONE;
    if (frame >= hitFrame) return ANIMATE_IMPACT;
    return ANIMATE_RUNNING;
}

void CSpell::LoadImageAt(int slot, const char* path) {
    if (slot < 0 || slot >= SPELL_IMAGE_COUNT) return;
    // Released before the slot is overwritten, as the old handle would otherwise be lost and its
    // image leaked.
    if (images[slot] != 0) plat::DeleteImage(images[slot]);
    images[slot] = plat::LoadImage(path);
}

void CSpell::LoadSoundAt(int slot, const char* path) {
    if (slot < 0 || slot >= SPELL_SOUND_COUNT) return;
    if (sounds[slot] != 0) plat::DeleteSound(sounds[slot]);
    sounds[slot] = plat::LoadSound(path, 3);
}

void CSpell::PlaySound(int slot) {
    if (system) system->PlaySe(Sound(slot));
}

// Drawing helpers the battle screens share: colours from the battle tint, the blend state, text lines and slots.
// Internal to battle/screen.
#pragma once

#include "battle/CBattle.h"

#include "party/CParty.h"
#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"
#include "system/TextTable.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace screendraw {

using angles::kDegree;
// The slant of the battle screen's panels, in degrees.
constexpr int kSlant = 105;
constexpr int kW = plat::kScreenWidth;
constexpr int kH = plat::kScreenHeight;
using uidraw::kWhite;
constexpr uint32_t kBlack = plat::GetColour(0, 0, 0);
// The enemy slots back row first, so the front row stands before it.
constexpr int kSpriteOrder[] = {13, 15, 12, 14, 16};

struct Rgb {
    int r, g, b;
    constexpr uint32_t Colour() const { return plat::GetColour(r, g, b); }
    constexpr Rgb Scaled(int num, int den) const { return {r * num / den, g * num / den, b * num / den}; }
};
constexpr Rgb kWhiteRgb{255, 255, 255};
constexpr Rgb kBlackRgb{0, 0, 0};

inline Rgb Tint(const CBattle& battle) {
    return {battle.tintColor[0], battle.tintColor[1], battle.tintColor[2]};
}
inline Rgb Divided(Rgb c, int d) {
    return {c.r / d, c.g / d, c.b / d};
}
// Halfway to white.
inline Rgb Light(Rgb c) {
    return {(c.r + 255) / 2, (c.g + 255) / 2, (c.b + 255) / 2};
}

// Blend parameters are formulas of counters that grow without bound: computed wide, then held to 0..255.
inline int Param(int64_t v) {
    return v < 0 ? 0 : (v > 255 ? 255 : static_cast<int>(v));
}

// a - b without overflow.
inline int Sub(int a, int64_t b) {
    return AddSaturate(a, -b);
}

inline void Set(int mode, int64_t param, Rgb c) {
    plat::SetDrawBlendMode(mode, Param(param));
    plat::SetDrawBright(c.r, c.g, c.b);
}
using uidraw::ResetDrawState;

using uidraw::Line;
// A text a unit points to (names), empty when it points nowhere.
inline std::u16string_view TextOrEmpty(const std::u16string* text) {
    return text ? TextOf(*text) : std::u16string_view();
}
// The party's text table; an empty one when the battle has no party.
inline const TextTable& PartyText(const CBattle& battle) {
    static const TextTable kNoTable;
    return battle.party ? battle.party->text : kNoTable;
}

inline uint32_t AttributeColour(const CGameSystem& s, int index) {
    const AttributeColor& a = s.attributeColors[index];
    return plat::GetColour(a.red, a.green, a.blue);
}

// The colours of the buffs named plainly, 310..319; any other buff takes `otherwise`.
constexpr Rgb PlainBuffColour(int id, Rgb otherwise) {
    switch (id) {
    case 310:
        return {255, 75, 50};
    case 311:
        return {50, 106, 255};
    case 312:
        return {255, 225, 50};
    case 313:
        return {128, 255, 50};
    case 314:
    case 319:
        return {255, 50, 210};
    case 315:
    case 318:
        return {50, 255, 220};
    case 316:
        return {175, 50, 255};
    case 317:
        return {175, 175, 255};
    default:
        return otherwise;
    }
}

inline bool IsEnemySlot(int slot) {
    return slot >= SLOT_ENEMY_FIRST && slot < UNIT_SLOT_COUNT;
}
inline const CUnit* UnitAt(const CBattle& battle, int slot) {
    return slot >= 0 && slot < UNIT_SLOT_COUNT ? battle.units[slot].get() : nullptr;
}
// The unit standing in an enemy slot, or null.
inline const CUnit* EnemyAt(const CBattle& battle, int slot) {
    return IsEnemySlot(slot) ? battle.units[slot].get() : nullptr;
}

// The background, then the enemies' floor rings and silhouettes (at alphas[slot - SLOT_ENEMY_FIRST], or whole when
// null), as the command screen's modes and the later states begin; between the steps of the field look the three
// come from one kept copy.
void DrawBackgroundWithFloor(CBattle& battle, const int* alphas);

} // namespace screendraw

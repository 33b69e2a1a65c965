// Menu screen 6: a member's own tree M and, once the story opens it, the shared tree T. Nodes are learned and
// unlearned (for a full refund) only when the menu was opened in town; elsewhere the trees can only be browsed. A spell
// node is previewed through the battle's one spell object, built again whenever the cursor moves.
#include "menu/CMenu.h"

#include "battle/CBattle.h"
#include "dungeon/CDungeon.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CSkillData.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <cstdint>

namespace skill_tree_screen {

// SkillScreenState
constexpr int kMemberChoice = 0;
constexpr int kTree = 10;

constexpr int kSlots = 12;
constexpr int kTabRow = 0;
constexpr int kFirstRow = 1;
constexpr int kLastRow = 8;
constexpr int kLastColumn = 11;
// Tree-M rows from this one stay closed while the row lock is on.
constexpr int kFirstLockedRow = 5;
// cursorFrames slot of the level warning: row * 100 + frames left.
constexpr int kLevelHint = 9;
// The countdown shares a number with the row, so it has to stay below 100: a refusal in row 3
// stores 360, whose remainder by 100 is the 60 frames left.
constexpr int kLevelHintFrames = 60;
// The one refusal from CanLearnNodeM that also raises the level warning; other results of zero or
// less just play the error sound.
constexpr int kLevelRefused = -2;

constexpr int kSlotCursorY = 940;
constexpr int kTreeTop = 118;
constexpr int kInfoPanelY = 826;
constexpr int kLineLockedHeading = 74;
constexpr int kLineLockedText = 75;

// A cursor packs its cell as row * 100 + column, so 311 is row 3, column 11. MoveInTree takes it
// apart and packs it again.
int Row(int cursor) {
    return cursor / 100;
}
int Column(int cursor) {
    return cursor % 100;
}
// Guards the array accesses, since a cursor is a plain number and its column part can reach 99.
// The tab row counts as inside.
bool InTree(int row, int column) {
    return row >= kTabRow && row <= kLastRow && column >= 0 && column <= kLastColumn;
}

// The character of the screen's formation slot, or null for an empty or invalid slot.
CCharacter* Member(const CMenu& m) {
    // The slot is range-checked before it indexes the formation. An id of zero or below means an
    // empty slot, and callers take the null result as nobody being there.
    if (!m.party || m.slotCursor < 0 || m.slotCursor >= kSlots) return nullptr;
    const int id = m.party->formation[m.slotCursor];
    return id > 0 ? m.party->Character(id) : nullptr;
}

// Skill ids of the cell under the cursor; the tab row and cells off the tree have none.
int NodeM(const CCharacter* c, int cursor) {
    const int row = Row(cursor), column = Column(cursor);
    return c && InTree(row, column) ? c->treeM[row][column] : 0;
}
int NodeT(const CCharacter* c, int cursor) {
    const int row = Row(cursor), column = Column(cursor);
    return c && InTree(row, column) ? c->treeT[row][column] : 0;
}

// Both ends matter: 21 and 1500 count as spells, 20 and 1501 do not. An empty cell has id 0 and so
// falls outside.
bool IsPanelSpell(int id) {
    return id > 20 && id <= 1500;
}

// DrawSpellPanel is not given an id, so the spell has to be built here before the panel is drawn.
// Without a battle object nothing is built.
void BuildPreview(CMenu& m, int id) {
    if (m.party && m.party->battle) m.party->battle->CreateSpell(id, 1, m.party->battle);
}

// One tree's learned flags and unspent points, so that both trees share the learn and unlearn steps.
struct TreeSide {
    // Both members are references, so writes land directly in the character, which has to outlive
    // this object.
    int (&learned)[TREE_ROWS][TREE_COLUMNS];
    int& points;
};

// Unlearning refunds the node's own cost; the recalculation then drops and refunds any learned node that needed it.
void LearnOrUnlearn(CGameSystem& s, CCharacter& c, TreeSide tree, int id, int row, int column) {
    int& flag = tree.learned[row][column];
    // The same cost is charged and refunded, so learning a node and unlearning it again leaves the
    // points as they were, short of saturation.
    const int cost = SkillCost(id);
    if (flag != 0) {
        // The flag and the points change before RecalcStats, so that the recalculation works from
        // the new state of the tree.
        flag = 0;
        tree.points = AddSaturate(tree.points, cost);
        c.RecalcStats(1, 0, 0, 0, 0);
        s.PlaySystemSe(SE_CANCEL);
        return;
    }
    // Having exactly the cost is enough: 3 points buy a node of cost 3 and leave 0.
    if (tree.points < cost) {
        s.PlaySystemSe(SE_ERROR);
        return;
    }
    // The cost is widened before it is negated, because negating the lowest int would overflow.
    tree.points = AddSaturate(tree.points, -int64_t{cost});
    flag = 1;
    c.RecalcStats(1, 0, 0, 0, 0);
    s.PlaySystemSe(SE_DECISION);
}

void OkInTree(CMenu& m) {
    CGameSystem& s = *m.system;
    const int row = Row(m.skillCursor), column = Column(m.skillCursor);
    // The tab row is handled before the town check, so OK can step down into the tree when
    // browsing elsewhere too. The cursor lands on row 1, column 0.
    if (row == kTabRow) {
        m.skillCursor = kFirstRow * 100;
        s.PlaySystemSe(SE_DECISION);
        return;
    }
    CCharacter* c = Member(m);
    if (m.origin != MENU_FROM_TOWN || !c || !InTree(row, column)) {
        s.PlaySystemSe(SE_ERROR);
        return;
    }
    if (m.skillTreeTab == 0) {
        const int id = c->treeM[row][column];
        // An empty cell and a row closed by the lock are refused before the party is asked. With
        // the lock on, row 4 still passes and row 5 does not.
        if (id == 0 || (s.skillTreeRowLock == 1 && row >= kFirstLockedRow)) {
            s.PlaySystemSe(SE_ERROR);
            return;
        }
        // The party's check comes before it is known whether the node is already learned, so a
        // refusal here stops unlearning as well as learning.
        const int allowed = m.party->CanLearnNodeM(c->id, row, column);
        if (allowed <= 0) {
            if (allowed == kLevelRefused) m.cursorFrames[kLevelHint] = row * 100 + kLevelHintFrames;
            s.PlaySystemSe(SE_ERROR);
            return;
        }
        LearnOrUnlearn(s, *c, {c->treeMLearned, c->treeMPoints}, id, row, column);
    } else {
        const int id = c->treeT[row][column];
        if (id <= 0 || m.party->CanLearnNodeT(c->id, row, column) <= 0) {
            s.PlaySystemSe(SE_ERROR);
            return;
        }
        LearnOrUnlearn(s, *c, {c->treeTLearned, c->treeTPoints}, id, row, column);
    }
}

// Up, Down, Right, Left: the first triggered acts. False when none is.
bool MoveInTree(CMenu& m) {
    CGameSystem& s = *m.system;
    // The tab row can be entered only when the second tree is available; otherwise Up stops at row
    // 1.
    const bool extended = s.skillTreeExtended != 0;
    int row = Row(m.skillCursor), column = Column(m.skillCursor);
    int& hint = m.cursorFrames[kLevelHint];
    if (s.IsTriggered(BUTTON_UP)) {
        if (row > (extended ? kTabRow : kFirstRow)) {
            --row;
            hint = 0;
            s.PlaySystemSe(SE_SELECT);
        }
    } else if (s.IsTriggered(BUTTON_DOWN)) {
        if (row < kLastRow) {
            ++row;
            hint = 0;
            s.PlaySystemSe(SE_SELECT);
        }
    } else if (s.IsTriggered(BUTTON_RIGHT) || s.IsTriggered(BUTTON_LEFT)) {
        // Right wins when both directions are triggered in the same frame.
        const bool right = s.IsTriggered(BUTTON_RIGHT) != 0;
        // On the tab row either direction switches between the two trees and the column stays put.
        // In the rows below the column wraps, 11 to 0 and 0 to 11, while rows stop at their ends.
        if (row == kTabRow && extended)
            m.skillTreeTab = m.skillTreeTab == 0 ? 1 : 0;
        else if (right)
            column = column >= kLastColumn ? 0 : column + 1;
        else
            column = column <= 0 ? kLastColumn : column - 1;
        s.PlaySystemSe(SE_SELECT);
    } else {
        return false;
    }
    // Reached even when Up or Down was stopped at an edge, so a triggered direction always counts
    // as handled and returns true.
    m.skillCursor = row * 100 + column;
    // Spells 1301..1400 are left out of the preview after a move.
    const int id = NodeM(Member(m), m.skillCursor);
    if ((id >= 21 && id <= 1300) || (id >= 1401 && id <= 1500)) BuildPreview(m, id);
    return true;
}

void UpdateMemberChoice(CMenu& m) {
    CGameSystem& s = *m.system;
    m.skillFrame = AddSaturate(m.skillFrame, 1);
    if (s.IsTriggered(BUTTON_OK)) {
        CCharacter* c = Member(m);
        if (!c) {
            s.PlaySystemSe(SE_ERROR);
            return;
        }
        // The portrait's slide and fade are timed by this counter, so it restarts from zero on
        // entering the tree.
        s.frameCounter = 0;
        m.skillState = kTree;
        // Set before the preview is built below, so that this member is already the battle's
        // acting unit when the spell is created.
        if (m.party->battle) m.party->battle->actorUnitId = c->id;
        // Starts on the tabs if there are two trees to choose from, otherwise on the first cell of
        // row 1.
        m.skillCursor = s.skillTreeExtended != 0 ? kTabRow * 100 : kFirstRow * 100;
        s.ClearSceneParticles();
        s.PlaySystemSe(SE_DECISION);
        // No move has happened yet, so the node the cursor starts on needs its preview built here.
        const int id = NodeM(c, m.skillCursor);
        if (IsPanelSpell(id)) BuildPreview(m, id);
    } else if (s.IsTriggered(BUTTON_CANCEL)) {
        m.screen = MENU_BAR;
        s.frameCounter = 0;
        m.slotCursor = 0;
        m.skillFrame = 0;
        s.PlaySystemSe(SE_CANCEL);
    } else {
        s.MoveFormationCursor(m.slotCursor, m.skillFrame);
    }
}

void UpdateTree(CMenu& m) {
    CGameSystem& s = *m.system;
    m.skillFrame = AddSaturate(m.skillFrame, 1);
    int& hint = m.cursorFrames[kLevelHint];
    // Counts down within the packed value: 360 becomes 359 and so on to 301, with the row part
    // intact.
    if (hint >= 1) --hint;
    // At 300 the time is up and the whole value is cleared. Left alone, the next step would give
    // 299, which reads as row 2 with 99 frames left.
    if (hint % 100 == 0) hint = 0;

    // A direction uses up the frame, so OK or Cancel triggered together with it is ignored.
    if (MoveInTree(m)) return;
    if (s.IsTriggered(BUTTON_OK)) {
        OkInTree(m);
    } else if (s.IsTriggered(BUTTON_CANCEL)) {
        m.skillState = kMemberChoice;
        s.frameCounter = 0;
        m.skillFrame = 0;
        hint = 0;
        // The tab and cursor go back to their defaults, so the next member is not opened on the
        // tree or cell this one was left at.
        m.skillTreeTab = 0;
        m.skillCursor = 0;
        s.ClearSceneParticles();
        s.PlaySystemSe(SE_CANCEL);
    }
}

// One rising spark every third frame; the random values are drawn in this order.
void DrawRisingSparks(CGameSystem& s, int r, int g, int b) {
    if (s.frameCounter % 3 == 0) {
        // Each random value has its own statement because C++ does not fix the order in which call
        // arguments are evaluated.
        const int x = plat::Rand(1920) * 100;
        const int y = plat::Rand(1080) * 100;
        const int speed = 200 + plat::Rand(1000);
        const int speedDivisor = 100 + plat::Rand(3);
        const int turn = CGameSystem::RandomSigned(100);
        const int scale = 100 + plat::Rand(500);
        const int scaleDivisor = 102 + plat::Rand(2);
        s.SpawnSceneParticle(x, y, r, g, b, r, g, b, speed, speedDivisor, -9000, turn, scale, scaleDivisor, 12000, -100,
                             1);
    }
    s.DrawSceneParticles(50, 50);
}

// The large standing portrait and its shadow slide in from the left over 12 frames.
void DrawPortrait(CGameSystem& s, int image, int f) {
    int w = 0, h = 0;
    // A nonzero result means the size could not be read, and nothing is drawn, since the position
    // depends on it.
    if (plat::GetImageSize(image, &w, &h) != 0) return;
    // The 200 taken off here is what the portrait's tween adds back, so it settles centred on
    // 1371. An image 800 wide starts at x 771 and ends at 971.
    const int x = 1371 - w / 2 - 200;
    // The counter is widened so the products below cannot overflow; the minimum then caps them.
    // Both reach their cap at frame 13, with 182 cut to 170 and 260 cut to 255.
    const int64_t f64 = f;
    // Zero brightness turns the same image into a black silhouette. It is drawn first and settles
    // 20 right of and 10 below the portrait, which then covers most of it.
    plat::SetDrawBright(0, 0, 0);
    plat::SetDrawBlendMode(plat::kBlendAlpha, SaturateInt(std::min<int64_t>(170, 14 * f64)));
    s.DrawImage(x + CGameSystem::Tween(220, 12, TWEEN_EASE_OUT, 2.0, f), 1080 - h + 10, image, 1, 0);
    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendAlpha, SaturateInt(std::min<int64_t>(255, 20 * f64)));
    s.DrawImage(x + CGameSystem::Tween(200, 12, TWEEN_EASE_OUT, 4.0, f), 1080 - h, image, 1, 0);
}

void DrawLockedRowsPanel(CMenu& m) {
    CGameSystem& s = *m.system;
    if (m.skillData) m.skillData->DrawSkillInfo(kInfoPanelY, 0, 64, 0, 128, 255);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
    plat::DrawString(150, 844, uidraw::Line(m.text, kLineLockedHeading), plat::GetColour(188, 128, 255),
                     s.fonts[FONT_EDGE_36]);
    s.DrawWrappedText(174, 888, 1612, 1, plat::GetColour(112, 64, 170), 2, s.fonts[FONT_EDGE_26],
                      uidraw::Line(m.text, kLineLockedText));
}

void DrawTreeView(CMenu& m) {
    CGameSystem& s = *m.system;
    const int f = s.frameCounter;
    const int r = m.themeColor[0], g = m.themeColor[1], b = m.themeColor[2], hue = m.themeColor[3];
    const CCharacter* c = Member(m);
    const int memberId = c ? c->id : 0;
    const int row = Row(m.skillCursor);
    const int hint = m.cursorFrames[kLevelHint];
    // The cursor's row places the warning, and the tab row has no place for one. A successful move
    // clears the hint, so the cursor is still on the refused row while it shows.
    const bool warning = hint > 0 && m.skillCursor >= 100;
    // Fades with the frames left: 60 gives an alpha of 240, 1 gives 4.
    const int warningAlpha = 4 * (hint % 100);
    // Rows are 72 apart. For row 3 this is 144, so the red strip spans y 354 to 366 and the mark
    // is centred on it at 360.
    const int warningY = 72 * (row - 1);

    m.DrawBackdrop(MENU_BAR_OPEN, false);
    plat::SetDrawBright(r, g, b);
    plat::SetDrawBlendMode(plat::kBlendAdd, 255);
    s.DrawImageStretched(0, 0, plat::kScreenWidth, plat::kScreenHeight, s.systemImages[IMG_GRADATION_W_UP], 1, 0);
    if (m.dungeon) {
        plat::SetDrawBlendMode(plat::kBlendAdd, 20);
        s.DrawRotatedImage(1313, 64, 0.75, 0.0, m.dungeon->titleNameImage, 1, 0, 1);
    }
    uidraw::ResetDrawState();
    DrawRisingSparks(s, r, g, b);
    if (c) DrawPortrait(s, c->portraits[PORTRAIT_STAND_L], f);

    // The strip goes down before the tree, so the nodes lie over it; the mark is drawn after the
    // tree and stays in front.
    if (warning) {
        plat::SetDrawBright(255, 255, 255);
        plat::SetDrawBlendMode(plat::kBlendAlpha, warningAlpha);
        plat::DrawBox(0, warningY + 210, plat::kScreenWidth, warningY + 222, plat::GetColour(255, 0, 0), true);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }
    if (m.party) {
        if (m.skillTreeTab == 0)
            m.party->DrawSkillTreeM(kTreeTop, memberId, m.skillCursor, m.skillTreeTab, m.skillFrame, r, g, b, hue, 255,
                                    f);
        else
            m.party->DrawSkillTreeT(kTreeTop, memberId, m.skillCursor, m.skillTreeTab, m.skillFrame, r, g, b, hue, 255,
                                    f);
    }
    if (warning) {
        plat::SetDrawBright(255, 0, 0);
        plat::SetDrawBlendMode(plat::kBlendAlpha, warningAlpha);
        s.DrawRotatedImage(40, warningY + 216, 1.0, 0.0, s.versatileImages[0], 1, 0, 1);
        uidraw::ResetDrawState();
    }
    // Laid over the tree already drawn but before the info panel, which therefore stays undimmed.
    if (s.skillTreeRowLock == 1) {
        plat::SetDrawBright(255, 255, 255);
        plat::SetDrawBlendMode(plat::kBlendAlpha, 200);
        s.DrawImage(0, 0, m.skillTreeBlind, 1, 0);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    if (m.skillTreeTab == 0) {
        const int id = NodeM(c, m.skillCursor);
        // Cursors above 499 are rows 5 and up, the same rows OkInTree refuses through
        // kFirstLockedRow, so the two have to change together.
        if (s.skillTreeRowLock == 1 && m.skillCursor > 499)
            DrawLockedRowsPanel(m);
        else if (IsPanelSpell(id) && m.party && m.party->battle)
            m.party->battle->DrawSpellPanel(kInfoPanelY, r, g, b, 255);
        else if (m.skillData)
            m.skillData->DrawSkillInfo(kInfoPanelY, id, r, g, b, 255);
    } else if (m.skillData) {
        // Nodes of the second tree use the plain skill info, whatever their id, and do not touch
        // the battle's spell.
        m.skillData->DrawSkillInfo(kInfoPanelY, NodeT(c, m.skillCursor), r, g, b, 255);
    }
    uidraw::ResetDrawState();
}

} // namespace skill_tree_screen

void CMenu::DrawSkillTree() {
    using namespace skill_tree_screen;
    if (skillState == kTree) {
        DrawTreeView(*this);
        return;
    }
    DrawScreenFrame();
    if (party)
        party->DrawSlotCursor(kSlotCursorY, themeColor[0], themeColor[1], themeColor[2], slotCursor, 0, skillFrame, 0);
}

void CMenu::UpdateSkillTree() {
    using namespace skill_tree_screen;
    // The handlers below use the party without testing it again, so this check has to come first.
    if (!party) return;
    switch (skillState) {
    case kMemberChoice:
        UpdateMemberChoice(*this);
        break;
    case kTree:
        UpdateTree(*this);
        break;
    default:
        // Only the two states above are ever set; anything else starts over at the member choice.
        skillState = kMemberChoice;
        break;
    }
}

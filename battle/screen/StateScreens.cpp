// The draw operations of the intro, wait, action and knockout states. Each repaints the whole scene from the back;
// the action state also runs the current spell's animation and keeps its result for the update of the same frame.
#include "battle/CBattle.h"

#include "battle/screen/ScreenDraw.h"
#include "dungeon/CDungeon.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"

#include <algorithm>
#include <cstdint>

using namespace screendraw;

namespace {

constexpr int kFullAlpha = 255;

// Battle.tsv line.
constexpr int kLineKnockoutTitle = 160;

// Which of the shared layers a state paints before its own overlay.
struct Layers {
    bool floorRings;
    bool ambient;
};

// The enemies' alpha: whole, or fading out when the current action knocked them out.
struct EnemyAlpha {
    int fadingFrames = 0; // impactFrames while the action state draws, else 0
    const int* koFlags = nullptr;
    int Of(int slot) const {
        if (fadingFrames < 1 || !koFlags || koFlags[slot] < 1) return kFullAlpha;
        return SaturateInt(kFullAlpha - int64_t{8} * fadingFrames);
    }
};

// Layers from the background to the enemy plates, in their fixed order.
void DrawSceneLayers(CBattle& battle, Layers layers, EnemyAlpha alpha) {
    if (layers.floorRings) {
        int alphas[UNIT_SLOT_COUNT - SLOT_ENEMY_FIRST];
        for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
            alphas[slot - SLOT_ENEMY_FIRST] = alpha.Of(slot);
        DrawBackgroundWithFloor(battle, alphas);
    } else {
        battle.DrawBackground();
        for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
            battle.DrawEnemySilhouette(slot, 1.0, 1, alpha.Of(slot), 0, 0);
    }
    for (int slot : kSpriteOrder) {
        const int a = alpha.Of(slot);
        battle.DrawEnemySprite(slot, 1.0, 1, 0, 0, plat::kBlendAlpha, a, 255, 255, 255, 1);
    }
    battle.DrawForeground();
    if (layers.ambient) battle.DrawAmbientParticles();
    if (battle.party)
        battle.party->DrawPartyBar(940, battle.tintColor[0], battle.tintColor[1], battle.tintColor[2], 255, 1);
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
        battle.DrawEnemyPlate(slot, alpha.Of(slot));
    ResetDrawState();
}

void DrawTurnOrderStrip(CBattle& battle) {
    battle.DrawTurnOrder(1920, 192, battle.tintColor[0], battle.tintColor[1], battle.tintColor[2]);
}

// An enemy's turn: its sprite flashes, fades, flares again, and a growing copy rises from it.
void DrawActorFlash(CBattle& battle, int f) {
    if (battle.actorSlot < SLOT_ENEMY_FIRST) return;
    const int64_t a1 = f <= 10 ? 255 - int64_t{25} * f : 300 - int64_t{10} * (int64_t{f} - 10);
    battle.DrawEnemySprite(battle.actorSlot, 1.0, 1, 0, 0, plat::kBlendAdd, SaturateInt(a1), 255, 255, 255, 1);
    battle.DrawEnemySprite(battle.actorSlot, 1.2 + 0.01 * f, 1, 0, 0, plat::kBlendAdd,
                           SaturateInt(300 - int64_t{8} * f), 255, 255, 255, 0);
}

} // namespace

int CBattle::GetIntroStyle(int battleId) {
    return battleId == 0 || battleId == 1025 || battleId == 1026 || battleId == 1028 ? 0 : 1;
}

void CBattle::DrawIntro() {
    if (!system) return;
    DrawSceneLayers(*this, {.floorRings = false, .ambient = true}, {});
    // The dungeon's battle-start effect goes over the scene; it also stores the tint the layers above read.
    if (dungeon)
        dungeon->DrawBattleIntro(system->frameCounter, tintColor[0], tintColor[1], tintColor[2], tintColor[3],
                                 GetIntroStyle(battleId));
}

void CBattle::DrawWait() {
    if (!system) return;
    DrawSceneLayers(*this, {.floorRings = true, .ambient = true}, {});
    DrawTurnOrderStrip(*this);
}

void CBattle::DrawAction() {
    if (!system) return;
    CGameSystem& s = *system;
    DrawSceneLayers(*this, {.floorRings = true, .ambient = true}, {impactFrames, koFlags});
    // Without a spell there is nothing to wait for: the action reads as finished, so the battle can close it.
    animateFrame = s.frameCounter;
    animateResult = currentSpell ? currentSpell->Animate(s.frameCounter) : ANIMATE_DONE;
    ResetDrawState();
    DrawCutIn(s.frameCounter);
    DrawTurnOrderStrip(*this);
    DrawActorFlash(*this, s.frameCounter);
    // The impact is applied by the update after this draw, so its own frame shows the results at 0.
    if (animateResult >= ANIMATE_IMPACT) DrawActionResults(impactFrames);
    // The give-up dialog, drawn as on the command screen, lies over everything; the animation runs on beneath it.
    DrawGiveUpPrompt();
    ResetDrawState();
}

void CBattle::DrawKnockout() {
    if (!system) return;
    CGameSystem& s = *system;
    const int t = stepFrames;
    const int64_t t64 = t;
    DrawSceneLayers(*this, {.floorRings = true, .ambient = false}, {});
    DrawTurnOrderStrip(*this);

    s.FillBox(0, 0, kW, kH, kBlack, plat::kBlendAlpha, SaturateInt(std::min<int64_t>(4 * t64, 64)));

    // A dark band and the portrait of each fallen member slide in from the left, each slot two frames later.
    int x0 = 1520;
    for (int slot = 0; slot < SLOT_ENEMY_FIRST; ++slot) {
        if (koFlags[slot] < 1) continue;
        const int e = SaturateInt(t64 - 2 * slot);
        const int u = CGameSystem::Tween(1920, 15, TWEEN_EASE_OUT, 4.0, e);
        Set(plat::kBlendAlpha, std::min<int64_t>(int64_t{12} * e, 128), kBlackRgb);
        s.DrawSlantedBand(x0 + u - 1620, 0, 160, 1188, 105, s.systemImages[IMG_BOX_WHITE], 1);
        Set(plat::kBlendAlpha, int64_t{25} * e, {85, 85, 85});
        if (units[slot]) s.DrawImage(x0 + u - 1920, 0, units[slot]->trapez, 1, 1);
        ResetDrawState();
        x0 -= 162;
    }

    Set(plat::kBlendAlpha, 12 * t64, kBlackRgb);
    s.DrawRotatedImage(1920, 1080, 20, 0.0, s.versatileImages[0], 1, 0, 1);
    ResetDrawState();

    // Names from the last fallen slot upward, right-aligned.
    const Rgb tint = Tint(*this);
    const int nameFont = s.fonts[FONT_AA_54];
    const int nameRight = 1912 + CGameSystem::Tween(1920, 12, TWEEN_EASE_OUT, 4.0, t) - 1920;
    int nameY = 928;
    for (int slot = SLOT_ENEMY_FIRST - 1; slot >= 0; --slot) {
        if (koFlags[slot] < 1) continue;
        if (units[slot] && units[slot]->fullName) {
            const std::u16string_view name = TextOf(*units[slot]->fullName);
            plat::DrawString(nameRight - plat::GetStringWidth(name, nameFont), nameY, name, tint.Colour(), nameFont);
        }
        nameY -= 58;
    }

    const std::u16string_view title = Line(texts, kLineKnockoutTitle);
    const int titleFont = s.fonts[FONT_AA_88];
    const int titleRight = 1912 + CGameSystem::Tween(1920, 20, TWEEN_EASE_OUT, 4.0, t) - 1920;
    s.DrawGlowText(titleRight - plat::GetStringWidth(title, titleFont), 984, Divided(tint, 2).Colour(), tint.r, tint.g,
                   tint.b, 255, 255, 128, titleFont, title);
    ResetDrawState();
}

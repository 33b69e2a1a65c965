// The battle field through the draw log: enemy slot geometry and idle motion, backdrop, glow, silhouette and floor
// ring, the two scene looks, the enemy plate, the turn-order strip, the ambient particles and the state screens of
// intro, wait, action and knockout. Texts read back as their own line numbers, every image drawn is a stand-in.
#include "battle/CBattle.h"
#include "battle/screen/ScreenDraw.h"
#include "dungeon/CDungeon.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "platform/render/render_probe.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "tests/battle/ScreenFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kTint[3] = {90, 150, 210};

std::u16string U(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

// A spell whose animation reaches its impact at frame 40 and records the frames it was given.
class RecordingSpell final : public CSpell {
public:
    int Animate(int frame) override {
        frames.push_back(frame);
        return frame >= 40 ? ANIMATE_IMPACT : ANIMATE_RUNNING;
    }
    std::vector<int> frames;
};

class FieldTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        for (int k : {0, 11, 21, 23, 25})
            sys->versatileImages[k] = MakeImage(64, 64);
        for (int index : {IMG_RECT_ORNAMENT2, IMG_RECT_ORNAMENT3, IMG_RECT_ORNAMENT5_G, IMG_BAR_H18, IMG_BOX_WHITE,
                          IMG_GRADATION_W_UP, IMG_GRADATION_W_DOWN, IMG_GRADATION_W_LEFT, IMG_GRADATION_W_RIGHT,
                          IMG_HALF_TONE_W2, IMG_HALF_TONE_W3})
            sys->systemImages[index] = MakeImage(16, 16);
        for (int& icon : party->elemIcons)
            icon = MakeImage(48, 48);
        for (int k = 0; k < 7; ++k) {
            battle->statUpIcons[k] = MakeImage(48, 48);
            battle->statDownIcons[k] = MakeImage(48, 48);
        }
        for (int line : {100, 103, 160, 255, 256, 257, 258, 259, 290})
            battle->texts.Set(line, U("B" + std::to_string(line)));
        for (int line : {10, 40, 100, 101})
            party->text.Set(line, U("P" + std::to_string(line)));
        for (int c = 0; c < 3; ++c)
            battle->tintColor[c] = kTint[c];
        battle->tintColor[3] = 200;
        sys->playSeconds = 1;
        sys->frameInSecond = 0;
        ASSERT_GT(Width(u"0", FONT_EDGE_20), 0);
        StartLog();
    }

    // A unit in a slot with a sprite of the given size; idle motion off unless a test sets it.
    CUnit& Unit(int slot, int w = 200, int h = 300, int unitClass = UNIT_CLASS_NORMAL) {
        battle->units[slot] = std::make_unique<CUnit>();
        CUnit& u = *battle->units[slot];
        u.battle = battle;
        u.slot = slot;
        u.unitId = slot < SLOT_ENEMY_FIRST ? slot + 1 : 101;
        u.unitClass = unitClass;
        u.sprite = MakeImage(w, h);
        u.trapez = MakeImage(450, 1080);
        u.breathAnim = 999;
        u.level = 7;
        u.hp = u.stats[STAT_MAX_HP] = 100;
        names_[slot] = U("U" + std::to_string(slot));
        u.name = u.fullName = &names_[slot];
        return u;
    }

    // Strings drawn with this text; font INT_MIN takes every font.
    static std::vector<plat::DrawLogEntry> Texts(const std::u16string& text, int font = INT_MIN) {
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : plat::GetDrawLog())
            if (e.op == "DrawString" && e.text == text && (font == INT_MIN || e.image == font)) out.push_back(e);
        return out;
    }
    // Filled boxes over the whole screen in alpha blending: the veils of the dialogs and the knockout.
    static std::vector<plat::DrawLogEntry> Veils() {
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : Ops("DrawBox"))
            if (e.blendMode == plat::kBlendAlpha && Head(e, 4) == std::vector<int>({0, 0, 1920, 1080}))
                out.push_back(e);
        return out;
    }
    static void ExpectBlend(const plat::DrawLogEntry& e, int mode, int param, int r, int g, int b) {
        EXPECT_EQ(std::vector<int>({e.blendMode, e.blendParam, e.r, e.g, e.b}),
                  std::vector<int>({mode, param, r, g, b}))
            << e.op;
    }
    int Img(int index) const { return sys->systemImages[index]; }

private:
    std::u16string names_[UNIT_SLOT_COUNT];
};

// ---- Slot geometry and the enemy sprite

TEST_F(FieldTest, CentreLineBySlotAndClass) {
    Unit(12, 200, 300);
    Unit(16, 200, 300, UNIT_CLASS_BOSS);
    const struct {
        int slot, centre;
    } cases[] = {{11, 0}, {-1, 0}, {12, 800 - 132}, {13, 640 - 120}, {16, 800 - 200}, {17, 640 - 120}};
    for (const auto& c : cases)
        EXPECT_EQ(battle->GetEnemyCenterY(c.slot), c.centre) << c.slot;
}

TEST_F(FieldTest, IdleMotionScalesLiftsAndTurnsTheSprite) {
    const struct {
        int breath, bob, sway, unitClass, counter;
        double scale;
        int lift;
        double angle;
    } cases[] = {
        {24060, 0, 0, UNIT_CLASS_NORMAL, 0, 1.0, 0, 0.0},
        {24060, 0, 0, UNIT_CLASS_NORMAL, 30, 1.024, 0, 0.0},
        {24060, 0, 0, UNIT_CLASS_NORMAL, 59, 1.0 + 0.024 / 900, 0, 0.0},
        {999, 0, 0, UNIT_CLASS_NORMAL, 30, 1.0, 0, 0.0},     // packed below 1000: no breathing, no default
        {0, 0, 0, UNIT_CLASS_NORMAL, 120, 1.05, 0, 0.0},     // default breathing: 5 % over 240 frames
        {0, 12320, 0, UNIT_CLASS_NORMAL, 160, 1.0, 12, 0.0}, // a bob alone: risen by 12, no default breathing
        {0, 0, 48360, UNIT_CLASS_NORMAL, 0, 1.0, 0, 24 * 0.001745329},
        {0, 0, 48360, UNIT_CLASS_NORMAL, 180, 1.0, 0, -24 * 0.001745329},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.breath << " " << c.bob << " " << c.sway << " @" << c.counter);
        CUnit& u = Unit(14, 200, 300, c.unitClass);
        u.breathAnim = c.breath;
        u.bobAnim = c.bob;
        u.swayAnim = c.sway;
        u.animCounter = c.counter;
        plat::ClearDrawLog();
        battle->DrawEnemySprite(14, 1.0, 1, 0, 0, plat::kBlendAlpha, 255, 255, 255, 255, 0);
        const auto draws = Ops("DrawRotaGraph", u.sprite);
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(Head(draws[0], 2), (std::vector<int>{960, 668 - c.lift}));
        EXPECT_NEAR(draws[0].reals[0], c.scale, 1e-12);
        EXPECT_NEAR(draws[0].reals[1], c.angle, 1e-12);
    }
}

TEST_F(FieldTest, BackRowShrinksAndLowersWhileABossStandsOnTheBottomEdge) {
    Unit(13, 200, 300);
    Unit(14, 200, 300, UNIT_CLASS_BOSS).breathAnim = 999;
    battle->DrawEnemySprite(13, 1.0, 1, 0, 0, plat::kBlendAlpha, 255, 255, 255, 255, 1);
    battle->DrawEnemySilhouette(13, 1.0, 1, 255, 0, 0);
    battle->DrawEnemySprite(14, 1.0, 1, 5, 50, plat::kBlendAlpha, 255, 255, 255, 255, 1);

    const auto back = Ops("DrawRotaGraph", battle->units[13]->sprite);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_DOUBLE_EQ(back[0].reals[0], 0.88);
    EXPECT_EQ(Head(back[0], 2), (std::vector<int>{700, 640 - 132 + 12})); // lowered by trunc(0.04 h)
    // Silhouette: hw 88, hh 132, q 66; no lean on slot 13's near edge, far edge 2hw out, shifted by w/10, and down
    // by trunc(0.06 h).
    const auto shadow = Ops("DrawModiGraph", battle->units[13]->sprite);
    ASSERT_EQ(shadow.size(), 1u);
    const int y = 508, farY = y + 3 * 132 - 66 + 18, nearY = y + 132 - 66 + 18;
    EXPECT_EQ(Head(shadow[0], 8), (std::vector<int>{700 - 176 - 176 + 20, farY, 700 + 176 - 176 + 20, farY,
                                                    700 + 88 + 20, nearY, 700 - 88 + 20, nearY}));

    // The boss's sprite ignores dy; its backdrop (alpha 128, black) follows the centre line plus dy.
    const auto boss = Ops("DrawRotaGraph", battle->units[14]->sprite);
    ASSERT_EQ(boss.size(), 1u);
    EXPECT_EQ(Head(boss[0], 2), (std::vector<int>{965, 1080 - 150}));
    const auto backdrops = Ops("DrawRotaGraph", sys->versatileImages[0]);
    ASSERT_EQ(backdrops.size(), 2u);
    EXPECT_EQ(Head(backdrops[1], 2), (std::vector<int>{965, 600 + 50}));
    EXPECT_DOUBLE_EQ(backdrops[1].reals[0], 250 / 70.0);
    ExpectBlend(backdrops[1], plat::kBlendAlpha, 128, 0, 0, 0);
}

TEST_F(FieldTest, GlowPulseDrawsOnePassPerFullStrength) {
    CUnit& u = Unit(14);
    u.glowBlend = 2180;
    u.glowAlphaRange = 60720;
    u.glowColor[0] = 10, u.glowColor[1] = 20, u.glowColor[2] = 30;
    u.glowScale = 1.5;
    const struct {
        int counter, alpha;
        std::vector<int> params; // the backdrop's, then each glow pass's (the platform clamps to 255)
    } cases[] = {{90, 255, {128, 255, 255, 210}}, {0, 255, {128, 60}}, {90, 0, {0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.counter << " " << c.alpha);
        u.animCounter = c.counter;
        plat::ClearDrawLog();
        battle->DrawEnemySprite(14, 1.0, 1, 0, 0, plat::kBlendAlpha, c.alpha, 255, 255, 255, 1);
        const auto draws = Ops("DrawRotaGraph", sys->versatileImages[0]);
        std::vector<int> params;
        for (const auto& d : draws)
            params.push_back(d.blendParam);
        EXPECT_EQ(params, c.params);
        for (size_t k = 1; k < draws.size(); ++k) {
            ExpectBlend(draws[k], plat::kBlendAdd, draws[k].blendParam, 10, 20, 30);
            EXPECT_DOUBLE_EQ(draws[k].reals[0], 1.5);
        }
    }
}

TEST_F(FieldTest, SilhouetteLeansOutwardAndCapsItsAlpha) {
    CUnit& u = Unit(12, 200, 100);
    u.silhouetteAlpha = 0.5;
    battle->DrawEnemySilhouette(12, 1.0, 1, 300, 0, 0);
    battle->DrawEnemySilhouette(11, 1.0, 1, 255, 0, 0);
    const auto quads = Ops("DrawModiGraph");
    ASSERT_EQ(quads.size(), 1u);
    // hw 100, hh 50, q 25, centre (400, 756); far edge leaning 3hw left, everything shifted by w/5.
    EXPECT_EQ(Head(quads[0], 8), (std::vector<int>{400 - 200 - 300 + 40, 881, 400 + 200 - 300 + 40, 881, 400 + 100 + 40,
                                                   781, 400 - 100 + 40, 781}));
    ExpectBlend(quads[0], plat::kBlendAlpha, 127, 0, 0, 0);
}

TEST_F(FieldTest, FloorRingIsHalfTransparentOnAnEmptySlotAndTurnsWithThePlayClock) {
    Unit(12);
    sys->playSeconds = 12; // phase 720 % 720 = 0: the ring lies flat
    battle->DrawFloorRing(12, 1.0, 1, 0, 0);
    battle->DrawFloorRing(13, 1.0, 1, 10, 20);
    const auto rings = Ops("DrawModiGraph", Img(IMG_RECT_ORNAMENT3));
    ASSERT_EQ(rings.size(), 2u);
    ExpectBlend(rings[0], plat::kBlendNone, 255, 255, 255, 255);
    ExpectBlend(rings[1], plat::kBlendAlpha, 128, 255, 255, 255);
    // 16 x 16 image at 0.75 by 0.25 (x 0.88 on the back row), centred 40 above the ground line.
    EXPECT_EQ(Head(rings[0], 8), (std::vector<int>{394, 758, 406, 758, 406, 762, 394, 762}));
    EXPECT_EQ(Head(rings[1], 8), (std::vector<int>{704, 618, 715, 618, 715, 621, 704, 621}));
}

TEST_F(FieldTest, TargetHighlightGrowsAndFadesOnceASecond) {
    CUnit& u = Unit(14);
    sys->frameInSecond = 30;
    battle->DrawTargetHighlight(14);
    battle->DrawTargetHighlight(3);
    const auto draws = Ops("DrawRotaGraph", u.sprite);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_DOUBLE_EQ(draws[0].reals[0], 1.15);
    ExpectBlend(draws[0], plat::kBlendAdd, 60, 255, 255, 255);
}

// ---- Scene layers

TEST_F(FieldTest, BattleIdChoosesTheLookOfBackgroundAndForeground) {
    const struct {
        int id;
        bool fieldBack, fieldFront;
        int introStyle;
    } cases[] = {{0, true, true, 0},     {999, true, true, 1},  {1000, false, false, 1}, {1025, false, true, 0},
                 {1027, false, true, 1}, {1028, true, true, 0}, {1036, false, false, 1}, {8011, true, true, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(CBattle::UsesFieldBackground(c.id), c.fieldBack) << c.id;
        EXPECT_EQ(CBattle::UsesFieldForeground(c.id), c.fieldFront) << c.id;
        EXPECT_EQ(CBattle::GetIntroStyle(c.id), c.introStyle) << c.id;
    }

    // The field look brightens through the screen blend; the event look recolours its circles to the hue.
    battle->battleId = 0;
    for (int c = 0; c < 3; ++c)
        battle->tintColor[c] = 0;
    battle->DrawBackground();
    EXPECT_EQ(Ops("BlendDodge").size(), 1u);
    EXPECT_TRUE(Ops("FilterHsb").empty());
    // With a black tint the horizon's last glow still takes the light shade (tint + 255) / 2.
    const auto glow = Ops("DrawModiGraph", sys->versatileImages[0]);
    ASSERT_EQ(glow.size(), 3u);
    ExpectBlend(glow[2], plat::kBlendAdd, 64, 127, 127, 127);

    plat::ClearDrawLog();
    battle->battleId = 1025;
    battle->DrawBackground();
    const auto hsb = Ops("FilterHsb");
    ASSERT_EQ(hsb.size(), 2u);
    EXPECT_EQ(hsb[0].image, sys->versatileImages[21]);
    EXPECT_EQ(hsb[0].ints, (std::vector<int>{1, 200, 0, 0}));
    EXPECT_TRUE(Ops("BlendDodge").empty());
}

// The event look after its backdrop, draw by draw: the tinted edge gradients, the two great circles, the glow at the
// top, the smaller circle twice at half tint, the three glows, the rises and the dark edges.
TEST_F(FieldTest, EventLookDrawsItsLayersInOrder) {
    const int* v = sys->versatileImages;
    const int up = sys->systemImages[IMG_GRADATION_W_UP], right = sys->systemImages[IMG_GRADATION_W_RIGHT],
              left = sys->systemImages[IMG_GRADATION_W_LEFT];
    const std::vector<int> tint = {kTint[0], kTint[1], kTint[2]}, half = {kTint[0] / 2, kTint[1] / 2, kTint[2] / 2},
                           third = {kTint[0] / 3, kTint[1] / 3, kTint[2] / 3}, black = {0, 0, 0};
    struct Draw {
        int image;
        std::vector<int> rect; // stretched draws
        double scale;          // rotated draws
        int mode, param;
        std::vector<int> bright;
    };
    const std::vector<Draw> want = {
        {right, {0, 0, 960, 1080}, 0, plat::kBlendAlpha, 170, tint},
        {left, {960, 0, 1920, 1080}, 0, plat::kBlendAlpha, 170, tint},
        {v[21], {}, 7.0, plat::kBlendAlpha, 150, tint},
        {v[23], {}, 4.33, plat::kBlendAlpha, 150, tint},
        {v[0], {}, 20, plat::kBlendAdd, 255, tint},
        {v[23], {}, 3.66, plat::kBlendAlpha, 100, half},
        {v[23], {}, 3.66, plat::kBlendMul, 255, half},
        {v[0], {}, 40, plat::kBlendAdd, 255, half},
        {v[0], {}, 20, plat::kBlendAdd, 255, half},
        {v[0], {}, 10, plat::kBlendAdd, 255, half},
        {up, {0, 0, 1920, 1080}, 0, plat::kBlendAlpha, 255, half},
        {up, {0, 0, 1920, 1080}, 0, plat::kBlendMul, 255, third},
        {up, {0, 0, 1920, 1080}, 0, plat::kBlendAlpha, 128, tint},
        {right, {0, 0, 480, 1080}, 0, plat::kBlendAlpha, 200, black},
        {left, {1440, 0, 1920, 1080}, 0, plat::kBlendAlpha, 200, black},
    };
    battle->battleId = 1036;
    plat::ClearDrawLog();
    battle->DrawBackground();
    std::vector<plat::DrawLogEntry> got;
    for (const auto& e : plat::GetDrawLog())
        if ((e.op == "DrawRotaGraph" && (e.image == v[0] || e.image == v[21] || e.image == v[23])) ||
            (e.op == "DrawExtendGraph" && (e.image == up || e.image == right || e.image == left)))
            got.push_back(e);
    ASSERT_EQ(got.size(), want.size());
    for (size_t k = 0; k < want.size(); ++k) {
        SCOPED_TRACE(k);
        const Draw& w = want[k];
        EXPECT_EQ(got[k].image, w.image);
        if (!w.rect.empty()) {
            EXPECT_EQ(Head(got[k], 4), w.rect);
        } else {
            EXPECT_EQ(Head(got[k], 2), (std::vector<int>{960, w.image == v[0] ? 0 : 80}));
            EXPECT_DOUBLE_EQ(got[k].reals[0], w.scale);
        }
        ExpectBlend(got[k], w.mode, w.param, w.bright[0], w.bright[1], w.bright[2]);
    }
}

// The foreground by look: the field's edge gradients in black (the half-tone drawn rotated), the event's two tinted
// rises, the second at half strength.
TEST_F(FieldTest, ForegroundLayersByLook) {
    const int up = sys->systemImages[IMG_GRADATION_W_UP], down = sys->systemImages[IMG_GRADATION_W_DOWN];
    struct Layer {
        int image;
        std::vector<int> rect;
        int mode, param;
        bool tinted;
    };
    const struct {
        int id;
        std::vector<Layer> layers;
    } cases[] = {
        {0,
         {{up, {0, 810, 1920, 1080}, plat::kBlendNone, 255, false},
          {up, {0, 810, 1920, 1080}, plat::kBlendNone, 255, false},
          {down, {0, -54, 1920, 54}, plat::kBlendNone, 255, false}}},
        {1036,
         {{up, {0, 360, 1920, 1080}, plat::kBlendAlpha, 255, true},
          {up, {0, 540, 1920, 1080}, plat::kBlendAlpha, 128, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        battle->battleId = c.id;
        plat::ClearDrawLog();
        battle->DrawForeground();
        const auto drawn = Ops("DrawExtendGraph");
        ASSERT_EQ(drawn.size(), c.layers.size());
        for (size_t k = 0; k < drawn.size(); ++k) {
            const Layer& l = c.layers[k];
            EXPECT_EQ(drawn[k].image, l.image) << k;
            EXPECT_EQ(Head(drawn[k], 4), l.rect) << k;
            ExpectBlend(drawn[k], l.mode, l.param, l.tinted ? kTint[0] : 0, l.tinted ? kTint[1] : 0,
                        l.tinted ? kTint[2] : 0);
        }
    }
}

// The blurred dungeon picture drawn three times and the battle picture over it come to the same pixels every frame:
// they are drawn once, kept, and copied until either picture changes or the battle is left.
TEST_F(FieldTest, BackdropIsComposedOnceAndCopiedUntilAPictureChanges) {
    plat::SetNoRaster(false);
    CDungeon& dungeon = *battle->dungeon;
    const int w = plat::kScreenWidth, h = plat::kScreenHeight;
    dungeon.dungeonImage = MakeImage(w, h);
    plat::SetDrawTarget(dungeon.dungeonImage);
    for (int i = 0; i < 12; ++i)
        plat::DrawBox(i * 160, 0, i * 160 + 100, h, plat::GetColour(60 + i * 15, 40, 200 - i * 10), true);
    dungeon.battleImage = MakeImage(w, h);
    plat::SetDrawTarget(dungeon.battleImage);
    plat::DrawBox(0, 0, w / 2, h, plat::GetColour(200, 30, 30), true);
    StartLog();
    battle->battleId = 0;
    battle->BlurDungeonPicture();

    // How many times the blurred picture was drawn (each time two frames on, so that the field look's layers step
    // and are drawn again), and a grid of the screen's pixels.
    const auto draw = [&] {
        plat::ClearDrawLog();
        sys->frameInSecond = (sys->frameInSecond + 2) % 60;
        battle->DrawBackground();
        return Ops("DrawGraph", battle->workScreen).size();
    };
    const auto pixels = [&] {
        std::vector<uint32_t> out;
        for (int y = 5; y < h; y += 90)
            for (int x = 7; x < w; x += 120) {
                uint8_t rgba[4] = {};
                EXPECT_EQ(plat::ReadPixel(plat::kBackScreen, x, y, rgba), 0);
                out.push_back(uint32_t{rgba[0]} << 16 | uint32_t{rgba[1]} << 8 | rgba[2]);
            }
        return out;
    };

    EXPECT_EQ(draw(), 3u);
    const auto composed = pixels();
    ASSERT_GT(battle->backdropImage, 0);
    EXPECT_EQ(draw(), 0u);
    EXPECT_EQ(Ops("DrawGraph", battle->backdropImage).size(), 1u);
    EXPECT_EQ(pixels(), composed);

    dungeon.battleImage = MakeImage(w, h);
    EXPECT_EQ(draw(), 3u);
    EXPECT_NE(pixels(), composed);
    EXPECT_EQ(draw(), 0u);
    battle->BlurDungeonPicture();
    EXPECT_EQ(draw(), 3u);
    // The look's fixed first layers are kept with the pictures: another tint or look composes it again.
    for (int c = 0; c < 3; ++c)
        battle->tintColor[c] = 40 + 60 * c;
    EXPECT_EQ(draw(), 3u);
    const auto retinted = pixels();
    EXPECT_EQ(draw(), 0u);
    EXPECT_EQ(pixels(), retinted);
    battle->battleId = 1025;
    EXPECT_EQ(draw(), 3u);
    const auto eventLook = pixels();
    EXPECT_EQ(draw(), 0u);
    EXPECT_EQ(pixels(), eventLook);
    battle->battleId = 0;
    EXPECT_EQ(draw(), 3u);
    // The field look's half-tone pair shakes with the screen: it is drawn over the kept backdrop where this frame's
    // shake puts it, and a shake alone composes no backdrop; the event look's first layers never shake.
    const struct {
        int battleId, shakeX, shakeY;
        bool composed;
    } shakes[] = {{0, 0, 0, false},   {0, 3, 0, false},    {0, 3, 0, false},    {0, 3, -2, false}, {0, 0, 0, false},
                  {1025, 0, 0, true}, {1025, 3, 0, false}, {1025, 0, 2, false}, {0, 0, 0, true},   {0, -4, 1, false}};
    for (const auto& c : shakes) {
        battle->battleId = c.battleId;
        sys->shakeX = c.shakeX;
        sys->shakeY = c.shakeY;
        const std::string row =
            std::to_string(c.battleId) + " " + std::to_string(c.shakeX) + " " + std::to_string(c.shakeY);
        EXPECT_EQ(draw(), c.composed ? 3u : 0u) << row;
        std::vector<std::vector<int>> pair;
        for (const auto& e : Ops("DrawRotaGraph", Img(IMG_HALF_TONE_W2)))
            pair.push_back(e.ints);
        const int x = c.shakeX, y = 540 + c.shakeY;
        const std::vector<std::vector<int>> want = {{2000 + x, y, 1, 0}, {-80 + x, y, 1, 1}};
        EXPECT_EQ(pair, c.battleId == 0 ? want : std::vector<std::vector<int>>{}) << row;
    }

    // Over the kept backdrop a shaken frame is what a whole redraw with the same shake gives (a striped pair shows
    // where it stands).
    const int halfTone = Img(IMG_HALF_TONE_W2);
    const int stripes = MakeImage(960, h);
    plat::SetDrawTarget(stripes);
    for (int x = 0; x < 960; x += 6)
        plat::DrawBox(x, 0, x + 3, h, plat::GetColour(255, 255, 255), true);
    plat::SetDrawTarget(plat::kBackScreen);
    sys->systemImages[IMG_HALF_TONE_W2] = stripes;
    battle->battleId = 0;
    sys->frameInSecond = 20;
    const auto shaken = [&](int x, int y) {
        sys->shakeX = x;
        sys->shakeY = y;
        plat::ClearDrawLog();
        battle->DrawBackground();
        return pixels();
    };
    battle->ReleaseBackdrop();
    shaken(0, 0);
    const auto overKept = shaken(3, 0);
    EXPECT_TRUE(Ops("DrawGraph", battle->workScreen).empty());
    battle->ReleaseBackdrop();
    EXPECT_EQ(shaken(3, 0), overKept);
    sys->systemImages[IMG_HALF_TONE_W2] = halfTone;
    sys->shakeX = sys->shakeY = 0;
    battle->ReleaseBackdrop();
    EXPECT_EQ(battle->backdropImage, 0);
    EXPECT_EQ(draw(), 3u);
    EXPECT_EQ(draw(), 0u);
    battle->ReleaseBackdrop();

    // Between the steps of its turning layers the whole field look is copied as it stands; a shake or a step, and
    // anything that composes the backdrop again, draws it again.
    const int glow = sys->versatileImages[0];
    const auto redrawn = [&] { // whether the look's glow was drawn, as it is whenever the look is
        plat::ClearDrawLog();
        battle->DrawBackground();
        if (plat::GetDrawLog().size() == 1) {
            EXPECT_EQ(Ops("DrawGraph", battle->fieldImage).size(), 1u);
        }
        return !Ops("DrawModiGraph", glow).empty();
    };
    sys->frameInSecond = 10;
    EXPECT_TRUE(redrawn());
    const auto field = pixels();
    EXPECT_FALSE(redrawn());
    ASSERT_GT(battle->fieldImage, 0);
    EXPECT_EQ(pixels(), field);
    sys->frameInSecond = 11; // the same steps
    EXPECT_FALSE(redrawn());
    sys->shakeX = 3;
    EXPECT_TRUE(redrawn());
    EXPECT_FALSE(redrawn());
    sys->shakeX = 0;
    sys->frameInSecond = 12;
    EXPECT_TRUE(redrawn());
    EXPECT_FALSE(redrawn());
    for (int c = 0; c < 3; ++c)
        battle->tintColor[c] = 90;
    EXPECT_TRUE(redrawn());
    EXPECT_FALSE(redrawn());
    battle->BlurDungeonPicture();
    EXPECT_TRUE(redrawn());

    // So is the event look, between the steps of its three circles (every fifth, sixth and eighth frame); a shake,
    // another hue or a circle's picture changed by anything else draws it again, and the copy is what a whole
    // redraw gives.
    battle->battleId = 1025;
    const int circle = sys->versatileImages[21];
    const auto eventRedrawn = [&] {
        plat::ClearDrawLog();
        battle->DrawBackground();
        return !Ops("DrawRotaGraph", circle).empty();
    };
    sys->playSeconds = 0;
    sys->frameInSecond = 0;
    EXPECT_TRUE(eventRedrawn());
    const struct {
        int frame;
        bool redrawn;
    } steps[] = {{0, false}, {4, false}, {5, true}, {5, false}, {6, true}, {7, false}, {8, true}, {9, false}};
    for (const auto& step : steps) {
        sys->frameInSecond = step.frame;
        EXPECT_EQ(eventRedrawn(), step.redrawn) << "frame " << step.frame;
    }
    const auto kept = pixels();
    battle->ReleaseBackdrop();
    EXPECT_TRUE(eventRedrawn());
    EXPECT_EQ(pixels(), kept);
    sys->shakeY = 2;
    EXPECT_TRUE(eventRedrawn());
    EXPECT_FALSE(eventRedrawn());
    sys->shakeY = 0;
    EXPECT_TRUE(eventRedrawn());
    battle->tintColor[3] = (battle->tintColor[3] + 90) % 360;
    EXPECT_TRUE(eventRedrawn());
    EXPECT_FALSE(eventRedrawn());
    plat::FilterHsb(circle, true, (battle->tintColor[3] + 45) % 360, 0, 0);
    EXPECT_TRUE(eventRedrawn());
    EXPECT_FALSE(eventRedrawn());
    battle->battleId = 0;
    EXPECT_TRUE(redrawn());
    EXPECT_FALSE(redrawn());
    battle->ReleaseBackdrop();
    EXPECT_EQ(battle->fieldImage, 0);
    EXPECT_TRUE(redrawn());
    battle->ReleaseBackdrop();

    // Without rasterising every draw stays in the log.
    plat::SetNoRaster(true);
    EXPECT_EQ(draw(), 3u);
    EXPECT_EQ(draw(), 3u);
    EXPECT_TRUE(redrawn());
    EXPECT_TRUE(redrawn());
    EXPECT_EQ(battle->backdropImage, 0);
    EXPECT_EQ(battle->fieldImage, 0);
}

// The command screen's modes begin with the field look and the enemies' floor rings and silhouettes: between the
// look's steps the three are one kept copy, drawn again when anything under them changes.
TEST_F(FieldTest, TheFloorIsKeptWithTheFieldLookUntilAnythingUnderItChanges) {
    plat::SetNoRaster(false);
    CDungeon& dungeon = *battle->dungeon;
    const int w = plat::kScreenWidth, h = plat::kScreenHeight;
    dungeon.dungeonImage = MakeImage(w, h);
    dungeon.battleImage = MakeImage(w, h);
    plat::SetDrawTarget(dungeon.battleImage);
    plat::DrawBox(0, 0, w / 2, h, plat::GetColour(200, 30, 30), true);
    plat::SetDrawTarget(plat::kBackScreen);
    CUnit& front = Unit(12);
    front.silhouetteAlpha = 0.5;
    Unit(15).silhouetteAlpha = 0.5;
    StartLog();
    battle->battleId = 0;
    battle->BlurDungeonPicture();
    sys->playSeconds = 0;
    sys->frameInSecond = 10;

    const auto pixels = [&] {
        std::vector<uint8_t> out;
        EXPECT_TRUE(plat::detail::ReadImagePixels(plat::kBackScreen, &out));
        return out;
    };
    // Whether the front enemy's silhouette was drawn, as it is whenever the floor is.
    const auto redrawn = [&] {
        plat::ClearDrawLog();
        screendraw::DrawBackgroundWithFloor(*battle, nullptr);
        const bool drawn = !Ops("DrawModiGraph", front.sprite).empty();
        if (!drawn) {
            EXPECT_EQ(plat::GetDrawLog().size(), 1u);
        }
        return drawn;
    };
    EXPECT_TRUE(redrawn());
    const auto floor = pixels();
    EXPECT_FALSE(redrawn());
    EXPECT_EQ(pixels(), floor);
    sys->frameInSecond = 11; // the same step of every turning layer
    EXPECT_FALSE(redrawn());
    EXPECT_EQ(pixels(), floor);
    battle->ReleaseBackdrop(); // composed again from nothing: the copy was what a whole draw gives
    EXPECT_TRUE(redrawn());
    EXPECT_EQ(pixels(), floor);

    const std::function<void()> changes[] = {
        [&] { sys->frameInSecond = 12; },
        [&] { sys->shakeX = 4; },
        [&] { sys->shakeX = 0; },
        [&] { battle->tintColor[0] = 10; },
        [&] { front.silhouetteAlpha = 0.75; },
        [&] { front.unitClass = UNIT_CLASS_BOSS; },
        [&] { front.unitClass = UNIT_CLASS_NORMAL; },
        [&] { // new pixels in the sprite
            plat::SetDrawTarget(front.sprite);
            plat::DrawBox(0, 0, 20, 20, plat::GetColour(0, 0, 255), true);
            plat::SetDrawTarget(plat::kBackScreen);
        },
        [&] { front.sprite = MakeImage(120, 240); },
        [&] { battle->units[15].reset(); },
        [&] { battle->DrawBackground(); }, // another state's frame drew the look alone
        [&] {
            plat::SetDrawTarget(dungeon.battleImage);
            plat::DrawBox(0, 0, 40, 40, plat::GetColour(0, 200, 0), true);
            plat::SetDrawTarget(plat::kBackScreen);
        },
        [&] { battle->BlurDungeonPicture(); },
    };
    int row = 0;
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(redrawn()) << "change " << row;
        EXPECT_FALSE(redrawn()) << "change " << row;
        ++row;
    }

    // A silhouette fading with its knocked-out enemy draws the floor again at each new alpha.
    const auto drawnAt = [&](int frontAlpha) {
        const int alphas[5] = {frontAlpha, 255, 255, 255, 255};
        plat::ClearDrawLog();
        screendraw::DrawBackgroundWithFloor(*battle, alphas);
        return !Ops("DrawModiGraph", front.sprite).empty();
    };
    EXPECT_FALSE(drawnAt(255));
    EXPECT_TRUE(drawnAt(200));
    EXPECT_FALSE(drawnAt(200));
    EXPECT_TRUE(drawnAt(192));

    // The event look keeps its own copy; its floor is drawn every frame.
    battle->battleId = 1025;
    EXPECT_TRUE(redrawn());
    EXPECT_TRUE(redrawn());
    battle->battleId = 0;
    // Without rasterising every draw stays in the log.
    plat::SetNoRaster(true);
    EXPECT_TRUE(redrawn());
    EXPECT_TRUE(redrawn());
}

TEST_F(FieldTest, PlateBarsAreCappedAndTheGaugeTurnsTintedWhenFull) {
    const struct {
        int64_t hp, maxHp;
        int gauge;
        int hpLength, gaugeLength;
        bool full;
    } cases[] = {{50, 200, 5000, 50, 100, false}, {300, 200, 10000, 200, 200, true}, {10, 0, 12000, 0, 200, true}};
    const int x = 840, y = 760, bx = x + 49, by = y + 2, gx = x + 27, gy = y + 24;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hp << "/" << c.maxHp << " gauge " << c.gauge);
        CUnit& u = Unit(14);
        u.hp = c.hp;
        u.stats[STAT_MAX_HP] = c.maxHp;
        battle->gauges[14] = c.gauge;
        sys->playSeconds = 1; // odd: no sweep
        plat::ClearDrawLog();
        battle->DrawEnemyPlate(14, 255);
        const auto bars = Ops("DrawModiGraph", Img(IMG_BAR_H18));
        ASSERT_EQ(bars.size(), 5u); // HP back, fill, glow; gauge fill, glow
        EXPECT_EQ(Head(bars[0], 8),
                  (std::vector<int>{bx - 2, by - 2, bx + 203, by - 2, bx + 182, by + 20, bx - 22, by + 20}));
        const int L = c.hpLength, G = c.gaugeLength;
        EXPECT_EQ(Head(bars[1], 8), (std::vector<int>{bx, by, bx + L, by, bx + L - 18, by + 18, bx - 18, by + 18}));
        EXPECT_EQ(Head(bars[3], 8), (std::vector<int>{gx, gy, gx + G, gy, gx + G - 18, gy + 18, gx - 18, gy + 18}));
        const auto back = Ops("DrawModiGraph", Img(IMG_BOX_WHITE));
        ASSERT_EQ(back.size(), 1u);
        const auto number = Texts(U(std::to_string(c.gauge)));
        ASSERT_EQ(number.size(), 1u);
        EXPECT_EQ(number[0].ints[0] + Width(number[0].text, FONT_EDGE_14), x + 208);
        if (c.full) {
            ExpectBlend(back[0], plat::kBlendAdd, 255, kTint[0], kTint[1], kTint[2]);
            ExpectBlend(number[0], plat::kBlendAlpha, 255, kTint[0], kTint[1], kTint[2]);
        } else {
            ExpectBlend(back[0], plat::kBlendAlpha, 100, 255, 255, 255);
            ExpectBlend(number[0], plat::kBlendAlpha, 170, 255, 255, 255);
        }
    }

    // The alpha argument fades bars and numbers.
    plat::ClearDrawLog();
    battle->DrawEnemyPlate(14, 128);
    ExpectBlend(Ops("DrawModiGraph", Img(IMG_BAR_H18))[0], plat::kBlendAlpha, 85, 0, 0, 0);
}

TEST_F(FieldTest, PlateMarksSpecialEnemiesAndListsStatusIcons) {
    const int x = 840, y = 760;
    for (int id : {5000, 5001, 5999, 6000}) {
        Unit(14).unitId = id;
        plat::ClearDrawLog();
        battle->DrawEnemyPlate(14, 255);
        const bool marked = id >= 5001 && id <= 5999;
        ASSERT_EQ(Texts(u"B290").size(), marked ? 1u : 0u) << id;
        if (marked) {
            EXPECT_EQ(Head(Texts(u"B290")[0], 2), (std::vector<int>{x + Width(u"P40 7", FONT_EDGE_20) + 30, y - 44}));
        }
    }
    EXPECT_EQ(Head(Texts(u"P40 7")[0], 2), (std::vector<int>{x + 22, y - 50}));
    EXPECT_EQ(Head(Texts(u"B100   0")[0], 2), (std::vector<int>{x + 15, y + 28}));
    // The HP label on the bar's row, the HP itself 2 pixels after it.
    Unit(14).hp = 4321;
    plat::ClearDrawLog();
    battle->DrawEnemyPlate(14, 255);
    const int bx = x + 49, by = y + 2;
    EXPECT_EQ(Head(Texts(u"P10")[0], 2), (std::vector<int>{bx - 4, by + 3}));
    EXPECT_EQ(Head(Texts(u"4321")[0], 2), (std::vector<int>{bx - 4 + Width(u"P10", FONT_EDGE_14) + 2, by + 3}));
    ExpectBlend(Texts(u"B100   0")[0], plat::kBlendAlpha, 75, 255, 255, 255);

    CUnit& u = Unit(14);
    u.buffs[10].value = 1;
    u.buffs[12].value = 3;
    u.buffs[40].value = -20;
    plat::ClearDrawLog();
    battle->DrawEnemyPlate(14, 255);
    std::vector<std::vector<int>> icons;
    for (int image : {party->elemIcons[19], party->elemIcons[21], battle->statDownIcons[0]}) {
        const auto draws = Ops("DrawRotaGraph", image);
        ASSERT_EQ(draws.size(), 1u);
        icons.push_back(Head(draws[0], 2));
        EXPECT_DOUBLE_EQ(draws[0].reals[0], 0.75);
    }
    EXPECT_EQ(icons, (std::vector<std::vector<int>>{{x + 16, y - 64}, {x + 44, y - 64}, {x + 72, y - 64}}));
}

TEST_F(FieldTest, TurnOrderSkipsEmptySlotsButCountsThemInTheSideBar) {
    Unit(0);
    Unit(14);
    Unit(12);
    battle->gauges[0] = 10000;
    battle->gauges[14] = 7000;
    const int forecast[] = {0, 14, 3, 12, -1, 13};
    std::fill(std::begin(battle->turnForecast), std::end(battle->turnForecast), -1);
    std::copy(std::begin(forecast), std::end(forecast), battle->turnForecast);
    battle->DrawTurnOrder(1920, 192, 11, 22, 33);

    std::vector<int> rowY;
    for (int slot : {0, 14, 12}) {
        const auto portrait = Ops("DrawRotaGraph", battle->units[slot]->trapez);
        ASSERT_EQ(portrait.size(), 1u);
        EXPECT_EQ(portrait[0].ints[0], 1888);
        EXPECT_DOUBLE_EQ(portrait[0].reals[0], 0.25);
        EXPECT_DOUBLE_EQ(portrait[0].reals[1], -1.83259545);
        rowY.push_back(portrait[0].ints[1]);
    }
    EXPECT_EQ(rowY, (std::vector<int>{238, 278, 318}));
    ExpectBlend(Ops("DrawRotaGraph", battle->units[14]->trapez)[0], plat::kBlendNone, 255, 200, 200, 200);
    ExpectBlend(Texts(u"10000")[0], plat::kBlendNone, 255, 11, 22, 33);
    ExpectBlend(Texts(u"7000")[0], plat::kBlendNone, 255, 255, 255, 255);
    EXPECT_EQ(Head(Texts(u"7000")[0], 2), (std::vector<int>{1920 - 11 - Width(u"7000", FONT_EDGE_14), 280}));

    const auto boxes = Ops("DrawBox");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(Head(boxes[0], 4), (std::vector<int>{1912, 192, 1920, 192 + 4 * 40 + 25}));
    EXPECT_EQ(Head(boxes[1], 4), (std::vector<int>{1760, 192, 1920, 216}));
    EXPECT_EQ(Head(Texts(u"B103")[0], 2), (std::vector<int>{1912 - Width(u"B103", FONT_AA_20), 196}));

    plat::ClearDrawLog();
    std::fill(std::begin(battle->turnForecast), std::end(battle->turnForecast), -1);
    battle->DrawTurnOrder(1920, 192, 11, 22, 33);
    EXPECT_EQ(Head(Ops("DrawBox")[0], 4), (std::vector<int>{1912, 192, 1920, 217}));
}

// What frame 5 of the ambient particles draws from the generator, field by field: emitter A's values, the pool's
// rotation and spin, B's test (and its values when it fires), then C's test.
struct AmbientReplay {
    int x, speedDivisor, turn, sizeDivisor;
    bool dust;
};
AmbientReplay ReplayFrameFive(uint32_t seed) {
    plat::SeedRand(seed);
    AmbientReplay r{};
    r.x = plat::Rand(1920);
    plat::Rand(1000);
    r.speedDivisor = plat::Rand(3) + 100;
    r.turn = CGameSystem::RandomSigned(33);
    plat::Rand(500);
    r.sizeDivisor = plat::Rand(2) + 102;
    plat::Rand(35999);
    plat::Rand(400);
    if (plat::Rand(40) == 0) {
        plat::Rand(1920);
        plat::Rand(3000);
        CGameSystem::RandomSigned(10);
        plat::Rand(1500);
        plat::Rand(35999);
        plat::Rand(400);
    }
    r.dust = plat::Rand(1) == 0;
    return r;
}

TEST_F(FieldTest, AmbientEmittersTakeTheirDrawsInFieldOrder) {
    // A seed on which the dust emitter fires, so that the scene pool holds the spark and then the dust.
    uint32_t seed = 1;
    while (!ReplayFrameFive(seed).dust)
        ++seed;
    const AmbientReplay expected = ReplayFrameFive(seed);
    plat::SeedRand(seed);

    sys->frameCounter = 5;
    battle->DrawAmbientParticles();
    const SystemParticle& spark = sys->sceneParticles[0];
    EXPECT_EQ(spark.age, 2); // drawn and aged once
    EXPECT_EQ(spark.x, expected.x * 100);
    EXPECT_EQ(spark.speedDivisor, expected.speedDivisor);
    EXPECT_EQ(spark.direction, -9000 + expected.turn);
    EXPECT_EQ(spark.scaleDivisor, expected.sizeDivisor);
    EXPECT_EQ(std::vector<int>({spark.haloRed, spark.bodyBlue, spark.additive}),
              std::vector<int>({kTint[0], kTint[2], 1}));
    // The dust takes half the tint.
    const SystemParticle& dust = sys->sceneParticles[1];
    EXPECT_EQ(std::vector<int>({dust.age, dust.haloRed, dust.bodyGreen}),
              std::vector<int>({2, kTint[0] / 2, kTint[1] / 2}));

    // Frame 6 has no rising spark: whatever it spawned into the scene pool is dust.
    sys->ClearSceneParticles();
    sys->frameCounter = 6;
    battle->DrawAmbientParticles();
    EXPECT_EQ(sys->sceneParticles[1].age, 0);
    if (sys->sceneParticles[0].age != 0) {
        EXPECT_EQ(sys->sceneParticles[0].haloRed, kTint[0] / 2);
    }
}

// The fixed numbers of each emitter: the large spark of the overlay pool (unmoved here: the main loop moves that
// pool) and, after one move of the scene pool, the rising spark and the dust, all fading by 100 a frame.
TEST_F(FieldTest, EmittersSpawnWithTheirFixedNumbers) {
    // Frame 6 has no rising spark, so the large spark's test is its first draw: a seed on which it fires.
    uint32_t seed = 1;
    for (;; ++seed) {
        plat::SeedRand(seed);
        if (plat::Rand(40) == 0) break;
    }
    plat::SeedRand(seed);
    sys->frameCounter = 6;
    battle->DrawAmbientParticles();
    const SystemParticle& large = sys->overlayParticles[0];
    EXPECT_EQ(std::vector<int>({large.age, large.y, large.speedDivisor, large.direction, large.scaleDivisor,
                                large.alpha, large.alphaStep, large.additive}),
              std::vector<int>({1, 108000, 101, -9000, 101, 12000, -100, 1}));
    EXPECT_EQ(std::vector<int>(
                  {large.haloRed, large.haloGreen, large.haloBlue, large.bodyRed, large.bodyGreen, large.bodyBlue}),
              std::vector<int>({kTint[0], kTint[1], kTint[2], kTint[0], kTint[1], kTint[2]}));
    EXPECT_EQ(large.x % 100, 0);
    EXPECT_GE(large.speed, 600);
    EXPECT_LE(large.speed, 3600);
    EXPECT_GE(large.scale, 300);
    EXPECT_LE(large.scale, 1800);
    EXPECT_LE(std::abs(large.directionStep), 10);

    uint32_t dustSeed = 1;
    while (!ReplayFrameFive(dustSeed).dust)
        ++dustSeed;
    sys->ClearSceneParticles();
    plat::SeedRand(dustSeed);
    sys->frameCounter = 5;
    battle->DrawAmbientParticles();
    const SystemParticle &spark = sys->sceneParticles[0], &dust = sys->sceneParticles[1];
    EXPECT_EQ(std::vector<int>({spark.alpha, spark.alphaStep, dust.alpha, dust.alphaStep}),
              std::vector<int>({12000 - 100, -100, 6000 - 100, -100}));
    EXPECT_EQ(std::vector<int>({dust.speedDivisor, dust.scaleDivisor}), std::vector<int>({100, 100}));
}

// ---- State screens

TEST_F(FieldTest, EachStatePaintsItsOwnLayers) {
    Unit(14);
    battle->currentSpell = std::make_unique<RecordingSpell>();
    battle->actorSlot = 0;
    battle->turnForecast[0] = 14;
    const struct {
        void (*draw)(CBattle&);
        bool rings, turnOrder, particles;
    } cases[] = {{[](CBattle& b) { b.DrawIntro(); }, false, false, true},
                 {[](CBattle& b) { b.DrawWait(); }, true, true, true},
                 {[](CBattle& b) { b.DrawAction(); }, true, true, true},
                 {[](CBattle& b) { b.DrawKnockout(); }, true, true, false}};
    for (const auto& c : cases) {
        sys->ClearSceneParticles();
        sys->frameCounter = 1;
        plat::ClearDrawLog();
        c.draw(*battle);
        EXPECT_EQ(!Ops("DrawModiGraph", Img(IMG_RECT_ORNAMENT3)).empty(), c.rings);
        EXPECT_EQ(!Texts(u"B103").empty(), c.turnOrder);
        // Every state draws its enemies and plates, and leaves the drawing state plain.
        EXPECT_EQ(Ops("DrawRotaGraph", battle->units[14]->sprite).size(), 1u);
        EXPECT_EQ(Texts(u"P40 7").size(), 1u);
        int mode = -1, param = -1, r = 0, g = 0, b = 0;
        plat::GetDrawBlendMode(&mode, &param);
        plat::GetDrawBright(&r, &g, &b);
        EXPECT_EQ(std::vector<int>({mode, r, g, b}), std::vector<int>({plat::kBlendNone, 255, 255, 255}));
        // The emitters fire by chance: some frames of a state that has them spawn a particle.
        for (int frame = 2; frame < 40 && sys->sceneParticles[0].age == 0; ++frame) {
            sys->frameCounter = frame;
            c.draw(*battle);
        }
        EXPECT_EQ(sys->sceneParticles[0].age != 0, c.particles);
    }
}

TEST_F(FieldTest, ActionRunsTheSpellEveryFrameAndFadesKnockedOutEnemies) {
    Unit(12);
    Unit(14);
    auto spell = std::make_unique<RecordingSpell>();
    RecordingSpell* recorder = spell.get();
    battle->currentSpell = std::move(spell);
    battle->actorSlot = 0;
    battle->koFlags[14] = 1;
    const struct {
        int frame, impactFrames, result, fade;
    } cases[] = {{1, 0, ANIMATE_RUNNING, 255},
                 {40, 0, ANIMATE_IMPACT, 255},
                 {41, 1, ANIMATE_IMPACT, 247},
                 {71, 31, ANIMATE_IMPACT, 7},
                 {72, 32, ANIMATE_IMPACT, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        sys->frameCounter = c.frame;
        battle->impactFrames = c.impactFrames;
        plat::ClearDrawLog();
        battle->DrawAction();
        EXPECT_EQ(recorder->frames.back(), c.frame);
        EXPECT_EQ(battle->animateResult, c.result);
        EXPECT_EQ(Ops("DrawRotaGraph", battle->units[14]->sprite)[0].blendParam, c.fade);
        EXPECT_EQ(Ops("DrawRotaGraph", battle->units[12]->sprite)[0].blendParam, 255);
    }

    // Without a spell the action reads as finished.
    battle->currentSpell.reset();
    battle->animateResult = ANIMATE_RUNNING;
    battle->DrawAction();
    EXPECT_EQ(battle->animateResult, ANIMATE_DONE);
}

TEST_F(FieldTest, AnActingEnemyFlashesAndSendsUpAGrowingCopy) {
    CUnit& u = Unit(14);
    battle->currentSpell = std::make_unique<RecordingSpell>();
    const struct {
        int actor, frame;
        std::vector<int> params; // additive copies: the flash, then the growing copy
    } cases[] = {{14, 1, {230, 255}}, {14, 10, {5, 220}}, {14, 11, {255, 212}}, {14, 38, {20, 0}}, {2, 1, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.actor << " @" << c.frame);
        battle->actorSlot = c.actor;
        sys->frameCounter = c.frame;
        plat::ClearDrawLog();
        battle->DrawAction();
        std::vector<int> params;
        std::vector<double> scales;
        for (const auto& d : Ops("DrawRotaGraph", u.sprite)) {
            if (d.blendMode != plat::kBlendAdd) continue;
            params.push_back(d.blendParam);
            scales.push_back(d.reals[0]);
        }
        EXPECT_EQ(params, c.params);
        if (scales.size() == 2) {
            EXPECT_NEAR(scales[1], 1.2 + 0.01 * c.frame, 1e-12);
        }
    }
}

TEST_F(FieldTest, GiveUpDialogAsksThenConfirmsByKindOfBattle) {
    battle->currentSpell = std::make_unique<RecordingSpell>();
    const struct {
        int step, battleId;
        std::u16string banner, first, second;
    } cases[] = {
        {1, 0, u"B257", u"P100", u"P101"}, {2, 0, u"B258", u"B255", u"B256"}, {2, 1025, u"B259", u"B255", u"B256"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.step << " " << c.battleId);
        battle->giveUpStep = c.step;
        battle->battleId = c.battleId;
        battle->giveUpFrames = 20;
        plat::ClearDrawLog();
        battle->DrawAction();
        for (const std::u16string& text : {c.banner, c.first, c.second})
            EXPECT_FALSE(Texts(text).empty());
        // The dialog's veil, then the banner's own darkening.
        const auto veil = Veils();
        ASSERT_FALSE(veil.empty());
        EXPECT_EQ(veil[0].blendParam, 128);
    }
    battle->giveUpStep = 0;
    plat::ClearDrawLog();
    battle->DrawAction();
    EXPECT_TRUE(Texts(u"B258").empty());
}

TEST_F(FieldTest, KnockoutSlidesInTheFallenMembersInSlotOrder) {
    for (int slot : {0, 1, 3})
        Unit(slot);
    Unit(2);
    for (int slot : {0, 1, 3})
        battle->koFlags[slot] = 1;
    battle->stepFrames = 100;
    battle->DrawKnockout();
    std::vector<std::vector<int>> portraits, names;
    for (int slot : {0, 1, 3}) {
        const auto draws = Ops("DrawGraph", battle->units[slot]->trapez);
        ASSERT_EQ(draws.size(), 1u);
        portraits.push_back(Head(draws[0], 2));
        ExpectBlend(draws[0], plat::kBlendAlpha, 255, 85, 85, 85);
        const std::u16string name = U("U" + std::to_string(slot));
        const auto text = Texts(name, sys->fonts[FONT_AA_54]);
        ASSERT_EQ(text.size(), 1u);
        names.push_back({text[0].ints[0] + Width(name, FONT_AA_54), text[0].ints[1]});
    }
    EXPECT_EQ(portraits, (std::vector<std::vector<int>>{{1520, 0}, {1358, 0}, {1196, 0}}));
    EXPECT_EQ(names, (std::vector<std::vector<int>>{{1912, 812}, {1912, 870}, {1912, 928}}));
    EXPECT_TRUE(Ops("DrawGraph", battle->units[2]->trapez).empty());

    // A fallen slot whose unit is gone keeps its place in both columns.
    battle->units[1].reset();
    plat::ClearDrawLog();
    battle->DrawKnockout();
    EXPECT_EQ(Head(Ops("DrawGraph", battle->units[3]->trapez)[0], 2), (std::vector<int>{1196, 0}));
    EXPECT_EQ(Texts(u"U0", sys->fonts[FONT_AA_54])[0].ints[1], 812);

    // Slot 2 alone starts at the first place, four frames late.
    battle->koFlags[0] = battle->koFlags[1] = battle->koFlags[3] = 0;
    battle->koFlags[2] = 1;
    battle->stepFrames = 10;
    plat::ClearDrawLog();
    battle->DrawKnockout();
    const auto portrait = Ops("DrawGraph", battle->units[2]->trapez);
    ASSERT_EQ(portrait.size(), 1u);
    EXPECT_EQ(portrait[0].ints[0], 1520 + CGameSystem::Tween(1920, 15, TWEEN_EASE_OUT, 4.0, 6) - 1920);
    EXPECT_EQ(portrait[0].blendParam, 150);
    const auto veil = Veils();
    ASSERT_EQ(veil.size(), 1u);
    EXPECT_EQ(veil[0].blendParam, 40);
}

} // namespace

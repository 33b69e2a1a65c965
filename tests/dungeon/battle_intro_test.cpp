// The battle intro transition through the draw log: the tint stored on every call, the sounds and the hit pause of
// frame 10, the long form's picture, the particle bursts, and the geometry and fades of its layers at the frames
// where they start, settle and leave. Texts read back as their own line numbers; every image is a stand-in.
#include "battle/CBattle.h"
#include "dungeon/CDungeon.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/battle/BattleFixture.h"
#include "tests/battle/ScreenFixture.h"
#include "tests/platform/audio_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Four different values, so a swapped pair of arguments shows up both in the stored tint and in
// the drawn colours. The first three are the red, green and blue of the boxes; of the fourth, only
// its storing is checked.
constexpr int kTint[4] = {90, 150, 210, 200};
constexpr int kShort = 0, kLong = 1;

// Draws single frames of the intro and reads what each call left in the draw log, the particle
// pools, the sounds and the wait counters. The frame number is an argument, so a test can jump to
// any frame, but the particles, the log and the picture handle persist between calls and a test
// must reset those it counts.
class BattleIntroTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        dungeon = world.dungeon.get();
        for (int index :
             {IMG_BOX_WHITE, IMG_HALF_TONE_W2, IMG_GRADATION_W_UP, IMG_GRADATION_W_DOWN, IMG_RECT_ORNAMENT3})
            sys->systemImages[index] = MakeImage(16, 16);
        // 130 and 131 are the titles of the short and the long form; the width of 135 is the full
        // width of an enemy row's box.
        for (int line : {130, 131, 135, 138})
            dungeon->text.Set(line, u"D" + U(line));
        party->text.Set(40, u"Lv");
        // CountLive counts whatever is in a pool, so both have to start empty.
        sys->ClearOverlayParticles();
        sys->ClearSceneParticles();
        StartLog();
    }
    void TearDown() override {
        // The picture's handle sits in a global array that outlives the fixture. Without the reset
        // the next test would start with an old handle, and the check that the short form leaves
        // it at 0 would fail.
        plat::DeleteImage(sharedImageHandles[SHARED_IMAGE_BATTLE_INTRO]);
        sharedImageHandles[SHARED_IMAGE_BATTLE_INTRO] = 0;
        BattleScreenTest::TearDown();
    }

    // Widens char by char, which is enough for the ASCII digits and minus sign of a number.
    static std::u16string U(int n) {
        const std::string s = std::to_string(n);
        return std::u16string(s.begin(), s.end());
    }

    // Puts a new unit into the slot, replacing the one there. The unit keeps only a pointer to its
    // name, so the text lives in names_, one string per slot.
    CUnit& Enemy(int slot, int level) {
        battle->units[slot] = std::make_unique<CUnit>();
        CUnit& u = *battle->units[slot];
        u.battle = battle;
        u.slot = slot;
        u.unitId = 101;
        u.sprite = MakeImage(200, 300);
        u.level = level;
        names_[slot] = u"E" + U(slot);
        u.name = &names_[slot];
        return u;
    }

    // Adds to the log; DrawFresh empties it first, so that Ops sees one frame alone. Neither
    // touches the particles.
    void Draw(int frame, int variant) {
        dungeon->DrawBattleIntro(frame, kTint[0], kTint[1], kTint[2], kTint[3], variant);
    }
    void DrawFresh(int frame, int variant) {
        plat::ClearDrawLog();
        Draw(frame, variant);
    }

    // Full-screen boxes of a colour, in draw order.
    static std::vector<plat::DrawLogEntry> ScreenBoxes(uint32_t colour) {
        // The first five logged integers of a box are its left, top, right, bottom and colour; the
        // log holds the colour as an int, hence the cast.
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : Ops("DrawBox"))
            if (Head(e, 5) == std::vector<int>({0, 0, 1920, 1080, static_cast<int>(colour)})) out.push_back(e);
        return out;
    }
    // Order used by every expected blend below: mode, parameter, then the red, green and blue
    // multipliers.
    static std::vector<int> Blend(const plat::DrawLogEntry& e) { return {e.blendMode, e.blendParam, e.r, e.g, e.b}; }
    // A particle with age 0 is a free slot. OVERLAY_PARTICLE_COUNT entries are read whichever pool
    // is passed, so a pool must have at least that many.
    static int CountLive(const SystemParticle* pool) {
        return static_cast<int>(std::count_if(pool, pool + CGameSystem::OVERLAY_PARTICLE_COUNT,
                                              [](const SystemParticle& p) { return p.age != 0; }));
    }

    CDungeon* dungeon = nullptr;

private:
    std::u16string names_[UNIT_SLOT_COUNT];
};

TEST_F(BattleIntroTest, EveryCallStoresTheTintAndOtherVariantsOnlyThat) {
    const struct {
        int variant;
        bool draws;
    } cases[] = {{kShort, true}, {kLong, true}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        // 7 is none of the tint's values, so a call that stores nothing cannot pass on what the
        // previous case left.
        std::fill(std::begin(battle->tintColor), std::end(battle->tintColor), 7);
        const int64_t waits = plat::GetStats().waitCalls;
        // On frame 10 both real variants draw, burst and pause, so one frame shows that the other
        // variants do none of the three.
        DrawFresh(10, c.variant);
        EXPECT_EQ(std::vector<int>(std::begin(battle->tintColor), std::end(battle->tintColor)),
                  std::vector<int>(std::begin(kTint), std::end(kTint)));
        EXPECT_EQ(!plat::GetDrawLog().empty(), c.draws);
        EXPECT_EQ(CountLive(sys->overlayParticles) > 0, c.draws);
        EXPECT_EQ(plat::GetStats().waitCalls - waits, c.draws ? 1 : 0);
        // Otherwise variant 2 would be charged with the particles of the long form before it.
        sys->ClearOverlayParticles();
    }
}

TEST_F(BattleIntroTest, SoundsPlayOnFrameTenByVariant) {
    testsupport::WriteBytes("se.wav", audiotest::MakeDcWav(48000, 1000));
    const int ids[] = {SE_ENCOUNT, SE_GAME_OVER2, SE_BOSS_ENCOUNT};
    for (int id : ids)
        sys->seHandles[id] = plat::LoadSound("se.wav", 1);
    const struct {
        int variant, frame;
        std::vector<int> playing; // encounter, game over 2, boss encounter
    } cases[] = {{kShort, 9, {0, 0, 0}}, {kShort, 10, {1, 0, 0}}, {kLong, 10, {1, 1, 1}}, {kLong, 11, {0, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.variant << " " << c.frame);
        // The last row expects silence right after a row that started all three sounds, so each
        // case begins with them stopped.
        for (int id : ids)
            plat::StopSound(sys->seHandles[id]);
        Draw(c.frame, c.variant);
        std::vector<int> playing;
        for (int id : ids)
            playing.push_back(plat::IsSoundPlaying(sys->seHandles[id]));
        EXPECT_EQ(playing, c.playing);
    }
    for (int id : ids)
        plat::DeleteSound(sys->seHandles[id]);
}

TEST_F(BattleIntroTest, LongVariantHoldsItsPictureFromFrameOneToFrame200) {
    // A reference, so each check reads the handle as the last call left it.
    int& picture = sharedImageHandles[SHARED_IMAGE_BATTLE_INTRO];
    Draw(1, kShort);
    EXPECT_EQ(picture, 0);
    Draw(1, kLong);
    EXPECT_EQ(picture, -1); // no file yet: the picture layers draw nothing

    testsupport::WriteBytes("Content/img1/Event/Graph01.png", battletest::OnePixelPng());
    // GetImageSize returns 0 for an image that exists, which tells a released handle from a loaded
    // one.
    auto live = [](int image) {
        int w = 0, h = 0;
        return plat::GetImageSize(image, &w, &h) == 0;
    };
    Draw(1, kLong);
    const int stale = picture;
    ASSERT_TRUE(live(stale));
    // A run that stopped early leaves its picture; the next run's frame 1 releases it before loading again.
    Draw(1, kLong);
    const int loaded = picture;
    EXPECT_TRUE(live(loaded));
    // Holds only while the reload gets a new handle number; if the old one were reused at once, it
    // would look alive here.
    EXPECT_FALSE(live(stale));

    DrawFresh(10, kLong);
    const auto layers = Ops("DrawRotaGraph", loaded);
    ASSERT_EQ(layers.size(), 2u); // the picture and its flash
    EXPECT_EQ(Blend(layers[0]), std::vector<int>({plat::kBlendAdd, 255, 255, 255, 255}));
    EXPECT_EQ(Head(layers[0], 2), std::vector<int>({960, 540}));
    // The picture starts at 1.2 and shrinks by 0.0002 a frame: 0.002 by frame 10, and 0.02 by
    // frame 100 in the layer test below.
    EXPECT_DOUBLE_EQ(layers[0].reals[0], 1.2 - 0.002);
    EXPECT_EQ(Blend(layers[1]), std::vector<int>({plat::kBlendAdd, 200, 255, 255, 255}));

    // The short form passes through the same frame numbers but must not release a picture it does
    // not own.
    Draw(199, kShort);
    Draw(200, kShort);
    EXPECT_TRUE(live(loaded));
    Draw(199, kLong);
    EXPECT_TRUE(live(loaded));
    Draw(200, kLong);
    EXPECT_FALSE(live(loaded));
    EXPECT_EQ(picture, loaded); // released, not cleared: it draws nothing
}

TEST_F(BattleIntroTest, VeilFlashAndTitleFadeByFrame) {
    const int font = Font(FONT_AA_88);
    // The rows pin the slopes. The veil gains 6 a frame (30 at 5, 120 at 20); the short title
    // loses 15 a frame at the end (240 at 62, 0 at 78). At frame 5 the title has covered one
    // eighth of its way from scale 10.0 to 1.5.
    const struct {
        int variant, frame;
        std::vector<int> veil;  // blend of the dark veil; empty when not drawn
        std::vector<int> flash; // blend of the white flash; empty when not drawn
        std::vector<int> title; // blend of the title
        double scale;
    } cases[] = {
        {kShort, 0, {1, 0, 255, 255, 255}, {}, {0, 255, 255, 255, 255}, 10.0},
        {kShort, 5, {1, 30, 255, 255, 255}, {}, {1, 150, 255, 255, 255}, 10.0 - 8.5 / 8},
        {kShort, 20, {1, 120, 255, 255, 255}, {2, 105, 255, 255, 255}, {0, 255, 255, 255, 255}, 1.5},
        {kShort, 62, {}, {}, {1, 240, 255, 255, 255}, 1.5},
        {kShort, 78, {}, {}, {1, 0, 255, 255, 255}, 1.5},
        {kLong, 60, {1, 128, 255, 255, 255}, {}, {0, 255, 255, 255, 255}, 1.5},
        {kLong, 238, {}, {}, {1, 0, 255, 255, 255}, 1.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.variant << " " << c.frame);
        DrawFresh(c.frame, c.variant);
        const auto veil = ScreenBoxes(plat::GetColour(0, 0, 0));
        // A missing box becomes an empty vector, so a veil drawn too long fails just like one with
        // the wrong strength.
        EXPECT_EQ(veil.empty() ? std::vector<int>{} : Blend(veil[0]), c.veil);
        const auto flash = ScreenBoxes(plat::GetColour(255, 255, 255));
        EXPECT_EQ(flash.empty() ? std::vector<int>{} : Blend(flash[0]), c.flash);

        const std::u16string title = c.variant == kShort ? u"D130" : u"D131";
        const auto titles = Ops("DrawStringScaled", font);
        ASSERT_EQ(titles.size(), 1u);
        EXPECT_EQ(titles[0].text, title);
        EXPECT_EQ(Blend(titles[0]), c.title);
        EXPECT_NEAR(titles[0].reals[0], c.scale, 1e-9);
        const double w = Width(title, FONT_AA_88);
        // Centred on (960, 540), with half the scaled size truncated before it is subtracted: at
        // scale 1.5 the top is 540 - 66 = 474, at 10.0 it is 540 - 440 = 100. The logged scale is
        // used, not the expected one, because the position must match exactly while the scale has
        // a tolerance.
        EXPECT_EQ(Head(titles[0], 2), std::vector<int>({960 - static_cast<int>(w * titles[0].reals[0] / 2),
                                                        540 - static_cast<int>(88 * titles[0].reals[0] / 2)}));
    }
}

TEST_F(BattleIntroTest, WipeBandGrowsDarkensAndLeavesToTheRight) {
    const int box = sys->systemImages[IMG_BOX_WHITE];
    // 1188 pixels along 105 degrees: (-307, 1147).
    const struct {
        // From frame 60 the short form's band brightens by 8 a frame: 8 at 61, 80 at 70. The long
        // form is still black at 61, as its band leaves later.
        int variant, frame, x, length, grey;
    } cases[] = {
        {kShort, 9, 0, 0, -1}, // not yet
        {kShort, 20, 0, 144, 220},   {kShort, 60, 0, 2304, 0}, {kShort, 61, 0, 2304, 8},
        {kShort, 70, 144, 2304, 80}, {kLong, 61, 0, 2304, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.variant << " " << c.frame);
        DrawFresh(c.frame, c.variant);
        const auto bands = Ops("DrawModiGraph", box);
        if (c.grey < 0) {
            EXPECT_TRUE(bands.empty());
            continue;
        }
        ASSERT_EQ(bands.size(), 1u);
        EXPECT_EQ(Blend(bands[0]), std::vector<int>({plat::kBlendNone, 255, c.grey, c.grey, c.grey}));
        // The corners run top left, top right, bottom right, bottom left, the lower two moved by
        // the slant. At frame 70, x = 144 and r = 2448, so the bottom edge runs from -163 to 2141,
        // at 1147, below the screen.
        const int x = c.x, r = c.x + c.length;
        EXPECT_EQ(Head(bands[0], 8), std::vector<int>({x, 0, r, 0, r - 307, 1147, x - 307, 1147}));
    }
}

TEST_F(BattleIntroTest, EnemiesZoomInThenRowsSlideInAndOutOneAfterAnother) {
    CUnit& first = Enemy(12, 7);
    CUnit& second = Enemy(13, 12);
    const int captionWidth = Width(u"D135", FONT_AA_88);

    // Frame 10: dark copies drifting right, then the lit sprites in the battle's order (back row first).
    DrawFresh(10, kShort);
    // Walks the whole log instead of asking Ops for each sprite, because the order between the two
    // sprites is what is tested: the lit pass reverses the dark one. The lit multiplier is halfway
    // from the tint to white, truncated: (90 + 255) / 2 = 172, likewise 202 and 232.
    std::vector<std::vector<int>> sprites;
    for (const auto& e : plat::GetDrawLog())
        if (e.op == "DrawRotaGraph" && (e.image == first.sprite || e.image == second.sprite))
            sprites.push_back({e.image == first.sprite ? 12 : 13, e.blendMode, e.blendParam, e.r, e.g, e.b});
    EXPECT_EQ(
        sprites,
        (std::vector<std::vector<int>>{
            {12, 1, 220, 0, 0, 0}, {13, 1, 220, 0, 0, 0}, {13, 1, 255, 172, 202, 232}, {12, 1, 255, 172, 202, 232}}));

    const std::u16string rows[] = {u"Lv7  E12", u"Lv12  E13"};
    // Each box grows leftwards from its right edge. At frame 43 the first row is complete, while
    // the second, two frames behind, lacks 8/1728 of its width, which is (2/12) cubed: two frames
    // left of twelve on a cubic ease-out. At 66 only the first row has begun to leave, by 4
    // pixels.
    const struct {
        int frame;
        int right[2]; // right edge of each row
        int grown[2]; // width of each row's box
    } cases[] = {
        {31, {1900, 1900}, {0, 0}},
        {43, {1900, 1900}, {captionWidth, static_cast<int>(captionWidth - captionWidth * 8 / 1728.0)}},
        {66, {1896, 1900}, {captionWidth, captionWidth}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        DrawFresh(c.frame, kShort);
        for (int k = 0; k < 2; ++k) {
            const auto texts = Ops("DrawString", Font(FONT_AA_36));
            ASSERT_EQ(texts.size(), 2u);
            EXPECT_EQ(texts[k].text, rows[k]);
            EXPECT_EQ(Head(texts[k], 2),
                      std::vector<int>({c.right[k] - 12 - Width(rows[k], FONT_AA_36), 792 + 44 * k}));
            // Rows are 44 apart and boxes 40 high, which leaves a gap of 4; the text sits 4 below
            // its box's top and ends 12 before its right edge.
            const int top = 788 + 44 * k;
            int found = 0;
            for (const auto& e : Ops("DrawBox"))
                if (e.ints[1] == top && e.ints[3] == top + 40) {
                    ++found;
                    EXPECT_EQ(Head(e, 5), std::vector<int>({c.right[k] - c.grown[k], top, c.right[k], top + 40,
                                                            static_cast<int>(plat::GetColour(90, 150, 210))}));
                    EXPECT_EQ(Blend(e), std::vector<int>({plat::kBlendNone, 255, 255, 255, 255}));
                }
            // One box per row even at frame 31, where its width is still 0.
            EXPECT_EQ(found, 1);
        }
    }
}

// The fading layers at frames where their parameter lies inside 0..255: the picture, the rotating ornaments and the
// ornament bursts, the lit enemies and the centre strip. For each, the blend and scale of its draws in order.
TEST_F(BattleIntroTest, LayerFadesAndScalesByFrame) {
    testsupport::WriteBytes("Content/img1/Event/Graph01.png", battletest::OnePixelPng());
    // Only frame 1 of the long form loads the picture, so it has to run before the later frames
    // are drawn out of sequence.
    Draw(1, kLong);
    const int picture = sharedImageHandles[SHARED_IMAGE_BATTLE_INTRO];
    const int ornament = sys->systemImages[IMG_RECT_ORNAMENT3];
    const int sprite = Enemy(12, 7).sprite;
    // A layer faded to nothing can still be logged: at frame 230 the enemy's dark copy is drawn
    // with parameter 0, so it keeps its place in the list before the lit sprite.
    const struct {
        const char* layer;
        int variant, frame, image;
        std::vector<std::vector<int>> blends; // mode, parameter, multiplier, per draw in order
        std::vector<double> scales;           // per draw; empty: not checked
    } cases[] = {
        {"picture", kLong, 100, picture, {{2, 170, 255, 255, 255}}, {1.2 - 0.02}},
        {"ornaments leaving", kLong, 220, ornament, {{2, 200, 255, 255, 255}, {2, 200, 255, 255, 255}}, {}},
        {"pulse and bursts",
         kShort,
         20,
         ornament,
         {{2, 220, 255, 255, 255}, {2, 255, 90, 150, 210}, {2, 255, 90, 150, 210}},
         {3.2 + CGameSystem::TweenReal(1.0, 30, TWEEN_EASE_OUT, 3.0, 10), 9.5, 12.66}},
        {"lit enemies", kLong, 230, sprite, {{1, 0, 0, 0, 0}, {1, 150, 172, 202, 232}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        DrawFresh(c.frame, c.variant);
        const auto draws = Ops("DrawRotaGraph", c.image);
        ASSERT_EQ(draws.size(), c.blends.size());
        for (size_t i = 0; i < draws.size(); ++i) {
            EXPECT_EQ(Blend(draws[i]), c.blends[i]) << i;
            if (!c.scales.empty()) EXPECT_NEAR(draws[i].reals[0], c.scales[i], 1e-9) << i;
        }
    }
    // The centre strip of the long form fades from frame 180.
    for (const auto& [frame, param] : {std::pair{179, 60}, std::pair{190, 40}}) {
        SCOPED_TRACE(frame);
        DrawFresh(frame, kLong);
        int found = 0;
        for (const auto& e : Ops("DrawBox"))
            if (Head(e, 4) == std::vector<int>({0, 475, 1920, 596})) {
                // From 60 the strip loses 2 a frame after 180, so frame 190 gives 60 - 2 * 10 =
                // 40.
                ++found;
                EXPECT_EQ(Blend(e), std::vector<int>({plat::kBlendAlpha, param, 90, 150, 210}));
            }
        EXPECT_EQ(found, 1);
    }
}

TEST_F(BattleIntroTest, ParticlesBurstFromTheCentreAndRiseInTheLongForm) {
    // A burst adds 15 overlay particles. On frame 16 of the long form the sixteenth is the rising
    // overlay particle, which frames 15 and 18 lack; the rise adds four scene particles on each of
    // 15, 16 and 18, and by 220 it is over.
    const struct {
        int variant, frame, overlay, scene;
    } cases[] = {
        {kShort, 9, 0, 0},  {kShort, 10, 15, 0}, {kShort, 13, 15, 0}, {kShort, 14, 0, 0}, {kLong, 8, 15, 0},
        {kLong, 15, 15, 4}, {kLong, 16, 16, 4},  {kLong, 18, 0, 4},   {kLong, 220, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.variant << " " << c.frame);
        sys->ClearOverlayParticles();
        sys->ClearSceneParticles();
        Draw(c.frame, c.variant);
        EXPECT_EQ(CountLive(sys->overlayParticles), c.overlay);
        EXPECT_EQ(CountLive(sys->sceneParticles), c.scene);
    }
    sys->ClearOverlayParticles();
    Draw(10, kShort);
    for (int i = 0; i < 15; ++i) {
        const SystemParticle& p = sys->overlayParticles[i];
        // Positions are in hundredths of a pixel: 96000, 54000 is the screen's centre. Halo red
        // and body blue come from the tint.
        EXPECT_EQ(std::vector<int>({p.x, p.y, p.haloRed, p.bodyBlue, p.alpha, p.alphaStep, p.additive}),
                  std::vector<int>({96000, 54000, 90, 210, 2000, -100, 1}));
        // These fields are random and unseeded here, so only their ranges can be checked.
        EXPECT_TRUE(p.speed >= 100 && p.speed <= 16100 && p.scale >= 100 && p.scale <= 5100) << i;
        EXPECT_TRUE(p.direction >= -35999 && p.direction <= 35999 && p.speedDivisor >= 115 && p.speedDivisor <= 125);
    }
}

// A seeded frame of the long form's rise replays: the overlay particle, then four scene particles, each taking its
// draws in the order of its fields (and the pool its own two after them).
TEST_F(BattleIntroTest, RisingParticlesTakeTheirDrawsInFieldOrder) {
    struct Drawn {
        int x, speed, speedDivisor, turn, scale, scaleDivisor;
    };
    constexpr uint32_t kSeed = 20;
    // The same seed is used twice: first to work out the values by hand, then for the real frame.
    // One Rand call more, fewer or in another place shifts every value after it, in this list as
    // in the code it mirrors.
    plat::SeedRand(kSeed);
    Drawn expected[5];
    for (int k = 0; k < 5; ++k) {
        const bool overlay = k == 0;
        Drawn& e = expected[k];
        e.x = plat::Rand(1920) * 100;
        e.speed = overlay ? plat::Rand(12000) + 16000 : plat::Rand(6000) + 8000;
        e.speedDivisor = plat::Rand(5) + 105;
        e.turn = CGameSystem::RandomSigned(100);
        e.scale = overlay ? plat::Rand(14000) + 2000 : plat::Rand(2400) + 2400;
        e.scaleDivisor = plat::Rand(10) + 115;
        // The pool's own two draws; their values are not compared, but skipping them would put the
        // next particle out of step.
        plat::Rand(35999);
        plat::Rand(400);
    }

    plat::SeedRand(kSeed);
    Draw(20, kLong);
    ASSERT_EQ(CountLive(sys->overlayParticles), 1);
    ASSERT_EQ(CountLive(sys->sceneParticles), 4);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const SystemParticle& p = k == 0 ? sys->overlayParticles[0] : sys->sceneParticles[k - 1];
        const Drawn& e = expected[k];
        // All five start at y 1188, below the 1080-pixel screen, and head for -9000, which is -90
        // degrees in hundredths: straight up.
        EXPECT_EQ(std::vector<int>(
                      {p.x, p.y, p.speed, p.speedDivisor, p.direction, p.directionStep, p.scale, p.scaleDivisor}),
                  std::vector<int>({e.x, 118800, e.speed, e.speedDivisor, -9000, e.turn, e.scale, e.scaleDivisor}));
    }
}

TEST_F(BattleIntroTest, HitPauseOnFramesTenAndEleven) {
    // Includes the frames on both sides, so a pause that starts early or lasts a frame too long
    // fails. The counter is a running total, hence the difference around each call.
    for (int frame = 8; frame <= 13; ++frame) {
        const int64_t before = plat::GetStats().waitMsTotal;
        Draw(frame, kShort);
        EXPECT_EQ(plat::GetStats().waitMsTotal - before, frame == 10 || frame == 11 ? 35 : 0) << frame;
    }
}

} // namespace

// The hub through the draw log (crossfade, reward tags, the rematch line) and the town's update steps: the hub's
// cursor and its way into a facility, the due scene on a facility's first frame and the way back.
#include "tests/party/PartyPanelFixture.h"
#include "tests/support/ButtonFrames.h"

#include "events/CEventManager.h"
#include "menu/CMenu.h"
#include "town/CTown.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace hub_test {

using namespace partypanel;

class HubTest : public PartyPanelTest {
protected:
    void SetUp() override {
        PartyPanelTest::SetUp();
        em = world.eventManager.get();
        for (int& f : em->flags)
            f = 0;
        for (int f = 0; f < TOWN_FACILITY_COUNT; ++f)
            town->backgroundImages[f] = MakeImage(64, 36);
        for (int line : {341, 358, 359, 551, 552, 553, 554, 556, 560})
            town->text.Set(line, U("T" + std::to_string(line)));
        sys->scene = SCENE_TOWN;
        sys->frameCounter = 10;
    }

    // The button is the only one triggered on the next update.
    void Press(int button) { testsupport::TriggerOnly(*sys, button); }

    void Step(int button = 0) {
        Press(button);
        ++sys->frameCounter;
        town->Update();
        Press(0);
    }

    // The y of each drawn text equal to one of `texts`, in drawing order.
    static std::vector<std::pair<std::u16string, int>> TextRows(std::initializer_list<const char16_t*> texts) {
        std::vector<std::pair<std::u16string, int>> out;
        for (const auto& e : Texts())
            for (const char16_t* t : texts)
                if (e.text == t) out.emplace_back(e.text, e.ints.size() > 1 ? e.ints[1] : INT32_MIN);
        return out;
    }

    CEventManager* em = nullptr;
};

TEST_F(HubTest, BackgroundCrossfade) {
    town->hubCursor = 3;
    town->previousHubCursor = 2;
    struct Case {
        int t, alpha;
    };
    for (const Case c : {Case{0, 0}, Case{4, 128}, Case{7, 224}, Case{8, 255}, Case{500, 255}}) {
        SCOPED_TRACE(c.t);
        town->hubTimer = c.t;
        plat::ClearDrawLog();
        town->DrawHub();
        const auto old = Ops("DrawGraph", town->backgroundImages[3]);
        const auto fresh = Ops("DrawGraph", town->backgroundImages[4]);
        ASSERT_EQ(old.size(), 1u);
        ASSERT_EQ(fresh.size(), 1u);
        EXPECT_EQ(old[0].blendMode, plat::kBlendNone);
        ExpectBlend(fresh[0], plat::kBlendAlpha, c.alpha, 255, 255, 255);
    }
}

// Each destination stands its own characters: one at 1536, or two at 1344 and 1728, the left one's slide four
// frames ahead; each drawn as its shadow and then itself.
TEST_F(HubTest, EachDestinationStandsItsOwnCharacters) {
    for (int id = 1; id <= 10; ++id)
        Member(id);
    party->speakerPortraits[100].standL = MakeImage(100, 200);
    struct Portrait {
        int x, id, lead;
    };
    const std::vector<Portrait> sets[] = {
        {{1536, 1, 0}}, {{1536, 8, 0}},   {{1344, 7, 4}, {1728, 10, 0}}, {{1344, 5, 4}, {1728, 6, 0}},
        {{1536, 4, 0}}, {{1536, 100, 0}}, {{1344, 2, 4}, {1728, 3, 0}}};
    const auto standing = [&](int id) {
        return id >= 100 ? party->speakerPortraits[id].standL : party->Character(id)->portraits[PORTRAIT_STAND_L];
    };
    constexpr int kTimer = 3;
    for (int cursor = 0; cursor < 7; ++cursor) {
        SCOPED_TRACE(cursor);
        town->hubCursor = town->previousHubCursor = cursor;
        town->hubTimer = kTimer;
        plat::ClearDrawLog();
        town->DrawHub();
        std::vector<int> drawnIds;
        for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 100})
            if (!Ops("DrawRotaGraph", standing(id)).empty()) drawnIds.push_back(id);
        std::vector<int> wantIds;
        for (const Portrait& p : sets[cursor])
            wantIds.push_back(p.id);
        std::sort(wantIds.begin(), wantIds.end());
        EXPECT_EQ(drawnIds, wantIds);
        for (const Portrait& p : sets[cursor]) {
            const auto draws = Ops("DrawRotaGraph", standing(p.id));
            ASSERT_EQ(draws.size(), 2u) << p.id;
            const int left = p.x - 200 + party->GetPortraitOffsetX(p.id);
            EXPECT_EQ(draws[1].ints[0], left + CGameSystem::Tween(200, 12, TWEEN_EASE_OUT, 4.0, kTimer + p.lead))
                << p.id;
        }
    }
}

// The shadow under the portraits moves with the screen's shake like the layers above it.
TEST_F(HubTest, PortraitShadowShakes) {
    sys->versatileImages[1] = MakeImage(10, 10);
    struct Case {
        int shakeX, shakeY;
    };
    for (const Case c : {Case{0, 0}, Case{7, -3}}) {
        SCOPED_TRACE(c.shakeX);
        sys->shakeX = c.shakeX;
        sys->shakeY = c.shakeY;
        plat::ClearDrawLog();
        town->DrawHub();
        const auto shadows = Ops("DrawModiGraph", sys->versatileImages[1]);
        ASSERT_EQ(shadows.size(), 7u);
        for (const auto& e : shadows) {
            ASSERT_GE(e.ints.size(), 8u);
            // The 40 by 6 quadrilateral centred on (1536, 777), offset by the shake.
            EXPECT_EQ(e.ints[0], 1516 + c.shakeX);
            EXPECT_EQ(e.ints[1], 774 + c.shakeY);
        }
    }
    sys->shakeX = sys->shakeY = 0;
}

TEST_F(HubTest, RewardTagsCloseUp) {
    // Only the milestones: the first place.
    town->milestonesReady = 1;
    plat::ClearDrawLog();
    town->DrawHub();
    const auto alone = TextRows({u"T560"});
    ASSERT_EQ(alone.size(), 1u);
    plat::ClearDrawLog();
    sys->DrawTagLabel(1920, 6, 100, 255, 128, 0, 255, u"T560");
    const auto reference = TextRows({u"T560"});
    ASSERT_EQ(reference.size(), 1u);
    EXPECT_EQ(alone[0].second, reference[0].second);

    // Counts without their keepers show nothing but the milestones.
    town->collectionsReady[0] = town->collectionsReady[1] = town->collectionsReady[2] = 2;
    town->questsReady = 1;
    workshopOrders[0] = {120, 0, 0};
    plat::ClearDrawLog();
    town->DrawHub();
    EXPECT_EQ(TextRows({u"T551", u"T552", u"T553", u"T554", u"T556"}).size(), 0u);

    // All six, 36 apart in their order.
    for (int id : {5, 7, 10})
        party->joined[id] = 1;
    plat::ClearDrawLog();
    town->DrawHub();
    const auto all = TextRows({u"T551", u"T552", u"T553", u"T554", u"T556", u"T560"});
    ASSERT_EQ(all.size(), 6u);
    const char16_t* order[] = {u"T551", u"T552", u"T553", u"T554", u"T556", u"T560"};
    for (size_t n = 0; n < all.size(); ++n) {
        EXPECT_EQ(all[n].first, order[n]);
        EXPECT_EQ(all[n].second, reference[0].second + 36 * static_cast<int>(n));
    }
    workshopOrders[0] = {};
}

// Each count's label waits for its own keeper, in the colour of its facility: the collections for character 7 and
// the quests for 10 in the guild's, the finished order for 5 in the workshop's.
TEST_F(HubTest, EachRewardTagWaitsForItsOwnKeeper) {
    town->collectionsReady[0] = town->collectionsReady[1] = town->collectionsReady[2] = 2;
    town->questsReady = 1;
    workshopOrders[0] = {120, 0, 0};
    const AttributeColor &guild = town->facilityColors[FACILITY_GUILD], &shop = town->facilityColors[FACILITY_WORKSHOP];
    ASSERT_NE(std::vector<int>({guild.red, guild.green, guild.blue}),
              std::vector<int>({shop.red, shop.green, shop.blue}));
    const struct {
        int keeper;
        std::vector<std::u16string> shown;
        int facility;
    } cases[] = {{7, {u"T551", u"T552", u"T553"}, FACILITY_GUILD},
                 {10, {u"T554"}, FACILITY_GUILD},
                 {5, {u"T556"}, FACILITY_WORKSHOP}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keeper);
        for (int id : {5, 7, 10})
            party->joined[id] = id == c.keeper ? 1 : 0;
        plat::ClearDrawLog();
        town->DrawHub();
        std::vector<std::u16string> shown;
        for (const auto& row : TextRows({u"T551", u"T552", u"T553", u"T554", u"T556"}))
            shown.push_back(row.first);
        EXPECT_EQ(shown, c.shown);
        // The label's small diamond, 28 left of the right edge, takes the colour.
        const AttributeColor& k = town->facilityColors[c.facility];
        int marks = 0;
        for (const auto& e : Ops("DrawRotaGraph", Image(IMG_RECT_ORNAMENT1)))
            if (e.ints[0] == 1920 - 28) {
                ++marks;
                EXPECT_EQ(std::vector<int>({e.r, e.g, e.b}), std::vector<int>({k.red, k.green, k.blue}));
            }
        EXPECT_EQ(marks, static_cast<int>(c.shown.size()));
    }
    workshopOrders[0] = {};
}

// The list's other rows glow in the selected destination's colour, not their own; the guild's rematch line takes its
// row colour doubled, each component cut to its low 8 bits.
TEST_F(HubTest, ListRowsGlowInTheSelectedColourAndTheRematchLineDoublesItsOwn) {
    for (int i = 0; i < 7; ++i)
        town->text.Set(11 + i, U("D" + std::to_string(i)));
    party->joined[10] = 1;
    em->flags[143] = EVENT_FLAG_DONE;
    town->rematchCooldown = 0;
    town->hubCursor = 2;
    AttributeColor& guild = town->facilityColors[3];
    guild.red = 200;
    guild.green = 100;
    guild.blue = 30;
    plat::ClearDrawLog();
    town->DrawHub();
    EXPECT_EQ(static_cast<uint32_t>(FindText(u"T358").ints[2]), plat::GetColour(144, 200, 60));
    const auto& log = plat::GetDrawLog();
    int rows = 0;
    for (size_t k = 1; k < log.size(); ++k) {
        if (log[k].op != "DrawString" || log[k].text.size() != 2 || log[k].text[0] != u'D' || log[k].text == u"D2")
            continue;
        ++rows;
        SCOPED_TRACE(Narrow(log[k].text));
        // The glow is the stretched draw just before the name.
        EXPECT_EQ(log[k - 1].op, "DrawExtendGraph");
        EXPECT_EQ(std::vector<int>({log[k - 1].r, log[k - 1].g, log[k - 1].b}), std::vector<int>({200, 100, 30}));
    }
    EXPECT_EQ(rows, 6);
}

TEST_F(HubTest, RematchLineOnTheGuildRow) {
    party->joined[10] = 1;
    em->flags[143] = EVENT_FLAG_DONE;
    town->hubCursor = 2;
    town->rematchCooldown = 0;
    plat::ClearDrawLog();
    town->DrawHub();
    EXPECT_EQ(TextRows({u"T358"}).size(), 1u);

    town->rematchCooldown = 45;
    plat::ClearDrawLog();
    town->DrawHub();
    EXPECT_EQ(TextRows({u"T358"}).size(), 0u);
    EXPECT_EQ(TextRows({u"T359 45"}).size(), 1u);

    // Another row selected, or the guild's scene not done: no line.
    town->hubCursor = 3;
    plat::ClearDrawLog();
    town->DrawHub();
    EXPECT_EQ(TextRows({u"T359 45"}).size(), 0u);
    town->hubCursor = 2;
    em->flags[143] = EVENT_FLAG_ARMED;
    plat::ClearDrawLog();
    town->DrawHub();
    EXPECT_EQ(TextRows({u"T359 45"}).size(), 0u);
}

TEST_F(HubTest, CursorWrapsAndOpensTheFacility) {
    Step(BUTTON_UP);
    EXPECT_EQ(town->hubCursor, 6);
    EXPECT_EQ(town->previousHubCursor, 0);
    EXPECT_EQ(town->hubTimer, 0);
    Step();
    EXPECT_EQ(town->hubTimer, 1);
    Step(BUTTON_DOWN);
    EXPECT_EQ(town->hubCursor, 0);
    EXPECT_EQ(town->previousHubCursor, 6);
    Step(BUTTON_DOWN);
    Step(BUTTON_DOWN);
    EXPECT_EQ(town->hubCursor, 2);

    Step(BUTTON_OK);
    EXPECT_EQ(town->hubState, 2);
    EXPECT_EQ(sys->transitionStyle, 3);
    EXPECT_EQ(sys->transitionCounter, TRANSITION_START);
    // Nothing moves while the transition runs; the guild opens once it covers the screen.
    Step(BUTTON_DOWN);
    EXPECT_EQ(town->hubCursor, 2);
    EXPECT_EQ(town->facility, FACILITY_HUB);
    town->menuCursor = 4;
    sys->transitionCounter = TRANSITION_COVERED;
    Step();
    EXPECT_EQ(town->facility, FACILITY_GUILD);
    EXPECT_EQ(sys->frameCounter, 0);
    EXPECT_EQ(town->menuCursor, 0);
}

TEST_F(HubTest, GateKeepsItsColour) {
    town->hubCursor = 6;
    Step(BUTTON_OK);
    EXPECT_EQ(town->gateColor[0], 250);
    EXPECT_EQ(town->gateColor[1], 50);
    EXPECT_EQ(town->gateColor[2], 150);
}

TEST_F(HubTest, FacilitiesAskForTheirSceneOnTheFirstFrame) {
    struct Case {
        int facility, scene;
    };
    for (const Case c : {Case{FACILITY_TRAINING, 101}, Case{FACILITY_ENHANCE, 102}, Case{FACILITY_GUILD, 103},
                         Case{FACILITY_WORKSHOP, 104}, Case{FACILITY_BASE, 105}, Case{FACILITY_ARCHIVE, 106},
                         Case{FACILITY_GATE, 125}}) {
        SCOPED_TRACE(c.facility);
        em->current.reset();
        em->flags[c.scene] = EVENT_FLAG_ARMED;
        town->facility = c.facility;
        // Not on a later frame.
        sys->frameCounter = 4;
        Step();
        EXPECT_FALSE(em->current);
        // The first frame: the scene starts and the facility's own input waits (Cancel is not taken).
        sys->frameCounter = 0;
        Step(BUTTON_CANCEL);
        ASSERT_TRUE(em->current);
        EXPECT_EQ(em->current->number, c.scene);
        EXPECT_EQ(sys->transitionCounter, 0);
        // While the scene runs the facility only draws.
        Step(BUTTON_CANCEL);
        EXPECT_EQ(sys->transitionCounter, 0);
        em->current.reset();
        em->flags[c.scene] = EVENT_FLAG_DONE;
    }
}

TEST_F(HubTest, CancelLeavesForTheHub) {
    for (int facility = FACILITY_TRAINING; facility <= FACILITY_GATE; ++facility) {
        SCOPED_TRACE(facility);
        town->facility = facility;
        town->hubState = 2;
        town->hubTimer = 77;
        sys->transitionCounter = 0;
        Step(BUTTON_CANCEL);
        EXPECT_EQ(sys->transitionCounter, TRANSITION_START);
        EXPECT_EQ(town->facility, facility);
        sys->transitionCounter = TRANSITION_COVERED;
        Step();
        EXPECT_EQ(town->facility, FACILITY_HUB);
        EXPECT_EQ(town->hubState, 0);
        EXPECT_EQ(town->hubTimer, 0);
        EXPECT_EQ(sys->frameCounter, 0);
        EXPECT_EQ(town->guildState + town->workshopState + town->baseState + town->archiveState + town->gateState, 0);
    }
}

TEST_F(HubTest, AnnouncementAfterTheFirstFrames) {
    // The hub's first frame counts the rewards: five unlocked achievements make milestone 0 claimable.
    for (int id = 1; id <= 5; ++id)
        party->achievements[id] = ACHIEVEMENT_SEEN;
    sys->frameCounter = 0;
    Step();
    EXPECT_EQ(town->milestonesReady, 1);
    party->milestoneClaimed[0] = 1;
    // The closing stage marks new achievements seen and counts again.
    party->achievements[6] = ACHIEVEMENT_NEW;
    town->hubState = 1001;
    town->stageTimer = 28;
    Step();
    EXPECT_EQ(town->hubState, 1001);
    Step();
    EXPECT_EQ(town->hubState, 0);
    EXPECT_EQ(town->stageTimer, 0);
    EXPECT_EQ(party->achievements[6], ACHIEVEMENT_SEEN);
    EXPECT_EQ(town->milestonesReady, 0);
}

// The announcement's full-screen boxes by its timer: the black dimming, 12 a frame from frame 30 up to 170, the
// white additive flash, 5 a frame from frame 90 to its peak of 240 on frame 120 and down again; the closing stage's
// dimming lifts by 6 a frame.
TEST_F(HubTest, AnnouncementDimsFlashesAndLiftsByItsTimer) {
    const uint32_t black = plat::GetColour(0, 0, 0), white = plat::GetColour(255, 255, 255);
    const struct {
        int state, s;
        int dim, flash; // -1: no flash box
    } cases[] = {{1000, 30, 0, 0},     {1000, 40, 120, 0},    {1000, 45, 170, 0},    {1000, 89, 170, 0},
                 {1000, 100, 170, 50}, {1000, 119, 170, 145}, {1000, 120, 170, 240}, {1000, 150, 170, 90},
                 {1000, 168, 170, 0},  {1000, 180, 170, 0},   {1001, 0, 170, -1},    {1001, 10, 110, -1},
                 {1001, 28, 2, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " at " << c.s);
        town->hubState = c.state;
        town->stageTimer = c.s;
        plat::ClearDrawLog();
        town->DrawHub();
        std::vector<plat::DrawLogEntry> full;
        for (const auto& e : Ops("DrawBox"))
            if (Head(e, 4) == std::vector<int>({0, 0, 1920, 1080})) full.push_back(e);
        ASSERT_FALSE(full.empty());
        EXPECT_EQ(static_cast<uint32_t>(full.front().ints[4]), black);
        EXPECT_EQ(full.front().blendMode, plat::kBlendAlpha);
        EXPECT_EQ(full.front().blendParam, c.dim);
        if (c.flash < 0) {
            for (const auto& e : full)
                EXPECT_NE(e.blendMode, plat::kBlendAdd);
            continue;
        }
        EXPECT_EQ(static_cast<uint32_t>(full.back().ints[4]), white);
        EXPECT_EQ(full.back().blendMode, plat::kBlendAdd);
        EXPECT_EQ(full.back().blendParam, c.flash);
    }
    town->hubState = 0;
}

// The second frame after an arrival looks for newly met achievements: only then does the announcement open, the
// achievements turn new on its 120th frame, and neither button closes it before its 180th.
TEST_F(HubTest, AnnouncementMarksOnFrame120AndClosesFromFrame180) {
    struct Case {
        const char* name;
        int button;
    };
    for (const Case& c : {Case{"ok", BUTTON_OK}, Case{"cancel", BUTTON_CANCEL}}) {
        SCOPED_TRACE(c.name);
        // Achievement 1 is the only one whose condition is met and that is still locked.
        std::fill(std::begin(party->achievements), std::end(party->achievements), ACHIEVEMENT_SEEN);
        party->achievements[1] = 0;
        em->flags[1030] = EVENT_FLAG_DONE;
        town->hubState = 0;
        sys->frameCounter = 0;
        Step();
        EXPECT_EQ(town->hubState, 0) << "the arrival frame does not announce";
        Step(BUTTON_DOWN);
        ASSERT_EQ(town->hubState, 1000);
        EXPECT_EQ(town->hubCursor, 0) << "the frame that opens it takes no input";
        EXPECT_EQ(town->stageTimer, 0);
        for (int t = 1; t < 120; ++t)
            Step();
        EXPECT_EQ(party->achievements[1], 0);
        Step();
        EXPECT_EQ(party->achievements[1], ACHIEVEMENT_NEW);
        for (int t = 121; t < 180; ++t)
            Step(c.button);
        EXPECT_EQ(town->hubState, 1000) << "closed before its 180th frame";
        Step(c.button);
        EXPECT_EQ(town->hubState, 1001);
        EXPECT_EQ(town->stageTimer, 0);
        for (int t = 0; t < 30; ++t)
            Step();
        EXPECT_EQ(town->hubState, 0);
        EXPECT_EQ(party->achievements[1], ACHIEVEMENT_SEEN);
    }

    // Nothing newly met: no announcement, and no later frame looks again.
    party->achievements[1] = ACHIEVEMENT_SEEN;
    sys->frameCounter = 0;
    Step();
    Step();
    party->achievements[1] = 0;
    Step();
    EXPECT_EQ(town->hubState, 0);
    EXPECT_EQ(party->achievements[1], 0);
}

TEST_F(HubTest, ArrivalHealsTheFormationAndOpensTheTreeRows) {
    CCharacter& member = Member(3, 12, 5, 200);
    CCharacter& outside = Member(4, 12, 5, 200);
    party->formation[2] = 3;
    member.mp = member.tp = 0;
    struct Case {
        int flag, extended, rowLock;
    };
    for (const Case c : {Case{EVENT_FLAG_ARMED, 0, 1}, Case{EVENT_FLAG_DONE, 1, 0}}) {
        SCOPED_TRACE(c.flag);
        em->flags[3011] = c.flag;
        sys->skillTreeExtended = 0;
        sys->skillTreeRowLock = 1;
        member.hp = 1;
        outside.hp = 1;
        sys->frameCounter = 0;
        Step();
        EXPECT_GT(member.stats[STAT_MAX_HP], 0);
        EXPECT_EQ(member.hp, member.stats[STAT_MAX_HP]);
        EXPECT_EQ(member.mp, member.stats[STAT_MAX_MP]);
        EXPECT_EQ(member.tp, member.stats[STAT_MAX_TP]);
        EXPECT_EQ(outside.hp, 1);
        EXPECT_EQ(sys->skillTreeExtended, c.extended);
        EXPECT_EQ(sys->skillTreeRowLock, c.rowLock);
    }
}

TEST_F(HubTest, FirstFrameTakesInputUnlessASceneIsDue) {
    // No scene due: the arrival frame also moves the cursor.
    sys->frameCounter = 0;
    Step(BUTTON_DOWN);
    EXPECT_EQ(town->hubCursor, 1);
    EXPECT_FALSE(em->current);
    // A due scene starts instead, and the cursor stays.
    em->flags[110] = EVENT_FLAG_ARMED;
    sys->frameCounter = 0;
    Step(BUTTON_DOWN);
    ASSERT_TRUE(em->current);
    EXPECT_EQ(em->current->number, 110);
    EXPECT_EQ(town->hubCursor, 1);
    em->current.reset();
}

TEST_F(HubTest, OnlyTheGuildBacksUpTheFormation) {
    Member(3);
    for (int f = FACILITY_TRAINING; f <= FACILITY_GATE; ++f) {
        SCOPED_TRACE(f);
        std::fill(std::begin(party->formation), std::end(party->formation), 0);
        std::fill(std::begin(party->formationBackup), std::end(party->formationBackup), 0);
        party->formation[5] = 3;
        // Training and enhancement leave their state at 2; opening them starts them over.
        town->trainingState = town->enhanceState = 2;
        town->facility = FACILITY_HUB;
        town->hubState = 2;
        town->hubCursor = f - 1;
        sys->transitionCounter = TRANSITION_COVERED;
        Step();
        EXPECT_EQ(town->facility, f);
        EXPECT_EQ(party->formationBackup[5], f == FACILITY_GUILD ? 3 : 0);
        EXPECT_EQ(town->trainingState, f == FACILITY_TRAINING ? 0 : 2);
        EXPECT_EQ(town->enhanceState, f == FACILITY_ENHANCE ? 0 : 2);
    }
}

} // namespace hub_test

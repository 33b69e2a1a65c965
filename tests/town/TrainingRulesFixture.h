// Fixture of the training and enhancement rule tests: the town display fixture with the system sounds loaded, so a
// frame run with one button triggered reports the sound it played, and members with a stored exp.
#pragma once

#include "tests/platform/audio_test_util.h"
#include "tests/support/ButtonFrames.h"
#include "tests/town/TownDisplayFixture.h"

#include "events/CEventManager.h"
#include "items/CItemData.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace trainingrules {

using namespace towndisplay;

constexpr int kNoSound = -1;
// In the order Step reports them when several play.
constexpr int kRuleSounds[] = {SE_DECISION, SE_SELECT, SE_CANCEL, SE_ERROR, SE_FORGE};

class FacilityRulesTest : public TownDisplayTest {
protected:
    void SetUp() override {
        TownDisplayTest::SetUp();
        // The rules are under test, not the pictures: the draws are checked but not rasterised.
        plat::SetNoRaster(true);
        em = world.eventManager.get();
        std::fill(std::begin(em->flags), std::end(em->flags), 0);
        testsupport::WriteBytes("rules_se.wav", audiotest::MakeDcWav(48000, 1000));
        for (int id : kRuleSounds)
            sys->seHandles[id] = plat::LoadSound("rules_se.wav", 1);
        // The item tables as a fresh game has them: nothing held, nothing seen.
        std::fill(std::begin(itemCount), std::end(itemCount), 0);
        std::fill(std::begin(itemSeen), std::end(itemSeen), 0);
        sys->scene = SCENE_TOWN;
        sys->frameCounter = 10;
    }
    void TearDown() override {
        for (int id : kRuleSounds)
            plat::DeleteSound(sys->seHandles[id]);
        std::fill(std::begin(itemCount), std::end(itemCount), 0);
        std::fill(std::begin(itemSeen), std::end(itemSeen), 0);
        plat::SetNoRaster(false);
        TownDisplayTest::TearDown();
    }

    // One town frame with only `button` triggered; the first of kRuleSounds that played, kNoSound for none.
    int Step(int button = 0) {
        return testsupport::StepWithButton(
            *sys, button, kRuleSounds, [&] { town->Update(); }, kNoSound);
    }
    // The same with several buttons triggered on one frame.
    int Step(std::initializer_list<int> buttons) {
        return testsupport::StepWithButtons(
            *sys, buttons, kRuleSounds, [&] { town->Update(); }, kNoSound);
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i)
            Step();
    }

    // A joined member at `level` with `exp` stored (its exp rate is its own).
    CCharacter& Trainee(int id, int level, int64_t exp) {
        CCharacter& c = Member(id, level);
        c.exp = exp;
        return c;
    }
    // The exp that buys `levels` levels from `level` at the rate of character id.
    int64_t Cost(int id, int level, int levels) const {
        return party->GetExpForLevels(level, levels, party->Character(id)->expRate);
    }

    // Opens the facility from the hub, as the hub does: destination, transition, first frame.
    void OpenFromHub(int facility) {
        town->facility = FACILITY_HUB;
        town->hubState = 0;
        town->hubCursor = facility - 1;
        sys->frameCounter = 10;
        EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
        sys->transitionCounter = TRANSITION_COVERED;
        Step();
        sys->transitionCounter = 0;
        EXPECT_EQ(town->facility, facility);
    }
    // Cancel from the facility's menu and the transition back; true once the hub shows again.
    bool LeaveToHub() {
        EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
        EXPECT_EQ(sys->transitionCounter, TRANSITION_START);
        sys->transitionCounter = TRANSITION_COVERED;
        Step();
        sys->transitionCounter = 0;
        return town->facility == FACILITY_HUB && town->hubState == 0 && sys->frameCounter == 0;
    }

    CEventManager* em = nullptr;
};

} // namespace trainingrules

// The run log counts an event as finished once it stops being the current event with its flag closed: done (2) or
// a closing value beyond it, such as the 100 with which some town scenes close for good. An event that stops with
// its flag still armed (a barrier that pushes the party back) has not finished.
#include "app/World.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "tests/support/GameTestSupport.h"
#include "tools/headless/RunLog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using RunLogTest = testsupport::WorldTest;

TEST_F(RunLogTest, AnEventFinishesWhenItStopsWithItsFlagClosed) {
    struct Row {
        int number;
        int flagAtEnd;
        bool finished;
    };
    const Row rows[] = {
        {113, EVENT_FLAG_DONE, true},    {112, 100, true}, {114, 100, true},
        {1038, EVENT_FLAG_ARMED, false}, {1030, 0, false},
    };
    CEventManager& events = *world.eventManager;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        headless::RunLog log;
        events.flags[row.number] = EVENT_FLAG_ARMED;
        events.current = events.CreateEvent(100, 100, row.number, 0, -1);
        ASSERT_NE(events.current, nullptr);
        log.Watch(world);
        EXPECT_FALSE(log.Finished(row.number)) << "still running";
        events.current.reset();
        events.flags[row.number] = row.flagAtEnd;
        log.Watch(world);
        EXPECT_EQ(log.Finished(row.number), row.finished);
        const bool listed =
            log.StateJson().find("\"events\": [" + std::to_string(row.number) + "]") != std::string::npos;
        EXPECT_EQ(listed, row.finished);
    }
}

} // namespace

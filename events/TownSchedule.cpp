// Which town scene is due where the player stands: one ordered candidate list per place, first match wins.
#include "events/CEventManager.h"
#include "party/CParty.h"
#include "system/CGameSystem.h"
#include "town/CTown.h"

namespace town_schedule {

// The last four rules also need the scene's own flag to be exactly armed. Unfinished does not: a
// flag still at 0 is enough.
enum class Rule {
    Armed,      // flags[scene] == 1
    Counter,    // flags[scene] within low..99
    AllDone,    // armed, and every flag of `also` done
    Unfinished, // the own flag not done, every flag of `also` done, flag `started` at 1 or more and character
                // `character` joined (each when set)
    BoostsAtLeast8,
    KillKinds12,
    Crafted3,
    ArmedJoined,
};

// The tables fill this by position, and 0 means no condition in `also` and `started`. In
// `character` it means none for Unfinished only; ArmedJoined would test character 0.
struct Candidate {
    int scene;
    Rule rule;
    int low = 0;
    int also[3] = {};
    int character = 0;
    int started = 0;
};

// Order is priority. Once 1100 is done, 131 hides every entry below it until its own flag is done.
const Candidate kHub[] = {
    {110, Rule::Armed},
    {109, Rule::Armed},
    {112, Rule::Armed},
    {115, Rule::Counter, 3},
    {131, Rule::Unfinished, 0, {1100}},
    {117, Rule::Armed},
    {114, Rule::Counter, 2},
    {119, Rule::Armed},
    {127, Rule::Counter, 2},
    {122, Rule::Armed},
    {132, Rule::Armed},
    {133, Rule::Armed},
    {142, Rule::Armed},
    {135, Rule::Armed},
    {136, Rule::Armed},
    {139, Rule::Armed},
    {148, Rule::AllDone, 0, {5211, 6211, 7211}},
    {149, Rule::Armed},
    {155, Rule::Armed},
    {157, Rule::AllDone, 0, {10100}},
    {158, Rule::AllDone, 0, {10300}},
};
const Candidate kTraining[] = {{101, Rule::Armed}, {120, Rule::Armed}, {126, Rule::Armed}};
// An entry whose condition fails does not block the list: 140 can play while 130 still waits for
// its boosts.
const Candidate kEnhancement[] = {{102, Rule::Armed}, {130, Rule::BoostsAtLeast8}, {140, Rule::Armed}};
const Candidate kGuild[] = {
    {103, Rule::Armed},
    {107, Rule::Armed},
    {129, Rule::KillKinds12},
    {121, Rule::Armed},
    {143, Rule::Unfinished, 0, {2112}, 10},
};
// 113 only needs hub scene 109 armed, not played.
const Candidate kWorkshop[] = {
    {104, Rule::Armed},
    {108, Rule::Armed},
    {113, Rule::Unfinished, 0, {}, 9, 109},
    {128, Rule::Crafted3},
};
const Candidate kBase[] = {
    {105, Rule::Armed}, {111, Rule::Armed}, {116, Rule::Armed},
    {123, Rule::Armed}, {137, Rule::Armed}, {138, Rule::ArmedJoined, 0, {}, 4},
    {151, Rule::Armed}, {156, Rule::Armed},
};
const Candidate kArchive[] = {{106, Rule::Armed}, {141, Rule::Armed}};
const Candidate kGate[] = {
    {118, Rule::AllDone, 0, {1101}},
    {125, Rule::Armed},
    {134, Rule::Armed},
    {159, Rule::Armed},
};

struct PlaceList {
    const Candidate* first;
    int count;
};
// The length is deduced from the array, so adding a candidate needs no count to be updated.
template <int N> constexpr PlaceList ListOf(const Candidate (&list)[N]) {
    return {list, N};
}

// Indexed by the facility number, so the order here must match it, from hub 0 to gate 7.
const PlaceList kPlaces[TOWN_FACILITY_COUNT] = {
    ListOf(kHub),      ListOf(kTraining), ListOf(kEnhancement), ListOf(kGuild),
    ListOf(kWorkshop), ListOf(kBase),     ListOf(kArchive),     ListOf(kGate),
};

bool Joined(const CParty* party, int c) {
    return party && c >= 0 && c < CHARACTER_COUNT && party->joined[c] >= 1;
}

bool Holds(const CEventManager& m, const Candidate& c) {
    const auto armed = [&](int n) { return m.GetFlag(n) == EVENT_FLAG_ARMED; };
    const auto done = [&](int n) { return m.GetFlag(n) >= EVENT_FLAG_DONE; };
    const auto allDone = [&] {
        // Zero entries are skipped, so an empty `also` counts as all done.
        for (int n : c.also)
            if (n != 0 && !done(n)) return false;
        return true;
    };
    switch (c.rule) {
    case Rule::Armed:
        return armed(c.scene);
    case Rule::Counter:
        // Scene 115 with low 3 is due at 3 to 99, but not at 2 or 100.
        return m.GetFlag(c.scene) >= c.low && m.GetFlag(c.scene) <= 99;
    case Rule::AllDone:
        return armed(c.scene) && allDone();
    case Rule::Unfinished:
        if (done(c.scene) || !allDone()) return false;
        // Armed already counts as started: 113 becomes possible as soon as flag 109 is 1, provided
        // character 9 has joined.
        if (c.started != 0 && m.GetFlag(c.started) < 1) return false;
        return c.character == 0 || Joined(m.party, c.character);
    case Rule::ArmedJoined:
        return armed(c.scene) && Joined(m.party, c.character);
    case Rule::BoostsAtLeast8: {
        if (!armed(c.scene) || !m.party) return false;
        // Takes the highest of the joined characters' lowest boosts. Lowest boosts of 3, 9 and 5
        // give 9, so one character at 8 or more is enough.
        int best = 0;
        for (int id = 0; id < CHARACTER_COUNT; ++id)
            if (Joined(m.party, id)) best = CGameSystem::Max(best, m.party->GetLowestBoost(id));
        return best >= 8;
    }
    case Rule::KillKinds12:
        return armed(c.scene) && m.party && m.party->CountKindsKilled() >= 12;
    case Rule::Crafted3:
        return armed(c.scene) && m.party && m.party->subEquipCrafted >= 3;
    }
    return false;
}

} // namespace town_schedule

// Returns 0 for no event, also outside the town scene or when the system or town is missing.
int CEventManager::PickTownEvent() {
    if (!system || system->scene != SCENE_TOWN || !town) return 0;
    return DueTownEvent(town->facility);
}

// Only reads the flags, so it can be asked about a place the player is not in, and it gives the
// same scene until a flag or the party changes.
int CEventManager::DueTownEvent(int place) const {
    using namespace town_schedule;
    if (place < 0 || place >= TOWN_FACILITY_COUNT) return 0;
    const PlaceList& list = kPlaces[place];
    for (int i = 0; i < list.count; ++i)
        if (Holds(*this, list.first[i])) return list.first[i].scene;
    return 0;
}

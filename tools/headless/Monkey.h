// The driver's soak input: random buttons held for random spans, drawn from the run's seed, in whatever scene the
// game reaches. It never confirms the title's quit entry, so a run lasts its frames. It also watches the run for the
// soak script: the scenes reached, the longest stretch of frames over which the game's observable state (scene,
// cursors, steps, positions, hit points, formation) did not change although buttons were pressed, and the resident
// memory at frame 100,000, at the run's half and at the end.
#pragma once

#include <cstdint>
#include <string>

namespace app {
struct World;
}

namespace headless {

class Monkey {
public:
    // `frames`: the run's length, for the sample at its half (none when 0).
    Monkey(uint32_t seed, int frames);

    // Marks the keys to hold this frame (256 entries, 1 = held), from the game state before the frame.
    void Decide(const app::World& world, int frame, uint8_t keys[256]);
    // The "monkey" object of the state dump (without the key).
    std::string StateJson() const;

    // The frame at which the resident memory is sampled for the growth check.
    static constexpr int kMemorySampleFrame = 100000;

private:
    uint32_t Next();
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
    void PickButtons(const app::World& world);
    void Watch(const app::World& world, int frame);

    uint64_t rng_;
    // The buttons held now (bit per logical button) and the frames left to hold them.
    unsigned held_ = 0;
    int holdLeft_ = 0;
    // Scenes reached (bit per scene number 0..63).
    uint64_t scenes_ = 0;
    uint64_t lastPrint_ = 0;
    int sameSince_ = 0;
    int longestSame_ = 0;
    int longestScene_ = -1;
    int longestEndFrame_ = 0;
    int lastFrame_ = 0;
    int halfFrame_ = 0;
    long long rssAtSample_ = -1;
    long long rssAtHalf_ = -1;
    long long rssPeak_ = 0;
};

// Resident memory of this process in KB, -1 when unknown.
long long ResidentKb();

} // namespace headless

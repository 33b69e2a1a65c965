// The small pieces every animation of character 14 shares: sounds on a frame, rising streaks.
#include "spells/c12_14/Character14.h"

namespace character14 {

void PlayOn(CSpell& s, int frame, int on, std::initializer_list<int> slots) {
    if (frame != on) return;
    for (int slot : slots)
        s.PlaySound(slot);
}

void RisingStreak(CSpell& s, int first, int end, int64_t cx, int64_t spread, int64_t rise, int frame, int image,
                  int childImage) {
    const int64_t x = (cx + SpellRandSigned(spread)) * 100;
    const int speed = SaturateInt(int64_t{SpellRand(rise * 800 + 24000)} + int64_t{frame} * 200 + 6000);
    const int factor = SpellRand(4) + 100;
    const int stretch = SpellRand(300) + 100;
    s.SpawnTrailParticle(first, end, SaturateInt(x), 135000, speed, factor, -9000, 0, 200, stretch, 255, image,
                         childImage, 5);
}

} // namespace character14

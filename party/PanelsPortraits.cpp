// Standing portraits (plain and sliding in with a dark copy behind) and the two rows of a character's resisted and
// weak elements.
#include "party/CParty.h"

#include "party/CCharacter.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"

#include <cstdint>
#include <string_view>

namespace {

constexpr int kSpeakerFirst = 100;
constexpr int kSpeakerCount = 1000;
constexpr int kResistedLine = 115, kWeakLine = 116, kNoneLine = 68; // Party.tsv
constexpr int kResistedFrom = 125;                                  // takes at most 80 % of the damage
constexpr int kWeakTo = 84;
constexpr int kElements = 8;

// The large standing image of a character (1..99, record present) or of a speaker (100..999); 0 when none.
int StandingImage(const CParty& party, int id) {
    if (id >= 1 && id < kSpeakerFirst) {
        const CCharacter* c = party.Character(id);
        return c ? c->portraits[PORTRAIT_STAND_L] : 0;
    }
    if (id >= kSpeakerFirst && id < kSpeakerCount) return party.speakerPortraits[id].standL;
    return 0;
}

// Centre height of an image of height h drawn at `scale` with its bottom edge on bottomY.
int CentreY(int bottomY, int h, double scale) {
    return SaturateInt(bottomY - int64_t{TruncSaturate(h * scale)} / 2);
}

} // namespace

void CParty::DrawPortrait(int x, int bottomY, int id, double scale, int mirror) {
    const int image = StandingImage(*this, id);
    int w = 0, h = 0;
    if (!system || image <= 0 || plat::GetImageSize(image, &w, &h) != 0) return;
    system->DrawRotatedImage(AddSaturate(x, GetPortraitOffsetX(id)), CentreY(bottomY, h, scale), scale, 0.0, image, 1,
                             mirror, 1);
}

void CParty::DrawPortraitWithShadow(int x, int bottomY, int id, double scale, int frame, int mirror) {
    const int image = StandingImage(*this, id);
    int w = 0, h = 0;
    if (!system || image <= 0 || plat::GetImageSize(image, &w, &h) != 0) return;
    CGameSystem& s = *system;
    const int cy = CentreY(bottomY, h, scale);
    const int64_t left = int64_t{x} - 200 + GetPortraitOffsetX(id);

    plat::SetDrawBright(0, 0, 0);
    plat::SetDrawBlendMode(plat::kBlendAlpha, 170);
    s.DrawRotatedImage(SaturateInt(left + CGameSystem::Tween(220, 12, TWEEN_EASE_OUT, 2.0, frame)), AddSaturate(cy, 10),
                       scale, 0.0, image, 1, mirror, 1);
    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    s.DrawRotatedImage(SaturateInt(left + CGameSystem::Tween(200, 12, TWEEN_EASE_OUT, 4.0, frame)), cy, scale, 0.0,
                       image, 1, mirror, 1);
}

void CParty::DrawElementAffinities(int x, int y, int characterId) {
    const CCharacter* c = Character(characterId);
    if (!system || !c) return;
    const int font = system->fonts[FONT_EDGE_26];
    constexpr uint32_t kWhite = uidraw::kWhite;
    const uint32_t grey = plat::GetColour(128, 128, 128);
    int64_t cx = x;

    const auto label = [&](int line, uint32_t colour) {
        const std::u16string_view t = TextOf(text.Get(line));
        plat::DrawString(SaturateInt(cx), y, t, colour, font);
        return plat::GetStringWidth(t, font);
    };
    // The icons of the elements that pass the test; true when there was one.
    const auto icons = [&](auto passes) {
        bool any = false;
        for (int k = 0; k < kElements; ++k) {
            if (!passes(c->stats[STAT_ELEMENT_RESIST_FIRST + k])) continue;
            const int icon = elemIcons[STAT_ELEMENT_RESIST_FIRST + k];
            int w = 0, h = 0;
            plat::GetImageSize(icon, &w, &h);
            system->DrawImage(SaturateInt(cx), AddSaturate(y, -10), icon, 1, 0);
            cx += w - 8;
            any = true;
        }
        return any;
    };

    cx += label(kResistedLine, kWhite) + 8;
    if (icons([](int64_t v) { return v >= kResistedFrom; }))
        cx += 48;
    else
        cx += label(kNoneLine, grey) + 48;
    cx += label(kWeakLine, kWhite) + 8;
    if (!icons([](int64_t v) { return v <= kWeakTo; })) label(kNoneLine, grey);

    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
}

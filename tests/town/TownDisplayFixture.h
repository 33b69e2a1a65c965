// Fixture of the facility display tests: the party panel fixture with stand-in images for every image the facility
// screens draw, town texts that read back as their own line numbers up to the facility names, and counters of the
// draws that mark a screen's pieces.
#pragma once

#include "events/CEventManager.h"
#include "tests/party/PartyPanelFixture.h"
#include "town/CTown.h"

#include <cmath>

namespace towndisplay {

using namespace partypanel;

class TownDisplayTest : public PartyPanelTest {
protected:
    void SetUp() override {
        PartyPanelTest::SetUp();
        for (int index : {IMG_TRAPEZOID, IMG_TRIANGLE_M, IMG_TRIANGLE_M_GAUSS, IMG_RECT_ORNAMENT3, IMG_GRADATION_UP,
                          IMG_GRADATION_DOWN, IMG_HALF_TONE_W2})
            sys->systemImages[index] = MakeImage(16, 16);
        sys->versatileImages[0] = MakeImage(16, 16);
        for (int line = 301; line <= 700; ++line)
            town->text.Set(line, U("T" + std::to_string(line)));
        for (int f = 0; f < TOWN_FACILITY_COUNT; ++f)
            town->locationNameImages[f] = MakeImage(64, 64);
        sys->ClearSceneParticles();
        sys->ClearOverlayParticles();
    }

    // The rotated draws of a system image at this scale and angle.
    int RotatedDraws(int index, double scale, double angle) const {
        int count = 0;
        for (const auto& e : Ops("DrawRotaGraph", Image(index)))
            if (e.reals.size() == 2 && std::abs(e.reals[0] - scale) < 1e-9 && std::abs(e.reals[1] - angle) < 1e-9)
                ++count;
        return count;
    }
    // Texts drawn in one font, in order.
    std::vector<std::u16string> TextsInFont(int slot) const {
        std::vector<std::u16string> out;
        for (const auto& e : Texts())
            if (e.image == Font(slot)) out.push_back(e.text);
        return out;
    }
    // Full-screen boxes, in order.
    static std::vector<plat::DrawLogEntry> ScreenBoxes() {
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : Ops("DrawBox"))
            if (Head(e, 4) == std::vector<int>{0, 0, 1920, 1080}) out.push_back(e);
        return out;
    }
    static int LiveParticles(const SystemParticle* pool) {
        int count = 0;
        for (int i = 0; i < CGameSystem::OVERLAY_PARTICLE_COUNT; ++i)
            count += pool[i].age != 0 ? 1 : 0;
        return count;
    }
};

} // namespace towndisplay

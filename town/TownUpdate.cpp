// The town's per-frame step: the current facility is drawn, then (unless a town scene runs on top) its update step
// reads the input.
#include "town/CTown.h"

#include "events/CEventManager.h"

// Drawing comes before input, so the picture shows the state left by the previous frame and a
// button press becomes visible one frame later.
void CTown::Update() {
    if (!system) return;
    switch (facility) {
    case FACILITY_HUB:
        DrawHub();
        break;
    case FACILITY_TRAINING:
        DrawTraining();
        break;
    case FACILITY_ENHANCE:
        DrawEnhancement();
        break;
    case FACILITY_GUILD:
        DrawGuild();
        break;
    case FACILITY_WORKSHOP:
        DrawWorkshop();
        break;
    case FACILITY_BASE:
        DrawBase();
        break;
    case FACILITY_ARCHIVE:
        DrawArchive();
        break;
    case FACILITY_GATE:
        DrawGate();
        break;
    default:
        // A facility without a screen of its own still gets a background, but has no update step
        // below.
        DrawFacilityBackground(facility);
        break;
    }
    // Returning here also holds the facility's own clocks: UpdateTraining, for example, advances
    // facilityTimer and menuTimer itself, so they stand still while an event runs.
    if (eventManager && eventManager->current) return;
    switch (facility) {
    case FACILITY_HUB:
        UpdateHub();
        break;
    case FACILITY_TRAINING:
        UpdateTraining();
        break;
    case FACILITY_ENHANCE:
        UpdateEnhancement();
        break;
    case FACILITY_GUILD:
        UpdateGuild();
        break;
    case FACILITY_WORKSHOP:
        UpdateWorkshop();
        break;
    case FACILITY_BASE:
        UpdateBase();
        break;
    case FACILITY_ARCHIVE:
        UpdateArchive();
        break;
    case FACILITY_GATE:
        UpdateGate();
        break;
    default:
        break;
    }
}

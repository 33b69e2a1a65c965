// The minimap of the heads-up display, drawn by the same cell and icon rules as the full map.
#pragma once

class CDungeon;

namespace dungeon_map_panels {

// Mapped cells, armed marker icons and the party's pulse in the 29 by 29 cells around the party.
void DrawMiniMap(CDungeon& dungeon);

} // namespace dungeon_map_panels

#include "tools/gallery/Gallery.h"

#include "tools/gallery/BattleGallery.h"
#include "tools/gallery/CommandGallery.h"
#include "tools/gallery/DungeonGallery.h"
#include "tools/gallery/EndGallery.h"
#include "tools/gallery/ItemsGallery.h"
#include "tools/gallery/PanelsGallery.h"
#include "tools/gallery/PlatformGallery.h"
#include "tools/gallery/TownGallery.h"

#include <array>
#include <string_view>

namespace gallery {
namespace {

template <typename T> std::unique_ptr<Gallery> Build() {
    return std::make_unique<T>();
}

struct Entry {
    const char* name;
    std::unique_ptr<Gallery> (*make)();
};

// The one list of galleries: what Make builds and what Names (and so the driver's help) shows. The first is the
// default of a bare --gallery.
constexpr std::array kGalleries = {
    Entry{"platform", Build<PlatformGallery>},      Entry{"items", Build<ItemsGallery>},
    Entry{"panels", Build<PanelsGallery>},          Entry{"battle", Build<BattleGallery>},
    Entry{"battle-command", Build<CommandGallery>}, Entry{"battle-end", Build<EndGallery>},
    Entry{"dungeon", Build<DungeonGallery>},        Entry{"town", Build<TownGallery>},
};

} // namespace

std::unique_ptr<Gallery> Make(const std::string& name) {
    const std::string_view wanted = name.empty() ? std::string_view(kGalleries.front().name) : name;
    for (const Entry& e : kGalleries)
        if (wanted == e.name) return e.make();
    return nullptr;
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const Entry& e : kGalleries)
        names.emplace_back(e.name);
    return names;
}

} // namespace gallery

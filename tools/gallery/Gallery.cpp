#include "tools/gallery/Gallery.h"

#include "tools/gallery/BattleGallery.h"
#include "tools/gallery/CommandGallery.h"
#include "tools/gallery/EndGallery.h"
#include "tools/gallery/ItemsGallery.h"
#include "tools/gallery/PanelsGallery.h"
#include "tools/gallery/PlatformGallery.h"

namespace gallery {

std::unique_ptr<Gallery> Make(const std::string& name) {
    if (name.empty() || name == "platform") return std::make_unique<PlatformGallery>();
    if (name == "items") return std::make_unique<ItemsGallery>();
    if (name == "panels") return std::make_unique<PanelsGallery>();
    if (name == "battle") return std::make_unique<BattleGallery>();
    if (name == "battle-command") return std::make_unique<CommandGallery>();
    if (name == "battle-end") return std::make_unique<EndGallery>();
    return nullptr;
}

std::vector<std::string> Names() {
    return {"platform", "items", "panels", "battle", "battle-command", "battle-end"};
}

} // namespace gallery

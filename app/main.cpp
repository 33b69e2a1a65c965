#include "app/Game.h"
#include "tools/gallery/Gallery.h"

namespace {

// Until the game's scenes exist, the program shows the platform gallery.
class GalleryHooks : public app::FrameHooks {
public:
    bool DrawOverride(int frame) override {
        if (!gallery_) {
            gallery_ = gallery::Make("platform");
            gallery_->Load();
        }
        gallery_->Draw(frame);
        return true;
    }

private:
    std::unique_ptr<gallery::Gallery> gallery_;
};

} // namespace

int main() {
    GalleryHooks hooks;
    return app::RunGame(&hooks) == 0 ? 0 : 1;
}

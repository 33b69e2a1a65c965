#include "app/Game.h"
#include "platform/plat.h"
#include "system/io/Files.h"

int main() {
    // Started from another folder the game would run with none of its pictures, sounds or texts, and leave its saves
    // and floor maps there.
    if (!plat::IsDirectory("Content")) {
        io::ReportFailure("Content", "read", plat::PathExists("Content") ? "not a folder" : "missing",
                          "start the game in the folder that holds it");
        return 1;
    }
    return app::RunGame(nullptr);
}

// mirehold-content-kit OUTDIR: writes the sample Content/ tree into OUTDIR.
#include "tools/content-kit/Kit.h"

#include <cstdio>
#include <string>

namespace {
constexpr const char* kUsage = "usage: mirehold-content-kit OUTDIR\n";
}

int main(int argc, char** argv) {
    const std::string arg = argc == 2 ? argv[1] : "";
    if (arg == "--help" || arg == "-h") {
        std::printf("%swrites the sample Content/ tree into OUTDIR\n", kUsage);
        return 0;
    }
    // A leading '-' marks an option, never the folder to write; a folder named -x is given as ./-x.
    if (argc != 2 || arg.empty() || arg[0] == '-') {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::string error;
    if (!kit::GenerateContent(arg, kit::KitOptions{}, &error)) {
        std::fprintf(stderr, "mirehold-content-kit: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

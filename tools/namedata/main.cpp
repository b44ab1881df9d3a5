// korvel-namedata LISTS_FOLDER OUTPUT_FOLDER: writes the shipped name lists
// (`OUTPUT_FOLDER/<list>.bytes`) from the text lists (`LISTS_FOLDER/<list>.txt`).
#include <cstdio>

#include "tools/namedata/NameLists.h"

int main(int aCount, char** aArguments) {
    if (aCount != 3) {
        std::fprintf(stderr,
                     "usage: korvel-namedata LISTS_FOLDER OUTPUT_FOLDER\n"
                     "  e.g. korvel-namedata tools/namedata/lists "
                     "assets/resources/Tovrik/NameLists\n");
        return 2;
    }
    const auto written = NameLists::WriteNameLists(aArguments[1], aArguments[2]);
    if (!written) {
        std::fprintf(stderr, "korvel-namedata: %s\n", written.Error().c_str());
        return 1;
    }
    return 0;
}

// korvel-filtertextures [ASSETS_DIR]: writes the filters' mask textures into
// ASSETS_DIR/resources (default: the source tree's assets).

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/filtertextures/FilterTextures.h"

int main(int aArgc, char** aArgv) {
    const std::filesystem::path assets = aArgc > 1 ? aArgv[1] : KORVEL_SOURCE_ASSETS;
    const std::filesystem::path folder = assets / "resources";
    // Both images are drawn before the first file is written. The name becomes the file's stem.
    const struct {
        const char* name;
        Platform::Image image;
    } textures[] = {
        {"VignettingTexture", Tools::FilterTextures::Vignetting()},
        {"BloodFadeTexture", Tools::FilterTextures::BloodFade()},
    };
    for (const auto& texture : textures) {
        const std::string path = (folder / (std::string(texture.name) + ".png")).string();
        // The first failure ends the run with status 1; a texture written before it stays on disk.
        if (const auto written = texture.image.WritePng(path); !written) {
            std::fprintf(stderr, "korvel-filtertextures: %s: %s\n", path.c_str(),
                         written.Error().c_str());
            return 1;
        }
        // Finished paths go to standard output and problems to standard error, so a script can
        // read the two apart.
        std::printf("%s\n", path.c_str());
    }
    return 0;
}

#pragma once

#include <string>
#include <vector>

#include "platform/base/Result.h"

namespace App {

// The picture book of the screens: every view template instantiated under a widget
// root in its shown state with sample data, laid out and drawn offscreen at each screen
// shape a player has, one PNG per view and shape ("<dir>/414x896/LobbyView.png").

/// Screen shapes drawn: a portrait phone, a 3:4 tablet and a 16:9 desktop window.
struct GallerySize {
    int width;
    int height;
};
inline constexpr GallerySize GALLERY_SIZES[] = {{414, 896}, {768, 1024}, {1280, 720}};

/// The thirteen views, in the order the game creates their controllers.
[[nodiscard]] const std::vector<std::string>& GalleryViews();

/// Writes the gallery into `aDirectory` (created when missing) and gives the files in the
/// order written; stops at the first view that cannot be built or drawn, failing with
/// "<View>: <reason>".
[[nodiscard]] Platform::Result<std::vector<std::string>> WriteGallery(const std::string& aDirectory);

}  // namespace App

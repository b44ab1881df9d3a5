#include "app/Gallery.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "app/ScreenStage.h"
#include "core/engine/KorEngine.h"
#include "core/logger/A.h"
#include "platform/app/FrameLoop.h"
#include "platform/base/Diagnostics.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/scene/World.h"
#include "platform/store/Store.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Font.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UiRaster.h"
#include "platform/ui/UiRoot.h"
#include "template/ui/LevelProgress.h"
#include "template/ui/Menu.h"
#include "template/ui/PopupNotifyController.h"
#include "template/ui/TransitionController.h"
#include "template/ui/hud/FlyingCoinsController.h"
#include "template/ui/hud/FlyingLabelsController.h"
#include "template/ui/hud/HealthBarView.h"
#include "template/ui/leaderboard/LeadboardController.h"
#include "template/ui/ingame/CashBar.h"
#include "template/ui/settings/RateUsController.h"
#include "template/ui/settings/SettingsController.h"
#include "template/ui/settings/StarButton.h"

namespace App {

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int SETTLE_FRAMES = 90;  // entry animations and bars come to rest
constexpr int LATE_SAMPLE_FRAMES = 45;  // what moves is started this long before the shot

/// What the game shows behind the screens: a sky with clouds over green ground,
/// standing in for a level.
void MakeBackdrop(Platform::UiRoot& aRoot) {
    Platform::SceneObject& backdrop = Platform::World::Create("Backdrop", &aRoot.Transform());
    auto& panel = backdrop.AddComponent<Platform::Panel>();
    panel.Depth(-1000);
    panel.SetAnchor(aRoot.Transform(), 0, 0, 0, 0);
    auto layer = [&](const char* aName, const char* aSprite, glm::vec4 aColor, glm::vec2 aAt,
                     glm::vec2 aSize) {
        Platform::SceneObject& object = Platform::World::Create(aName, &backdrop.Transform());
        object.Transform().LocalPosition({aAt, 0});
        auto& sprite = object.AddComponent<Platform::Sprite>(aSprite);
        sprite.Color(aColor);
        sprite.Width(aSize.x);
        sprite.Height(aSize.y);
        return &sprite;
    };
    const glm::vec2 size = aRoot.VirtualSize();
    layer("Sky", "white", {0.50f, 0.80f, 0.98f, 1}, {0, 0}, size);
    layer("Haze", "gradient", {0.28f, 0.55f, 0.93f, 1}, {0, size.y / 4}, {size.x, size.y / 2});
    layer("Cloud", "glow", {1, 1, 1, 0.8f}, {-size.x * 0.22f, size.y * 0.18f}, {420, 200});
    layer("Cloud", "glow", {1, 1, 1, 0.6f}, {size.x * 0.25f, size.y * 0.05f}, {360, 160});
    layer("Ground", "white", {0.36f, 0.74f, 0.40f, 1}, {0, -size.y * 0.4f}, {size.x, size.y * 0.2f});
    layer("Grass", "pill", {0.47f, 0.84f, 0.45f, 1}, {0, -size.y * 0.3f}, {size.x + 80, 60});
}

/// Sample data for the views whose behaviour is built: the bars filled part way, a
/// player's health bar low and blinking beside an enemy's.
void FillSamples(Platform::SceneObject& aView) {
    // The in-game screen's bar and coin counter wait hidden until play: shown here.
    for (auto* progress : aView.GetAllInChildren<Tovrik::LevelProgress>(true)) {
        progress->Show(true);
        progress->MaxCrystals(12);
        progress->CurrentCrystals(8);
    }
    for (auto* cash : aView.GetAllInChildren<Tovrik::CashBar>(true)) {
        cash->Show(true);
        cash->SetValue(120);
    }
    if (auto* bars = aView.Get<Tovrik::HealthBarView>()) {
        const int player = bars->RequestBar(Tovrik::HealthBarKind::Player);
        bars->UpdateBar(player, 0.15f, {-150, -220, 0});
        const int enemy = bars->RequestBar(Tovrik::HealthBarKind::Enemy);
        bars->SetPosition(enemy, {170, 160, 0});
    }
}

/// Samples that move, started shortly before the shot: a batch of coins bursting out
/// towards the top corner, pick-up labels (three merged into one), an enemy's bar
/// losing health.
void StartLateSamples(Platform::SceneObject& aView, const ScreenStage& aStage) {
    if (auto* coins = aStage.Menu().GetController<Tovrik::FlyingCoinsController>()) {
        coins->SpawnCoins(9, {0, -120, 0}, {330, 820, 0});
    }
    if (auto* labels = aStage.Menu().GetController<Tovrik::FlyingLabelsController>()) {
        using Mode = Tovrik::FlyingLabelsController::ValueMode;
        for (int i = 0; i < 3; ++i) {
            labels->SpawnLabel(1, {-1.5f, 1.0f, 0}, Tovrik::LabelKind::Coin, Mode::Add);
        }
        labels->SpawnLabel(1, {1.5f, -0.5f, 0}, Tovrik::LabelKind::Coin, Mode::Add);
    }
    if (auto* bars = aView.Get<Tovrik::HealthBarView>()) {
        bars->SetValue(1, 0.4f);
    }
}

/// The settings panels and the notice through their controllers, as the game shows them:
/// the notice with a sample text, the settings with vibration off (in memory: the gallery
/// opens no store file), the rate-us panel with four stars chosen. Null when the
/// view is not one of them or cannot be made.
Platform::SceneObject* ShowPanel(Tovrik::Menu& aMenu, const std::string& aView) {
    auto& notice = aMenu.Create<Tovrik::PopupNotifyController>();
    auto& settings = aMenu.Create<Tovrik::SettingsController>();
    auto& rateUs = aMenu.Create<Tovrik::RateUsController>();
    Tovrik::UIElement* view = nullptr;
    if (aView == "PopupNotifyView") {
        notice.SetDescription("Sorry, AD video not ready yet!").Show();
        view = notice.View();
    } else if (aView == "SettingsView") {
        Platform::Store::SetInt("enableVibro", 0);
        settings.Show();
        view = settings.View();
    } else if (aView == "RateUsView" && rateUs.View() != nullptr) {
        rateUs.Show();
        for (int i = 0; i < 4; ++i) {
            if (Tovrik::StarButton* star = rateUs.View()->Star(i)) {
                star->SetActivity(true);
            }
        }
        view = rateUs.View();
    }
    return view != nullptr ? &view->Object() : nullptr;
}

/// Builds one view on a runtime of its own, shown, and returns its picture, or why it
/// cannot be built.
Platform::Result<Platform::Image> Shoot(const std::string& aView, GallerySize aSize) {
    ScreenStage stage(aSize.width, aSize.height);
    std::string problems;
    // Errors and failed assertions make a view unusable; warnings are only shown. The
    // sinks point at `problems`, so they go again when this shot ends.
    struct Listening {
        ~Listening() {
            Platform::Diagnostics::SetSink({});
            Korvel::Core::A::SetSink({});
        }
    } listening;
    Platform::Diagnostics::SetSink([&](Platform::Diagnostics::Level aLevel, std::string_view aText) {
        if (aLevel == Platform::Diagnostics::Level::Error) {
            problems += (problems.empty() ? "" : "; ") + std::string(aText);
        } else {
            std::fprintf(stderr, "korvel-ball: %s: %.*s\n", aView.c_str(),
                         static_cast<int>(aText.size()), aText.data());
        }
    });
    Korvel::Core::A::stripHtmlTags = true;
    Korvel::Core::A::SetSink([&](Korvel::Core::A::LogKind aKind, std::string_view aText,
                                 Korvel::Core::A::Context) {
        if (aKind == Korvel::Core::A::LogKind::Error) {
            problems += (problems.empty() ? "" : "; ") + std::string(aText);
        }
    });
    Platform::UiRoot& root = stage.Root();
    MakeBackdrop(root);

    Platform::SceneObject* view = nullptr;
    if (aView == "TransitionView") {
        auto& transition = stage.Menu().Create<Tovrik::TransitionController>();
        if (transition.View() != nullptr) {
            transition.ShowImmediately();
            view = &transition.View()->Object();
        }
    } else if (aView == "LeadboardView") {
        // Caught in the middle of the player's move up from the default place.
        auto& leaderboard = stage.Menu().Create<Tovrik::LeadboardController>();
        if (leaderboard.View() != nullptr) {
            leaderboard.SetRange(7, 7).Show();
            view = &leaderboard.View()->Object();
        }
    } else if (aView == "FlyingCoinsView" || aView == "FlyingLabelsView") {
        // The overlays fill from their controllers' pools, over a camera on the world.
        Platform::SceneObject& camera = Platform::World::Create("Camera");
        camera.Tag(Platform::Camera::MAIN_CAMERA_TAG);
        camera.Transform().Position({0, 0, -10});
        camera.AddComponent<Platform::Camera>();
        Tovrik::UIView* overlay = nullptr;
        if (aView == "FlyingCoinsView") {
            overlay = stage.Menu().Create<Tovrik::FlyingCoinsController>().View();
        } else {
            overlay = stage.Menu().Create<Tovrik::FlyingLabelsController>().View();
        }
        view = overlay != nullptr ? &overlay->Object() : nullptr;
    } else if (aView == "PopupNotifyView" || aView == "SettingsView" || aView == "RateUsView") {
        view = ShowPanel(stage.Menu(), aView);
    } else if (Platform::Widget* widget = stage.ShowView(aView)) {
        view = &widget->Object();
    }
    if (view == nullptr || !problems.empty()) {
        return Platform::Failure{aView + ": " +
                                 (problems.empty() ? "the template made no view" : problems)};
    }
    FillSamples(*view);
    for (int i = 0; i < SETTLE_FRAMES; ++i) {
        if (i == SETTLE_FRAMES - LATE_SAMPLE_FRAMES) {
            StartLateSamples(*view, stage);
        }
        Platform::FrameLoop::RunFrame(FRAME);
        // No bootstrap runs here: the engine's frame phase goes by hand.
        Korvel::Core::KorEngine::Execute();
    }
    if (!problems.empty()) {
        return Platform::Failure{aView + ": " + problems};
    }
    if (std::optional<Platform::Image> image = Platform::RenderOffscreen(aSize.width, aSize.height)) {
        return *image;
    }
    // No GL at hand: the widget toolkit's own rasteriser draws the same list.
    Platform::UiDrawList list;
    root.BuildDrawList(list);
    const Platform::UiImage drawn =
        Platform::RasterizeDrawList(list, aSize.width, aSize.height, glm::vec4(0, 0, 0, 1),
                                    Platform::SpriteAtlas::Default(), Platform::Font::Default());
    return Platform::Image{drawn.width, drawn.height, drawn.rgba};
}

}  // namespace

const std::vector<std::string>& GalleryViews() {
    static const std::vector<std::string> views{
        "TransitionView",  "FlyingCoinsView",  "LobbyView",        "InGameView",
        "DebriefingView",  "GameOverView",     "TouchStickView",   "PopupNotifyView",
        "LeadboardView",   "FlyingLabelsView", "HealthBarView",    "SettingsView",
        "RateUsView"};
    return views;
}

Platform::Result<std::vector<std::string>> WriteGallery(const std::string& aDirectory) {
    std::vector<std::string> written;
    std::string error;
    for (const GallerySize size : GALLERY_SIZES) {
        const std::filesystem::path folder = std::filesystem::path(aDirectory) /
                                             (std::to_string(size.width) + "x" +
                                              std::to_string(size.height));
        std::error_code made;
        std::filesystem::create_directories(folder, made);
        if (made) {
            error = "cannot use '" + folder.string() + "': " + made.message();
            break;
        }
        for (const std::string& view : GalleryViews()) {
            const Platform::Result<Platform::Image> image = Shoot(view, size);
            if (!image) {
                error = image.Error();
                break;
            }
            const std::string file = (folder / (view + ".png")).string();
            if (const Platform::Result<void> saved = image->WritePng(file); !saved) {
                error = view + ": " + saved.Error();
                break;
            }
            written.push_back(file);
        }
        if (!error.empty()) {
            break;
        }
    }
    Platform::Graphics::Close();
    if (!error.empty()) {
        return Platform::Failure{error};
    }
    return written;
}

}  // namespace App

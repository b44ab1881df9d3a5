/*
 * Paints the UI's sprites on a few threads, packs them into one texture image and finds them by
 * name. The default atlas is made once: DrawInBackground may start it early, and the first call of
 * Default either takes over that work and waits for it or draws the atlas itself. The two agree
 * through one mutex-guarded record, so a start after Default has claimed the drawing does nothing.
 */
#include "platform/ui/SpriteAtlas.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace Platform {

namespace {

constexpr int ATLAS_WIDTH = 2048;
constexpr int PADDING = 2;  // transparent pixels between sprites against filtering bleed

int NextPowerOfTwo(int aValue) {
    int result = 1;
    while (result < aValue) {
        result *= 2;
    }
    return result;
}

}  // namespace

// The result is sized before any thread starts, so threads write to separate elements without a
// lock and the order of the paintings is kept. With aThreads 0 or 1 the calling thread paints
// alone.
std::vector<SpriteAtlas::Entry> Paint(const std::vector<SpritePainting>& aPaintings,
                                      unsigned aThreads) {
    std::vector<SpriteAtlas::Entry> sprites(aPaintings.size());
    // Each thread takes the next painting not yet taken; each sprite has its own place.
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < aPaintings.size(); i = next++) {
            sprites[i] = aPaintings[i]();
        }
    };
    std::vector<std::thread> helpers;
    for (unsigned i = 1; i < aThreads; ++i) {
        helpers.emplace_back(work);
    }
    work();
    // The helpers work on this function's locals by reference, so they must end before it returns.
    for (std::thread& helper : helpers) {
        helper.join();
    }
    return sprites;
}

glm::u8vec4 UiImage::At(int aX, int aY) const {
    const std::size_t i = (static_cast<std::size_t>(aY) * width + aX) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

namespace {

/// Painting the default sprites takes a few cores for a moment at start, not one for long.
constexpr unsigned PAINTING_THREADS = 4;

std::unique_ptr<SpriteAtlas> DrawDefault() {
    std::vector<SpritePainting> paintings = ShapeSprites();
    // Elements of an initializer list are const; the copy in `more` is what allows the paintings
    // to be moved out.
    for (std::vector<SpritePainting> more : {FlagSprites(), LookSprites()}) {
        for (SpritePainting& painting : more) {
            paintings.push_back(std::move(painting));
        }
    }
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, PAINTING_THREADS);
    return std::make_unique<SpriteAtlas>(Paint(paintings, threads));
}

/// The default atlas being drawn on another thread, until `Default` takes it.
struct BackgroundDrawing {
    std::mutex mutex;
    bool claimed = false;  // started, or `Default` asked first
    std::future<std::unique_ptr<SpriteAtlas>> atlas;
};

BackgroundDrawing& Background() {
    static BackgroundDrawing drawing;
    return drawing;
}

}  // namespace

void SpriteAtlas::DrawInBackground() {
    BackgroundDrawing& drawing = Background();
    const std::lock_guard lock(drawing.mutex);
    if (!drawing.claimed) {
        drawing.claimed = true;
        // Without std::launch::async the library could put the work off until get() is called, and
        // nothing would be drawn meanwhile.
        drawing.atlas = std::async(std::launch::async, &DrawDefault);
    }
}

const SpriteAtlas& SpriteAtlas::Default() {
    static const std::unique_ptr<SpriteAtlas> atlas = [] {
        std::future<std::unique_ptr<SpriteAtlas>> started;
        {
            BackgroundDrawing& drawing = Background();
            const std::lock_guard lock(drawing.mutex);
            drawing.claimed = true;
            // The future is taken under the lock but waited for outside it, so a concurrent
            // DrawInBackground does not block for the whole drawing. If nothing was started, the
            // future is invalid and the atlas is drawn here.
            started = std::move(drawing.atlas);
        }
        return started.valid() ? started.get() : DrawDefault();
    }();
    return *atlas;
}

SpriteAtlas::SpriteAtlas(std::vector<Entry> aEntries) {
    // Shelf packing, tallest first.
    std::vector<std::size_t> order(aEntries.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // Only indices are sorted, so places[i] still belongs to aEntries[i]. Equal heights keep their
    // given order, which makes the layout repeatable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return aEntries[a].pixels.height > aEntries[b].pixels.height;
    });
    std::vector<glm::ivec2> places(aEntries.size());
    int x = PADDING;
    int y = PADDING;
    int shelf = 0;
    for (std::size_t i : order) {
        const UiImage& pixels = aEntries[i].pixels;
        // Sprites 256 pixels wide start at x = 2, 260 and so on up to 1550; an eighth at 1808
        // would end past 2048 and opens a new shelf. A sprite may be at most 2044 pixels wide to
        // fit between the paddings.
        if (x + pixels.width + PADDING > ATLAS_WIDTH) {
            x = PADDING;
            y += shelf + PADDING;
            shelf = 0;
        }
        places[i] = {x, y};
        x += pixels.width + PADDING;
        shelf = std::max(shelf, pixels.height);
    }
    _image.width = ATLAS_WIDTH;
    _image.height = NextPowerOfTwo(y + shelf + PADDING);
    _image.rgba.assign(static_cast<std::size_t>(_image.width) * _image.height * 4, 0);
    const float w = static_cast<float>(_image.width);
    const float h = static_cast<float>(_image.height);
    for (std::size_t i = 0; i < aEntries.size(); ++i) {
        const UiImage& pixels = aEntries[i].pixels;
        for (int row = 0; row < pixels.height; ++row) {
            std::copy_n(
                pixels.rgba.begin() + static_cast<std::ptrdiff_t>(row) * pixels.width * 4,
                pixels.width * 4,
                _image.rgba.begin() +
                    (static_cast<std::ptrdiff_t>(places[i].y + row) * _image.width + places[i].x) *
                        4);
        }
        // For a sprite 256 pixels wide placed at x = 2, u runs from 2.5/2048 to 257.5/2048.
        SpriteInfo info;
        info.pixels = {pixels.width, pixels.height};
        info.size = info.pixels / std::max(aEntries[i].pixelsPerUnit, 1);
        info.border = aEntries[i].border;
        // Half a texel in from the edge, so filtering never reaches the padding.
        info.uv = {(places[i].x + 0.5f) / w, (places[i].y + 0.5f) / h,
                   (places[i].x + pixels.width - 0.5f) / w,
                   (places[i].y + pixels.height - 0.5f) / h};
        // Of two entries with the same name, the later one is found.
        _sprites[aEntries[i].name] = info;
    }
}

// The pointer refers into the map, so it lives no longer than the atlas.
const SpriteInfo* SpriteAtlas::Find(std::string_view aName) const {
    const auto found = _sprites.find(std::string(aName));
    return found != _sprites.end() ? &found->second : nullptr;
}

std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, info] : _sprites) {
        names.push_back(name);
    }
    // The map has no defined order; sorting gives the same list each time.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Platform

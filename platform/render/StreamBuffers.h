#pragma once

#include <GLES3/gl3.h>
#include <array>
#include <cstddef>
#include <vector>

namespace Platform::Gl {

/// Buffers whose contents are written anew every frame (instances, particles, the UI's
/// vertices), taken in turn from a ring of frames: a buffer filled in one frame is filled
/// again only `FRAMES` frames later, when the pictures that read it have been drawn and
/// shown. So filling one never waits for the rasteriser to finish the frame before (a
/// buffer rewritten while a queued draw still reads it would), and every upload of a frame
/// gets a buffer of its own.
class StreamBuffers {
public:
    /// The frame being filled, the frame being drawn, the frame being shown.
    static constexpr std::size_t FRAMES = 3;

    StreamBuffers() = default;
    StreamBuffers(const StreamBuffers&) = delete;
    StreamBuffers& operator=(const StreamBuffers&) = delete;

    /// The uploads from now on belong to the next frame of the ring.
    void NextFrame();
    /// Fills the frame's next buffer with `aBytes` from `aData` and leaves it bound to
    /// `aTarget`; valid for drawing until the ring comes round to this frame again.
    GLuint Upload(GLenum aTarget, const void* aData, std::size_t aBytes);
    /// Deletes the buffers; the owner calls it before the context goes.
    void Release();

private:
    std::array<std::vector<GLuint>, FRAMES> _frames;
    std::size_t _frame = 0;
    std::size_t _used = 0;  // buffers of the current frame handed out
};

}  // namespace Platform::Gl

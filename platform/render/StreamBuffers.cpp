/*
 * Hands out GL buffers from one list per ring frame; NextFrame moves to the next list and starts
 * again at its first buffer.
 */
#include "platform/render/StreamBuffers.h"

namespace Platform::Gl {

void StreamBuffers::NextFrame() {
    _frame = (_frame + 1) % FRAMES;
    _used = 0;
}

GLuint StreamBuffers::Upload(GLenum aTarget, const void* aData, std::size_t aBytes) {
    std::vector<GLuint>& buffers = _frames[_frame];
    // A list grows to the most uploads its frame has needed; later rounds reuse those buffers in
    // order.
    if (_used == buffers.size()) {
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        buffers.push_back(buffer);
    }
    const GLuint buffer = buffers[_used++];
    glBindBuffer(aTarget, buffer);
    glBufferData(aTarget, static_cast<GLsizeiptr>(aBytes), aBytes == 0 ? nullptr : aData,
                 GL_STREAM_DRAW);
    return buffer;
}

void StreamBuffers::Release() {
    for (std::vector<GLuint>& buffers : _frames) {
        if (!buffers.empty()) {
            glDeleteBuffers(static_cast<GLsizei>(buffers.size()), buffers.data());
        }
        buffers.clear();
    }
    // With the lists empty and the count at zero, a later Upload generates new buffers.
    _used = 0;
}

}  // namespace Platform::Gl

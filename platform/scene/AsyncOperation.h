#pragma once

#include <functional>

namespace Platform {

/// Priority of background loading handed to scene operations.
enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

template <class E>
class EnumNames;
/// Value names for content files ("Low", "BelowNormal", "Normal", "High").
void DescribeEnum(EnumNames<ThreadPriority>& aNames);

/// Progress of an asynchronous scene load or unload.
///
/// A load moves to 0.9 once its content is ready and waits there while activation is held
/// back; once activation is allowed its objects are created (progress 1) and the
/// operation reports done on the following frame. An unload destroys the scene's objects
/// on its first frame and reports done on the next.
class AsyncOperation {
public:
    [[nodiscard]] float Progress() const { return _progress; }
    [[nodiscard]] bool IsDone() const { return _isDone; }
    [[nodiscard]] bool AllowSceneActivation() const { return _allowSceneActivation; }
    void AllowSceneActivation(bool aAllow) { _allowSceneActivation = aAllow; }
    [[nodiscard]] ThreadPriority Priority() const { return _priority; }
    void Priority(ThreadPriority aPriority) { _priority = aPriority; }
    /// Called once, on the frame the operation becomes done.
    std::function<void()> completed;

private:
    friend class SceneManager;

    float _progress = 0.0f;
    bool _isDone = false;
    bool _allowSceneActivation = true;
    ThreadPriority _priority = ThreadPriority::Normal;
};

}  // namespace Platform

#pragma once

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/Current.h"
#include "platform/scene/Ref.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/RemoteSettings.h"

namespace Platform {

class SceneObject;

/// The writer thread behind `EventLog`: lines queued by the main thread, appended by the
/// thread, flushed per line, the file rotated at the size limit. A write that fails is
/// kept as one warning for the main thread to report.
class EventLogWriter {
public:
    EventLogWriter() = default;
    ~EventLogWriter();
    EventLogWriter(const EventLogWriter&) = delete;
    EventLogWriter& operator=(const EventLogWriter&) = delete;

    void Open(const std::filesystem::path& aFile);
    void Close();
    [[nodiscard]] bool IsOpen() const { return _thread.joinable(); }
    [[nodiscard]] const std::filesystem::path& Path() const { return _file; }
    void Queue(std::string aLine);
    void Flush();
    /// The failure the thread met since the last call (once per open file); empty if none.
    [[nodiscard]] std::string TakeFailure();

private:
    void Run();
    /// Appends one line (rotating first when it would pass the limit); false on failure.
    bool Append(const std::string& aLine, std::string& aFailure);

    std::filesystem::path _file;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _drained;
    std::deque<std::string> _queue;
    bool _stop = false;
    bool _busy = false;
    bool _failed = false;  // lines are dropped until the file is opened again
    std::string _failure;
    std::FILE* _out = nullptr;
    std::uintmax_t _size = 0;  // bytes in the file, rotated before passing the limit
};

/// The sdk module's state for one runtime: the event log, the stand-in SDKs, the advert
/// network and the configuration overrides.
struct SdkState : Current<SdkState> {
    SdkState();

    /// After the per-frame updates: hands over the advert network's reports and raises
    /// the configuration-updated notification once. The runtime adds it as a hook.
    void AfterUpdate();
    /// Reports the writer's failure, once, on the main thread.
    void ReportLogFailure();

    // Event log
    EventLogWriter writer;
    std::int64_t sessionId = 0;
    std::string deviceId;

    // Event analytics
    bool analyticsReady = false;
    bool analyticsLogging = false;
    std::map<std::string, std::string, std::less<>> onceUserProperties;

    // Advert network
    bool testNetwork = false;
    bool networkInitialized = false;
    AdNetworkListener* adListener = nullptr;
    bool loaded[3] = {false, false, false};
    AdFormat showing = AdFormat::Banner;  // Banner: no full-screen advert on screen
    std::string showingPlacement;
    /// Reports for the listener (null when none listens), handed over after the updates.
    std::vector<std::function<void(AdNetworkListener*)>> adReports;
    Ref<SceneObject> adView;      // the test network's full-screen placeholder
    Ref<SceneObject> bannerView;  // the test network's banner strip
    bool bannerShown = false;

    // Remote settings
    RemoteSettings::Values overrides;
    std::vector<std::pair<RemoteSettings::ListenerId, std::function<void()>>> configListeners;
    RemoteSettings::ListenerId nextListenerId = 1;
    bool configRaised = false;
};

}  // namespace Platform

#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

enum class RuntimePlatform {
    LinuxPlayer = 0,
    Android = 1,
    IPhonePlayer = 2,
    LinuxEditor = 3,
};

// Garbage-collector mode: a plain flag here (the loading sequence switches it off while it runs).
enum class GCMode {
    Disabled = 0,
    Enabled = 1,
    Manual = 2,
};

// What the application knows about itself and its device, and the application-level callbacks. All values
// are settable so tests and the command line can shape the device.
class Application {
public:
    static const std::string& version();
    static const std::string& identifier();
    static const std::string& productName();
    static const std::string& companyName();
    static RuntimePlatform platform();
    static bool isEditor();
    static bool isMobilePlatform();
    static bool isDebugBuild();
    static bool isPlaying();
    static bool isFocused();
    static bool isPaused();
    // System language name, for example "English".
    static const std::string& systemLanguage();
    static const std::string& deviceUniqueIdentifier();
    static NetworkReachability internetReachability();
    // Folder for the game's own files: as set, or else the per-user data folder of the game
    // ($XDG_DATA_HOME or ~/.local/share, then the identifier). dataPath is the shipped data (--data).
    static const std::string& persistentDataPath();
    static const std::string& dataPath();
    // Pages and files shipped beside the data (as set, or dataPath + "/StreamingAssets"), and a folder for
    // throw-away copies (as set, or the system's temporary folder, then the identifier).
    static std::string streamingAssetsPath();
    static std::string temporaryCachePath();
    static void SetStreamingAssetsPath(std::string value);
    static void SetTemporaryCachePath(std::string value);
    static int targetFrameRate();
    static void SetTargetFrameRate(int rate);

    static void SetVersion(std::string value);
    static void SetIdentifier(std::string value);
    static void SetProductName(std::string value);
    static void SetCompanyName(std::string value);
    static void SetPlatform(RuntimePlatform value);
    static void SetDebugBuild(bool value);
    static void SetSystemLanguage(std::string value);
    static void SetDeviceUniqueIdentifier(std::string value);
    static void SetInternetReachability(NetworkReachability value);
    static void SetPersistentDataPath(std::string value);
    static void SetDataPath(std::string value);

    // Opens an address with the system: http, https and mailto addresses and the store page's
    // "market://details?id=" address only; any other (and any with spaces or control characters) is logged and
    // dropped. Every opened address is recorded; the window backend hands it to the desktop, headless it is
    // only recorded.
    static void OpenURL(std::string_view url);
    static bool IsOpenableURL(std::string_view url);
    static const std::vector<std::string>& OpenedURLs();
    // The desktop's opener (set by the window backend; none headless).
    using UrlOpener = std::function<void(const std::string&)>;
    static void SetUrlOpener(UrlOpener opener);

    // Asks the host to quit at the end of the current frame (after the wants-to-quit handlers agree).
    static void Quit();

    // Garbage-collector mode flag.
    static GCMode gcMode();
    static void SetGCMode(GCMode mode);

    // The engine's own usage analytics and device statistics (switched off before the first scene).
    static bool engineAnalyticsEnabled();
    static void SetEngineAnalyticsEnabled(bool enabled);
    static bool deviceStatisticsEnabled();
    static void SetDeviceStatisticsEnabled(bool enabled);

    // Callbacks. Each Add returns an id for the matching Remove.
    using Handler = std::function<void()>;
    using BoolHandler = std::function<void(bool)>;
    using QuitQuery = std::function<bool()>;
    static std::size_t AddLowMemoryHandler(Handler handler);
    static void RemoveLowMemoryHandler(std::size_t id);
    static std::size_t AddFocusChangedHandler(BoolHandler handler);
    static void RemoveFocusChangedHandler(std::size_t id);
    static std::size_t AddPauseChangedHandler(BoolHandler handler);
    static void RemovePauseChangedHandler(std::size_t id);
    // A handler returning false keeps the application running.
    static std::size_t AddWantsToQuitHandler(QuitQuery handler);
    static void RemoveWantsToQuitHandler(std::size_t id);
    static std::size_t AddQuittingHandler(Handler handler);
    static void RemoveQuittingHandler(std::size_t id);

    // Used by the host: raise the callbacks in order of registration.
    static void RaiseLowMemory();
    static void RaiseFocusChanged(bool focused);
    static void RaisePauseChanged(bool paused);
    static bool RaiseWantsToQuit();
    static void RaiseQuitting();
    static bool QuitRequested();
    static void ClearQuitRequest();
    static void SetPlaying(bool playing);

    // Back to the defaults (and no handlers).
    static void Reset();
};

}  // namespace engine

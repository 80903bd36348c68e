/*
 * Holds the application's settings, flags and callback lists in one process-wide state that the
 * static methods read and write. Setters only store a value and notify nobody, while the Raise
 * methods call the handlers, and those for focus and pause store their flag first. Quitting is
 * split the same way: Quit leaves a request that the host reads, and the host then raises the quit
 * callbacks itself. Nothing here takes a lock.
 */
#include "engine/Application.hpp"

#include <utility>

#include "engine/Console.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "engine/Time.hpp"

#ifndef CORVANE_VERSION
#error "CORVANE_VERSION (the project's version) is set by the build"
#endif

namespace engine {
namespace {

// Handlers of one event in the order they were added. The id counter is passed in because all
// lists share it: if the first low-memory handler gets 1, a focus handler added next gets 2. An id
// therefore names one handler across the lists, and removing it from the wrong list does nothing.
template <class F>
struct HandlerList {
    std::vector<std::pair<std::size_t, F>> entries;

    std::size_t Add(F handler, std::size_t& nextId) {
        std::size_t id = nextId++;
        entries.emplace_back(id, std::move(handler));
        return id;
    }
    void Remove(std::size_t id) {
        std::erase_if(entries, [id](const auto& e) { return e.first == id; });
    }
    // A copy, so that handlers may add or remove handlers while being called.
    std::vector<F> Snapshot() const {
        // The copy fixes who is called in this round: a handler added meanwhile waits for the next
        // raise, and one removed meanwhile is still called this time. What a handler captures must
        // therefore outlive the round, not just its removal.
        std::vector<F> copy;
        copy.reserve(entries.size());
        for (const auto& e : entries) copy.push_back(e.second);
        return copy;
    }
};

// The initial values here are also what Reset returns to, so a new field needs a sensible default
// and then takes part in Reset without further code.
struct State {
    std::string version = CORVANE_VERSION;
    std::string identifier = "com.corvane.qor";
    std::string productName = "Qor";
    std::string companyName = "Corvane";
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    bool debugBuild = false;
    bool playing = false;
    bool focused = true;
    bool paused = false;
    std::string systemLanguage = "English";
    std::string deviceUniqueIdentifier = "00000000000000000000000000000000";
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::string persistentDataPath;
    std::string dataPath;
    std::vector<std::string> openedUrls;
    Application::UrlOpener urlOpener;
    GCMode gcMode = GCMode::Enabled;
    bool engineAnalytics = true;
    bool deviceStatistics = true;
    bool quitRequested = false;

    std::size_t nextId = 1;
    HandlerList<Application::Handler> lowMemory;
    HandlerList<Application::BoolHandler> focusChanged;
    HandlerList<Application::BoolHandler> pauseChanged;
    HandlerList<Application::QuitQuery> wantsToQuit;
    HandlerList<Application::Handler> quitting;
};

// Created on first use, so other static initializers may call Application before main starts.
State& state() {
    static State instance;
    return instance;
}

// One failing handler must not keep the others from hearing the news.
template <class F>
void callGuarded(F&& call) {
    // Exceptions are logged and end here, so a raise goes on to its next handler. The second catch
    // takes whatever is not a std::exception and passes it on as an exception pointer.
    try {
        call();
    } catch (const std::exception& e) {
        Console::LogException(e);
    } catch (...) {
        Console::LogException(std::current_exception());
    }
}

}  // namespace

// The string getters return references into the state, so a later setter or Reset changes what a
// kept reference shows. Copy the string to hold on to a value.
const std::string& Application::version() { return state().version; }
const std::string& Application::identifier() { return state().identifier; }
const std::string& Application::productName() { return state().productName; }
const std::string& Application::companyName() { return state().companyName; }
RuntimePlatform Application::platform() { return state().platform; }
bool Application::isEditor() { return state().platform == RuntimePlatform::LinuxEditor; }
bool Application::isMobilePlatform() {
    return state().platform == RuntimePlatform::Android || state().platform == RuntimePlatform::IPhonePlayer;
}
bool Application::isDebugBuild() { return state().debugBuild; }
bool Application::isPlaying() { return state().playing; }
bool Application::isFocused() { return state().focused; }
bool Application::isPaused() { return state().paused; }
const std::string& Application::systemLanguage() { return state().systemLanguage; }
const std::string& Application::deviceUniqueIdentifier() { return state().deviceUniqueIdentifier; }
NetworkReachability Application::internetReachability() { return state().reachability; }
const std::string& Application::persistentDataPath() {
    auto& s = state();
    // The default folder is worked out on the first read and then kept, so a later SetIdentifier
    // does not move it; set the identifier before anyone asks for the path. Setting an empty path
    // makes the next read work it out again.
    if (s.persistentDataPath.empty())
        s.persistentDataPath = PlayerPrefsStore::DefaultPath(s.identifier).parent_path().string();
    return s.persistentDataPath;
}
const std::string& Application::dataPath() { return state().dataPath; }
// The frame rate lives in Time, not in the state here, so Reset below leaves it as it is.
int Application::targetFrameRate() { return Time::targetFrameRate(); }
void Application::SetTargetFrameRate(int rate) { Time::SetTargetFrameRate(rate); }

void Application::SetVersion(std::string value) { state().version = std::move(value); }
void Application::SetIdentifier(std::string value) { state().identifier = std::move(value); }
void Application::SetProductName(std::string value) { state().productName = std::move(value); }
void Application::SetCompanyName(std::string value) { state().companyName = std::move(value); }
void Application::SetPlatform(RuntimePlatform value) { state().platform = value; }
void Application::SetDebugBuild(bool value) { state().debugBuild = value; }
void Application::SetSystemLanguage(std::string value) { state().systemLanguage = std::move(value); }
void Application::SetDeviceUniqueIdentifier(std::string value) { state().deviceUniqueIdentifier = std::move(value); }
void Application::SetInternetReachability(NetworkReachability value) { state().reachability = value; }
void Application::SetPersistentDataPath(std::string value) { state().persistentDataPath = std::move(value); }
void Application::SetDataPath(std::string value) { state().dataPath = std::move(value); }

bool Application::IsOpenableURL(std::string_view url) {
    // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 text, would otherwise
    // be negative and be refused as control characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    auto startsWith = [url](std::string_view prefix) {
        if (url.size() <= prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            char c = url[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != prefix[i]) return false;
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://") || startsWith("mailto:") ||
           startsWith("market://details?id=");
}

void Application::OpenURL(std::string_view url) {
    if (!IsOpenableURL(url)) {
        Console::LogWarning("Application.OpenURL: '" + std::string(url) +
                            "' is not an http, https, mailto or store address; it is not opened");
        return;
    }
    State& s = state();
    // Recorded before the opener is tried, so the entry exists with no opener set or when the
    // opener throws. The opener is given the stored string because it takes a std::string and the
    // argument is only a view.
    s.openedUrls.emplace_back(url);
    if (s.urlOpener) s.urlOpener(s.openedUrls.back());
}

void Application::SetUrlOpener(UrlOpener opener) { state().urlOpener = std::move(opener); }
const std::vector<std::string>& Application::OpenedURLs() { return state().openedUrls; }

// Only leaves a request, so the caller's code runs on normally. The request stays set until
// ClearQuitRequest or Reset.
void Application::Quit() { state().quitRequested = true; }
bool Application::QuitRequested() { return state().quitRequested; }
void Application::ClearQuitRequest() { state().quitRequested = false; }
void Application::SetPlaying(bool playing) { state().playing = playing; }

GCMode Application::gcMode() { return state().gcMode; }
void Application::SetGCMode(GCMode mode) { state().gcMode = mode; }
bool Application::engineAnalyticsEnabled() { return state().engineAnalytics; }
void Application::SetEngineAnalyticsEnabled(bool enabled) { state().engineAnalytics = enabled; }
bool Application::deviceStatisticsEnabled() { return state().deviceStatistics; }
void Application::SetDeviceStatisticsEnabled(bool enabled) { state().deviceStatistics = enabled; }

std::size_t Application::AddLowMemoryHandler(Handler handler) {
    return state().lowMemory.Add(std::move(handler), state().nextId);
}
void Application::RemoveLowMemoryHandler(std::size_t id) { state().lowMemory.Remove(id); }
std::size_t Application::AddFocusChangedHandler(BoolHandler handler) {
    return state().focusChanged.Add(std::move(handler), state().nextId);
}
void Application::RemoveFocusChangedHandler(std::size_t id) { state().focusChanged.Remove(id); }
std::size_t Application::AddPauseChangedHandler(BoolHandler handler) {
    return state().pauseChanged.Add(std::move(handler), state().nextId);
}
void Application::RemovePauseChangedHandler(std::size_t id) { state().pauseChanged.Remove(id); }
std::size_t Application::AddWantsToQuitHandler(QuitQuery handler) {
    return state().wantsToQuit.Add(std::move(handler), state().nextId);
}
void Application::RemoveWantsToQuitHandler(std::size_t id) { state().wantsToQuit.Remove(id); }
std::size_t Application::AddQuittingHandler(Handler handler) {
    return state().quitting.Add(std::move(handler), state().nextId);
}
void Application::RemoveQuittingHandler(std::size_t id) { state().quitting.Remove(id); }

void Application::RaiseLowMemory() {
    for (auto& handler : state().lowMemory.Snapshot()) callGuarded(handler);
}

void Application::RaiseFocusChanged(bool focused) {
    // Stored before the handlers run, so one that asks isFocused sees the new value. Handlers are
    // called on every raise, even when the value is unchanged.
    state().focused = focused;
    for (auto& handler : state().focusChanged.Snapshot()) callGuarded([&] { handler(focused); });
}

void Application::RaisePauseChanged(bool paused) {
    state().paused = paused;
    for (auto& handler : state().pauseChanged.Snapshot()) callGuarded([&] { handler(paused); });
}

bool Application::RaiseWantsToQuit() {
    // Every handler is asked, even after one has refused, so each may react to the attempt. With
    // no handlers the answer is yes, and a handler that throws counts as agreeing because agree is
    // left untouched: answers of true, a throw and false give false, while true and a throw give
    // true.
    bool agree = true;
    for (auto& handler : state().wantsToQuit.Snapshot())
        callGuarded([&] {
            if (!handler()) agree = false;
        });
    return agree;
}

void Application::RaiseQuitting() {
    for (auto& handler : state().quitting.Snapshot()) callGuarded(handler);
}

// Replacing the whole state also drops the handlers, the URL opener, the record of opened
// addresses and a pending quit request. Ids start at 1 again, so an id from before must not be
// used to remove a handler afterwards.
void Application::Reset() { state() = State{}; }

}  // namespace engine

#pragma once
// The maker's configuration file, fetched at every activation of the window: the game entries
// and their links go to the preference store, then the forced-update check runs.

#include "base/Console.h"

#include <memory>
#include <string>

namespace velmora {

class AFWrapper;
class MainQueue;
class NotificationCenter;
class PlatformUi;
class PreferenceStore;

class RemoteConfigFetch {
public:
    struct Context {
        const AFWrapper& fetcher;
        MainQueue& queue;
        PreferenceStore& store;
        NotificationCenter& notifications; // told configurationStored
        PlatformUi& ui;
        ConsoleSink console;
        std::string serverBase;    // scheme and host of the maker's web server
        std::string versionMember; // the member with the lowest version needing no update
        std::string ownVersion;    // this build's short version string
        std::string storePage;     // where "Update" leads
    };

    static constexpr const char* kPath = "/velmora/ads.json";

    explicit RemoteConfigFetch(Context context);

    // Starts one fetch and returns at once; its answer is applied on the main queue. A forced
    // update found while another screen covers the root shows as soon as the root shows again.
    // Nothing is fetched while the server is still the build's placeholder. A failed fetch, or
    // an answer that is not the maker's file, leaves everything as it was and only reaches the
    // console.
    void fetch();

private:
    // Shared with the fetches in flight, which may finish after this object is gone.
    std::shared_ptr<const Context> context_;
    // A forced-update alert is waiting for the root screen to show again (main thread only).
    std::shared_ptr<bool> updateWaiting_;
};

} // namespace velmora

#include "app/RemoteConfigFetch.h"

#include "base/BuildSettings.h"
#include "base/MainQueue.h"
#include "base/NotificationCenter.h"
#include "base/NotificationNames.h"
#include "lookup/http/AFWrapper.h"
#include "onboarding/ForcedUpdate.h"
#include "onboarding/RemoteConfiguration.h"

namespace velmora {

namespace {

// How often a forced update that found the root covered looks again.
constexpr double kUncoverPoll = 0.5;

// Shows the forced-update alert, or, while another screen covers the window's root, waits for
// the root to show again. One wait at a time, however many activations found the update due.
void showForcedUpdate(const std::shared_ptr<const RemoteConfigFetch::Context>& context,
                      const std::shared_ptr<bool>& waiting) {
    if (ForcedUpdate(context->ui, context->storePage).show()) {
        *waiting = false;
        return;
    }
    context->queue.postAfter(kUncoverPoll,
                             [context, waiting] { showForcedUpdate(context, waiting); });
}

void apply(const std::shared_ptr<const RemoteConfigFetch::Context>& context,
           const std::shared_ptr<bool>& waiting, const nlohmann::json& object) {
    std::string problem;
    const auto configuration = RemoteConfiguration::read(object, context->versionMember, problem);
    if (!configuration) {
        reportError(context->console, problem);
        return;
    }
    configuration->store(context->store);
    context->notifications.post(NotificationName::configurationStored);
    if (!configuration->needsUpdate(context->ownVersion) || *waiting)
        return;
    *waiting = true;
    showForcedUpdate(context, waiting);
}

} // namespace

RemoteConfigFetch::RemoteConfigFetch(Context context)
    : context_(std::make_shared<const Context>(std::move(context))),
      updateWaiting_(std::make_shared<bool>(false)) {}

void RemoteConfigFetch::fetch() {
    if (BuildSettings::isPlaceholder(context_->serverBase))
        return;
    context_->fetcher.fetchJsonObject(
        context_->serverBase + kPath,
        [context = context_, waiting = updateWaiting_](std::optional<nlohmann::json> object,
                                                       std::optional<NetworkError> error) {
            // The console, like the store, belongs to the main thread.
            if (error)
                context->queue.post([context, description = std::move(error->description)] {
                    reportError(context->console, description);
                });
            else
                context->queue.post([context, waiting, object = std::move(*object)] {
                    apply(context, waiting, object);
                });
        });
}

} // namespace velmora

#include "app/RemoteConfigFetch.h"

#include "base/BuildSettings.h"
#include "base/MainQueue.h"
#include "lookup/http/AFWrapper.h"
#include "onboarding/ForcedUpdate.h"
#include "onboarding/RemoteConfiguration.h"

namespace velmora {

namespace {

void apply(const RemoteConfigFetch::Context& context, const nlohmann::json& object) {
    std::string problem;
    const auto configuration = RemoteConfiguration::read(object, context.versionMember, problem);
    if (!configuration) {
        reportError(context.console, problem);
        return;
    }
    configuration->store(context.store);
    if (configuration->needsUpdate(context.ownVersion))
        ForcedUpdate(context.ui, context.storePage).show();
}

} // namespace

RemoteConfigFetch::RemoteConfigFetch(Context context)
    : context_(std::make_shared<const Context>(std::move(context))) {}

void RemoteConfigFetch::fetch() {
    if (BuildSettings::isPlaceholder(context_->serverBase))
        return;
    context_->fetcher.fetchJsonObject(
        context_->serverBase + kPath, [context = context_](std::optional<nlohmann::json> object,
                                                           std::optional<NetworkError> error) {
            // The console, like the store, belongs to the main thread.
            if (error)
                context->queue.post([context, description = std::move(error->description)] {
                    reportError(context->console, description);
                });
            else
                context->queue.post(
                    [context, object = std::move(*object)] { apply(*context, object); });
        });
}

} // namespace velmora

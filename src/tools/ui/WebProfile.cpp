#include "tools/ui/WebProfile.h"

#include <QQuickWebEngineProfile>
#include <QWebEngineCookieStore>

namespace velmora {

WebProfile::WebProfile() = default;
WebProfile::~WebProfile() = default;

QQuickWebEngineProfile* WebProfile::profile() {
    if (!profile_) {
        profile_ = std::make_unique<QQuickWebEngineProfile>();
        profile_->setOffTheRecord(true);
        profile_->setHttpCacheType(QQuickWebEngineProfile::NoCache);
        profile_->setPersistentCookiesPolicy(QQuickWebEngineProfile::NoPersistentCookies);
        profile_->cookieStore()->setCookieFilter(
            [](const QWebEngineCookieStore::FilterRequest&) { return false; });
    }
    return profile_.get();
}

QString WebProfile::downloadFolder() {
    if (!downloads_)
        downloads_ = std::make_unique<QTemporaryDir>();
    return downloads_->path();
}

} // namespace velmora

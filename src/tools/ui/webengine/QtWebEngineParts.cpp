// The Qt WebEngine side of WebEngineParts, built as a library of its own that the program loads
// with its first web page.

#include "tools/ui/WebEngineParts.h"

#include <QQuickWebEngineProfile>
#include <QWebEngineCookieStore>
#include <QWebEngineDownloadRequest>

namespace velmora {

namespace {

class QtWebEngineParts final : public WebEngineParts {
public:
    QObject* newProfile(QObject* parent) override {
        auto* profile = new QQuickWebEngineProfile(parent);
        profile->setOffTheRecord(true);
        profile->setHttpCacheType(QQuickWebEngineProfile::NoCache);
        profile->setPersistentCookiesPolicy(QQuickWebEngineProfile::NoPersistentCookies);
        // The policy above only keeps cookies off the disk; this filter turns down each one, so
        // none lasts in memory either.
        profile->cookieStore()->setCookieFilter(
            [](const QWebEngineCookieStore::FilterRequest&) { return false; });
        return profile;
    }

    QObject* newStoredProfile(const QString& folder, QObject* parent) override {
        auto* profile = new QQuickWebEngineProfile(parent);
        // A storage name makes it a profile on disk.
        profile->setStorageName(QStringLiteral("velmora-game"));
        profile->setOffTheRecord(false);
        profile->setPersistentStoragePath(folder);
        // The cache sits inside the storage folder: "/data/game" gives "/data/game/cache".
        profile->setCachePath(folder + QStringLiteral("/cache"));
        profile->setHttpCacheType(QQuickWebEngineProfile::DiskHttpCache);
        profile->setPersistentCookiesPolicy(QQuickWebEngineProfile::AllowPersistentCookies);
        return profile;
    }

    std::optional<Download> describe(QObject* request) const override {
        // The request comes as a plain QObject; null or another type fails the cast and gives an
        // empty result, on which WebPageVC::downloadOffered stops.
        const auto* download = qobject_cast<QWebEngineDownloadRequest*>(request);
        if (!download)
            return std::nullopt;
        return Download{download->url(), download->mimeType(), download->downloadFileName()};
    }

    void refuse(QObject* request) override {
        if (auto* download = qobject_cast<QWebEngineDownloadRequest*>(request))
            download->cancel();
    }

    void accept(QObject* request, const QString& folder, const QString& fileName, QObject* receiver,
                std::function<void(const QString& path)> completed) override {
        auto* download = qobject_cast<QWebEngineDownloadRequest*>(request);
        if (!download)
            return;
        // Folder and name must be set before accept(), after which Qt no longer lets them change.
        download->setDownloadDirectory(folder);
        download->setDownloadFileName(fileName);
        // With receiver as the context, Qt drops the connection when the page is destroyed, so
        // completed never calls into a dead page.
        QObject::connect(download, &QWebEngineDownloadRequest::isFinishedChanged, receiver,
                         [download, completed = std::move(completed)] {
                             // A cancelled or interrupted download finishes too; only a completed
                             // one reports its path, such as "/tmp/x/document-1.pdf".
                             if (download->state() == QWebEngineDownloadRequest::DownloadCompleted)
                                 completed(download->downloadDirectory() + '/' +
                                           download->downloadFileName());
                         });
        download->accept();
    }
};

} // namespace

} // namespace velmora

// C linkage keeps the exported name unmangled, so it must match webEnginePartsSymbol, by which
// loadWebEngineParts finds it.
extern "C" Q_DECL_EXPORT velmora::WebEngineParts* velmora_web_engine_parts() {
    // One object serves the whole process and belongs to the library; callers must not delete it.
    static velmora::QtWebEngineParts parts;
    return &parts;
}

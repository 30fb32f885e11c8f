#include "tools/ui/WebPageVC.h"

#include "tools/PdfDocument.h"
#include "tools/ui/WebEngineParts.h"
#include "tools/ui/WebProfile.h"

#include <QFile>
#include <QWebEngineLoadingInfo>

namespace velmora {

namespace {

// What may be a PDF document, fetched to find out: its bytes decide (beginsAsPdf). Portals
// serve their documents as any binary as often as by their own type, named as PDF files.
bool mayBePdf(const WebEngineParts::Download& download) {
    return download.mimeType == "application/pdf" ||
           download.url.path().endsWith(".pdf", Qt::CaseInsensitive) ||
           download.fileName.endsWith(".pdf", Qt::CaseInsensitive);
}

} // namespace

WebPageVC::WebPageVC(const ToolsScreenContext& context, WebProfile& profile, QUrl address,
                     QObject* parent)
    : QObject(parent), context_(context), profile_(profile), address_(std::move(address)),
      watch_(
          context.queue,
          [this] {
              loadStateChanged();
              emit loadChanged();
          },
          [this] { emit stopRequested(); }) {
    // The view starts loading as it is made: the indicator runs from the first frame.
    watch_.started();
    if (!profile_.parts()) {
        reportError(context_.console,
                    "web pages unavailable: " + profile_.loadError().toStdString());
        watch_.failed(PageLoadWatch::Failure::Unavailable);
    }
}

WebPageVC::~WebPageVC() = default;

QObject* WebPageVC::profile() const {
    return profile_.profile();
}

void WebPageVC::loadingChanged(int status, int errorDomain, int errorCode) {
    using Failure = PageLoadWatch::Failure;
    using Info = QWebEngineLoadingInfo;
    switch (static_cast<Info::LoadStatus>(status)) {
    case Info::LoadStartedStatus:
        watch_.started();
        break;
    case Info::LoadSucceededStatus:
    case Info::LoadStoppedStatus:
        watch_.finished();
        break;
    case Info::LoadFailedStatus:
        switch (static_cast<Info::ErrorDomain>(errorDomain)) {
        case Info::CertificateErrorDomain:
            watch_.failed(Failure::Certificate);
            break;
        case Info::HttpStatusCodeDomain:
            watch_.failed(Failure::Http, errorCode);
            break;
        case Info::HttpErrorDomain:
        case Info::ConnectionErrorDomain:
        case Info::DnsErrorDomain:
            // The engine's network error codes: no HTTP status among them.
            watch_.failed(Failure::Network, errorCode);
            break;
        default:
            // A navigation that turned into a download ends as aborted; the download's own
            // note says what happened to it.
            if (!downloadNote_.isEmpty())
                watch_.finished();
            else
                watch_.failed(Failure::Network);
            break;
        }
        break;
    }
}

void WebPageVC::retry() {
    retrying();
    emit reloadRequested();
}

void WebPageVC::downloadOffered(QObject* request) {
    WebEngineParts* parts = profile_.parts();
    const auto download = parts ? parts->describe(request) : std::nullopt;
    if (!download)
        return;
    const QString folder = mayBePdf(*download) ? profile_.downloadFolder() : QString();
    if (folder.isEmpty()) {
        parts->refuse(request);
        refuseDownload(download->fileName, download->url.toString());
        return;
    }
    parts->accept(request, folder, profile_.nextDocumentName(), this,
                  [this, offeredName = download->fileName](const QString& path) {
                      downloaded(path, offeredName);
                  });
}

void WebPageVC::downloaded(const QString& path, const QString& offeredName) {
    if (!beginsAsPdf(path.toStdString())) {
        QFile::remove(path);
        refuseDownload(offeredName, path + " is not a PDF document");
        return;
    }
    document_ = QUrl::fromLocalFile(path);
    emit showFile(document_);
}

void WebPageVC::refuseDownload(const QString& fileName, const QString& why) {
    reportError(context_.console, "download refused: " + why.toStdString());
    downloadNote_ = tr("Velmora shows web pages and PDF documents only; “%1” was not "
                       "downloaded.")
                        .arg(fileName);
    emit downloadNoteChanged();
}

bool WebPageVC::mayNavigate(const QUrl& url) const {
    return !url.isLocalFile() || (!document_.isEmpty() && url == document_);
}

} // namespace velmora

#include "tools/ui/WebPageVC.h"

#include "tools/ui/WebProfile.h"

#include <QFileInfo>
#include <QWebEngineDownloadRequest>

namespace velmora {

namespace {

bool isPdf(const QWebEngineDownloadRequest& download) {
    return download.mimeType() == "application/pdf" ||
           download.url().path().endsWith(".pdf", Qt::CaseInsensitive);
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
}

WebPageVC::~WebPageVC() = default;

QQuickWebEngineProfile* WebPageVC::profile() const {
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
        case Info::HttpErrorDomain:
            watch_.failed(Failure::Http, errorCode);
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

void WebPageVC::downloadOffered(QObject* object) {
    auto* download = qobject_cast<QWebEngineDownloadRequest*>(object);
    if (!download)
        return;
    if (!isPdf(*download)) {
        download->cancel();
        reportError(context_.console,
                    "download refused: " + download->url().toString().toStdString());
        downloadNote_ = tr("Velmora shows web pages and PDF documents only; “%1” was not "
                           "downloaded.")
                            .arg(download->downloadFileName());
        emit downloadNoteChanged();
        return;
    }
    download->setDownloadDirectory(profile_.downloadFolder());
    connect(download, &QWebEngineDownloadRequest::isFinishedChanged, this, [this, download] {
        if (download->state() == QWebEngineDownloadRequest::DownloadCompleted)
            emit showFile(QUrl::fromLocalFile(
                QFileInfo(download->downloadDirectory(), download->downloadFileName())
                    .absoluteFilePath()));
    });
    download->accept();
}

} // namespace velmora

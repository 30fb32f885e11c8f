#pragma once

#include "tools/PageLoadWatch.h"
#include "tools/ui/ToolsScreenContext.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace velmora {

class WebProfile;

// What the two web screens share: one page load followed to its end (a failure shows a plain
// message and Retry; 60 seconds without an end stop the load), and the rules for local files.
// A download offered as a PDF document is fetched into a private folder under a name of our
// own ending in ".pdf", and shown by the built-in PDF viewer only when its bytes begin as a PDF
// document's do; anything else is refused with a note. No page may go to any other local file.
class WebPageVC : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base of the web screens")
    Q_PROPERTY(QUrl address READ address CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY loadChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY loadChanged)
    Q_PROPERTY(QString message READ message NOTIFY loadChanged)
    Q_PROPERTY(QString downloadNote READ downloadNote NOTIFY downloadNoteChanged)
    // The shared web profile (a WebEngineProfile); null when Qt WebEngine could not be loaded,
    // and the page shows why.
    Q_PROPERTY(QObject* profile READ profile CONSTANT)
    Q_PROPERTY(bool tablet READ tablet CONSTANT)

public:
    WebPageVC(const ToolsScreenContext& context, WebProfile& profile, QUrl address,
              QObject* parent = nullptr);
    ~WebPageVC() override;

    const QUrl& address() const { return address_; }
    bool loading() const { return watch_.loading(); }
    bool failed() const { return watch_.state() == PageLoadWatch::State::Failed; }
    QString message() const { return QString::fromStdString(watch_.message()); }
    const QString& downloadNote() const { return downloadNote_; }
    QObject* profile() const;
    bool tablet() const { return context_.tablet; }

    // The web view's loadingChanged, for the main frame: the loading info's status, error
    // domain and error code (QWebEngineLoadingInfo's enums).
    Q_INVOKABLE void loadingChanged(int status, int errorDomain, int errorCode);
    Q_INVOKABLE void retry();
    // The profile's downloadRequested, while this page is the one on screen.
    Q_INVOKABLE void downloadOffered(QObject* download);
    // The view's navigationRequested: false for a local file other than the document shown.
    Q_INVOKABLE bool mayNavigate(const QUrl& url) const;

signals:
    void loadChanged();
    void downloadNoteChanged();
    // The view should stop loading (the time-out), load `address` again, or show a file.
    void stopRequested();
    void reloadRequested();
    void showFile(const QUrl& file);

private:
    void refuseDownload(const QString& fileName, const QString& why);
    void downloaded(const QString& path, const QString& offeredName);

protected:
    const ToolsScreenContext& context() const { return context_; }
    virtual void loadStateChanged() {}
    virtual void retrying() {}

private:
    ToolsScreenContext context_;
    WebProfile& profile_;
    QUrl address_;
    PageLoadWatch watch_;
    QString downloadNote_;
    // The downloaded document on screen, the one local file a page may show.
    QUrl document_;
};

} // namespace velmora

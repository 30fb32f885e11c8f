#pragma once
// The platform services on a desktop, for the QML layer (PlatformLayer.qml) to show: alerts as
// modal dialogs, the share sheet as copy-to-clipboard (and save-as for pictures) with a short
// confirmation, outside addresses through the desktop's handlers, the key click, and the
// full-window busy overlay. Requests are signals and properties; QML answers through the
// invokable methods. Handlers and completions run on the GUI thread via the main queue.

#include "base/Console.h"
#include "base/MainQueue.h"
#include "base/PlatformUi.h"
#include "base/ui/ClickSound.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>

namespace velmora {

class QtPlatformUi : public QObject, public PlatformUi {
    Q_OBJECT
    QML_NAMED_ELEMENT(PlatformServices)
    QML_UNCREATABLE("The application creates the platform services")
    Q_PROPERTY(bool loaderVisible READ loaderVisible NOTIFY loaderChanged)
    Q_PROPERTY(bool loaderDark READ loaderDark NOTIFY loaderChanged)
    // The loader of a request the person may give up on, once it has shown for a while.
    Q_PROPERTY(bool loaderCancelOffered READ loaderCancelOffered NOTIFY loaderChanged)

public:
    struct Options {
        // Whether the loader is drawn white on dark ("DarkDefault"); read at every showLoader.
        std::function<bool()> darkAppearance;
        // Whether the desktop has a handler for mailto: addresses.
        std::function<bool()> mailHandlerExists;
        // Where the platform's own notes go (a declined store review request).
        ConsoleSink console;
        QUrl clickSample;
        // The window alerts go over, once it exists.
        std::function<std::optional<KeyWindow>()> keyWindow;
    };

    QtPlatformUi(MainQueue& queue, Options options, QObject* parent = nullptr);

    void presentAlert(const std::string& title, const std::string& message,
                      std::vector<AlertAction> actions, const std::string& presenter) override;
    void presentShareSheet(std::vector<ShareItem> items, const std::string& presenter,
                           std::optional<ShareAnchor> anchor,
                           std::function<void()> completion) override;
    bool canOpenExternal(const std::string& address) override;
    void openExternal(const std::string& address, std::function<void(bool)> completion) override;
    void requestStoreReview() override;
    bool canSendMail() override;
    void impact(ImpactStyle style) override;
    void playSystemSound(int soundId) override;
    void showLoader() override;
    void hideLoader() override;
    void showCancellableLoader(std::function<void()> cancel) override;
    std::optional<KeyWindow> keyWindow() override;
    bool hasForegroundActiveWindowScene() override;

    // Loads the audio backend ahead of the first key, once the window is up.
    void warmUpSound() { click_.warmUp(); }

    bool loaderVisible() const { return loaderVisible_; }
    bool loaderDark() const { return loaderDark_; }
    bool loaderCancelOffered() const { return loaderCancelOffered_; }

    // The window's platform layer exists now: what was asked for before it reaches it.
    Q_INVOKABLE void layerReady();
    // QML answers.
    Q_INVOKABLE void chooseAlertAction(int alertId, int actionIndex);
    Q_INVOKABLE void finishImageShare(int shareId, const QUrl& saveTo);
    // Cancel on the loader (a click or Escape), once offered.
    Q_INVOKABLE void cancelLoader();

    // Whether an address may leave the application: http, https and mailto only.
    static bool isExternalAddress(const QUrl& url);

signals:
    // escapeAction: the action Escape chooses, -1 for none.
    void alertRequested(int alertId, const QString& title, const QString& message,
                        const QStringList& actionTitles, const QList<bool>& cancelStyles,
                        const QList<bool>& destructiveStyles, int escapeAction);
    void toastRequested(const QString& text);
    // A save dialog for a shared picture, opening in `folder` with `suggestedFile` named.
    void imageSaveRequested(int shareId, const QUrl& folder, const QUrl& suggestedFile);
    void loaderChanged();

private:
    MainQueue& queue_;
    Options options_;
    ClickSound click_;
    // Requests made before the layer was ready, replayed in order when it is.
    void whenLayerReady(std::function<void()> request);
    bool layerReady_ = false;
    std::vector<std::function<void()>> pending_;
    bool loaderVisible_ = false;
    bool loaderDark_ = true;
    int loaderShown_ = 0;
    std::function<void()> loaderCancel_;
    bool loaderCancelOffered_ = false;
    int nextId_ = 1;
    std::map<int, std::vector<AlertAction>> alerts_;
    struct PendingImage {
        QImage image;
        std::function<void()> completion;
    };
    std::map<int, PendingImage> images_;
};

// True when the desktop names a default handler for mailto: addresses (xdg-mime).
bool desktopHasMailHandler();
// Hands a mailto: address to the desktop's handler (xdg-open); false when it could not start.
bool launchDesktopMailHandler(const QUrl& address);

} // namespace velmora

#include "base/ui/QtPlatformUi.h"

#include "base/WholeFile.h"
#include "base/ui/CoreText.h"
#include "base/ui/SaveFiles.h"

#include <QBuffer>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPointer>
#include <QStandardPaths>

namespace velmora {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

QImage toQImage(const GrayImage& gray) {
    if (gray.width <= 0 || gray.height <= 0 ||
        gray.pixels.size() < static_cast<size_t>(gray.width) * static_cast<size_t>(gray.height))
        return {};
    QImage image(gray.width, gray.height, QImage::Format_Grayscale8);
    for (int y = 0; y < gray.height; ++y)
        std::copy_n(gray.pixels.data() + static_cast<size_t>(y) * gray.width, gray.width,
                    image.scanLine(y));
    return image;
}

// Writes the picture as PNG, whole or not at all; the reason when it could not. The save sheet
// asked before a file is replaced.
QString writePng(const QImage& image, const QString& path) {
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    QImageWriter writer(&png, "png");
    if (!writer.write(image))
        return writer.errorString();
    std::string reason;
    if (writeWholeFile(QFile::encodeName(path).toStdString(), png.data().toStdString(), true,
                       reason) != WholeFileWrite::written)
        return QString::fromStdString(reason);
    return {};
}

} // namespace

QtPlatformUi::QtPlatformUi(MainQueue& queue, Options options, QObject* parent)
    : QObject(parent), queue_(queue), options_(std::move(options)), click_(options_.clickSample) {}

namespace {

// What Escape chooses in an alert: the cancel action, or a lone action that only closes it;
// nothing when the only way out does something (a forced update's "Update"), or when no action
// is the cancel one.
int escapeAction(const std::vector<AlertAction>& actions) {
    for (size_t i = 0; i < actions.size(); ++i)
        if (actions[i].style == AlertAction::Style::Cancel)
            return actions.size() == 1 && actions[i].handler ? -1 : static_cast<int>(i);
    return actions.size() == 1 && !actions[0].handler ? 0 : -1;
}

} // namespace

void QtPlatformUi::presentAlert(const std::string& title, const std::string& message,
                                std::vector<AlertAction> actions, const std::string&) {
    // On a desktop every alert is modal to the one window, whichever screen asked for it.
    const int id = nextId_++;
    QStringList titles;
    QList<bool> cancel;
    QList<bool> destructive;
    for (const auto& action : actions) {
        titles << coreText(action.title);
        cancel << (action.style == AlertAction::Style::Cancel);
        destructive << (action.style == AlertAction::Style::Destructive);
    }
    const int escape = escapeAction(actions);
    alerts_[id] = std::move(actions);
    whenLayerReady([this, id, title = coreText(title), message = coreText(message), titles, cancel,
                    destructive, escape] {
        emit alertRequested(id, title, message, titles, cancel, destructive, escape);
    });
}

void QtPlatformUi::whenLayerReady(std::function<void()> request) {
    if (layerReady_)
        request();
    else
        pending_.push_back(std::move(request));
}

void QtPlatformUi::layerReady() {
    layerReady_ = true;
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& request : pending)
        request();
}

void QtPlatformUi::chooseAlertAction(int alertId, int actionIndex) {
    auto it = alerts_.find(alertId);
    if (it == alerts_.end())
        return;
    std::vector<AlertAction> actions = std::move(it->second);
    alerts_.erase(it);
    if (actionIndex < 0 || actionIndex >= static_cast<int>(actions.size()))
        return;
    // The dialog has closed by now; the handler runs after it, as a separate main-queue task.
    if (auto handler = actions[static_cast<size_t>(actionIndex)].handler)
        queue_.post(std::move(handler));
}

void QtPlatformUi::presentShareSheet(std::vector<ShareItem> items, const std::string&,
                                     std::optional<ShareAnchor>, std::function<void()> completion) {
    // The desktop has no share sheet: texts and addresses go to the clipboard, a picture goes to
    // the clipboard and is offered for saving. A tablet anchor has no meaning here.
    QStringList texts;
    QImage image;
    QString pictureName;
    for (const auto& item : items) {
        if (item.kind == ShareItem::Kind::Image) {
            image = toQImage(item.image);
            pictureName = QDir::cleanPath(qs(item.text)).section('/', -1);
        } else {
            texts << qs(item.text);
        }
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!image.isNull()) {
        clipboard->setImage(image);
        const int id = nextId_++;
        images_[id] = {image, std::move(completion)};
        const QString folder = SaveFiles::userFolder(QStandardPaths::PicturesLocation);
        if (pictureName.isEmpty() || pictureName == "." || pictureName == "..")
            pictureName = "velmora";
        const QUrl suggested = QUrl::fromLocalFile(QDir(folder).filePath(pictureName + ".png"));
        whenLayerReady([this, id, folder, suggested] {
            emit imageSaveRequested(id, QUrl::fromLocalFile(folder), suggested);
        });
        return;
    }
    clipboard->setText(texts.join('\n'));
    const QString confirmation =
        texts.join("").isEmpty() ? tr("Nothing to copy") : tr("Copied to clipboard");
    whenLayerReady([this, confirmation] { emit toastRequested(confirmation); });
    if (completion)
        queue_.post(std::move(completion));
}

void QtPlatformUi::finishImageShare(int shareId, const QUrl& saveTo) {
    auto it = images_.find(shareId);
    if (it == images_.end())
        return;
    PendingImage pending = std::move(it->second);
    images_.erase(it);
    if (saveTo.isLocalFile()) {
        QString path = saveTo.toLocalFile();
        if (QFileInfo(path).suffix().isEmpty())
            path += ".png";
        const QString error = writePng(pending.image, path);
        emit toastRequested(
            error.isEmpty() ? tr("Saved to %1").arg(QDir::toNativeSeparators(path))
                            : tr("Could not save %1: %2").arg(QFileInfo(path).fileName(), error));
    } else {
        emit toastRequested(tr("Picture copied to clipboard"));
    }
    if (pending.completion)
        queue_.post(std::move(pending.completion));
}

bool QtPlatformUi::isExternalAddress(const QUrl& url) {
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == "mailto")
        return !url.path().isEmpty();
    return (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

bool QtPlatformUi::canOpenExternal(const std::string& address) {
    return isExternalAddress(QUrl(qs(address), QUrl::StrictMode));
}

void QtPlatformUi::openExternal(const std::string& address, std::function<void(bool)> completion) {
    const QUrl url(qs(address), QUrl::StrictMode);
    // Anything but a web or mail address stays inside, even when a caller skipped the check:
    // handing file: or custom schemes to the desktop would run other programs.
    const bool opened =
        isExternalAddress(url) && (QDesktopServices::openUrl(url) || launchDesktopMailHandler(url));
    if (completion)
        queue_.post([completion = std::move(completion), opened] { completion(opened); });
}

void QtPlatformUi::requestStoreReview() {
    // A review request is one the system may decline, and a desktop has no rating prompt to
    // show: opening the store page here would start a browser nobody asked for and take the
    // keyboard. People rate through "Rate Us", which opens the page on their word.
    if (options_.console)
        options_.console("Store review request declined: this desktop has no rating prompt");
}

bool QtPlatformUi::canSendMail() {
    return options_.mailHandlerExists ? options_.mailHandlerExists() : false;
}

void QtPlatformUi::impact(ImpactStyle) {
    // Desktops have no haptic engine.
}

void QtPlatformUi::playSystemSound(int soundId) {
    constexpr int keyboardClick = 1105;
    if (soundId == keyboardClick)
        click_.play();
}

void QtPlatformUi::showLoader() {
    loaderDark_ = options_.darkAppearance ? options_.darkAppearance() : true;
    loaderVisible_ = true;
    ++loaderShown_;
    loaderCancel_ = nullptr;
    loaderCancelOffered_ = false;
    emit loaderChanged();
}

void QtPlatformUi::showCancellableLoader(std::function<void()> cancel) {
    showLoader();
    loaderCancel_ = std::move(cancel);
    // Offered only once a wait has gone on long enough to be worth giving up.
    QPointer<QtPlatformUi> self(this);
    queue_.postAfter(kLoaderCancelDelay, [self, shown = loaderShown_] {
        if (!self || self->loaderShown_ != shown || !self->loaderVisible_ || !self->loaderCancel_)
            return;
        self->loaderCancelOffered_ = true;
        emit self->loaderChanged();
    });
}

void QtPlatformUi::cancelLoader() {
    if (!loaderCancelOffered_ || !loaderCancel_)
        return;
    auto cancel = std::move(loaderCancel_);
    loaderCancel_ = nullptr;
    cancel();
}

void QtPlatformUi::hideLoader() {
    loaderCancel_ = nullptr;
    if (!loaderVisible_)
        return;
    loaderVisible_ = false;
    loaderCancelOffered_ = false;
    emit loaderChanged();
}

} // namespace velmora

namespace velmora {

std::optional<KeyWindow> QtPlatformUi::keyWindow() {
    return options_.keyWindow ? options_.keyWindow() : std::nullopt;
}

bool QtPlatformUi::hasForegroundActiveWindowScene() {
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

} // namespace velmora

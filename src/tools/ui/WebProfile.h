#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace velmora {

class WebEngineParts;

// A web profile, made when the first page that uses it opens, with Qt WebEngine's libraries.
// Without a storage folder it is the tools pages' one: off the record, without a cache and
// refusing every cookie (WebEngineParts). With one, it keeps cache and cookies there (the game
// page's, whose games keep scores and state). PDF documents offered as downloads go to a folder
// private to the user (0700), under names of our own, and the folder is removed when the program
// ends.
class WebProfile {
public:
    // How Qt WebEngine's parts are loaded (loadWebEngineParts); null, with the reason, when
    // they cannot be.
    using PartsLoader = std::function<WebEngineParts*(QString& error)>;

    explicit WebProfile(QString storageFolder = {}, PartsLoader loadParts = {});
    ~WebProfile();

    // The profile (a QQuickWebEngineProfile); null when Qt WebEngine could not be loaded, and
    // loadError() says why.
    QObject* profile();
    // Qt WebEngine's C++ side; null as profile() is.
    WebEngineParts* parts();
    const QString& loadError() const { return loadError_; }
    // Empty when no such folder can be made.
    QString downloadFolder();
    // A name for the next downloaded document, new in this run: "document-3.pdf".
    QString nextDocumentName();

private:
    QString storageFolder_;
    PartsLoader loadParts_;
    WebEngineParts* parts_ = nullptr;
    QString loadError_;
    std::unique_ptr<QObject> profile_;
    std::unique_ptr<QTemporaryDir> downloads_;
    int documents_ = 0;
};

} // namespace velmora

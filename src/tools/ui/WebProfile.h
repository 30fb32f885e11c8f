#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace velmora {

class WebEngineParts;

// The one web profile of the tools pages, made when the first page opens, with Qt WebEngine's
// libraries: off the record, without a cache and refusing every cookie (WebEngineParts). PDF
// documents offered as downloads go to a folder private to the user (0700), under names of our
// own, and the folder is removed when the program ends.
class WebProfile {
public:
    WebProfile();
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
    WebEngineParts* parts_ = nullptr;
    QString loadError_;
    std::unique_ptr<QObject> profile_;
    std::unique_ptr<QTemporaryDir> downloads_;
    int documents_ = 0;
};

} // namespace velmora

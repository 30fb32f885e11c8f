#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace velmora {

// What the tools' C++ needs of Qt WebEngine, behind an interface. The program does not link Qt
// WebEngine: its libraries take longer to load than the rest of the program together, so they
// are loaded with the first web page, from the library velmora_web_engine, and not at start-up.
class WebEngineParts {
public:
    struct Download {
        QUrl url;
        QString mimeType;
        QString fileName;
    };

    virtual ~WebEngineParts() = default;

    // A new off-the-record web profile, a child of `parent`, without a cache and refusing every
    // cookie, so each page is fetched afresh and nothing of a visit is kept or sent again.
    virtual QObject* newProfile(QObject* parent) = 0;
    // A new web profile, a child of `parent`, that keeps its cache, cookies and site storage in
    // `folder` from one run to the next, as pages that remember their state need.
    virtual QObject* newStoredProfile(const QString& folder, QObject* parent) = 0;
    // `request` read as a download offer; nothing when it is none.
    virtual std::optional<Download> describe(QObject* request) const = 0;
    virtual void refuse(QObject* request) = 0;
    // Fetches into `folder` under `fileName` (never the name the server gave); `completed`
    // hears the file once it is complete, while `receiver` lives.
    virtual void accept(QObject* request, const QString& folder, const QString& fileName,
                        QObject* receiver, std::function<void(const QString& path)> completed) = 0;
};

// The parts, loaded once per process; null, with the reason in `error`, when they cannot be.
WebEngineParts* loadWebEngineParts(QString& error);

// The one function the library exports.
inline constexpr const char* webEnginePartsSymbol = "velmora_web_engine_parts";

} // namespace velmora

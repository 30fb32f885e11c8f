#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class QQuickWebEngineProfile;

namespace velmora {

// The one web profile of the tools pages, made when the first page opens: off the record,
// without a cache and refusing every cookie, so each page is fetched afresh and nothing of a
// visit is kept or sent again. PDF documents offered as downloads go to a private folder that
// is removed when the program ends.
class WebProfile {
public:
    WebProfile();
    ~WebProfile();

    QQuickWebEngineProfile* profile();
    QString downloadFolder();

private:
    std::unique_ptr<QQuickWebEngineProfile> profile_;
    std::unique_ptr<QTemporaryDir> downloads_;
};

} // namespace velmora

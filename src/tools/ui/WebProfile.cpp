#include "tools/ui/WebProfile.h"

#include "tools/ui/WebEngineParts.h"

namespace velmora {

WebProfile::WebProfile() = default;
WebProfile::~WebProfile() = default;

WebEngineParts* WebProfile::parts() {
    if (!parts_)
        parts_ = loadWebEngineParts(loadError_);
    return parts_;
}

QObject* WebProfile::profile() {
    if (!profile_ && parts())
        profile_.reset(parts_->newProfile(nullptr));
    return profile_.get();
}

QString WebProfile::downloadFolder() {
    // QTemporaryDir makes the folder with mode 0700.
    if (!downloads_)
        downloads_ = std::make_unique<QTemporaryDir>();
    return downloads_->isValid() ? downloads_->path() : QString();
}

QString WebProfile::nextDocumentName() {
    return QStringLiteral("document-%1.pdf").arg(++documents_);
}

} // namespace velmora

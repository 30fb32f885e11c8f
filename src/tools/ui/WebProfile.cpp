/*
 * Makes the engine parts, the profile and the download folder on first use and keeps them for
 * later calls.
 */
#include "tools/ui/WebProfile.h"

#include "tools/ui/WebEngineParts.h"

namespace velmora {

WebProfile::WebProfile(QString storageFolder, PartsLoader loadParts)
    : storageFolder_(std::move(storageFolder)),
      loadParts_(loadParts ? std::move(loadParts) : PartsLoader(loadWebEngineParts)) {}
WebProfile::~WebProfile() = default;

WebEngineParts* WebProfile::parts() {
    // A null result is not remembered: the next call asks the loader again.
    if (!parts_)
        parts_ = loadParts_(loadError_);
    return parts_;
}

QObject* WebProfile::profile() {
    // parts() must run first, as it fills parts_ used below; profile_ is the sole owner, hence no
    // parent.
    if (!profile_ && parts())
        profile_.reset(storageFolder_.isEmpty()
                           ? parts_->newProfile(nullptr)
                           : parts_->newStoredProfile(storageFolder_, nullptr));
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

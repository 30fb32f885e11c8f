#pragma once

#include "lookup/OwnGstin.h"
#include "lookup/ui/ActionLook.h"
#include "lookup/ui/DetailRowsModel.h"
#include "lookup/ui/GSTQRVC.h"
#include "lookup/ui/GstinFieldController.h"
#include "lookup/ui/LookupScreenContext.h"

#include <nlohmann/json.hpp>

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// My GSTIN: keeps the user's own taxpayer record under "myGST", shows its details and turns the
// GSTIN in the field into a QR code on a bottom sheet.
class MyGSTVC : public velmora::GstinFieldController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by LookupScreens")
    Q_PROPERTY(velmora::ActionLook addLook READ addLook NOTIFY buttonsChanged)
    // True once a GSTIN is stored: the add button then reads "Update GSTIN".
    Q_PROPERTY(bool addReadsUpdate READ addReadsUpdate NOTIFY buttonsChanged)
    Q_PROPERTY(velmora::ActionLook generateLook READ generateLook NOTIFY buttonsChanged)
    Q_PROPERTY(velmora::DetailRowsModel* details READ details CONSTANT)
    Q_PROPERTY(bool tablet READ tablet CONSTANT)

public:
    // The tags of the two buttons that share buttonTapped.
    enum Tag { AddTag = 1, GenerateTag = 2 };
    Q_ENUM(Tag)

    explicit MyGSTVC(const LookupScreenContext& context, QObject* parent = nullptr);

    ActionLook addLook() const { return ActionLook::from(buttons_.add); }
    bool addReadsUpdate() const { return buttons_.addReadsUpdate; }
    ActionLook generateLook() const { return ActionLook::from(buttons_.generate); }
    DetailRowsModel* details() { return &details_; }
    bool tablet() const { return context_.tablet; }
    const std::string& gstNumber() const { return gstNumber_; }

    // Tag 1 looks the field's GSTIN up and stores it; any other tag shows its QR code.
    Q_INVOKABLE void buttonTapped(int tag);

signals:
    void buttonsChanged();
    // Present the QR sheet; its QML takes ownership of `sheet`.
    void presentQr(velmora::GSTQRVC* sheet);

private:
    void load();
    void textEdited() override;
    void added(const nlohmann::json& answer);
    void showQrCode();
    void showInvalidGstin();
    void setButtons(const MyGstinButtons& buttons);

    LookupScreenContext context_;
    std::string gstNumber_;
    MyGstinButtons buttons_;
    DetailRowsModel details_;
};

} // namespace velmora

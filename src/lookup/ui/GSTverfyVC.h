#pragma once

#include "lookup/ui/ActionLook.h"
#include "lookup/ui/GstinFieldController.h"
#include "lookup/ui/LookupScreenContext.h"
#include "lookup/ui/PageViewVC.h"
#include "lookup/ui/SavedLookupsModel.h"

#include <nlohmann/json.hpp>

#include <QtQml/qqmlregistration.h>

namespace velmora {

// The GSTIN search screen: looks up the typed GSTIN, saves each taxpayer found in the list under
// "gstArray" (newest shown first) and opens the details of a found or chosen taxpayer.
class GSTverfyVC : public velmora::GstinFieldController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by LookupScreens")
    Q_PROPERTY(velmora::ActionLook searchLook READ searchLook NOTIFY searchLookChanged)
    Q_PROPERTY(bool tableVisible READ tableVisible NOTIFY tableVisibleChanged)
    Q_PROPERTY(velmora::SavedLookupsModel* rows READ rows CONSTANT)
    Q_PROPERTY(bool tablet READ tablet CONSTANT)

public:
    explicit GSTverfyVC(const LookupScreenContext& context, QObject* parent = nullptr);

    ActionLook searchLook() const { return searchLook_; }
    bool tableVisible() const { return tableVisible_; }
    SavedLookupsModel* rows() { return &rows_; }
    bool tablet() const { return context_.tablet; }

    // Every time the screen is about to be shown: the list as stored now.
    Q_INVOKABLE void viewWillAppear();
    Q_INVOKABLE void searchTapped();
    Q_INVOKABLE void selectRow(int row);
    // Asks whether to remove the row's taxpayer from the saved list, and does so on "Delete".
    Q_INVOKABLE void deleteRow(int row);

signals:
    void searchLookChanged();
    void tableVisibleChanged();
    // Push the details screen; its QML page takes ownership of `details`.
    void showDetails(velmora::PageViewVC* details);

private:
    void textEdited() override;
    void found(const nlohmann::json& answer, const std::string& typed);
    void openDetails(const nlohmann::json& record);
    void reloadRows();
    void setTableVisible(bool visible);

    LookupScreenContext context_;
    SavedLookupsModel rows_;
    ActionLook searchLook_;
    bool tableVisible_ = false;
};

} // namespace velmora

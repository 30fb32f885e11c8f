#pragma once

#include "lookup/FilingHistory.h"
#include "lookup/ui/DetailRowsModel.h"
#include "lookup/ui/FilingRowsModel.h"
#include "lookup/ui/LookupScreenContext.h"

#include <nlohmann/json.hpp>

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace velmora {

// The details of one taxpayer: the nine registration rows on the first segment, the return
// filings on the second, fetched whenever that segment is chosen while the list is empty.
class PageViewVC : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the search screen")
    // The record's "name", else its "lgnm" (the portal's key form).
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(int selectedSegment READ selectedSegment NOTIFY selectedSegmentChanged)
    Q_PROPERTY(bool isFill READ isFill NOTIFY selectedSegmentChanged)
    Q_PROPERTY(velmora::DetailRowsModel* details READ details CONSTANT)
    Q_PROPERTY(velmora::FilingRowsModel* filings READ filings CONSTANT)
    // True once a source has answered with a filing list, even an empty one.
    Q_PROPERTY(bool filingsAnswered READ filingsAnswered NOTIFY filingsAnsweredChanged)
    // Why the last fetch brought no list, for the person; empty while none failed.
    Q_PROPERTY(QString filingsFailure READ filingsFailure NOTIFY filingsFailureChanged)
    Q_PROPERTY(bool tablet READ tablet CONSTANT)

public:
    PageViewVC(const LookupScreenContext& context, nlohmann::json record,
               QObject* parent = nullptr);
    ~PageViewVC() override;

    const QString& title() const { return title_; }
    int selectedSegment() const { return segment_; }
    bool isFill() const { return segment_ == 1; }
    DetailRowsModel* details() { return &details_; }
    FilingRowsModel* filings() { return &filings_; }
    bool filingsAnswered() const { return filingsAnswered_; }
    const QString& filingsFailure() const { return filingsFailure_; }
    bool tablet() const { return context_.tablet; }

    const nlohmann::json& gstDict() const { return gstDict_; }
    const std::string& strGSTnumber() const { return strGSTnumber_; }

    // 0: registration details, 1: filings.
    Q_INVOKABLE void segmentTapped(int segment);
    // Retry after a failed fetch: fetches the filings again.
    Q_INVOKABLE void retryFilings();

signals:
    void selectedSegmentChanged();
    void filingsAnsweredChanged();
    void filingsFailureChanged();

private:
    class Filings;
    void reloadFilings();
    void filingsFailed(FilingFailure why);
    void setFilingsFailure(const QString& failure);

    LookupScreenContext context_;
    nlohmann::json gstDict_;
    std::string strGSTnumber_;
    QString title_;
    int segment_ = 0;
    bool filingsAnswered_ = false;
    QString filingsFailure_;
    DetailRowsModel details_;
    FilingRowsModel filings_;
    // Shared with the fetch only weakly: an answer after the screen has gone finds nothing.
    std::shared_ptr<Filings> fillState_;
};

} // namespace velmora

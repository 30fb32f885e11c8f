#include "lookup/ui/PageViewVC.h"

#include "lookup/TaxpayerRecord.h"
#include "lookup/ui/JsonText.h"

namespace velmora {

class PageViewVC::Filings final : public FilingScreen {
public:
    explicit Filings(PageViewVC& screen) : screen_(screen) {}
    std::string presenterName() const override { return "PageViewVC"; }
    void reloadRows() override { screen_.reloadFilings(); }
    void loadFailed(FilingFailure why) override { screen_.filingsFailed(why); }

private:
    PageViewVC& screen_;
};

namespace {

// The legal name, under the service's key or the portal's.
QString titleOf(const nlohmann::json& record) {
    QString name = stringMember(record, "name");
    return name.isEmpty() ? stringMember(record, "lgnm") : name;
}

} // namespace

PageViewVC::PageViewVC(const LookupScreenContext& context, nlohmann::json record, QObject* parent)
    : QObject(parent), context_(context), gstDict_(std::move(record)),
      strGSTnumber_(stringMember(gstDict_, "gstin").toStdString()), title_(titleOf(gstDict_)),
      details_(this), filings_(this), fillState_(std::make_shared<Filings>(*this)) {
    details_.show(detailValues(gstDict_, DetailForm::details));
}

// The fetch holds the filing state weakly and locks it only on the main thread, where this
// destructor runs too; once it is gone no answer reaches the screen.
PageViewVC::~PageViewVC() = default;

void PageViewVC::segmentTapped(int segment) {
    int next = segment == 1 ? 1 : 0;
    // Clicking the segment already shown changes nothing, and fetches nothing again.
    if (next == segment_)
        return;
    segment_ = next;
    emit selectedSegmentChanged();
    if (isFill() && fillState_->fillArray.empty())
        context_.filings.fetch(strGSTnumber_, fillState_);
}

void PageViewVC::retryFilings() {
    if (filingsFailure_.isEmpty())
        return;
    setFilingsFailure({});
    context_.filings.fetch(strGSTnumber_, fillState_);
}

void PageViewVC::filingsFailed(FilingFailure why) {
    switch (why) {
    case FilingFailure::NoNetwork:
        setFilingsFailure(tr("Please check your internet connection and try again."));
        break;
    case FilingFailure::NotSetUp:
        setFilingsFailure(tr("This build of Velmora has no filing service configured."));
        break;
    case FilingFailure::Unreachable:
        setFilingsFailure(tr("Could not reach the filing service. Please try again later."));
        break;
    }
}

void PageViewVC::setFilingsFailure(const QString& failure) {
    if (failure == filingsFailure_)
        return;
    filingsFailure_ = failure;
    emit filingsFailureChanged();
}

void PageViewVC::reloadFilings() {
    setFilingsFailure({});
    filings_.show(fillState_->fillArray, fillState_->isFirstCall);
    if (!filingsAnswered_) {
        filingsAnswered_ = true;
        emit filingsAnsweredChanged();
    }
}

} // namespace velmora

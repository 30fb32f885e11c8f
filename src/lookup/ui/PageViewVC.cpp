#include "lookup/ui/PageViewVC.h"

#include "lookup/TaxpayerRecord.h"
#include "lookup/ui/JsonText.h"

namespace velmora {

class PageViewVC::Filings final : public FilingScreen {
public:
    explicit Filings(PageViewVC& screen) : screen_(screen) {}
    std::string presenterName() const override { return "PageViewVC"; }
    void reloadRows() override { screen_.reloadFilings(); }

private:
    PageViewVC& screen_;
};

PageViewVC::PageViewVC(const LookupScreenContext& context, nlohmann::json record, QObject* parent)
    : QObject(parent), context_(context), gstDict_(std::move(record)),
      strGSTnumber_(stringMember(gstDict_, "gstin").toStdString()),
      title_(stringMember(gstDict_, "name")), details_(this), filings_(this),
      fillState_(std::make_shared<Filings>(*this)) {
    details_.show(detailValues(gstDict_, DetailForm::details));
}

// The fetch holds the filing state weakly and locks it only on the main thread, where this
// destructor runs too; once it is gone no answer reaches the screen.
PageViewVC::~PageViewVC() = default;

void PageViewVC::segmentTapped(int segment) {
    int next = segment == 1 ? 1 : 0;
    if (next != segment_) {
        segment_ = next;
        emit selectedSegmentChanged();
    }
    if (isFill() && fillState_->fillArray.empty())
        context_.filings.fetch(strGSTnumber_, fillState_);
}

void PageViewVC::reloadFilings() {
    filings_.show(fillState_->fillArray, fillState_->isFirstCall);
}

} // namespace velmora

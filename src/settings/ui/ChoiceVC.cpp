/*
 * Offers the values of one choice setting and stores the tapped one. The selection is read from
 * the store at construction and again on loading, in case it changed in between.
 */
#include "settings/ui/ChoiceVC.h"

namespace velmora {

// storedIndex() reads context_ and choice_, so both have to stay declared before selected_.
ChoiceVC::ChoiceVC(const SettingsContext& context, QString title, MenuChoice choice,
                   QObject* parent)
    : BottomSheetVC(context.queue, context.tablet, context.tablet ? -675 : -450, parent),
      context_(context), title_(std::move(title)), choice_(std::move(choice)),
      selected_(storedIndex()) {}

QStringList ChoiceVC::labels() const {
    QStringList out;
    for (const auto& value : choice_.values)
        out << QString::fromStdString(value.second);
    return out;
}

// Falls back as MenuChoice::label does, so picker and row agree: an unknown Decimals value selects
// "2", index 3.
int ChoiceVC::storedIndex() const {
    const std::string stored =
        context_.store.stringValue(choice_.key).value_or(choice_.defaultValue);
    for (std::size_t i = 0; i < choice_.values.size(); ++i)
        if (choice_.values[i].first == stored)
            return static_cast<int>(i);
    for (std::size_t i = 0; i < choice_.values.size(); ++i)
        if (choice_.values[i].first == choice_.defaultValue)
            return static_cast<int>(i);
    return -1;
}

void ChoiceVC::loaded() {
    const int stored = storedIndex();
    if (stored != selected_) {
        selected_ = stored;
        emit selectionChanged();
    }
}

void ChoiceVC::choose(int index) {
    if (index < 0 || index >= static_cast<int>(choice_.values.size()))
        return;
    if (index != selected_) {
        selected_ = index;
        emit selectionChanged();
    }
    // Done even for the selected index, which may be a mere fallback for an absent value. Posting
    // comes last so that listeners find the new value stored.
    context_.store.set(choice_.key, Value(choice_.values[static_cast<std::size_t>(index)].first));
    context_.notifications.post(choice_.notification);
}

} // namespace velmora

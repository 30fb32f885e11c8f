/*
 * Flattens the sections of a SideMenu into one list of items and answers a view's questions about
 * each by role. menu_ holds the sections and items_ their flat order, so the two are replaced
 * together, between the begin and end calls that tell views which items come or go. Switch states
 * come from switches_, a copy of the store's values that readSwitches() refreshes, while the theme
 * and mode texts are read from the store at each request.
 */
#include "settings/ui/SideMenuModel.h"

#include "base/PreferenceKeys.h"
#include "base/Utils.h"
#include "settings/KeypadMode.h"
#include "settings/Themes.h"

#include <QColor>
#include <QPointer>
#include <QRegularExpression>

namespace velmora {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

// items_ is built from menu_, so menu_ must stay declared before it in the class.
SideMenuModel::SideMenuModel(const PreferenceStore& store, MainQueue& queue, bool tablet,
                             QObject* parent)
    : QAbstractListModel(parent), store_(store), queue_(queue), tablet_(tablet),
      items_(menu_.items()) {
    readSwitches();
}

int SideMenuModel::rowCount(const QModelIndex& parent) const {
    // A flat list has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

// The pointer is obtained from menu_; fetch it again after applyRegion() or insertGameSection(),
// which assign a new menu.
const MenuRow* SideMenuModel::rowAt(int index) const {
    if (index < 0 || index >= static_cast<int>(items_.size()))
        return nullptr;
    const MenuItem& item = items_[static_cast<std::size_t>(index)];
    return item.kind == MenuItem::Kind::Row ? &menu_.row(item) : nullptr;
}

bool SideMenuModel::switchOn(const MenuSwitch& setting) const {
    const auto it = switches_.find(setting.key);
    // A key that switches_ does not hold shows its setting's default.
    return it == switches_.end() ? setting.defaultOn : it->second;
}

QVariant SideMenuModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const MenuItem& item = items_[static_cast<std::size_t>(index.row())];
    const MenuSection& section = menu_.sections()[item.section];
    const MenuRow* row = rowAt(index.row());
    switch (role) {
    case KindRole:
        return row ? Row : Header;
    case TitleRole:
        return qs(row ? row->title : section.title);
    case AccessoryRole:
        // The accessory goes out as a plain number, so MenuAccessory must keep the order of the
        // Accessory enum that QML sees. A header has none and answers Arrow.
        return row ? static_cast<int>(row->accessory) : static_cast<int>(Arrow);
    case ItemHeightRole:
        return menu_.height(item, tablet_);
    case CentredRole:
        return section.footer;
    case SwatchRole: {
        const Color c = Utils::colorFromHex(Themes::storedTheme(store_));
        return QColor::fromRgbF(static_cast<float>(c.red), static_cast<float>(c.green),
                                static_cast<float>(c.blue));
    }
    case ModeTextRole: {
        // A choice row shows the label of its own preference, or of the default when nothing is
        // stored; any other item gets the keypad mode's label.
        if (row && row->choice) {
            const MenuChoice& choice = *row->choice;
            return qs(choice.label(store_.stringValue(choice.key).value_or(choice.defaultValue)));
        }
        const std::string_view label = KeypadMode::label(KeypadMode::stored(store_));
        return QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
    }
    case ValueTextRole:
        if (!row)
            return QString();
        if (row->accessory == MenuAccessory::ThemeSwatch)
            return qs(Themes::colourName(Themes::storedTheme(store_)));
        // Asking for the other role keeps the two texts the same, for keypad-mode and choice rows
        // alike.
        if (row->accessory == MenuAccessory::ModeLabel)
            return data(index, ModeTextRole);
        return QString();
    case SwitchOnRole:
        return row && row->setting && switchOn(*row->setting);
    case NameRole:
        // A row's outlet: its title without spaces ("DarkMode"), the banner "img_Banner".
        if (!row)
            return QStringLiteral("header") + QString::number(item.section);
        if (row->accessory == MenuAccessory::Banner)
            return QStringLiteral("img_Banner");
        // Percent signs and brackets go as well as spaces: a title "Rate (%)" would give
        // "rowRate".
        return QStringLiteral("row") + qs(row->title).remove(QRegularExpression("[ %()]"));
    default:
        return {};
    }
}

QHash<int, QByteArray> SideMenuModel::roleNames() const {
    return {{KindRole, "kind"},           {TitleRole, "title"},
            {AccessoryRole, "accessory"}, {ItemHeightRole, "itemHeight"},
            {CentredRole, "centred"},     {SwatchRole, "swatch"},
            {ModeTextRole, "modeText"},   {SwitchOnRole, "switchOn"},
            {NameRole, "name"},           {ValueTextRole, "valueText"}};
}

void SideMenuModel::readSwitches() {
    switches_.clear();
    // has() tells a switch that was never stored, which takes its default, from one stored as off.
    for (const MenuSection& section : menu_.sections())
        for (const MenuRow& row : section.rows)
            if (row.setting)
                switches_[row.setting->key] = store_.has(row.setting->key)
                                                  ? store_.boolValue(row.setting->key)
                                                  : row.setting->defaultOn;
}

// Changes only the state held here; the store is not written, so the next readSwitches() replaces
// it with the stored value.
void SideMenuModel::setSwitch(const std::string& key, bool on) {
    switches_[key] = on;
}

void SideMenuModel::applyRegion(const std::string& region) {
    // The change is tried on a copy, because beginRemoveRows() has to run while the model still
    // shows the old rows.
    SideMenu next = menu_;
    next.applyRegion(region);
    // The same number of sections means that the region dropped nothing, so views are told
    // nothing.
    if (next.sections().size() == menu_.sections().size())
        return;
    // The closing line is the list's last item.
    const int last = static_cast<int>(items_.size()) - 1;
    // Exactly one item is announced, so the dropped section must amount to a single list item.
    beginRemoveRows({}, last, last);
    menu_ = std::move(next);
    items_ = menu_.items();
    endRemoveRows();
    // The height is computed from menu_, so this comes after the new menu is in place.
    emit contentHeightChanged();
}

void SideMenuModel::insertGameSection() {
    SideMenu next = menu_;
    if (!next.insertGameSection())
        return;
    const std::vector<MenuItem> items = next.items();
    // The new section's header and banner, where its first item now stands.
    int first = 0;
    // The loop needs no bound, since a successful insertion put a game section in the list. If
    // three items stand before it, first ends at 3 and items 3 and 4 are announced.
    while (!next.sections()[items[static_cast<std::size_t>(first)].section].game)
        ++first;
    beginInsertRows({}, first, first + 1);
    menu_ = std::move(next);
    items_ = items;
    endInsertRows();
    emit contentHeightChanged();
}

void SideMenuModel::reloadRows() {
    // The model may be destroyed before the queue runs the task, so the task checks a guarded
    // pointer.
    QPointer<SideMenuModel> self(this);
    queue_.post([self] {
        if (!self)
            return;
        // The calculator changes some of the switches' settings from the keyboard too.
        self->readSwitches();
        // An empty list has no last index to name.
        if (!self->items_.empty())
            emit self->dataChanged(self->index(0),
                                   self->index(static_cast<int>(self->items_.size()) - 1),
                                   {SwatchRole, ModeTextRole, SwitchOnRole});
    });
}

} // namespace velmora

/*
 * Options page for reports on check-ins, limited by ticked events and rooms and, on the check-out
 * form, by a period. Choosing an event category refills the event list, while the rooms are loaded
 * once. Filter turns the ticks into a TVisitFilter, and CreateDataSets rejects an empty choice
 * before it passes the filter to the check-out or the checked-in query. Item ids travel in IDRole,
 * which filling and reading have to share.
 */
#include "reports/manager/ui/frmVisitOptions.h"

#include "checkin/frame/ciDataDictionary.h"
#include "common/system/VXClock.h"
#include "common/system/VXErrors.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXLayout.h"
#include "reports/manager/ui/uDateRangePicker.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

namespace harbane::reports {
namespace {

constexpr int IDRole = Qt::UserRole;
// These two are positions in the FEventCategories box, so they depend on the order in which the
// constructor adds its entries. The position is also what LoadEvents passes on as the category.
constexpr int AllEvents = 0;
constexpr int WorshipService = 3;

// The id keeps the type it comes with; Filter reads it back as a number for rooms and as text for
// events.
QListWidgetItem* AddChecked(QListWidget& list, const QString& caption, const QVariant& id)
{
    auto* item = new QListWidgetItem(caption, &list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
    item->setData(IDRole, id);
    return item;
}

/// The ids of the ticked items, or nothing when every one is ticked.
std::optional<QVariantList> CheckedIDs(const QListWidget& list)
{
    QVariantList ids;
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->checkState() == Qt::Checked)
            ids.append(list.item(row)->data(IDRole));
    // An empty list also ends here, since 0 ticked equals 0 rows. With 5 rows, 5 ticks give
    // nothing and 3 ticks give three ids.
    if (ids.size() == list.count())
        return std::nullopt;
    return ids;
}

/// The tag buttons above a list, and the list.
QWidget* TaggedList(const QString& title, const QString& name, QListWidget* list, QWidget* above = nullptr)
{
    auto* tagAll = Named<QPushButton>(name + "TagAll", QObject::tr("Tag All"));
    auto* untagAll = Named<QPushButton>(name + "UntagAll", QObject::tr("Untag All"));
    auto* reverse = Named<QPushButton>(name + "ReverseTag", QObject::tr("Reverse Tag"));
    OnClick(tagAll, [list] { TagListItems(*list, TTagMode::TagAll); });
    OnClick(untagAll, [list] { TagListItems(*list, TTagMode::UntagAll); });
    OnClick(reverse, [list] { TagListItems(*list, TTagMode::ReverseTag); });
    // The group title may be padded with spaces for display; a screen reader gets it without them.
    list->setAccessibleName(title.trimmed());
    if (above)
        return Group(title, Column{Row{tagAll, untagAll, reverse, Stretch()}, above, Grow(list)});
    return Group(title, Column{Row{tagAll, untagAll, reverse, Stretch()}, Grow(list)});
}

} // namespace

TFormVisitOptions::TFormVisitOptions(const TOptionContext& context, const TReportCategory& category, QWidget* parent)
    : TFormBaseOptions(context, category, parent),
      FEventCategories(Named<QComboBox>("cboxEventCats")),
      FEvents(Named<QListWidget>("lvEventList")),
      FRooms(Named<QListWidget>("lvRooms"))
{
    checkin::TDataDictionary dictionary;
    dictionary.Load(context.Data);
    // "Worship Service" has to stay the fourth entry, position 3, to match the constant above.
    FEventCategories->addItems({tr("All Events"), dictionary.GetDescription(7), dictionary.GetDescription(10),
                                tr("Worship Service"), dictionary.GetDescription(579)});
    FEvents->setMinimumWidth(280);
    // FDates stays null on any other form, and CreateDataSets uses exactly that to choose its
    // query.
    if (category.FormID == CheckOutForm) {
        FDates = new TDateRangePicker([] { return Now(); });
        AddOptions(FDates);
    }
    auto* lists = new QWidget;
    SetContent(lists, Column{Grow(TaggedList(tr(" Events "), "events", FEvents, FEventCategories), 3),
                             Grow(TaggedList(tr("Rooms"), "rooms", FRooms), 2)}
                          .Margins(0));
    AddOptions(lists);

    for (const TRoomChoice& room : LoadRoomList(context.Data))
        AddChecked(*FRooms, room.RoomName, room.RoomID);
    LoadEvents();
    OnSignal(FEventCategories, &QComboBox::currentIndexChanged, this, [this](int) { LoadEvents(); });
}

void TFormVisitOptions::LoadEvents()
{
    // A report that lists worship only takes its events from the worship list.
    const checkin::TReportInfo* report = FContext.Catalogue.GetReportInfo(SelectedReportID());
    // With no report selected, or one with another Option, the category that the user chose
    // stands.
    if (report && (report->Option == 3 || report->Option == 11) && FEventCategories->currentIndex() != WorshipService) {
        FEventCategories->setCurrentIndex(WorshipService);
        return;
    }
    // Events of the new category all start ticked; ticks of the former list are not carried over.
    FEvents->clear();
    for (const TEventChoice& event : LoadEventCategoryList(FContext.Data, FEventCategories->currentIndex()))
        AddChecked(*FEvents, event.Description, event.EventID);
}

TVisitFilter TFormVisitOptions::Filter() const
{
    // Rooms are kept as exclusions and events as inclusions. With rooms 1, 2 and 3 and only 2
    // unticked, the filter holds {2}, so a check-in without a room is not ruled out by it.
    TVisitFilter filter;
    for (int row = 0; row < FRooms->count(); ++row)
        if (FRooms->item(row)->checkState() != Qt::Checked)
            filter.UntickedRoomIDs.push_back(FRooms->item(row)->data(IDRole).toInt());
    // Only "All Events" with every event ticked means every event, even one that is no longer on the lists.
    const auto events = CheckedIDs(*FEvents);
    if (events || FEventCategories->currentIndex() != AllEvents) {
        // Created even if no row is ticked: an empty list means "none chosen", an unset one "no
        // limit", and CreateDataSets tells the two apart. Under "All Events", 4 of 4 ticked leaves
        // it unset; under another category the same ticks give four ids.
        filter.EventIDs.emplace();
        for (int row = 0; row < FEvents->count(); ++row)
            if (FEvents->item(row)->checkState() == Qt::Checked)
                filter.EventIDs->append(FEvents->item(row)->data(IDRole).toString());
    }
    return filter;
}

TDataSetList TFormVisitOptions::CreateDataSets(const checkin::TReportInfo& report)
{
    // An event category without any events is refused like one with nothing ticked, because its id
    // list is set but empty. "All Events" with no rows leaves the list unset and passes. For
    // rooms, 6 unticked out of 6 is refused, while 5 out of 6 goes on.
    const TVisitFilter filter = Filter();
    if (filter.EventIDs && filter.EventIDs->isEmpty())
        throw EError(tr("Please select at least one event!"));
    // A church without rooms is not asked to choose one.
    if (FRooms->count() > 0 && std::ssize(filter.UntickedRoomIDs) == FRooms->count())
        throw EError(tr("Please select at least one room!"));
    // The picker's range is read at this moment, so the latest choice of dates applies.
    if (FDates)
        return CheckOutDataSets(FContext.Data, FContext.Config, report.Option, filter, FDates->Range().Start,
                                FDates->Range().End);
    return CheckedInDataSets(FContext.Data, FContext.Config, report.Option, filter);
}

} // namespace harbane::reports

#include "checkin/people/profile/settings/ui/ciSettingsLists.h"

#include "checkin/frame/ui/ciBaseForm.h"
#include "checkin/frame/ui/ciListView.h"

#include <QHeaderView>

namespace harbane::checkin {
namespace {

/// The width of the column that takes the room left over.
constexpr int Rest = 0;

QTreeWidget* NewView(const QString& objectName, const QStringList& headers, const QList<int>& widths)
{
    QTreeWidget* view = NewListView(objectName, headers);
    view->header()->setStretchLastSection(!widths.contains(Rest));
    for (int column = 0; column < widths.size(); ++column) {
        if (widths[column] == Rest)
            view->header()->setSectionResizeMode(column, QHeaderView::Stretch);
        else
            view->setColumnWidth(column, widths[column]);
    }
    return view;
}

QStringList EventHeaders()
{
    return {QObject::tr("Day"), QObject::tr("Event"), QObject::tr("Start Time"), QObject::tr("End Time")};
}

QStringList EventTexts(const TScheduleLine& event)
{
    return {WeekdayName(event.Day), event.Description, event.StartTime, event.EndTime};
}

} // namespace

TLineView<TActionCode> NewActionCodeView()
{
    return {NewView("actionCodes", {QObject::tr("Action Code"), QObject::tr("Code Description")}, {100, Rest}),
            [](const TActionCode& code) {
                return QStringList{code.ActionCode, code.CodeDesc};
            }};
}

TLineView<TPersonLine> NewAuthorizedView()
{
    return {
        NewView("authorized",
                {QObject::tr("Name"), QObject::tr("Age"), QObject::tr("Relationship"), QObject::tr("Member Status")},
                {Rest, 60, 150, 125}),
        [](const TPersonLine& person) {
            return QStringList{person.Name, person.Age, person.Relationship, person.MemberStatus};
        }};
}

TLineView<TScheduleLine> NewEventView()
{
    return {NewView("events", EventHeaders(), {100, Rest, 100, 100}), EventTexts};
}

TLineView<TScheduleLine> NewTaggedEventView()
{
    return {NewView("events", QStringList{QObject::tr("Tag")} + EventHeaders(), {44, 100, Rest, 120, 120}),
            [](const TScheduleLine& event) { return QStringList{QString()} + EventTexts(event); }};
}

QWidget* NewOutsiderNote()
{
    // One line: a label that wraps would ask its column for a height by width, and a list whose height is shared
    // asks for none, so the list would be laid over the note.
    return PlainLabel(QObject::tr("* Indicates selected individual is not a member of the selected family."));
}

} // namespace harbane::checkin

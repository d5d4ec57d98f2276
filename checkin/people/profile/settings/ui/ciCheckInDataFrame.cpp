/*
 * Builds the settings page and finds out what the user changed by comparing two sets of values,
 * without a dirty flag. LoadData and StartNewPerson fill the controls and set the baseline in
 * FStored. Changes reads the controls again through Shown and returns what differs from that
 * baseline, and MarkSaved makes the present state the new one. The manage dialogs return whole
 * lists, which replace the lines on the page and so reach Changes by the same path. A control that
 * is to be saved therefore has to be in TValues, Shown and Changes alike.
 */
#include "checkin/people/profile/settings/ui/ciCheckInDataFrame.h"

#include "checkin/frame/ciAppConfig.h"
#include "checkin/frame/ciDataDictionary.h"
#include "checkin/people/fields/ui/ciListControls.h"
#include "checkin/people/fields/ui/frmSelectListItems.h"
#include "checkin/people/profile/settings/ui/ciIdentificationPanel.h"
#include "checkin/people/profile/settings/ui/frmManageDefaultEvents.h"
#include "checkin/people/profile/settings/ui/frmManageIndAuth.h"
#include "common/text/VXStrings.h"
#include "common/ui/VXActions.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace harbane::checkin {
namespace {

/// The dictionary's fields, which caption the groups.
enum TSettingsField {
    // The numbers run on from 5018, so the order counts: NeedsField is 5019 and
    // IdentificationField 5024. An entry put in between would give the later groups other
    // captions.
    AllergiesField = 491,
    DropOffItemsField = 5018,
    NeedsField,
    KioskNoteField,
    ActionCodesField,
    DefaultEventsField,
    AuthorizedField,
    IdentificationField
};

/// The lists share whatever height the page has, and it scrolls only when they would get less than this.
void ShareHeight(QWidget* list, int leastHeight)
{
    list->setMinimumHeight(leastHeight);
    // With Ignored the layout disregards the widget's size hint, so long contents do not claim
    // more room than the stretch allows.
    list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

TListEdit* NewChoiceList(const QString& objectName, int fieldID, TListKeys keys, const QString& keyColumn)
{
    auto* list = Named<TListEdit>(objectName);
    list->DBFieldID = fieldID;
    list->Keys = keys;
    list->DBKeyColumn = keyColumn;
    return list;
}

TListEdit* NewChoiceList(const QString& objectName, int fieldID, TReferenceKind kind)
{
    // For these lists the number of the kind, written as text, serves as the key column: a kind
    // with the value 3 gives "3".
    return NewChoiceList(objectName, fieldID, TListKeys::Integer, QString::number(int(kind)));
}

template <class TLine, class TProjection>
auto KeysOf(const QList<TLine>& lines, TProjection keyOf)
{
    // `keyOf` may be a pointer to a member or a lambda. A member pointer yields a reference, which
    // a QList cannot hold, so the reference and const are taken off the type.
    QList<std::remove_cvref_t<std::invoke_result_t<TProjection, const TLine&>>> keys;
    std::ranges::transform(lines, std::back_inserter(keys), keyOf);
    return keys;
}

template <class TValue>
std::optional<TValue> IfChanged(const TValue& stored, const TValue& shown)
{
    // An empty optional means unchanged, which differs from an optional that holds an empty value:
    // stored "12" and shown "" gives "", so the value was cleared. Lists are compared in order, so
    // 3, 5 against 5, 3 counts as a change.
    return shown != stored ? std::optional(shown) : std::nullopt;
}

} // namespace

// The context is copied, but its members are references, so the objects behind them must outlive
// the page.
TIndividualCheckInInformation::TIndividualCheckInInformation(const TCheckInFrameContext& context,
                                                             std::function<QString()> profileName, QWidget* parent)
    : QScrollArea(parent),
      FContext(context),
      FProfileName(std::move(profileName)),
      FAllergies(NewChoiceList("allergies", AllergiesField, TListKeys::Text, AllergyTable)),
      FNeeds(NewChoiceList("needs", NeedsField, TReferenceKind::SpecialNeed)),
      FDropOffItems(NewChoiceList("dropOffItems", DropOffItemsField, TReferenceKind::DropOffItem)),
      FIdentification(new TIdentificationPanel(context)),
      FKioskNote(Named<QPlainTextEdit>("kioskNote"))
{
    const QString noteCaption = context.Dictionary.GetDescription(KioskNoteField);
    FKioskNote->setAccessibleName(noteCaption);
    FKioskNote->setTabChangesFocus(true);
    ShareHeight(FKioskNote, 60);

    // Stays empty when the service is missing, and ManagedGroup then makes a group without a
    // button.
    std::function<void()> manageActionCodes;
    if (context.Services.EditActionCodeList)
        manageActionCodes = [this] { ManageActionCodes(); };

    auto* page = new QWidget;
    SetContent(
        page,
        Column{
            Grow(Row{Grow(ChoiceGroup(FAllergies)), Grow(ChoiceGroup(FNeeds)), Grow(ChoiceGroup(FDropOffItems))}, 2),
            Grow(Row{Grow(ManagedGroup(ActionCodesField, FActionCodes.View(), manageActionCodes), 3),
                     Grow(Group(noteCaption, Column{FKioskNote}), 2)},
                 2),
            Group(context.Dictionary.GetDescription(IdentificationField), Column{FIdentification}),
            Grow(ManagedGroup(
                     AuthorizedField, FAuthorized.View(), [this] { ManageAuthorized(); }, NewOutsiderNote()),
                 3),
            Grow(ManagedGroup(DefaultEventsField, FEvents.View(), [this] { ManageEvents(); }), 2),
        });
    // ManagedGroup has already set a minimum of 96 through ShareHeight, so this has to come after
    // the groups are built.
    FAuthorized.View()->setMinimumHeight(166);

    // QScrollArea wants the page's layout to be in place before this call, and owns the page
    // afterwards.
    setWidget(page);
    setWidgetResizable(true);
    // As wide as the profile's first page, which shares the window.
    page->setMaximumWidth(fontMetrics().averageCharWidth() * 150);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setFrameShape(QFrame::NoFrame);
}

// Takes the caption from the list's DBFieldID and the button's name from its object name, so both
// must be set before; NewChoiceList does that. For "needs" the button is called "needsEdit".
QWidget* TIndividualCheckInInformation::ChoiceGroup(TListEdit* list)
{
    const QString caption = FContext.Dictionary.GetDescription(list->DBFieldID);
    auto* edit = Named<QPushButton>(list->objectName() + "Edit", tr("Edit..."));
    edit->setAccessibleName(tr("Edit %1").arg(caption));
    list->setAccessibleName(caption);
    ShareHeight(list, 70);

    OnClick(edit, [this, list] { SelectListValues(FieldContext(), *list, this); });
    ChooseOnRightClick(FieldContext(), *list);
    EnterAsTab(*list);
    return Group(caption, Column{Grow(list), Buttons{edit}});
}

QWidget* TIndividualCheckInInformation::ManagedGroup(int fieldID, QTreeWidget* list,
                                                     const std::function<void()>& manage, QWidget* note)
{
    const QString caption = FContext.Dictionary.GetDescription(fieldID);
    list->setAccessibleName(caption);
    ShareHeight(list, 96);
    const TLayoutItem content = note ? TLayoutItem(Column{Grow(list), note}) : TLayoutItem(list);
    // This early return also skips the context menu, which works through the button.
    if (!manage)
        return Group(caption, Row{content});

    auto* button = Named<QPushButton>(list->objectName() + "Manage", tr("Manage..."));
    button->setAccessibleName(tr("Manage %1").arg(caption));
    OnClick(button, manage);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right click presses the button instead of calling `manage` itself, so disabling the button
    // blocks both ways.
    connect(list, &QWidget::customContextMenuRequested, button, &QPushButton::click);
    return Group(caption, Row{Grow(content), Align(button, Qt::AlignTop)});
}

void TIndividualCheckInInformation::StartNewPerson(const QString& indID, const QString& familyID)
{
    FIndID = indID;
    FFamilyID = familyID;
    for (TListEdit* list : {FAllergies, FNeeds, FDropOffItems})
        list->ClearValue();
    FIdentification->ShowInfo({});
    // The panel gets no stored person even when `indID` is given. MarkSaved passes FIndID on once
    // the person has been saved.
    FIdentification->SetStoredPerson({});
    FKioskNote->clear();
    FActionCodes.SetLines({});
    FAuthorized.SetLines({});
    FEvents.SetLines({});
    // The baseline is empty values, so whatever is entered for a new person counts as a change.
    FStored = {};
    // This also brings back a page that a failed LoadData has left disabled.
    widget()->setEnabled(true);
}

void TIndividualCheckInInformation::LoadData(const QString& indID, const QString& familyID)
{
    // Until all is loaded nothing can be edited: half a person would pass for one without allergies.
    ClearData();
    // ClearData has just enabled the page, so this must come after it.
    widget()->setEnabled(false);
    // Runs on every way out, exceptions included. After a failed load the baseline equals the
    // half-filled page, so DataChanged is false and nothing of it is offered for saving.
    const auto nothingChanged = qScopeGuard([this] { FStored = Shown(); });

    TVXData& data = FContext.Data;
    const TPersonCheckInInfo info = LoadPersonCheckInInfo(data, indID);
    FIdentification->ShowInfo(info);
    FKioskNote->setPlainText(info.KioskNote);
    for (TListEdit* list : {FAllergies, FNeeds, FDropOffItems})
        LoadPersonAttributeList(FieldContext(), indID, *list);
    FActionCodes.SetLines(TActionCodeSystem(data).LoadIndividualActionCodes(indID));
    FAuthorized.SetLines(LoadAuthorizedForPerson(data, indID, familyID, FContext.Config.UsePreferredName));
    FEvents.SetLines(LoadPersonDefaultEvents(data, indID));

    // Reached only when every read has succeeded. If one throws, the IDs stay empty from ClearData
    // and the page stays disabled.
    FIndID = indID;
    FFamilyID = familyID;
    FIdentification->SetStoredPerson(indID);
    widget()->setEnabled(true);
}

TIndividualCheckInInformation::TValues TIndividualCheckInInformation::Shown() const
{
    // These keys are numbers kept as text; toInt gives 0 for text that is not a number.
    const auto numberOf = [](const TListValue& value) { return value.Key.toInt(); };
    const auto eventOf = [](const TScheduleLine& event) { return TDefaultEvent{event.EventID, event.Day}; };
    // Designated initialisers must keep the order in which TValues declares its members.
    return {.PassCode = FIdentification->PassCode(),
            .KeyFobCode = FIdentification->KeyFobCode(),
            .KioskNote = FKioskNote->toPlainText(),
            .Allergies = KeysOf(FAllergies->Items(), &TListValue::Key),
            .Needs = KeysOf(FNeeds->Items(), numberOf),
            .DropOffItems = KeysOf(FDropOffItems->Items(), numberOf),
            .ActionCodes = KeysOf(FActionCodes.Lines(), &TActionCode::ID),
            .Authorized = KeysOf(FAuthorized.Lines(), &TPersonLine::IndID),
            .DefaultEvents = KeysOf(FEvents.Lines(), eventOf)};
}

TCheckInChanges TIndividualCheckInInformation::Changes() const
{
    const TValues shown = Shown();
    // Action codes and default events are handed over as whole lists when they differ, the other
    // lists as set changes between stored and shown.
    return {.KeyFobCode = IfChanged(FStored.KeyFobCode, shown.KeyFobCode),
            .PassCode = IfChanged(FStored.PassCode, shown.PassCode),
            .KioskNote = IfChanged(FStored.KioskNote, shown.KioskNote),
            .Allergies = TSetChange<QString>::Between(FStored.Allergies, shown.Allergies),
            .Needs = TSetChange<int>::Between(FStored.Needs, shown.Needs),
            .DropOffItems = TSetChange<int>::Between(FStored.DropOffItems, shown.DropOffItems),
            .ActionCodes = IfChanged(FStored.ActionCodes, shown.ActionCodes),
            .Authorized = TSetChange<QString>::Between(FStored.Authorized, shown.Authorized),
            .DefaultEvents = IfChanged(FStored.DefaultEvents, shown.DefaultEvents)};
}

void TIndividualCheckInInformation::MarkSaved()
{
    // Takes what the page shows now, not what Changes returned earlier. An edit made between the
    // two calls would become part of the baseline and no longer be reported.
    FStored = Shown();
    for (TListEdit* list : {FAllergies, FNeeds, FDropOffItems})
        list->AcceptValue();
    FIdentification->SetStoredPerson(FIndID);
}

TFieldContext TIndividualCheckInInformation::FieldContext() const
{
    return {FContext.Data, FContext.Config, FContext.Dictionary};
}

void TIndividualCheckInInformation::ManageActionCodes()
{
    // The service is called without a check, since the constructor offers this routine only when
    // it is set. An empty list in the result clears the lines, unlike an empty optional, which
    // leaves them alone.
    if (const auto codes =
            FContext.Services.EditActionCodeList(Trim(FProfileName()), FIndID, FActionCodes.Lines(), this))
        FActionCodes.SetLines(*codes);
}

void TIndividualCheckInInformation::ManageAuthorized()
{
    // This dialog gets the family's ID where the one for action codes gets the person's, so
    // FFamilyID must belong to the person shown.
    if (const auto people =
            ManageAuthorizedPeople(FContext, Trim(FProfileName()), FFamilyID, FAuthorized.Lines(), this))
        FAuthorized.SetLines(*people);
}

void TIndividualCheckInInformation::ManageEvents()
{
    if (const auto events = ManageDefaultEvents(FContext.Data, Trim(FProfileName()), FEvents.Lines(), this))
        FEvents.SetLines(*events);
}

} // namespace harbane::checkin

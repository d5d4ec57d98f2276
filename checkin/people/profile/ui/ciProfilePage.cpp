/*
 * Builds the widgets of a person's page, group by group, and returns them unfilled. Small helpers
 * create an editor and bind it to its field ID, FieldRows lays editors out under captions, and
 * TPageBuilder assembles the groups that NewProfilePage puts in a grid. The object names given
 * here are a contract, since the page's handlers look up some controls by name. Field captions
 * come last, from the dictionary, once all controls are in the page.
 */
#include "checkin/people/profile/ui/ciProfilePage.h"

#include "checkin/frame/ui/editors/ciEmailEdit.h"
#include "checkin/frame/ui/editors/ciFieldLabels.h"
#include "checkin/frame/ui/editors/ciTextEdits.h"
#include "checkin/frame/ui/editors/ciValueEdits.h"
#include "checkin/people/ciMembershipSettings.h"
#include "checkin/people/fields/ui/ciFieldFrames.h"
#include "checkin/people/fields/ui/ciListControls.h"
#include "checkin/people/profile/ciProfileFields.h"
#include "common/ui/VXLayout.h"

#include <QFormLayout>
#include <QPushButton>

namespace harbane::checkin {
namespace {

using namespace field;
using enum TWordFormat;

// The field ID must be set before the editor reaches FieldRows, which chooses the kind of caption
// by it.
template <class TEditor>
TEditor* Bound(const QString& name, int fieldID)
{
    auto* editor = Named<TEditor>(name);
    editor->DBFieldID = fieldID;
    return editor;
}

TTextEdit* Text(const QString& name, int fieldID, TWordFormat format = wfNormal)
{
    auto* edit = Bound<TTextEdit>(name, fieldID);
    edit->WordFormat = format;
    return edit;
}

// The box carries its own caption, in which a single "&" marks a shortcut.
TCheckEdit* Flag(const QString& name, int fieldID, const QString& caption)
{
    auto* box = Bound<TCheckEdit>(name, fieldID);
    box->setText(caption);
    return box;
}

/// An editor under its field's caption, with the controls around it.
struct TFieldRow
{
    // Required, and must be a TFieldEditor; the three controls below may be null.
    QWidget* Editor = nullptr;
    QWidget* Behind = nullptr;
    QWidget* Before = nullptr;
    QWidget* Below = nullptr;
    // A hidden row is still built, so its editor exists and can be filled and read like the
    // others.
    bool Shown = true;
    QString Caption; ///< for an editor without a field
};

// Makes one form row per entry, plus a second one for a control below. The stretch at the end
// keeps the rows at the top when the neighbouring group is taller.
TLayoutItem FieldRows(std::initializer_list<TFieldRow> rows)
{
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setVerticalSpacing(4);
    form->setHorizontalSpacing(6);
    for (const auto& [editor, behind, before, below, shown, caption] : rows) {
        // The cast is to a reference, so a widget that is no TFieldEditor throws std::bad_cast
        // instead of getting a wrong caption.
        const int fieldID = dynamic_cast<TFieldEditor&>(*editor).DBFieldID;
        QLabel* label = fieldID != 0 ? new TFieldLabel(fieldID) : PlainLabel(caption);
        // The buddy lets a shortcut in the caption move the focus to the editor.
        label->setBuddy(editor);
        // So that the fields of all groups line up.
        label->setMinimumWidth(label->fontMetrics().averageCharWidth() * 14);

        auto* line = new QHBoxLayout;
        line->setSpacing(6);
        // This is the order from left to right. Only the editor has a stretch, so it takes the
        // spare width while flags, buttons and texts keep their size.
        for (QWidget* control : {before, editor, behind}) {
            if (control)
                line->addWidget(control, control == editor ? 1 : 0);
        }
        form->addRow(label, line);
        if (below)
            form->addRow(QString(), below);
        // The row is found by its line layout, and its caption disappears with it. A control below
        // has a row of its own, which this does not hide.
        if (!shown)
            form->setRowVisible(line, false);
    }
    return Column{form, Stretch()}.Spacing(0);
}

class TPageBuilder
{
    // Texts are translated in the context of the frame, not of this helper class.
    Q_DECLARE_TR_FUNCTIONS(TIndividualProfileFrame)

public:
    TPageBuilder(const TFieldContext& context, const THBSettings& settings) : FContext(context), FSettings(settings) {}

    QWidget* Names() const
    {
        // The database has no column for it, so it takes no text that would be lost.
        auto* maidenName = Named<TTextEdit>("edMaidenName");
        // It is not bound to a field, so its row brings its own caption instead of one from the
        // dictionary.
        maidenName->setEnabled(false);
        return Group(tr("Name"),
                     FieldRows({
                         {Combo("cbxTitle", Title, "TITLE")},
                         {Text("edFirstName", FirstName, wfProper)},
                         {.Editor = Text("edMiddleName", MiddleName, wfProper), .Shown = FSettings.HideMiddleName},
                         {Text("edLastName", LastName, wfFirstChar)},
                         {.Editor = maidenName, .Shown = FSettings.HideMaidenName, .Caption = tr("Maiden Name")},
                         {Text("edSuffix", Suffix, wfFirstChar)},
                         {Text("edPreferName", PreferName, wfProper)},
                         {Text("edSalutation", Salutation, wfFirstChar)},
                     }));
    }

    QWidget* Personal() const
    {
        // The age and years-married labels start without a value. ShowComputedTexts finds them as
        // "lblAge" and "lblYearsMarried", so a renamed label would give it a null pointer.
        return Group(tr("Personal"),
                     FieldRows({
                         {FixedCombo("cbxGender", Gender)},
                         {Bound<TDateEdit>("edBirthDate", BirthDate), Named<TValueLabel>("lblAge", Age, tr("Age: %1"))},
                         {FixedCombo("cbxGradeSchool", Grade), Named<QLabel>("lblGraduation")},
                         {Combo("cbxMaritalStatus", MaritalStatus, "MARITAL")},
                         {Bound<TDateEdit>("edWeddingDate", WeddingDate),
                          Named<TValueLabel>("lblYearsMarried", YearsMarried, tr("Years Married: %1"))},
                         {Combo("cbxOccupation", Occupation, "OCCUPATION")},
                         {Text("edEmployer", Employer, wfFirstChar)},
                     }));
    }

    QWidget* PostalAddress() const
    {
        auto* address = Bound<TMemoEdit>("memoAddress", Address);
        // Longer input is limited by the editor itself, as this memo has no validator like the
        // combo boxes.
        address->MaxLength = 120;
        address->WordFormat = wfProper;
        // Room for two lines of the current font: a line spacing of 16 gives 2 * 16 + 14 = 46
        // pixels.
        address->setFixedHeight(address->fontMetrics().lineSpacing() * 2 + 14);
        return Group(tr("Address"),
                     FieldRows({
                         {address},
                         {Combo("cbxCity", City, "CITY")},
                         {Combo("cbxState", State, "STATE")},
                         {Text("edZipCode", ZipCode, wfUpper),
                          Flag("chkUnlistedAddress", UnlistedAddress, tr("Unlisted Address"))},
                         {.Editor = Combo("cbxCarrierRoute", CarrierRoute, {}), .Shown = FSettings.DisplayCarrierRoute},
                         {.Editor = Text("edDeliveryPoint", DeliveryPoint), .Shown = FSettings.DisplayDelPoint},
                         {.Editor = Combo("cbxCountry", Country, "COUNTRY"), .Shown = FSettings.DisplayCountry},
                     }));
    }

    QWidget* Contact() const
    {
        // The same caption serves four flags. Each is tied to its own editor by ConnectFlags,
        // through the field IDs and not through its place in the row.
        const QString unlisted = tr("Unlisted");
        return Group(
            tr("Phone and Email"),
            FieldRows({
                {Phone("edHomePhone", HomePhone), Flag("chkUnlistedHome", UnlistedHomePhone, unlisted)},
                {Phone("edMobilePhone", MobilePhone), Flag("chkUnlistedMobile", UnlistedMobilePhone, unlisted)},
                {Phone("edWorkPhone", WorkPhone), Flag("chkUnlistedWork", UnlistedWorkPhone, unlisted)},
                {Text("edExtension", Extension)},
                {.Editor = Bound<TEmailEdit>("edEmail", Email),
                 .Below = Flag("chkUnlistedEmail", UnlistedEmail, unlisted)},
            }));
    }

    QWidget* Membership() const
    {
        auto* envelope = Text("edEnvelopeNumber", EnvelopeNumber);
        // Blocks typing only; a number picked in the envelope dialog is still set by code. The
        // button beside it is found by its object name when the handlers are connected.
        envelope->setReadOnly(true);
        return Group(tr("Membership"), FieldRows({
                                           {Combo("cbxMemberStatus", MemberStatus, "MEMSTATUS")},
                                           {envelope, Named<QPushButton>("btnAssignEnvelope", tr("Assi&gn #"))},
                                           {Bound<TDateEdit>("edJoinDate", JoinDate)},
                                           {Combo("cbxHowJoined", HowJoined, "HOWJOINT")},
                                           {.Editor = Bound<TDateEdit>("edBaptizedDate", BaptizedDate),
                                            .Before = Flag("chkBaptized", Baptized, tr("Yes"))},
                                           {.Editor = Bound<TDateEdit>("edConfirmedDate", ConfirmedDate),
                                            .Before = Flag("chkConfirmed", Confirmed, tr("Yes"))},
                                       }));
    }

    QWidget* Classes() const
    {
        // These hold several values each, hence list editors instead of combo boxes.
        return Group(tr("Classes and Groups"), FieldRows({
                                                   {List("lviewSundaySchool", SundaySchool, "SUNDAYSCHL")},
                                                   {List("lviewSmallGroup", SmallGroup, "SGROUP")},
                                               }));
    }

    QWidget* Options() const
    {
        // Flags bring their own captions, so they stand in a plain column; FieldRows would put a
        // second caption beside each.
        return Group(tr("Options"),
                     Column{
                         Flag("chkEnabled", Inactive, tr("Enabled Profile")),
                         Flag("chkDirectory", NoDirectory, tr("Include in Directory")),
                         Flag("chkCrossReference", CrossReference, tr("Include a Cross Reference In Directory")),
                         Flag("chkFamilyStatement", OwnStatement, tr("Include in Family Statement")),
                         Flag("chkEmailStatement", EmailStatement, tr("Email Statement")),
                         Flag("chkUserFlag1", UserFlag1, tr("Checkbox 1")),
                         Flag("chkUserFlag2", UserFlag2, tr("Checkbox 2")),
                         Flag("chkUserFlag3", UserFlag3, tr("Checkbox 3")),
                         Stretch(),
                     });
    }

    QWidget* UserFields() const
    {
        // The captions come from the dictionary like all others, so a field renamed by the user
        // needs no change here.
        return Group(tr("User Defined"), FieldRows({
                                             {Text("edUserText1", UserText1)},
                                             {Text("edUserText2", UserText2)},
                                             {Combo("cbxUserList", UserList, "MEMUDF11")},
                                             {Bound<TDateEdit>("edUserDate1", UserDate1)},
                                             {Bound<TDateEdit>("edUserDate2", UserDate2)},
                                             {Bound<TDateEdit>("edUserDate3", UserDate3)},
                                             {Bound<TDateEdit>("edUserDate4", UserDate4)},
                                             {Bound<TSpinEdit>("edUserNumber1", UserNumber1)},
                                             {Bound<TSpinEdit>("edUserNumber2", UserNumber2)},
                                             {Bound<TSpinEdit>("edUserNumber3", UserNumber3)},
                                             {Bound<TSpinEdit>("edUserNumber4", UserNumber4)},
                                         }));
    }

private:
    // For lists that the user may add to by typing. The style and key column must be set before
    // LoadReferenceCombo, which learns from the combo alone what to load.
    TComboEdit* Combo(const QString& name, int fieldID, const QString& list) const
    {
        constexpr int longestValue = 60;
        auto* combo = Bound<TComboEdit>(name, fieldID);
        combo->setEditable(true);
        // Stops typing at 60 characters. The combo is the validator's parent and deletes it.
        combo->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QString(".{0,%1}").arg(longestValue)), combo));
        // Some fields store the text itself, others the key of a list entry; a wrong style would
        // write one where the other is expected.
        combo->DBDataStyle = StoresDescription(fieldID) ? TDataStyle::cbxText : TDataStyle::cbxKey;
        combo->DBKeyColumn = list;
        combo->WordFormat = wfFirstChar;
        LoadReferenceCombo(FContext, *combo);
        EnterAsTab(*combo);
        return combo;
    }

    // For a closed set of values: it stays non-editable, and its items come from the dictionary,
    // chosen by the field ID set in Bound.
    TComboEdit* FixedCombo(const QString& name, int fieldID) const
    {
        auto* combo = Bound<TComboEdit>(name, fieldID);
        combo->DBDataStyle = TDataStyle::cbxKey;
        LoadFixedComboItems(FContext.Dictionary, *combo);
        EnterAsTab(*combo);
        return combo;
    }

    TPhoneEdit* Phone(const QString& name, int fieldID) const
    {
        auto* phone = Bound<TPhoneEdit>(name, fieldID);
        // Taken from the settings when the page is built, so a later change of the area code does
        // not reach an existing page.
        phone->AreaCode = FSettings.AreaCode;
        return phone;
    }

    TListEdit* List(const QString& name, int fieldID, const QString& keyColumn) const
    {
        auto* list = Bound<TListEdit>(name, fieldID);
        list->DBKeyColumn = keyColumn;
        // Five lines of text high, whatever the number of entries.
        list->setFixedHeight(list->fontMetrics().lineSpacing() * 5);
        list->setToolTip(tr("Right-click to choose."));
        // The choice is made in a menu or dialog opened by the right button, so the tooltip above
        // is the user's only hint of it.
        ChooseOnRightClick(FContext, *list);
        EnterAsTab(*list);
        return list;
    }

    // References suffice because the builder lives only inside NewProfilePage.
    const TFieldContext& FContext;
    const THBSettings& FSettings;
};

} // namespace

QWidget* NewProfilePage(const TFieldContext& context, const THBSettings& settings)
{
    const TPageBuilder groups(context, settings);
    // Owns the page until release(), so an exception on the way deletes it with everything already
    // placed in it.
    auto page = std::make_unique<QWidget>();
    auto* grid = new QGridLayout(page.get());
    // Fills two columns row by row. count() is read before each group is added: the first goes to
    // row 0, column 0, the fourth (count 3) to row 1, column 1, and the eighth (count 7) to row 3,
    // column 1. Changing the order of the list moves the groups.
    for (QWidget* group : {groups.Names(), groups.Personal(), groups.PostalAddress(), groups.Contact(),
                           groups.Membership(), groups.Classes(), groups.Options(), groups.UserFields()})
        grid->addWidget(group, grid->count() / 2, grid->count() % 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // The row after the last one, number 4 here, is empty and takes the spare height, so the
    // groups are not pulled apart.
    grid->setRowStretch(grid->rowCount(), 1);

    // Works on the controls found in the page, so it has to follow the loop that adds the groups.
    LabelFieldControls(*page, context.Dictionary);
    // The caller takes over the page, which has no parent yet.
    return page.release();
}

} // namespace harbane::checkin

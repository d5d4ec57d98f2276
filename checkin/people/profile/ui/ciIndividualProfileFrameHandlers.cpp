/*
 * Wires the editors of a person's page to one another, so that a change in one fills, enables,
 * clears or recomputes others, and gives captions their search and rename actions. The Connect
 * methods need a finished page and a filled FEditors, because Editor() dereferences what it finds
 * there and findChildren sees only controls that already exist. From then on the handlers run from
 * signals, and FProfileEditMode and FLoading tell them when a change must not spread.
 */
#include "checkin/frame/ciDataDictionary.h"
#include "checkin/frame/ui/editors/ciEmailEdit.h"
#include "checkin/frame/ui/editors/ciFieldLabels.h"
#include "checkin/frame/ui/editors/ciListEdits.h"
#include "checkin/frame/ui/editors/ciTextEdits.h"
#include "checkin/frame/ui/editors/ciValueEdits.h"
#include "checkin/people/ciValueTexts.h"
#include "checkin/people/fields/ui/ciFieldFrames.h"
#include "checkin/people/profile/ciProfileFields.h"
#include "checkin/people/profile/envelope/ui/frmEnvelopeNumber.h"
#include "checkin/people/profile/ui/ciIndividualProfileFrame.h"
#include "checkin/people/profile/ui/frmChangeFieldLabel.h"
#include "checkin/people/search/ui/frmSearchDlg.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"

#include <QMenu>
#include <QPushButton>

// How the fields of the profile's first page follow one another.

namespace harbane::checkin {
namespace {

/// As it reads, without the marks of a shortcut.
QString CaptionText(const QAbstractButton& button)
{
    QString text = button.text();
    // Each mark goes, and the character after it stays: "&&" is one "&".
    for (qsizetype mark = text.indexOf('&'); mark >= 0; mark = text.indexOf('&', mark + 1))
        text.remove(mark, 1);
    return text;
}

// Works for any editor that has SetUnlisted, here the phone and e-mail ones. toggled fires only
// when the box changes, so the editor is told nothing until then.
template <class TEdit>
void UnlistWith(const TCheckEdit& box, TEdit& edit)
{
    QObject::connect(&box, &QCheckBox::toggled, &edit, &TEdit::SetUnlisted);
}

} // namespace

void TIndividualProfileFrame::ConnectNames()
{
    auto& firstName = Editor<TTextEdit>(field::FirstName);
    // textEdited reports typing only, not text set by code, so filling the page never copies a
    // name. Once the mode is no longer emNew, the salutation and preferred name stay as they are.
    connect(&firstName, &QLineEdit::textEdited, this, [this](const QString& name) {
        if (FProfileEditMode == TEditMode::emNew) {
            Editor(field::Salutation).SetEditValue(name);
            Editor(field::PreferName).SetEditValue(name);
        }
    });
    // textChanged also fires for text set by code, so loading a person announces the name as well.
    for (const TTextEdit* name : {&firstName, &Editor<TTextEdit>(field::LastName)})
        connect(name, &QLineEdit::textChanged, this, &TIndividualProfileFrame::NameChanged);

    // ShowComputedTexts reads all its editors afresh, so the order in which they are filled does
    // not matter.
    for (const int date : {field::BirthDate, field::WeddingDate})
        connect(&Editor<TDateEdit>(date), &QLineEdit::textChanged, this, &TIndividualProfileFrame::ShowComputedTexts);
    for (const int list : {field::MaritalStatus, field::Grade})
        connect(&Editor<TComboEdit>(list), &QComboBox::currentTextChanged, this,
                &TIndividualProfileFrame::ShowComputedTexts);

    // The number's editor is read-only on the page, so the button and a double-click are the
    // user's ways to change it.
    const auto assign = [this] { SelectEnvelopeNumber(); };
    OnClick(findChild<QPushButton*>("btnAssignEnvelope"), assign);
    OnSignal(&Editor<TTextEdit>(field::EnvelopeNumber), &TTextEdit::DoubleClicked, this, assign);
}

void TIndividualProfileFrame::ConnectAddress()
{
    connect(&Editor<TMemoEdit>(field::Address), &QPlainTextEdit::textChanged, this, [this] {
        // While a row is loading, its stored delivery point must not be replaced by one worked out
        // from the address.
        if (!FLoading)
            Editor(field::DeliveryPoint).SetEditValue(DeliveryPointFromAddress(Editor(field::Address).EditValue()));
    });
    // The lookup begins with the fifth character and is repeated for each later edit: "1234" does
    // nothing, "12345" is looked up. A code that is not found leaves city and state alone.
    connect(&Editor<TTextEdit>(field::ZipCode), &QLineEdit::textEdited, this, [this](const QString& zip) {
        if (FProfileEditMode == TEditMode::emNew || zip.size() <= 4)
            return;
        if (const auto place = FZipCodes.hbcmsLookupCityStateFromZip(zip)) {
            Editor<TComboEdit>(field::City).SelectText(place->city);
            Editor<TComboEdit>(field::State).SelectText(place->state);
        }
    });

    QAction* write = Editor<TEmailEdit>(field::Email).addAction(Icon("envelope"), QLineEdit::TrailingPosition);
    write->setToolTip(tr("Send an Email"));
    // The address is read at the click, so it is the one typed at that moment, saved or not.
    OnClick(write, [this] { emit EmailRequested(Emails().first()); });
}

void TIndividualProfileFrame::ConnectFlags()
{
    UnlistWith(Editor<TCheckEdit>(field::UnlistedHomePhone), Editor<TPhoneEdit>(field::HomePhone));
    UnlistWith(Editor<TCheckEdit>(field::UnlistedMobilePhone), Editor<TPhoneEdit>(field::MobilePhone));
    UnlistWith(Editor<TCheckEdit>(field::UnlistedWorkPhone), Editor<TPhoneEdit>(field::WorkPhone));
    UnlistWith(Editor<TCheckEdit>(field::UnlistedEmail), Editor<TEmailEdit>(field::Email));

    for (const auto& [flag, dateField] :
         {std::pair{field::Baptized, field::BaptizedDate}, {field::Confirmed, field::ConfirmedDate}}) {
        auto* date = &Editor<TDateEdit>(dateField);
        // A box that starts unchecked sends no toggled signal, so the date has to be disabled by
        // hand to match it.
        date->setEnabled(false);
        connect(&Editor<TCheckEdit>(flag), &QCheckBox::toggled, date, [this, date](bool checked) {
            date->setEnabled(checked);
            // Unchecking by the user drops the date. During loading it is kept, or a flag set
            // after its date could wipe the stored value.
            if (!checked && !FLoading)
                date->SetEditValue({});
        });
    }
}

void TIndividualProfileFrame::ConnectLabels()
{
    for (TFieldLabel* label : findChildren<TFieldLabel*>()) {
        // The description is fetched at each search, so a renamed field is searched under its
        // current name.
        const auto search = [this, label] {
            ShowFieldSearch(FContext.ForGrids(), FContext.Dictionary.GetDescription(label->DBFieldID),
                            TSelectFieldsType::ftIndividuals, this);
        };
        OnClick(label, search);
        label->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(label, &QWidget::customContextMenuRequested, this, [this, label, search](const QPoint& place) {
            QMenu menu(this);
            OnClick(menu.addAction(tr("Search")), search);
            OnClick(menu.addAction(tr("Change Field Name")), [this, label] { ChangeFieldName(*label); });
            menu.exec(label->mapToGlobal(place));
        });
    }

    // A flag keeps the caption that it was made with, until it is given another here.
    for (TCheckEdit* box : findChildren<TCheckEdit*>()) {
        // Without a field there is no caption to store, so such a box gets no menu.
        if (box->DBFieldID == 0)
            continue;
        auto* menu = new QMenu(box);
        // The caption is captured once, at this point, and stays the one to go back to however
        // often the box is renamed. The current caption is read anew at each click. A typed "R&D"
        // is set as "R&&D", which CaptionText turns back into "R&D".
        OnClick(menu->addAction(tr("Change Field Name")), [this, box, made = CaptionText(*box)] {
            if (const auto caption =
                    ShowChangeFieldLabel(FContext.ForFields(), box->DBFieldID, CaptionText(*box), made, this))
                box->setText(QString(*caption).replace('&', "&&"));
        });
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QWidget::customContextMenuRequested, menu,
                [box, menu](const QPoint& place) { menu->popup(box->mapToGlobal(place)); });
    }
}

void TIndividualProfileFrame::ShowComputedTexts()
{
    const auto show = [this](const QString& name, const QString& value) {
        // The labels are found by the object names they get when the page is built, so both places
        // must use the same names.
        auto* label = findChild<TValueLabel*>(name);
        label->ShowValue(value);
        label->setVisible(!value.isEmpty());
    };
    // A wedding date alone shows no years: any other marital status gives an empty text, which
    // hides the label.
    const bool married = Editor(field::MaritalStatus).EditValue() == MarriedCode;
    show("lblAge", AgeTextFromYYYYMMDD(Editor(field::BirthDate).EditValue(), true));
    show("lblYearsMarried", married ? AgeTextFromYYYYMMDD(Editor(field::WeddingDate).EditValue(), false) : QString());

    // Graduation follows from the position in the grade list, not from the stored key, so the
    // order of that list matters.
    FGraduation->setText(GraduationText(Editor<TComboEdit>(field::Grade).currentIndex()));
    FGraduation->setVisible(!FGraduation->text().isEmpty());
}

void TIndividualProfileFrame::SelectEnvelopeNumber()
{
    TFieldEditor& envelope = Editor(field::EnvelopeNumber);
    // No number chosen leaves the field untouched. A chosen one only goes into the editor and is
    // stored with the profile's other changes.
    if (const auto number = ChooseEnvelopeNumber(FContext.Data, envelope.EditValue(), GetIndividualName(), this))
        envelope.SetEditValue(*number);
}

void TIndividualProfileFrame::ChangeFieldName(const TFieldLabel& label)
{
    const TDataDictionary& dictionary = FContext.Dictionary;
    // A new caption is applied by labelling the whole frame again from the dictionary, not just
    // the label that was clicked.
    if (ShowChangeFieldLabel(FContext.ForFields(), label.DBFieldID, dictionary.GetDescription(label.DBFieldID),
                             dictionary.GetSystemDefault(label.DBFieldID), this))
        LabelFieldControls(*this, FContext.Dictionary);
}

} // namespace harbane::checkin

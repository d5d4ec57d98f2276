/*
 * Shows a dialog that takes a new envelope number from one of three sources: the next free number,
 * a list of suggestions or typed text. SetSelectionType enables the input that belongs to the
 * checked radio button and fills it on demand; Save checks the number against the database and
 * keeps it in FSelected. The dialog's result and FSelected together tell ChooseEnvelopeNumber
 * whether a number was chosen, cleared or left alone.
 */
#include "checkin/people/profile/envelope/ui/frmEnvelopeNumber.h"

#include "checkin/frame/ui/ciListView.h"
#include "checkin/frame/ui/ciMessages.h"
#include "checkin/people/profile/envelope/ciEnvelopeNumbers.h"
#include "common/text/VXStrings.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace harbane::checkin {

TFormEnvelopeNumber::TFormEnvelopeNumber(TVXData& data, const QString& envNo, const QString& name, QWidget* owner)
    : TCheckInBaseForm(owner),
      FData(data),
      FSuggest(Named<QRadioButton>("suggest", tr("Suggest New Envelope #"))),
      FChoose(Named<QRadioButton>("choose", tr("Choose Previously Used #"))),
      FManual(Named<QRadioButton>("manual", tr("Manually Enter #"))),
      FSuggestion(Named<QLabel>("suggestion")),
      FNumbers(Named<QComboBox>("numbers")),
      FTyped(Named<QLineEdit>("typed")),
      FSave(Named<QPushButton>("save", tr("Save")))
{
    constexpr int columnWidth = 20;
    auto* clear = Named<QPushButton>("clear", tr("Clear Current #"));
    auto* cancel = Named<QPushButton>("cancel", tr("Cancel"));
    FSuggestion->setFont(Bold(font()));
    FNumbers->setAccessibleName(FChoose->text());
    FTyped->setAccessibleName(FManual->text());
    FTyped->setMaxLength(columnWidth);
    FSave->setDefault(true);

    setWindowTitle(tr("Envelope Number"));
    SetDefaultSize({400, 300});
    SetContent(Column{
        Group(tr("Current Information"),
              FormRows{{tr("Individual's Name:"), PlainLabel(name)}, {tr("Number:"), PlainLabel(envNo)}}),
        Grow(Group(tr("Assign New Envelop Number #"),
                   Column{
                       Row{Grow(FSuggest, 3), Grow(FSuggestion, 2)},
                       Row{Grow(FChoose, 3), Grow(FNumbers, 2)},
                       Row{Grow(FManual, 3), Grow(FTyped, 2)},
                   })),
        Row{clear, Stretch(), FSave, cancel},
    });
    SetShowSizeGrip(true);

    for (QRadioButton* choice : {FSuggest, FChoose, FManual})
        OnClick(choice, [this] { SetSelectionType(); });
    OnClick(FSave, [this] {
        RunAction(
            this, [this] { Save(); }, DataErrorMessage(this));
    });
    // Clearing closes with mrOk while FSelected is still empty, and that pair is what tells the
    // caller to remove the number.
    OnClick(clear, [this] { done(mrOk); });
    OnClick(cancel, [this] { done(mrCancel); });

    // A person who already has a number starts with no radio button checked, so Save stays
    // disabled until one is picked. Checking the button in code is not a click, hence the direct
    // call that follows.
    FSuggest->setChecked(envNo.isEmpty());
    SetSelectionType();
}

void TFormEnvelopeNumber::SetSelectionType()
{
    FSuggestion->setEnabled(FSuggest->isChecked());
    FNumbers->setEnabled(FChoose->isChecked());
    FTyped->setEnabled(FManual->isChecked());
    FSave->setEnabled(FSuggest->isChecked() || FChoose->isChecked() || FManual->isChecked());

    // The single suggestion is read again whenever its button is clicked, but the list is loaded
    // once, on first use, so a selection made in it survives switching between the buttons.
    if (FSuggest->isChecked())
        FSuggestion->setText(QString::number(NextEnvelopeNumber(FData)));
    else if (FChoose->isChecked() && FNumbers->count() == 0)
        FNumbers->addItems(EnvelopeSuggestions(FData));
    else if (FManual->isChecked())
        FTyped->setFocus();
}

void TFormEnvelopeNumber::Save()
{
    // The typed text is the fallback, which is sound because Save is enabled only while one of the
    // three buttons is checked.
    const QString number = FSuggest->isChecked()  ? FSuggestion->text()
                           : FChoose->isChecked() ? FNumbers->currentText()
                                                  : Trim(FTyped->text());
    // The number may have been taken since it was suggested. Returning before done() keeps the
    // dialog open for another try.
    if (EnvelopeNumberUsed(FData, number)) {
        InfoMessage(EnvelopeNumberUsedTitle(), EnvelopeNumberUsedText(number), {}, {}, this);
        return;
    }
    FSelected = number;
    // A blank entry closes as a cancel. With mrOk the caller would read the empty FSelected as a
    // wish to clear the current number.
    done(number.isEmpty() ? mrCancel : mrOk);
}

std::optional<QString> ChooseEnvelopeNumber(TVXData& data, const QString& envNo, const QString& name, QWidget* owner)
{
    TFormEnvelopeNumber form(data, envNo, name, owner);
    if (form.ShowModal() != mrOk)
        return {};
    return form.SelectedEnvelopeNumber();
}

} // namespace harbane::checkin

/*
 * Asks for a report's name and description in a modal dialog and hands both back trimmed.
 * PromptForReportDetails runs the dialog, and its OK button goes through Confirm, which accepts
 * only when both fields hold text.
 */
#include "reports/manager/ui/frmReportInfo.h"

#include "common/text/VXStrings.h"
#include "common/ui/VXActions.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace harbane::reports {

// editMode changes only the wording: 0 gives the texts for a shared copy, and any other value
// gives the plain ones.
TFormReportInfo::TFormReportInfo(int editMode, const QString& name, const QString& description, QWidget* owner)
    : TVXForm(owner),
      FName(Named<QLineEdit>("reportName", name)),
      FDescription(Named<QPlainTextEdit>("reportDescription", description))
{
    setWindowTitle(editMode == 0 ? tr("Copy Report") : tr("Report Information"));
    // Also cuts a longer name that was passed in: of 300 characters, the first 255 stay.
    FName->setMaxLength(255);
    // Tab moves on to the next control instead of typing a tab into the description.
    FDescription->setTabChangesFocus(true);
    auto* ok = Named<QPushButton>("OK", tr("OK"));
    auto* cancel = Named<QPushButton>("Cancel", tr("Cancel"));
    ok->setDefault(true);

    const QString title = editMode == 0 ? tr("Enter the information for the shared report.")
                                        : tr("Enter the name and description for the report.");
    SetContent(Column{
        PlainLabel(title),
        FormRows{{tr("Name:"), FName}},
        PlainLabel(tr("Description:")),
        Grow(FDescription),
        Buttons{ok, cancel},
    });
    SetDefaultSize({410, 270});
    OnClick(ok, [this] { Confirm(); });
    OnClick(cancel, [this] { reject(); });
}

QString TFormReportInfo::ReportName() const
{
    return Trim(FName->text());
}

QString TFormReportInfo::ReportDescription() const
{
    return Trim(FDescription->toPlainText());
}

void TFormReportInfo::Confirm()
{
    // Both getters trim, so a name of three spaces counts as empty. Returning without accept()
    // keeps the dialog open with the text as typed.
    if (ReportName().isEmpty() || ReportDescription().isEmpty()) {
        TaskMessage(tr("Report Information"), tr("Enter the information for the new report."), {}, {},
                    TTaskDialogIcon::tiInformation, this);
        return;
    }
    accept();
}

std::optional<TReportDetails> PromptForReportDetails(int editMode, const QString& name, const QString& description,
                                                     QWidget* owner)
{
    TFormReportInfo dialog(editMode, name, description, owner);
    if (dialog.ShowModal() != mrOk)
        return std::nullopt;
    return TReportDetails{dialog.ReportName(), dialog.ReportDescription()};
}

} // namespace harbane::reports

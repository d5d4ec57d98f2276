/*
 * Builds a modal dialog that holds one shared report's texts beside a scaled picture, runs it, and
 * turns the outcome into an optional value. The name and description start with the caller's
 * texts, while the keywords start blank. The Share handler checks the input before it accepts the
 * dialog, and the code after the modal loop relies on that and reads the fields without testing
 * them again.
 */
#include "reports/manager/sharing/ui/frmShareDetails.h"

#include "common/ui/VXActions.h"
#include "common/ui/VXLayout.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "common/ui/forms/VXForm.h"
#include "reports/manager/sharing/uReportPackage.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace harbane::reports {

std::optional<TShareDetails> PromptForShareDetails(const QString& name, const QString& description,
                                                   const QString& pictureFile, QWidget* owner)
{
    TVXForm dialog(owner);
    dialog.setWindowTitle(QObject::tr("Share Report"));
    auto* nameEdit = Named<QLineEdit>("reportName", name);
    auto* descriptionEdit = Named<QPlainTextEdit>("reportDescription", description);
    auto* keywordsEdit = Named<QLineEdit>("reportKeywords");
    nameEdit->setMaxLength(255);
    // Tab moves on to the next field instead of putting a tab character into the description.
    descriptionEdit->setTabChangesFocus(true);
    auto* picture = PlainLabel();
    picture->setObjectName("sharePicture");
    const QPixmap pixmap(pictureFile);
    // Fitted into 300 by 400 pixels with its proportions kept: a picture of 600 by 600 is shown at
    // 300 by 300.
    picture->setPixmap(pixmap.scaled(300, 400, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    picture->setFrameShape(QFrame::Box);
    picture->setAccessibleName(QObject::tr("The picture that will be shared"));
    auto* hint = PlainLabel(QObject::tr("Keywords will make finding the report for other users easier.") + "\n"
                            + QObject::tr("eg. Names, Cell Phone, Extra Fields, Accounts, etc."));
    hint->setWordWrap(true);
    auto* ok = Named<QPushButton>("OK", QObject::tr("Share"));
    auto* cancel = Named<QPushButton>("Cancel", QObject::tr("Cancel"));
    ok->setDefault(true);

    dialog.SetContent(Column{
        PlainLabel(QObject::tr("Enter the information for the shared report.")),
        Row{
            Grow(Column{
                FormRows{{QObject::tr("Name:"), nameEdit}},
                PlainLabel(QObject::tr("Description:")),
                Grow(descriptionEdit),
                FormRows{{QObject::tr("Keywords:"), keywordsEdit}},
                hint,
            }),
            Align(picture, Qt::AlignTop),
        },
        Buttons{ok, cancel},
    });
    dialog.SetDefaultSize({735, 544});
    // Refused input returns without closing the dialog, so what the user typed stays in the
    // fields.
    OnClick(ok, [&] {
        // A name of nothing but what a package cannot carry is as good as none.
        if (SharedReportName(nameEdit->text()).isEmpty() || descriptionEdit->toPlainText().trimmed().isEmpty()) {
            TaskMessage(QObject::tr("Report Information"), QObject::tr("Enter the information for the new report."), {},
                        {}, TTaskDialogIcon::tiInformation, &dialog);
            return;
        }
        dialog.accept();
    });
    OnClick(cancel, [&] { dialog.reject(); });
    if (dialog.ShowModal() != mrOk)
        return std::nullopt;
    // The fields are read while the dialog that shows them still exists. The name is returned
    // trimmed but otherwise as typed, not in the form that SharedReportName gives it, and the
    // keywords may be empty.
    return TShareDetails{nameEdit->text().trimmed(), descriptionEdit->toPlainText().trimmed(),
                         keywordsEdit->text().trimmed()};
}

} // namespace harbane::reports

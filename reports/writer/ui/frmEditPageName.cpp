/*
 * Lets the user edit a page name in a small modal dialog. AskPageName builds the dialog, shows it
 * and, when it ends with mrOk, reads the name from the edit field; OK goes through Confirm first,
 * while Cancel ends it with reject.
 */
#include "reports/writer/ui/frmEditPageName.h"

#include "common/ui/VXActions.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "reports/writer/uDesignCommands.h"

#include <QCursor>
#include <QLineEdit>
#include <QPushButton>

namespace harbane::reports {

TFormEditPageName::TFormEditPageName(const QString& pageName, QWidget* owner)
    : TVXForm(owner), FPageName(Named<QLineEdit>("edPageName", pageName))
{
    setObjectName(QStringLiteral("EditPageName"));
    setWindowTitle(tr("Page Name"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    FPageName->setMinimumWidth(345);
    auto* ok = Named<QPushButton>("OK", tr("OK"));
    auto* cancel = Named<QPushButton>("Cancel", tr("Cancel"));
    ok->setDefault(true);
    SetContent(Column{FormRows{{tr("Page Name"), FPageName}}, Stretch(), Buttons{ok, cancel}});
    SetDefaultSize({456, 115});
    OnClick(ok, [this] { Confirm(); });
    OnClick(cancel, [this] { reject(); });
}

QString TFormEditPageName::PageName() const
{
    return FPageName->text();
}

void TFormEditPageName::Confirm()
{
    // A space brings the message and then a rewrite by PageNameOf. Both paths reach accept, so the
    // user gets no second look at the corrected name. The field must be rewritten before accept,
    // as AskPageName reads it afterwards.
    if (PageName().contains(u' ')) {
        TaskMessage(tr("Invalid Page Name"), tr("The page name cannot contain blank spaces."), {}, {},
                    TTaskDialogIcon::tiError, this);
        FPageName->setText(PageNameOf(PageName()));
    }
    accept();
}

std::optional<QString> AskPageName(const QString& pageName, QWidget* owner)
{
    TFormEditPageName dialog(pageName, owner);
    dialog.move(QCursor::pos() - QPoint(20, 20));
    if (dialog.ShowModal() != mrOk)
        return std::nullopt;
    return dialog.PageName();
}

} // namespace harbane::reports

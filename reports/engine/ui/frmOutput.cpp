/*
 * Collects the choice of pages and hands it as a TPageRange to Send, which a derived dialog
 * implements. The OK button leads to Accept, which asks Range for the pages, calls Send and closes
 * the form only when that returns true. Errors from either end as a message while the form stays
 * open. Long work goes through WithProgress, whose callback takes the progress and answers whether
 * to go on.
 */
#include "reports/engine/ui/frmOutput.h"

#include "common/ui/VXActions.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "common/ui/dialogs/VXWait.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace harbane::reports {

TFormOutput::TFormOutput(const QString& title, const QString& okCaption, int pageCount, int currentPage, QWidget* owner)
    : TVXForm(owner),
      FCurrentPage(currentPage),
      FAll(Named<QRadioButton>("allPages", tr("&All (%1)").arg(pageCount))),
      FCurrent(Named<QRadioButton>("currentPage", tr("C&urrent page"))),
      FSome(Named<QRadioButton>("somePages", tr("Pa&ges"))),
      FPageList(Named<QLineEdit>("pageList")),
      FOk(Named<QPushButton>("ok", okCaption)),
      FCancel(Named<QPushButton>("cancel", tr("Cancel")))
{
    setWindowTitle(title);
    SetDefaultSize({460, 0});
    FAll->setChecked(true);
    FCurrent->setEnabled(currentPage > 0);
    FPageList->setPlaceholderText(tr("For example 1,3,5-12"));
    FPageList->setAccessibleName(tr("Page numbers"));
    FOk->setDefault(true);

    // textEdited comes from the user's typing, not from setText, so code that fills the field
    // would leave the choice as it is.
    connect(FPageList, &QLineEdit::textEdited, this, [this] { FSome->setChecked(true); });
    // Whoever chooses "Pages" goes on to type them.
    connect(FSome, &QRadioButton::clicked, FPageList, [this] { FPageList->setFocus(); });
    OnClick(FOk, [this] { Accept(); });
    OnClick(FCancel, [this] { reject(); });
}

QWidget* TFormOutput::PagesGroup()
{
    return Group(tr("Page Range"), Column{FAll, FCurrent, Row{FSome, Grow(FPageList)}});
}

TLayoutItem TFormOutput::ButtonRow()
{
    return Buttons{FOk, FCancel};
}

TPageRange TFormOutput::Range() const
{
    // The button is enabled only for a current page above 0, so Single gets a real page number.
    if (FCurrent->isChecked())
        return TPageRange::Single(FCurrentPage);
    if (FSome->isChecked() && FPageList->text().trimmed().isEmpty())
        throw EError(tr("Enter the numbers of the pages."));
    return FSome->isChecked() ? TPageRange::Parse(FPageList->text()) : TPageRange();
}

void TFormOutput::Accept()
{
    try {
        // Range is called inside the try as well, so an empty page list is reported just like a
        // failed Send.
        if (Send(Range()))
            accept();
    } catch (const ECancelled&) {
        // The user knows.
    } catch (const EError& error) {
        InfoMessage(windowTitle(), tr("That did not work."), error.Message(), {}, this);
    }
}

void TFormOutput::WithProgress(const std::function<void(const TPageProgress&)>& work)
{
    // A few pages are done before a window could be read.
    constexpr int ManyPages = 10;
    TWaitSystem wait;
    work([&](int done, int total) {
        // With 9 pages this returns true each time and nothing can be cancelled; with 10 the
        // window opens at the first report.
        if (total < ManyPages)
            return true;
        if (!wait.WaitDlg())
            wait.ShowWait({.Caption = windowTitle(), .AllowCancel = true, .ParentForm = this, .ProgressMax = total});
        wait.SetProgressPos(done);
        return !wait.Cancelled();
    });
}

} // namespace harbane::reports

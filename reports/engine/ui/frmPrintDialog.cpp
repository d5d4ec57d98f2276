/*
 * Lets the user choose printer, copies and pages, and prints from within the dialog. The OK button
 * of TFormOutput calls Send, which prints under a progress window and lets errors pass up to be
 * shown there. Each change of printer asks for its state again, which decides on the both-sides
 * box and the line of error text.
 */
#include "reports/engine/ui/frmPrintDialog.h"

#include "common/system/printing/VXPrinters.h"
#include "reports/engine/ui/frmOutput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

namespace harbane::reports {
namespace {

class TFormPrint : public TFormOutput
{
public:
    TFormPrint(const TPreparedPages& pages, int currentPage, const TPrintOptions& options, QWidget* owner)
        : TFormOutput(tr("Print"), tr("&Print"), pages.PageCount(), currentPage, owner), FPages(pages)
    {
        FPrinter->addItems(PrinterNames());
        FPrinter->setPlaceholderText(FPrinter->count() > 0 ? tr("Choose a printer") : tr("No printer is installed"));
        const QString wanted = options.Printer.isEmpty() ? DefaultPrinterName() : options.Printer;
        // findText ignores case here and gives -1 for a printer that is gone, which leaves none
        // chosen and the placeholder in view.
        FPrinter->setCurrentIndex(FPrinter->findText(wanted, Qt::MatchFixedString));
        // The range must come before the value: a spin box ends at 99 by default and would cut 150
        // copies to 99.
        FCopies->setRange(1, 999);
        FCopies->setValue(options.Copies);
        FCollate->setChecked(options.Collate);
        FBothSides->setChecked(options.BothSides);
        FState->setWordWrap(true);

        SetContent(Column{
            FormRows{{tr("P&rinter"), FPrinter}, {tr("&Copies"), Row{FCopies, FCollate, FBothSides, Stretch()}}},
            FState,
            PagesGroup(),
            ButtonRow(),
        });
        connect(FPrinter, &QComboBox::currentIndexChanged, this, [this] { ShowPrinterState(); });
        // The printer was chosen before the signal was connected, so the first state has to be
        // asked for here.
        ShowPrinterState();
    }

private:
    void ShowPrinterState()
    {
        FState->clear();
        // Off until the printer has answered, so that it stays off when ReadyPrinter throws.
        FBothSides->setEnabled(false);
        try {
            if (FPrinter->currentIndex() >= 0)
                FBothSides->setEnabled(ReadyPrinter(FPrinter->currentText()).CanPrintBothSides);
        } catch (const EPrintError& error) {
            FState->setText(error.Message());
        }
        FState->setHidden(FState->text().isEmpty());
    }

    bool Send(const TPageRange& range) override
    {
        // The placeholder already says what is missing, so it serves as the error text too.
        if (FPrinter->currentIndex() < 0)
            throw EPrintError(FPrinter->placeholderText() + u'.');
        WithProgress([&](const TPageProgress& progress) {
            TSystemPrinter().Print(FPages, {FPrinter->currentText(), FCopies->value(), range, FCollate->isChecked(),
                                            FBothSides->isChecked(), progress});
        });
        return true;
    }

    // Only a reference: the pages must outlive the dialog, which they do during the modal call in
    // PrintWithDialog.
    const TPreparedPages& FPages;
    QComboBox* FPrinter = Named<QComboBox>("printer");
    QSpinBox* FCopies = Named<QSpinBox>("copies");
    QCheckBox* FCollate = Named<QCheckBox>("collate", tr("C&ollate"));
    QCheckBox* FBothSides = Named<QCheckBox>("bothSides", tr("&Both sides"));
    QLabel* FState = PlainLabel();
};

} // namespace

bool PrintWithDialog(const TPreparedPages& pages, QWidget* owner, int currentPage, const TPrintOptions& options)
{
    return TFormPrint(pages, currentPage, options, owner).ShowModal() == mrOk;
}

} // namespace harbane::reports

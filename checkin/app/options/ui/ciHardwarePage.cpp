/*
 * Lets the user pick up to two label printers and look for a fingerprint reader. The main box
 * shows or hides the printer group, and each printer has its own box and list that write to the
 * options passed in, which must outlive the page. Toggles run downwards: the main box unticks the
 * printer boxes, and a printer box that changes clears its list and with it the stored name. The
 * result of a scan goes into a label and out through ReadersScanned.
 */
#include "checkin/app/options/ui/ciHardwarePage.h"

#include "checkin/app/options/ciNavLinks.h"
#include "checkin/frame/ui/ciBaseForm.h"
#include "common/ui/VXIcons.h"

#include <QComboBox>
#include <QPushButton>

namespace harbane::checkin {

THardwarePage::THardwarePage(TStationOptions& options, TFindFingerprintReader findReader)
    : FFindReader(std::move(findReader)),
      FInstalledPrinters(PrinterList()),
      FUsePrinters(OptionBox("usePrinters", tr("Use Printers at this PC"), options.UsePrinters)),
      FReader(Text(tr("Fingerprint Reader not Found")))
{
    const TLayoutItem printers = Column{
        Row{
            Grow(PrinterChoice("printer1", tr("Enable Printer #1 (Label Printer)"), options.BadgePrinter)),
            Grow(PrinterChoice("printer2", tr("Enable Printer #2 (Claim Ticket Printer)"), options.TicketPrinter)),
        }
            .Spacing(20),
        Note(
            tr("If only 1 thermal printer is used both name badges and claim tickets will print to the same printer.")),
        ShopLink(tr("View and purchase thermal printers online."), ThermalPrintersLink),
    };
    QWidget* printerGroup = Group(tr("Label Printer Setup"), printers);

    auto* scan = Named<QPushButton>("scanReaders", Icon("fingerprint"), tr("Scan"));
    scan->setToolTip(tr("Scan for fingerprint devices."));
    // Without a search function there is nothing to run, so the button stays disabled.
    scan->setEnabled(bool(FFindReader));
    OnClick(scan, [this] { ScanFingerprintReaders(); });
    const TLayoutItem reader = Column{
        Row{Grow(FReader), scan},
        ShopLink(tr("View and purchase fingerprint readers online."), FingerprintReadersLink),
    };

    Arrange(tr("Choose the label printers and fingerprint reader to use with Harbane Check-In."),
            Column{FUsePrinters, printerGroup, Group(tr("Fingerprint Reader"), reader), Stretch()});
    // Has to come after Arrange: making the group visible while it has no parent would open it as
    // a window of its own.
    Follow(FUsePrinters, printerGroup, &QWidget::setVisible);
}

void THardwarePage::ScanFingerprintReaders()
{
    // The method is public and can be called without the button, so the missing function is
    // checked here too and counts as no reader found.
    const std::optional<QString> reader = FFindReader ? FFindReader() : std::nullopt;
    FReader->setText(reader.value_or(tr("Fingerprint Reader Not Found")));
    emit ReadersScanned(reader.has_value());
}

TLayoutItem THardwarePage::PrinterChoice(const QString& name, const QString& caption,
                                         TStationOptions::TLabelPrinter& printer)
{
    QCheckBox* box = OptionBox(name + "Enabled", caption, printer.Enabled);
    auto* list = Named<QComboBox>(name);
    list->setAccessibleName(caption);
    list->addItems(FInstalledPrinters);
    // Filling an empty combo box selects its first item, so the index is set explicitly. A
    // disabled printer, or one whose name is not among the installed ones, gets -1, which is no
    // selection.
    list->setCurrentIndex(printer.Enabled ? list->findText(printer.Name) : -1);
    // Brings the option in line with the list: with no selection the name becomes empty. It is
    // assigned directly, not through Change, so building the page does not emit OptionsChanged.
    printer.Name = list->currentText();

    Follow(box, list, &QWidget::setEnabled);
    connect(list, &QComboBox::currentTextChanged, this,
            [this, &printer](const QString& text) { Change(printer.Name, text); });
    // Runs on ticking as well as unticking, so a printer just enabled has an empty name until the
    // user picks one.
    connect(box, &QCheckBox::toggled, list, [list] { list->setCurrentIndex(-1); });
    connect(FUsePrinters, &QCheckBox::toggled, box, [box] { box->setChecked(false); });
    return Column{box, list}.Spacing(6);
}

QWidget* THardwarePage::ShopLink(const QString& text, int linkID)
{
    // The href is only a placeholder that makes the text clickable; the real target is looked up
    // by linkID in the handler below. The text is escaped because the label shows HTML.
    auto* link = Named<QLabel>(QString("link%1").arg(linkID), QString("<a href='#'>%1</a>").arg(text.toHtmlEscaped()));
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    if (!HasNavLinkService())
        link->hide();
    OnSignal(link, &QLabel::linkActivated, link, [linkID] { OpenNavLink({}, linkID); });
    return link;
}

} // namespace harbane::checkin

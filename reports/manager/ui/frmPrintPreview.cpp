/*
 * Shows prepared pages in a window where they can be browsed, zoomed, edited, printed, saved and
 * mailed. The preview control holds the pages, the page number and the zoom, and the toolbar, page
 * box, zoom bar and keys act on it. Its PageChanged and ZoomChanged signals lead back to
 * UpdateNavigation and ShowZoom, which bring buttons and labels into step. Printing, saving and
 * mailing fetch the pages from the control at that moment, so they include a page that EditPage
 * has replaced.
 */
#include "reports/manager/ui/frmPrintPreview.h"

#include "common/bindings/VXLibrary.h"
#include "common/mail/TOLMEmailBuilder.h"
#include "common/system/VXErrorSystem.h"
#include "common/system/VXFolders.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "reports/engine/export/uExport.h"
#include "reports/engine/ui/frmExportDialog.h"
#include "reports/engine/ui/frmPrintDialog.h"
#include "reports/engine/ui/uPreviewControl.h"
#include "reports/manager/uReportSystem.h"
#include "reports/writer/ui/frmPreparedPageWriter.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>

namespace harbane::reports {
namespace {

// One entry of the Save As menu. The menu follows the order of the table, and a row's index is
// what SaveAs receives. QT_TR_NOOP only marks the caption, which is translated when the menu is
// built.
struct TMenuFormat
{
    const char* Caption;
    TExportFormat Format;
};

// clang-format off
const TMenuFormat SaveFormats[] = {
    {QT_TR_NOOP("PDF"), TExportFormat::Pdf},
    {QT_TR_NOOP("Microsoft Word Document"), TExportFormat::Docx},
    {QT_TR_NOOP("Rich Text Format"), TExportFormat::Rtf},
    {QT_TR_NOOP("Windows Bitmap"), TExportFormat::Bmp},
    {QT_TR_NOOP("JPEG Image File"), TExportFormat::Jpeg},
    {QT_TR_NOOP("Microsoft Excel Document"), TExportFormat::Xlsx},
    {QT_TR_NOOP("Tiff Image"), TExportFormat::Tiff},
    {QT_TR_NOOP("HTML File"), TExportFormat::Html},
    {QT_TR_NOOP("Comma Delimited Text"), TExportFormat::Csv},
    {QT_TR_NOOP("Text File"), TExportFormat::Text},
};
// clang-format on

/// The formats that can be mailed, with the extensions that the recipients' programs expect.
struct TMailFormat
{
    const char* Caption;
    TExportFormat Format;
    // Includes the dot, because EmailAs appends it directly to the file name.
    const char* Extension;
};

// clang-format off
const TMailFormat MailFormats[] = {
    {QT_TR_NOOP("PDF"), TExportFormat::Pdf, ".pdf"},
    {QT_TR_NOOP("Microsoft Word Document"), TExportFormat::Docx, ".docx"},
    {QT_TR_NOOP("Rich Text Format"), TExportFormat::Rtf, ".rtf"},
    {QT_TR_NOOP("Microsoft Excel Document"), TExportFormat::Xlsx, ".xlsx"},
    {QT_TR_NOOP("HTML File"), TExportFormat::Html, ".htm"},
    {QT_TR_NOOP("Comma Delimited Text"), TExportFormat::Csv, ".csv"},
    {QT_TR_NOOP("Text File"), TExportFormat::Text, ".txt"},
};
// clang-format on

constexpr qreal ZoomStep = 0.25;
// The lower end of the zoom bar and the limit of the Zoom Out button.
constexpr qreal SmallestZoom = 0.25;
// Limits the Zoom In button only; the bar's range ends at LargestZoom.
constexpr qreal LargestStepZoom = 2;

} // namespace

TFormPrintPreview::TFormPrintPreview(TPreparedPages pages, QString reportName, QString author, QString formsINI,
                                     QWidget* owner)
    : TVXForm(owner),
      FReportName(std::move(reportName)),
      FAuthor(std::move(author)),
      FPreview(Named<TPreviewControl>("PreviewControl")),
      FToolBar(Named<QToolBar>("previewToolBar")),
      FPageBox(Named<QLineEdit>("editPageNumber")),
      FPageCount(Named<QLabel>("lblPageCount")),
      FZoomLabel(Named<QLabel>("lblZoom", "100%")),
      FZoomBar(Named<QSlider>("zoomTrackBar", Qt::Horizontal))
{
    setObjectName("TFormPrintPreview");
    // An empty name is replaced here for the title alone. SaveAs and EmailAs pass it to
    // ReportFileName, which has a fallback of its own.
    setWindowTitle(FReportName.isEmpty() ? tr("Print Preview") : FReportName);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    FToolBar->setMovable(false);
    FToolBar->setFloatable(false);
    FToolBar->setIconSize({24, 24});

    QToolButton* print = AddTool("btnPrint", tr("&Print"), "printer");
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    QToolButton* thumbnails = AddTool("btnThumb", tr("Thumbnails"), "layout-sidebar");
    thumbnails->setCheckable(true);
    thumbnails->setToolTip(tr("Show thumbnails of the report pages."));
    AddGap();
    QToolButton* save = AddTool("btnSaveReport", tr("Sa&ve As"), "save");
    AddGap();
    QToolButton* mail = AddTool("btnSendEmail", tr("&Email As"), "envelope");
    QToolButton* mailSettings = AddTool("btnEmailSettings", tr("Email Settings"), "gear");
    AddGap();
    // These four are kept as members because UpdateNavigation switches them on and off later.
    FFirst = AddTool("btnFirst", tr("&First"), "chevron-bar-left");
    FPrior = AddTool("btnPrior", tr("Previous"), "chevron-left");
    FNext = AddTool("btnNext", tr("Next"), "chevron-right");
    FLast = AddTool("btnLast", tr("&Last"), "chevron-bar-right");
    FPageBox->setFixedWidth(52);
    FPageBox->setAlignment(Qt::AlignCenter);
    FPageBox->setAccessibleName(tr("Page"));
    FToolBar->addWidget(PlainLabel(tr("Page ")));
    FToolBar->addWidget(FPageBox);
    FToolBar->addWidget(FPageCount);
    AddGap();
    QToolButton* zoomOut = AddTool("btnZoomOut", tr("Zoom &Out"), "zoom-out");
    QToolButton* zoomIn = AddTool("btnZoomIn", tr("Zoom &In"), "zoom-in");
    QToolButton* pageWidth = AddTool("btnPageWidth", tr("Page Width"), "arrow-left-right");
    QToolButton* wholePage = AddTool("btnWholePage", tr("Whole Page"), "file-earmark");
    AddGap();
    QToolButton* cancel = AddTool("btnCancel", tr("Cancel Report"), "x-circle");

    // A tool button does not take ownership of the menu it is given, so the button is made its
    // parent and deletes it.
    auto* saveMenu = new QMenu(save);
    // Each entry copies the counter before it is raised, so PDF passes 0, Microsoft Word Document
    // 1 and Comma Delimited Text 8.
    for (int tag = 0; const TMenuFormat& format : SaveFormats)
        OnClick(saveMenu->addAction(tr(format.Caption)), [this, tag = tag++] { SaveAs(tag); });
    save->setMenu(saveMenu);
    // The button has no action of its own, so a plain click opens the menu at once.
    save->setPopupMode(QToolButton::InstantPopup);
    auto* mailMenu = new QMenu(mail);
    // The mail table has its own numbering: Comma Delimited Text is 5 here but 8 in the save menu.
    // An index is therefore valid only for the method of its own menu.
    for (int tag = 0; const TMailFormat& format : MailFormats)
        OnClick(mailMenu->addAction(tr(format.Caption)), [this, tag = tag++] { EmailAsAsked(tag); });
    mail->setMenu(mailMenu);
    mail->setPopupMode(QToolButton::InstantPopup);

    // The slider holds whole percents, so a zoom of 0.25 stands at 25, and the handler of its
    // signal divides by 100 again.
    FZoomBar->setRange(int(SmallestZoom * 100), int(LargestZoom * 100));
    FZoomBar->setValue(100);
    FZoomBar->setFixedWidth(160);
    FZoomBar->setAccessibleName(tr("Zoom"));
    auto* statusBar = new QWidget;
    auto* status = new QHBoxLayout(statusBar);
    status->setContentsMargins(4, 0, 4, 0);
    status->addStretch();
    status->addWidget(FZoomLabel);
    status->addWidget(FZoomBar);

    FPreview->SetPages(std::move(pages));
    FPreview->SetBackColor(QColor(0xF9, 0xF9, 0xF9));
    FPreview->SetActiveFrameColor(palette().color(QPalette::Highlight));
    FPreview->SetFrameColor(palette().color(QPalette::Highlight));
    // The bar's arrow opens what does not fit a narrow screen only where a main window holds the bar.
    auto* frame = new QMainWindow;
    // A main window is a top-level window by default. This flag turns it into an ordinary child
    // that fits into the form's layout.
    frame->setWindowFlags(Qt::Widget);
    frame->setAnimated(false);
    frame->addToolBar(FToolBar);
    frame->setCentralWidget(FPreview);
    SetContent(Column{Grow(frame), statusBar}.Margins(6));
    SetDefaultSize(LargeWindowSize);
    SetFormSizeINI(formsINI);
    SetSaveFormSize(true);
    SetKeyPreview([this](const QKeyEvent& event) { return PreviewKey(event); });

    // Like "Print Page" and the zoom box, "Edit" is kept out of sight.
    auto* edit = new QAction(tr("Edit"), this);
    edit->setObjectName("actEdit");
    edit->setVisible(false);
    addAction(edit);
    OnSignal(edit, &QAction::triggered, this, [this] { RunAction(this, [this] { EditPage(); }); });

    OnClick(print, [this] { PrintWithDialog(FPreview->Pages(), this, FPreview->PageNo()); });
    OnClick(thumbnails, [this, thumbnails] { FPreview->SetThumbnailsVisible(thumbnails->isChecked()); });
    OnClick(mailSettings, [this] { ConfigureEmailSettings(); });
    OnClick(FFirst, [this] { FPreview->First(); });
    OnClick(FPrior, [this] { FPreview->Prior(); });
    OnClick(FNext, [this] { FPreview->Next(); });
    OnClick(FLast, [this] { FPreview->Last(); });
    // The zoom buttons move by a quarter. From 1.75 a click on Zoom In arrives at 2, where the
    // next click does nothing; Zoom Out stops in the same way at 0.25.
    OnClick(zoomIn, [this] {
        if (FPreview->Zoom() < LargestStepZoom)
            SetZoom(FPreview->Zoom() + ZoomStep);
    });
    OnClick(zoomOut, [this] {
        if (FPreview->Zoom() > SmallestZoom)
            SetZoom(FPreview->Zoom() - ZoomStep);
    });
    OnClick(pageWidth, [this] { FPreview->SetZoomMode(TZoomMode::PageWidth); });
    OnClick(wholePage, [this] { FPreview->SetZoomMode(TZoomMode::WholePage); });
    OnClick(cancel, [this] { reject(); });
    // textEdited is sent for typing but not for setText, so the number that UpdateNavigation
    // writes does not come back as a page change. Each keystroke counts: typing 12 asks for page 1
    // and then for page 12. Text that is not a number is passed on as 0.
    OnSignal(FPageBox, &QLineEdit::textEdited, this,
             [this](const QString& text) { FPreview->SetPageNo(text.trimmed().toInt()); });
    // Dragged, clicked beside its handle or moved by keys: the bar zooms.
    OnSignal(FZoomBar, &QSlider::valueChanged, this, [this](int value) { FPreview->SetZoom(value / 100.0); });
    OnSignal(FPreview, &TPreviewControl::PageChanged, this, [this](int) { UpdateNavigation(); });
    OnSignal(FPreview, &TPreviewControl::ZoomChanged, this, [this](qreal) { ShowZoom(); });
    // The pages and the zoom were set before the signals were connected, so the buttons, the page
    // count and the zoom label get their first state here.
    UpdateNavigation();
    ShowZoom();
}

void TFormPrintPreview::EditPage()
{
    const int pageNo = FPreview->PageNo();
    // Without this check, a page number below 1 would give an index before the first page.
    if (pageNo < 1)
        return;
    // A copy, because the name filled in below and the later move must leave FDesigner as it is
    // for the next edit.
    TDesignerHost host = FDesigner;
    if (host.ReportName.isEmpty())
        host.ReportName = FReportName;
    // Also a copy, so the preview keeps its pages unchanged until an edited one comes back.
    TPreparedPages pages = FPreview->Pages();
    // Page numbers count from 1 and the list from 0, so page 3 is Pages[2].
    std::optional<TPreparedPage> page = DesignPreparedPage(pages.Pages[size_t(pageNo - 1)], std::move(host), this);
    // Without a result the preview stays as it was.
    if (!page)
        return;
    pages.Pages[size_t(pageNo - 1)] = std::move(*page);
    FPreview->SetPages(std::move(pages));
    // Returns to the edited page once the new set of pages is in.
    FPreview->SetPageNo(pageNo);
}

// Adds the button at the end of the toolbar, which then owns it, so the order of the calls in the
// constructor is the order on the screen. The name becomes the button's object name, and the
// button is returned for connecting.
QToolButton* TFormPrintPreview::AddTool(const QString& name, const QString& caption, const QString& icon)
{
    auto* button = Named<QToolButton>(name);
    button->setText(caption);
    button->setIcon(Icon(icon));
    button->setIconSize({24, 24});
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    FToolBar->addWidget(button);
    return button;
}

void TFormPrintPreview::AddGap()
{
    FToolBar->addSeparator();
}

void TFormPrintPreview::SaveAs(int format)
{
    // The index must be a row of SaveFormats, as the menu entries pass it.
    const TExportFormat chosen = SaveFormats[format].Format;
    // The name carries no folder here, whereas EmailAs puts the temporary folder in front of it.
    TExportOptions options{.FileName = ReportFileName(FReportName) + ExportFilter(chosen).Extension};
    options.Info = {
        .Title = FReportName, .Author = FAuthor, .Subject = FReportName, .Creator = "Harbane Report System"};
    ExportWithDialog(FPreview->Pages(), chosen, options, this, FPreview->PageNo());
}

void TFormPrintPreview::EmailAsAsked(int format)
{
    // Only PDF asks for a password; the other formats pass an empty text. Because the question is
    // asked here, EmailAs can run without this dialog.
    const QString password = MailFormats[format].Format == TExportFormat::Pdf ? AskPDFPassword(this) : QString();
    EmailAs(format, password);
}

// Exports the report into the temporary folder and hands the file to the mail client. The result
// is the path of the file, or nothing when a step has failed or was cancelled. The index must be a
// row of MailFormats.
std::optional<QString> TFormPrintPreview::EmailAs(int format, const QString& password)
{
    const TMailFormat& chosen = MailFormats[format];
    std::optional<QString> written;
    // Both failures below are thrown as EError, so that they reach the same handler as an error
    // from the export itself. The action works on local variables by reference and fills the
    // result, so it has to be finished before this method returns.
    RunAction(
        this,
        [&] {
            TExportOptions options{.FileName = TempFolder() + ReportFileName(FReportName) + chosen.Extension};
            options.Info = {
                .Title = FReportName, .Author = FAuthor, .Subject = FReportName, .Creator = "Harbane Report System"};
            options.Password = password;
            const QStringList files = Export(FPreview->Pages(), chosen.Format, options);
            // Only a file that this export has written is mailed, never one that an earlier one left behind.
            if (files.size() != 1)
                throw EError(tr("The report was not written to one file."));
            if (!OpenEmailClient({}, {}, {}, {}, {}, files.first()))
                throw EError(tr("The e-mail client could not be started."));
            // Set last, so a file that was written but could not be handed to the mail client also
            // gives no result.
            written = files.first();
        },
        [this](const std::exception& error) {
            // A cancelled export is the user's own decision and ends without a message. The cast
            // gives null for every other kind of error, which is then shown.
            if (!dynamic_cast<const ECancelled*>(&error))
                InfoMessage(tr("Email As"), tr("The report could not be mailed."), QString::fromUtf8(error.what()), {},
                            this);
        });
    return written;
}

void TFormPrintPreview::ConfigureEmailSettings()
{
    try {
        // Loading the library and binding its function both stand inside the try block, so an
        // ELibraryError from either is logged and shown while the preview stays open.
        TSuiteLibrary library("Mailtune");
        library.Bind<void()>("ConfigureSettings")();
    } catch (const ELibraryError& error) {
        LogException(error);
        InfoMessage(tr("Email Settings"), tr("The mail settings could not be loaded."), {}, error.Message(), this);
    }
}

void TFormPrintPreview::UpdateNavigation()
{
    const int page = FPreview->PageNo();
    const int count = FPreview->PageCount();
    // On page 1 of 3, First and Previous are off while Next and Last are on. With a single page or
    // none, all four are off.
    FFirst->setEnabled(count > 1 && page > 1);
    FPrior->setEnabled(count > 1 && page > 1);
    FNext->setEnabled(count > 1 && page < count);
    FLast->setEnabled(count > 1 && page < count);
    // Typing in the box changes the page, which leads back here. Writing the number then would
    // replace the text that the user is still entering.
    if (focusWidget() != FPageBox)
        FPageBox->setText(QString::number(page));
    FPageCount->setText(tr("of %1").arg(count));
}

void TFormPrintPreview::SetZoom(qreal zoom)
{
    FPreview->SetZoom(zoom);
    ShowZoom();
}

void TFormPrintPreview::ShowZoom()
{
    // Rounded to a whole percent for display, so a zoom of 0.876 reads 88%.
    FZoomLabel->setText(QString::number(qRound(FPreview->Zoom() * 100)) + "%");
    // The bar follows the zoom without setting it again, which would round it to a whole percent.
    if (!FZoomBar->isSliderDown()) {
        // Not reached while the handle is held down, so the bar does not work against the user's
        // drag.
        const QSignalBlocker quiet(FZoomBar);
        FZoomBar->setValue(int(FPreview->Zoom() * 100));
    }
}

bool TFormPrintPreview::PreviewKey(const QKeyEvent& event)
{
    // The arrows move the caret while the page box has the focus.
    if (event.type() != QEvent::KeyPress || focusWidget() == FPageBox)
        return false;
    // Left and Right jump to the first and the last page, while Up and Down go one page at a time.
    // The result is true for these four keys and false for any other.
    switch (event.key()) {
    case Qt::Key_Left:
        FPreview->First();
        return true;
    case Qt::Key_Up:
        FPreview->Prior();
        return true;
    case Qt::Key_Right:
        FPreview->Last();
        return true;
    case Qt::Key_Down:
        FPreview->Next();
        return true;
    default:
        return false;
    }
}

QString AskPDFPassword(QWidget* owner)
{
    // The dialog ends with this function, after the return statement has copied the text out of
    // the box.
    TVXForm dialog(owner);
    dialog.setObjectName("TFormPDFPassword");
    dialog.setWindowTitle(QObject::tr("Enter PDF Password"));
    auto* password = Named<QLineEdit>("edtPassword");
    password->setEchoMode(QLineEdit::Password);
    password->setAccessibleName(QObject::tr("Password"));
    auto* ok = Named<QPushButton>("OK", QObject::tr("OK"));
    auto* cancel = Named<QPushButton>("Cancel", QObject::tr("Cancel"));
    // As the default button, OK is also pressed by Enter in the password box.
    ok->setDefault(true);
    dialog.SetContent(
        Column{PlainLabel(QObject::tr("Enter an optional password for the PDF file.")), password, Buttons{ok, cancel}});
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    // Exactly what was typed: a password may begin or end with a blank.
    return dialog.ShowModal() == mrOk ? password->text() : QString();
}

} // namespace harbane::reports

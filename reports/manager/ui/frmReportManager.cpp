/*
 * Runs the window in which a user picks a report category, sees its option form and works on the
 * reports in it. Run fills the category list, and a change of row leads through ShowOptionForm to
 * ReloadChildForm, which replaces the option form on the right. Commands that need a right test it
 * first, then look up the form's selected report in the catalogue, and rebuild the form when the
 * reports have changed. PrepareReport supplies the pages for both the print preview and the sample
 * picture. Catalogue, connection, configuration and rights all come from the one loader.
 */
#include "reports/manager/ui/frmReportManager.h"

#include "common/settings/VXIniFile.h"
#include "common/system/VXErrorSystem.h"
#include "common/system/VXFolders.h"
#include "common/system/VXSystemInfo.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/controls/VXLed.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "common/ui/forms/VXSplitterState.h"
#include "reports/engine/pages/uPageSelection.h"
#include "reports/engine/prepare/ui/uPrepareWindows.h"
#include "reports/manager/uLabelReports.h"
#include "reports/manager/uReportPreviewImage.h"
#include "reports/manager/uReportRights.h"
#include "reports/manager/uReportSystem.h"
#include "reports/manager/ui/frmBaseOptions.h"
#include "reports/manager/ui/frmPrintPreview.h"
#include "reports/manager/ui/frmReportInfo.h"
#include "reports/manager/ui/frmReportTypeKey.h"
#include "reports/manager/ui/uPrintholdLoader.h"
#include "reports/manager/ui/uSharedReportCommands.h"
#include "reports/writer/uReportWriterHelp.h"
#include "reports/writer/ui/frmReportWriter.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace harbane::reports {
namespace {

using checkin::TReportInfo;
using checkin::TReportKind;

// Each list item carries its category's ID under this role, so SelectedCategory finds the category
// by ID and not by row number.
constexpr int CategoryIDRole = Qt::UserRole;

// Gives the date without the time, in the short format of the application's default locale. The
// question in DeleteReport shows it.
QString CreationDate(const TReportInfo& report)
{
    return QLocale().toString(report.ReportCreatedDate.date(), QLocale::ShortFormat);
}

} // namespace

// Builds and connects the controls but loads no categories, which is left to Run. The loader is
// kept by reference and has to outlive the window. Members are initialised in the order of their
// declaration, so FFormParent must stay declared before FFormLayout, which is created on it.
TFormReportManager::TFormReportManager(TPrintholdLoader& loader, QString extraParameter, QString selection)
    : TVXForm(nullptr),
      FLoader(loader),
      FExtraParameter(std::move(extraParameter)),
      FSelection(std::move(selection)),
      FCategoryList(Named<QListWidget>("lviewReportList")),
      FFormParent(Named<QWidget>("panelFormParent")),
      FFormLayout(new QVBoxLayout(FFormParent)),
      FSplitter(Named<QSplitter>("splitterLeft")),
      FToolBar(Named<QWidget>("toolBar")),
      FStatusBar(Named<QWidget>("StatusBarPanel"))
{
    setObjectName("TFormReportManager");
    setWindowTitle(tr("DivazAr Report Manager"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    FFormLayout->setContentsMargins(6, 0, 0, 0);

    // AddTool adds its buttons to FToolBar's layout, so this layout has to exist before the first
    // call. The order of the calls is the order on screen.
    auto* toolRow = new QHBoxLayout(FToolBar);
    toolRow->setContentsMargins(0, 0, 0, 0);
    toolRow->setSpacing(2);
    FThumb = AddTool("btnDumpThumb", tr("Thumb"), "image");
    FPrint = AddTool("btnPrint", tr("Print Preview"), "printer");
    FCopy = AddTool("btnCloneSystemReport", tr("Copy Report"), "files");
    FEdit = AddTool("btnDesignReport", tr("Edit Report"), "pencil-square");
    FDelete = AddTool("btnDeleteReport", tr("Delete Report"), "trash");
    FBrowse = AddTool("btnReportTemplates", tr("Browse Reports"), "cloud-download");
    FShare = AddTool("btnShareReport", tr("Share Report"), "share");
    auto* separator = new QFrame;
    separator->setFrameShape(QFrame::VLine);
    toolRow->addWidget(separator);
    FRate = AddTool("btnRateReport", tr("Rate Report"), "star-half");
    FKey = AddTool("btnReportKey", tr("Report Key"), "key");
    toolRow->addStretch();

    auto* editMenu = new QMenu(FEdit);
    QAction* editLayout = editMenu->addAction(tr("Edit Report Layout"));
    QAction* editInfo = editMenu->addAction(tr("Edit Report Name and Description"));
    editLayout->setObjectName("mnuEditReportLayout");
    editInfo->setObjectName("mnuEditReportInfo");
    FEdit->setMenu(editMenu);
    // The button itself edits the layout, as its first item does; its arrow opens the menu.
    FEdit->setPopupMode(QToolButton::MenuButtonPopup);

    // Sample pictures are made by those who write the reports.
    FThumb->setVisible(CheckDeveloperToken());

    auto* tabs = Named<QTabWidget>("pageCtrl");
    tabs->addTab(FCategoryList, tr("Reports"));
    FSplitter->addWidget(tabs);
    FSplitter->addWidget(FFormParent);
    // Only the right pane has a stretch factor, so it takes the extra width when the window grows.
    FSplitter->setStretchFactor(1, 1);
    FSplitter->setSizes({240, 760});
    FSplitter->setChildrenCollapsible(false);

    BuildStatusBar(*FStatusBar);
    SetContent(Column{FToolBar, Grow(FSplitter), FStatusBar}.Margins(6));
    // The two connections below copy this lambda, so it may go out of scope with the constructor.
    // It captures only the window itself.
    const auto splitterState = [this](TSettingsAction action) {
        SplitterState(*FSplitter, FLoader.FormsINI(), action);
    };
    // The saved position is loaded at the first show, after the sizes 240 and 760 were set above.
    // Saving hangs on finished, which QDialog emits however the dialog is closed, by accept or by
    // reject.
    OnSignal(this, &TVXForm::FirstShown, this, [=] { splitterState(TSettingsAction::Load); });
    OnSignal(this, &QDialog::finished, this, [=] { splitterState(TSettingsAction::Save); });
    SetDefaultSize(LargeWindowSize);
    SetFormSizeINI(FLoader.FormsINI());
    SetSaveFormSize(true);

    // Has to be connected before Run selects the first row, because that selection is what creates
    // the first option form.
    OnSignal(FCategoryList, &QListWidget::currentRowChanged, this, [this](int) { ShowOptionForm(); });
    OnClick(FThumb, [this] { CreateReportThumbnail(); });
    OnClick(FPrint, [this] { PrintPreview(); });
    OnClick(FCopy, [this] { CopyReport(); });
    OnClick(editInfo, [this] { EditReportInfo(); });
    // Shared by the button and the first item of its menu. It tests only the general right to
    // edit; whether this particular report may be changed is decided by MayEdit inside
    // DesignReport.
    const auto editReportLayout = [this] {
        if (!Allowed(FLoader.Rights.CheckIn().bCopyEditReports))
            return;
        if (const TReportInfo* report = SelectedReport())
            DesignReport(report->ReportID);
    };
    OnClick(editLayout, editReportLayout);
    OnClick(FEdit, editReportLayout);
    OnClick(FDelete, [this] { DeleteReport(); });
    OnClick(FKey, [this] { ShowReportKey(); });
    OnClick(FShare, [this] { ShareReport(); });
    // The form is rebuilt after browsing whatever the outcome, so reports added meanwhile can
    // appear in it.
    OnClick(FBrowse, [this] {
        BrowseSharedReports(FLoader, FCurrentCategoryID, this);
        ReloadChildForm();
    });
    OnClick(FRate, [this] {
        if (!Allowed(FLoader.Rights.CheckIn().bRateReports))
            return;
        if (const TReportInfo* report = SelectedReport())
            RateSelectedReport(FLoader, *report, this);
    });
}

TFormReportManager::~TFormReportManager() = default;

// Creates a button with its caption under a 32 by 32 icon and appends it to the tool bar. The
// minimum width of 76 keeps buttons with short captions from becoming narrower than that.
QToolButton* TFormReportManager::AddTool(const QString& name, const QString& caption, const QString& icon)
{
    auto* button = Named<QToolButton>(name);
    button->setText(caption);
    button->setIcon(Icon(icon));
    button->setIconSize({32, 32});
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setMinimumWidth(76);
    FToolBar->layout()->addWidget(button);
    return button;
}

// Fills the bar from left to right: lamp, connection, user, then the report key and the version
// pushed to the right edge by the stretch. The values are read once, when the window is built.
void TFormReportManager::BuildStatusBar(QWidget& bar)
{
    auto* lamp = Named<TVXLed>("ledDBStatus");
    lamp->SetStyle(TLedStyle::Circle);
    lamp->SetStatus(FLoader.Data.Connected());
    auto* connected = Named<QLabel>("StatusBarText1", tr("  Connected"));
    connected->setToolTip(FLoader.Data.Settings().DBDatabase);
    auto* user = Named<QLabel>("StatusBarText3", tr("Logged On As: ") + FLoader.Config.UserName);
    auto* version =
        Named<QLabel>("StatusBarText4", "v " + GetFileVersionText(QCoreApplication::applicationFilePath()) + "       ");
    auto* row = new QHBoxLayout(&bar);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(lamp);
    row->addWidget(connected);
    row->addSpacing(24);
    row->addWidget(user);
    row->addStretch();
    row->addWidget(ReportKeyPanel());
    row->addWidget(version);
    // The top margin set above is 2, so the bar becomes 25 + 2 = 27 pixels high.
    bar.setFixedHeight(25 + row->contentsMargins().top());
}

// Makes one picture and caption for each report kind, in the order of the table below. The
// pictures come from ReportKindIcon.
QWidget* TFormReportManager::ReportKeyPanel()
{
    // Caption is only marked for translation by QT_TR_NOOP in the table; tr() looks it up when the
    // label is made. Width covers the picture and the caption together.
    struct TKeyPart
    {
        TReportKind Kind;
        const char* Caption;
        int Width;
    };
    auto* panel = Named<QWidget>("panelReportKey");
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    int number = 0;
    for (const TKeyPart& part : {TKeyPart{TReportKind::Locked, QT_TR_NOOP(" Advanced"), 98},
                                 TKeyPart{TReportKind::Standard, QT_TR_NOOP(" Standard"), 98},
                                 TKeyPart{TReportKind::User, QT_TR_NOOP(" User"), 80},
                                 TKeyPart{TReportKind::Downloaded, QT_TR_NOOP(" Downloaded"), 118}}) {
        // Counted up before use, so the object names run from imgReportKeyImage1 to
        // imgReportKeyImage4, and the captions likewise.
        ++number;
        auto* picture = new TKindPicture(ReportKindIcon(part.Kind), {16, 18});
        picture->setObjectName(QString("imgReportKeyImage%1").arg(number));
        auto* caption = Named<QLabel>(QString("lbReportKeyCaption%1").arg(number), tr(part.Caption));
        // The picture takes 16 pixels of the part's width: for the first kind 98 - 16 = 82 remain
        // for the caption.
        caption->setMinimumWidth(part.Width - 16);
        caption->setFixedHeight(18);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        row->addWidget(picture);
        row->addWidget(caption);
    }
    return panel;
}

// Fills the list, then blocks in ShowModal until the window closes. It appends to FCategoryList
// without clearing it, so it is meant to be called once for each window.
void TFormReportManager::Run()
{
    FCategories = FLoader.Catalogue.LoadReportCategories(FSelection);
    for (const TReportCategory& category : FCategories) {
        auto* item = new QListWidgetItem(category.CategoryName, FCategoryList);
        item->setData(CategoryIDRole, category.CategoryID);
        item->setToolTip(category.CategoryDesc);
    }
    // The tools that change reports are a station's option, and it holds for every form.
    const bool tools = FLoader.ShowReportTools();
    for (QToolButton* tool : {FEdit, FCopy, FDelete, FShare})
        tool->setVisible(tools);

    // Without a category there is no option form to show, so the user gets the message and
    // ShowModal is never reached.
    if (FCategories.empty()) {
        TaskMessage(tr("User Security"), tr("Your user security rights do not allow reporting."), {}, {},
                    TTaskDialogIcon::tiError, nullptr);
        return;
    }
    // Raises currentRowChanged, which builds the option form before the window is shown. The
    // preview started at the first show depends on this, as it needs a selected report.
    FCategoryList->setCurrentRow(0);
    // Asked for a report at once, the manager shows it when its lists are filled.
    if (!FExtraParameter.isEmpty())
        OnSignal(this, &TVXForm::FirstShown, this, [this] { PrintPreview(); });
    ShowModal();
}

// Returns a copy, so the caller's category does not depend on FCategories. It is empty when no row
// is current or the ID is not in the list.
std::optional<TReportCategory> TFormReportManager::SelectedCategory() const
{
    const QListWidgetItem* item = FCategoryList->currentItem();
    if (!item)
        return std::nullopt;
    const int id = item->data(CategoryIDRole).toInt();
    const auto found = std::ranges::find(FCategories, id, &TReportCategory::CategoryID);
    return found == FCategories.end() ? std::nullopt : std::optional(*found);
}

// Does nothing when the current row still stands for the category on screen, so the options
// entered in its form are kept. ReloadChildForm is called directly where the same category has to
// be rebuilt.
void TFormReportManager::ShowOptionForm()
{
    const auto category = SelectedCategory();
    if (!category || category->CategoryID == FCurrentCategoryID)
        return;
    ReloadChildForm();
}

// Replaces the option form and hands reportID to the new form's LoadReports. Callers pass the ID
// of a report that was changed or copied, and leave it at 0 when there is none to return to, as
// after a deletion.
void TFormReportManager::ReloadChildForm(int reportID)
{
    const auto category = SelectedCategory();
    if (!category)
        return;
    // The old form is destroyed at once and FOptionForm, a QPointer, becomes null. If creating the
    // next form throws, SelectedReport therefore finds no form rather than a dangling pointer. Do
    // not call this from a handler of the form's own signals; PrintPreview, which its
    // PreviewRequested starts, does not reload.
    delete FOptionForm;
    FOptionForm = CreateOptionsForm({FLoader.Catalogue, FLoader.Data, FLoader.Config}, *category, FFormParent);
    FOptionForm->LoadReports(reportID);
    FFormLayout->addWidget(FOptionForm);
    FOptionForm->show();
    FCurrentCategoryID = category->CategoryID;
    // Asked only after LoadReports, and again for each new form, since every form answers CanPrint
    // for itself.
    FPrint->setEnabled(FOptionForm->CanPrint());
    // Belongs to this form only. The connection ends when the form is deleted, so reloading does
    // not make one request open several previews.
    OnSignal(FOptionForm.data(), &TFormBaseOptions::PreviewRequested, this, [this] { PrintPreview(); });
}

// A result other than null also means that FOptionForm exists. PrintPreview, CreateReportThumbnail
// and PrepareReport rely on that when they use the form without testing it.
const TReportInfo* TFormReportManager::SelectedReport()
{
    const TReportInfo* report =
        FOptionForm ? FLoader.Catalogue.GetReportInfo(FOptionForm->SelectedReportID()) : nullptr;
    if (!report)
        TaskMessage(tr("Reports"), tr("Please select a report first."), {}, {}, TTaskDialogIcon::tiInformation, this);
    return report;
}

// Passes the right through and adds the message when it is missing. Callers test it before
// SelectedReport, so a user without the right is not first told to select a report.
bool TFormReportManager::Allowed(bool right)
{
    if (!right)
        TaskMessage(tr("User Security"), tr("Your current user security level does not allow this action."), {}, {},
                    TTaskDialogIcon::tiInformation, this);
    return right;
}

// Loads the template, has the option form query the data, then lays out the pages. FOptionForm
// must exist, which a report from SelectedReport ensures.
std::optional<TPreparedPages> TFormReportManager::PrepareReport(const TReportInfo& report, bool forSharing)
{
    const TReportTemplate reportTemplate = LoadReport(FLoader.Catalogue, report);
    TDataSetList dataSets;
    {
        FLoader.WaitSystem.ShowWait(
            {.Caption = tr("Teamvane"), .TextLine1 = tr("Searching the database, please wait..."), .ParentForm = this});
        // Hides the wait window even when the query throws. The enclosing block ends before
        // PrepareWithWindows, so the wait window is gone when that shows windows of its own.
        const auto endWait = qScopeGuard([this] { FLoader.WaitSystem.Hide(); });
        dataSets = FOptionForm->CreateDataSets(report);
        if (forSharing && SharesSamplePicture(FOptionForm->Category().FormID))
            dataSets = WithPlaceholderOrganization(std::move(dataSets), FLoader.Config.ReportsFilePath);
    }
    const bool developer = CheckDeveloperToken();
    TPrepareResult result = PrepareWithWindows(reportTemplate, dataSets, {.Owner = this, .Silent = !developer});
    // Without a developer token the preparation runs silently, so a failure is thrown for the
    // caller to show. With the token it is not silent, and a failure ends like a cancel, with no
    // pages.
    if (result.Outcome == TPrepareOutcome::Failed && !developer)
        throw EError(tr("The report could not be prepared.") + "\n"
                     + (result.Errors.empty() ? QString() : result.Errors.front().Text()));
    if (!result.Succeeded())
        return std::nullopt;
    return std::move(result.Pages);
}

// Splits the message at its first line break: "The report could not be prepared." becomes the
// headline and the engine's text after it the detail. A message of one line leaves the detail
// empty. ECancelled shows nothing, as the user stopped the command.
void TFormReportManager::ShowCommandError(const QString& command, const std::exception& error)
{
    // The first line says what went wrong, and the rest why.
    const QString text = QString::fromUtf8(error.what());
    if (!dynamic_cast<const ECancelled*>(&error))
        InfoMessage(command, text.section('\n', 0, 0), text.section('\n', 1), {}, this);
}

// Reached from the button, from the option form's signal and from the first show. That is why
// CanPrint is tested here and not left to the state of the button.
void TFormReportManager::PrintPreview()
{
    if (!Allowed(FLoader.Rights.CheckIn().bPrintReports))
        return;
    const TReportInfo* report = SelectedReport();
    if (!report || !FOptionForm->CanPrint())
        return;
    const QString name = report->ReportName;
    FPrint->setEnabled(false);
    // Lasts until the function returns, so the button stays disabled while the pages are prepared
    // and while the preview is open. CanPrint held above, so enabling it again is right.
    const auto enableAgain = qScopeGuard([this] { FPrint->setEnabled(true); });

    std::optional<TPreparedPages> pages;
    RunAction(
        this, [&] { pages = PrepareReport(*report); },
        [this](const std::exception& error) { ShowCommandError(tr("Print Preview"), error); });
    // Empty after a cancel as well as after an error, and an error has been shown by then.
    if (!pages)
        return;
    TFormPrintPreview preview(std::move(*pages), name, FLoader.Config.UserName, FLoader.FormsINI(), this);
    preview.SetPageDesigner(WriterHost(name));
    preview.ShowModal();
}

// Starts from -1, which is also what stays when the action throws. Only a result of 1 rebuilds the
// option form.
int TFormReportManager::CreateReportThumbnail()
{
    const TReportInfo* report = SelectedReport();
    if (!report || !FOptionForm->CanPrint())
        return -1;
    const int reportID = report->ReportID;
    int result = -1;
    RunAction(
        this,
        [&] {
            // The qualifier is needed because the member function of the same name hides the one
            // in the namespace. The callback writes workingFile only when pages came back; a
            // cancelled preparation writes nothing.
            result = reports::CreateReportThumbnail(
                *report, FLoader.Config.ReportsFilePath, FLoader.Config.HBTempDir, [&](const QString& workingFile) {
                    if (const auto pages = PrepareReport(*report))
                        CreateReportPreviewImage(*pages, workingFile, false, FLoader.Config.ReportsFilePath);
                });
        },
        [this](const std::exception& error) { ShowCommandError(tr("Thumb"), error); });
    if (result == 1)
        ReloadChildForm(reportID);
    return result;
}

// Clones the selected report under the name and description entered, then opens the report writer
// on the clone. Nothing is written before the dialog is confirmed.
void TFormReportManager::CopyReport()
{
    if (!Allowed(FLoader.Rights.CheckIn().bCopyEditReports))
        return;
    const TReportInfo* report = SelectedReport();
    if (!report)
        return;
    const auto details = PromptForReportDetails(1, report->ReportName, report->ReportDescription, this);
    if (!details)
        return;
    // Copied before the catalogue is changed, so that nothing afterwards has to read through the
    // pointer it returned.
    const int reportID = report->ReportID;
    int copy = 0;
    RunAction(
        this,
        [&] {
            copy = FLoader.Catalogue.CloneSystemReport(reportID, details->Name, details->Description,
                                                       FLoader.Config.UserID);
        },
        [this](const std::exception& error) {
            InfoMessage(tr("Copy Report"), tr("The report could not be copied."), QString::fromUtf8(error.what()), {},
                        this);
        });
    // 0 stands for no copy, whether the action failed or returned no ID.
    if (copy == 0)
        return;
    // Comes before the writer opens, because the writer gets its data sets from the current option
    // form.
    ReloadChildForm(copy);
    // The copy is the user's own, so it may always be designed.
    DesignReport(copy);
}

// Takes an ID and looks the report up itself, as a fresh copy is not known to the caller as a
// report yet. It tests ownership but not bCopyEditReports, which callers have to test first.
void TFormReportManager::DesignReport(int reportID)
{
    const TReportInfo* report = FLoader.Catalogue.GetReportInfo(reportID);
    if (!report)
        return;
    if (!MayEdit(*report))
        return;
    std::optional<TReportTemplate> reportTemplate;
    RunAction(
        this, [&] { reportTemplate = LoadReport(FLoader.Catalogue, *report); },
        [this](const std::exception& error) { ShowCommandError(tr("Edit Report"), error); });
    if (!reportTemplate)
        return;

    TDesignerHost host = WriterHost(report->ReportName);
    // Runs while the writer is open. A failed reconnection is logged and answered with false
    // instead of being thrown into the writer.
    host.OnSaveReport = [this, reportID](const TReportTemplate& designed, bool) {
        // A connection that the server ended is opened again, so that the writer's changes can be saved once the
        // database is back; until then the save fails and the writer keeps them.
        if (!FLoader.Data.Connected()) {
            try {
                FLoader.Data.Connect();
            } catch (const std::exception& error) {
                LogException(error);
                return false;
            }
        }
        return SaveDesignedReport(FLoader.Catalogue, reportID, designed, FLoader.Config.UserID);
    };
    // Looks the report up at each call instead of keeping the pointer from above. The data follow
    // the options set in the form, and the list is empty when the report or the form is gone.
    host.DataSets = [this, reportID] {
        const TReportInfo* designed = FLoader.Catalogue.GetReportInfo(reportID);
        return designed && FOptionForm ? FOptionForm->CreateDataSets(*designed) : TDataSetList();
    };
    // Keeps its own copy of the name. This preview gets no designer host, unlike the one in
    // PrintPreview, which is given one for its page editing.
    host.ShowPages = [this, name = report->ReportName](TPreparedPages pages) {
        TFormPrintPreview(std::move(pages), name, FLoader.Config.UserName, FLoader.FormsINI(), this).ShowModal();
    };
    {
        // The block destroys the writer, together with the callbacks moved into it, before the
        // option form is replaced below.
        TReportWriterWindow writer(std::move(*reportTemplate), std::move(host), this);
        writer.ShowModal();
    }
    ReloadChildForm(reportID);
}

// Gives the common part only. DesignReport adds saving, data and previewing, while PrintPreview
// passes the host on as it is. FieldDictionary points into the loader, so a host must not outlive
// it.
TDesignerHost TFormReportManager::WriterHost(const QString& reportName)
{
    TDesignerHost host;
    host.ReportName = reportName;
    // Nothing is put between the two parts, so HBWinAppData has to end in a separator for the file
    // to lie inside that folder.
    host.SettingsFile = host.FormSizeFile = FLoader.Config.HBWinAppData + "raradiraruz.ini";
    host.PreferenceFile = FLoader.UserPrefINI();
    host.Restrictions = TDesignerRestrictions::Of(
        {TDesignerRestriction::DontEditReportData, TDesignerRestriction::DontEditInternalDatasets});
    host.DeveloperToken = CheckDeveloperToken();
    host.ProgramFolder = ProgramFolder();
    // Captures the folder by value, because the local host is gone when help is asked for.
    // ProgramFolder must therefore be set before this line.
    host.ShowHelp = [folder = host.ProgramFolder](const QString& topic) { ShowHelpTopic(topic, folder); };
    // The data tree captions the fields as the church does.
    host.FieldDictionary = &FLoader.Data;
    return host;
}

// Either reason is enough: the report is the user's own, or the user may edit those of others. The
// refusal points to copying, since CopyReport makes a report that belongs to the user.
bool TFormReportManager::MayEdit(const TReportInfo& report)
{
    if (IsOwnReport(report, FLoader.Config.UserID) || FLoader.Rights.CanEditOtherUsersReports())
        return true;
    TaskMessage(tr("Cannot Edit Report"),
                tr("Your user security rights do not allow you to edit reports created by other users."),
                tr("You must first create a copy of this report, then you can edit your new copy."), tr("OK"),
                TTaskDialogIcon::tiInformation, this);
    return false;
}

// Changes only the name and description; the layout is left to DesignReport. It passes the same
// two tests, the general right and then MayEdit.
void TFormReportManager::EditReportInfo()
{
    if (!Allowed(FLoader.Rights.CheckIn().bCopyEditReports))
        return;
    const TReportInfo* report = SelectedReport();
    if (!report)
        return;
    if (!MayEdit(*report))
        return;
    const auto details = PromptForReportDetails(1, report->ReportName, report->ReportDescription, this);
    if (!details)
        return;
    const int reportID = report->ReportID;
    FLoader.Catalogue.UpdateReportInfo(reportID, details->Name, details->Description, FLoader.Config.UserID);
    ReloadChildForm(reportID);
}

// Asks for the delete right, then for ownership or the right over other users' reports, and last
// for confirmation. Nothing is removed until all three have passed.
void TFormReportManager::DeleteReport()
{
    if (!Allowed(FLoader.Rights.CheckIn().bDeleteReports))
        return;
    const TReportInfo* report = SelectedReport();
    if (!report)
        return;
    if (!IsOwnReport(*report, FLoader.Config.UserID) && !FLoader.Rights.CanEditOtherUsersReports()) {
        TaskMessage(tr("Cannot Delete Report"),
                    tr("Your user security rights do not allow you to delete reports created by other users."), {},
                    tr("OK"), TTaskDialogIcon::tiInformation, this);
        return;
    }
    // Both values go into one arg() call, so a "%2" inside the creator's name would not be
    // replaced by the date.
    const int answer =
        TaskDialogTwoButtons(tr("Delete Report"),
                             tr("Are you sure you want to delete the selected report created by %1 on %2.")
                                 .arg(report->ReportCreatedBy, CreationDate(*report)),
                             tr("Once deleted the report will no longer be available to print."), tr("Delete"),
                             tr("No"), TTaskDialogIcon::tiQuestion, this, SecondButton);
    // Delete is the first button. Any other answer leaves the report as it is.
    if (answer != FirstButton)
        return;
    FLoader.Catalogue.DeleteReportData(report->ReportID);
    ReloadChildForm();
}

void TFormReportManager::ShowReportKey()
{
    ShowReportTypeKey(this);
}

} // namespace harbane::reports

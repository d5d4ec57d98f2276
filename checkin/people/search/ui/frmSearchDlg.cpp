#include "checkin/people/search/ui/frmSearchDlg.h"

#include "checkin/frame/ciAppConfig.h"
#include "checkin/frame/printing/ui/ciComponentPrinter.h"
#include "checkin/people/search/ui/ciSearchBar.h"
#include "common/grid/ui/VXExportDialog.h"
#include "common/settings/VXIniFile.h"
#include "common/system/VXErrorSystem.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/VXWaitCursor.h"
#include "common/ui/forms/VXFormSize.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolBar>

namespace harbane::checkin {
namespace {

using enum TSelectFieldsType;
using enum TSearchResultType;

const QString SizeSection = "TFormSearchDlg";

std::optional<QString> SearchID(const TGridSources& sources, TSelectFieldsType type, QWidget* owner)
{
    TFormSearchDlg form(sources, type, srID, owner);
    return form.ShowModal() == mrOk ? std::optional(form.SelectedRecordID()) : std::nullopt;
}

} // namespace

TFormSearchDlg::TFormSearchDlg(const TGridSources& sources, TSelectFieldsType type, TSearchResultType resultType,
                               QWidget* owner)
    : TCustomCheckInForm(owner),
      FSources(sources),
      FSearchResultType(resultType),
      FSearchBar(new TSearchBar(sources.Data, sources.Dictionary, type)),
      FGrid(Named<TGrid>("gridMain")),
      FRecordCount(Named<QLabel>("lblRecordCount")),
      FGridData(*FGrid, sources, {type == ftfamily ? "SEARCH_FAMILY" : "SEARCH_INDIVIDUAL", type}),
      FResults(MakeResults())
{
    setWindowTitle(tr("Search"));
    SetDefaultSize({460, 162});
    SetShowSizeGrip(true);

    auto* find = Named<QPushButton>("btnFind", Icon("search"), tr("Find"));
    auto* close = Named<QPushButton>("btnClose", tr("Close"));
    SetContent(Column{
        Row{Grow(Align(FSearchBar, Qt::AlignTop)), Align(Column{find, close}, Qt::AlignTop)},
        Grow(FResults),
    });
    FResults->hide();
    FSearchBar->FocusEditor();

    OnClick(find, [this] { Find(); });
    OnClick(close, [this] { reject(); });
    OnSignal(FGrid, &TGrid::RecordDoubleClicked, this, [this] { Pick(); });
    OnSignal(&FGridData, &TGridData::OnCountsChange, this, [this] { UpdateRecordCount(); });
    SetKeyPreview([this](const QKeyEvent& key) { return KeyPressed(key); });
    UpdateRecordCount();
}

QWidget* TFormSearchDlg::MakeResults()
{
    FGrid->SetOptions({.AutoRowHeight = true});
    FGrid->setAccessibleName(tr("Search Results"));

    auto* toolbar = Named<QToolBar>("SearchToolbar");
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolbar->setIconSize({18, 18});
    OnClick(toolbar->addAction(Icon("save"), tr("Save As")), [this] { ExportGridWithDialog(FGrid->Model(), this); });
    OnClick(toolbar->addAction(Icon("layout-three-columns"), tr("Select Fields")), [this] {
        if (FGridData.SelectFields())
            FGrid->FocusFirst();
    });
    OnClick(toolbar->addAction(Icon("printer"), tr("Print List")),
            [this] { PrintGrid(tr("Search Results"), tr("Search Results Export"), FGridData.TotalCount(), *FGrid); });

    auto* results = new QWidget;
    harbane::SetContent(results, Column{toolbar, Grow(FGrid), FRecordCount}.Margins(0));
    return results;
}

void TFormSearchDlg::ChooseField(const QString& caption)
{
    FSearchBar->ChooseField(caption);
    FSearchBar->FocusEditor();
}

void TFormSearchDlg::GetSearchResults(THBProfileLoader& profiles) const
{
    profiles.IndividualIDList = FGridData.IDs();
    profiles.IndividualListIndex = int(profiles.IndividualIDList.indexOf(SelectedRecordID()));
}

void TFormSearchDlg::done(int result)
{
    try {
        if (FExpanded) {
            TIniFile::Update(FSources.Config.CIFormsINI, [this](TIniFile& file) {
                file.WriteInteger(SizeSection, "width", width());
                file.WriteInteger(SizeSection, "height", height());
            });
        }
    } catch (const EError& error) {
        LogException(error, this);
    }
    TCustomCheckInForm::done(result);
}

void TFormSearchDlg::Find()
{
    const std::optional<TRecordQuery> query = FSearchBar->Query();
    if (!query)
        return;

    const TWaitCursor busy;
    FGridData.LoadGrid(*query);
    Expand();
    if (FGridData.TotalCount() > 0) {
        FGrid->FocusFirst();
        FGrid->setFocus();
    }
}

void TFormSearchDlg::Expand()
{
    if (std::exchange(FExpanded, true))
        return;

    const TIniFile file(FSources.Config.CIFormsINI);
    const QSize saved(file.ReadInteger(SizeSection, "width"), file.ReadInteger(SizeSection, "height"));
    const QSize size = saved.width() < 500 && saved.height() < 180 ? QSize(600, 450) : saved;
    FResults->show();

    QRect bounds({}, size.expandedTo(minimumSizeHint()));
    bounds.moveCenter(geometry().center());
    setGeometry(FitOnScreen(bounds, FrameMargins(*this)));
}

void TFormSearchDlg::Pick()
{
    if (FSearchResultType == srID && FGrid->FocusedRecord())
        accept();
}

void TFormSearchDlg::UpdateRecordCount()
{
    FRecordCount->setText(tr("  Records: %1").arg(FGridData.TotalCount()));
}

bool TFormSearchDlg::KeyPressed(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        return EnterPressed();

    if (key.keyCombination() == (Qt::CTRL | Qt::Key_F))
        FSearchBar->FocusEditor();
    else if (key.keyCombination() == (Qt::CTRL | Qt::Key_I))
        FSearchBar->FieldChooser().setFocus();
    else
        return false;
    return true;
}

bool TFormSearchDlg::EnterPressed()
{
    QWidget* focused = focusWidget();
    if (QApplication::activePopupWidget() || qobject_cast<QPushButton*>(focused))
        return false;

    if (FGrid->isAncestorOf(focused))
        Pick();
    else if (focused == &FSearchBar->FieldChooser())
        FSearchBar->FocusEditor();
    else
        RunAction(this, [this] { Find(); });
    return true;
}

void SearchAndShowProfile(const TGridSources& sources, THBProfileLoader& profiles, QWidget* owner)
{
    TFormSearchDlg form(sources, ftIndividuals, profiles.CanShowIndividual() ? srID : srOpenRecord, owner);
    if (form.ShowModal() != mrOk)
        return;
    form.GetSearchResults(profiles);
    profiles.hbcmsShowIndividual(form.SelectedRecordID());
}

std::optional<QString> SearchIndividualID(const TGridSources& sources, QWidget* owner)
{
    return SearchID(sources, ftIndividuals, owner);
}

std::optional<QString> SearchFamilyID(const TGridSources& sources, QWidget* owner)
{
    return SearchID(sources, ftfamily, owner);
}

void ShowFieldSearch(const TGridSources& sources, const QString& fieldCaption, TSelectFieldsType type, QWidget* owner)
{
    TFormSearchDlg form(sources, type, srOpenRecord, owner);
    form.ChooseField(fieldCaption);
    form.ShowModal();
}

} // namespace harbane::checkin

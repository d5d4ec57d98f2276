/*
 * Shows the designer's settings in a dialog and writes them back on OK. Values travel as a
 * TDesignerOptionsEntry: OptionsEntryOf() makes one from the settings, Show() puts it into the
 * controls, and Entry() collects it again for ApplyOptionsEntry(). Numbers stay text along this
 * path and are judged only when applied, so a wrong one can be reported at its own box. Restoring
 * the defaults bypasses the entry and changes the settings directly.
 */
#include "reports/writer/editors/ui/frmDesignerOptions.h"

#include "common/ui/VXActions.h"
#include "common/ui/VXLayout.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "reports/writer/editors/ui/uEditorButtons.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace harbane::reports {

namespace {

// The listed sizes are only suggestions: the box is editable, so Show() can put in any other size
// and BoxOf() can rely on its line edit.
QComboBox* SizeBox(const QString& name)
{
    auto* box = Named<QComboBox>(name);
    box->setEditable(true);
    box->addItems({"8", "9", "10", "11", "12", "14"});
    return box;
}

} // namespace

// The settings are held by reference and must outlive the form. Choices stay in the controls until
// Apply() or RestoreDefaults() runs.
TDesignerOptionsForm::TDesignerOptionsForm(TDesignerSettings& settings, bool fixedUnits, QWidget* owner)
    : TVXForm(owner),
      FSettings(settings),
      FUnitsEnabled(!fixedUnits),
      FCentimetres(Named<QRadioButton>("Centimeters", tr("Centimeters"))),
      FInches(Named<QRadioButton>("Inches", tr("Inches"))),
      FPixels(Named<QRadioButton>("Pixels", tr("Pixels"))),
      FCentimetreGrid(Named<QLineEdit>("CentimeterGrid")),
      FInchGrid(Named<QLineEdit>("InchGrid")),
      FPixelGrid(Named<QLineEdit>("PixelGrid")),
      FDialogGrid(Named<QLineEdit>("DialogGrid")),
      FShowGrid(Named<QCheckBox>("ShowGrid", tr("Show Grid"))),
      FAlignGrid(Named<QCheckBox>("AlignToGrid", tr("Align to Grid"))),
      FShowRulers(Named<QCheckBox>("ShowRuler", tr("Show Ruler"))),
      FShowInspector(Named<QCheckBox>("ShowObjectInspector", tr("Show Object Inspector"))),
      FScriptFont(Named<QFontComboBox>("CodeWindowFont")),
      FScriptSize(SizeBox("CodeWindowSize")),
      FMemoFont(Named<QFontComboBox>("MemoEditorFont")),
      FMemoSize(SizeBox("MemoEditorSize")),
      FObjectFont(Named<QCheckBox>("ObjectFont", tr("Use object's font settings"))),
      FWorkspace(Named<QToolButton>("Workspace")),
      FLCD(Named<QCheckBox>("LCDGridColor", tr("LCD grid color"))),
      FEditAfterInsert(Named<QCheckBox>("EditAfterInsert", tr("Show editor after insert"))),
      FFreeBands(Named<QCheckBox>("FreeBands", tr("Free bands placement"))),
      FGap(Named<QLineEdit>("Gap")),
      FBandCaptions(Named<QCheckBox>("BandCaptions", tr("Show band captions"))),
      FDropFields(Named<QCheckBox>("DropFields", tr("Show drop-down fields list")))
{
    setWindowTitle(tr("Report Designer Options"));
    // These boxes have no text of their own, and most stand beside a radio button instead of a
    // label, so a screen reader needs names for them.
    FCentimetreGrid->setAccessibleName(tr("Grid in centimeters"));
    FInchGrid->setAccessibleName(tr("Grid in inches"));
    FPixelGrid->setAccessibleName(tr("Grid in pixels"));
    FDialogGrid->setAccessibleName(tr("Grid of dialog forms"));
    FGap->setAccessibleName(tr("Gap between bands"));
    FScriptFont->setAccessibleName(tr("Code window font"));
    FScriptSize->setAccessibleName(tr("Code window font size"));
    FMemoFont->setAccessibleName(tr("Text editor font"));
    FMemoSize->setAccessibleName(tr("Text editor font size"));
    FWorkspace->setText(tr("Workspace"));
    FWorkspace->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    FWorkspace->setAccessibleName(tr("Workspace color"));
    // The dialog grid is not in this list and can be changed even when the units are fixed.
    for (QWidget* unit :
         std::initializer_list<QWidget*>{FCentimetres, FInches, FPixels, FCentimetreGrid, FInchGrid, FPixelGrid})
        unit->setEnabled(FUnitsEnabled);
    for (QFontComboBox* font : {FScriptFont, FMemoFont})
        font->setMaximumWidth(220);
    for (QComboBox* size : {FScriptSize, FMemoSize})
        size->setMaximumWidth(80);

    // Each unit shares a row with its grid size; the second column takes the spare width.
    auto* units = new QGridLayout;
    units->addWidget(FCentimetres, 0, 0);
    units->addWidget(FCentimetreGrid, 0, 1);
    units->addWidget(FInches, 1, 0);
    units->addWidget(FInchGrid, 1, 1);
    units->addWidget(FPixels, 2, 0);
    units->addWidget(FPixelGrid, 2, 1);
    units->addWidget(PlainLabel(tr("Dialog form:")), 3, 0);
    units->addWidget(FDialogGrid, 3, 1);
    units->setColumnStretch(1, 1);

    auto* editor =
        Group(tr(" Editor "), Row{Grow(units), Column{FShowGrid, FAlignGrid, FShowRulers, FShowInspector, Stretch()}});
    auto* fonts = Group(tr(" Editor Fonts "), Column{FormRows{{tr("Code window"), Row{Grow(FScriptFont), FScriptSize}},
                                                              {tr("Text editor"), Row{Grow(FMemoFont), FMemoSize}}},
                                                     FObjectFont});
    auto* colors = Group(tr(" Colors "), Column{FWorkspace, FLCD, Stretch()});
    auto* other = Group(tr(" Other "), Column{FEditAfterInsert, FFreeBands, FormRows{{tr("Gap between bands:"), FGap}},
                                              FBandCaptions, FDropFields, Stretch()});

    auto* restore = Named<QPushButton>("RestoreDefaults", tr("Restore defaults"));
    QDialogButtonBox* buttons = OkCancelButtons(*this);
    SetContent(Column{editor, fonts, Row{Grow(colors), Grow(other)}, Row{restore, Stretch(), buttons}});
    // Goes through Apply() and not straight to accept(), so that a wrong number keeps the dialog
    // open.
    OnClick(buttons->button(QDialogButtonBox::Ok), [this] { Apply(); });
    OnClick(restore, [this] { RestoreDefaults(); });
    OnClick(FWorkspace, [this] {
        // An invalid FWorkspaceColor means that no colour is set; the picker then starts from the
        // palette's window colour, the same one that the sample shows.
        const QColor chosen = QColorDialog::getColor(
            FWorkspaceColor.isValid() ? FWorkspaceColor : palette().color(QPalette::Window), this, tr("Workspace"));
        // Cancelling the picker returns an invalid colour, which must not replace the current one.
        if (chosen.isValid()) {
            FWorkspaceColor = chosen;
            ShowWorkspaceColor();
        }
    });
    // Fills the controls once they all exist. The entry also carries whether the units may be
    // changed, as the one from Entry() does later.
    Show(OptionsEntryOf(settings, FUnitsEnabled));
}

// Paints the current colour as the button's icon. It has to be called after each change of
// FWorkspaceColor, since nothing else refreshes the icon.
void TDesignerOptionsForm::ShowWorkspaceColor()
{
    QPixmap sample(161, 21);
    sample.fill(FWorkspaceColor.isValid() ? FWorkspaceColor : palette().color(QPalette::Window));
    QPainter painter(&sample);
    painter.setPen(Qt::gray);
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so 160 by 20
    // just fits the 161 by 21 sample.
    painter.drawRect(sample.rect().adjusted(0, 0, -1, -1));
    // Painting must be over before the pixmap is copied into the icon.
    painter.end();
    FWorkspace->setIcon(sample);
    // Without this the icon would be scaled down to the style's usual icon size.
    FWorkspace->setIconSize(sample.size());
}

// The counterpart of Entry(): an option added to one needs its line in the other, or it is lost
// between opening the dialog and OK.
void TDesignerOptionsForm::Show(const TDesignerOptionsEntry& entry)
{
    FCentimetres->setChecked(entry.Units == TDesignerUnits::Centimetres);
    FInches->setChecked(entry.Units == TDesignerUnits::Inches);
    FPixels->setChecked(entry.Units == TDesignerUnits::Pixels);
    FCentimetreGrid->setText(entry.CentimetreGrid);
    FInchGrid->setText(entry.InchGrid);
    FPixelGrid->setText(entry.PixelGrid);
    FDialogGrid->setText(entry.DialogGrid);
    FShowGrid->setChecked(entry.ShowGrid);
    FAlignGrid->setChecked(entry.GridAlign);
    FShowRulers->setChecked(entry.ShowRulers);
    FShowInspector->setChecked(entry.ShowObjectInspector);
    FScriptFont->setCurrentFont(QFont(entry.ScriptFontName));
    // Set after the font, which puts a name of its own into the box. A stored font that is not
    // installed here thus keeps its name, and Entry() reads it back unchanged.
    FScriptFont->setEditText(entry.ScriptFontName);
    // Set as text, because the stored size need not be among the listed ones.
    FScriptSize->setEditText(entry.ScriptFontSize);
    FMemoFont->setCurrentFont(QFont(entry.MemoFontName));
    FMemoFont->setEditText(entry.MemoFontName);
    FMemoSize->setEditText(entry.MemoFontSize);
    FObjectFont->setChecked(entry.UseObjectFont);
    // The button only displays the colour; this field is what Entry() returns, and it must be set
    // before the icon is painted.
    FWorkspaceColor = entry.WorkspaceColor;
    ShowWorkspaceColor();
    FLCD->setChecked(entry.GridLCD);
    FEditAfterInsert->setChecked(entry.EditAfterInsert);
    FFreeBands->setChecked(entry.FreeBands);
    FGap->setText(entry.BandsGap);
    FBandCaptions->setChecked(entry.ShowBandCaptions);
    FDropFields->setChecked(entry.DropFields);
}

// Collects the controls as they stand, without checking anything: sizes, grids and the gap are
// handed on as typed.
TDesignerOptionsEntry TDesignerOptionsForm::Entry() const
{
    // Centimetres are the fallback when neither of the other two buttons is checked.
    return {
        .Units = FInches->isChecked()   ? TDesignerUnits::Inches
                 : FPixels->isChecked() ? TDesignerUnits::Pixels
                                        : TDesignerUnits::Centimetres,
        .UnitsEnabled = FUnitsEnabled,
        .CentimetreGrid = FCentimetreGrid->text(),
        .InchGrid = FInchGrid->text(),
        .PixelGrid = FPixelGrid->text(),
        .DialogGrid = FDialogGrid->text(),
        .ShowGrid = FShowGrid->isChecked(),
        .GridAlign = FAlignGrid->isChecked(),
        .ShowRulers = FShowRulers->isChecked(),
        .ShowObjectInspector = FShowInspector->isChecked(),
        .ScriptFontName = FScriptFont->currentText(),
        .ScriptFontSize = FScriptSize->currentText(),
        .MemoFontName = FMemoFont->currentText(),
        .MemoFontSize = FMemoSize->currentText(),
        .UseObjectFont = FObjectFont->isChecked(),
        .WorkspaceColor = FWorkspaceColor,
        .GridLCD = FLCD->isChecked(),
        .EditAfterInsert = FEditAfterInsert->isChecked(),
        .FreeBands = FFreeBands->isChecked(),
        .BandsGap = FGap->text(),
        .ShowBandCaptions = FBandCaptions->isChecked(),
        .DropFields = FDropFields->isChecked(),
    };
}

// Finds the control for a number that ApplyOptionsEntry() turned down, so that Apply() can lead
// the user to it.
QLineEdit* TDesignerOptionsForm::BoxOf(TOptionsNumber number) const
{
    switch (number) {
    case TOptionsNumber::CentimetreGrid:
        return FCentimetreGrid;
    case TOptionsNumber::InchGrid:
        return FInchGrid;
    case TOptionsNumber::PixelGrid:
        return FPixelGrid;
    case TOptionsNumber::DialogGrid:
        return FDialogGrid;
    case TOptionsNumber::BandsGap:
        return FGap;
    case TOptionsNumber::ScriptFontSize:
        // The size boxes are combo boxes, so the line edit inside is returned; it exists because
        // SizeBox() makes them editable.
        return FScriptSize->lineEdit();
    case TOptionsNumber::MemoFontSize:
        return FMemoSize->lineEdit();
    }
    // Reached only by a value without a case above. Apply() uses the result unchecked, so a number
    // added to TOptionsNumber needs its case here.
    return nullptr;
}

void TDesignerOptionsForm::Apply()
{
    // A result names the number that was refused; no result means that the entry was accepted and
    // the dialog can close.
    if (const auto bad = ApplyOptionsEntry(Entry(), FSettings)) {
        TaskMessage(windowTitle(), tr("Please enter a valid number."), {}, {}, TTaskDialogIcon::tiError, this);
        QLineEdit* box = BoxOf(*bad);
        box->setFocus();
        // With the whole text selected, typing replaces the wrong number at once.
        box->selectAll();
        return;
    }
    accept();
}

// Takes effect immediately and closes the dialog as OK does, so EditDesignerOptions() returns true
// and Cancel can no longer undo it.
void TDesignerOptionsForm::RestoreDefaults()
{
    // The defaults are what the user asked for: nothing that the dialog shows is laid over them.
    RestoreDefaultOptions(FSettings);
    accept();
}

bool EditDesignerOptions(TDesignerSettings& settings, bool fixedUnits, QWidget* owner)
{
    // The form works on the caller's settings themselves, so the result only says whether to apply
    // them.
    TDesignerOptionsForm form(settings, fixedUnits, owner);
    return form.ShowModal() == mrOk;
}

} // namespace harbane::reports

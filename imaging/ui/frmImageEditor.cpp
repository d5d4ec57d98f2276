/*
 * Shows one picture and lets the user crop, turn, reset and save it. FPicture holds the edited
 * picture and FView displays it, so each edit changes FPicture first and then hands the result to
 * the view. Loading and resetting share ShowInputImage, which reports failures in one place.
 * UpdateButtons derives the buttons' state from both objects and has to run after either of them
 * changes.
 */
#include "imaging/ui/frmImageEditor.h"

#include "common/system/VXFolders.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "imaging/uImageUtils.h"
#include "imaging/ui/uPictureView.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace harbane::imaging {
namespace {

QString SizeText(const QString& caption, QSize size)
{
    return QString("%1 : %2 x %3").arg(caption).arg(size.width()).arg(size.height());
}

QPushButton* ToolButton(const QString& name, const QString& icon, const QString& caption)
{
    auto* button = Named<QPushButton>(name, Icon(icon), caption);
    // Tab still reaches the button, but a mouse click does not take the keyboard focus away from
    // the picture.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

QString ImageEditorSettingsFile()
{
    return MakerSettingsFolder() + "tolmImageManager.ini";
}

// FPicture takes its size limits from FRequest, not from the parameter, which has been moved from
// by then. This relies on FRequest being declared before FPicture, since members are initialised
// in the order of declaration.
TFormImageEditor::TFormImageEditor(TEditorRequest request, QWidget* owner)
    : TVXForm(owner),
      FRequest(std::move(request)),
      FPicture({FRequest.MaxWidth, FRequest.MaxHeight}),
      FView(Named<TPictureView>("ImageView")),
      FSave(ToolButton("btnSaveImage", "save", tr("Save Image"))),
      FCrop(ToolButton("btnApplyCrop", "crop", tr("Apply Crop"))),
      FRotateLeft(ToolButton("btnRotateLeft", "arrow-counterclockwise", tr("Rotate Left"))),
      FRotateRight(ToolButton("btnRotateRight", "arrow-clockwise", tr("Rotate Right"))),
      FReset(ToolButton("btnResetImage", "arrow-repeat", tr("Reset Image"))),
      FOriginal(Named<QLabel>("lbOriginal")),
      FSelection(Named<QLabel>("lbSelection")),
      FEdit(Named<QLabel>("lbEdit")),
      FZoomSlider(Named<QSlider>("ZoomSlider", Qt::Horizontal)),
      FZoomLabel(Named<QLabel>("lbZoom"))
{
    setWindowTitle(tr("Image Editor"));
    SetDefaultSize({1140, 737});
    SetFormSizeINI(SettingsFileInOwnFolder(ImageEditorSettingsFile()));
    SetSaveFormSize(true);

    FView->setAccessibleName(tr("Picture"));
    FView->SetSquareSelection(FRequest.ForceSquare);
    FZoomSlider->setAccessibleName(tr("Zoom"));
    FZoomSlider->setRange(int(TPictureView::MinimumZoom), int(TPictureView::MaximumZoom));
    FZoomSlider->setValue(100);
    FZoomSlider->setTickInterval(200);
    FZoomSlider->setTickPosition(QSlider::TicksBelow);
    // Room for four digits, so that the slider beside the label keeps its length while the zoom
    // changes.
    FZoomLabel->setMinimumWidth(fontMetrics().horizontalAdvance("6000%") + 8);
    for (QLabel* label : {FOriginal, FSelection, FEdit})
        label->setTextFormat(Qt::PlainText);

    SetContent(Column{
        Row{FSave, FCrop, FRotateLeft, FRotateRight, FReset, Stretch()},
        Row{FOriginal, Space(24), FSelection, Space(24), FEdit, Stretch()},
        Grow(FView),
        Row{Grow(FZoomSlider), FZoomLabel},
    });
    // In the window's corner, where it covers no scroll bar.
    SetShowSizeGrip(true);
    ShowZoom(100);
    UpdateButtons();

    OnClick(FSave, [this] { SaveImage(); });
    OnClick(FCrop, [this] { ApplyCrop(); });
    OnClick(FRotateLeft, [this] { Rotate(true); });
    OnClick(FRotateRight, [this] { Rotate(false); });
    OnClick(FReset, [this] { ReloadInputImage(); });
    OnSignal(FView, &TPictureView::PictureDoubleClicked, this, [this] { ApplyCrop(); });
    OnSignal(FView, &TPictureView::SelectionChanged, this, [this] { UpdateButtons(); });
    OnSignal(FView, &TPictureView::PointingAtSelection, this,
             [this](QSize size) { FSelection->setText(SizeText(tr("Selection"), size)); });
    OnSignal(FView, &TPictureView::Zoomed, this, [this](double percent) {
        // Without the blocker the slider would send its whole number back to the view: a zoom of
        // 133.7 would be reset to 133.
        const QSignalBlocker quiet(FZoomSlider);
        FZoomSlider->setValue(int(percent));
        ShowZoom(percent);
    });
    OnSignal(FZoomSlider, &QSlider::valueChanged, this, [this](int percent) {
        FView->SetZoom(percent);
        ShowZoom(percent);
    });
    // The window is on the screen before a large picture keeps it busy.
    OnSignal(this, &TVXForm::FirstShown, this, [this] { LoadInputImage(); });
}

TFormImageEditor::~TFormImageEditor() = default;

void TFormImageEditor::LoadInputImage()
{
    // The choice between stream and path is made inside the callback, so that an exception from
    // either is caught in ShowInputImage.
    ShowInputImage([this] {
        if (FRequest.ImageStream)
            FPicture.Load(*FRequest.ImageStream);
        else
            FPicture.Load(FRequest.ImageInPath);
    });
}

void TFormImageEditor::ReloadInputImage()
{
    ShowInputImage([this] { FPicture.Reset(); });
}

// Runs `read`, which must bring FPicture up to date or throw EPictureError. On failure the view is
// emptied and the buttons are refreshed before the message appears; the size texts are set only on
// success.
void TFormImageEditor::ShowInputImage(const std::function<void()>& read)
{
    try {
        read();
    } catch (const EPictureError& error) {
        FView->SetPicture({});
        UpdateButtons();
        InfoMessage(tr("Image Editor"), error.Message(), FRequest.ImageInPath, {}, this);
        return;
    }
    PrepareView();
    FOriginal->setText(SizeText(tr("Original"), FPicture.OriginalSize()));
    // Both texts describe a selection or crop of the picture shown before.
    FSelection->clear();
    FEdit->clear();
}

// Shows FPicture afresh after a load, reset or crop. The picture goes in before the zoom is fitted
// to it, and the slider and label then follow the zoom the view has settled on.
void TFormImageEditor::PrepareView()
{
    FView->SetPicture(FPicture.Picture());
    FView->FitWidthOrActualSize();
    const QSignalBlocker quiet(FZoomSlider);
    // The slider holds whole numbers, so 66.7 becomes 67. The blocker keeps that rounded value
    // from reaching the view.
    FZoomSlider->setValue(int(std::lround(FView->Zoom())));
    ShowZoom(FView->Zoom());
    UpdateButtons();
}

void TFormImageEditor::ApplyCrop()
{
    // A double click gets here even when nothing is selected; then nothing is cropped.
    if (const auto selection = FView->Selection()) {
        FPicture.Crop(*selection);
        PrepareView();
        // PrepareView has just fitted the zoom to the window. A crop is shown at actual size
        // instead, so this must come after it, and the slider and label are set once more.
        FView->SetZoom(100);
        const QSignalBlocker quiet(FZoomSlider);
        FZoomSlider->setValue(100);
        ShowZoom(100);
        FEdit->setText(SizeText(tr("Edit"), FPicture.Picture().size()));
        FSelection->clear();
    }
    // The old selection belongs to the picture before the crop. Clearing it also makes
    // UpdateButtons disable the crop button.
    FView->SetSelection(std::nullopt);
    UpdateButtons();
}

void TFormImageEditor::Rotate(bool left)
{
    // The rotate buttons are never disabled, so a click without a loaded picture has to be turned
    // away here.
    if (!FPicture.IsLoaded())
        return;
    left ? FPicture.RotateLeft() : FPicture.RotateRight();
    // Read before the turned picture goes in and set again afterwards, so that turning keeps the
    // user's zoom and does not fit the picture anew.
    const double zoom = FView->Zoom();
    FView->SetPicture(FPicture.Picture());
    FView->SetZoom(zoom);
    UpdateButtons();
}

void TFormImageEditor::SaveImage()
{
    try {
        // As with loading, a given stream takes precedence over the path. Only a save that did not
        // throw reaches accept, so the window stays open after a failure.
        if (FRequest.OutImageStream)
            FPicture.Save(*FRequest.OutImageStream);
        else
            FPicture.Save(FRequest.ImageOutPath);
    } catch (const EPictureError& error) {
        // Whatever was loaded stays, so that the user can try again or give up.
        FView->SetPicture(FPicture.Picture());
        InfoMessage(tr("Save Image"), tr("The picture could not be saved."), error.Message(), {}, this);
        return;
    }
    accept();
}

void TFormImageEditor::ShowZoom(double percent)
{
    FZoomLabel->setText(QString("%1%").arg(int(percent)));
}

void TFormImageEditor::UpdateButtons()
{
    // A selection alone is not enough, since Crop needs a loaded picture to work on.
    FCrop->setEnabled(FPicture.IsLoaded() && FView->Selection().has_value());
    FSave->setEnabled(FPicture.MaySave());
    FReset->setEnabled(FPicture.MayReset());
    FRotateLeft->setEnabled(true);
    FRotateRight->setEnabled(true);
}

} // namespace harbane::imaging

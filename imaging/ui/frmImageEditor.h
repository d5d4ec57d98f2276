#pragma once

#include "common/ui/forms/VXForm.h"
#include "imaging/uEditedPicture.h"

class QLabel;
class QPushButton;
class QSlider;

namespace harbane::imaging {

class TPictureView;

/// What the editor opens, and where and how large it may save it.
struct TEditorRequest
{
    QString ImageInPath;
    QString ImageOutPath;
    /// When given, read in place of ImageInPath, or written in place of ImageOutPath.
    QIODevice* ImageStream = nullptr;
    QIODevice* OutImageStream = nullptr;
    bool ForceSquare = false;
    int MaxWidth = 800;
    int MaxHeight = 800;
};

/// Crops and turns one picture, and saves it as a JPEG within the size limits. Closes with mrOk once it has saved.
class TFormImageEditor : public TVXForm
{
    Q_OBJECT

public:
    explicit TFormImageEditor(TEditorRequest request, QWidget* owner = nullptr);
    ~TFormImageEditor() override;

    bool ImageLoaded() const { return FPicture.IsLoaded(); }

private:
    void LoadInputImage();
    void ReloadInputImage();
    void ShowInputImage(const std::function<void()>& read);
    void PrepareView();
    void ApplyCrop();
    void Rotate(bool left);
    void SaveImage();
    void ShowZoom(double percent);
    void ShowSizes();
    void UpdateButtons();

    TEditorRequest FRequest;
    TEditedPicture FPicture;
    TPictureView* FView;
    QPushButton* FSave;
    QPushButton* FCrop;
    QPushButton* FRotateLeft;
    QPushButton* FRotateRight;
    QPushButton* FReset;
    QLabel* FOriginal;
    QLabel* FSelection;
    QLabel* FEdit;
    QSlider* FZoomSlider;
    QLabel* FZoomLabel;
};

/// The file in which the editor keeps its place and size.
QString ImageEditorSettingsFile();

} // namespace harbane::imaging

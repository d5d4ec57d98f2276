/*
 * Shows the logo and lets the user choose, enlarge or clear it. Choosing and clearing both pass
 * through ShowLogo, which updates picture and buttons, and then emit LogoChosen, so that the owner
 * can store the path; the editor itself stores none. A single click on the picture enlarges it and
 * a double click chooses another, which a timer tells apart.
 */
#include "checkin/app/options/ui/ciLogoEditor.h"

#include "checkin/frame/ui/ciFileDialogs.h"
#include "common/system/VXErrorSystem.h"
#include "common/system/VXFiles.h"
#include "common/text/VXPictures.h"
#include "common/ui/VXActions.h"
#include "common/ui/controls/VXImage.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "common/ui/forms/VXForm.h"
#include "common/ui/forms/VXPanel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

namespace harbane::checkin {
namespace {

// Runs while the page is being built, so a file that cannot be read or decoded is logged and gives
// a null image instead of stopping the constructor. A missing file gives the same without a log
// entry.
QImage StoredLogo(const QString& fileName)
{
    try {
        return QFile::exists(fileName) ? DecodePicture(ReadFileBytes(fileName)) : QImage();
    } catch (const EError& error) {
        LogException(error);
        return {};
    }
}

/// On white, as on a label.
QWidget* OnPaper(TVXImage* picture)
{
    picture->SetOptions({.Center = true, .Stretch = true, .Proportional = true});
    // With its own size ignored, a large picture is scaled into the room the layout gives it and
    // does not stretch the window.
    picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* paper = new TVXPanel;
    SetContent(paper, Column{picture}.Margins(6));
    paper->SetColor(Qt::white);
    paper->SetShowBorder(true);
    return paper;
}

} // namespace

TLogoEditor::TLogoEditor(const QString& fileName)
    : FPicture(Named<TVXImage>("logo")),
      FView(Named<QPushButton>("viewLogo", tr("View Image..."))),
      FClear(Named<QPushButton>("clearLogo", tr("Clear Image")))
{
    auto* browse = Named<QPushButton>("browseLogo", tr("Browse..."));
    auto* browseCommand = new QAction(tr("Browse for Church Logo Image..."), this);
    FPicture->addAction(browseCommand);
    FPicture->setContextMenuPolicy(Qt::ActionsContextMenu);
    FPicture->setToolTip(tr("Click to view a larger image."));
    FPicture->installEventFilter(this);
    FSingleClick.setSingleShot(true);

    SetContent(this, Row{Grow(OnPaper(FPicture)), Column{browse, FView, FClear, Stretch()}}.Margins(0));
    // Only shows the stored logo; LogoChosen is not emitted, as nothing has changed.
    ShowLogo(fileName, StoredLogo(fileName));

    OnClick(browse, [this] { ChooseLogo(); });
    OnClick(browseCommand, [this] { ChooseLogo(); });
    OnClick(FView, [this] { ViewLogo(); });
    OnClick(FClear, [this] { ClearLogo(); });
    // Clicking the button in code does nothing while it is disabled, so a click on the empty
    // picture has no effect when no logo is chosen.
    connect(&FSingleClick, &QTimer::timeout, FView, &QPushButton::click);
}

bool TLogoEditor::eventFilter(QObject* watched, QEvent* event)
{
    const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
    // Other events go on as usual, among them the right click that opens the context menu.
    if (!mouse || mouse->button() != Qt::LeftButton)
        return QWidget::eventFilter(watched, event);

    if (event->type() == QEvent::MouseButtonPress) {
        // The first press cannot tell what follows, so viewing waits for the system's double click
        // interval. A second click within it arrives as MouseButtonDblClick, which stops the timer
        // before the viewer can open.
        FSingleClick.start(QApplication::doubleClickInterval());
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        FSingleClick.stop();
        RunAction(this, [this] { ChooseLogo(); });
    }
    return true;
}

void TLogoEditor::ChooseLogo()
{
    if (const auto fileName = ChooseKioskPictureFile(this)) {
        // The file is read and decoded before anything changes, so an error thrown there leaves
        // the former logo shown and chosen.
        ShowLogo(*fileName, DecodePicture(ReadFileBytes(*fileName)));
        emit LogoChosen(*fileName);
    }
}

void TLogoEditor::ClearLogo()
{
    if (ConfirmYesNo(tr("Clear Church Logo"), tr("Are you sure you want to clear the church logo image?"), {}, this,
                     tr("Yes, clear the church logo."), tr("No, do not clear the logo."))
        == FirstButton) {
        ShowLogo({}, {});
        emit LogoChosen({});
    }
}

void TLogoEditor::ViewLogo()
{
    // The button is enabled by the file name alone, so this can be reached with a chosen file that
    // gave no picture.
    if (FPicture->Picture().isNull())
        throw EFileError(tr("The logo's file is missing or is not a picture."));

    TVXForm window(this);
    window.setWindowTitle(tr("Logo"));
    window.SetDefaultSize({720, 560});
    auto* picture = Named<TVXImage>("largeLogo");
    picture->SetPicture(FPicture->Picture());
    auto* close = Named<QPushButton>("close", tr("Close"));
    window.SetContent(Column{Grow(OnPaper(picture)), Buttons{close}});
    OnClick(close, [&] { window.accept(); });
    window.ShowModal();
}

void TLogoEditor::ShowLogo(const QString& fileName, const QImage& picture)
{
    FPicture->SetPicture(picture);
    // Goes by the name and not by the picture, so that a logo whose file has gone can still be
    // cleared.
    for (QPushButton* button : {FView, FClear})
        button->setEnabled(!fileName.isEmpty());
}

} // namespace harbane::checkin

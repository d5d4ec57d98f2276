/*
 * Builds a window that lists the registered pages and can photograph itself. Each TPage constant
 * enters itself in a shared table during static initialisation. The window's constructor reads
 * that table once, so the rows of the title list and the indexes of the page stack match. Buttons
 * made through DialogButton are remembered as well, and SaveScreenshots clicks them one by one
 * while a TWindowCatcher grabs and closes what opens.
 */
#include "tests/gallery/Gallery.h"

#include "checkin/frame/ui/ciStyle.h"
#include "common/system/VXErrors.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTextStream>

#include <map>

namespace harbane::gallery {

using checkin::AppStyle;

namespace {

std::multimap<int, const TPage*>& Pages()
{
    // A local static is built on first use, so a TPage constant can register whichever source file
    // is initialised first. Pages with the same order stay in the order in which they registered.
    static std::multimap<int, const TPage*> pages;
    return pages;
}

/// While it lives, takes a picture of the next window to open and closes it.
class TWindowCatcher : public QObject
{
public:
    TWindowCatcher() { qApp->installEventFilter(this); }

    QPixmap Picture;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWidget*>(watched);
        // The filter sees the events of the whole application, so child widgets and the gallery
        // itself must be passed over.
        if (event->type() != QEvent::Show || !window || !window->isWindow() || qobject_cast<TGallery*>(window))
            return false;

        qApp->removeEventFilter(this);
        const auto shoot = [this, window] {
            Picture = window->grab();
            window->close();
        };
        // During its Show event the window is still opening. The queued call runs from the event
        // loop, which may be the dialog's own, when the window can be grabbed and closed.
        QMetaObject::invokeMethod(this, shoot, Qt::QueuedConnection);
        return false;
    }
};

void Save(const QPixmap& picture, const QDir& folder, QString name)
{
    // Spaces become hyphens: "page Flat buttons" is saved as page-Flat-buttons.png.
    const QString fileName = folder.filePath(name.replace(' ', '-') + ".png");
    // A null picture does not save either, so a dialog that never opened ends here with an error.
    if (!folder.mkpath(".") || !picture.save(fileName))
        throw EFileError(QString("Cannot save %1.").arg(fileName));
}

} // namespace

TPage::TPage(int order, const QString& title, TBuilder build) : Title(title), Build(std::move(build))
{
    Pages().emplace(order, this);
}

TGallery::TGallery()
{
    setWindowTitle("Gallery");
    setWindowFlags(Qt::Window);
    SetDefaultSize(LargeWindowSize);
    SetSaveFormSize(true);
    SetShowSizeGrip(true);
    SetCloseOnEscape(false);

    for (const auto& [order, page] : Pages()) {
        FTitles->addItem(page->Title);
        FPages->addWidget(Column{Grow(page->Build(*this))}.Margins(0).AsWidget());
    }
    FTitles->setFixedWidth(150);
    FTitles->setCurrentRow(0);
    FResult->setObjectName("Result");
    // The width of the text is ignored, so a long report cannot widen the window.
    FResult->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    connect(FTitles, &QListWidget::currentRowChanged, FPages, &QStackedWidget::setCurrentIndex);

    QPushButton* theme = DialogButton(
        "Theme", [this] { return AppStyle().ShowThemeOptions(this) ? AppStyle().SkinResourceName() : "cancelled"; });
    theme->setText("&Theme...");
    theme->setIcon(Icon("palette"));
    SetContent(Row{Column{Grow(FTitles), theme}, Grow(Column{Grow(FPages), FResult})}.Spacing(16).Margins(9));

    const auto recolor = [this] { AppStyle().ColorTouchControls(this); };
    connect(&AppStyle(), &TThemeStyle::ThemeChanged, this, recolor);
    // ThemeChanged tells of later changes; the first colouring has to be asked for.
    recolor();
}

void TGallery::Report(const QString& text)
{
    FResult->setText(text);
    QTextStream(stdout) << text << Qt::endl;
}

// The name is the caption, the object name, the start of the report and part of the screenshot's
// file name, so two buttons with one name would overwrite each other's picture.
QPushButton* TGallery::DialogButton(const QString& name, std::function<QString()> open)
{
    auto* button = Named<QPushButton>(name, name);
    OnClick(button, [this, name, open = std::move(open)] { Report(name + ": " + open()); });
    FDialogButtons.append(button);
    return button;
}

bool TGallery::ShowPage(const QString& title)
{
    // The whole title must match, but its case does not matter.
    const auto found = FTitles->findItems(title, Qt::MatchFixedString);
    if (!found.isEmpty())
        FTitles->setCurrentItem(found.first());
    return !found.isEmpty();
}

void TGallery::SaveScreenshots(const QString& folder)
{
    for (int index = 0; index < AppStyle().Options().Themes.size(); ++index) {
        AppStyle().SetAppSkin(index);
        const QDir themeFolder(folder + '/' + QFileInfo(AppStyle().SkinResourceName()).baseName());
        FResult->clear();

        for (int row = 0; row < FTitles->count(); ++row) {
            FTitles->setCurrentRow(row);
            QApplication::processEvents();
            Save(grab(), themeFolder, "page " + FTitles->currentItem()->text());
        }
        for (QPushButton* button : std::as_const(FDialogButtons)) {
            TWindowCatcher catcher;
            button->click();
            // A dialog with its own event loop has been caught by the time click returns. A window
            // that does not block is caught here, within five seconds.
            for (const QDeadlineTimer patience(5000); catcher.Picture.isNull() && !patience.hasExpired();)
                QApplication::processEvents();
            Save(catcher.Picture, themeFolder, "dialog " + button->objectName());
        }
    }
}

} // namespace harbane::gallery

#pragma once

#include "checkin/frame/ui/ciBaseForm.h"

#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>

#include <functional>

namespace harbane::gallery {

/// The titles of the pages. Typed letters choose none: a scan typed on a page must reach that page unchanged.
class TPageList : public QListWidget
{
public:
    void keyboardSearch(const QString&) override {}
};

/// Shows every control in each of its states and opens every dialog, a page to a topic. The touch controls of a
/// page are coloured from the theme, and again when it changes.
class TGallery : public checkin::TCustomCheckInForm
{
    Q_OBJECT

public:
    TGallery();

    /// Shows what has happened below the page, and prints it as a line for whoever drives the program.
    void Report(const QString& text);

    /// A button that runs `open` and reports "name: answer". The screenshots include the window that it opens.
    QPushButton* DialogButton(const QString& name, std::function<QString()> open);

    /// False when no page has that title.
    bool ShowPage(const QString& title);

    /// Saves every page and dialog in every theme, as THEME/NAME.png below the folder.
    void SaveScreenshots(const QString& folder);

private:
    TPageList* FTitles = Named<TPageList>("Pages");
    QStackedWidget* FPages = new QStackedWidget;
    QLabel* FResult = PlainLabel();
    QList<QPushButton*> FDialogButtons;
};

/// A constant of this type in a source file of this folder adds a page:
///
///     const TPage Lamps(40, "Lamps", [](TGallery& gallery) { return Row{new TVXLed, Stretch()}; });
struct TPage
{
    using TBuilder = std::function<TLayoutItem(TGallery&)>;

    /// The pages are listed by `order`.
    TPage(int order, const QString& title, TBuilder build);

    QString Title;
    TBuilder Build;
};

} // namespace harbane::gallery

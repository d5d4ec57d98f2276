#pragma once

#include "checkin/app/ciTiles.h"
#include "common/ui/VXLayout.h"

#include <QStackedWidget>

#include <map>

class QBoxLayout;

namespace harbane::checkin {

class TTile;

/// The main page of tiles and its three detail pages. A page scrolls when the window is too small for it.
class TTileControl : public QStackedWidget
{
    Q_OBJECT

public:
    TTileControl();

    TTile& Tile(TTileID id) const { return *FTiles.at(id); }

    void ShowMainPage();
    void ShowDetail(TTilePlace place);

    /// Gives the focus to the first tile of the page that can take it.
    void FocusFirstTile();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* AddPage(const TLayoutItem& heading, const QList<QLayout*>& groups);
    QLayout* Group(TTilePlace place, int rows, bool captioned);
    void SizeTiles();

    std::map<TTileID, TTile*> FTiles;
    std::map<TTilePlace, QWidget*> FDetailPages;
    QList<QBoxLayout*> FPageLayouts;
    QList<QBoxLayout*> FGroupRows;
};

} // namespace harbane::checkin

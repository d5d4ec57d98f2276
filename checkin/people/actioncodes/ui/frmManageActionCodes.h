/*
 * Declares the page widget that lists the action codes, with one private handler behind each of
 * its add, edit, delete and sort actions.
 */
#pragma once

#include "checkin/people/actioncodes/ciActionCodeSystem.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace harbane::checkin {

struct TRights;

/// The "Manage" page: the church's codes, to add, edit, delete and print.
class TFormManageActionCodes : public QWidget
{
    Q_OBJECT

public:
    TFormManageActionCodes(TActionCodeSystem& codes, const TRights& rights, QWidget* parent = nullptr);

    void LoadCodes();

private:
    void UpdateButtons();
    std::optional<TActionCode> FocusedCode() const;
    void Add();
    void Edit();
    void Delete();
    void SortBy(int column);

    // Held by reference, as are the rights, so both must outlive the page.
    TActionCodeSystem& FCodes;
    const TRights& FRights;
    QTreeWidget* FList;
    QLabel* FCount;
    QPushButton* FAdd;
    QPushButton* FEdit;
    QPushButton* FDelete;
    QPushButton* FPrint;
    // Matches no column, so the first click on a header sorts ascending.
    int FSortColumn = -1;
    Qt::SortOrder FSortOrder = Qt::AscendingOrder;
};

} // namespace harbane::checkin

#pragma once

#include "checkin/checkin/checkout/ciCheckOutSearch.h"
#include "checkin/checkin/checkout/ui/ciCheckOutServices.h"
#include "checkin/frame/ui/ciBaseForm.h"
#include "common/grid/VXGridModel.h"

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QMenu;

namespace harbane {
class TKioskButton;
}

namespace harbane::checkin {

class TAdultsPanel;

/// The staffed check-out, but for the way in which it shows the people who were found: the searches above them, the
/// adults below, and the button that hands the tagged people over.
class TCheckOutDeskForm : public TCustomCheckInForm
{
    Q_OBJECT

protected:
    enum class TFoundBy { Choice, Scan };

    TCheckOutDeskForm(TCheckOutServices services, QWidget* owner);

    /// Completes the window. The splitter's name is the section in which its place is kept.
    void SetPeopleView(const TLayoutItem& view, const QString& splitterName);

    /// Replaces everybody who is shown.
    virtual void ShowPeople(THBVirtualTable table, TFoundBy foundBy) = 0;
    /// In the order in which they are to be checked out.
    virtual QList<TOpenCheckIn> Tagged() const = 0;
    virtual void RemovePeople(const TCheckOutList& gone) = 0;

    void ShowCounts(qsizetype listed, bool anyTagged);
    /// Adds an entry that is disabled at a station without printers, and that tells when `print` has failed.
    void AddPrintCommand(QMenu& menu, const QString& caption, std::function<bool()> print);

    const TCheckOutServices& Services() const { return FServices; }
    const TCheckedInSearch& Search() const { return FSearch; }
    TAdultsPanel& Adults() const { return *FAdults; }

    void changeEvent(QEvent* event) override;

private:
    QAbstractButton* NewSearchButton(const QString& caption, const QString& icon, std::function<void()> search);
    void SearchByRoom();
    void SearchByEvent();
    void SearchByCode();
    void SearchByName();
    bool PreviewKey(const QKeyEvent& key);
    void RunSearch(TFoundBy foundBy, const std::function<THBVirtualTable()>& load);
    void RunCheckOut();

    const TCheckOutServices FServices;
    const TCheckedInSearch FSearch;
    TCheckOutKeyBuffer FKeyBuffer;

    QButtonGroup* FSearchButtons;
    QAbstractButton* FBarcode;
    TKioskButton* FCheckOut;
    TAdultsPanel* FAdults;
    QLabel* FStatus;
};

} // namespace harbane::checkin

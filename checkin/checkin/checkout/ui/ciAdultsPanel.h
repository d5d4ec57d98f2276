#pragma once

#include "checkin/checkin/checkout/ciAuthorizedAdults.h"
#include "checkin/checkin/checkout/ciCheckOutSearch.h"
#include "checkin/checkin/checkout/ui/ciCheckOutServices.h"
#include "checkin/frame/grids/ciGridSettings.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTreeWidget;

namespace harbane::checkin {

class TPopPicture;

/// The adults who may collect one person, with what the desk needs to tell who is standing in front of it.
class TAdultsPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TAdultsPanel(const TCheckOutServices& services);

    /// Selects the first adult; but when the same person is shown again, the one who was selected.
    void ShowAdultsOf(std::optional<TOpenCheckIn> person);
    std::optional<TAuthorizedAdult> SelectedAdult() const;

    TPopPicture& Picture() const { return *FPicture; }
    void SaveColumnWidths() const;

private:
    QWidget* NewFieldPanel();
    void ToggleFieldPanel();
    void ShowSelectedAdult();
    void PopUpMessageMenu();

    const TCheckOutServices& FServices;
    std::optional<TOpenCheckIn> FPerson;
    QList<TAuthorizedAdult> FAdults;
    /// As they were saved, which is what the list's columns show.
    TVerifyFields FFields;

    QLabel* FTitle;
    QTreeWidget* FList;
    TPopPicture* FPicture;
    QListWidget* FFieldList;
    QWidget* FFieldPanel;
    QPushButton* FChooseFields;
    QPushButton* FViewDetails;
    QPushButton* FSendMessage;
    QMenu* FMessageMenu;
};

} // namespace harbane::checkin

#pragma once

#include "common/ui/forms/VXForm.h"
#include "email/recipients/uAddressLists.h"
#include "email/recipients/uRecipientSearch.h"

class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableView;

namespace harbane::email {

class TRecipientModel;

/// "Select Email Recipients": finds users, individuals and families, and picks their addresses into To, Cc and Bcc.
class TFormEmailSearch : public TVXForm
{
    Q_OBJECT

public:
    /// `addressType` is the list that a double click adds to: 0 and 1 To, 2 Cc, 3 Bcc.
    TFormEmailSearch(TRecipientSearch& search, TPickedAddresses picked, int addressType, QString userID,
                     QWidget* owner);

    const TPickedAddresses& Picked() const { return FPicked; }
    void Find();

private:
    TRecipientType Type() const;
    TSearchOption Option() const;
    void ApplySearchType();
    void ApplySearchOption();
    void ShowPicks();
    void Pick(int addressType, const QString& address);
    /// The current row's addresses; a choice goes to the list of `addressType`.
    void ShowAddressMenu(int addressType, const QPoint& where);
    bool OffersThirdAddress() const;
    void ShowResult(const TSearchResult& result);

    TRecipientSearch& FSearch;
    TPickedAddresses FPicked;
    const int FAddressType;
    const QString FUserID;

    QRadioButton* FUsers;
    QRadioButton* FFamilies;
    QRadioButton* FIndividuals;
    QWidget* FOptions;
    QRadioButton* FByName;
    QRadioButton* FByStatus;
    QRadioButton* FByGroup;
    QLineEdit* FText;
    QComboBox* FChoices;
    QPushButton* FFind;
    QTableView* FGrid;
    TRecipientModel* FModel;
    QLineEdit* FToBox;
    QLineEdit* FCcBox;
    QLineEdit* FBccBox;
};

/// Shows the dialog with the lists picked so far. The lists as they are at OK; nothing after Cancel.
std::optional<TPickedAddresses> ShowRecipientSearch(TRecipientSearch& search, const TPickedAddresses& picked,
                                                    int addressType, const QString& userID, QWidget* owner);

} // namespace harbane::email

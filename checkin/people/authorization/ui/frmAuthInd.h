/*
 * Declares the window that links family members with the adults who may collect them, and the
 * function that opens it. The user's actions lead to private methods, and the ids of the chosen
 * family and member carry the state from one to the next. Found adults live in the grid, which
 * FPeople fills.
 */
#pragma once

#include "checkin/frame/ui/ciBaseForm.h"
#include "checkin/people/authorization/ui/ciAuthorizationServices.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace harbane::checkin {

struct TScanOutcome;

/// Whom each member of a family may collect: staff authorise the family's heads, or people they search for, and
/// withdraw authorisations.
class TFormAuthInd : public TCustomCheckInForm
{
    Q_OBJECT

public:
    TFormAuthInd(const TAuthorizationServices& services, QWidget* owner);
    ~TFormAuthInd() override;

private:
    enum class TSearchBy { NameEnv, Phone, Barcode };

    QWidget* BuildFamilySide();
    QWidget* BuildMembers();
    QWidget* BuildAuthorized();
    QWidget* BuildSearch();
    void SetUpGrid();

    // Finding the family
    void ChooseFamilySearch();
    void SearchFamilies();
    void ChooseClassActivity();
    void ChooseFamily();
    void ChooseMember();
    void LoadAuthorized();

    // Authorising and withdrawing
    void AuthorizeHeadAndSpouse();
    void AuthorizeTagged();
    void RemoveIndividuals();

    // Finding the adults to authorise
    void SetSearchBy(TSearchBy by);
    void SearchIndividuals();
    void ClearResults();
    void ShowResultCount();
    void SelectFields();
    bool PreviewKey(const QKeyEvent& key);
    void ProcessScan(const TScanOutcome& scan);

    bool event(QEvent* event) override;

    // A copy, but several of its fields are references, so what they refer to must outlive the
    // window.
    const TAuthorizationServices FServices;
    bool FSearching = false;
    TSearchBy FSearchBy = TSearchBy::NameEnv;
    // ChooseMember sets this id and the next from the current member; both are empty while there
    // is none.
    QString FSelectedFamilyID;
    QString FSelectedIndividualID;

    QRadioButton* FByFamily;
    QRadioButton* FByClassAct;
    QLineEdit* FFamilySearch;
    QPushButton* FSearchFamily;
    QComboBox* FClassAct;
    // Turns true after the first fill of FClassAct, so its entries are not added twice.
    bool FClassActLoaded = false;
    QTreeWidget* FFamilies;
    QLabel* FFamilyName;
    QTreeWidget* FMembers;
    QLabel* FMemberName;
    QTreeWidget* FAuthorized;
    QPushButton* FAuthHeadSpouse;
    QPushButton* FRemove;

    // Null until BuildSearch has run.
    QGroupBox* FResults;
    QRadioButton* FByNameEnv;
    QRadioButton* FByPhone;
    QRadioButton* FByBarcode;
    QCheckBox* FIncludeInactive;
    QLabel* FNameTitle;
    QLineEdit* FNameSearch;
    QPushButton* FSearch;
    TGrid* FGrid;
    // Takes *FGrid when it is constructed, so it must stay declared after FGrid.
    TGridData FPeople;
};

void ShowManageAuthorization(const TAuthorizationServices& services, QWidget* owner);

} // namespace harbane::checkin

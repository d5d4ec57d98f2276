#pragma once

#include "common/data/VXData.h"
#include "common/ui/database/VXConnectionDialogs.h"
#include "common/ui/dialogs/VXWait.h"
#include "common/ui/forms/VXForm.h"
#include "tools/setwise/swSetup.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTextBrowser;
class QTreeWidget;

namespace harbane {
class TFormDBInformation;
}

namespace harbane::setwise {

/// Takes a new station from nothing to its first login, in four pages: the database, the check-in users, the
/// authorisations and label printers, and a review. Nothing but the database settings is stored before Finish.
class TFormSetupWizard : public TVXForm
{
    Q_OBJECT

public:
    enum TPage { DatabasePage, UsersPage, AuthorizationPage, ReviewPage };

    TFormSetupWizard();

    TPage CurrentPage() const;
    /// True once Finish has stored everything.
    bool Finished() const { return FFinished; }

private:
    QWidget* MakeDatabasePage();
    QWidget* MakeUsersPage();
    QWidget* MakeAuthorizationPage();
    QWidget* MakeReviewPage();

    void EmbedDatabaseForm();
    void GoTo(TPage page);
    void EnterPage(TPage page);
    void UpdateButtons();
    void FocusPage();
    bool NextAllowed() const;

    void FillUserList();
    void SetUserTicks(const std::function<bool(bool ticked)>& tick);
    QList<TWizardUser> CheckedUsers() const;
    void FillPrinterBoxes();
    TWizardChoices Choices() const;

    bool ConfirmCloseWizard();
    void Finish();

    TVXData FData;
    TTOLMDBSettings FSettings;
    TConnectionDialogs FPrompts;
    TWaitSystem FWait;
    TFormDBInformation* FDatabaseForm = nullptr;
    bool FFinished = false;

    QLabel* FTitle;
    QLabel* FPageText;
    QStackedWidget* FPages;
    QWidget* FDatabasePage;
    QTreeWidget* FUsers;
    QCheckBox* FHeadsAndSpouses;
    QCheckBox* FByAge;
    QLineEdit* FAge;
    QCheckBox* FUsePrinters;
    QWidget* FPrinterPanel;
    QCheckBox* FEnablePrinter1;
    QCheckBox* FEnablePrinter2;
    QComboBox* FPrinter1;
    QComboBox* FPrinter2;
    QTextBrowser* FReview;
    QPushButton* FBack;
    QPushButton* FNext;
    QPushButton* FFinish;
    QPushButton* FCancel;
};

} // namespace harbane::setwise

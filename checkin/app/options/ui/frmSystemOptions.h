#pragma once

#include "checkin/app/options/ciStationOptions.h"
#include "checkin/frame/ui/ciBaseForm.h"

#include <QMap>

class QAbstractButton;
class QPushButton;
class QStackedWidget;

namespace harbane::checkin {

class TAppConfiguration;
class TBadgePage;
class TKioskPage;
class TOptionsPage;

enum class TOptionsPageIndex { Hardware = 0, Kiosk = 1, SelfCheckIn = 2, Miscellaneous = 3, NameBadge = 5 };

/// What the options window works with. The button of a function that is empty is disabled.
struct TOptionsServices
{
    TVXData& Data;
    const TAppConfiguration& Config;
    bool MayManageRooms = false;
    std::function<void(QWidget* owner)> ShowRoomManagement;
    /// Looks for a reader, and gives its description.
    std::function<std::optional<QString>()> FindFingerprintReader;
};

/// The options of this station, which Save writes together, and the three badge lists, which change at once.
class TFormSystemOptions : public TCheckInBaseForm
{
    Q_OBJECT

public:
    TFormSystemOptions(QWidget* owner, TOptionsServices services);

    /// A number that is no page's leaves the page as it is.
    void DoSetPageTab(TOptionsPageIndex index);

    /// Whether the file has been written, however the window closed afterwards.
    bool Saved() const { return FSaved; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct TTab
    {
        QAbstractButton* Button = nullptr;
        QWidget* Page = nullptr;
    };

    QWidget* CreatePages();
    QAbstractButton* AddPage(TOptionsPageIndex index, const QString& icon, const QString& caption, TOptionsPage* page);
    QAbstractButton* RoomManagementButton();
    void SetOptionsChanged(bool changed);

    bool SaveOptions();
    bool TryWritingFile(const std::function<void()>& write);
    /// Offers to save what has changed. False when the user has to stay.
    bool SettleChanges();
    void Leave();
    void ManageRooms(QAbstractButton* button);

    TOptionsServices FServices;
    const QString FFileName;
    TStationOptions FOptions;
    QString FStoredPassword;
    bool FOptionsChanged = false;
    bool FSaved = false;

    QMap<TOptionsPageIndex, TTab> FTabs;
    TKioskPage* FKioskPage = nullptr;
    TBadgePage* FBadgePage = nullptr;
    QStackedWidget* FPages;
    QLabel* FTitleIcon;
    QLabel* FTitle;
    QPushButton* FSave;
    QPushButton* FCancel;
};

/// True when the options were saved, so that the configuration must be read again.
[[nodiscard]] bool ShowSystemOptions(QWidget* owner, const TOptionsServices& services,
                                     TOptionsPageIndex page = TOptionsPageIndex::Kiosk);

} // namespace harbane::checkin

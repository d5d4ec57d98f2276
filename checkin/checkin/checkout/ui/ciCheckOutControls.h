#pragma once

#include "checkin/checkin/checkout/ciCheckOutBatch.h"
#include "common/grid/VXGridModel.h"
#include "common/ui/VXLayout.h"
#include "common/ui/controls/VXKioskButton.h"

class QMenu;
class QPushButton;

namespace harbane {
class TGrid;
}

namespace harbane::checkin {

struct TAppPaths;

// What the three check-out windows have in common.

QPushButton* NewCommandButton(const QString& objectName, const QString& caption, const QString& icon,
                              std::function<void()> action);
/// A kiosk button in the theme's colours.
TKioskButton* NewLargeButton(const QString& objectName, const QString& caption, TButtonUseType use,
                             std::function<void()> action);
/// Disabled at first, and green whenever it is not.
TKioskButton* NewCheckOutButton(const QString& caption, std::function<void()> action);
/// "Tag All", "Untag All" and "Reverse Tag".
TLayoutItem TagButtons(const std::function<void(TTagMode)>& tagAll);

/// The caption is shown as it stands, with every "&".
void AddCommand(QMenu& menu, QString caption, bool enabled, std::function<void()> action);

/// A grid for a check-out table, with the widths that were saved last.
TGrid* NewCheckOutGrid(const TAppPaths& paths);
void SaveCheckOutGridColumnWidths(const TGridModel& model, const TAppPaths& paths);
/// In the order in which they are shown.
QList<TOpenCheckIn> TaggedCheckIns(const TGridModel& model);
QWidget* StatusBar(QLabel* text);
QString CheckedInCountText(qsizetype count);

/// Asks and tells in windows.
class TCheckOutDialogs final : public TCheckOutPrompts
{
public:
    TCheckOutDialogs(const TAppConfiguration& config, QWidget* owner) : FConfig(config), FOwner(owner) {}

    void Tell(const QString& title, const QString& text) override;
    bool Confirm(const QString& title, const QString& instruction, const QString& content) override;
    std::optional<QByteArray> CaptureSignature(const QString& adultName) override;

private:
    const TAppConfiguration& FConfig;
    QWidget* FOwner;
};

} // namespace harbane::checkin

/*
 * Builds the buttons, menu commands, grid and dialogs that the check-out windows share. The grid's
 * first column is the tag, whose width is not saved: NewCheckOutGrid and
 * SaveCheckOutGridColumnWidths both skip it, so they must agree on that offset and on the order of
 * the columns. TaggedCheckIns turns the tagged rows back into check-ins, and TCheckOutDialogs puts
 * the questions of a check-out to the user.
 */
#include "checkin/checkin/checkout/ui/ciCheckOutControls.h"

#include "checkin/checkin/checkout/ui/frmSignaturePad.h"
#include "checkin/frame/grids/ciGridSettings.h"
#include "checkin/frame/gridview/ui/ciGridView.h"
#include "checkin/frame/ui/ciStyle.h"
#include "common/grid/ui/VXGrid.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "common/ui/forms/VXPanel.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace harbane::checkin {
namespace {

constexpr auto GridSettingsName = "GRIDCHECKOUT";
constexpr int CommandHeight = 34;
constexpr QSize LargeButtonSize(200, 52);

// The check-in time is shown as text but sorted by its value: as text, "03/10/2024" would come
// before "12/01/2023".
TGridColumns BuildCheckOutGridColumns()
{
    TGridColumn tag = TagColumn("COLUMN_TAG");
    tag.Caption = QObject::tr("Tag");
    tag.Width = 50;
    return {
        tag,
        {.Name = "gtName", .Caption = QObject::tr("Name"), .Field = "Name", .Width = 190, .CenterCaption = true},
        {.Name = "gtSecurityCode", .Caption = QObject::tr("SecurityCode"), .Field = "SecurityCode", .Width = 125},
        {.Name = "gtCheckedInBy", .Caption = QObject::tr("Checked In By"), .Field = "CheckedInBy", .Width = 150},
        {.Name = "gtCheckedInTime",
         .Caption = QObject::tr("Checked In"),
         .Field = "CheckInTime",
         .Width = 150,
         .Stretch = true,
         .Value = [](const TRecord& row) { return CheckOutTimeText(row.FieldAsDateTime("CheckInTime")); },
         .SortValue = [](const TRecord& row) { return row.FieldAsVariant("CheckInTime"); }},
    };
}

} // namespace

QPushButton* NewCommandButton(const QString& objectName, const QString& caption, const QString& icon,
                              std::function<void()> action)
{
    auto* button = Named<QPushButton>(objectName, caption);
    // Without an icon name the button shows its caption alone.
    if (!icon.isEmpty())
        button->setIcon(Icon(icon));
    button->setMinimumHeight(CommandHeight);
    OnClick(button, std::move(action));
    return button;
}

TKioskButton* NewLargeButton(const QString& objectName, const QString& caption, TButtonUseType use,
                             std::function<void()> action)
{
    auto* button = Named<TKioskButton>(objectName, caption);
    button->SetButtonType(TButtonType::Glyph);
    button->SetButtonUseType(use);
    button->SetCenterText(true);
    button->SetFontSize(13, true);
    button->SetPreferredSize(LargeButtonSize);
    button->setFixedHeight(LargeButtonSize.height());
    AppStyle().SetKioskButtonColors(button);
    OnClick(button, std::move(action));
    return button;
}

TKioskButton* NewCheckOutButton(const QString& caption, std::function<void()> action)
{
    TKioskButton* button = NewLargeButton("checkOut", caption, TButtonUseType::Normal, std::move(action));
    // NewLargeButton has just set the theme's colours, so the green must come after it.
    button->SetColor(TColorRole::Face, Qt::darkGreen);
    button->setEnabled(false);
    return button;
}

// Each button keeps its own copy of tagAll, because the reference is good only for the length of
// this call.
TLayoutItem TagButtons(const std::function<void(TTagMode)>& tagAll)
{
    return Row{
        NewCommandButton("tagAll", QObject::tr("Tag All"), {}, [tagAll] { tagAll(TTagMode::Tag); }),
        NewCommandButton("untagAll", QObject::tr("Untag All"), {}, [tagAll] { tagAll(TTagMode::Untag); }),
        NewCommandButton("reverseTag", QObject::tr("Reverse Tag"), {}, [tagAll] { tagAll(TTagMode::Reverse); }),
    };
}

// Qt takes a single "&" in a menu text as the mark of a shortcut letter and hides it, so "Tom &
// Ann" is passed on as "Tom && Ann". The caption is taken by value because replace() changes it in
// place.
void AddCommand(QMenu& menu, QString caption, bool enabled, std::function<void()> action)
{
    QAction* command = menu.addAction(caption.replace('&', "&&"));
    command->setEnabled(enabled);
    OnClick(command, std::move(action));
}

TGrid* NewCheckOutGrid(const TAppPaths& paths)
{
    TGridColumns columns = BuildCheckOutGridColumns();
    const QList<int> widths = LoadWidthList(paths, GridSettingsName);
    // Saved width 0 belongs to column 1. If only {200, 120} was saved, the name and the code get
    // these, and the later columns keep their own widths.
    for (int column = 1; column < std::ssize(columns); ++column)
        columns[column].Width = widths.value(column - 1, columns[column].Width);

    auto* grid = Named<TGrid>("gridTableCheckedIn");
    grid->setAccessibleName(QObject::tr("Individuals Checked In"));
    // Saved widths go by position and carry no names, so columns must not trade places.
    grid->SetOptions({.ColumnMoving = false, .ColumnFilters = true});
    grid->SetLook(ThemeGridLook());
    grid->Model().Load(std::move(columns), TCheckedInSearch::EmptyTable());
    grid->Model().SetKeyColumn("HBRECID");
    return grid;
}

void SaveCheckOutGridColumnWidths(const TGridModel& model, const TAppPaths& paths)
{
    QList<int> widths;
    // Starts at 1 to match the look-up in NewCheckOutGrid; from 0, the widths would load one
    // column too far to the right.
    for (size_t column = 1; column < model.Columns().size(); ++column)
        widths += model.Columns()[column].Width;
    SaveWidthList(paths, GridSettingsName, widths);
}

// TaggedRecords gives record numbers, which Record turns into rows; with nothing tagged the list
// is empty.
QList<TOpenCheckIn> TaggedCheckIns(const TGridModel& model)
{
    QList<TOpenCheckIn> tagged;
    for (const int record : model.TaggedRecords())
        tagged += TOpenCheckIn::FromRow(model.Record(record));
    return tagged;
}

QWidget* StatusBar(QLabel* text)
{
    auto* bar = new TVXPanel;
    bar->SetColor(AppStyle().Colors().StatusBarColor, AppStyle().Colors().ThemeStatusbarTextColor);
    SetContent(bar, Row{text}.Margins(4));
    return bar;
}

QString CheckedInCountText(qsizetype count)
{
    return QObject::tr("  %1 Individuals Checked In").arg(count);
}

void TCheckOutDialogs::Tell(const QString& title, const QString& text)
{
    TaskMessage(title, text, {}, {}, TTaskDialogIcon::tiWarning, FOwner);
}

bool TCheckOutDialogs::Confirm(const QString& title, const QString& instruction, const QString& content)
{
    // Any answer but the first button counts as no.
    return ConfirmCheckOut(title, instruction, content) == FirstButton;
}

std::optional<QByteArray> TCheckOutDialogs::CaptureSignature(const QString& adultName)
{
    return ShowSignaturePad(FConfig, adultName, FOwner);
}

} // namespace harbane::checkin

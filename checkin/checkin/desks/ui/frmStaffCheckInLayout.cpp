// The controls of the staffed desk, and where they are.

#include "checkin/checkin/desks/ui/frmStaffCheckIn.h"
#include "checkin/checkin/engine/ciCheckIn.h"
#include "checkin/frame/gridview/ui/ciGridView.h"
#include "checkin/frame/ui/ciStyle.h"
#include "common/ui/VXInk.h"
#include "common/ui/controls/VXMetroSwitch.h"
#include "common/ui/controls/VXPainting.h"
#include "common/ui/forms/VXPanel.h"
#include "common/ui/keyboard/VXTouchKeyboard.h"

#include <QLineEdit>
#include <QMenu>
#include <QTableView>

namespace harbane::checkin {
namespace {

// The grid's layout is saved under this name, both by Reset Layout and when the desk closes.
const QString LayoutName = QStringLiteral("GRIDCHECKIN");
// The search type buttons, the column beside the grid and the one beside the keyboard share this
// width.
constexpr int SideWidth = 220;
constexpr int RowHeight = 56;
constexpr int KeyboardHeight = 220;
constexpr int ColumnWidth = 240;
constexpr int PromptWidth = 640;
constexpr std::chrono::seconds PromptTime{2};

/// The touch keyboard types into whatever has the focus, so a tap elsewhere leaves that in the search field.
template <class TControl>
TControl* KeepingFocus(TControl* control)
{
    control->setFocusPolicy(Qt::TabFocus);
    return control;
}

// The action runs on a click, long after the page is built, so it may use members that are filled
// in later than the button itself.
TKioskButton* DeskButton(const QString& name, const QString& caption, const QString& icon, std::function<void()> action,
                         int width = SideWidth, TButtonUseType use = TButtonUseType::Normal)
{
    TKioskButton* button = KeepingFocus(CommandButton(name, caption, icon, use));
    button->SetFontSize(12, use != TButtonUseType::Normal);
    button->SetPreferredSize({width, RowHeight});
    OnClick(button, std::move(action));
    return button;
}

TVXMetroSwitch* DeskSwitch(const QString& name, const QString& caption)
{
    auto* control = KeepingFocus(Named<TVXMetroSwitch>(name));
    // Captioned() takes its visible text from this name, so it has to be set before the switch is
    // laid out.
    control->setAccessibleName(caption);
    control->SetChecked(false);
    control->setMinimumHeight(TFlatControl::TouchTarget);
    return control;
}

TLayoutItem Captioned(TVXMetroSwitch* control)
{
    QLabel* caption = TouchLabel({}, 9, false, control->accessibleName());
    caption->setWordWrap(false);
    return Column{caption, control}.Spacing(0);
}

/// The usual width of a column is too little for the desk's large letters. One that the user has sized stays.
void WidenColumns(TGridModel& grid)
{
    for (const int column : grid.ShownColumns()) {
        if (grid.Columns()[column].Width == DefaultColumnWidth)
            grid.SetColumnWidth(column, ColumnWidth);
    }
}

TLayoutItem AtTheSide(const TLayoutItem& controls)
{
    auto* side = new QWidget;
    // The fixed width leaves a wider window's extra room to the grid, the search field and the
    // keyboard.
    side->setFixedWidth(SideWidth);
    SetContent(side, controls.Spacing(TouchGap).Margins(0));
    return side;
}

} // namespace

TLayoutItem TFormStaffCheckIn::BuildSearchTypes()
{
    // The order has to match TIndSearchType, since both the loop below and UpdateControls() turn a
    // position into a type. A new type needs its button at the same place.
    FTypeButtons = {TickButton("btnName", tr("Name / Env# / Email")),
                    TickButton("btnPhone", tr("Last 4 Digits\nHome Phone/\nCell Phone")),
                    TickButton("btnBarcode", tr("Barcode")), TickButton("btnFingerprint", tr("Fingerprint"))};
    for (int index = 0; TKioskButton * button : FTypeButtons) {
        KeepingFocus(button)->SetFontSize(12);
        button->SetPreferredSize({SideWidth, RowHeight});
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        // The capture copies the index as the button is made and then counts on, so each button
        // keeps its own type: the first gets 0, the last gets 3.
        OnClick(button, [this, type = TIndSearchType(index++)] {
            // The type is set before the finger is read, because Search() chooses the query by it
            // and has to treat the result as an id.
            SetSearchType(type);
            if (type == TIndSearchType::istFingerprint)
                SearchByFingerprint();
        });
    }
    return Row{FTypeButtons[0], FTypeButtons[1], FTypeButtons[2], FTypeButtons[3]}.Spacing(TouchGap);
}

TLayoutItem TFormStaffCheckIn::BuildResults()
{
    FResults = TouchLabel("lbSearchResults", 12, true);
    QLabel* reader = TouchLabel("lbFPDevice", 9, false, FServices.FingerprintReader);
    // Qt shows a tooltip that looks like markup as rich text. The conversion escapes the
    // description, so that its characters appear as they are.
    reader->setToolTip(Qt::convertFromPlainText(FServices.FingerprintReader));

    // Two buttons and the gap between them fill the side column. With a gap of 10, each would be
    // (220 - 10) / 2 = 105 wide.
    constexpr int half = (SideWidth - TouchGap) / 2;
    TKioskButton* previous = DeskButton(
        "btnPrevious", tr("Select\nPrevious"), {}, [this] { SelectRow(-1); }, half);
    TKioskButton* next = DeskButton(
        "btnNext", tr("Select\nNext"), {}, [this] { SelectRow(1); }, half);
    TKioskButton* fields = DeskButton("btnSelectFields", tr("Select Fields"), "layout-three-columns", [this] {
        FPeople.SelectFields();
        // Fields that the user has just added may come with the usual width, so the columns are
        // widened again. Those widened before no longer have that width and are left alone.
        WidenColumns(FGrid->Model());
    });
    return Row{Grow(Column{Grow(FGrid), FResults}.Spacing(4)),
               AtTheSide(Column{Row{previous, next}.Spacing(TouchGap), fields, Stretch(), reader})};
}

TLayoutItem TFormStaffCheckIn::BuildEntry()
{
    FSearchText = Named<QLineEdit>("edSearchText");
    FSearchText->setFont(SizedFont(16));
    FSearchText->setMinimumHeight(RowHeight);
    // The button clears the field but leaves the grid and its results alone.
    TKioskButton* clear = DeskButton(
        "btnClear", tr("Clear"), {}, [this] { FSearchText->clear(); }, 80);
    FStartSearch = DeskButton(
        "btnSearch", tr("Start Search"), "search", [this] { Search(FSearchText->text()); }, 170);
    FIncludeDisabled = DeskSwitch("swIncludeDisabled", tr("Include Disabled"));
    FAuthorizedOnly = DeskSwitch("swAuthorizedOnly", tr("Authorized Only"));

    FKeyboard = Named<TVXTouchKeyboard>("Keyboard");
    FKeyboard->setFixedHeight(KeyboardHeight);
    // The method checks the user's right when it is called, so the button is made the same for
    // everybody.
    TKioskButton* visitor = DeskButton("btnAddVisitor", tr("Add Visitor"), "person-plus", [this] { AddVisitor(); });
    TKioskButton* profile = DeskButton("btnProfile", tr("View Profile"), "person-vcard", [this] { ViewProfile(); });
    FStartCheckIn = DeskButton(
        "btnStartCheckIn", tr("Start Check In"), "check-lg", [this] { StartCheckIn(); }, SideWidth, TButtonUseType::OK);

    const Row search{clear, Grow(FSearchText), FStartSearch,
                     AtTheSide(Row{Captioned(FIncludeDisabled), Captioned(FAuthorizedOnly)})};
    const Row keys{Grow(FKeyboard), AtTheSide(Column{visitor, profile, FStartCheckIn})};
    return Column{search.Spacing(TouchGap), keys.Spacing(TouchGap)};
}

void TFormStaffCheckIn::SetUpGrid()
{
    // Only the font size and the text for an empty grid change; the rest of the look is carried
    // over from the grid.
    TGridLook look = FGrid->Look();
    look.FontSize = 16;
    // This hint stands in the empty grid until the first search, which removes the text. The
    // tooltip below keeps it available.
    look.NoDataText = tr("Double click a person to start checking in.");
    FGrid->SetLook(look);
    FGrid->setToolTip(look.NoDataText);
    FGrid->SetOptions({.Grouping = true, .Tagging = false});
    WidenColumns(FGrid->Model());
    // The grid, its view and the viewport are separate widgets, and each could take the focus on a
    // tap. If one were left out, the touch keyboard would type into the grid.
    KeepingFocus(FGrid);
    KeepingFocus(&FGrid->View());
    KeepingFocus(FGrid->View().viewport());
    // A double click takes the same way as the Start Check In button and acts on the focused
    // record.
    OnSignal(FGrid, &TGrid::RecordDoubleClicked, this, [this] { StartCheckIn(); });

    auto* menu = new QMenu(this);
    OnClick(menu->addAction(tr("Clear Filter")), [this] { FGrid->Model().ClearFilters(); });
    OnClick(menu->addAction(tr("Collapse All")), [this] { FGrid->Model().CollapseAll(); });
    OnClick(menu->addAction(tr("Expand All")), [this] { FGrid->Model().ExpandAll(); });
    OnClick(menu->addAction(tr("Reset Layout")), [this] {
        FGrid->Model().ResetGrouping();
        // The reset is saved at once, without waiting for the desk to close.
        GridLayoutSettings(*FGrid, LayoutName, TSettingsAction::Save);
    });
    FGrid->SetContextMenu(menu);
}

void TFormStaffCheckIn::SetUpPrompt()
{
    FPrompt = TouchLabel("lbPrompt", 18, true);
    FPrompt->setAlignment(Qt::AlignCenter);
    // The panel is a child of the form and stands in no layout, so it can lie over the other
    // controls. PlacePrompt() has to position it by hand.
    FPromptPanel = Named<TVXPanel>("panelPrompt", this);
    FPromptPanel->SetColor(palette().color(QPalette::Active, QPalette::Base));
    FPromptPanel->SetColorBorder(AppStyle().Colors().AccentBorderColor);
    FPromptPanel->SetShowBorder(true);
    harbane::SetContent(FPromptPanel, Row{FPrompt}.Margins(40));
    SetInk(FPrompt, TInk::Red);
    FPromptPanel->hide();

    FTimerEntryError.setInterval(PromptTime);
    // The timer is not a single shot. HidePrompt() stops it, and the same method serves when the
    // prompt is taken away early.
    connect(&FTimerEntryError, &QTimer::timeout, this, &TFormStaffCheckIn::HidePrompt);
}

void TFormStaffCheckIn::PlacePrompt()
{
    // The width is fixed and the height follows the wrapped text. On a form of 1000 by 700, a
    // panel 200 high lands with its corner at (180, 250).
    QRect bounds(0, 0, PromptWidth, FPromptPanel->heightForWidth(PromptWidth));
    bounds.moveCenter(rect().center());
    FPromptPanel->setGeometry(bounds);
}

void TFormStaffCheckIn::resizeEvent(QResizeEvent* event)
{
    TTouchForm::resizeEvent(event);
    // No layout moves the prompt, so it is centred again with each new size, even while hidden.
    PlacePrompt();
}

void TFormStaffCheckIn::done(int result)
{
    // This comes first, so that no scan opens a family while the desk is closing. It cuts all the
    // connections from the hub that the constructor made, so a form that is done cannot be shown
    // again and still receive scans.
    FServices.Engine.Station().Hub.disconnect(this);
    HidePrompt();
    // The layout is saved while the grid still has its contents; they are emptied right after.
    GridLayoutSettings(*FGrid, LayoutName, TSettingsAction::Save);
    // The people found and the text typed do not stay behind in a form that is closed but not yet
    // deleted.
    FPeople.ClearGridData();
    FSearchText->clear();
    TTouchForm::done(result);
}

} // namespace harbane::checkin

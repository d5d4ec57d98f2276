/*
 * Shows ordinary Qt controls, a styled list and captioned panels together on one page. Each helper
 * builds one part and returns a widget, and the page function places fields and choices above the
 * tabs and the panels below. Disabled and Checked change a widget and pass it on, so that a state
 * can be given right where the widget is created. The list takes its fonts and colours from the
 * application's style, which therefore has to exist before the page is built.
 */
#include "checkin/frame/ui/ciStyle.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/forms/VXPanel.h"
#include "tests/gallery/Gallery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>

namespace harbane::gallery {

namespace {

// Returns the pointer with its own type, which lets calls be nested, as in Disabled(Checked(new
// QCheckBox(...))).
template <class TWidget>
TWidget* Disabled(TWidget* widget)
{
    widget->setEnabled(false);
    return widget;
}

template <class TButton>
TButton* Checked(TButton* button)
{
    button->setChecked(true);
    return button;
}

QWidget* Fields()
{
    auto* hinted = new QLineEdit;
    hinted->setPlaceholderText("Optional");
    auto* grade = new QComboBox;
    grade->addItems({"Nursery", "Pre-school", "Kindergarten"});
    auto* capacity = new QSpinBox;
    capacity->setValue(12);
    return Group("Fields", FormRows{
                               {"Room name", new QLineEdit("Toddlers")},
                               {"Location", hinted},
                               {"Grade", grade},
                               {"Capacity", capacity},
                               {"Disabled", Disabled(new QLineEdit("Read from the database"))},
                           });
}

QWidget* Choices(TGallery& gallery)
{
    auto* progress = new QProgressBar;
    progress->setValue(60);

    // One menu, owned by the gallery, serves every click on the button, so a tick on "Show
    // inactive" is still there the next time it opens.
    auto* menu = new QMenu(&gallery);
    menu->addAction(Icon("printer"), "Print...");
    menu->addAction("Show inactive")->setCheckable(true);
    menu->addSeparator();
    menu->addAction("Delete")->setEnabled(false);
    QPushButton* openMenu = gallery.DialogButton("Menu", [menu] {
        // exec waits until the menu closes and gives null when it was dismissed without a choice,
        // which is reported as "nothing".
        const QAction* chosen = menu->exec(QCursor::pos());
        return chosen ? chosen->text() : "nothing";
    });
    auto* primary = new QPushButton(Icon("check-lg"), "Default", &gallery);
    primary->setDefault(true);
    OnClick(primary, [&gallery] { gallery.Report("Default: clicked"); });

    return Group("Choices", Column{
                                Row{Checked(new QCheckBox("Checked")), new QCheckBox("Unchecked"),
                                    Disabled(Checked(new QCheckBox("Disabled")))},
                                Row{Checked(new QRadioButton("Chosen")), new QRadioButton("Not chosen"),
                                    Disabled(new QRadioButton("Disabled"))},
                                progress,
                                Stretch(),
                                Buttons{primary, openMenu, Disabled(new QPushButton("Disabled"))},
                            });
}

QWidget* SampleList()
{
    const checkin::TGridStyles& styles = checkin::AppStyle().GridStyles();
    // Each person carries the style of the row. The last one has an empty room, to show a blank
    // cell.
    const std::pair<QStringList, checkin::TGridStyle> people[] = {
        {{"Ann O'Neil", "Toddlers", "Active"}, styles.Content},
        {{"Ben Okafor", "Nursery", "Active"}, styles.Content},
        {{"Carla Ruiz", "Pre-school", "Inactive"}, styles.Inactive},
        {{"Dale Whitman", "", "Deceased"}, styles.Deceased},
    };
    auto* list = Named<QTreeWidget>("SampleList");
    list->setHeaderLabels({"Name", "Room", "Status"});
    list->header()->setSectionResizeMode(QHeaderView::Stretch);
    list->setRootIsDecorated(false);
    list->setAlternatingRowColors(true);
    // Six rounds of four people give 24 rows. Rounds 0, 2 and 4 are unchecked and rounds 1, 3 and
    // 5 checked, so each style appears in both states.
    for (int copy = 0; copy < 6; ++copy) {
        for (const auto& [texts, style] : people) {
            // Creating the item with the list as its parent appends it and makes the list its
            // owner.
            auto* row = new QTreeWidgetItem(list, texts);
            row->setCheckState(0, copy % 2 ? Qt::Checked : Qt::Unchecked);
            // A tree item keeps font and colour per column, so the style has to be set on all
            // three cells.
            for (int column = 0; column < texts.size(); ++column) {
                row->setFont(column, style.Font);
                row->setForeground(column, style.TextColor);
            }
        }
    }
    // Index 1 is the second row, Ben Okafor of the first round. The rows must have been added by
    // now.
    list->setCurrentItem(list->topLevelItem(1));
    return list;
}

QWidget* Panel(const QString& caption, const QColor& color, THorzTextAlignment across, TVertTextAlignment down)
{
    auto* panel = new TVXPanel;
    panel->SetColor(color);
    panel->SetShowBorder(true);
    panel->SetCaption(caption);
    panel->SetShowCaption(true);
    panel->SetTextHorzAlignment(across);
    panel->SetTextVertAlignment(down);
    // A default-made colour is invalid, so the panel that is given {} gets the size grip and the
    // two coloured ones don't.
    panel->SetShowSizegrip(!color.isValid());
    panel->setMinimumHeight(56);
    panel->setContentsMargins(8, 6, 8, 6);
    return panel;
}

const TPage StandardControls(20, "Standard controls", [](TGallery& gallery) {
    using enum THorzTextAlignment;
    using enum TVertTextAlignment;
    auto* tabs = new QTabWidget;
    // A tab takes a widget, not a layout, hence the conversion of the column.
    tabs->addTab(Column{SampleList()}.Margins(10).AsWidget(), "People");
    tabs->addTab(PlainLabel("A second page."), "Rooms");
    // addTab returns the index of the new tab, here 2, which is the one to disable.
    tabs->setTabEnabled(tabs->addTab(new QWidget, "Disabled"), false);
    return Column{
        Row{Grow(Fields()), Grow(Choices(gallery))},
        Grow(tabs),
        Row{Panel("A panel with a size grip", {}, thaLeft, tvaTop),
            Panel("Centred", checkin::TAppStyle::ButtonOverGlobal, thaCenter, tvaCenter),
            Panel("On the right", QColor(31, 79, 137), thaRight, tvaBottom)},
    };
});

} // namespace

} // namespace harbane::gallery

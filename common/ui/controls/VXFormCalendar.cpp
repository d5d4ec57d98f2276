/*
 * Builds a popup calendar around a month grid, which holds the one current date. The arrows, menus
 * and year field change that date through StepMonths and SetYear, and the grid's DateChanged
 * brings the result back to ShowDate, which refreshes the header. Choosing a day, in the grid or
 * from the quick dates, goes through Select, which closes the popup and then reports the day.
 */
#include "common/ui/controls/VXFormCalendar.h"

#include "common/system/VXClock.h"
#include "common/text/VXDates.h"
#include "common/ui/controls/VXMonthGrid.h"
#include "common/ui/controls/VXSymbols.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

namespace harbane {

namespace {

QMenu* AttachMenu(QPushButton* button)
{
    // The button owns its menu, so the two are deleted together.
    auto* menu = new QMenu(button);
    QObject::connect(button, &QPushButton::clicked, menu,
                     [=] { menu->popup(button->mapToGlobal(QPoint(0, button->height()))); });
    return menu;
}

} // namespace

TFormCalendar::TFormCalendar(QDate date, QWidget* parent)
    : QFrame(parent, Qt::Popup), FGrid(new TMonthGrid), FMonth(new QPushButton), FYear(new QLineEdit)
{
    setObjectName("FormCalendar");
    setAccessibleName(tr("Calendar"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Lets the popup take font and palette from its parent although it is a window of its own,
    // which Qt does not do by default.
    setAttribute(Qt::WA_WindowPropagation);
    setFrameShape(StyledPanel);

    auto* previousMonth = NewArrow("PreviousMonth", Qt::LeftArrow, tr("Previous month"));
    auto* nextMonth = NewArrow("NextMonth", Qt::RightArrow, tr("Next month"));
    auto* previousYear = NewArrow("PreviousYear", Qt::LeftArrow, tr("Previous year"));
    auto* nextYear = NewArrow("NextYear", Qt::RightArrow, tr("Next year"));
    auto* years = NewArrow("Years", Qt::DownArrow, tr("Recent years"));
    auto* quickDates = new QPushButton(tr("Quick Dates"));
    auto* cancel = new QPushButton(tr("Cancel"));
    quickDates->setObjectName("QuickDates");
    cancel->setObjectName("Cancel");
    FGrid->setObjectName("ACalendar");
    FMonth->setObjectName("Month");
    // The width is reserved for September, so the header need not shift as shorter month names
    // come and go.
    FMonth->setMinimumWidth(fontMetrics().horizontalAdvance(MonthName(9)) + 32);
    FYear->setObjectName("Year");
    FYear->setAccessibleName(tr("Year"));
    FYear->setAlignment(Qt::AlignCenter);
    FYear->setMaxLength(4);
    FYear->setFixedWidth(fontMetrics().horizontalAdvance("0000") + 24);

    auto* header = new QHBoxLayout;
    header->setSpacing(2);
    header->addWidget(previousMonth);
    header->addWidget(FMonth, 1);
    header->addWidget(nextMonth);
    header->addSpacing(8);
    for (QWidget* widget : QWidgetList{previousYear, FYear, years, nextYear})
        header->addWidget(widget);
    auto* footer = new QHBoxLayout;
    footer->addWidget(quickDates);
    footer->addStretch();
    footer->addWidget(cancel);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(6);
    // Adding the layout makes the header's widgets children of the calendar, and the search for
    // buttons further down finds them only because of that.
    column->addLayout(header);
    column->addWidget(FGrid);
    column->addLayout(footer);

    FillMenus(years, quickDates);
    connect(previousMonth, &QPushButton::clicked, this, [this] { StepMonths(-1); });
    connect(nextMonth, &QPushButton::clicked, this, [this] { StepMonths(1); });
    connect(previousYear, &QPushButton::clicked, this, [this] { SetYear(Date().year() - 1); });
    connect(nextYear, &QPushButton::clicked, this, [this] { SetYear(Date().year() + 1); });
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    // textEdited reports typing but not setText, so the year that ShowDate writes does not come
    // back here as a new request.
    connect(FYear, &QLineEdit::textEdited, this, [this](const QString& text) {
        // A year half typed, such as 20, is left alone. Four characters that are no number convert
        // to 0, which SetYear turns down.
        if (text.trimmed().size() == 4)
            SetYear(text.toInt());
    });
    connect(FYear, &QLineEdit::returnPressed, FGrid, qOverload<>(&QWidget::setFocus));
    connect(FGrid, &TMonthGrid::DateChanged, this, &TFormCalendar::ShowDate);
    connect(FGrid, &TMonthGrid::DaySelected, this, &TFormCalendar::Select);

    // The arrow keys and Enter stay with the days while the mouse turns the pages.
    for (auto* button : findChildren<QPushButton*>())
        button->setFocusPolicy(Qt::TabFocus);
    // Set after the connections, so that a DateChanged from this call already reaches ShowDate.
    FGrid->SetDate(date);
    FGrid->setFocus();
}

QPushButton* TFormCalendar::NewArrow(const QString& name, Qt::ArrowType direction, const QString& hint)
{
    auto* button = new QPushButton(ChevronIcon(direction, palette().color(QPalette::ButtonText)), {});
    button->setObjectName(name);
    button->setAccessibleName(hint);
    button->setToolTip(hint);
    button->setIconSize({12, 12});
    button->setFixedWidth(28);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return button;
}

void TFormCalendar::FillMenus(QPushButton* years, QPushButton* quickDates)
{
    QMenu* menu = AttachMenu(FMonth);
    // The distance is worked out when the entry is chosen, not when the menu is filled. With
    // October showing, March gives 3 - 10 = -7 and so stays in the same year.
    for (int month = 1; month <= 12; ++month)
        menu->addAction(MonthName(month), this, [this, month] { StepMonths(month - Date().month()); });

    menu = AttachMenu(years);
    // Lists ten years, newest first: in 2024 they run from 2024 down to 2015.
    for (int year = Today().year(); year > Today().year() - 10; --year)
        menu->addAction(QString::number(year), this, [this, year] { SetYear(year); });

    menu = AttachMenu(quickDates);
    // The quick dates ask for today when they are clicked, so they stay right if the calendar is
    // open past midnight.
    menu->addAction(tr("Tomorrow"), this, [this] { Select(Today().addDays(1)); });
    menu->addAction(tr("Today"), this, [this] { Select(Today()); });
    menu->addAction(tr("Yesterday"), this, [this] { Select(Today().addDays(-1)); });
}

QDate TFormCalendar::Date() const
{
    return FGrid->Date();
}

void TFormCalendar::DropDownFrom(const QWidget& field)
{
    // The popup is not shown yet, and the sums below need its final width and height.
    adjustSize();
    const QRect desktop = field.screen()->availableGeometry();
    QPoint corner = field.mapToGlobal(QPoint(0, field.height()));
    if (corner.y() + height() > desktop.y() + desktop.height())
        corner.setY(desktop.y() + desktop.height() - height() - field.height());
    corner.setX(std::min(corner.x(), desktop.x() + desktop.width() - width()));
    // The left and top limits are applied last, so they win when the calendar is larger than the
    // desktop and its top left corner stays in view.
    move(std::max(corner.x(), desktop.x()), std::max(corner.y(), desktop.y()));
    show();
}

void TFormCalendar::ShowDate(QDate date)
{
    FMonth->setText(MonthName(date.month()));
    // Rewriting the same text would move the cursor to the end, which would disturb someone
    // editing the year.
    if (const QString year = date.toString(u"yyyy"); FYear->text() != year)
        FYear->setText(year);
}

void TFormCalendar::SetYear(int year)
{
    // addYears keeps month and day where it can; 29 February becomes 28 February in a year without
    // a leap day.
    if (year > 0)
        FGrid->SetDate(Date().addYears(year - Date().year()));
}

void TFormCalendar::StepMonths(int months)
{
    // Counting from the first of the month avoids days that the target lacks: one month on from 31
    // January is 1 February. The selected day is therefore lost when the page turns.
    FGrid->SetDate(QDate(Date().year(), Date().month(), 1).addMonths(months));
}

void TFormCalendar::Select(QDate date)
{
    // Closing only schedules the deletion, through deleteLater, so the object can still emit.
    // Listeners run with the popup already closed.
    close();
    emit DaySelected(date);
}

void TFormCalendar::mousePressEvent(QMouseEvent* event)
{
    // A click on the picker's button closes the calendar, and must not go on to open it again.
    const QWidget* field = parentWidget();
    const bool onField = field && field->rect().contains(field->mapFromGlobal(event->globalPosition().toPoint()));
    // Qt normally replays the click that closes a popup to the widget underneath. The attribute is
    // set on every press, before the base class closes the popup, so a click elsewhere is still
    // replayed. Without a parent there is no field to protect, and replay stays on.
    setAttribute(Qt::WA_NoMouseReplay, onField);
    QFrame::mousePressEvent(event);
}

} // namespace harbane

/*
 * Turns a named period, or dates picked by hand, into the date range of a report. A menu click
 * goes to SetDateType, which presets the boxes from the current date, shows those that the period
 * needs and calls Recompute; later edits of the boxes call Recompute directly. Recompute alone
 * stores FRange, and it also renews the captions and emits DateChanged. FFiscal comes from the
 * fiscal settings file and is replaced when "Fiscal Year" is picked or a new starting month is
 * saved. The current time is taken from FNow throughout.
 */
#include "reports/manager/ui/uDateRangePicker.h"

#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/VXLayout.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "common/ui/forms/VXForm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace harbane::reports {
namespace {

using enum TDateType;

// One line of the period menu. Both captions are stored untranslated and go through tr() when
// used, so the table can be constant. For a separator only the null Caption counts; its Type is
// never acted on.
struct TMenuPeriod
{
    const char* Caption; ///< nullptr for a separator
    TDateType Type;
    const char* ButtonCaption;
};

// clang-format off
const TMenuPeriod Periods[] = {
    {QT_TR_NOOP("All Dates"), dtAllDates, QT_TR_NOOP("All Dates")},
    {nullptr, dtSelect, nullptr},
    {QT_TR_NOOP("Yesterday"), dtYesterday, QT_TR_NOOP("Yesterday")},
    {QT_TR_NOOP("Today"), dtToday, QT_TR_NOOP("Today")},
    {QT_TR_NOOP("Weekly"), dtWeekly, QT_TR_NOOP("Weekly")},
    {QT_TR_NOOP("Monthly"), dtMonthly, QT_TR_NOOP("Monthly")},
    {QT_TR_NOOP("Month"), dtMonthOnly, QT_TR_NOOP("Month")},
    {QT_TR_NOOP("Quarterly"), dtQtrly, QT_TR_NOOP("Quarterly")},
    {QT_TR_NOOP("Yearly"), dtYearly, QT_TR_NOOP("Yearly")},
    {nullptr, dtSelect, nullptr},
    {QT_TR_NOOP("Year to Date"), dtYTD, QT_TR_NOOP("Year to Date")},
    {nullptr, dtSelect, nullptr},
    {QT_TR_NOOP("Last 7 Days"), dtLast7Days, QT_TR_NOOP("Last 7 Days")},
    {QT_TR_NOOP("Last 10 Days"), dtLast10Days, QT_TR_NOOP("Last 10 Days")},
    {QT_TR_NOOP("Last Week"), dtLastWeek, QT_TR_NOOP("Last Week")},
    {QT_TR_NOOP("This Week"), dtThisWeek, QT_TR_NOOP("This Week")},
    {QT_TR_NOOP("Next Week"), dtNextWeek, QT_TR_NOOP("Next Week")},
    {QT_TR_NOOP("Last Month"), dtLastMonth, QT_TR_NOOP("Last Month")},
    {QT_TR_NOOP("Last Quarter"), dtLastQtr, QT_TR_NOOP("Last Quarter")},
    {QT_TR_NOOP("Last Year"), dtLastYear, QT_TR_NOOP("Last Year")},
    {nullptr, dtSelect, nullptr},
    {QT_TR_NOOP("Date Range"), dtDateRange, QT_TR_NOOP("Date Range")},
    {nullptr, dtSelect, nullptr},
    {QT_TR_NOOP("Day"), dtDay, QT_TR_NOOP("Day")},
    {nullptr, dtSelect, nullptr},
    {QT_TR_NOOP("Fiscal Year"), dtFiscal, QT_TR_NOOP("Fiscal Year")},
};
// clang-format on

QString ButtonCaptionOf(TDateType type)
{
    // dtCustom has no menu entry, so the table search below would miss it.
    if (type == dtCustom)
        return QObject::tr("Date Range");
    // The Caption test comes first so that dtSelect does not match a separator, whose
    // ButtonCaption is null; dtSelect gets the fallback text instead.
    for (const TMenuPeriod& period : Periods)
        if (period.Caption && period.Type == type)
            return QObject::tr(period.ButtonCaption);
    return QObject::tr("Select Date");
}

// Follows the user's locale, unlike the date boxes, which have a fixed month/day/year format.
QString ShortDate(QDate date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

} // namespace

TDateRangePicker::TDateRangePicker(std::function<QDateTime()> now, QWidget* parent)
    : QGroupBox(tr(" Date "), parent),
      FNow(std::move(now)),
      FDateButton(Named<QToolButton>("btnSelectDate")),
      FPanel(Named<QLabel>("lblDateRange")),
      FMonths(Named<QComboBox>("cboxMonths")),
      FQuarters(Named<QComboBox>("cboxQuarters")),
      FYears(Named<QComboBox>("cboxYears")),
      FStartLabel(PlainLabel(tr("From:"))),
      FEndLabel(PlainLabel(tr("To:"))),
      FStart(Named<QDateEdit>("dpStart")),
      FEnd(Named<QDateEdit>("dpEnd")),
      FInfo(Named<QToolButton>("btnDateInfo")),
      FChooseFiscal(Named<QToolButton>("btnChooseFiscalYear"))
{
    setObjectName("DatePicker");
    const QDate today = FNow().date();
    // Has to be loaded before the first SetDateType, since Recompute hands FFiscal to RangeOf
    // whatever the period is.
    FFiscal = LoadFiscalYear(DefaultFiscalFile(), today);
    FDateButton->setIcon(Icon("calendar3"));
    FDateButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    FDateButton->setPopupMode(QToolButton::InstantPopup);
    FDateButton->setMinimumWidth(130);
    auto* menu = new QMenu(FDateButton);
    // The menu keeps the order of the table, so a new period needs just a new row there, besides
    // its controls in ShowControls.
    for (const TMenuPeriod& period : Periods) {
        if (!period.Caption) {
            menu->addSeparator();
            continue;
        }
        QAction* item = menu->addAction(tr(period.Caption));
        if (period.Type == dtAllDates)
            item->setToolTip(tr("Includes data for all dates."));
        // The type is captured by value, so each entry keeps its own.
        OnClick(item, [this, type = period.Type] { SetDateType(type); });
    }
    FDateButton->setMenu(menu);
    // Position and value differ by one: January is at position 0 and carries the value 1. The
    // quarters below carry no value and are known by position, 0 to 3.
    for (int month = 1; month <= 12; ++month)
        FMonths->addItem(QLocale().standaloneMonthName(month), month);
    for (const char* quarter : {"1st Quarter", "2nd Quarter", "3rd Quarter", "4th Quarter"})
        FQuarters->addItem(tr(quarter));
    // Newest first, starting with next year: in 2024, position 0 is 2025 and position 1 is 2024. A
    // year outside the list is not found, and findData's -1 then leaves the box without a
    // selection.
    for (int year = today.year() + 1; year >= 1900; --year)
        FYears->addItem(QString::number(year), year);
    // Filled before the signals are connected, so that setting the dates does not start a
    // computation halfway through the constructor.
    for (QDateEdit* date : {FStart, FEnd}) {
        date->setCalendarPopup(true);
        date->setDisplayFormat("MM/dd/yyyy");
        date->setDate(today);
    }
    FPanel->setTextFormat(Qt::PlainText);
    QFont bold = FPanel->font();
    bold.setBold(true);
    FPanel->setFont(bold);
    FInfo->setIcon(Icon("info-circle"));
    FInfo->setToolTip(tr("The date ranges as selected"));
    FChooseFiscal->setIcon(Icon("calendar-range"));
    FChooseFiscal->setToolTip(tr("Choose the fiscal year"));

    auto* top = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{FDateButton, FMonths, FQuarters, FYears})
        top->addWidget(widget);
    top->addStretch();
    top->addWidget(FChooseFiscal);
    top->addWidget(FInfo);
    auto* bottom = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{FStartLabel, FStart, FEndLabel, FEnd, FPanel})
        bottom->addWidget(widget);
    bottom->addStretch();
    auto* rows = new QVBoxLayout(this);
    rows->addLayout(top);
    rows->addLayout(bottom);

    const auto recompute = [this] { Recompute(); };
    // activated reports choices made by the user, not changes made by setCurrentIndex.
    OnSignal(FMonths, &QComboBox::activated, this, [recompute](int) { recompute(); });
    OnSignal(FQuarters, &QComboBox::activated, this, [recompute](int) { recompute(); });
    OnSignal(FYears, &QComboBox::activated, this, [recompute](int) { recompute(); });
    // Keeps a date range in order by taking the other date along: with 05/10 to 05/20, moving the
    // start to 05/25 moves the end there too. That sets off the other handler, which finds the
    // order already right and stops, so one edit can emit DateChanged twice. Other types are not
    // adjusted here.
    OnSignal(FStart, &QDateEdit::userDateChanged, this, [this](QDate) {
        if (FDateType == dtDateRange && FEnd->date() < FStart->date())
            FEnd->setDate(FStart->date());
        Recompute();
    });
    OnSignal(FEnd, &QDateEdit::userDateChanged, this, [this](QDate) {
        if (FDateType == dtDateRange && FStart->date() > FEnd->date())
            FStart->setDate(FEnd->date());
        Recompute();
    });
    OnClick(FInfo, [this] { ShowInformation(); });
    OnClick(FChooseFiscal, [this] { ChooseFiscalYear(); });
    // Comes last because it uses the widgets, the fiscal year and the clock; it also gives FRange
    // its first value.
    SetDateType(dtAllDates);
}

// Starts a period afresh: earlier choices in the month, quarter and year boxes are replaced by
// those of today, even if the same type is set again.
void TDateRangePicker::SetDateType(TDateType type)
{
    FDateType = type;
    const QDate today = FNow().date();
    {
        // The boxes change one after another. Without the blockers, setting FStart or FEnd would
        // call Recompute while the rest still holds old values, and listeners would hear of ranges
        // that nobody chose. They end with this block, before the one Recompute below.
        const QSignalBlocker a(FMonths), b(FQuarters), c(FYears), d(FStart), e(FEnd);
        // Positions count from 0: in August, month 8, the month position is 7 and the quarter
        // position is (8 - 1) / 3 = 2, the third quarter.
        FMonths->setCurrentIndex(today.month() - 1);
        // "Quarterly" starts on the calendar quarter of today.
        FQuarters->setCurrentIndex((today.month() - 1) / 3);
        FYears->setCurrentIndex(FYears->findData(today.year()));
        // Read again each time, so a starting month saved elsewhere since then is picked up.
        if (type == dtFiscal)
            FFiscal = LoadFiscalYear(DefaultFiscalFile(), today);
        // This range only supplies the dates for FStart and FEnd. FRange goes in as the previous
        // range and is not replaced until Recompute.
        const TDateRange first = RangeOf(type, FNow(), FFiscal,
                                         {.Month = today.month(),
                                          .Quarter = (today.month() - 1) / 3,
                                          .Year = type == dtFiscal ? FFiscal.Start.year() : 0},
                                         FRange);
        if (type == dtFiscal)
            FYears->setCurrentIndex(FYears->findData(FFiscal.Start.year()));
        FStart->setDate(first.Start.date());
        FEnd->setDate(first.End.date());
    }
    ShowControls();
    Recompute();
}

// Mixes two countings: Month is 1 to 12, Quarter is a position from 0 to 3. A box with no
// selection gives 0 for Month or Year and -1 for Quarter.
TPeriodChoice TDateRangePicker::Choice() const
{
    return {.Month = FMonths->currentData().toInt(),
            .Quarter = FQuarters->currentIndex(),
            .Year = FYears->currentData().toInt(),
            .Day = FStart->date(),
            .LastDay = FEnd->date()};
}

void TDateRangePicker::Recompute()
{
    TPeriodChoice choice = Choice();
    // A custom range takes both dates as they stand; any other type is worked out by RangeOf,
    // which also receives the range that held until now.
    if (FDateType == dtCustom)
        FRange = WholeDays(FStart->date(), FEnd->date());
    else
        FRange = RangeOf(FDateType, FNow(), FFiscal, choice, FRange);
    FDateButton->setText(ButtonCaptionOf(FDateType));
    FPanel->setText(Text());
    // A weekly period hides the end date box, so its label shows the computed end instead.
    FEndLabel->setText(FDateType == dtWeekly ? tr("To: ") + FRange.End.date().toString("MM/dd/yyyy") : tr("To:"));
    // Sent after each computation, even if the range came out the same. FRange and the captions
    // are up to date by then, so a listener may read them.
    emit DateChanged();
}

QString TDateRangePicker::Text() const
{
    return RangeText(FDateType, FRange);
}

// Shows just the inputs that the current type needs. Monthly, for example, has month and year,
// while Month has the month alone. The bold range text appears where there is no start date box,
// since the dates could not be seen otherwise.
void TDateRangePicker::ShowControls()
{
    const bool months = FDateType == dtMonthly || FDateType == dtMonthOnly;
    const bool years = FDateType == dtMonthly || FDateType == dtQtrly || FDateType == dtYearly || FDateType == dtFiscal;
    const bool start = FDateType == dtWeekly || FDateType == dtDateRange || FDateType == dtDay || FDateType == dtCustom;
    const bool end = FDateType == dtDateRange || FDateType == dtCustom;
    FMonths->setVisible(months);
    FQuarters->setVisible(FDateType == dtQtrly);
    FYears->setVisible(years);
    FStart->setVisible(start);
    FStartLabel->setVisible(start);
    // The label that a period's row names stays, as "Day:" does.
    FStartLabel->setText(FDateType == dtDay ? tr("Day:") : tr("From:"));
    FEnd->setVisible(end);
    FEndLabel->setVisible(end || FDateType == dtWeekly);
    FPanel->setVisible(!start);
    FInfo->setVisible(FDateType == dtFiscal);
    FChooseFiscal->setVisible(FDateType == dtFiscal);
}

void TDateRangePicker::ShowInformation()
{
    // All dates has no limits worth printing, so it gets words in place of two dates.
    const QString selected =
        FDateType == dtAllDates
            ? tr("Selected Date Range: All Dates")
            : tr("Selected Date Range: %1 - %2").arg(ShortDate(FRange.Start.date()), ShortDate(FRange.End.date()));
    QStringList quarters;
    const char* names[] = {"Fiscal 1st Qtr: ", "Fiscal 2nd Qtr: ", "Fiscal 3rd Qtr: ", "Fiscal 4th Qtr: "};
    // Quarters are numbered 0 to 3 from the start of the fiscal year, so the first need not begin
    // in January.
    for (int index = 0; index < 4; ++index) {
        const TDateRange quarter = FFiscal.Quarter(FFiscal.Start.year(), index);
        quarters.append(tr(names[index]) + ShortDate(quarter.Start.date()) + " - " + ShortDate(quarter.End.date()));
    }
    TaskMessage(tr("Date Range"), tr("The date ranges as selected are:"),
                selected + "\n\n"
                    + tr("Fiscal Year Range: %1 - %2").arg(FFiscal.Start.toString("M/d"), FFiscal.End.toString("M/d"))
                    + "\n\n" + quarters.join('\n'),
                tr("OK"), TTaskDialogIcon::tiInformation, this);
}

// Nothing is kept until the user saves: the dialog works on its own month box, and FFiscal changes
// only after mrOk.
void TDateRangePicker::ChooseFiscalYear()
{
    TVXForm dialog(this);
    dialog.setObjectName("FiscalRange");
    dialog.setWindowTitle(tr("Fiscal Range"));
    auto* months = Named<QComboBox>("cboxFiscalMonth");
    for (int month = 1; month <= 12; ++month)
        months->addItem(QLocale().standaloneMonthName(month), month);
    // StartMonth counts from 1, positions from 0.
    months->setCurrentIndex(FFiscal.StartMonth - 1);
    auto* info = PlainLabel();
    info->setAlignment(Qt::AlignCenter);
    const auto showRange = [&] {
        // The year runs for twelve months from the first of the chosen month in the current year:
        // July in 2024 gives 7/1/2024 to 6/30/2025.
        const QDate start(FNow().date().year(), months->currentData().toInt(), 1);
        info->setText(tr("Fiscal Range: %1 - %2")
                          .arg(start.toString("M/d/yyyy"), start.addMonths(12).addDays(-1).toString("M/d/yyyy")));
    };
    // Called once by hand, because the month was set before the signal is connected.
    showRange();
    auto* save = Named<QPushButton>("Save", tr("Save"));
    auto* cancel = Named<QPushButton>("Cancel", tr("Cancel"));
    dialog.SetContent(Column{FormRows{{tr("Choose Starting Month:"), months}}, info, Buttons{save, cancel}});
    QObject::connect(months, &QComboBox::currentIndexChanged, &dialog, showRange);
    QObject::connect(save, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    if (dialog.ShowModal() != mrOk)
        return;
    const QDate start(FNow().date().year(), months->currentData().toInt(), 1);
    // The same calculation as in the preview, so what is saved is the range that was shown.
    FFiscal = {start.month(), start, start.addMonths(12).addDays(-1)};
    SaveFiscalYear(DefaultFiscalFile(), FFiscal);
    {
        const QSignalBlocker quiet(FYears);
        // The new fiscal year starts in the current year, so the year box is moved there before
        // the range is computed from it.
        FYears->setCurrentIndex(FYears->findData(start.year()));
    }
    Recompute();
}

} // namespace harbane::reports

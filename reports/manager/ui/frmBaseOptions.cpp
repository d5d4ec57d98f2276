/*
 * Runs the report list that the option forms have in common, and creates the form that fits a
 * category. A list row keeps the report's id beside its name and icon, and the catalogue is asked
 * again for anything else about the chosen report. A selection by the user and a refill by
 * LoadReports both end in ShowSelected, which keeps description and sample in step with the list.
 * Derived forms put their own choices beside the list through AddOptions.
 */
#include "reports/manager/ui/frmBaseOptions.h"

#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/VXLayout.h"
#include "common/ui/controls/VXImage.h"
#include "reports/manager/uLabelReports.h"
#include "reports/manager/uReportSystem.h"
#include "reports/manager/ui/frmLabelOptions.h"
#include "reports/manager/ui/frmUserSecurityOptions.h"
#include "reports/manager/ui/frmVisitOptions.h"

#include <QAction>
#include <QIconEngine>
#include <QListWidget>
#include <QPainter>
#include <QVBoxLayout>

namespace harbane::reports {
namespace {

using checkin::TReportKind;

constexpr int ReportIDRole = Qt::UserRole;

QString IconNameOf(TReportKind kind)
{
    // A value outside the enumeration falls through to an empty name, which ReportKindIcon answers
    // with an empty icon.
    switch (kind) {
    case TReportKind::Locked:
        return "lock-fill";
    case TReportKind::Standard:
        return "file-earmark-text";
    case TReportKind::User:
        return "person-fill";
    case TReportKind::Downloaded:
        return "globe";
    }
    return {};
}

/// A report kind's picture with the default report's star in its corner. Both are drawn when the icon is painted, so
/// that the picture takes the colours of the list it stands in, as the plain one does.
class TDefaultReportIcon : public QIconEngine
{
public:
    explicit TDefaultReportIcon(QIcon kind) : FKind(std::move(kind)) {}

    // QIcon asks for a copy of its engine when a shared icon is about to change, and then owns
    // that copy.
    QIconEngine* clone() const override { return new TDefaultReportIcon(FKind); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // On a square of 32: the picture 24 wide at (0, 4), the star 14 wide at (18, 0).
        const qreal unit = std::min(rect.width(), rect.height()) / 32.0;
        // Turns a square of that grid into one of the target. In a rectangle of 48 by 48 the unit
        // is 1.5, so the star starts 27 from the left and is 21 wide. In a rectangle that is not
        // square the drawing keeps to the top left.
        const auto part = [&](qreal x, qreal y, qreal side) {
            return QRectF(rect.left() + x * unit, rect.top() + y * unit, side * unit, side * unit).toRect();
        };
        FKind.paint(painter, part(0, 4, 24), Qt::AlignCenter, mode, state);
        // Painted second, so that the star lies over the picture where the two overlap, from 18 to
        // 24 across and 4 to 14 down.
        Icon("star-fill", QColor(214, 160, 0)).paint(painter, part(18, 0, 14), Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        // A new pixmap has undefined contents, so it is cleared before anything is painted on it.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

private:
    QIcon FKind;
};

} // namespace

QIcon ReportKindIcon(TReportKind kind, bool isDefault)
{
    const QString name = IconNameOf(kind);
    if (name.isEmpty())
        return {};
    // The QIcon takes ownership of the engine.
    return isDefault ? QIcon(new TDefaultReportIcon(Icon(name))) : Icon(name);
}

TKindPicture::TKindPicture(QIcon icon, QSize size) : FIcon(std::move(icon))
{
    setFixedSize(size);
}

void TKindPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    FIcon.paint(&painter, rect());
}

void TagListItems(QListWidget& list, TTagMode mode)
{
    for (int row = 0; row < list.count(); ++row) {
        QListWidgetItem* item = list.item(row);
        // UntagAll fails both halves and so clears the item. A partly ticked item counts as not
        // ticked, and ReverseTag ticks it.
        const bool checked =
            mode == TTagMode::TagAll || (mode == TTagMode::ReverseTag && item->checkState() != Qt::Checked);
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
}

QString ReportKindCaption(TReportKind kind)
{
    switch (kind) {
    case TReportKind::Locked:
        return QObject::tr(" Advanced Report");
    case TReportKind::Standard:
        return QObject::tr(" Standard Report");
    case TReportKind::User:
        return QObject::tr(" User Report");
    case TReportKind::Downloaded:
        return QObject::tr(" Downloaded Report");
    }
    return {};
}

// The category is copied, but the context holds references, so the catalogue, the data and the
// configuration must outlive the form.
TFormBaseOptions::TFormBaseOptions(const TOptionContext& context, const TReportCategory& category, QWidget* parent)
    : QWidget(parent),
      FContext(context),
      FCatalogue(context.Catalogue),
      FCategory(category),
      FReportList(Named<QListWidget>("lvReportList")),
      FDescription(PlainLabel()),
      FSample(Named<TVXImage>("ReportSampleImage")),
      FOptions(new QVBoxLayout)
{
    setObjectName("optionForm");
    FDescription->setObjectName("lbReportDesc");
    FDescription->setWordWrap(true);
    FDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FSample->SetOptions({.Center = true, .Proportional = true});
    FSample->setMinimumHeight(160);
    FReportList->setIconSize({24, 24});
    // With this policy the list shows its own actions as the right-click menu, so the action added
    // below needs no menu code.
    FReportList->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* makeDefault = new QAction(Icon("star-fill"), tr("Set Report as Default"), FReportList);
    FReportList->addAction(makeDefault);

    FOptions->setContentsMargins(0, 0, 0, 0);
    SetContent(this,
               Row{
                   Grow(Column{
                       Group(tr(" Reports "), Column{Grow(FReportList)}),
                       PlainLabel(tr("Report Description:")),
                       FDescription,
                       Grow(FSample),
                   }),
                   FOptions,
               }
                   .Margins(0));

    // A click makes the row current before it selects it, so only the selection says which report is chosen.
    OnSignal(FReportList, &QListWidget::itemSelectionChanged, this, [this] { ShowSelected(); });
    OnSignal(FReportList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) { emit PreviewRequested(); });
    OnClick(makeDefault, [this] { SetDefaultReport(); });
    // This first fill calls ShowSelected itself, so the form opens with a description and sample
    // already in place.
    LoadReports();
}

bool TFormBaseOptions::CanPrint() const
{
    return HasReportBuilder(FCategory.FormID);
}

TDataSetList TFormBaseOptions::CreateDataSets(const checkin::TReportInfo& report)
{
    // The namespace is needed: a plain CreateDataSets would find this method first, which hides
    // the free function.
    return reports::CreateDataSets(FContext.Data, FContext.Config, FCategory.FormID, report.Option);
}

void TFormBaseOptions::AddOptions(QWidget* options)
{
    FOptions->addWidget(options);
}

int TFormBaseOptions::SelectedReportID() const
{
    const QListWidgetItem* item = FReportList->currentItem();
    // An item can be current without being selected, so both are checked.
    return item && item->isSelected() ? item->data(ReportIDRole).toInt() : 0;
}

void TFormBaseOptions::LoadReports(int reportID)
{
    // Clearing the list and choosing a row both change the selection. With the signals held back,
    // ShowSelected runs once at the end and not on a half-filled list.
    const QSignalBlocker quiet(FReportList);
    FReportList->clear();
    QListWidgetItem* chosen = nullptr;
    for (const TReportListEntry& entry : FCatalogue.LoadReports(FCategory.CategoryID)) {
        auto* item = new QListWidgetItem(ReportKindIcon(entry.Report->System, entry.IsDefault),
                                         entry.Report->ReportName, FReportList);
        item->setData(ReportIDRole, entry.Report->ReportID);
        // The wanted report wins wherever it stands: it replaces a default found before it, and a
        // default that follows no longer counts. With reports 3, 5 and 8, where 5 is the default,
        // asking for 8 first chooses 5 and then 8, and asking for 3 passes over 5. An id that is
        // not in the list, such as 0, leaves the default.
        if (entry.Report->ReportID == reportID || (!chosen && entry.IsDefault))
            chosen = item;
    }
    // Without a default the first report is taken. In an empty list this is null, and nothing is
    // selected.
    if (!chosen)
        chosen = FReportList->item(0);
    if (chosen) {
        FReportList->setCurrentItem(chosen);
        FReportList->scrollToItem(chosen);
    }
    ShowSelected();
}

void TFormBaseOptions::SetDefaultReport()
{
    const int selected = SelectedReportID();
    if (selected == 0)
        return;
    FCatalogue.SaveDefaultReport(FCategory.CategoryID, selected);
    // The refill moves the star to the new default, and passing the id keeps that report selected.
    LoadReports(selected);
}

void TFormBaseOptions::ShowSelected()
{
    // Null when no report is found, in which case both the text and the picture are emptied.
    const checkin::TReportInfo* report = FCatalogue.GetReportInfo(SelectedReportID());
    FDescription->setText(report ? report->ReportDescription : QString());
    // A report without a sample picture shows none, not the one of the report before.
    FSample->SetPicture(report ? FCatalogue.Reports().LoadReportPreview(report->ReportFile) : QImage());
}

TFormBaseOptions* CreateOptionsForm(const TOptionContext& context, const TReportCategory& category, QWidget* parent)
{
    if (category.FormID == UserSecurityForm)
        return new TFormUserSecurityOptions(context, category, parent);
    if (category.FormID == CheckedInForm || category.FormID == CheckOutForm)
        return new TFormVisitOptions(context, category, parent);
    if (category.FormID == BadgeForm)
        return new TFormBadges(context, category, parent);
    // The base form is complete in itself, so a form id without choices of its own needs no class
    // here.
    return new TFormBaseOptions(context, category, parent);
}

} // namespace harbane::reports

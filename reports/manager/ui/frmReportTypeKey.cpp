/*
 * Shows a modal legend that explains the report pictures. The entries are built afresh for each
 * call, each is turned into a framed row of picture, bold caption and wrapped explanation, and the
 * rows are stacked above a Close button. ShowReportTypeKey returns once the dialog has ended.
 */
#include "reports/manager/ui/frmReportTypeKey.h"

#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/VXLayout.h"
#include "common/ui/forms/VXForm.h"
#include "reports/manager/ui/frmBaseOptions.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace harbane::reports {
namespace {

using checkin::TReportKind;

// One row of the legend, with texts that are already translated.
struct TKeyEntry
{
    QIcon Picture;
    QString Caption;
    QString Explanation;
};

// Rows appear in the order given here. The four report kinds take picture and caption from the
// shared lookup functions, so a change there reaches the legend by itself; the star is no
// TReportKind and brings its own. Building the list per call lets tr() use the language installed
// at that moment.
std::vector<TKeyEntry> KeyEntries()
{
    return {
        {ReportKindIcon(TReportKind::Locked), ReportKindCaption(TReportKind::Locked),
         QObject::tr("Advanced Reports make it easy to print reports with common features and options much like "
                     "reports in previous versions of Harbane.")},
        {ReportKindIcon(TReportKind::Standard), ReportKindCaption(TReportKind::Standard),
         QObject::tr("Standard Report are optionless reports that can be previewed and printed like any other "
                     "report. Standard reports can also be copied to create your own new report layouts.")},
        {ReportKindIcon(TReportKind::User), ReportKindCaption(TReportKind::User),
         QObject::tr("User Reports are reports that were created by you or another user of Harbane. To create a user "
                     "report select the standard report that most closely fits your desired layout and click the "
                     "\"Copy Report\" button. You can then edit the new report layout to your liking. You can also "
                     "share user reports to other users of Harbane.")},
        {ReportKindIcon(TReportKind::Downloaded), ReportKindCaption(TReportKind::Downloaded),
         QObject::tr("Downloaded Report are community reports share by other users of Harbane. You can also copy and "
                     "create new layouts based on downloaded reports.")},
        {Icon("star-fill", QColor(214, 160, 0)), QObject::tr(" Default Report"),
         QObject::tr("Default Reports are set by you so that a report set as default is automatically selected the "
                     "next time the report category is loaded.")},
    };
}

// The panel has no parent yet: the caller has to add it to a layout, whose widget then owns it.
QFrame* KeyPanel(const TKeyEntry& entry)
{
    auto* panel = new QFrame;
    panel->setFrameShape(QFrame::StyledPanel);
    auto* picture = new TKindPicture(entry.Picture, {24, 24});
    auto* caption = PlainLabel(entry.Caption);
    // Works on a copy of the label's font, so size and family stay as they were and only the
    // weight changes.
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    auto* explanation = PlainLabel(entry.Explanation);
    // Without wrapping, each explanation would ask for its full length on one line and stretch the
    // dialog.
    explanation->setWordWrap(true);
    SetContent(panel, Row{Align(picture, Qt::AlignTop), Grow(Column{caption, explanation}.Spacing(2))});
    return panel;
}

} // namespace

void ShowReportTypeKey(QWidget* owner)
{
    // Lives on the stack, which is enough because ShowModal blocks; the Close handler may hold a
    // reference to it for the same reason.
    TVXForm legend(owner);
    legend.setObjectName("TFormReportTypeKey");
    legend.setWindowTitle(QObject::tr("Report Key Information"));
    auto* panels = new QVBoxLayout;
    for (const TKeyEntry& entry : KeyEntries())
        panels->addWidget(KeyPanel(entry));
    auto* close = Named<QPushButton>("Close", QObject::tr("Close"));
    legend.SetContent(Column{panels, Buttons{close}});
    legend.setMinimumWidth(520);
    OnClick(close, [&legend] { legend.accept(); });
    legend.ShowModal();
}

} // namespace harbane::reports

/*
 * Lays out a coloured banner above two offers, each with a heading, a text and a button. The web
 * site button opens the address from the installation's settings and leaves the form open. The
 * other button closes the form with a result of its own, which ShowAbout takes as the request for
 * the system information.
 */
#include "checkin/app/ui/about/frmAbout.h"

#include "checkin/app/ui/about/frmSystemInfo.h"
#include "checkin/frame/ui/ciStyle.h"
#include "common/settings/VXInstallation.h"
#include "common/system/VXShell.h"
#include "common/system/VXSystemInfo.h"
#include "common/text/VXContrast.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/dialogs/VXPaper.h"
#include "common/ui/forms/VXPanel.h"

#include <QPushButton>

namespace harbane::checkin {
namespace {

QWidget* Banner()
{
    const QColor accent = AppStyle().Colors().AccentColor;
    // The text colour is chosen against the accent, and icon and panel share it, so the banner
    // follows the theme.
    const QColor ink = ReadableTextColor(Qt::white, accent);

    auto* emblem = new QLabel;
    emblem->setPixmap(Icon("person-check-fill", ink).pixmap(64));
    QLabel* name = PlainLabel(TformAbout::tr("Harbane 8 Check In"));
    QFont font = name->font();
    font.setPointSize(24);
    name->setFont(font);
    const QString build = TformAbout::tr("Build# %1").arg(GetFileVersionText("DivazAr"));

    auto* panel = new TVXPanel;
    SetContent(panel, Row{emblem, Grow(Column{Stretch(), name, paper::Text("lbBuild", build), Stretch()}.Spacing(0))}
                          .Spacing(20)
                          .Margins(paper::Margin));
    panel->SetColor(accent, ink);
    return panel;
}

// The stretch above the button pushes it to the bottom, so the buttons of both offers line up even
// when one text wraps to more lines.
TLayoutItem Offer(const QString& heading, const QString& text, QPushButton* button)
{
    return Grow(
        Column{paper::Heading({}, heading), paper::Text({}, text), Stretch(), Align(button, Qt::AlignLeft)}.Spacing(6));
}

} // namespace

TformAbout::TformAbout(QWidget* owner) : TCheckInBaseForm(owner)
{
    setWindowTitle(tr("About Check-In"));
    paper::Apply(*this);

    const QString webSite = InstallationSetting("WEB", "SITE");
    auto* visit = Named<QPushButton>("btnVisit", tr("Visit us Online..."));
    auto* information = Named<QPushButton>("btnSystemInfo", tr("System Information..."));
    // Without a configured site the button is disabled, so the handler below has an address to
    // open.
    visit->setEnabled(!webSite.isEmpty());

    const TLayoutItem offers = Row{
        Offer(tr("Visit us Online"),
              tr("Go online for infomation about Check-In and other products from Tolmware Inc."), visit),
        Offer(tr("View System Information"), tr("Technical information about your computer system and software"),
              information),
    };
    SetContent(Column{Banner(), Grow(offers.Spacing(32).Margins(paper::Margin))}.Spacing(0).Margins(0));
    // The size is raised above 725 x 290 where the content needs more, such as with longer
    // translations. This needs the finished layout, hence after SetContent.
    setFixedSize(QLayout::closestAcceptableSize(this, {725, 290}));

    // The address is captured by value, as the local variable is gone when the click comes.
    OnClick(visit, [webSite] {
        if (!OpenURL(webSite))
            throw EError(tr("The web site %1 could not be opened.").arg(webSite));
    });
    OnClick(information, [this] { done(mrSystemInformation); });
}

void ShowAbout(QWidget* owner)
{
    // The about form is a temporary of the condition and is destroyed before the second form is
    // created, so the two are not stacked.
    if (TformAbout(owner).ShowModal() == TformAbout::mrSystemInformation)
        TFormSystemInfo(owner).ShowModal();
}

} // namespace harbane::checkin

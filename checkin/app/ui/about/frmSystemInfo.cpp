/*
 * Gathers facts about computer, program and helpdesk once, in the constructor, and shows them as
 * three groups of caption and value. Nothing is refreshed while the form is open; opening it again
 * takes new readings.
 */
#include "checkin/app/ui/about/frmSystemInfo.h"

#include "common/settings/VXInstallation.h"
#include "common/system/VXFolders.h"
#include "common/system/VXSystemInfo.h"
#include "common/system/VXSystemTexts.h"
#include "common/ui/VXActions.h"

#include <QPushButton>

namespace harbane::checkin {
namespace {

/// A caption and its value, which can be copied into a message. The captions of all groups are of one width.
TLayoutItem Fact(const QString& caption, const QString& value)
{
    QLabel* name = PlainLabel(caption);
    // Room for about 22 average characters; a longer caption still gets the width it needs.
    name->setMinimumWidth(name->fontMetrics().averageCharWidth() * 22);
    QLabel* text = PlainLabel(value.isEmpty() ? TFormSystemInfo::tr("Not available") : value);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The value's width is ignored by the layout, so a long install path is cut off instead of
    // widening the form. The tooltip then shows it whole. An empty value reads "Not available" and
    // gets no tooltip.
    text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    text->setToolTip(value);
    return Row{name, Grow(text)};
}

} // namespace

TFormSystemInfo::TFormSystemInfo(QWidget* owner) : TCheckInBaseForm(owner)
{
    setWindowTitle(tr("System Information"));
    SetDefaultSize({574, 471});

    // One reading serves both lines, so total and free memory belong to the same moment.
    const TMemoryText memory = GetMemoryText();
    const TLayoutItem computer = Column{
        Fact(tr("Version:"), GetOSNameText()),           Fact(tr("Username:"), GetSystemUserName()),
        Fact(tr("Screen Resolution:"), GetScreenText()), Fact(tr("Total Memory:"), memory.Total),
        Fact(tr("Free Memory:"), memory.Available),
    };
    const TLayoutItem program = Column{
        Fact(tr("Version:"), GetFileVersionText("DivazAr")),
        Fact(tr("Install Path:"), ProgramFolder()),
    };
    const TLayoutItem helpdesk = Column{
        Fact(tr("Helpdesk Phone:"), InstallationSetting("HELPDESK", "PHONE")),
        Fact(tr("Helpdesk Hours:"), InstallationSetting("HELPDESK", "HOURS")),
    };
    auto* close = Named<QPushButton>("btnClose", tr("Close"));

    SetContent(Column{
        Group(tr("Computer Information"), computer),
        Group(tr("Harbane Check-In Information"), program),
        Group(tr("Helpdesk Contact Information"), helpdesk),
        Stretch(),
        Buttons{close},
    });
    // Enter closes the form as well.
    close->setDefault(true);
    OnClick(close, [this] { accept(); });
}

} // namespace harbane::checkin

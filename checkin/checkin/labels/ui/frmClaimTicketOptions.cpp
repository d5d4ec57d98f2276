/*
 * Shows and edits a station's settings for claim tickets, e-tickets and drop-off item tags. The
 * constructor builds the two pages, and ShowSettings then reads the stored settings into the
 * controls. Save gathers the controls into a new record, writes that to the preference file and
 * loads the shared settings from there again. Cancel closes the window without writing.
 */
#include "checkin/checkin/labels/ui/frmClaimTicketOptions.h"

#include "checkin/checkin/labels/ciClaimTicketOptions.h"
#include "checkin/checkin/labels/ui/ciTemplateChooser.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/dialogs/VXPopMessageBox.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

namespace harbane::checkin {
namespace {

QLabel* Paragraph(const QString& text)
{
    QLabel* label = PlainLabel(text);
    // Without wrapping, the long sentences on the pages would dictate the width of the window.
    label->setWordWrap(true);
    return label;
}

/// `control` can be used only while `box` is checked.
void EnableWith(QCheckBox* box, QWidget* control)
{
    // The signal toggled reports changes only, so the state at the start has to be set by hand.
    control->setEnabled(box->isChecked());
    QObject::connect(box, &QCheckBox::toggled, control, &QWidget::setEnabled);
}

} // namespace

// The configuration and the settings are kept by reference and must outlive the window. The
// choosers take their lists from the catalogue right here, so it has to be filled before.
TFormClaimTicketOptions::TFormClaimTicketOptions(const TAppConfiguration& config, TClaimTicketDropItemData& settings,
                                                 const TReportLoader& catalogue, QWidget* owner)
    : TCheckInBaseForm(owner),
      FConfig(config),
      FSettings(settings),
      FUseClaim(Named<QCheckBox>("useClaim", tr("Print claim ticket(s) at this Kiosk"))),
      FPerPerson(Named<QRadioButton>("perPerson", tr("Print Per Person"))),
      FPerSession(Named<QRadioButton>("perSession", tr("Print Per Session"))),
      FCopies(Named<QSpinBox>("copies")),
      FClaimTicket(new TTemplateChooser("claimTicket", tr("Claim Ticket"), catalogue, ClaimTicketCategory)),
      FUseETicket(Named<QCheckBox>("useETicket", tr("Send e-tickets from this kiosk."))),
      FUseTags(Named<QCheckBox>("useTags", tr("Print drop-off item tags at this Kiosk"))),
      FDropItemTag(new TTemplateChooser("dropItemTag", tr("Drop-Off Item Tags"), catalogue, DropItemCategory)),
      FHelp(Named<QToolButton>("help"))
{
    setWindowTitle(tr("Manage Claim Ticket & Drop-Off Item Tag Options"));
    SetCenterForm(true);
    SetDefaultSize({700, 600});
    // The spin box forces a value into this range: a stored count of 0 appears as 1 and 25 appears
    // as 10, and Save then stores the number shown.
    FCopies->setRange(1, 10);

    auto* pages = Named<QTabWidget>("pages");
    pages->addTab(ClaimTicketPage().Margins(12).AsWidget(), tr("Claim Ticket"));
    pages->addTab(DropItemPage().Margins(12).AsWidget(), tr("Drop-Off Item Tags"));

    FHelp->setIcon(Icon("question-circle"));
    FHelp->setIconSize({24, 24});
    FHelp->setAutoRaise(true);
    FHelp->setToolTip(tr("Click for claim ticket help."));
    FHelp->setAccessibleName(FHelp->toolTip());
    // Lets eventFilter see the pointer enter the button, which opens the help without a click.
    FHelp->installEventFilter(this);
    OnClick(FHelp, [this] { ShowHelp(); });

    auto* save = Named<QPushButton>("save", tr("Save"));
    auto* cancel = Named<QPushButton>("cancel", tr("Cancel"));
    SetContent(Column{Grow(pages), Row{FHelp, Stretch(), save, cancel}});
    save->setDefault(true);
    OnClick(save, [this] { Save(); });
    OnClick(cancel, [this] { reject(); });

    // Comes after the pages are built: their check boxes are connected by then, so loading the
    // values also enables or disables what depends on them.
    ShowSettings();
}

TLayoutItem TFormClaimTicketOptions::ClaimTicketPage()
{
    const TLayoutItem choices = Column{
        FPerPerson,
        FPerSession,
        FormRows{{tr("# To Print"), Row{FCopies, Stretch()}}},
        Stretch(),
        Paragraph(tr("The system claim tickets layout prints two 1/2 label claim tickets per label.")),
    };
    QWidget* paper = Row{Grow(choices), FClaimTicket}.Spacing(20).Margins({24, 0, 0, 0}).AsWidget();
    // Type, count and template sit in one panel, so a single box switches them together.
    EnableWith(FUseClaim, paper);

    // The e-ticket box stays outside the panel, so e-tickets can be chosen at a station that
    // prints no paper tickets.
    return Column{
        Paragraph(tr("Claim ticket are setup per kiosk. The image is an approximation of the selected claim ticket. "
                     "When selecting a claim ticket be careful to choose the correct label type for the paper type "
                     "loaded into your printer at this kiosk.")),
        Group(tr("Use paper claim tickets at this Kiosk."), Column{FUseClaim, paper}),
        Group(tr("Use electronic claim tickets sent via email."),
              Column{Paragraph(tr("An email with the check-in security code and barcode will be sent to the guardian "
                                  "that checks in.")),
                     FUseETicket}),
        Stretch(),
    };
}

TLayoutItem TFormClaimTicketOptions::DropItemPage()
{
    EnableWith(FUseTags, FDropItemTag);
    return Column{
        Group(tr("Use paper drop item tickets at this Kiosk."),
              Column{FUseTags, Row{FDropItemTag, Stretch()}.Margins({24, 0, 0, 0})}),
        Stretch(),
    };
}

void TFormClaimTicketOptions::ShowSettings()
{
    // Reads the file again instead of relying on what the caller holds. The caller's record is
    // therefore refreshed even if the user cancels.
    FSettings.LoadClaimTicketSettings(FConfig);
    FUseClaim->setChecked(FSettings.UseClaim);
    (FSettings.ClaimType == TClaimType::PerPerson ? FPerPerson : FPerSession)->setChecked(true);
    FCopies->setValue(FSettings.ClaimCount);
    // A stored id of 0 selects the first row, and a later Save stores the id of the entry in that
    // row.
    FClaimTicket->Choose(FSettings.ClaimID);
    FUseETicket->setChecked(FSettings.UseETicket);
    FUseTags->setChecked(FSettings.UseDropItemTags);
    FDropItemTag->Choose(FSettings.DropItemID);
}

bool TFormClaimTicketOptions::eventFilter(QObject* watched, QEvent* event)
{
    // A pointer that has not moved enters the button again when the help is closed above it.
    if (watched == FHelp && event->type() == QEvent::Enter && QCursor::pos() != FHelpEnteredAt) {
        // Noted before the help opens, as the button may be entered again once it closes. After an
        // entry at (100, 50), another at the same point is ignored, while one at (101, 50) opens
        // the help.
        FHelpEnteredAt = QCursor::pos();
        ShowHelp();
    }
    // Passed on even when the help was shown, so the base form still handles its own events.
    return TCheckInBaseForm::eventFilter(watched, event);
}

void TFormClaimTicketOptions::ShowHelp()
{
    ShowPopMessage(FHelp, TIconImageType::iconInfo, tr("Claim Ticket Options"),
                   tr("Claim tickets are printed only when \"Print claim ticket(s) at this Kiosk\" is checked. You can "
                      "print one ticket per check-in session or one per person, and choose the number of copies.\n\n"
                      "The authorized person who checks in can also be sent an email with a barcode that can be used "
                      "for check-out."));
}

void TFormClaimTicketOptions::Save()
{
    // A template that has left the catalogue is stored as none, so that the first one prints in its place.
    const auto chosenIn = [](const TTemplateChooser* list) {
        return list->Chosen() ? *list->Chosen() : TBadgeInfoData();
    };
    const TBadgeInfoData ticket = chosenIn(FClaimTicket);
    const TBadgeInfoData tag = chosenIn(FDropItemTag);

    // Disabled controls are read as well. With paper tickets switched off, the type, count and
    // template are still stored, and they are back when the box is checked again.
    const TClaimTicketDropItemData edited{
        .ClaimID = ticket.BadgeID,
        .UseClaim = FUseClaim->isChecked(),
        .ClaimType = FPerPerson->isChecked() ? TClaimType::PerPerson : TClaimType::PerSession,
        .ClaimCount = FCopies->value(),
        .UseETicket = FUseETicket->isChecked(),
        .ClaimTicketReportFile = ticket.BadgeFileName,
        .DropItemID = tag.BadgeID,
        .UseDropItemTags = FUseTags->isChecked(),
    };
    // Throws when the file cannot be written; then neither the reload nor done is reached, and
    // FSettings keeps its former values.
    SaveClaimTicketSettings(FConfig, edited, tag.BadgeFileName);
    // Loaded from the file and not copied from the record above, so FSettings holds what the next
    // start would read.
    FSettings.LoadClaimTicketSettings(FConfig);
    done(mrOk);
}

void ShowClaimTicketOptions(const TAppConfiguration& config, TClaimTicketDropItemData& settings,
                            TReportLoader& catalogue, QWidget* owner)
{
    // Has to come first, because the choosers copy their lists while the window is constructed.
    // Pointers from an earlier GetReportInfo are invalid from here on.
    catalogue.Initialize();
    TFormClaimTicketOptions(config, settings, catalogue, owner).ShowModal();
}

} // namespace harbane::checkin

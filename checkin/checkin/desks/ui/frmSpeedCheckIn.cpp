/*
 * Shows the speed desk's prompt in a panel and feeds the desk with keys. A key goes through
 * ScanKey() to the parser, a finished scan comes back as the hub's ScanResult signal and runs
 * ProcessScan(), and the desk then signals its new prompt, which ShowPrompt() paints at once. Both
 * ways into the desk run inside RunAction(), so that an exception ends as a prompt for the person
 * who scanned.
 */
#include "checkin/checkin/desks/ui/frmSpeedCheckIn.h"

#include "checkin/checkin/desks/ciSound.h"
#include "checkin/checkin/scan/ciScanParser.h"
#include "checkin/frame/ui/ciStyle.h"
#include "common/ui/VXIcons.h"
#include "common/ui/VXInk.h"
#include "common/ui/controls/VXDigitalClock.h"
#include "common/ui/controls/VXPainting.h"
#include "common/ui/forms/VXPanel.h"

#include <QKeyEvent>

namespace harbane::checkin {
namespace {

using TKind = TSpeedPrompt::TKind;

// The size is fixed so that the panel does not jump between a prompt of one name and one of
// several lines.
constexpr QSize PromptSize(760, 400);
constexpr QSize SymbolSize(110, 110);

/// Tells the outcome to somebody who is already walking on.
QIcon PromptSymbol(TKind kind, const QColor& background, const QColor& text)
{
    // There is no default, so a compiler can warn about a kind that was forgotten here. Refused
    // leaves the switch for the warning sign at the end.
    switch (kind) {
    case TKind::Ready:
        return Icon("upc-scan", text);
    case TKind::Busy:
        return Icon("hourglass-split", text);
    case TKind::CheckedIn:
        return Icon("check-circle-fill", InkOn(background, TInk::Green));
    case TKind::CheckedOut:
        return Icon("box-arrow-right", InkOn(background, TInk::Blue));
    case TKind::Refused:
        break;
    }
    return Icon("exclamation-triangle-fill", InkOn(background, TInk::Red));
}

} // namespace

TFormSpeedCheckIn::TFormSpeedCheckIn(TCheckInSystem& engine, TScannedDataHandler& scanner, QWidget* owner)
    : TTouchForm(owner),
      FConfig(engine.Station().Config),
      FScanner(scanner),
      FDesk(engine, this),
      FPromptPanel(Named<TVXPanel>("panelPrompt")),
      FSymbol(new QLabel),
      FPrompt(TouchLabel("lbPrompt", 24, true))
{
    setWindowTitle(tr("Speed Check In"));
    UpdateScreen(FConfig, LargeWindowSize);

    const TThemeColors& theme = AppStyle().Colors();
    FSymbol->setAlignment(Qt::AlignCenter);
    FPrompt->setAlignment(Qt::AlignCenter);
    FPromptPanel->SetColor(theme.AccentColor, theme.AccentColorTextLighter);
    FPromptPanel->SetShowBorder(true);
    FPromptPanel->setFixedSize(PromptSize);
    harbane::SetContent(FPromptPanel, Column{FSymbol, Grow(FPrompt)}.Margins(36));

    auto* clock = Named<TVXDigitalClock>("Clock");
    clock->setFont(SizedFont(24, true));
    clock->SetTextPosition(Qt::AlignRight | Qt::AlignVCenter);
    clock->setEnabled(true);
    TKioskButton* closeButton = CommandButton("btnClose", tr("Close"), "x-lg", TButtonUseType::Cancel);
    const Column titles{TouchLabel("lbHeading", 14, false, tr("Speed Check In/Out Enabled")),
                        TouchLabel("lbTitle", 26, true, FDesk.EventName())};
    SetPage(Row{Grow(titles.Spacing(0)), clock}, Row{Align(FPromptPanel, Qt::AlignCenter)},
            Row{Stretch(), closeButton});

    // Each key is reported as handled, so an Enter or a space within a scan cannot also press the
    // Close button.
    SetKeyPreview([this](const QKeyEvent& key) {
        ScanKey(key.text());
        return true;
    });
    const TMessageHub* hub = &engine.Station().Hub;
    // A finished dialog exists until it is deleted. Were it still connected to the hub, it would
    // go on checking people in and out unseen.
    connect(this, &QDialog::finished, this, [this, hub] { hub->disconnect(this); });
    connect(hub, &TMessageHub::ScanResult, this, [this](const TScanOutcome& scan) {
        RunAction(
            this, [&] { FDesk.ProcessScan(scan); }, [](const std::exception&) { /* The prompt has said so. */ });
    });
    connect(&FDesk, &TSpeedDesk::PromptChanged, this, &TFormSpeedCheckIn::ShowPrompt);
    // One sound serves both directions, as Committed follows a check-out as well as a check-in.
    connect(&FDesk, &TSpeedDesk::Committed, this, [] { PlaySoundResource("CHECKEDIN"); });
    OnClick(closeButton, [this] { done(mrOk); });
    // The desk set its first prompt in its constructor, before the connection above was made, so
    // it has to be fetched here.
    ShowPrompt();
}

void TFormSpeedCheckIn::ScanKey(const QString& text)
{
    // This is set anew for each key, since the configuration is shared and another form may have
    // put its own type there. ProcessScan() drops a scan whose Receiver is not this type.
    FConfig.ActiveFormType = TActiveFormType::aftCheckInSpeed;
    RunAction(
        this, [&] { FScanner.KeyPressed(text); }, [this](const std::exception&) { FDesk.ReportFailure(); });
}

void TFormSpeedCheckIn::ShowPrompt()
{
    const auto& [kind, text] = FDesk.Prompt();
    const QPalette& colors = FPromptPanel->palette();
    // The colours come from the panel's own palette, so the symbol follows the theme colours that
    // the constructor gave the panel.
    const QIcon symbol = PromptSymbol(kind, colors.color(QPalette::Window), colors.color(QPalette::WindowText));
    // The pixel ratio keeps the symbol sharp on a scaled screen.
    FSymbol->setPixmap(symbol.pixmap(SymbolSize, devicePixelRatio()));
    FPrompt->setText(text);
    // No events are handled while a scan waits for the write lock, nor between scans that have queued up.
    FPromptPanel->repaint();
}

} // namespace harbane::checkin

/*
 * Runs the self check-in screen: the adult picks a method, then scans or types, and FEntry decides
 * what comes of it. Two panels, one with the methods and one for the entry, are built once;
 * ShowEntry fills and swaps them from FEntry's method and prompt on each Changed signal. Scans,
 * key presses and most taps reach FEntry through Attempt, which turns an exception into a failure
 * that FEntry reports. The window declines to be closed, and the staff leave it through Unlock.
 */
#include "checkin/checkin/kiosk/ui/frmKiosk.h"

#include "checkin/checkin/engine/ciCheckIn.h"
#include "checkin/checkin/kiosk/ciKioskPictures.h"
#include "checkin/checkin/kiosk/ui/frmKioskPasswordPrompt.h"
#include "checkin/checkin/scan/ciScanParser.h"
#include "checkin/frame/ui/ciStyle.h"
#include "common/text/VXGraphics.h"
#include "common/ui/VXIcons.h"
#include "common/ui/VXInk.h"
#include "common/ui/controls/VXPainting.h"
#include "common/ui/keyboard/VXTouchKeyboard.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStatusBar>
#include <QVBoxLayout>

namespace harbane::checkin {
namespace {

using enum TSelfCheckInType;
using TKind = TKioskPrompt::TKind;

constexpr int MethodPanelWidth = 600;
constexpr int EntryPanelWidth = 920;
constexpr int UnlockSide = 48;
constexpr QColor PromptYellow(255, 249, 214);

/// A rounded sheet that keeps its contents legible on any background.
class TCard : public QWidget
{
public:
    TCard(const TLayoutItem& content, const QColor& color, const QColor& text, qreal radius)
        : FColor(color), FRadius(radius)
    {
        // Labels inside the card inherit this palette and so take its text colour. The sheet
        // itself is drawn in paintEvent.
        QPalette colors;
        colors.setColor(QPalette::Window, color);
        colors.setColor(QPalette::WindowText, text);
        setPalette(colors);
        SetContent(this, content);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        PaintFace(painter, rect(), FColor, FRadius);
        PaintFrame(painter, rect(), DarkerColor(FColor, 25), 1, FRadius);
    }

private:
    QColor FColor;
    qreal FRadius;
};

QWidget* ThemedCard(const TLayoutItem& content)
{
    const TThemeColors& theme = AppStyle().Colors();
    return new TCard(content.Spacing(14).Margins(28), theme.ThemePrimaryColor, theme.ThemeTextColor, 18);
}

TKioskButton* MethodButton(TSelfCheckInType method)
{
    switch (method) {
    case CHECKINTYPE_BARCODE:
        return CommandButton("btnBarcode", TFormKiosk::tr("Check in with Barcode"), "upc-scan");
    case CHECKINTYPE_PASSCODE:
        return CommandButton("btnPassCode", TFormKiosk::tr("Check in with Pass Code"), "key");
    case CHECKINTYPE_ENVELOPE:
        return CommandButton("btnEnvelope", TFormKiosk::tr("Check in with Envelope Number"), "envelope");
    // A method without a case above gets the fingerprint button, so a new method needs a case of
    // its own.
    default:
        return CommandButton("btnFingerprint", TFormKiosk::tr("Check in with Fingerprint"), "fingerprint");
    }
}

} // namespace

TFormKiosk::TFormKiosk(TCheckInSystem& engine, TScannedDataHandler& scanner, QImage background, QWidget* owner)
    : TTouchForm(owner),
      FConfig(engine.Station().Config),
      FScanner(scanner),
      FEntry(engine, this),
      FBackground(std::move(background))
{
    setWindowTitle(tr("Self Check-In"));
    // Whoever started the kiosk is still logged in at the windows behind it.
    setModal(true);
    SetCloseQuery([] { return false; });
    SetSaveFormSize(true);
    UpdateScreen(FConfig, LargeWindowSize);

    FMethodPanel = BuildMethodButtons();
    FEntryPanel = BuildEntryPanel();
    auto* statusBar = new QStatusBar;
    const Row panels{Stretch(), FMethodPanel, FEntryPanel, Stretch()};
    SetContent(Column{Stretch(), panels, Stretch(), Row{BuildUnlockButton(), Stretch()}, statusBar}.Margins(8));
    // Must come after UpdateScreen, which decides whether the form fills the display.
    statusBar->setHidden(isFullScreen());

    SetKeyPreview([this](const QKeyEvent& key) { return PreviewKey(key); });
    connect(&FEntry, &TKioskEntry::Changed, this, &TFormKiosk::ShowEntry);
    connect(&engine.Station().Hub, &TMessageHub::ScanResult, this,
            [this](const TScanOutcome& scan) { Attempt([&] { FEntry.ProcessScan(scan); }); });
    // Comes after both panels and the connections exist, because ShowEntry, which answers Changed,
    // touches nearly all of them and decides which panel is seen.
    FEntry.SetCheckInMethod(CHECKINTYPE_NOT_SELECTED);
}

QWidget* TFormKiosk::BuildMethodButtons()
{
    const QString& welcome = FConfig.KIOSK_MESSAGE_TEXT;
    QLabel* title = TouchLabel("lbTitle", 24, true, welcome.isEmpty() ? tr("Choose a check-in method.") : welcome);
    title->setAlignment(Qt::AlignCenter);

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(14);
    for (const TSelfCheckInType method : EnabledCheckInMethods(FConfig)) {
        TKioskButton* button = MethodButton(method);
        button->SetFontSize(16, true);
        button->SetSpacing(14);
        button->setIconSize({44, 44});
        button->SetPreferredSize({400, 90});
        Emphasize(*button, TEmphasis::Chosen);
        buttons->addWidget(button);
        // The method is captured by value, as the loop variable is gone when the button is tapped.
        OnClick(button, [this, method] { Attempt([&] { FEntry.SetCheckInMethod(method); }); });
    }

    QWidget* panel = ThemedCard(Column{title, Space(4), buttons});
    panel->setFixedWidth(MethodPanelWidth);
    return panel;
}

QWidget* TFormKiosk::BuildEntryPanel()
{
    FPrompt = TouchLabel("lbPrompt", 18, true);
    FPrompt->setAlignment(Qt::AlignCenter);
    // Keeps room for three lines, so that the controls below do not jump between short and longer
    // prompts.
    FPrompt->setMinimumHeight(3 * FPrompt->fontMetrics().lineSpacing());
    FScanSymbol = new QLabel;
    FScanSymbol->setAlignment(Qt::AlignCenter);
    FScanSymbol->setMinimumHeight(200);

    FInput = Named<QLineEdit>("edInput");
    // What is typed is masked, as others may be standing by.
    FInput->setEchoMode(QLineEdit::Password);
    FInput->setAlignment(Qt::AlignCenter);
    FInput->setFont(SizedFont(24));
    FInput->setContextMenuPolicy(Qt::NoContextMenu);
    auto* keyboard = Named<TVXTouchKeyboard>("Keyboard");
    keyboard->setFixedHeight(290);
    TKioskButton* cancel = CommandButton("btnCancel", tr("Cancel"), "x-lg", TButtonUseType::Cancel);
    TKioskButton* clear = CommandButton("btnClear", tr("Clear"), "eraser");
    TKioskButton* enter = CommandButton("btnEnter", tr("Enter"), "check-lg", TButtonUseType::OK);
    // ShowEntry shows, hides and disables these as a group. Cancel is left out, so there is a way
    // back to the methods while a scan is awaited or an error is shown.
    FTypingControls = {FInput, keyboard, clear, enter};

    OnClick(cancel, [this] { FEntry.SetCheckInMethod(CHECKINTYPE_NOT_SELECTED); });
    OnClick(clear, [this] { FEntry.ResetEntry(); });
    OnClick(enter, [this] { Attempt([&] { FEntry.ProcessEntry(FInput->text()); }); });
    // textEdited reports the user's edits but not setText(), so emptying the field in ShowEntry
    // does not lead back here.
    connect(FInput, &QLineEdit::textEdited, this,
            [this] { Attempt([&] { FEntry.CheckLastNameLetters(FInput->text()); }); });

    auto* promptPanel = new TCard(Row{FPrompt}.Margins(10), PromptYellow, Qt::black, CornerRadius);
    QWidget* panel =
        ThemedCard(Column{promptPanel, FScanSymbol, FInput, keyboard, Row{cancel, clear, enter}.Spacing(TouchGap)});
    // This form does not go through SetPage, so the colouring is done here. It is given the entry
    // panel alone, which leaves the method buttons with the emphasis they got above.
    ColorTouchForm(*panel);
    return panel;
}

QWidget* TFormKiosk::BuildUnlockButton()
{
    TKioskButton* button = CommandButton("btnUnlock", {}, "lock-fill");
    button->setAccessibleName(tr("Unlock the kiosk"));
    button->SetLayout(TButtonLayout::GlyphCenter);
    button->setFixedSize(UnlockSide, UnlockSide);
    // It is for the staff, who know where to look.
    const QColor shade(0, 0, 0, 40);
    // Face, hover and press share one shade of black, 40 of 255 or about 16 percent opaque, so the
    // button does not react visibly.
    button->SetColors({{TColorRole::Face, shade},
                       {TColorRole::Over, shade},
                       {TColorRole::Down, shade},
                       {TColorRole::Border, Qt::transparent},
                       {TColorRole::Text, QColor(255, 255, 255, 150)}});
    OnClick(button, [this] { Unlock(); });
    return button;
}

void TFormKiosk::Attempt(const std::function<void()>& step)
{
    // Callers capture their locals by reference, so the step has to run before this returns.
    RunAction(this, step, [this](const std::exception&) { FEntry.ReportFailure(); });
}

// Returning true consumes the key. With the barcode method every key goes to the scan handler and
// none to the input field. With the others only Return and Enter are taken, to submit the field's
// text; the remaining keys go on to the focused control.
bool TFormKiosk::PreviewKey(const QKeyEvent& key)
{
    if (FEntry.Method() == CHECKINTYPE_BARCODE) {
        // Set ahead of each key, so the handler finds the kiosk named as the active form when the
        // key arrives.
        FConfig.ActiveFormType = TActiveFormType::aftKiosk;
        Attempt([&] { FScanner.KeyPressed(key.text()); });
        return true;
    }
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    Attempt([&] { FEntry.ProcessEntry(FInput->text()); });
    return true;
}

void TFormKiosk::ShowEntry()
{
    const auto& [kind, text] = FEntry.Prompt();
    FPrompt->setText(text);
    // An empty palette drops the colour of the previous prompt, so a notice goes back to the black
    // that the label inherits from its card.
    FPrompt->setPalette({});
    if (kind != TKind::Notice)
        SetInk(FPrompt, kind == TKind::Error ? TInk::Red : TInk::Green);

    // The typing controls are seen when the method is a typed one and no scan is awaited, but they
    // work only while the prompt asks for typing. With a pass code and an error prompt, for
    // instance, the keyboard stays in place and is disabled.
    const bool keyboardShown = FEntry.IsTyped() && kind != TKind::Scan;
    for (QWidget* control : FTypingControls) {
        control->setVisible(keyboardShown);
        control->setEnabled(kind == TKind::Type);
    }
    // Unlike clear(), this leaves nothing to undo.
    FInput->setText({});
    // The field carries the prompt as its accessible name, so a screen reader can announce what is
    // being asked for.
    FInput->setAccessibleName(text);
    FInput->setFocus();

    // Methods other than barcode get the fingerprint, which does no harm for typed ones, as the
    // symbol is hidden while the keyboard is shown. The pixmap is made for the display: at a ratio
    // of 2 it has 300 pixels a side.
    const QIcon symbol =
        Icon(FEntry.Method() == CHECKINTYPE_BARCODE ? "upc-scan" : "fingerprint", AppStyle().Colors().ThemeTextColor);
    FScanSymbol->setPixmap(symbol.pixmap({150, 150}, devicePixelRatio()));
    FScanSymbol->setVisible(!keyboardShown);

    // Without a method the choice of methods is shown, and else the entry panel, which is 920 wide
    // with the keyboard and 600 without. One panel is hidden before the other is shown, so the row
    // never has to hold both.
    const bool choosing = FEntry.Method() == CHECKINTYPE_NOT_SELECTED;
    FEntryPanel->setFixedWidth(keyboardShown ? EntryPanelWidth : MethodPanelWidth);
    (choosing ? FEntryPanel : FMethodPanel)->hide();
    (choosing ? FMethodPanel : FEntryPanel)->show();

    // The reader blocks the window until it has a finger, so what asks for one cannot wait to be painted.
    if (kind == TKind::Scan && !choosing) {
        // Layout changes are posted as events and would wait for the event loop. Delivering them
        // first gives the panels their new sizes, and repaint() then draws at once, where update()
        // would only schedule it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        repaint();
    }
}

void TFormKiosk::Unlock()
{
    // Any other answer from the prompt leaves the kiosk running.
    if (TFormKioskPasswordPrompt(FConfig.KioskPass, this).ShowModal() == mrOk)
        done(mrOk);
}

void TFormKiosk::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Without a picture the background is a gradient of the highlight colour, darker towards the
    // bottom.
    if (FBackground.isNull()) {
        const QColor accent = palette().color(QPalette::Active, QPalette::Highlight);
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setStops({{0, DarkerColor(accent, 15)}, {1, DarkerColor(accent, 60)}});
        return painter.fillRect(rect(), gradient);
    }

    // The scaled picture is kept and made again only when the size in device pixels changes; a
    // 1920 by 1080 window at a ratio of 1.5 needs 2880 by 1620. The first paint makes it too,
    // since an empty pixmap matches no real size. CropToFill has to return exactly this size, or
    // each paint would scale anew.
    if (const QSize pixels = size() * devicePixelRatio(); FScaledBackground.size() != pixels)
        FScaledBackground = QPixmap::fromImage(CropToFill(FBackground, pixels));
    painter.drawPixmap(rect(), FScaledBackground);
}

} // namespace harbane::checkin

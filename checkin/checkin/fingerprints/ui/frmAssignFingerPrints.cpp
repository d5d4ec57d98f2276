/*
 * Runs the dialog that enrols two fingers in turn and stores both prints in one call. StartCapture
 * asks before each finger, and EnrollFinger feeds samples from the reader to a TFingerEnrolment
 * and shows each verdict. A finished template lands in its finger's optional, and Save is enabled
 * only when both are filled. FCapturing is set while a finger is enrolled and locks the buttons
 * and the closing of the window. The reader is opened in the constructor and closed in the
 * destructor.
 */
#include "checkin/checkin/fingerprints/ui/frmAssignFingerPrints.h"

#include "checkin/frame/ui/ciListView.h"
#include "checkin/frame/ui/ciStyle.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/VXInk.h"
#include "common/ui/controls/VXCircularProgress.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QPushButton>
#include <QScopeGuard>

namespace harbane::checkin {
namespace {

/// The ring fills in this many steps; ten samples fill it.
constexpr int RingSteps = 40;
// An integer division, 40 / 10 = 4. A sample limit that does not divide 40 would leave the ring
// short of full after the last sample, and one above 40 would give steps of 0.
constexpr int RingStep = RingSteps / TFingerEnrolment::MaxSamples;

QString Ordinal(int position)
{
    return position == FirstFinger ? TFormAssignFingerPrints::tr("one") : TFormAssignFingerPrints::tr("two");
}

QLabel* ReaderIcon()
{
    QLabel* icon = PlainLabel();
    icon->setPixmap(Icon("usb-drive").pixmap(20));
    return icon;
}

} // namespace

TFormAssignFingerPrints::TFormAssignFingerPrints(TFingerprintSystem& fingerprints, const QString& indID, QWidget* owner)
    : TCheckInBaseForm(owner),
      FFingerprints(fingerprints),
      FIndID(indID),
      FIndex(NewFinger(FirstFinger, "index")),
      FMiddle(NewFinger(SecondFinger, "middle")),
      FReader(Named<QLabel>("reader")),
      FInitial(Named<QLabel>("initial",
                             tr("When ready click \"Start Fingerprint Capture\" to begin the enrollment process."))),
      FStart(Named<QPushButton>("start", Icon("fingerprint"), tr("Start Fingerprint Capture"))),
      FRestart(Named<QPushButton>("restart", Icon("arrow-counterclockwise"), tr("Restart Capture"))),
      FSave(Named<QPushButton>("save", Icon("check-lg"), tr("Save Linked Fingerprints"))),
      FClose(Named<QPushButton>("close", tr("Cancel")))
{
    FInitial->setWordWrap(true);
    FReader->setFont(Bold(FReader->font()));
    // Without a reader the dialog still opens and says so; whether Start can be clicked is decided
    // by Devicefound() in UpdateButtons.
    FReader->setText(fingerprints.InitDevice() ? fingerprints.Device().Description
                                               : tr("Fingerprint Reader Not Found"));

    setWindowTitle(tr("Assign Fingerprint"));
    SetDefaultSize({620, 420});
    SetContent(Column{
        Row{ReaderIcon(), Grow(FReader)},
        FInitial,
        Grow(
            Row{Grow(FingerPanel(FIndex, tr("Finger One"))), Grow(FingerPanel(FMiddle, tr("Finger Two")))}.Spacing(12)),
        Row{FStart, FRestart, Stretch(), FSave, FClose},
    });
    // NewFinger leaves the tick label without a picture; Clear gives both panels their grey
    // fingerprint.
    Clear(FIndex);
    Clear(FMiddle);
    OnClick(FStart, [this] { StartCapture(); });
    OnClick(FRestart, [this] { RestartCapture(); });
    OnClick(FSave, [this] { SaveLinkedFingerprints(); });
    OnClick(FClose, [this] { done(mrCancel); });
    // A capture waits for the reader, and the window is not to go meanwhile.
    SetCloseQuery([this] { return !FCapturing; });
    UpdateButtons();
}

// Runs however the dialog ended, also when InitDevice failed.
TFormAssignFingerPrints::~TFormAssignFingerPrints()
{
    FFingerprints.CloseDevice();
}

// The name is a prefix for the widgets' names: "index" gives indexRing, indexTick, indexStatus and
// indexCount.
TFormAssignFingerPrints::TFinger TFormAssignFingerPrints::NewFinger(int position, const QString& name)
{
    TFinger finger{.Position = position,
                   .Ring = Named<TVXCircularProgress>(name + "Ring"),
                   .Tick = Named<QLabel>(name + "Tick"),
                   .Status = Named<QLabel>(name + "Status"),
                   .Count = Named<QLabel>(name + "Count")};
    finger.Ring->SetMax(RingSteps);
    finger.Ring->SetStep(RingStep);
    finger.Ring->setFixedSize(96, 96);
    finger.Ring->hide();
    finger.Status->setWordWrap(true);
    // Both fingers keep half of the window, whatever their texts say.
    finger.Status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    finger.Status->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Room for three lines is kept from the start, so a message that wraps does not move the
    // panel's layout.
    finger.Status->setMinimumHeight(finger.Status->fontMetrics().lineSpacing() * 3);
    finger.Count->setAlignment(Qt::AlignHCenter);
    return finger;
}

// Ring and tick share one place: Clear and EnrollFinger show the one and hide the other.
QWidget* TFormAssignFingerPrints::FingerPanel(const TFinger& finger, const QString& caption)
{
    return Group(caption, Column{
                              Row{Stretch(), finger.Ring, finger.Tick, Stretch()},
                              finger.Count,
                              Grow(finger.Status),
                          });
}

// Nothing watches the state these depend on, so this has to be called after each change of
// FCapturing or of a template.
void TFormAssignFingerPrints::UpdateButtons()
{
    FStart->setEnabled(!FCapturing && FFingerprints.Devicefound());
    FRestart->setEnabled(!FCapturing);
    FSave->setEnabled(!FCapturing && FIndex.Template && FMiddle.Template);
    FClose->setEnabled(!FCapturing);
}

bool TFormAssignFingerPrints::AskToStart(const QString& text)
{
    return TaskMessage(tr("Start Linking"), text, {}, tr("Start"), TTaskDialogIcon::tiInformation, this) == FirstButton;
}

void TFormAssignFingerPrints::StartCapture()
{
    FInitial->hide();
    // Earlier prints are dropped before the first question, so declining it leaves nothing to
    // save.
    RestartCapture();
    // Each step runs only if the one before succeeded. If the second finger fails, the first
    // template stays, but Save remains disabled because it needs both.
    if (AskToStart(tr("Click the start button to begin linking the first finger")) && EnrollFinger(FIndex)
        && AskToStart(tr("Click the start button to begin linking the second finger")))
        EnrollFinger(FMiddle);
    UpdateButtons();
}

// Blocks until the enrolment reports Enrolled or GaveUp; the other results only change the text
// and ask for another sample.
bool TFormAssignFingerPrints::EnrollFinger(TFinger& finger)
{
    Clear(finger);
    finger.Tick->hide();
    finger.Ring->show();
    finger.Status->setText(tr("Press finger %1 on the reader.").arg(Ordinal(finger.Position)));
    finger.Count->setText(QString::number(0));

    FCapturing = true;
    UpdateButtons();
    // Resets the flag on every way out, an exception included. If it stayed set, the close query
    // would keep refusing and all buttons would stay disabled.
    const auto stop = qScopeGuard([this] {
        FCapturing = false;
        UpdateButtons();
    });

    // A new enrolment for each attempt, so samples of an abandoned one do not count.
    TFingerEnrolment enrolment(finger.Position);
    for (;;) {
        const TEnrolmentSample sample = FFingerprints.CaptureSample(finger.Position);
        // Stays in force for any capture status other than Captured and Retry, so such a status
        // ends the attempt instead of looping.
        TSampleResult result = TSampleResult::GaveUp;
        if (sample.Status == TCaptureStatus::Captured)
            result = enrolment.Add(sample.Finger);
        else if (sample.Status == TCaptureStatus::Retry)
            result = enrolment.AddPoorScan();

        // Poor scans move the ring too; the number beside it comes from the enrolment's own count.
        finger.Ring->StepIt();
        finger.Count->setText(QString::number(enrolment.SamplesTaken()));
        switch (result) {
        case TSampleResult::Invalid:
            finger.Status->setText(tr("The scan was invalid. Adjust finger position and try again."));
            break;
        case TSampleResult::TooSmall:
            finger.Status->setText(tr("The area scanned is too small. Adjust finger position and try again."));
            break;
        case TSampleResult::Again:
            finger.Status->setText(tr("Press the same finger on the reader again."));
            break;
        case TSampleResult::Enrolled:
            // Set before the return, so that the guard's UpdateButtons already sees it and can
            // enable Save after the second finger.
            finger.Template = enrolment.Template();
            // Enrolment may succeed before the ring is full, so it is filled here rather than
            // stepped.
            finger.Ring->SetPosition(RingSteps);
            finger.Ring->hide();
            finger.Count->clear();
            finger.Tick->setPixmap(
                Icon("check-circle-fill", InkOn(palette().color(QPalette::Window), TInk::Green)).pixmap(48));
            finger.Tick->show();
            finger.Status->setText(tr("The finger %1 has been captured.").arg(Ordinal(finger.Position)));
            return true;
        // The template is still empty from the Clear at the top, so this finger keeps Save
        // disabled.
        case TSampleResult::GaveUp:
            finger.Status->setText(tr("The finger could not be captured. Click \"Restart Capture\" to try again."));
            return false;
        }
    }
}

// Resets both the stored print and what the panel shows, but not the buttons; the callers update
// those afterwards.
void TFormAssignFingerPrints::Clear(TFinger& finger)
{
    finger.Template.reset();
    finger.Ring->SetPosition(0);
    finger.Ring->hide();
    finger.Tick->setPixmap(Icon("fingerprint", palette().color(QPalette::Disabled, QPalette::WindowText)).pixmap(48));
    finger.Tick->show();
    finger.Status->clear();
    finger.Count->clear();
}

// Only empties both fingers. The Restart button therefore starts no capture by itself; the user
// clicks Start next.
void TFormAssignFingerPrints::RestartCapture()
{
    Clear(FIndex);
    Clear(FMiddle);
    UpdateButtons();
}

void TFormAssignFingerPrints::SaveLinkedFingerprints()
{
    // The action below dereferences both optionals, so neither may be empty.
    if (!FIndex.Template || !FMiddle.Template)
        return;
    // When saving throws, the handler shows a message; the dialog stays open with both templates
    // kept, so Save can be clicked again.
    const bool saved = RunAction(
        this, [this] { FFingerprints.SaveFingerprints(FIndID, *FIndex.Template, *FMiddle.Template); },
        [this](const std::exception&) {
            InfoMessage(tr("Error Processing Data"), tr("The fingerprints could not be saved."), {}, {}, this);
        });
    if (saved)
        done(mrOk);
}

// The form lives only for this call, so the reader is closed by the time it returns. Cancelling
// gives false.
bool ShowAssignFingerprints(TFingerprintSystem& fingerprints, const QString& indID, QWidget* owner)
{
    TFormAssignFingerPrints form(fingerprints, indID, owner);
    return form.ShowModal() == mrOk;
}

} // namespace harbane::checkin

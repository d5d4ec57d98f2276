/*
 * Sets whether this kiosk offers self check-in, by which means people identify themselves, and how
 * soon speed check-out is allowed. The main box only hides the methods; their own settings stay as
 * they are. The two fingerprint boxes also depend on whether a reader is there, which the caller
 * reports through OfferFingerprints once the page is built. The options must outlive the page.
 */
#include "checkin/app/options/ui/ciSelfCheckInPage.h"

#include "common/ui/VXIcons.h"

#include <QSpinBox>

namespace harbane::checkin {

TSelfCheckInPage::TSelfCheckInPage(TStationOptions& options)
    : FIdentify{OptionBox("byFingerprint", tr("Fingerprint"), options.ByFingerprint), options.ByFingerprint},
      FVerify{OptionBox("verifyWithFingerprint", tr("* Verify with fingerprint."), options.VerifyWithFingerprint),
              options.VerifyWithFingerprint}
{
    QCheckBox* allow =
        OptionBox("allowSelfCheckIn", tr("Turn on self check-in at this kiosk."), options.AllowSelfCheckIn);
    const TLayoutItem boxes = Column{
        OptionBox("byBarcode", tr("Barcode (Keyfob or Nametag)"), options.ByBarcode),
        FIdentify.Box,
        OptionBox("byPassCode", tr("Pass code"), options.ByPassCode),
        OptionBox("byEnvelope", tr("Envelope Number"), options.ByEnvelope),
        FVerify.Box,
    };
    QWidget* methods = Group(tr("Allow Self Check-in by"), Column{boxes, Space(4), Explanation()});

    Arrange(tr("Choose the options for check-in/out"),
            Column{allow, methods, Group(tr("Speed Check Out Threshold"), Threshold(options)), Stretch()});
    // Comes after Arrange, when the group has a parent; shown earlier it would open as a separate
    // window.
    Follow(allow, methods, &QWidget::setVisible);
}

void TSelfCheckInPage::OfferFingerprints(bool readerFound)
{
    for (const auto& [box, storedAsOn] : {FIdentify, FVerify}) {
        // A box whose option is stored as on stays visible without a reader, so the user can see
        // the setting and turn it off. With no reader and the option stored as off, it is hidden.
        const bool offered = readerFound || storedAsOn;
        box->setVisible(offered);
        // Unticking goes through the box's toggled signal, so the option is turned off too and no
        // hidden box leaves its method on.
        if (!offered)
            box->setChecked(false);
    }
}

TLayoutItem TSelfCheckInPage::Threshold(TStationOptions& options)
{
    QCheckBox* box = OptionBox("thresholdOn", tr("Only allow speed check out after "), options.SpeedOutThresholdOn);
    auto* minutes = Named<QSpinBox>("thresholdMinutes");
    minutes->setAccessibleName(tr("Minutes"));
    // The range has to be set before the value: a new spin box allows 0 to 99, so a stored 120
    // would be cut to 99. A value outside the range set here is shown as the nearest limit.
    minutes->setRange(1, TStationOptions::MaxThresholdMinutes);
    minutes->setValue(options.SpeedOutThreshold);
    // Connected after setValue, so showing the stored value does not count as a change.
    connect(minutes, &QSpinBox::valueChanged, this,
            [this, &options](int value) { Change(options.SpeedOutThreshold, value); });
    Follow(box, minutes, &QWidget::setEnabled);
    return Row{box, minutes, tr("Minutes"), Stretch()};
}

TLayoutItem TSelfCheckInPage::Explanation()
{
    const auto point = [](const QString& icon, const QString& text) {
        auto* picture = new QLabel;
        picture->setPixmap(Icon(icon).pixmap(18));
        // Aligned to the top, the icon stays beside the first line when the text wraps.
        return Row{Align(picture, Qt::AlignTop), Grow(Note(text))}.Spacing(12);
    };
    return Column{
        point("upc-scan", tr("1. A barcode is scanned from a key fob or a printed name tag.")),
        point("fingerprint", tr("2. A fingerprint is linked to a person from their check-in profile.")),
        point("key", tr("3. A pass code is assigned in the individual management or in the person's profile.")),
        point("envelope", tr("4. An envelope number is kept in Harbane, and must belong to one person only.")),
        point("shield-check", tr("* A pass code or an envelope number can be verified with a fingerprint. Otherwise it "
                                 "is verified with the first three letters of the authorized person's last name.")),
    };
}

} // namespace harbane::checkin

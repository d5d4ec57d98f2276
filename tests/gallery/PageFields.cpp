/*
 * Builds a page of date fields, password fields, lamps, progress rings, clocks and pictures.
 * Helpers make and configure the controls, some returning a single widget and others a finished
 * column, and the page function at the end arranges them in groups. Edits in the date and password
 * fields travel back through the gallery's Report, so their handlers keep a reference to the
 * gallery, which must outlive the fields.
 */
#include "common/ui/VXActions.h"
#include "common/ui/controls/VXCircularProgress.h"
#include "common/ui/controls/VXDigitalClock.h"
#include "common/ui/controls/VXImage.h"
#include "common/ui/controls/VXLed.h"
#include "common/ui/controls/VXPasswordEdit.h"
#include "common/ui/controls/VXSingleDatePicker.h"
#include "tests/gallery/Gallery.h"

#include <QFile>

namespace harbane::gallery {
namespace {

TLayoutItem Dates(TGallery& gallery)
{
    const auto picker = [&](const QString& name, const QString& stored) {
        auto* field = Named<TVXSingleDatePicker>(name);
        field->SetAsYYYYMMDD(stored);
        // The handler runs long after this lambda has returned, so it copies the pointer and the
        // name; only the gallery is held by reference.
        OnSignal(field, &QLineEdit::editingFinished, field,
                 [&gallery, field, name] { gallery.Report(name + ": " + field->displayText().trimmed()); });
        return field;
    };
    TVXSingleDatePicker* any = picker("AnyDate", {});
    // A stored date without a year has four digits, month and day: 0415 is the same day as
    // 20100415 below, less its 2010.
    TVXSingleDatePicker* birthday = picker("Birthday", "0415");
    TVXSingleDatePicker* required = picker("RequiredDate", "20100415");
    TVXSingleDatePicker* disabled = picker("DisabledDate", "20100415");
    birthday->SetOptionalYear(true);
    required->SetDateRequired(true);
    disabled->setEnabled(false);
    // The pointer is captured by value because the local variable is gone by the time the button
    // is clicked.
    QPushButton* calendar = gallery.DialogButton("Calendar", [any] {
        any->ShowCalendar();
        return "opened";
    });
    return Column{
        FormRows{{"Any date", any}, {"Birthday", birthday}, {"Required", required}, {"Disabled", disabled}},
        Buttons{calendar},
        Stretch(),
    };
}

TLayoutItem Passwords(TGallery& gallery)
{
    // Each field gets its text before the handler is connected, so filling the samples reports
    // nothing; only later changes do.
    const auto password = [&](const QString& text, bool rated = true) {
        auto* field = new TPasswordEdit;
        field->SetShowStrengthBar(rated);
        field->SetTextHint("Password");
        field->SetText(text);
        OnSignal(field, &TPasswordEdit::PasswordChange, field,
                 [&gallery, field] { gallery.Report("Password: " + field->Rating().Verdict); });
        return field;
    };
    TPasswordEdit* revealed = password("secret", false);
    // Triggers the first action of the inner edit, as a click on it would. The edit must have at
    // least one action, since first() may not be called on an empty list.
    revealed->Edit()->actions().first()->trigger();
    // The samples go from no text over three letters, six letters and six mixed characters to
    // thirteen mixed ones, so that the ratings can be compared side by side. The last field has no
    // strength bar.
    return Column{password({}),       password("abc"),           password("abcdef"),
                  password("abc123"), password("abcdefg123456"), revealed};
}

TVXLed* Lamp(TLedStyle style, bool status)
{
    auto* lamp = new TVXLed;
    lamp->SetStyle(style);
    lamp->SetStatus(status);
    return lamp;
}

TVXCircularProgress* Ring(int position, bool running)
{
    auto* ring = new TVXCircularProgress;
    ring->SetPosition(position);
    ring->setEnabled(running);
    // Only a ring that is not running gets its own colours. Transition and progress segments share
    // one green, so they look alike, and the active segment is white.
    if (!running)
        ring->SetAppearance({.ActiveSegmentColor = Qt::white,
                             .TransitionSegmentColor = {0, 147, 0},
                             .ProgressSegmentColor = {0, 147, 0}});
    return ring;
}

TVXDigitalClock* Clock(const QString& format)
{
    auto* clock = new TVXDigitalClock;
    clock->SetFormat(format);
    clock->SetMargins(0, 0);
    clock->SetTextPosition(Qt::AlignLeft | Qt::AlignVCenter);
    clock->setEnabled(true);
    return clock;
}

TVXImage* Portrait(const TVXImage::TOptions& options)
{
    auto* image = new TVXImage;
    image->SetOptions(options);
    image->setFixedSize(170, 120);
    // If the resource can't be opened, the control stays without a picture but keeps its fixed
    // size, so the row doesn't shift. The file is closed when the if statement ends.
    if (QFile file(":/pictures/portrait.png"); file.open(QFile::ReadOnly))
        image->LoadPictureFromStream(file);
    return image;
}

const TPage Fields(34, "Fields and signs", [](TGallery& gallery) {
    using enum TLedStyle;
    // The three portraits stand in the order of the group's title: centred and proportional,
    // stretched, and centred only.
    return Column{
        Row{Grow(Group("Dates", Dates(gallery))), Grow(Group("Passwords", Passwords(gallery)))},
        Row{
            Group("Lamps", Row{Lamp(Square, true), Lamp(Square, false), Lamp(Circle, true), Lamp(Circle, false)}),
            Group("Progress", Row{Ring(0, true), Ring(50, true), Ring(75, false)}),
            Grow(Group("Clocks", Column{Clock("c"), Clock("dddd, mmmm d, h:nn AM/PM")})),
        },
        Group("Pictures: fitted, stretched, centred",
              Row{Portrait({.Center = true, .Proportional = true}), Portrait({.Stretch = true}),
                  Portrait({.Center = true}), Stretch()}),
        Stretch(),
    };
});

} // namespace
} // namespace harbane::gallery

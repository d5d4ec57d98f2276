/*
 * Adds two pages that show the flat and the kiosk buttons in their variants. Small lambdas each
 * set up one kind of button, most of them on top of a plainer one, and the returned layout calls
 * them with captions and states. Every control passes through Reporting, so a click on it prints a
 * line. The lambdas capture by reference and run while the page is being built; what a click needs
 * later is captured in Reporting.
 */
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/controls/VXKioskButton.h"
#include "common/ui/controls/VXKioskTickButtons.h"
#include "common/ui/controls/VXMetroButton.h"
#include "common/ui/controls/VXMetroSwitch.h"
#include "tests/gallery/Gallery.h"

namespace harbane::gallery {
namespace {

// Returns the control with its own type, so the caller can go on setting it up. The click handler
// copies the name but refers to the gallery, which must outlive the control. A click on the
// control named "Next" reports "Next: clicked".
template <class TControl>
TControl* Reporting(TGallery& gallery, const QString& name, TControl* control)
{
    control->setObjectName(name);
    OnClick(control, [&gallery, name] { gallery.Report(name + ": clicked"); });
    return control;
}

/// One control in each of the pointer's states, and disabled.
TLayoutItem States(const std::function<TFlatControl*(const QString& state)>& make)
{
    TFlatControl* over = make("Over");
    TFlatControl* down = make("Down");
    TFlatControl* disabled = make("Disabled");
    // No pointer is needed for these looks: the states are set by hand. `make` is called once for
    // each state, because a control can show one state at a time, and the state it is given tells
    // the four apart.
    over->SetButtonState(TButtonState::Over);
    down->SetButtonState(TButtonState::Down);
    disabled->setEnabled(false);
    return Row{Grow(make("Normal")), Grow(over), Grow(down), Grow(disabled)};
}

const TPage FlatButtons(30, "Flat buttons", [](TGallery& gallery) {
    // Returns the bare button, not a layout item, because States needs the control itself to set
    // its state. The lambdas below wrap theirs in Grow, as they go straight into a row.
    const auto flat = [&](const QString& caption) {
        auto* button = Reporting(gallery, caption, new TVXMetroButton(caption));
        button->SetPreferredSize({180, 64});
        return button;
    };
    const auto pictured = [&](const QString& caption, const QString& icon, TButtonLayout layout) {
        TVXMetroButton* button = flat(caption);
        // Replaces the height of 64 that `flat` has set. With a picture 36 high above or below the
        // caption, 100 leaves 64 for the caption and the margins.
        button->SetPreferredSize({180, 100});
        button->SetPicture(Icon(icon), {36, 36});
        button->SetLayout(layout);
        return Grow(button);
    };
    const auto choice = [&](const QString& caption, bool chosen) {
        TVXMetroButton* button = flat(caption);
        // Each choice may show the mark, but it is drawn on the chosen one: "By name" in the row
        // below. The click handler does not move it.
        button->SetShowFocus(true);
        button->SetDrawFocus(chosen);
        return Grow(button);
    };
    const auto toggle = [&](const QString& name, bool on, bool enabled) {
        auto* control = Reporting(gallery, name, new TVXMetroSwitch);
        // A switch bears no text that says what it is for, so a screen reader needs the name given
        // here.
        control->setAccessibleName(name);
        control->SetChecked(on);
        // On and enabled are set apart, which gives the four combinations below: a locked switch
        // still shows whether it is on.
        control->setEnabled(enabled);
        return control;
    };
    TVXMetroSwitch* large = toggle("Include inactive people", true, true);
    // The one switch with captions of its own and a size set here, as wide as the longer word
    // needs and as high as a touch target.
    large->SetCaptions("True", "False");
    large->SetPreferredSize({130, TFlatControl::TouchTarget});

    return Column{
        Group("States", States(flat)),
        Group("Pictures", Row{pictured("New visitor", "person-plus-fill", TButtonLayout::GlyphLeft),
                              pictured("Next", "arrow-right", TButtonLayout::GlyphRight),
                              pictured("New family", "people-fill", TButtonLayout::GlyphTop),
                              pictured("Print", "printer-fill", TButtonLayout::GlyphBottom)}),
        Group("One of a group", Row{choice("By name", true), choice("By room", false), choice("By event", false),
                                    choice("By a caption that is far too long for the button that bears it", false)}),
        Group("Switches", Row{toggle("On", true, true), toggle("Off", false, true), toggle("Locked on", true, false),
                              toggle("Locked off", false, false), large, Stretch()}),
        Stretch(),
    };
});

const TPage KioskButtons(31, "Kiosk buttons", [](TGallery& gallery) {
    const auto kiosk = [&](const QString& caption) {
        // Some captions hold a line break. Simplified, "Complete\r\nCheck-In" is named "Complete
        // Check-In", which keeps the object name and the report on one line.
        auto* button = Reporting(gallery, caption.simplified(), new TKioskButton(caption));
        button->SetPreferredSize({180, 64});
        button->SetCenterText(true);
        return button;
    };
    const auto command = [&](const QString& caption, const QString& icon, TButtonLayout layout, TButtonUseType use) {
        TKioskButton* button = kiosk(caption);
        button->SetPreferredSize({180, 80});
        button->SetGlyph(Icon(icon));
        button->SetLayout(layout);
        button->SetButtonUseType(use);
        return Grow(button);
    };
    // Undoes the centring from `kiosk`, as these buttons have a check mark and a count beside the
    // text. The count is switched on for all three, so 0 helpers can be compared with 12.
    const auto check = [&](const QString& caption, bool checked, int helpers) {
        TKioskButton* button = kiosk(caption);
        button->SetCenterText(false);
        button->SetShowChecked(true);
        button->SetChecked(checked);
        button->SetShowEventHelperCount(true);
        button->SetEventHelperCount(helpers);
        return Grow(button);
    };
    const auto event = [&](const QString& state) {
        auto* button = Reporting(gallery, "Event " + state, new TKioskEventButton);
        button->SetPreferredSize({180, 64});
        button->SetPadding(10, 8);
        button->SetTextEvent({state, "Sunday School, Kindergarten"});
        button->SetToggleCheckedOnClick(true);
        // States passes "Normal", "Over", "Down" and "Disabled", so the first button starts
        // checked and the other three do not.
        button->SetChecked(state == "Normal");
        return button;
    };
    const auto badge = [&](const QStringList& caption, bool checked, bool enabled) {
        // The caption is a list of parts, here a number and a word. Joined with a space they name
        // the button, as in "1 Badge".
        auto* button = Reporting(gallery, caption.join(' '), new TKioskBadgeButton);
        button->SetCaption(caption);
        button->SetToggleCheckedOnClick(true);
        button->SetChecked(checked);
        button->setEnabled(enabled);
        return button;
    };

    using enum TButtonLayout;
    return Column{
        Group("Kiosk buttons",
              Column{
                  States(kiosk),
                  Row{check("Ann O'Neil", true, 0), check("Moms&Tots\r\n9:30 AM - 10:45 AM", false, 12),
                      check("Peanuts", false, 0)},
                  Row{command("", "house-fill", GlyphCenter, TButtonUseType::Normal),
                      command("Allergies", "exclamation-triangle-fill", GlyphTop, TButtonUseType::Normal),
                      command("Complete\r\nCheck-In", "check-circle-fill", GlyphLeft, TButtonUseType::OK),
                      command("Cancel\r\nCheck-In", "x-circle-fill", GlyphLeft, TButtonUseType::Cancel)},
              }),
        Group("Event buttons", States(event)),
        Group("Badge buttons", Row{badge({"1", "Badge"}, true, true), badge({"2", "Badges"}, false, true),
                                   badge({"No", "Badge"}, false, false), Stretch()}),
        Stretch(),
    };
});

} // namespace
} // namespace harbane::gallery

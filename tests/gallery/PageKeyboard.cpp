/*
 * Builds two pages of touch keyboards, one with text fields, a full keyboard and numeric pads, the
 * other with national layouts. Small helpers configure a keyboard and hand back the same pointer,
 * so they can be nested in the page layouts. What arrives in the fields or is clicked on the
 * captioned pad goes to the gallery's Report, while the telling keyboards write to standard
 * output.
 */
#include "common/ui/VXActions.h"
#include "common/ui/keyboard/VXTouchKeyboard.h"
#include "tests/gallery/Gallery.h"

#include <QLineEdit>
#include <QTextStream>

namespace harbane::gallery {

namespace {

/// A keyboard that prints its layout and its place in the window, for whoever drives the program.
class TTellingKeyboard : public TVXTouchKeyboard
{
protected:
    void paintEvent(QPaintEvent* event) override
    {
        TVXTouchKeyboard::paintEvent(event);
        const QPoint corner = mapTo(window(), QPoint());
        const QString place =
            QString("%1 at %2 %3 %4 %5").arg(KeyboardName()).arg(corner.x()).arg(corner.y()).arg(width()).arg(height());
        // Painting happens often, so a line is written only when something differs from the last
        // one; exchange stores the new text and returns the old. The first paint finds FPlace
        // empty and so prints. Ending with endl flushes, so a reading program gets the line at
        // once.
        if (std::exchange(FPlace, place) != place)
            QTextStream(stdout) << place << Qt::endl;
    }

private:
    QString FPlace;
};

QLineEdit* Field(TGallery& gallery, const QString& name)
{
    auto* field = Named<QLineEdit>(name);
    const auto report = [&gallery, name](const QString& text) { gallery.Report(name + ": " + text); };
    OnSignal(field, &QLineEdit::textChanged, field, report);
    // This signal carries no text, so the wrapper passes a fixed word: "Name: Enter".
    OnSignal(field, &QLineEdit::returnPressed, field, [report] { report("Enter"); });
    return field;
}

TVXTouchKeyboard* KeyboardFor(const QString& systemLayout)
{
    auto* keyboard = new TVXTouchKeyboard;
    keyboard->SetKeymap(TKeymap::Named(systemLayout));
    return keyboard;
}

// Changes the given keyboard and returns it, so a derived keyboard keeps its own painting.
TVXTouchKeyboard* AsPad(TVXTouchKeyboard* keyboard)
{
    keyboard->SetLayout("NumPad");
    keyboard->setFixedSize(240, 280);
    return keyboard;
}

TVXTouchKeyboard* UnlockPad(TGallery& gallery)
{
    TVXTouchKeyboard* pad = AsPad(new TVXTouchKeyboard);
    pad->SetKeyRounding(12);
    pad->CaptionOverrides().SetCaption("Backspace", "Clear");
    pad->CaptionOverrides().SetCaption("Enter", "Cancel");
    pad->Redraw();
    // The capture refers to the gallery itself, not to the parameter, so it stays valid after this
    // function returns.
    OnSignal(pad, &TVXTouchKeyboard::KeyClicked, pad, [&](int key) { gallery.Report(QString("Pad key %1").arg(key)); });
    return pad;
}

const TPage Typing(70, "Keyboard", [](TGallery& gallery) {
    TVXTouchKeyboard* disabled = AsPad(new TVXTouchKeyboard);
    disabled->setEnabled(false);
    return Column{
        FormRows{{"&E-mail", Field(gallery, "E-mail")}, {"Name", Field(gallery, "Name")}},
        new TTellingKeyboard,
        Row{Group("Numeric pad", AsPad(new TTellingKeyboard)), Group("Rounded, with captions", UnlockPad(gallery)),
            Group("Disabled", disabled)},
        Stretch(),
    };
});

const TPage Layouts(71, "Keyboard layouts", [](TGallery& gallery) {
    return Column{
        FormRows{{"Text", Field(gallery, "Text")}},
        Group("102 keys, German", KeyboardFor("de")),
        Group("106 keys, Japanese", KeyboardFor("jp")),
        Stretch(),
    };
});

} // namespace

} // namespace harbane::gallery

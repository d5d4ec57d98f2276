// The gallery's keyboard under a real X server, clicked with a real pointer.

#include "common/keyboard/VXKeyGeometry.h"
#include "common/keyboard/VXKeyboardLayouts.h"
#include "common/system/VXErrors.h"
#include "tests/support/Test.h"
#include "tests/support/TestDesktop.h"

#include <QRegularExpression>

namespace harbane {
namespace {

using namespace test;

// Keys go by their scan codes, which say where they are whatever they show; the pad's by virtual-key codes.
enum : int { Backspace = 14, Tab = 15, Enter = 28, Shift = 42, Caps = 58, Left = 75, Right = 77, AltGr = 312 };
enum : int { Acute = 13, UUmlaut = 26, Less = 86, Pad0 = 96, Pad7 = 103, PadAdd = 107 };

/// The key that has this character on a US keyboard.
int US(char character)
{
    return static_cast<int>(
        std::string_view(R"(  1234567890-=  qwertyuiop[]  asdfghjkl;'` \zxcvbnm,./)").find(character));
}

class KeyboardOnDesktop : public testing::Test
{
protected:
    void StartGallery()
    {
        Gallery = Desktop.Start(BuildFolder() + "tests/Gallery", {"--page", "Keyboard"});
        Window = Desktop.WaitForWindow("Gallery");
    }

    QString Output() { return FOutput += Gallery->readAllStandardOutput(); }

    /// Waits until the gallery's last word on a field is this.
    void Expect(const QString& field, const QString& text)
    {
        const auto last = [&] { return Output().section(field + ": ", -1).section('\n', 0, 0); };
        EXPECT_TRUE(WaitUntil([&] { return last() == text; }, std::chrono::seconds(10)))
            << "No \"" << qPrintable(text) << "\" in:\n"
            << qPrintable(Output());
    }

    /// Waits until the gallery shows this layout, and notes where its keys are.
    void Use(const QString& name, const QString& type, const QString& language)
    {
        const QRegularExpression line("(?s).*" + name + R"( at (\d+) (\d+) (\d+) (\d+)\n)");
        QRegularExpressionMatch place;
        if (!WaitUntil([&] { return (place = line.match(Output())).hasMatch(); }))
            throw EError("The gallery does not show " + name + ":\n" + Output());
        const auto number = [&](int index) { return place.captured(index).toInt(); };
        FCorner = Desktop.Geometry(Window).topLeft() + QPoint(number(1), number(2));
        FButtons = ArrangeKeys(*TKeyboardLayouts::Instance().BestFor(type, language), {number(3), number(4)});
    }

    QPoint At(int code) const
    {
        for (const TKeyboardButton& button : FButtons) {
            if (button.Key->ScanCode == code || button.Key->Vk == code)
                return FCorner + button.Face.center();
        }
        throw EError(QString("There is no key %1.").arg(code));
    }

    void Click(std::initializer_list<int> codes)
    {
        for (const int code : codes)
            Desktop.Click(At(code));
    }

    void ClickUS(std::string_view characters)
    {
        for (const char character : characters)
            Click({US(character)});
    }

    /// The gallery starts with the focus in its list of pages.
    void FocusField()
    {
        Desktop.Press("alt+e");
        Desktop.Type("x");
        Expect("E-mail", "x");
        Desktop.Press("BackSpace");
        Expect("E-mail", "");
    }

    TDesktop Desktop{{1280, 900}};
    std::unique_ptr<TChildProcess> Gallery;
    QString Window;

private:
    QString FOutput;
    QPoint FCorner;
    std::vector<TKeyboardButton> FButtons;
};

TEST_F(KeyboardOnDesktop, ClicksTypeIntoTheFocusedField)
{
    StartGallery();
    FocusField();
    Use("Standard101", "Standard", "en");
    Click({Shift, US('a'), US('n'), US('n'), US('.'), Shift, US('o'), US('\''), Shift});
    ClickUS("neil");
    Click({Shift, US('='), US('1'), Shift, US('2')});
    ClickUS("example.org");
    Expect("E-mail", "Ann.O'Neil+1@example.org");

    Click({Tab, Caps, US('a'), US('c'), Left, Left, Right, Caps, US('b')});
    Expect("Name", "AbC");

    // A latched Shift is ours alone: the real keyboard goes on typing small letters.
    Click({Shift});
    Desktop.Type("z");
    Expect("Name", "AbzC");
    Click({Shift, Right, Enter});
    Expect("Name", "Enter");

    Use("NumPad", "NumPad", "en");
    Click({Pad7, PadAdd, Pad0});
    Expect("Name", "AbzC7+0");

    Use("Standard101", "Standard", "en");
    Click({Backspace});
    Expect("Name", "AbzC7+");
    Desktop.Run("xdotool", {"mousedown", "1"});
    Expect("Name", "");
    Desktop.Run("xdotool", {"mouseup", "1"});
}

TEST_F(KeyboardOnDesktop, FollowsTheDesktopToGerman)
{
    StartGallery();
    FocusField();
    Use("Standard101", "Standard", "en");

    ASSERT_EQ(Desktop.Run("setxkbmap", {"de"}).ExitCode, 0);
    Use("Standard102", "Standard", "de");
    Click({UUmlaut, Acute, US('e'), AltGr});
    Expect("E-mail", "üé");

    // The same layout once more is no change: AltGr stays latched.
    Desktop.Run("setxkbmap", {"de"});
    Click({US('q'), Less, US('y')});
    Expect("E-mail", "üé@<z");
}

TEST_F(KeyboardOnDesktop, FollowsASwitchBetweenTwoLayoutsAndTakesOverCapsLock)
{
    ASSERT_EQ(Desktop.Run("setxkbmap", {"us,de"}).ExitCode, 0);
    StartGallery();
    FocusField();
    Use("Standard101", "Standard", "en");

    Desktop.Press("Caps_Lock");
    // xdotool undoes a switch made by a key, so we ask the server, as a desktop's layout indicator does.
    Desktop.Run("python3", {"-c", "from ctypes import *; x = CDLL('libX11.so.6'); x.XOpenDisplay.restype = c_void_p; "
                                  "d = c_void_p(x.XOpenDisplay(None)); x.XkbLockGroup(d, 256, 1); x.XSync(d, 0)"});
    Use("Standard102", "Standard", "de");
    Click({UUmlaut, Caps, UUmlaut});
    Expect("E-mail", "Üü");
}

} // namespace
} // namespace harbane

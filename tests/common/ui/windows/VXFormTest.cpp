/*
 * Checks the base form with a small sample form: key preview, Enter, closing, fonts, and the
 * geometry kept in an INI file. The geometry tests depend on order: a form reads its saved place
 * when it is opened and writes it when it goes, so one form's end prepares the next one's start.
 * FormsINI() names the file that the sample form and the splitter test share.
 */
#include "common/ui/forms/VXForm.h"

#include "common/settings/VXIniFile.h"
#include "common/ui/VXApplication.h"
#include "common/ui/controls/VXKioskButton.h"
#include "common/ui/forms/VXFormSize.h"
#include "tests/support/ui/TestWindows.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTest>

namespace harbane::test {
namespace {

QString FormsINI()
{
    return TestFolder() + "forms.ini";
}

class TFormSample : public TVXForm
{
public:
    explicit TFormSample(QWidget* owner = nullptr) : TVXForm(owner)
    {
        SetFormSizeINI(FormsINI());
        SetSaveFormSize(true);
        SetDefaultSize({400, 300});
        SetContent(Column{Field, Button, Row{Kiosk}.AsWidget()});
    }

    // These are created before the constructor's body runs, so SetContent can already lay them
    // out.
    QLineEdit* Field = new QLineEdit;
    QPushButton* Button = new QPushButton("Delete");
    TKioskButton* Kiosk = new TKioskButton("Ann");
};

TEST(BaseForm, PreviewSeesEachKeyOnceWhereverTheFocusIsAndMaySwallowIt)
{
    TFormSample form;
    QString seen;
    form.SetKeyPreview([&seen](const QKeyEvent& key) {
        seen += key.text();
        return key.text() == "x";
    });
    form.show();
    for (QWidget* focused : std::initializer_list<QWidget*>{form.Field, form.Button, form.Kiosk}) {
        seen.clear();
        focused->setFocus();
        TypeKeys(form, "11x2\n");
        // The newline typed here arrives as the Return key, whose text is "\r".
        EXPECT_EQ(seen, "11x2\r");
    }
    // Only the first round typed into the field; its "x" was swallowed by the preview and Return
    // adds no text.
    EXPECT_EQ(form.Field->text(), "112");

    // An owned form is a window of its own, so its keys must not reach the owner's preview.
    TFormSample dialog(&form);
    dialog.show();
    seen.clear();
    TypeKeys(dialog, "3");
    EXPECT_EQ(seen, "");
}

TEST(BaseForm, EnterClicksOnlyTheFocusedButtonOrAChosenDefault)
{
    TFormSample form;
    int clicks = 0;
    QObject::connect(form.Button, &QPushButton::clicked, [&clicks] { ++clicks; });
    form.show();
    const auto enterAt = [&](QWidget* focused) {
        focused->setFocus();
        TypeKeys(form, "\n");
        return std::exchange(clicks, 0);
    };
    EXPECT_EQ(enterAt(form.Field), 0);
    EXPECT_EQ(enterAt(form.Button), 1);
    // Asked again because a QDialog can make a button the default while it has the focus; that
    // must not linger once the focus is back in the field.
    EXPECT_EQ(enterAt(form.Field), 0);
    form.Button->setDefault(true);
    EXPECT_EQ(enterAt(form.Field), 1);
}

TEST(BaseForm, NoWayOfClosingGetsPastTheCloseQuery)
{
    TFormSample form;
    int asked = 0;
    // Refuses three times and then agrees. Escape, reject() and close() use up the refusals, and a
    // total of 4 shows that each attempt asks exactly once.
    form.SetCloseQuery([&asked] { return ++asked > 3; });
    form.show();
    QTest::keyClick(&form, Qt::Key_Escape);
    form.reject();
    form.close();
    EXPECT_TRUE(form.isVisible());
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(asked, 4);
}

TEST(BaseForm, LibraryWindowTakesTheSuitesFontFromAnyHost)
{
    struct TCase
    {
        QString Family;
        int Size;
        QString Shown;
        int SizeAfter;
    };
    // A foreign font of size 8 is raised to 9 and one of 11 stays. Segoe UI, recognised in lower
    // case too, is replaced but keeps its 8.
    for (const TCase& c : {TCase{"DejaVu Sans", 8, "Open Sans", 9}, TCase{"DejaVu Sans", 11, "Open Sans", 11},
                           TCase{"segoe ui", 8, "Open Sans", 8}}) {
        QWidget form;
        form.setFont(QFont(c.Family, c.Size));
        ApplySystemFont(form);
        EXPECT_EQ(QFontInfo(form.font()).family(), c.Shown) << c.Family.toStdString();
        EXPECT_EQ(form.font().pointSize(), c.SizeAfter) << c.Family.toStdString();
    }
}

TEST(FormGeometry, StartsCentredOnItsOwnerAndComesBackAsItWasLeft)
{
    QWidget owner;
    owner.setGeometry(100, 100, 600, 400);
    owner.show();
    {
        TFormSample form(&owner);
        form.show();
        // Centred on the owner: 100 + (600 - 400) / 2 = 200 and 100 + (400 - 300) / 2 = 150.
        EXPECT_EQ(form.geometry(), QRect(200, 150, 400, 300));
        form.setGeometry(30, 50, 500, 320);
    }
    // Right is saved as left plus width, 30 + 500, which is one more than QRect::right() gives.
    // The form was never closed, only destroyed, and is saved all the same.
    EXPECT_EQ(ReadIniInteger(FormsINI(), "FormSample", "Right"), 530);
    {
        TFormSample form(&owner);
        form.show();
        EXPECT_EQ(form.geometry(), QRect(30, 50, 500, 320));
        form.showMaximized();
        form.close();
    }
    // Closing while maximized must leave the normal geometry in the file, or there would be no
    // size to restore to.
    EXPECT_EQ(ReadIniInteger(FormsINI(), "FormSample", "Right"), 530);
    TFormSample form(&owner);
    form.show();
    EXPECT_TRUE(form.isMaximized());
}

TEST(FormGeometry, WhateverIsSavedTheFormLiesOnTheScreen)
{
    // Off the screen, larger than the screen, so far apart that right minus left overflows an int,
    // and finally reversed edges with an unreadable Top.
    for (const QByteArray saved :
         {"Left=5000\nTop=4000\nRight=5400\nBottom=4300", "Left=-900\nTop=-900\nRight=9000\nBottom=9000",
          "Left=-2147483648\nRight=2147483647\nBottom=1", "Left=500\nRight=20\nTop=x"}) {
        WriteTestFile(FormsINI(), "[FormSample]\n" + saved);
        TFormSample form;
        form.show();
        EXPECT_TRUE(form.screen()->availableGeometry().contains(form.geometry())) << saved.data();
    }
}

TEST(FormGeometry, FileThatCannotBeWrittenIsLoggedAndTheFormCloses)
{
    TFormSample form;
    // The path runs through a plain file as if it were a folder, so writing must fail.
    form.SetFormSizeINI(WriteTestFile("plain-file", "") + "/forms.ini");
    form.show();
    EXPECT_TRUE(form.close());
    EXPECT_THAT(ErrorLog(), HasText("plain-file"));
}

TEST(FormGeometry, PanelOfASplitterKeepsItsWidth)
{
    const auto open = [](const std::function<void(QSplitter&, QWidget&)>& use) {
        QSplitter splitter;
        auto* panel = Named<QWidget>("Side");
        splitter.addWidget(panel);
        splitter.addWidget(new QWidget);
        splitter.resize(600, 300);
        // The load comes before show() and the save after the test's steps, so a second opening
        // sees what the first one left.
        PanelSizeSettings(splitter, *panel, FormsINI(), TSettingsAction::Load);
        splitter.show();
        use(splitter, *panel);
        PanelSizeSettings(splitter, *panel, FormsINI(), TSettingsAction::Save);
    };
    open([](QSplitter& splitter, QWidget& panel) {
        EXPECT_EQ(panel.width(), 50);
        // The handle takes its share of the 600 pixels; leaving it out would make the splitter
        // rescale both sizes.
        splitter.setSizes({170, 430 - splitter.handleWidth()});
    });
    open([](QSplitter&, QWidget& panel) { EXPECT_EQ(panel.width(), 170); });
}

} // namespace
} // namespace harbane::test

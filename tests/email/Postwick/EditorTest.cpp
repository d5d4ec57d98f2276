/*
 * Tests the email editor from its fields and ribbon down to the message that a test mail server
 * receives. The Editor fixture saves two accounts and gives the loader their folder, and a test
 * then opens a window, fills it by code or by keys, and looks at the body or at Server.Messages.
 * The MessageBody tests need no window: they call the functions for paragraphs, levels, colours,
 * case and file icons directly on a document. Keyboard tests show and activate the window first,
 * because shortcuts depend on focus.
 */
#include "checkin/frame/ui/ciStyle.h"
#include "common/ribbon/ui/VXColorPicker.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "email/Postwick/uMessageBody.h"
#include "email/Postwick/ui/frmEmailEditor.h"
#include "email/signatures/uEmailSignature.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TestMailServer.h"
#include "tests/support/ui/TestWindows.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>

namespace harbane::email {
namespace {

using namespace test;

TSMTPData Account(const QString& name, quint16 port, int isDefault)
{
    TSMTPData account;
    account.Name = name;
    account.Default = isDefault;
    account.Host = "127.0.0.1";
    account.Port = port;
    account.Username = "relay";
    account.Password = "s3cret!";
    account.Email = "office@example.org";
    return account;
}

/// Two accounts of one address on the test server; the second is the default.
class Editor : public testing::Test
{
protected:
    Editor()
    {
        // The server's certificate authority has to be trusted before a message is sent, and the
        // accounts have to be on disk before the loader is pointed at them.
        Server.TrustAuthority();
        TSMTPSettingsList accounts(MakerSettingsFolder());
        // Nothing listens on the first account's port, so sending through it fails; the second
        // leads to the running server.
        accounts.SaveNewSettings(Account("First", FreePort(), 0));
        accounts.SaveNewSettings(Account("Second", Server.Port, 1));
        Loader.PartialInit(MakerSettingsFolder());
    }

    const TMailServer Server{"implicit"};
    TLoader Loader;
};

TEST_F(Editor, FromTakesTheDefaultAccountByItsId)
{
    TFormHB8EmailEditor editor(Loader);
    // The accounts were saved in the order First, Second, so id 1 is the second, which is marked
    // as the default.
    EXPECT_EQ(Find<QComboBox>(editor, "cbFrom").currentData().toInt(), 1);
}

TEST_F(Editor, MessageArrivesAsItWasWrittenWithBothBodiesAndItsFiles)
{
    // Two files of the same name from different folders: both must arrive, each with its own
    // content.
    const QString a = WriteTestFile("one/Rota.pdf", "first");
    const QString b = WriteTestFile("two/Rota.pdf", "second");
    TEmailMessage request;
    request.Subject = "Rota für Sonntag";
    request.Message = {"Dear all,", "the rota is attached."};
    request.ToList = {"ann@example.org"};
    request.CCList = {"copy@example.org"};
    request.BCCList = {"blind@example.org"};
    request.AttachmentList = {a, b};

    TFormHB8EmailEditor editor(Loader);
    editor.LoadMessage(request);
    EXPECT_EQ(editor.windowTitle(), "Rota für Sonntag");
    auto& body = Find<QTextEdit>(editor, "edBody");
    // Each line of the request becomes a paragraph of its own.
    EXPECT_EQ(body.document()->blockCount(), 2);
    QTextCursor cursor(body.document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText("Zoë", bold);
    cursor.insertBlock();
    cursor.createList(QTextListFormat::ListDisc);
    QTextCharFormat serif;
    serif.setFontFamilies({"Liberation Serif"});
    cursor.insertText("Juice", serif);
    // The two importance buttons exclude each other. High and then Low gives priority 4, and the
    // last click on High replaces that with the 1 seen in the header.
    Click(editor, "actHighImportance");
    Click(editor, "actLowImportance");
    EXPECT_EQ(editor.GetPriority(), 4);
    Click(editor, "actHighImportance");

    ASSERT_TRUE(editor.DoSend());
    const QVariantMap mail = Server.Messages().value(0);
    // The blind copy must be among the envelope's recipients, or it is not delivered, but must not
    // appear in the headers, where the others would see it.
    EXPECT_EQ(mail["recipients"].toStringList(),
              (QStringList{"ann@example.org", "copy@example.org", "blind@example.org"}));
    EXPECT_FALSE(mail["headers"].toMap().contains("Bcc"));
    EXPECT_EQ(mail["headers"].toMap()["X-Priority"], "1 (Highest)");
    // The plain text has network line ends and shows a list item without its bullet.
    EXPECT_EQ(mail["texts"].toStringList().value(0), "Dear all,\r\nthe rota is attached.\r\nZoë\r\nJuice");
    const std::string html = mail["texts"].toStringList().value(1).toStdString();
    // Bold may be written as a word or as a number, so the pattern takes the usual forms.
    EXPECT_THAT(html, testing::ContainsRegex("font-weight:(700|600|bold);\">Zoë"));
    EXPECT_THAT(html,
                testing::ContainsRegex("<ul[^>]*>.*<li[^>]*><span style=\" font-family:'Liberation Serif';\">Juice"));
    const QVariantList files = mail["files"].toList();
    ASSERT_EQ(files.size(), 2);
    // The second file is checked by its content, since both have the same name.
    EXPECT_EQ(files[1].toStringList().value(1), QByteArray("second").toBase64());
}

TEST_F(Editor, FailedSendKeepsEverythingAndTheNextTryCarriesEachFileOnce)
{
    TEmailMessage request;
    request.Subject = "Rota";
    request.ToList = {"ann@example.org"};
    request.AttachmentList = {WriteTestFile("Rota.pdf", "rota")};
    TFormHB8EmailEditor editor(Loader);
    editor.LoadMessage(request);
    Find<QComboBox>(editor, "cbFrom").setCurrentIndex(0); // no server there

    TUser user;
    // The answer is queued first, because DoSend waits on the error dialog.
    user.Answers("The message could not be sent.", "OK");
    EXPECT_FALSE(editor.DoSend());
    EXPECT_EQ(Find<QLineEdit>(editor, "edTo").text(), "ann@example.org");
    EXPECT_EQ(Find<QListWidget>(editor, "lvAttachments").count(), 1);

    Find<QComboBox>(editor, "cbFrom").setCurrentIndex(1);
    EXPECT_TRUE(editor.DoSend());
    // The failed attempt must not have left its copy of the file behind, or two would arrive now.
    EXPECT_EQ(Server.Messages().value(0)["files"].toList().size(), 1);
}

TEST_F(Editor, NothingIsSentWithoutARecipientOrWhenAnEmptySubjectIsDeclined)
{
    TFormHB8EmailEditor editor(Loader);
    // Separators and blanks alone do not count as a recipient.
    Type(editor, "edTo", " ; ");
    TUser user;
    user.Answers("There must be at least one email address in the TO, CC or BCC fields.", "OK");
    EXPECT_FALSE(editor.DoSend());
    Type(editor, "edTo", "ann@example.org");
    user.Answers("Do you want to send this message without a subject?", "Don't Send");
    EXPECT_FALSE(editor.DoSend());
    user.Answers("Do you want to send this message without a subject?", "Send Anyway");
    EXPECT_TRUE(editor.DoSend());
    // Of the three attempts only the last may reach the server.
    EXPECT_EQ(Server.Messages().size(), 1);
}

TEST_F(Editor, KeepsItsPlaceBesideTheMembershipSuitesWindows)
{
    {
        TFormHB8EmailEditor editor(Loader);
        editor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
        // Closing the window writes its place, so the file is read after this block.
        editor.done(mrCancel);
    }
    QFile forms(MembershipSettingsFolder() + "hb8PrintForms.ini");
    ASSERT_TRUE(forms.open(QIODevice::ReadOnly));
    EXPECT_TRUE(forms.readAll().contains("[FormHB8EmailEditor]"));
    EXPECT_FALSE(QFile::exists(CheckInSettingsFolder() + "rq2forms.ini"));
}

TEST_F(Editor, UndoActsOnTheBodyWhicheverBoxHasTheFocus)
{
    TFormHB8EmailEditor editor(Loader);
    editor.show();
    auto& body = Find<QTextEdit>(editor, "edBody");
    body.setFocus();
    QTest::keyClicks(&body, "hello");
    auto& subject = Find<QLineEdit>(editor, "edSubject");
    subject.setFocus();
    QTest::keyClicks(&subject, "Subject");
    // Ctrl+Z is pressed in the subject but must undo the body, so the subject keeps its text and
    // the body loses "hello".
    QTest::keyClick(&subject, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(subject.text(), "Subject");
    EXPECT_TRUE(body.toPlainText().isEmpty());
    QTest::keyClick(&subject, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(body.toPlainText(), "hello");
}

TEST_F(Editor, RibbonCommandsFormatTheSelection)
{
    TFormHB8EmailEditor editor(Loader);
    editor.show();
    editor.activateWindow();
    // Shortcuts work only in the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    auto& body = Find<QTextEdit>(editor, "edBody");
    body.setFocus();
    QTest::keyClicks(&body, "Welcome");
    body.selectAll();
    QTest::keyClick(&body, Qt::Key_B, Qt::ControlModifier);
    Click(editor, "actItalic");
    Click(editor, "actGrowFont");
    Click(editor, "actGrowFont");
    Click(editor, "actCenter");
    const QTextCharFormat format = body.textCursor().charFormat();
    EXPECT_EQ(format.fontWeight(), QFont::Bold);
    EXPECT_TRUE(format.fontItalic());
    // Two clicks on Grow Font lead from the starting size to 14 points.
    EXPECT_EQ(format.fontPointSize(), 14);
    EXPECT_EQ(body.alignment(), Qt::AlignHCenter);

    // End drops the selection, so the case command has to find the word at the cursor by itself.
    QTest::keyClick(&body, Qt::Key_End);
    QTest::keyClick(&body, Qt::Key_F3, Qt::ShiftModifier);
    // The cycle starts with the capitalized form, which "Welcome" already has, so the first press
    // changes nothing and the second gives lower case.
    EXPECT_EQ(body.toPlainText(), "Welcome");
    QTest::keyClick(&body, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(body.toPlainText(), "welcome");

    auto& subject = Find<QLineEdit>(editor, "edSubject");
    subject.setFocus();
    const QAction* bold = editor.findChild<QAction*>("actBold");
    const bool wasBold = bold->isChecked();
    QTest::keyClick(&subject, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(bold->isChecked(), wasBold) << "Ctrl+B belongs to the body";
}

TEST_F(Editor, RibbonShowsEveryCommandAt1024WithTheTheme)
{
    // The style is declared before the editor and so outlives it.
    checkin::TAppStyle style;
    style.LoadCurrentAppTheme();
    TFormHB8EmailEditor editor(Loader);
    editor.resize(640, 720);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    QApplication::processEvents();
    // Narrow first: the arrows that it needs must go again.
    editor.resize(1024, 720);
    QApplication::processEvents();
    // The widget is found even while hidden, so the test can tell a hidden one from a missing one.
    const auto* more = editor.findChild<QWidget*>("RibbonOn");
    ASSERT_TRUE(more);
    EXPECT_FALSE(more->isVisible());
}

TEST_F(Editor, BodyKeysMoveParagraphsChangeLevelsAndUndo)
{
    TFormHB8EmailEditor editor(Loader);
    editor.show();
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    auto& body = Find<QTextEdit>(editor, "edBody");
    body.setFocus();
    body.setPlainText("one\ntwo");
    // The moves act on the paragraph with the cursor, which is now "two".
    body.moveCursor(QTextCursor::End);
    const auto shiftAlt = Qt::ShiftModifier | Qt::AltModifier;

    QTest::keyClick(&body, Qt::Key_Up, shiftAlt);
    EXPECT_EQ(body.toPlainText(), "two\none");
    QTest::keyClick(&body, Qt::Key_Right, shiftAlt);
    EXPECT_EQ(LeftIndentTwips(body.textCursor()), IndentStepTwips);
    QTest::keyClick(&body, Qt::Key_Left, shiftAlt);
    EXPECT_EQ(LeftIndentTwips(body.textCursor()), 0);
    QTest::keyClick(&body, Qt::Key_Down, shiftAlt);
    EXPECT_EQ(body.toPlainText(), "one\ntwo");
    // Alt+Backspace undoes the last change, here the move down, so "two" is on top again.
    QTest::keyClick(&body, Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(body.toPlainText(), "two\none");
}

TEST_F(Editor, NestedBulletsStillShowAsBullets)
{
    TFormHB8EmailEditor editor(Loader);
    auto& body = Find<QTextEdit>(editor, "edBody");
    body.setPlainText("one\ntwo");
    QTextCursor cursor(body.document()->lastBlock());
    cursor.createList(QTextListFormat::ListDisc);
    // One level down the bullet takes another shape, and the ribbon must still show the list as
    // bulleted and not as numbered.
    ChangeLevel(cursor, +1);
    body.setTextCursor(cursor);
    auto* bullets = editor.findChild<QAction*>("actBullets");
    ASSERT_TRUE(bullets);
    EXPECT_TRUE(bullets->isChecked());
    EXPECT_FALSE(editor.findChild<QAction*>("actNumbering")->isChecked());

    // Pressed again, it ends the list rather than starting another.
    bullets->trigger();
    EXPECT_FALSE(body.textCursor().currentList());
}

TEST_F(Editor, AttachmentListShowsEveryRowAndHidesWhenEmpty)
{
    TFormHB8EmailEditor editor(Loader);
    editor.resize(1024, 720);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    auto& list = Find<QListWidget>(editor, "lvAttachments");
    EXPECT_FALSE(list.isVisible());
    for (int file = 0; file < 12; ++file)
        editor.AddAttachment(QString("/church/rotas/Rota of week %1.pdf").arg(file));
    // The list takes its new height while events are handled, so it is measured after them.
    QApplication::processEvents();
    ASSERT_TRUE(list.isVisible());
    EXPECT_EQ(list.item(11)->icon().cacheKey(), list.item(0)->icon().cacheKey()) << "one icon for each kind of file";
    const QRect last = list.visualItemRect(list.item(11));
    EXPECT_GT(last.top(), list.visualItemRect(list.item(0)).top()) << "the names wrap onto more rows";
    // The last row lies inside the visible part, so nobody has to scroll to find a file.
    EXPECT_LE(last.bottom(), list.viewport()->height());

    // Wider, the names take fewer rows, and the list no more room than they need.
    const int narrow = list.height();
    editor.resize(1900, 720);
    QApplication::processEvents();
    EXPECT_LT(list.height(), narrow);
    const QRect widest = list.visualItemRect(list.item(11));
    // The room left below the last row may be at most the height of one row.
    EXPECT_LE(list.viewport()->height() - widest.bottom(), widest.height());

    list.selectAll();
    const int before = list.height();
    // Deleting an item also takes it out of the list. Going from the end keeps the remaining
    // numbers valid, and item 0 is left for the last check.
    for (int file = 11; file > 0; --file)
        delete list.item(file);
    QApplication::processEvents();
    EXPECT_LT(list.height(), before);
    delete list.item(0);
    EXPECT_FALSE(list.isVisible());
}

TEST_F(Editor, SignatureAndFontColourReachTheMessage)
{
    QTextDocument signature;
    signature.setPlainText("Pastor Jim\nGrace Church");
    // The signature has to be on disk before the editor is asked to insert it.
    SaveSignature(SetSignaturePaths(), signature);

    TFormHB8EmailEditor editor(Loader);
    editor.show();
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    Type(editor, "edTo", "ann@example.org");
    Type(editor, "edSubject", "Hello");
    auto& body = Find<QTextEdit>(editor, "edBody");
    body.setFocus();
    QTextCursor cursor(body.document());
    cursor.insertText("Welcome");
    cursor.select(QTextCursor::Document);
    // The editor keeps a cursor of its own, so the selection made on this one has to be handed
    // over.
    body.setTextCursor(cursor);
    auto* colors = editor.findChild<TColorPickerController*>();
    ASSERT_TRUE(colors);
    colors->SetColor(QColor(0xC0, 0x00, 0x00));
    Click(editor, "actFontColor");
    Click(editor, "actSignature");
    // The signature goes below the text and must not replace it, although the text is still
    // selected.
    EXPECT_EQ(body.toPlainText(), "Welcome\nPastor Jim\nGrace Church");

    // The colour button shows the colour where the cursor stands.
    body.moveCursor(QTextCursor::Start);
    // A cursor takes the format of the character before it, here the red "W".
    body.moveCursor(QTextCursor::Right);
    EXPECT_EQ(colors->Color(), QColor(0xC0, 0x00, 0x00));
    body.moveCursor(QTextCursor::End);
    // The signature has no colour of its own, which the button shows as an invalid colour. The red
    // must not have spread into it.
    EXPECT_FALSE(colors->Color().isValid());

    ASSERT_TRUE(editor.DoSend());
    const QStringList texts = Server.Messages().value(0)["texts"].toStringList();
    EXPECT_EQ(texts.value(0), "Welcome\r\nPastor Jim\r\nGrace Church");
    EXPECT_THAT(texts.value(1).toStdString(), testing::HasSubstr("color:#c00000;\">Welcome"));
}

TEST(MessageBody, ParagraphsSwapAndTheEndsStayPut)
{
    QTextDocument document;
    document.setPlainText("one\ntwo\nthree");
    QTextCursor cursor(document.findBlockByNumber(1));
    // The cursor stands inside the word, so the whole paragraph has to move and not just the text
    // after it.
    cursor.movePosition(QTextCursor::Right);
    MoveParagraph(cursor, -1);
    EXPECT_EQ(document.toPlainText(), "two\none\nthree");
    // The cursor travels with its paragraph, so repeated moves carry the same one along.
    EXPECT_EQ(cursor.block().text(), "two");
    MoveParagraph(cursor, -1);
    // "two" is already the first paragraph, so moving it up again changes nothing.
    EXPECT_EQ(document.toPlainText(), "two\none\nthree");
    cursor.setPosition(document.lastBlock().position());
    MoveParagraph(cursor, +1);
    EXPECT_EQ(document.toPlainText(), "two\none\nthree");
    MoveParagraph(cursor, -1);
    EXPECT_EQ(document.toPlainText(), "two\nthree\none");
    EXPECT_EQ(cursor.block().text(), "three");
}

TEST(MessageBody, LevelsNestListsAndTheTopLevelLeavesTheList)
{
    QTextDocument document;
    document.setPlainText("one\ntwo");
    QTextCursor cursor(document.lastBlock());
    cursor.createList(QTextListFormat::ListDisc);
    ChangeLevel(cursor, +1);
    ASSERT_TRUE(cursor.currentList());
    // The nested list gets indent 2 and a circle for its bullet.
    EXPECT_EQ(cursor.currentList()->format().indent(), 2);
    EXPECT_EQ(cursor.currentList()->format().style(), QTextListFormat::ListCircle);
    ChangeLevel(cursor, -1);
    // The first step back returns to level 1, and the second takes the paragraph out of the list
    // altogether.
    ChangeLevel(cursor, -1);
    EXPECT_FALSE(cursor.currentList());
    ChangeLevel(cursor, +1);
    // Outside a list, a level is an indent of the paragraph itself.
    EXPECT_EQ(cursor.blockFormat().indent(), 1);
}

TEST(MessageBody, PriorLevelStepsHalfAnInchLeftAndStopsAtTheMargin)
{
    QTextDocument document;
    // The document's indent width has to match the step, so that indents and margins add up in the
    // same unit.
    document.setIndentWidth(IndentStepPixels);
    document.setPlainText("indented\nmargin\nnumbered\nplain");
    QTextCursor cursor(document.findBlockByNumber(0));
    QTextBlockFormat twoSteps;
    twoSteps.setIndent(2);
    twoSteps.setTextIndent(-20);
    cursor.setBlockFormat(twoSteps);
    // Two steps of 720 twips, half an inch each, make 1440.
    ASSERT_EQ(LeftIndentTwips(cursor), 1440);
    EXPECT_TRUE(PriorLevel(cursor));
    EXPECT_EQ(LeftIndentTwips(cursor), 720);
    EXPECT_TRUE(PriorLevel(cursor));
    EXPECT_EQ(LeftIndentTwips(cursor), 0);
    // The hanging first line of -20 has to go at the margin, where it would stick out to the left.
    EXPECT_EQ(cursor.blockFormat().textIndent(), 0);

    // A margin of 900 twips, as pasted text brings: one step, then what is left.
    cursor.setPosition(document.findBlockByNumber(1).position());
    QTextBlockFormat margin;
    margin.setLeftMargin(60);
    cursor.setBlockFormat(margin);
    EXPECT_TRUE(PriorLevel(cursor));
    // 60 pixels are 900 twips. One step of 720 leaves 180, and the next takes only those 180, so
    // the indent never goes below 0.
    EXPECT_EQ(LeftIndentTwips(cursor), 180);
    EXPECT_TRUE(PriorLevel(cursor));
    EXPECT_EQ(LeftIndentTwips(cursor), 0);

    cursor.setPosition(document.findBlockByNumber(2).position());
    QTextListFormat numbers;
    numbers.setStyle(QTextListFormat::ListDecimal);
    numbers.setIndent(2);
    cursor.createList(numbers);
    EXPECT_TRUE(PriorLevel(cursor));
    ASSERT_TRUE(cursor.currentList());
    // A list gives up its levels one by one, from 2 to 1, and the paragraph then leaves it.
    EXPECT_EQ(cursor.currentList()->format().indent(), 1);
    EXPECT_TRUE(PriorLevel(cursor));
    EXPECT_FALSE(cursor.currentList());
    EXPECT_EQ(LeftIndentTwips(cursor), 0);

    cursor.setPosition(document.lastBlock().position());
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    // The paragraph is at the margin and in no list, so there is no level left and the answer is
    // false. The selection is dropped all the same.
    EXPECT_FALSE(PriorLevel(cursor));
    EXPECT_FALSE(cursor.hasSelection());
}

TEST(MessageBody, NoColourLeavesEachRunItsFontAndNoColour)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat red;
    red.setForeground(Qt::red);
    red.setFontWeight(QFont::Bold);
    cursor.insertText("bold", red);
    QTextCharFormat blue;
    blue.setForeground(Qt::blue);
    blue.setFontItalic(true);
    cursor.insertText("italic", blue);
    // The selection covers two runs with different formats, and removing the colour must not level
    // out the rest.
    cursor.select(QTextCursor::Document);
    ClearTextColor(cursor);

    const QTextBlock block = document.firstBlock();
    int runs = 0;
    for (auto run = block.begin(); !run.atEnd(); ++run, ++runs)
        EXPECT_FALSE(run.fragment().charFormat().hasProperty(QTextFormat::ForegroundBrush));
    // Had the two runs been given one format, they would have merged into one.
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(block.begin().fragment().charFormat().fontWeight(), QFont::Bold);
    EXPECT_THAT(document.toHtml().toStdString(), testing::Not(testing::HasSubstr("color:")));

    cursor.clearSelection();
    cursor.insertText("more", blue);
    cursor.movePosition(QTextCursor::End);
    // With nothing selected, the call changes the format for the text inserted next, which would
    // otherwise go on in the blue of "more".
    ClearTextColor(cursor);
    cursor.insertText("plain");
    EXPECT_FALSE(cursor.charFormat().hasProperty(QTextFormat::ForegroundBrush));
}

TEST(MessageBody, IndentedParagraphsKeepTheirIndentInTheHtmlBody)
{
    QTextDocument document;
    document.setIndentWidth(IndentStepPixels);
    // The first paragraph holds the very words that the HTML uses for an indent, so a plain search
    // and replace would damage it.
    document.setPlainText("margin-left:0px; -qt-block-indent:1;\nindented");
    QTextCursor cursor(document.lastBlock());
    QTextBlockFormat twoSteps;
    twoSteps.setIndent(2);
    cursor.setBlockFormat(twoSteps);

    const QString html = MessageHtml(document);
    // Two steps of 48 pixels give 96, written as an ordinary margin that mail programs understand.
    EXPECT_EQ(html.count("margin-left:96px;"), 1);
    // The text that looks like a style is text.
    EXPECT_TRUE(html.contains(">margin-left:0px; -qt-block-indent:1;</p>"));
}

TEST(MessageBody, CaseCyclesAndFileTypesAreKeptOnce)
{
    // The second argument is the step of the cycle: 0 capitalizes, 1 gives lower case, 2 gives
    // capitals, and 3 starts again.
    EXPECT_EQ(CycledCase("hELLO", 0), "Hello");
    EXPECT_EQ(CycledCase("Hello", 1), "hello");
    EXPECT_EQ(CycledCase("hello", 2), "HELLO");
    EXPECT_EQ(CycledCase("HELLO", 3), "Hello");

    TFileIcons icons;
    EXPECT_EQ(icons.AddFile("/a/rota.pdf"), 0);
    // The extension alone decides, without regard to case, so this file shares number 0 with the
    // first.
    EXPECT_EQ(icons.AddFile("/b/list.PDF"), 0);
    EXPECT_EQ(icons.AddFile("/b/photo.jpg"), 1);
    EXPECT_EQ(icons.Extensions(), (QStringList{"PDF", "JPG"}));
    // Blanks around the extension are ignored, and an unknown one gives -1.
    EXPECT_EQ(icons.GetImageIndexByExt(" jpg "), 1);
    EXPECT_EQ(icons.GetImageIndexByExt("doc"), -1);
}

TEST(MessageBody, AttachmentIconsShowTheKindOfFile)
{
    // Several extensions share an icon, and capitals make no difference. A name without an
    // extension and one with an unknown extension get the general icon.
    const std::pair<const char*, const char*> cases[] = {
        {"/rotas/June.pdf", "file-earmark-pdf"},     {"photo.JPG", "file-earmark-image"},
        {"budget.xlsx", "file-earmark-spreadsheet"}, {"names.csv", "file-earmark-spreadsheet"},
        {"letter.docx", "file-earmark-word"},        {"letter.odt", "file-earmark-word"},
        {"talk.pptx", "file-earmark-slides"},        {"notes.txt", "file-earmark-text"},
        {"hymn.mp3", "file-earmark-music"},          {"photos.zip", "file-earmark-zip"},
        {"Rota of week 1", "file-earmark"},          {"data.qqqzz", "file-earmark"},
    };
    for (const auto& [file, icon] : cases)
        EXPECT_EQ(FileKindIconName(file), icon) << file;
}

} // namespace
} // namespace harbane::email

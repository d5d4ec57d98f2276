/*
 * Writes, reopens and abandons a signature through its window, then saves and loads one directly
 * with a QTextDocument. Saving leaves an RTF and an HTML file; loading reads the signature back
 * into a document. ShowSignatures blocks until its window is closed, so each test queues the
 * user's steps before calling it and looks at the files afterwards.
 */
#include "common/system/VXFiles.h"
#include "email/signatures/ui/frmEmailSignatures.h"
#include "email/signatures/ui/frmSignatureEditor.h"
#include "tests/support/TestOffice.h"
#include "tests/support/ui/TestWindows.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>

namespace harbane::test {
namespace {

using namespace email;
using testing::AllOf;
using testing::HasSubstr;

void Trigger(QWidget& window, const char* action)
{
    window.findChild<QAction*>(action)->trigger();
}

// As setCurrentIndex does not emit activated, the signal is sent here to make it count as the
// user's choice.
void Choose(QComboBox& box, const QString& text)
{
    box.setCurrentIndex(box.findText(text));
    emit box.activated(box.currentIndex());
}

TEST(Signatures, SavedSignatureOpensInAnOfficeProgramAndCancelKeepsIt)
{
    const TSignaturePaths paths = SetSignaturePaths();
    TUser user;
    user.AtNextWindow([&](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), "Signatures");
        EXPECT_EQ(Find<QTabWidget>(window, "pcSignatures").tabText(0), "Email Signature");
        auto& editor = Find<QTextEdit>(window, "reSignature");
        EXPECT_TRUE(editor.document()->isEmpty()) << "no signature yet";
        EXPECT_EQ(Find<QComboBox>(window, "cbFontSize").currentText(), "11");

        editor.setFocus();
        TypeKeys(window, "Pastor Ann Lee");
        // The text is selected first, so that bold, red and centred apply to what has already been
        // typed.
        editor.selectAll();
        Trigger(window, "actBold");
        Choose(Find<QComboBox>(window, "cbFontColor"), "Red");
        auto& size = Find<QComboBox>(window, "cbFontSize");
        size.lineEdit()->clear();
        // Clearing the box from code does not emit editingFinished, which Qt ties to Return or
        // loss of focus. The size then falls back to 10, not to the 11 shown at the start.
        emit size.lineEdit()->editingFinished();
        EXPECT_EQ(size.currentText(), "10") << "an empty size";
        Trigger(window, "actAlignCenter");
        Click(window, "btnSave");
    });
    ShowSignatures();

    ASSERT_TRUE(QFile::exists(paths.RtfFile) && QFile::exists(paths.HtmlFile));
    EXPECT_THAT(QString::fromUtf8(ReadFileBytes(paths.HtmlFile)).toStdString(), HasSubstr("Pastor Ann Lee"));
    // Converting the RTF shows that another program can read it. Runs of white space become one
    // blank, so a line break in the HTML cannot split the name.
    const QString fromOffice = QString::fromUtf8(ReadFileBytes(ConvertWithOffice(paths.RtfFile, "html"))).simplified();
    EXPECT_THAT(fromOffice.toLower().toStdString(),
                AllOf(HasSubstr("pastor ann lee"), HasSubstr("<b>"), HasSubstr("#ff0000"), HasSubstr("center")));

    const QByteArray saved = ReadFileBytes(paths.RtfFile);
    user.AtNextWindow([&](QWidget& window) {
        auto& editor = Find<QTextEdit>(window, "reSignature");
        EXPECT_EQ(editor.toPlainText(), "Pastor Ann Lee");
        EXPECT_TRUE(window.findChild<QAction*>("actBold")->isChecked()) << "the buttons show the text's format";
        editor.setFocus();
        TypeKeys(window, " and more");
        Click(window, "btnCancel");
    });
    ShowSignatures();
    EXPECT_EQ(ReadFileBytes(paths.RtfFile), saved);
}

TEST(Signatures, DialogOpensAtTheSizeItWasLeftWith)
{
    TUser user;
    user.AtNextWindow([&](QWidget& window) {
        window.resize(700, 520);
        // Cancel is used on purpose: the size has to be kept even when the signature is not saved.
        Click(window, "btnCancel");
    });
    ShowSignatures();
    user.AtNextWindow([&](QWidget& window) {
        EXPECT_EQ(window.size(), QSize(700, 520));
        Click(window, "btnCancel");
    });
    ShowSignatures();
}

TEST(Signatures, EmptySignatureWritesBothFilesAndLoadsEmpty)
{
    const TSignaturePaths paths{TestFolder() + "sig/a.rtf", TestFolder() + "sig/a.html"};
    QTextDocument document;
    SaveSignature(paths, document);
    EXPECT_TRUE(QFile::exists(paths.RtfFile) && QFile::exists(paths.HtmlFile));

    // The old text shows that loading an empty signature replaces the document's content and does
    // not just add nothing.
    document.setPlainText("left over");
    LoadSignature(paths, document);
    EXPECT_TRUE(document.toPlainText().isEmpty());
    LoadSignature({TestFolder() + "missing.rtf", {}}, document);
    EXPECT_TRUE(document.isEmpty());
}

} // namespace
} // namespace harbane::test

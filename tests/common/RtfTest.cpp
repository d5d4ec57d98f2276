/*
 * Checks that RTF written from a QTextDocument is read back with its text and formatting, that an
 * office program can exchange it with us, and that foreign or damaged input yields just its
 * readable text.
 */
#include "common/text/VXRtf.h"
#include "tests/support/Test.h"
#include "tests/support/TestOffice.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace harbane {
namespace {

using namespace test;

// Braces and the backslash are RTF's own syntax and need escaping. The Cyrillic letters and the
// emoji go beyond a single-byte code page, and the emoji needs two UTF-16 units.
constexpr char Letter[] =
    R"(<p align="center" style="font-family: Carlito; font-size: 14pt"><b>Zoë {Дмитрий} \ 😀</b></p>
<p style="margin-left: 40px; text-indent: 20px"><i>soft</i> <u>line</u> <font color="#c80000">red</font></p>
<ol><li>first<ul><li>inner</li></ul></li><li>second</li></ol>)";

TEST(Rtf, WhatIsWrittenIsReadBack)
{
    QTextDocument original;
    original.setHtml(Letter);
    QTextDocument read;
    ReadRtf(WriteRtf(original), read);

    EXPECT_EQ(read.toPlainText(), original.toPlainText());
    const QTextCursor title = read.find("Zoë");
    EXPECT_EQ(title.blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(title.charFormat().font().family(), "Carlito");
    EXPECT_EQ(title.charFormat().fontPointSize(), 14);
    EXPECT_EQ(title.charFormat().fontWeight(), QFont::Bold);
    EXPECT_TRUE(read.find("soft").charFormat().fontItalic());
    // RTF measures in twips, so the 40 pixels must survive a conversion in both directions.
    EXPECT_EQ(read.find("soft").blockFormat().leftMargin(), 40);
    EXPECT_EQ(read.find("soft").blockFormat().textIndent(), 20);
    EXPECT_TRUE(read.find("line").charFormat().fontUnderline());
    EXPECT_EQ(read.find("red").charFormat().foreground().color(), QColor(200, 0, 0));
    const QTextCursor second = read.find("second");
    ASSERT_TRUE(second.currentList() && read.find("inner").currentList());
    // The number 2 shows that the nested list did not restart the outer one.
    EXPECT_EQ(second.currentList()->itemText(second.block()), "2.");
    EXPECT_EQ(read.find("inner").currentList()->format().indent(), 2);
}

TEST(Rtf, AWordProcessorReadsOursAndWeReadItsOwn)
{
    QTextDocument document;
    document.setHtml(Letter);
    const QString text = document.toPlainText();
    // The office program reads our file and writes it anew as RTF, so what is read next is its own
    // way of writing.
    QFile again(ConvertWithOffice(WriteTestFile("letter.rtf", WriteRtf(document)), "rtf"));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    ReadRtf(again.readAll(), document);

    EXPECT_EQ(document.toPlainText(), text);
    const QTextCursor second = document.find("second");
    ASSERT_TRUE(second.currentList());
    EXPECT_EQ(second.currentList()->itemText(second.block()), "2.");
}

TEST(Rtf, OnlyTheTextOfForeignAndDamagedFilesIsRead)
{
    const std::pair<QByteArray, QString> cases[] = {
        {R"({\rtf1 caf\'e9\par\par \uc2\u1044??x\tab y\line z\par})", "café\n\nДx\ty\nz"},
        {R"({\rtf1{\fonttbl{\f1\fcharset204 Arial;}}\f1 \'c4\'e0})", "Да"},
        {R"({\rtf1 a{\field{\*\fldinst INCLUDETEXT "/etc/passwd"}{\fldrslt b}}{\object{\objdata 01}}c})", "abc"},
        {R"({\rtf1 a{\pict\bin3 }}}}b{\*\unknown x}})", "ab"},
        {R"({\rtf1 a\cf99\f7\fs-4 b{\b c\)", "abc"},
        {"{\\rtf1 a" + QByteArray(100'000, '{') + "deep" + QByteArray(100'000, '}') + "b}", "ab"},
        {"Plain {text}", "Plain {text}"},
    };
    // Unknown colours and fonts, missing closing braces and 100,000 nested groups must neither
    // stop the reader nor lose the text around them. Input without an RTF header is taken as plain
    // text, braces included.
    for (const auto& [rtf, text] : cases) {
        QTextDocument document;
        ReadRtf(rtf, document);
        EXPECT_EQ(document.toPlainText(), text);
    }
}

} // namespace
} // namespace harbane

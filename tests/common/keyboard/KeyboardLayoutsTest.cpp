/*
 * Checks the keyboard layouts without showing a window. The bytes of Sample go through Read into a
 * layout, which is compared field by field, written back, cut short and asked for its variants.
 * Layout text goes through ParseLayoutText, and finished layouts are looked up in TKeyboardLayouts
 * by type and language, then measured with ArrangeKeys. Most lookups use the shared instance
 * through Shipped; the test that adds a layout works on a registry of its own, so the others do
 * not see it.
 */
#include "common/keyboard/VXKeyboardLayouts.h"

#include "common/keyboard/VXKeyGeometry.h"
#include "common/keyboard/VXKeyVariants.h"
#include "common/keyboard/VXTypist.h"
#include "common/keyboard/format/VXLayoutStream.h"
#include "common/keyboard/format/VXLayoutText.h"
#include "common/system/VXErrors.h"
#include "tests/support/Test.h"

#include <QBuffer>
#include <QRegion>

namespace harbane {
namespace {

/// One key that uses every field, put together by hand.
const QByteArray Sample = QByteArray::fromHex("01 024e00 025400"                   // version, name, type
                                              "5003 0601 2602 b400 0000 0000 3000" // sizes
                                              "0100 0464006500 024400"             // languages
                                              "0100 00 02 0100"                    // a row of one key
                                              "024b00 03 ffff 0e00"                // caption, picture, codes
                                              "0200 1100 ffff 4300 ffff"           // Ctrl and C
                                              "4e00 5c00 01 04 03 0700"            // size, margins, flags, group
                                              "00 025000 0c00"                     // names, font
                                              "0200"                               // modifier variants
                                              "023200 ffff 3c00 ff 026d00 0a00 00 0000"
                                              "023100 ffff 3b00 ff 026d00 0a00 0464006500"
                                              "0100 024100 ffff 3d00 ff 0a640065002d0041005400"
                                              "0100" // language variants
                                              "024600 ffff ffff 0100 0900 ffff ff 0466007200");

// Takes its bytes by value because QBuffer wants a pointer to a QByteArray it may change. The copy
// lives until the call returns, so it outlasts the stream that reads from it.
TVirtualKeyLayout Read(QByteArray bytes)
{
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    return ReadLayout(stream);
}

// Dereferences the lookup at once, so it may be called just for a type that has a layout: BestFor
// answers null for an unknown one. The reference points into the shared instance.
const TVirtualKeyLayout& Shipped(const QString& type, const QString& language)
{
    return *TKeyboardLayouts::Instance().BestFor(type, language);
}

TEST(KeyboardLayouts, BinaryFormKeepsEveryFieldInItsPlace)
{
    const TVirtualKeyLayout layout = Read(Sample);
    EXPECT_EQ(layout.KeyboardType, "T");
    // QRect serves as a bundle of four numbers here, so that one comparison covers them.
    EXPECT_EQ(QRect(layout.Width, layout.Height, layout.MinWidth, layout.MinHeight), QRect(848, 262, 550, 180));
    const TVirtualKey& key = layout.Keys.at(0).Keys.at(0);
    EXPECT_EQ(key.Codes(), (TKeyCodes{-1, 14}));
    EXPECT_EQ(QRect(key.LeftMargin, key.RightMargin, key.Width, key.Height), QRect(1, 4, 78, 92));
    EXPECT_EQ(key.GroupIndex, 7);
    EXPECT_EQ(key.PublishedName, "P");
    EXPECT_EQ(key.Modifiers.at(0).Caption, "1") << "variants are stored last first";
    // The round trip also covers the fields not compared above. It could not stand alone: a reader
    // and a writer that agreed on the same wrong place would pass it.
    EXPECT_EQ(WriteLayout(layout), Sample);
}

TEST(KeyboardLayouts, ShortOrForeignStreamGivesAnEmptyLayout)
{
    // Tries each cut from the empty stream to one byte short of the whole. An empty type is how a
    // caller recognises a failed read.
    for (int length = 0; length < Sample.size(); ++length)
        EXPECT_EQ(Read(Sample.left(length)).KeyboardType, "") << length;
    // Changes the version byte and keeps the rest, so nothing but the version can cause the
    // refusal.
    EXPECT_TRUE(Read('\2' + Sample.mid(1)).Keys.empty());
}

TEST(KeyboardLayouts, VariantsGoByModifierAndLanguage)
{
    const TVirtualKey key = Read(Sample).Keys.at(0).Keys.at(0);
    EXPECT_EQ(ResolveKey(key, "en-US").Caption, "K");
    EXPECT_EQ(ResolveKey(key, "fr-FR").Caption, "F");
    EXPECT_EQ(ResolveKey(key, "fr-FR").KeyImage, TKeyImage::None);
    // One modifier gives three answers by language: 60 for en-US, 59 for de-DE and 61 for de-AT.
    // Two countries that share a language can therefore differ.
    EXPECT_EQ(ResolveKey(key, "en-US", {"m"}).ScanCode, 60);
    EXPECT_EQ(ResolveKey(key, "de-DE", {"m"}).ScanCode, 59);
    EXPECT_EQ(ResolveKey(key, "de-AT", {"m"}).ScanCode, 61);

    TTypist typist(TKeymap::Named("us"));
    typist.KeyDown(key);
    // Ctrl stands before C in the key's codes, so C is the second stroke, at index 1, and must
    // carry Ctrl as its modifier.
    const TKeyStroke chord = typist.TakeStrokes().at(1);
    EXPECT_EQ(chord.Key, Qt::Key_C);
    EXPECT_EQ(chord.Modifiers, Qt::ControlModifier);
}

TEST(KeyboardLayouts, MistakeInTheTextNamesItsLine)
{
    // A correct first line precedes each mistake, so the message has to count lines from 1 and
    // name the second. A width of 70000 is a proper number that does not fit into 16 bits.
    for (const char* line : {"key scan=1 strech", "key width=70000", "key picture=cat", "size 848", "in de", "kye"}) {
        EXPECT_THAT([&] { ParseLayoutText(QString("row 0 2\n") + line); },
                    testing::ThrowsMessage<EConvertError>(testing::StartsWith("Line 2: ")))
            << line;
    }
}

TEST(KeyboardLayouts, EachSystemLayoutGetsItsArrangement)
{
    // Keys in each row. The two shapes differ in the fourth row alone, 14 keys against 15.
    const std::vector<size_t> us{15, 15, 13, 14, 8};
    const std::vector<size_t> european{15, 15, 13, 15, 8};
    const std::tuple<const char*, const char*, std::vector<size_t>> cases[] = {
        {"Standard", "us", us},           {"Standard", "latam", us},
        {"Standard", "be", us},           {"Standard", "ara", us},
        {"Standard", "gb", european},     {"Standard", "es", european},
        {"Standard", "ch", european},     {"Standard", "jp", {16, 15, 13, 15, 11}},
        {"NumPad", "de", {4, 4, 3, 4, 2}}};
    for (const auto& [type, system, expected] : cases) {
        // The same typist supplies the language for the lookup and the meaning of each key, so the
        // arrangement and its captions are checked as a pair.
        const TTypist typist(TKeymap::Named(system));
        std::vector<size_t> rows;
        for (const TVirtualKeys& row : Shipped(type, typist.Language()).Keys) {
            rows.push_back(row.Keys.size());
            for (const TVirtualKey& key : row.Keys) {
                const TKeyMeaning meaning = typist.Meaning(key);
                EXPECT_TRUE(!meaning.Caption.isEmpty() || meaning.KeyImage != TKeyImage::None)
                    << system << " has a blank key " << key.ScanCode;
            }
        }
        EXPECT_EQ(rows, expected) << system;
    }
    // The type is compared with regard to case, and a type that is not found gives null, not some
    // other layout.
    EXPECT_EQ(TKeyboardLayouts::Instance().BestFor("standard", "en-US"), nullptr);
}

TEST(KeyboardLayouts, LaterLayoutWinsItsLanguagesButNotItsType)
{
    TKeyboardLayouts layouts;
    layouts.LoadFromResourceName("STANDARD102KEYBOARD");
    QBuffer own;
    // LoadFromStream reads the binary form, so the text is parsed and written first. The data must
    // be set before the buffer is opened, since QBuffer ignores setData while open.
    own.setData(WriteLayout(ParseLayoutText("layout Own Standard\nlanguage de German")));
    own.open(QIODevice::ReadOnly);
    layouts.LoadFromStream(own);

    EXPECT_EQ(layouts.BestFor("Standard", "de-DE")->KeyboardName, "Own");
    // Own names German alone, so Korean stays with the layout loaded earlier although Own came
    // last.
    EXPECT_EQ(layouts.BestFor("Standard", "ko-KR")->KeyboardName, "Standard102");
}

TEST(KeyboardLayouts, KeysFillTheKeyboardWithoutOverlapAtAnySize)
{
    for (const TVirtualKeyLayout* layout : {&Shipped("Standard", "en"), &Shipped("Standard", "de"),
                                            &Shipped("Standard", "ja"), &Shipped("NumPad", "en")}) {
        // A width such as 1567 cannot be shared evenly by 15 keys, so rounding must leave neither
        // a gap nor an overlap.
        for (const QSize size : {QSize(550, 191), QSize(848, 262), QSize(1567, 403)}) {
            QRegion covered;
            for (const TKeyboardButton& button : ArrangeKeys(*layout, size)) {
                // Has to come before the button is added, or each button would meet itself. The
                // comparison after the loop then finds gaps and anything that sticks out.
                EXPECT_FALSE(covered.intersects(button.Bounds));
                covered += button.Bounds;
            }
            EXPECT_EQ(covered, QRegion(QRect({0, 0}, size))) << qPrintable(layout->KeyboardName);
        }
    }
}

} // namespace
} // namespace harbane

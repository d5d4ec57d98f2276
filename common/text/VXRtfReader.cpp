#include "common/text/VXRtf.h"

#include "common/system/VXCodePage.h"
#include "common/text/VXRtfTokens.h"

#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <map>

namespace harbane {
namespace {

constexpr int WesternCodePage = 1252;
constexpr size_t DeepestGroup = 200;

/// Where a group's text goes.
enum class TDestination { Body, Fonts, Colors, ListMarker, Skipped };

const QHash<QByteArrayView, TDestination> Destinations{
    {"fonttbl", TDestination::Fonts},     {"colortbl", TDestination::Colors},
    {"pntext", TDestination::ListMarker}, {"listtext", TDestination::ListMarker},
    {"*", TDestination::Skipped},         {"stylesheet", TDestination::Skipped},
    {"info", TDestination::Skipped},      {"pict", TDestination::Skipped},
    {"object", TDestination::Skipped},    {"fldinst", TDestination::Skipped},
    {"footnote", TDestination::Skipped},  {"header", TDestination::Skipped},
    {"headerl", TDestination::Skipped},   {"headerr", TDestination::Skipped},
    {"headerf", TDestination::Skipped},   {"footer", TDestination::Skipped},
    {"footerl", TDestination::Skipped},   {"footerr", TDestination::Skipped},
    {"footerf", TDestination::Skipped},   {"shp", TDestination::Skipped},
    {"listtable", TDestination::Skipped}, {"listoverridetable", TDestination::Skipped}};

const QHash<QByteArrayView, char16_t> Characters{{"line", QChar::LineSeparator},
                                                 {"tab", u'\t'},
                                                 {"cell", u'\t'},
                                                 {"~", QChar::Nbsp},
                                                 {"_", u'-'},
                                                 {"emdash", u'—'},
                                                 {"endash", u'–'},
                                                 {"bullet", u'•'},
                                                 {"lquote", u'‘'},
                                                 {"rquote", u'’'},
                                                 {"ldblquote", u'“'},
                                                 {"rdblquote", u'”'}};

const QHash<QByteArrayView, Qt::Alignment> Alignments{
    {"ql", Qt::AlignLeft}, {"qc", Qt::AlignHCenter}, {"qr", Qt::AlignRight}, {"qj", Qt::AlignJustify}};

const QHash<QByteArrayView, QTextFormat::Property> Lengths{{"li", QTextFormat::BlockLeftMargin},
                                                           {"ri", QTextFormat::BlockRightMargin},
                                                           {"fi", QTextFormat::TextIndent},
                                                           {"sb", QTextFormat::BlockTopMargin},
                                                           {"sa", QTextFormat::BlockBottomMargin}};

const QHash<int, int> CodePageOfCharset{{128, 932},  {129, 949},  {134, 936},  {136, 950},  {161, 1253}, {162, 1254},
                                        {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251}, {238, 1250}};

/// Every writer spells out an item's marker for readers that know no list tables, and that tells the list's style.
QTextListFormat::Style ListStyleOf(const QString& marker, int level)
{
    const QString text = marker.trimmed().remove(u'(');
    if (!text.isEmpty() && text[0].isDigit())
        return QTextListFormat::ListDecimal;
    if (text.size() < 2 || !text[0].isLetter())
        return QTextListFormat::Style(QTextListFormat::ListDisc - level % 3);
    if (text[0].toLower() == u'i')
        return text[0].isUpper() ? QTextListFormat::ListUpperRoman : QTextListFormat::ListLowerRoman;
    return text[0].isUpper() ? QTextListFormat::ListUpperAlpha : QTextListFormat::ListLowerAlpha;
}

class TRtfReader
{
public:
    explicit TRtfReader(QTextDocument& document) : FCursor(&document) {}

    void Read(QByteArrayView rtf)
    {
        using enum TRtfToken::TKind;
        FCursor.beginEditBlock();
        size_t tooDeep = 0;
        for (TRtfToken token = TakeRtfToken(rtf); token.Kind != End; token = TakeRtfToken(rtf)) {
            if (token.Kind != Byte)
                FlushBytes();
            if (token.Kind == GroupStart && FOuter.size() == DeepestGroup) {
                ++tooDeep;
            } else if (tooDeep > 0) {
                tooDeep -= token.Kind == GroupEnd;
            } else if (token.Kind == GroupStart) {
                FOuter.push_back(FState);
            } else if (token.Kind == GroupEnd) {
                if (FOuter.size() <= 1)
                    break;
                FState = FOuter.back();
                FOuter.pop_back();
                FStandIns = 0;
            } else if (FStandIns > 0) {
                --FStandIns;
            } else if (token.Kind == Byte) {
                FBytes += token.Byte;
            } else if (FState.Destination != TDestination::Skipped) {
                Obey(token.Word, token.Parameter);
            }
        }
        FlushBytes();
        if (FParagraphOpen)
            EndParagraph();
        FCursor.endEditBlock();
    }

private:
    struct TFontEntry
    {
        QString Name;
        int CodePage = 0;
    };

    struct TState
    {
        TDestination Destination = TDestination::Body;
        QTextCharFormat Characters;
        QTextBlockFormat Paragraph;
        std::optional<int> Font;
        int List = 0;
        int ListLevel = 0;
        int StandInLength = 1; ///< how many characters follow each Unicode one, for older readers
    };

    void Obey(QByteArrayView word, std::optional<int> parameter)
    {
        const int value = parameter.value_or(0);
        if (Destinations.contains(word))
            FState.Destination = Destinations[word];
        else if (Characters.contains(word))
            AddText(QChar(Characters[word]));
        else if (word == "u") {
            AddText(QChar(char16_t(value)));
            FStandIns = FState.StandInLength;
        } else if (word == "uc")
            FState.StandInLength = value;
        else if (word == "ansicpg")
            FCodePage = value;
        else if (word == "deff")
            FDefaultFont = value;
        else if (word == "f")
            FState.Font = value;
        else if (word == "fcharset")
            Font().CodePage = CodePageOfCharset.value(value);
        else if (word == "red" || word == "green" || word == "blue")
            FColor = FColor.value_or(0) | (value & 0xFF) << (word == "red" ? 16 : word == "green" ? 8 : 0);
        else if (FState.Destination == TDestination::Body && !ParagraphControl(word, value))
            CharacterControl(word, value, parameter != 0);
    }

    bool ParagraphControl(QByteArrayView word, int value)
    {
        if (word == "par" || word == "row" || word == "\n" || word == "\r") {
            EndParagraph();
        } else if (word == "pard") {
            FState.Paragraph = {};
            FState.List = FState.ListLevel = 0;
        } else if (Alignments.contains(word)) {
            FState.Paragraph.setAlignment(Alignments[word]);
        } else if (Lengths.contains(word)) {
            FState.Paragraph.setProperty(Lengths[word], std::clamp(value, -31680, 31680) / 15.0);
        } else if (word == "ls") {
            FState.List = value;
        } else if (word == "ilvl") {
            FState.ListLevel = std::clamp(value, 0, 8);
        } else {
            return false;
        }
        return true;
    }

    void CharacterControl(QByteArrayView word, int value, bool on)
    {
        QTextCharFormat& format = FState.Characters;
        if (word == "plain") {
            format = {};
            FState.Font.reset();
        } else if (word == "b")
            format.setFontWeight(on ? QFont::Bold : QFont::Normal);
        else if (word == "i")
            format.setFontItalic(on);
        else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "ulnone")
            format.setFontUnderline(on && word != "ulnone");
        else if (word == "strike")
            format.setFontStrikeOut(on);
        else if (word == "super" || word == "sub")
            format.setVerticalAlignment(word == "sub" ? QTextCharFormat::AlignSubScript
                                                      : QTextCharFormat::AlignSuperScript);
        else if (word == "nosupersub")
            format.setVerticalAlignment(QTextCharFormat::AlignNormal);
        else if (word == "fs")
            format.setFontPointSize(std::clamp(value, 2, 3276) / 2.0);
        else if (word == "cf" || word == "highlight" || word == "chcbpat") {
            const int property = word == "cf" ? QTextFormat::ForegroundBrush : QTextFormat::BackgroundBrush;
            const std::optional<QRgb> color = FColors.value(value);
            format.setProperty(property, color ? QVariant(QBrush(QColor(*color))) : QVariant());
        }
    }

    TFontEntry& Font() { return FFonts[FState.Font.value_or(FDefaultFont)]; }

    QTextCharFormat CharacterFormat()
    {
        QTextCharFormat format = FState.Characters;
        if (const QString name = Font().Name.section(u';', 0, 0).trimmed(); !name.isEmpty())
            format.setFontFamilies({name});
        if (!format.hasProperty(QTextFormat::FontPointSize))
            format.setFontPointSize(12);
        return format;
    }

    void FlushBytes()
    {
        if (FBytes.isEmpty())
            return;
        const QByteArray bytes = std::exchange(FBytes, {});
        const int codePage = Font().CodePage != 0 ? Font().CodePage : FCodePage;
        if (codePage != WesternCodePage)
            if (QStringDecoder decoder(("cp" + QByteArray::number(codePage)).constData()); decoder.isValid())
                return AddText(decoder(bytes));
        AddText(FromAnsi(bytes));
    }

    void AddText(const QString& text)
    {
        switch (FState.Destination) {
        case TDestination::Body:
            OpenParagraph();
            FCursor.insertText(text, CharacterFormat());
            break;
        case TDestination::Fonts:
            Font().Name += text;
            break;
        case TDestination::Colors:
            for (qsizetype entries = text.count(u';'); entries > 0; --entries)
                FColors.append(std::exchange(FColor, std::nullopt));
            break;
        case TDestination::ListMarker:
            FMarker += text;
            break;
        case TDestination::Skipped:
            break;
        }
    }

    void OpenParagraph()
    {
        if (FParagraphOpen)
            return;
        if (FParagraphs++ > 0)
            FCursor.insertBlock(QTextBlockFormat());
        FCursor.setBlockCharFormat(CharacterFormat());
        FParagraphOpen = true;
    }

    /// A paragraph's format is the one in force at its end.
    void EndParagraph()
    {
        OpenParagraph();
        QTextBlockFormat format = FState.Paragraph;
        const bool isItem = FState.List != 0 || !FMarker.isEmpty();
        if (isItem) {
            format.clearProperty(QTextFormat::BlockLeftMargin);
            format.clearProperty(QTextFormat::TextIndent);
        }
        FCursor.setBlockFormat(format);
        if (isItem)
            AddToList();
        else
            FLists.erase({0, 0});
        FMarker.clear();
        FParagraphOpen = false;
    }

    /// Lists of the older kind have no number, and end at the first paragraph that is no item of their style.
    void AddToList()
    {
        const std::pair key{FState.List, FState.ListLevel};
        FLists.erase(FLists.upper_bound(key), FLists.upper_bound({FState.List, 9}));
        QTextListFormat format;
        format.setStyle(ListStyleOf(FMarker, FState.ListLevel));
        format.setIndent(FState.ListLevel + 1);

        const auto isNumbered = [](const QTextListFormat& list) {
            return list.style() <= QTextListFormat::ListDecimal;
        };
        QTextList*& list = FLists[key];
        if (list && isNumbered(list->format()) == isNumbered(format))
            list->add(FCursor.block());
        else
            list = FCursor.createList(format);
    }

    QTextCursor FCursor;
    TState FState;
    std::vector<TState> FOuter;
    QByteArray FBytes;
    int FStandIns = 0;
    int FCodePage = WesternCodePage;
    int FDefaultFont = 0;
    QHash<int, TFontEntry> FFonts;
    QList<std::optional<QRgb>> FColors;
    std::optional<QRgb> FColor;
    int FParagraphs = 0;
    bool FParagraphOpen = false;
    QString FMarker;
    std::map<std::pair<int, int>, QTextList*> FLists;
};

} // namespace

bool IsRtf(QByteArrayView bytes)
{
    return bytes.trimmed().startsWith("{\\rtf");
}

void ReadRtf(QByteArrayView bytes, QTextDocument& document)
{
    document.clear();
    if (IsRtf(bytes))
        TRtfReader(document).Read(bytes.trimmed());
    else
        document.setPlainText(DecodeTextFile(bytes));
}

} // namespace harbane

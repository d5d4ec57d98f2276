#include "common/keyboard/format/VXLayoutText.h"

#include "common/system/VXErrors.h"

#include <QProcess>
#include <QStringList>

#include <utility>

namespace harbane {
namespace {

/// The words of one line. Each is taken once, so whatever is left over is a mistake.
class TWords
{
public:
    explicit TWords(const QString& line) : FWords(QProcess::splitCommand(line)) {}

    /// Takes the next words, in order.
    void Next(auto&... fields) { (Convert(TakeFirst(), fields), ...); }

    /// Takes "name=value", if the line has it.
    void Option(const QString& name, auto& field)
    {
        const auto word = std::ranges::find_if(FWords, [&](const QString& w) { return w.startsWith(name + '='); });
        if (word == FWords.end())
            return;
        Convert(word->mid(name.size() + 1), field);
        FWords.erase(word);
    }

    bool Flag(const QString& name) { return FWords.removeOne(name); }

    void ExpectEnd() const
    {
        if (!FWords.isEmpty())
            throw EConvertError(QString("\"%1\" is not expected here.").arg(FWords.first()));
    }

private:
    QString TakeFirst()
    {
        if (FWords.isEmpty())
            throw EConvertError("A value is missing.");
        return FWords.takeFirst();
    }

    static void Convert(const QString& word, QString& text) { text = word; }

    template <std::integral T>
    static void Convert(const QString& word, T& number)
    {
        bool valid = false;
        const int value = word.toInt(&valid);
        if (!valid || !std::in_range<T>(value))
            throw EConvertError(QString("\"%1\" is not a number that fits here.").arg(word));
        number = static_cast<T>(value);
    }

    static void Convert(const QString& word, TKeyImage& image)
    {
        const QStringList names{"tab", "shift", "enter", "backspace", "up", "down", "left", "right", "short-enter"};
        if (!names.contains(word))
            throw EConvertError(QString("There is no picture \"%1\".").arg(word));
        image = static_cast<TKeyImage>(names.indexOf(word));
    }

    QStringList FWords;
};

auto& Last(auto& items, const char* what)
{
    if (items.empty())
        throw EConvertError(QString("A %1 has to come first.").arg(what));
    return items.back();
}

void ReadMeaning(TWords& words, TKeyMeaning& meaning)
{
    words.Option("vk", meaning.Vk);
    words.Option("scan", meaning.ScanCode);
    words.Option("caption", meaning.Caption);
    words.Option("picture", meaning.KeyImage);
}

void ReadKey(TWords& words, TVirtualKey& key)
{
    ReadMeaning(words, key);
    words.Option("width", key.Width);
    words.Option("height", key.Height);
    words.Option("font", key.FontSize);
    words.Option("modifier", key.ModifierName);
    words.Option("group", key.GroupIndex);
    words.Option("published", key.PublishedName);
    key.Flags = (words.Flag("stretch") ? kfStretch : 0) | (words.Flag("toggle") ? kfToggle : 0);
}

void AddVariant(TVirtualKey& key, const QString& modifierName, int scanCode)
{
    TKeyModifier& variant = key.Modifiers.emplace_back();
    variant.ModifierName = modifierName;
    variant.ScanCode = static_cast<qint16>(scanCode);
}

/// A run of keys whose characters come from the system's layout.
void ReadCharacters(TWords& words, TVirtualKeys& row)
{
    constexpr int ScanCodeOfF1 = 59;
    quint8 first = 0;
    words.Next(first);
    quint8 last = first;
    words.Option("to", last);
    const bool functionKeys = words.Flag("fn");

    for (int index = 0; index <= last - first; ++index) {
        TVirtualKey& key = row.Keys.emplace_back();
        key.ScanCode = static_cast<qint16>(first + index);
        if (functionKeys) {
            AddVariant(key, "fn", ScanCodeOfF1 + index);
            key.Modifiers.back().Caption = QString("F%1").arg(index + 1);
            key.Modifiers.back().FontSize = 10;
        }
        AddVariant(key, "caps", key.ScanCode);
    }
}

void ReadLine(TWords words, TVirtualKeyLayout& layout)
{
    QString statement;
    words.Next(statement);
    if (statement == "layout") {
        words.Next(layout.KeyboardName, layout.KeyboardType);
    } else if (statement == "size") {
        words.Next(layout.Width, layout.Height);
    } else if (statement == "minimum") {
        words.Next(layout.MinWidth, layout.MinHeight);
    } else if (statement == "language") {
        TLayoutLanguage& entry = layout.Languages.emplace_back();
        words.Next(entry.Language, entry.Name);
    } else if (statement == "row") {
        TVirtualKeys& row = layout.Keys.emplace_back();
        words.Next(row.TopMargin, row.BottomMargin);
    } else if (statement == "key") {
        ReadKey(words, Last(layout.Keys, "row").Keys.emplace_back());
    } else if (statement == "characters") {
        ReadCharacters(words, Last(layout.Keys, "row"));
    } else if (statement == "in") {
        TKeyLanguage& variant = Last(Last(layout.Keys, "row").Keys, "key").Languages.emplace_back();
        words.Next(variant.Language);
        ReadMeaning(words, variant);
    } else {
        throw EConvertError(QString("There is no statement \"%1\".").arg(statement));
    }
    words.ExpectEnd();
}

} // namespace

TVirtualKeyLayout ParseLayoutText(const QString& text)
{
    TVirtualKeyLayout layout;
    int number = 0;
    for (const QString& rawLine : text.split('\n')) {
        ++number;
        const QString line = rawLine.section('#', 0, 0).trimmed();
        try {
            if (!line.isEmpty())
                ReadLine(TWords(line), layout);
        } catch (const EConvertError& error) {
            throw EConvertError(QString("Line %1: %2").arg(number).arg(error.Message()));
        }
    }
    for (TVirtualKeys& row : layout.Keys) {
        if (row.Keys.empty())
            throw EConvertError("A row has no keys.");
        row.Keys.front().LeftMargin = 0;
        row.Keys.back().RightMargin = 0;
    }
    return layout;
}

} // namespace harbane

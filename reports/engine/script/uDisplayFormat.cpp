/*
 * Turns script values into text by a display format. A number pattern is split into up to three
 * sections of prefix, digit places and the text after them. The number's sign picks a section, the
 * number is rounded to that section's decimals, and its digits are then laid into the places. A
 * value that does not suit the format falls back to its plain text.
 */
#include "reports/engine/script/uDisplayFormat.h"

#include "common/text/VXDates.h"

#include <cmath>

namespace harbane::reports {
namespace {

/// One section of a number pattern, read once.
struct TNumberPattern
{
    /// A place for a digit, and the plain text after it.
    struct TPlace
    {
        bool IsRequired = false;
        QString After;
    };

    QString Prefix;
    std::vector<TPlace> Whole;
    std::vector<TPlace> Fraction;
    bool HasPoint = false;
    bool GroupsThousands = false;

    // Plain text belongs to the latest place so far, or to the prefix when there is none yet, so
    // it keeps its position among the digits.
    QString& LastText()
    {
        return !Fraction.empty() ? Fraction.back().After : Whole.empty() ? Prefix : Whole.back().After;
    }
    bool HasDigits() const { return !Whole.empty() || !Fraction.empty(); }
    bool IsEmpty() const { return !HasDigits() && Prefix.isEmpty(); }
};

bool IsPlace(QChar character)
{
    return character == u'0' || character == u'#';
}

std::vector<TNumberPattern> ParseSections(const QString& pattern)
{
    std::vector<TNumberPattern> sections(1);
    QChar quote;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        TNumberPattern& section = sections.back();
        const QChar character = pattern[i];
        const bool beforeDigit = i + 1 < pattern.size() && IsPlace(pattern[i + 1]);
        const bool afterDigit = i > 0 && IsPlace(pattern[i - 1]);
        if (!quote.isNull()) {
            if (character == quote)
                quote = {};
            else
                section.LastText() += character;
        } else if (character == u'"' || character == u'\'') {
            quote = character;
        } else if (character == u';') {
            if (sections.size() == 3)
                break;
            sections.emplace_back();
        } else if (IsPlace(character)) {
            (section.HasPoint ? section.Fraction : section.Whole).push_back({character == u'0'});
        } else if (character == u'.' && !section.HasPoint && beforeDigit) {
            // A point counts only with a digit place right after it; the one in "0." stays plain
            // text.
            section.HasPoint = true;
        } else if (character == u',' && (beforeDigit || afterDigit)) {
            section.GroupsThousands = true;
        } else {
            section.LastText() += character;
        }
    }
    return sections;
}

QString WholePart(const TNumberPattern& pattern, QString digits)
{
    // Pads to the leftmost required place: "#00" has two places from there, so 5 becomes 05. A
    // lone 0 is dropped first, so "#.00" shows 0.5 as .50.
    const auto firstRequired = std::ranges::find(pattern.Whole, true, &TNumberPattern::TPlace::IsRequired);
    digits = (digits == u"0" ? QString() : digits).rightJustified(pattern.Whole.end() - firstRequired, '0');

    // Digits and places line up at the decimal point; digits for which there is no place go before the first.
    QString text;
    const qsizetype places = std::ssize(pattern.Whole);
    // For 1234567 in "#,##0", left starts at 7, and commas follow the digits at 7 and 4, giving
    // 1,234,567.
    for (qsizetype left = std::max(places, digits.size()); left > 0; --left) {
        if (left <= digits.size()) {
            text += digits[digits.size() - left];
            if (pattern.GroupsThousands && left > 1 && left % 3 == 1)
                text += ',';
        }
        if (left <= places)
            text += pattern.Whole[places - left].After;
    }
    return text;
}

QString FractionPart(const TNumberPattern& pattern, QString digits)
{
    digits = digits.leftJustified(std::ssize(pattern.Fraction), '0');
    // After the padding there is one digit for each place, so the last digit's index is also its
    // place. "0.0#" cuts 50 to 5 and then stops at the required place.
    while (digits.endsWith('0') && !pattern.Fraction[digits.size() - 1].IsRequired)
        digits.chop(1);

    QString text = digits.isEmpty() ? QString() : QStringLiteral(".");
    for (qsizetype i = 0; i < std::ssize(pattern.Fraction); ++i)
        text += digits.mid(i, 1) + pattern.Fraction[i].After;
    return text;
}

/// The digits of the number as the pattern rounds it, without a sign.
QString Digits(const TValue& number, const TNumberPattern& pattern)
{
    // Integers keep all their digits this way; a double holds each whole number only up to 2^53.
    if (number.Kind() == TValueKind::Integer)
        return number.ToText().remove('-');
    const int decimals = int(std::min<size_t>(pattern.Fraction.size(), 15));
    return QString::number(std::abs(RoundTo(number.ToReal(), decimals)), 'f', decimals);
}

QString Fill(const TNumberPattern& pattern, const QString& digits)
{
    if (!pattern.HasDigits())
        return pattern.Prefix;
    const qsizetype point = digits.indexOf('.');
    return pattern.Prefix + WholePart(pattern, digits.left(point))
           + FractionPart(pattern, point < 0 ? QString() : digits.sliced(point + 1));
}

} // namespace

// Negative decimals round left of the point: RoundTo(1250, -2) scales to 12.5 and gives 1300. It
// divides by 100 there, as no double holds 0.01 exactly.
double RoundTo(double value, int decimals)
{
    const double scale = std::pow(10.0, std::abs(decimals));
    const double scaled = decimals < 0 ? value / scale : value * scale;
    // Written as a negation so that NaN is returned as well. The cap of 0.01 on the nudge matters
    // for values just below this bound: it would otherwise come near 0.4 and push a fraction of
    // .125 up.
    if (!(std::abs(scaled) < 1e15))
        return value;
    // The nudge is a few units in the last place: enough to lift 100.49999999999999 to the half that was meant.
    const double rounded = std::round(scaled + std::copysign(std::min(std::abs(scaled) * 4e-16, 0.01), scaled));
    return decimals < 0 ? rounded * scale : rounded / scale;
}

QString FormatNumber(const QString& pattern, const TValue& number)
{
    const std::vector<TNumberPattern> sections = ParseSections(pattern);
    const auto has = [&](size_t index) { return index < sections.size() && !sections[index].IsEmpty(); };
    if (!has(0))
        return number.ToText();

    const bool isNegative = number.ToReal() < 0;
    const TNumberPattern& section = sections[isNegative && has(1) ? 1 : 0];
    const QString digits = Digits(number, section);
    // Zero is judged after rounding, so -0.004 in "0.00" prints 0.00 without a minus. For a
    // section of plain text the number itself decides, so that 0.4 is not taken for zero.
    if (section.HasDigits() ? digits.toDouble() == 0 : number.ToReal() == 0)
        return Fill(sections[has(2) ? 2 : 0], "0");
    // The minus goes before the prefix, so -5 in "$0" gives -$5. A negative section gets no sign
    // added: "0;(0)" gives (5).
    return isNegative && !has(1) ? '-' + Fill(section, digits) : Fill(section, digits);
}

QString FormatValue(const TValue& value, const TDisplayFormat& format)
{
    if (format.Pattern.isEmpty())
        return value.ToText();

    switch (format.Kind) {
    case TFormatKind::Number:
        if (const TValue number = value.AsNumber(); !number.IsNull() && value.Kind() != TValueKind::DateTime)
            return FormatNumber(format.Pattern, number);
        break;
    case TFormatKind::DateTime:
        // A page number beside a date in one text must not turn into a day of 1900.
        if (const TValue date = value.AsDateTime(); !date.IsNull() && !value.IsNumber())
            return SafeFormatDateTime(format.Pattern, date.ToWallClock());
        break;
    case TFormatKind::Boolean:
        // Only the first comma divides, so the text for true may hold further commas.
        if (const TValue flag = value.AsBoolean(); !flag.IsNull() && value.Kind() != TValueKind::DateTime)
            return flag.ToBoolean() ? format.Pattern.section(',', 1) : format.Pattern.section(',', 0, 0);
        break;
    case TFormatKind::Text:
        break;
    }
    return value.ToText();
}

} // namespace harbane::reports

#pragma once

#include "reports/engine/export/uExportText.h"

#include <QColor>

#include <concepts>

namespace harbane::reports {

/// XML or HTML that is ready to be written. Only `Markup` makes it, so no text gets in without being escaped.
class TMarkup
{
public:
    TMarkup() = default;

    TMarkup& operator+=(const TMarkup& more)
    {
        FBytes += more.FBytes;
        return *this;
    }
    friend TMarkup operator+(TMarkup left, const TMarkup& right) { return left += right; }
    const QByteArray& Bytes() const { return FBytes; }

    template <size_t Size, class... TValues>
    friend TMarkup Markup(const char (&pattern)[Size], const TValues&... values);

private:
    void Append(const TMarkup& markup) { FBytes += markup.FBytes; }
    void Append(const QString& text) { FBytes += text.toHtmlEscaped().toUtf8(); }
    void Append(const QColor& color) { FBytes += color.name().sliced(1).toLatin1(); }
    void Append(std::integral auto number) { FBytes += QByteArray::number(qint64(number)); }
    void Append(double number) { FBytes += QByteArray::number(double(qRound64(number * 100)) / 100, 'g', 12); }
    void Append(const char* word) { Append(QString(word)); }

    QByteArray FBytes;
};

/// Puts the values in the places marked "{}". A text must be an `ExportableText`; a colour becomes "rrggbb".
template <size_t Size, class... TValues>
TMarkup Markup(const char (&pattern)[Size], const TValues&... values)
{
    TMarkup markup;
    QByteArrayView rest(pattern, Size - 1);
    [[maybe_unused]] const auto fill = [&](const auto& value) {
        const qsizetype place = rest.indexOf("{}");
        markup.FBytes += rest.first(place);
        markup.Append(value);
        rest = rest.sliced(place + 2);
    };
    (fill(values), ...);
    markup.FBytes += rest;
    return markup;
}

/// The markup if the condition holds, else none.
inline TMarkup If(bool condition, const TMarkup& markup)
{
    return condition ? markup : TMarkup();
}

} // namespace harbane::reports

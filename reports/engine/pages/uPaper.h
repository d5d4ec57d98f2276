#pragma once

#include "reports/engine/pages/uStyles.h"

#include <QList>
#include <QSizeF>

#include <optional>

namespace harbane::reports {

enum class TOrientation { Portrait, Landscape };
constexpr auto NamesOf(TOrientation)
{
    return std::array{"Portrait", "Landscape"};
}

inline constexpr int LetterPaperCode = 1;
inline constexpr int A4PaperCode = 9;
inline constexpr int CustomPaperCode = 256;

/// No paper, and nothing on one, is longer: 200 inches, the most that a PDF page can be.
inline constexpr qreal MaxLength = 200 * UnitsPerInch;

struct TPaper
{
    int Code = A4PaperCode;
    /// As the printer feeds it, whatever the orientation. A label may well be wider than high.
    QSizeF Size{210 * UnitsPerMillimetre, 297 * UnitsPerMillimetre};
    TOrientation Orientation = TOrientation::Portrait;

    /// Nothing for an unknown code and for CustomPaperCode.
    static std::optional<TPaper> FromCode(int code, TOrientation orientation = TOrientation::Portrait);
    static TPaper Custom(QSizeF size, TOrientation orientation = TOrientation::Portrait);

    /// As the reader holds it.
    QSizeF PageSize() const { return Orientation == TOrientation::Landscape ? Size.transposed() : Size; }
    /// "Letter / ANSI A", "A4", "Custom".
    QString Name() const;

    bool operator==(const TPaper&) const = default;
};

/// Every paper that has a code, by code.
QList<TPaper> StandardPapers();

} // namespace harbane::reports

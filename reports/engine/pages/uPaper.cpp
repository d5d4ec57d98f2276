/*
 * Looks papers up in Qt's table of page sizes by their Windows code and gives them sizes in the
 * report's own units.
 */
#include "reports/engine/pages/uPaper.h"

#include <QPageSize>

namespace harbane::reports {

std::optional<TPaper> TPaper::FromCode(int code, TOrientation orientation)
{
    const QPageSize::PageSizeId id = QPageSize::id(code);
    // Qt answers Custom for a code that it does not know.
    if (code <= 0 || id == QPageSize::Custom)
        return std::nullopt;
    // Each size is read in the unit that defines it, which avoids a rounded conversion: A4 as 210
    // × 297 mm, Letter as 8.5 × 11 inches.
    const bool metric = QPageSize::definitionUnits(id) == QPageSize::Millimeter;
    const QSizeF size = metric ? QPageSize::size(id, QPageSize::Millimeter) * UnitsPerMillimetre
                               : QPageSize::size(id, QPageSize::Inch) * UnitsPerInch;
    return TPaper{code, size, orientation};
}

TPaper TPaper::Custom(QSizeF size, TOrientation orientation)
{
    return {CustomPaperCode, size, orientation};
}

QString TPaper::Name() const
{
    return QPageSize::name(Code > 0 ? QPageSize::id(Code) : QPageSize::Custom);
}

QList<TPaper> StandardPapers()
{
    QList<TPaper> papers;
    for (int code = 1; code < CustomPaperCode; ++code)
        // Several codes are other names of one paper.
        if (const auto paper = TPaper::FromCode(code); paper && QPageSize::windowsId(QPageSize::id(code)) == code)
            papers.append(*paper);
    return papers;
}

} // namespace harbane::reports

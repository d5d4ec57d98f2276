#pragma once

#include <QStringList>

#include <vector>

namespace harbane {

struct TTextTable
{
    QStringList Captions;
    QList<int> Widths; ///< in pixels
    std::vector<QStringList> Rows;
};

/// An .xls file (BIFF8) in which every cell is a text. Rows that one sheet cannot hold go on to the next, below the
/// captions again. Throws EError for more columns, or a longer text, than the format allows.
QByteArray WriteWorkbook(const TTextTable& table);

} // namespace harbane

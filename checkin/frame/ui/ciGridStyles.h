#pragma once

#include <QColor>
#include <QFont>

namespace harbane::checkin {

struct TGridStyle
{
    QFont Font;
    QColor Color = Qt::white;
    QColor TextColor = Qt::black;
};

/// How the rows of a list of people look. The user chooses that in the membership program.
struct TGridStyles
{
    /// Whatever is missing from that program's preferences, or cannot be read, gets a default that reads on white.
    static TGridStyles Load(const QString& fileName, const QColor& selectedRowColor);

    TGridStyle EvenRow;
    TGridStyle OddRow;
    TGridStyle SelectedRow;
    TGridStyle SelCell;
    TGridStyle Content;
    TGridStyle Inactive;
    TGridStyle Deceased;
};

} // namespace harbane::checkin

#pragma once

#include <QStringView>

namespace harbane::reports {

class TTypeface;

struct TBrokenLine
{
    QStringView Text; ///< without blanks at its end
    qreal Width = 0;  ///< in ems
    bool EndsParagraph = false;
    bool BreaksWord = false;
};

/// Hands out a text's lines one by one, so that those that are not shown cost nothing.
class TLineBreaker
{
public:
    /// `width` is in ems, and infinite for a text that is not wrapped. Blank lines at the end do not count.
    TLineBreaker(TTypeface& typeface, QStringView text, qreal width);

    bool AtEnd() const { return FRest.isEmpty(); }
    TBrokenLine Next();
    QStringView Rest() const { return FRest; }

private:
    TTypeface& FTypeface;
    QStringView FRest;
    qreal FWidth;
};

/// The longest start of `text` that is no wider than `width` ems and cuts no character from its accent.
QStringView StartThatFits(TTypeface& typeface, QStringView text, qreal width);

} // namespace harbane::reports

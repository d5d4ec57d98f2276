#include "common/text/VXValidateEmail.h"

#include "common/text/VXStrings.h"

#include <QRegularExpression>

namespace harbane {

bool IsValidEmailAddress(const QString& text)
{
    // The possessive "++" and "*+" never give characters back, so a long text that does not fit
    // fails without runaway backtracking.
    static const QString atom = R"([^\x00-\x20\x7F\x{100}-\x{10FFFF}()<>@,;:\\/.\[\]"]++)";
    static const QString quoted = R"("(?:[^\r"\\\x{100}-\x{10FFFF}]|\\.)*+")";
    static const QString word = "(?:" + atom + '|' + quoted + ')';
    static const QString label = "[A-Za-z0-9]++(?:-++[A-Za-z0-9]++)*+";
    static const QRegularExpression address(
        QRegularExpression::anchoredPattern(QString(R"(%1(?:\.%1)*@%2(?:\.%2)+)").arg(word, label)),
        QRegularExpression::DotMatchesEverythingOption);
    return address.match(Trim(text)).hasMatch();
}

} // namespace harbane

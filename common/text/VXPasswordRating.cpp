#include "common/text/VXPasswordRating.h"

#include <QObject>

#include <algorithm>

namespace harbane {

TPasswordRating RatePassword(const QString& password, int minimumLength)
{
    if (password.isEmpty())
        return {QObject::tr("password cannot be blank"), {242, 0, 0}};
    if (password.size() < minimumLength)
        return {QObject::tr("weak, minimum length is %1").arg(minimumLength), {242, 103, 0}};

    const auto holds = [&](auto kind) {
        return std::ranges::any_of(password, [&](QChar c) { return c >= u' ' && c <= u'~' && kind(c); });
    };
    const QColor yellow(241, 223, 1);
    if (!holds([](QChar c) { return c.isLetter(); }))
        return {QObject::tr("password must contain at least 1 letter"), yellow};
    if (!holds([](QChar c) { return c.isDigit(); }))
        return {QObject::tr("password must contain at least 1 number"), yellow};

    const bool isLong = password.size() > 2 * minimumLength;
    const bool hasSymbol = holds([](QChar c) { return !c.isLetterOrNumber(); });
    return {isLong ? QObject::tr("very strong") : QObject::tr("strong"),
            isLong || hasSymbol ? QColor(0, 223, 28) : QColor(118, 236, 0), true};
}

} // namespace harbane

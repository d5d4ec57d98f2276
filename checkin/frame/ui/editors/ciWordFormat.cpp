/*
 * Replaces a typed lowercase letter by its capital when the word format and the text before the
 * caret call for it.
 */
#include "checkin/frame/ui/editors/ciWordFormat.h"

namespace harbane::checkin {
namespace {

bool WantsCapital(TWordFormat format, QStringView before)
{
    switch (format) {
    case TWordFormat::wfNormal:
        return false;
    case TWordFormat::wfProper:
        // Only a space starts a new word: "m" typed after "Anna " becomes "M", but after "Anna-"
        // it stays small.
        return before.isEmpty() || before.endsWith(' ');
    case TWordFormat::wfFirstChar:
        return before.isEmpty();
    case TWordFormat::wfUpper:
        return true;
    }
    return false;
}

} // namespace

QKeyEvent WithCapital(const QKeyEvent& event, TWordFormat format, QStringView textBeforeCaret)
{
    QString text = event.text();
    if (text.size() == 1 && text[0] >= 'a' && text[0] <= 'z' && WantsCapital(format, textBeforeCaret))
        text = text.toUpper();
    return {event.type(), event.key(), event.modifiers(), text, event.isAutoRepeat()};
}

} // namespace harbane::checkin

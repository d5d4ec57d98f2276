#include "checkin/frame/ui/editors/ciEmailEdit.h"

#include "common/text/VXValidateEmail.h"
#include "common/ui/VXInk.h"

namespace harbane::checkin {

TEmailEdit::TEmailEdit(QWidget* parent) : QLineEdit(parent)
{
    setInputMethodHints(Qt::ImhEmailCharactersOnly);
    connect(this, &QLineEdit::textChanged, this, &TEmailEdit::UpdateColor);
}

bool TEmailEdit::EmailValid() const
{
    return IsValidEmailAddress(text());
}

void TEmailEdit::SetUnlisted(bool unlisted)
{
    FUnlisted = unlisted;
    UpdateColor();
}

void TEmailEdit::showEvent(QShowEvent* event)
{
    // Only now is it certain which background the text must be read on.
    UpdateColor();
    QLineEdit::showEvent(event);
}

void TEmailEdit::UpdateColor()
{
    SetInk(this, EmailValid() && !FUnlisted ? TInk::Blue : TInk::Red);
}

} // namespace harbane::checkin

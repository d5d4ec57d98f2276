#pragma once

#include "common/ui/forms/VXForm.h"

class QLineEdit;

namespace harbane::reports {

/// Asks for a page's new name. A name with blanks is corrected, after a word to the user, and then accepted.
class TFormEditPageName : public TVXForm
{
    Q_OBJECT

public:
    explicit TFormEditPageName(const QString& pageName, QWidget* owner = nullptr);

    QString PageName() const;

private:
    void Confirm();

    QLineEdit* FPageName;
};

/// Shows the dialog just above and left of the mouse; the name, corrected, or nothing when the user cancelled.
std::optional<QString> AskPageName(const QString& pageName, QWidget* owner);

} // namespace harbane::reports

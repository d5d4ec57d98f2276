#pragma once

#include "common/ui/forms/VXForm.h"

class QPlainTextEdit;

namespace harbane::reports {

/// A list edited as lines of text: the choices of a list box, or the names of the report's variables.
class TLineListForm : public TVXForm
{
    Q_OBJECT

public:
    TLineListForm(const QString& title, const QStringList& lines, QWidget* owner = nullptr);

    QStringList Lines() const;

private:
    QPlainTextEdit* FLines;
};

/// The lines on OK, nothing on Cancel.
std::optional<QStringList> EditLines(const QString& title, const QStringList& lines, QWidget* owner);

} // namespace harbane::reports

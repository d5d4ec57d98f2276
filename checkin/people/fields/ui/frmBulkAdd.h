#pragma once

#include "checkin/frame/ui/ciBaseForm.h"

class QLineEdit;
class QPlainTextEdit;

namespace harbane::checkin {

/// Collects many values for a list, typed or pasted, a line each.
class TFormBulkAdd : public TCheckInBaseForm
{
    Q_OBJECT

public:
    explicit TFormBulkAdd(QWidget* owner);

    /// Without the empty ones, and none longer than a value may be.
    QStringList Lines() const;

private:
    void AddItem();
    void DeleteLine();
    bool PreviewKey(const QKeyEvent& key);

    QLineEdit* const FItem;
    QPlainTextEdit* const FLines;
};

/// Empty when the user cancels.
QStringList BulkAddItems(QWidget* owner);

} // namespace harbane::checkin

#pragma once

#include "checkin/frame/ui/editors/ciFieldEditor.h"

#include <QLineEdit>

namespace harbane::checkin {

/// A field for an e-mail address, which is blue while it is a valid one and red otherwise.
/// A form that wants a button in it adds one with `addAction`.
class TEmailEdit : public QLineEdit, public TFieldEditor
{
    Q_OBJECT

public:
    explicit TEmailEdit(QWidget* parent = nullptr);

    QString EditValue() const override { return text(); }
    void SetEditValue(const QString& value) override { setText(value); }

    /// An empty field is not valid.
    bool EmailValid() const;

    /// An unlisted address is red too.
    bool Unlisted() const { return FUnlisted; }
    void SetUnlisted(bool unlisted);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdateColor();

    bool FUnlisted = false;
};

} // namespace harbane::checkin

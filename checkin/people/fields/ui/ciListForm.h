#pragma once

#include "checkin/frame/ui/ciBaseForm.h"
#include "checkin/people/lists/ciValueList.h"

class QPushButton;

namespace harbane::checkin {

/// What the dialogs that keep a reference list have in common: their buttons and their questions.
class TListForm : public TCheckInBaseForm
{
    Q_OBJECT

protected:
    /// `title` is what the user calls the list.
    TListForm(TValueList list, QString title, QWidget* owner);

    // Each asks, stores the change, and tells the user why when it cannot. Nothing means that nothing was changed.

    std::optional<TListValue> AddValue();
    std::optional<TListValue> RenameValue(const TListValue& value, const QString& text);
    bool DeleteValue(const TListValue& value, const QString& cancelCaption);
    bool BulkAddValues();

    /// Empty when the user cancels.
    QString AskForText(const QString& caption, const QString& prompt, const QString& defaultText);
    /// A click whose failure leaves the dialog open and the user logged in.
    void OnChange(QPushButton* button, std::function<void()> change);

    const TValueList FList;
    const QString FTitle;
    QPushButton* const FAdd;
    QPushButton* const FEdit;
    QPushButton* const FDelete;
    QPushButton* const FBulkAdd;

private:
    void ShowAlreadyAdded(const QString& text);
    void ShowInUse(const QString& text);
};

} // namespace harbane::checkin

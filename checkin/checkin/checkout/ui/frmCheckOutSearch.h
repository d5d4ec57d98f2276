#pragma once

#include "checkin/frame/ui/ciBaseForm.h"
#include "checkin/people/ciItemData.h"

#include <optional>

class QLineEdit;
class QListWidget;

namespace harbane::checkin {

/// Asks for one of the rooms, events or security codes of those who are checked in.
class TFormCheckOutChooseSearchItem : public TCustomCheckInForm
{
    Q_OBJECT

public:
    TFormCheckOutChooseSearchItem(const TItemDataList& items, QWidget* owner);

    int SelectedRow() const;

private:
    QListWidget* FList;
};

/// Asks for a name, with a keyboard on the screen.
class TFormCheckOutKeyboardInput : public TCustomCheckInForm
{
    Q_OBJECT

public:
    explicit TFormCheckOutKeyboardInput(QWidget* owner);

    QString Text() const;

private:
    QLineEdit* FText;
};

// Both give nothing when the user cancels.
std::optional<TItemData> ChooseCheckOutSearchItem(QWidget* owner, const TItemDataList& items);
std::optional<QString> InputCheckOutSearchText(QWidget* owner);

} // namespace harbane::checkin

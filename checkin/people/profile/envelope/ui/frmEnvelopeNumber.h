#pragma once

#include "checkin/frame/ui/ciBaseForm.h"

#include <optional>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace harbane {
class TVXData;
}

namespace harbane::checkin {

/// Finds a person a free envelope number. It stores nothing: the number is saved with the profile.
class TFormEnvelopeNumber : public TCheckInBaseForm
{
    Q_OBJECT

public:
    TFormEnvelopeNumber(TVXData& data, const QString& envNo, const QString& name, QWidget* owner);

    /// After mrOk. Empty when the current number is to be cleared.
    const QString& SelectedEnvelopeNumber() const { return FSelected; }

private:
    void SetSelectionType();
    void Save();

    TVXData& FData;
    QString FSelected;
    QRadioButton* FSuggest;
    QRadioButton* FChoose;
    QRadioButton* FManual;
    QLabel* FSuggestion;
    QComboBox* FNumbers;
    QLineEdit* FTyped;
    QPushButton* FSave;
};

/// The chosen number, which is empty when it was cleared; nothing when the user cancelled.
std::optional<QString> ChooseEnvelopeNumber(TVXData& data, const QString& envNo, const QString& name, QWidget* owner);

} // namespace harbane::checkin

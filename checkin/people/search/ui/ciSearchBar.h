#pragma once

#include "checkin/people/search/ciFieldSearch.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace harbane {
class TVXSingleDatePicker;
}

namespace harbane::checkin {

/// "Search In" and "Search For": a field, and an editor that suits it.
class TSearchBar : public QWidget
{
    Q_OBJECT

public:
    TSearchBar(TVXData& data, const TDataDictionary& dictionary, TSelectFieldsType type);

    /// Leaves the choice as it is when no field has that caption.
    void ChooseField(const QString& caption);

    /// Nothing while no value is entered.
    std::optional<TRecordQuery> Query() const;

    QComboBox& FieldChooser() const { return *FFieldChooser; }
    void FocusEditor();

private:
    /// Null for the search by name, envelope number or e-mail.
    const TFieldInfo* ChosenField() const;
    void ShowEditor();

    TVXData& FData;
    const TDataDictionary& FDictionary;
    TSelectFieldsType FType;

    QComboBox* FFieldChooser;
    QLabel* FValueCaption;
    QLineEdit* FText;
    QSpinBox* FNumber;
    TVXSingleDatePicker* FDate;
    QComboBox* FChoice;
    QCheckBox* FContains;
    QWidget* FEditor; ///< the one of those four that is shown
};

} // namespace harbane::checkin

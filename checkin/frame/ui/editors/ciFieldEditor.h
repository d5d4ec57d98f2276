#pragma once

#include <QString>

namespace harbane::checkin {

/// Whose record a field belongs to.
enum class TDataType { dtIndividual, dtFamily };

/// What every control has that shows a field of the data dictionary: where the field is stored, the value that was
/// loaded, and whether the user has changed it. A frame fills, saves and clears all its editors through this.
class TFieldEditor
{
public:
    virtual ~TFieldEditor() = default;

    /// What the control shows, in the form in which it is stored.
    virtual QString EditValue() const = 0;
    /// Shows a value, and leaves CurrentValue alone.
    virtual void SetEditValue(const QString& value) = 0;

    /// Shows a value from the database.
    void LoadValue(const QString& value)
    {
        SetEditValue(value);
        CurrentValue = EditValue();
    }

    bool EditModified() const { return EditValue() != CurrentValue; }

    int DBFieldID = 0;
    QString DBTable;
    QString DBFieldName;
    TDataType DBDataType = TDataType::dtIndividual;
    QString CurrentValue;
};

} // namespace harbane::checkin

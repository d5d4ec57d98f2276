#pragma once

#include <QString>

namespace harbane::checkin {

/// Whose record a field belongs to.
enum class TDataType { dtIndividual, dtFamily };

/// Whether an entry of a list is stored as its text or as its key.
enum class TDataStyle { cbxText, cbxKey };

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
        AcceptValue();
    }

    /// Empties the control, and forgets what was loaded.
    virtual void ClearValue() { LoadValue({}); }

    /// What is shown has been stored.
    void AcceptValue()
    {
        CurrentValue = EditValue();
        FMarked = false;
    }

    bool EditModified() const { return FMarked || EditValue() != CurrentValue; }
    /// Has the value stored even if it is the loaded one: the database's default may be another.
    void MarkModified() { FMarked = true; }

    int DBFieldID = 0;
    QString DBTable;
    QString DBFieldName;
    TDataType DBDataType = TDataType::dtIndividual;
    QString CurrentValue;

private:
    bool FMarked = false;
};

} // namespace harbane::checkin

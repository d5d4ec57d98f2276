#pragma once

#include "reports/writer/editors/uEditorContext.h"

#include <QWidget>

class QFormLayout;

namespace harbane::reports {

/// Boxes for some properties of a kind, each suited to its type, as editors and dialogs show them. It changes nothing
/// itself: `Changed` gives what the user changed, for `ApplyProperties`.
class TPropertyFields : public QWidget
{
    Q_OBJECT

public:
    struct TField
    {
        QString Property; ///< "Font.Size"
        QString Caption;
    };

    /// Starts from the values of `start`, which must be of `kind`.
    TPropertyFields(TEditorContext& context, const TKind& kind, const QVariantMap& start,
                    const std::vector<TField>& fields, QWidget* parent = nullptr);

    /// The properties whose boxes differ from the start, as their texts or values.
    QVariantMap Changed() const;
    /// What every box holds.
    QVariantMap Values() const;
    void SetValue(const QString& property, const QVariant& value);
    /// The box of a property, for a caller that adds its own behaviour.
    QWidget* Editor(const QString& property) const;

signals:
    void Edited();

private:
    struct TEntry
    {
        const TProperty* Property = nullptr;
        QWidget* Editor = nullptr;
        QVariant Start;
        /// The value last shown in a text box, and its text: a length read back from the text would differ in its
        /// last digits.
        QVariant Shown;
        QString ShownText;
    };

    QWidget* MakeEditor(const TProperty& property, const QString& caption);
    QVariant ValueOf(const TEntry& entry) const;
    void Show(TEntry& entry, const QVariant& value);
    void FillFields(const QString& dataSet);

    TEditorContext& FContext;
    const TKind& FKind;
    std::vector<TEntry> FEntries;
};

/// Opens a dialog of property boxes for the objects, started from the first: OK writes what changed as one step, and
/// a value that does not suit is shown and keeps the dialog open. Says whether anything changed.
bool EditProperties(TEditorContext& context, const std::vector<TComponent*>& components, const QString& title,
                    std::vector<TPropertyFields::TField> fields, QWidget* owner, const QString& objectName);
/// The same for properties of the report itself.
bool EditReportProperties(TEditorContext& context, const QString& title, std::vector<TPropertyFields::TField> fields,
                          QWidget* owner, const QString& objectName);

} // namespace harbane::reports

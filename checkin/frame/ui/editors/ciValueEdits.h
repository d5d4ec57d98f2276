#pragma once

#include "checkin/frame/ui/editors/ciFieldEditor.h"
#include "common/ui/controls/VXImage.h"
#include "common/ui/controls/VXSingleDatePicker.h"

#include <QAbstractSpinBox>
#include <QCheckBox>

namespace harbane::checkin {

/// A flag. Its value is the stored one, "1" or "0", even where the box says the opposite of its column.
class TCheckEdit : public QCheckBox, public TFieldEditor
{
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

    QString EditValue() const override;
    void SetEditValue(const QString& value) override;
    void ClearValue() override;

    /// "1" when checked.
    QString AsString() const;

    /// Takes the caption of its field, or of DBLinkedID, from the dictionary.
    bool DictionaryCaption = false;
    int DBLinkedID = 0;
    QString CaptionPrefix;
    QString DefaultCaption;

private:
    bool Inverted() const;
};

/// A date, stored as YYYYMMDD, as MMDD when the year is not known, or empty.
class TDateEdit : public TVXSingleDatePicker, public TFieldEditor
{
    Q_OBJECT

public:
    explicit TDateEdit(QWidget* parent = nullptr);

    QString EditValue() const override { return GetDateStr(); }
    void SetEditValue(const QString& value) override;
};

/// A whole number, or none.
class TSpinEdit : public QAbstractSpinBox, public TFieldEditor
{
    Q_OBJECT

public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    QString EditValue() const override;
    void SetEditValue(const QString& value) override;

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& position) const override;
    QSize sizeHint() const override;

protected:
    StepEnabled stepEnabled() const override;
    /// The wheel scrolls the form until the user has entered the field.
    void wheelEvent(QWheelEvent* event) override;
};

/// A person's or a family's picture.
class TImageEdit : public TVXImage
{
    Q_OBJECT

public:
    using TVXImage::TVXImage;

    /// Shows the stored picture. What is no picture throws EInvalidGraphic and leaves the control empty.
    void LoadValue(const QByteArray& data);
    /// Shows what the user has chosen; no data deletes the picture. What is no picture throws and changes nothing.
    void SetEditValue(const QByteArray& data);
    /// What is shown has been stored.
    void AcceptValue() { FModified = false; }
    bool EditModified() const { return FModified; }

    TDataType DBDataType = TDataType::dtIndividual;

private:
    bool FModified = false;
};

} // namespace harbane::checkin

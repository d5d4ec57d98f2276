#pragma once

#include "checkin/frame/ui/editors/ciFieldEditor.h"

#include <QLabel>

namespace harbane::checkin {

/// The caption of a field, which the dictionary supplies and which the user can click.
class TFieldLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TFieldLabel(int fieldID, QWidget* parent = nullptr);

    const int DBFieldID;
    /// The caption before anybody renamed the field.
    QString DefaultCaption;

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Underline(bool underline);
};

/// A field's value that can only be read.
class TValueLabel : public QLabel
{
    Q_OBJECT

public:
    /// `formatCaption` has "%1" where the value goes.
    explicit TValueLabel(int fieldID, QString formatCaption = {}, QWidget* parent = nullptr);

    void ShowValue(const QString& value);

    const int DBFieldID;
    const QString FormatCaption;
    TDataType DBDataType = TDataType::dtIndividual;
    /// With cbxKey the value is a code of the list DBKeyColumn, and its description is shown.
    TDataStyle DBDataStyle = TDataStyle::cbxText;
    QString DBKeyColumn;
};

} // namespace harbane::checkin

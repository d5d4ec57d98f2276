#pragma once

#include "common/text/VXPasswordRating.h"

#include <QWidget>

class QLabel;
class QLineEdit;

namespace harbane {

/// A masked field with an eye that reveals it and, if asked for, a bar that rates the password.
class TPasswordEdit : public QWidget
{
    Q_OBJECT

public:
    explicit TPasswordEdit(QWidget* parent = nullptr);

    QString Text() const;
    void SetText(const QString& text);
    void Clear() { SetText({}); }

    void SetTextHint(const QString& hint);
    void SetShowStrengthBar(bool show);
    void SetMinimumLength(int length);

    bool PasswordGood() const { return FRating.Good; }
    const TPasswordRating& Rating() const { return FRating; }

    /// The field itself, which takes the focus for the control.
    QLineEdit* Edit() const { return FEdit; }

signals:
    /// The text has changed, by whatever means, and has been rated.
    void PasswordChange();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Rate();
    void UpdateEye();

    QLineEdit* FEdit;
    QAction* FEye;
    QLabel* FVerdict;
    TPasswordRating FRating;
    int FMinimumLength = 6;
};

} // namespace harbane

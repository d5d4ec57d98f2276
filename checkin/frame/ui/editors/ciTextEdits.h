#pragma once

#include "checkin/frame/ui/editors/ciFieldEditor.h"
#include "checkin/frame/ui/editors/ciWordFormat.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

namespace harbane::checkin {

enum class TEditStyle { esText, esPhone, esEnvNo, esEmail };

/// What precedes the place where the next typed character will go.
QString TextBeforeCaret(const QLineEdit& field);

/// One line of text. Its hint is the placeholder text.
class TTextEdit : public QLineEdit, public TFieldEditor
{
    Q_OBJECT

public:
    explicit TTextEdit(QWidget* parent = nullptr);

    QString EditValue() const override { return text(); }
    void SetEditValue(const QString& value) override;
    void SetText(const QString& text, bool markModified);

    /// With esEmail: grey until the text is an address, then blue, or red while LinkedCheckBox is checked.
    void UpdateDisplayStyle();

    TEditStyle DBEditStyle = TEditStyle::esText;
    TWordFormat WordFormat = TWordFormat::wfNormal;
    QPointer<QAbstractButton> LinkedCheckBox;

signals:
    void DoubleClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

/// A text that is typed into an input mask. The mask's separators alone are no value.
class TMaskEdit : public TTextEdit
{
    Q_OBJECT

public:
    explicit TMaskEdit(const QString& mask, QWidget* parent = nullptr);

    QString EditValue() const override;

private:
    QString FEmptyText;
};

/// Bare digits with the usual punctuation; any other text as it is. `areaCode` completes seven digits.
QString FormatPhoneNumber(const QString& text, const QString& areaCode);

/// A phone number, which is punctuated when it is loaded and when the field is left.
class TPhoneEdit : public QLineEdit, public TFieldEditor
{
    Q_OBJECT

public:
    explicit TPhoneEdit(QWidget* parent = nullptr);

    /// Punctuated, even while the user is still in the field.
    QString EditValue() const override { return FormatPhoneNumber(text(), AreaCode); }
    void SetEditValue(const QString& value) override;
    void Update() { SetEditValue(text()); }

    /// An unlisted number is red.
    bool Unlisted() const { return FUnlisted; }
    void SetUnlisted(bool unlisted);

    QString AreaCode;

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool FUnlisted = false;
};

/// Several lines, with "\n" between them. Tab leaves the field.
class TMemoEdit : public QPlainTextEdit, public TFieldEditor
{
    Q_OBJECT

public:
    explicit TMemoEdit(QWidget* parent = nullptr);

    QString EditValue() const override { return toPlainText(); }
    void SetEditValue(const QString& value) override { setPlainText(value); }

    /// Limits what is typed and pasted, never what is loaded. 0 sets no limit.
    int MaxLength = 0;
    TWordFormat WordFormat = TWordFormat::wfNormal;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    /// How many characters may replace the selection.
    qsizetype Room() const;
};

} // namespace harbane::checkin

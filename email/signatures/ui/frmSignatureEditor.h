#pragma once

#include <QWidget>

class QAction;
class QComboBox;
class QFontComboBox;
class QTextCharFormat;
class QTextDocument;
class QTextEdit;

namespace harbane::email {

/// A small rich-text editor for a signature: font, size, colour, bold, italic, underline and alignment above the text,
/// which wraps at the pane's width and never scrolls sideways.
class TFormSignatureEditor : public QWidget
{
    Q_OBJECT

public:
    explicit TFormSignatureEditor(QWidget* parent = nullptr);

    QTextDocument& Document() const;
    QTextEdit& Editor() const { return *FEditor; }

private:
    QAction* AddFormatAction(const QString& name, const QString& caption, const QString& icon);
    QComboBox* MakeColorBox();
    void ApplyFont();
    void ApplySize();
    void ApplyColor();
    void Merge(const QTextCharFormat& format);
    /// The boxes and buttons show the format at the cursor.
    void ShowFormat();

    QTextEdit* FEditor;
    QFontComboBox* FFont;
    QComboBox* FSize;
    QComboBox* FColor;
    QAction* FBold;
    QAction* FItalic;
    QAction* FUnderline;
    QAction* FLeft;
    QAction* FCenter;
    QAction* FRight;
};

} // namespace harbane::email

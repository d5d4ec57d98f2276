#pragma once

#include "common/ui/forms/VXForm.h"
#include "email/Postwick/uEmailClientClassLoader.h"
#include "email/Postwick/uEmailMessage.h"
#include "email/Postwick/uMessageBody.h"

class QAction;
class QComboBox;
class QFontComboBox;
class QLineEdit;
class QListWidget;
class QTextEdit;

namespace harbane {
class TColorPickerController;
}

namespace harbane::email {

/// Postwick's window: a formatted message, its account, recipients, attachments and importance, and its sending.
///
/// A message that was not sent leaves the window open with everything in it.
class TFormHB8EmailEditor : public TVXForm
{
    Q_OBJECT

public:
    explicit TFormHB8EmailEditor(TLoader& loader, QWidget* owner = nullptr);

    void LoadMessage(const TEmailMessage& message);
    void AddAttachment(const QString& path);
    /// 0 for high importance, 4 for low, else 2.
    int GetPriority() const;
    /// The message as the window holds it.
    TEmailMessage EditedMessage() const;
    /// Sends it through the account chosen in "From"; true when it went out, and the window closes.
    bool DoSend();
    bool Sent() const { return FSent; }

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* MakeRibbon();
    QWidget* BasicTextBlock();
    QAction* Command(const QString& objectName, const QString& caption, const QString& icon,
                     const QKeySequence& shortcut = {});
    void LoadEmailAccounts();
    bool CheckRecipients();
    void PickRecipients(int addressType);
    void AttachFiles();
    void RemoveAttachments();
    /// The attachment list as high as its rows; hidden while it is empty.
    void ResizeAttachmentPanel();
    void ShowAttributes();
    void SetSize(int step);
    void PriorLevel();
    void Align(Qt::Alignment alignment);
    void ToggleList(QTextListFormat::Style style);
    void CycleCase();
    /// The colour of the text typed from now on, and of the selection; the invalid colour is the default one.
    void ApplyColor(const QColor& color);
    /// Appends the user's signature in a paragraph of its own, when there is one.
    void InsertSignature();
    bool BodyKey(const QKeyEvent& key);

    TLoader& FLoader;
    TFileIcons FIcons;
    /// By the number that FIcons gives a kind of file.
    QList<QIcon> FIconImages;
    bool FSent = false;
    int FCaseCycle = 0;

    QComboBox* FFrom;
    QLineEdit* FTo;
    QLineEdit* FCc;
    QLineEdit* FBcc;
    QLineEdit* FSubject;
    QListWidget* FAttachments;
    QWidget* FAttachedLabel = nullptr;
    QTextEdit* FBody;
    QFontComboBox* FFontName;
    QComboBox* FFontSize;
    QWidget* FBasicText = nullptr;
    QAction* FBold = nullptr;
    QAction* FItalic = nullptr;
    QAction* FUnderline = nullptr;
    QAction* FBullets = nullptr;
    QAction* FNumbering = nullptr;
    QAction* FLeft = nullptr;
    QAction* FCenter = nullptr;
    QAction* FRight = nullptr;
    QAction* FHigh = nullptr;
    QAction* FLow = nullptr;
    TColorPickerController* FColors = nullptr;
    QAction* FUndo = nullptr;
    QAction* FRedo = nullptr;
};

/// Shows the editor, filled from the message when there is one, after connecting to the database. False when it
/// could not connect.
bool ShowEmailEditor(TLoader& loader, const TEmailMessage* message);

} // namespace harbane::email

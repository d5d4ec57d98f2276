#pragma once

#include "common/ui/dialogs/VXMessageIcon.h"
#include "common/ui/forms/VXForm.h"

#include <QStringList>

#include <optional>

class QCheckBox;
class QLineEdit;
class QScrollArea;

namespace harbane {

enum class TTaskDialogFooterIcon { tfiBlank, tfiWarning, tfiQuestion, tfiError, tfiInformation, tfiShield };

/// The numbers of a task dialog's buttons, in their order. A dialog that is closed from its frame gives mrCancel.
constexpr int FirstButton = 100;
constexpr int SecondButton = 101;
constexpr int ThirdButton = 102;

/// All that a task dialog can show. What is left empty takes no room.
struct TTaskDialogContent
{
    QString Title;
    QString Instruction;
    QString Content;
    TTaskDialogIcon Icon = TTaskDialogIcon::tiBlank;

    /// Numbered from FirstButton. An empty caption adds no button, and those behind it move up.
    QStringList Buttons;
    /// A number that names no button means the first.
    int DefaultButton = FirstButton;
    /// Shows the buttons as wide links below the text.
    bool CommandLinks = false;
    /// "OK" (mrOk) and "Cancel" (mrCancel) in place of Buttons; Escape then cancels.
    bool CommonButtons = false;

    /// With a value there is an edit field, which starts with that text.
    std::optional<QString> InputText;
    QString VerifyText;
    QString DetailsText;
    QString Footer;
    TTaskDialogFooterIcon FooterIcon = TTaskDialogFooterIcon::tfiBlank;
};

/// The one dialog behind every routine of VXMessageDlgs.h. Without an owner it belongs to the active window.
class TTaskDialog : public TVXForm
{
    Q_OBJECT

public:
    TTaskDialog(const TTaskDialogContent& content, QWidget* owner);

    QString InputText() const;
    bool VerifyChecked() const;

    void setVisible(bool visible) override;

private:
    QList<QPushButton*> MakeButtons(const TTaskDialogContent& content);
    QWidget* MakeBody(const TTaskDialogContent& content, const QList<QPushButton*>& links);
    QWidget* MakeDetailsToggle();
    void FitToContent();

    QScrollArea* FBody;
    QLineEdit* FInput = nullptr;
    QCheckBox* FVerify = nullptr;
    QWidget* FDetails = nullptr;
    QPushButton* FDefaultButton = nullptr;
};

} // namespace harbane

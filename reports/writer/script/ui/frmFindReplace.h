#pragma once

#include "common/ui/forms/VXForm.h"
#include "reports/writer/script/uFindText.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace harbane::reports {

class TScriptEditor;

/// "Find..." and "Replace...": in the script while it is shown, else in what the report's text objects print. It
/// stays open beside the writer, and "Find Next" repeats the last search after it is closed.
class TFindReplaceForm : public TVXForm
{
    Q_OBJECT

public:
    TFindReplaceForm(TDesignDocument& document, TScriptEditor& script, QWidget* owner = nullptr);

    /// Shows the dialog in either mode; a text selected in the script fills the search box.
    void Open(bool replace);
    /// False when nothing was found, which the dialog says.
    bool FindNext();
    bool CanFindNext() const { return !FOptions.Text.isEmpty(); }

signals:
    void SearchChanged();

private:
    bool InScript() const;
    void TakeOptions();
    bool FindInScript();
    bool FindOnPages();
    void Replace();
    void ReplaceAll();
    void Say(const QString& text);

    TDesignDocument& FDocument;
    TScriptEditor& FScript;
    TFindOptions FOptions;
    std::optional<TObjectMatch> FLast;
    QLineEdit* FFind;
    QLineEdit* FReplace;
    QLabel* FReplaceCaption;
    QCheckBox* FMatchCase;
    QCheckBox* FWholeWords;
    QPushButton* FReplaceOne;
    QPushButton* FReplaceAll;
    QLabel* FStatus;
};

} // namespace harbane::reports

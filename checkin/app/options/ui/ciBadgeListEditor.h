#pragma once

#include "checkin/app/options/ciBadgeLists.h"

#include <QWidget>

#include <functional>

class QPushButton;
class QTreeWidget;

namespace harbane::checkin {

/// The words in which the dialogs of one list speak of its items.
struct TBadgeListWords
{
    QString AddTitle;
    QString AddPrompt;
    QString EditTitle;
    QString EditPrompt;
    QString FoundTitle;
    QString FoundNoun;    ///< "The allergy Nuts is already in the allergy list."
    QString QuestionNoun; ///< "... delete the Allergy Nuts?"
    QString AnswerNoun;   ///< "Yes, delete the allergy."
};

/// One of the badge lists, with the buttons that add, edit and delete.
class TBadgeListEditor : public QWidget
{
    Q_OBJECT

public:
    enum class TColumns { TextOnly, TextAndPrintTag };

    /// `words` is asked each time, as the user can rename a list.
    TBadgeListEditor(std::unique_ptr<TBadgeList> list, TColumns columns, std::function<TBadgeListWords()> words);

    void Reload();

private:
    void Add();
    void Edit();
    void Delete();

    /// The item as the user wants it; nothing when they cancel or another item has that text.
    std::optional<TBadgeListItem> Ask(const QString& title, const QString& prompt, const TBadgeListItem& item);
    void RefuseDeleting(const TBadgeListItem& item);
    /// Tells the user when `work` fails, without logging them out.
    bool TryDatabase(const std::function<void()>& work);

    std::optional<TBadgeListItem> Selected() const;
    void ShowItems(const QString& selectedID);
    void UpdateListButtons();

    std::unique_ptr<TBadgeList> FList;
    bool FHasPrintTag;
    std::function<TBadgeListWords()> FWords;
    QList<TBadgeListItem> FItems;

    QTreeWidget* FView;
    QPushButton* FEdit;
    QPushButton* FDelete;
};

} // namespace harbane::checkin

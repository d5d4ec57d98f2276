#pragma once

#include "checkin/checkin/kiosk/ui/ciChoicePages.h"
#include "checkin/people/ciIndividual.h"

class QPlainTextEdit;
class QStackedWidget;

namespace harbane::checkin {

class TDataLists;

/// Picks what one person's badge says: allergies, special needs, drop-off items and a note. It works on a copy, and
/// ends with mrOk to keep that, with mrAbort to have nothing on the badge, or with mrCancel.
class TFormIndividualOptions : public TTouchForm
{
    Q_OBJECT

public:
    static constexpr int mrAbort = 3;

    TFormIndividualOptions(const TAppConfiguration& config, const TDataLists& lists, QWidget* owner);

    void Load(const TIndividual& person);
    /// Leaves nothing of the person.
    void Clear();

    const TBadgeOptions& Options() const { return FOptions; }

private:
    /// One of the four things to choose; the note has no lists.
    struct TCategory
    {
        TKioskButton* Button = nullptr;
        const TItemDataList* Offered = nullptr;
        TItemDataList* Chosen = nullptr;
    };

    TLayoutItem CreateCategories(const TAppConfiguration& config, const TDataLists& lists);
    QWidget* CreateNotesPanel();
    void ShowOptions(const TBadgeOptions& options);
    void SetListType(const TCategory& category);
    void NotesChanged();
    void ClearNotes();
    void ShowCharacterCount();

    TBadgeOptions FOptions;
    std::array<TCategory, 4> FCategories;
    const TCategory* FSelection = nullptr;

    QLabel* FTitle;
    QStackedWidget* FPanels;
    TChoicePages* FPages;
    QPlainTextEdit* FNotes;
    QLabel* FCharacterCount;
    TKioskButton* FSaveNotes;
};

} // namespace harbane::checkin

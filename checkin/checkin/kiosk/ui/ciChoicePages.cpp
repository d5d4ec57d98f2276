/*
 * Pages through things to tick with ten buttons that are made once and refilled for each page.
 * Offer() stores the list and starts the pager, whose Changed() signal then updates the turning
 * buttons and calls FillPage(). Ticks travel the other way: Choose() records them in FChosen,
 * which covers the whole list and not just the page in view, and then tells the listeners.
 */
#include "checkin/checkin/kiosk/ui/ciChoicePages.h"

#include "checkin/checkin/events/ciEventInfo.h"
#include "common/ui/controls/VXPainting.h"

#include <QVBoxLayout>

namespace harbane::checkin {

TPager::TPager(int pageSize, const QString& previousCaption, const QString& nextCaption)
    : PreviousButton(CommandButton("btnPrevious", previousCaption, "chevron-left")),
      NextButton(CommandButton("btnNext", nextCaption, "chevron-right"))
{
    SetPageSize(pageSize);
    NextButton->SetLayout(TButtonLayout::GlyphRight);
    OnClick(PreviousButton, [this] { Previous(); });
    OnClick(NextButton, [this] { Next(); });
    connect(this, &TPager::Changed, this, [this] {
        PreviousButton->setEnabled(CurrentPage() > 1);
        NextButton->setEnabled(CurrentPage() < TotalPages());
    });
}

void TPager::Start(qsizetype itemCount)
{
    SetTotalItems(int(itemCount));
    Initialize();
    // Without this, an empty list would leave the turning buttons as they were and the previous
    // list's captions on the page.
    if (itemCount == 0)
        emit Changed();
}

std::optional<int> TPager::IndexAt(int place) const
{
    // RangeStart() counts from 1, places and indexes from 0. With 13 items, the second page starts
    // at 11 and holds 3: place 2 gives index 12, and place 3 gives nothing.
    return place < RangeCount() ? std::optional(RangeStart() - 1 + place) : std::nullopt;
}

QString EventCaption(const TEventInfo& event)
{
    return QString("%1\n%2 - %3").arg(event.Description, event.StartTime, event.EndTime);
}

TChoicePages::TChoicePages(const QString& previousCaption, const QString& nextCaption, TTagButtons tagButtons)
    : FPager(PageSize, previousCaption, nextCaption)
{
    QWidget* leftColumn = CreateColumn(0);
    FRightColumn = CreateColumn(Rows);
    TKioskButton* tagAll = CommandButton("btnTagAll", tr("Tag\nAll"), "check2-square");
    TKioskButton* untagAll = CommandButton("btnUntagAll", tr("Untag\nAll"), "square");
    for (TKioskButton* button : {FPager.PreviousButton, FPager.NextButton})
        button->SetPreferredSize({250, 60});
    for (TKioskButton* button : {tagAll, untagAll})
        button->SetPreferredSize({140, 60});

    const Row columns{Grow(leftColumn), Grow(FRightColumn)};
    const Row commands{FPager.PreviousButton, Stretch(), tagAll, untagAll, Stretch(), FPager.NextButton};
    SetContent(this, Column{Grow(columns.Spacing(TouchGap)), commands.Spacing(TouchGap)}.Spacing(14).Margins(0));
    if (tagButtons == TTagButtons::Hidden) {
        tagAll->hide();
        untagAll->hide();
    }

    OnClick(tagAll, [this] { TagAll(true); });
    OnClick(untagAll, [this] { TagAll(false); });
    // Connected once both columns are made, as FillPage() dereferences all ten buttons.
    connect(&FPager, &TPager::Changed, this, &TChoicePages::FillPage);
}

// Makes five buttons and enters them in FButtons by their place on the page: the left column holds
// 0 to 4, the right one 5 to 9. Names count from 1.
QWidget* TChoicePages::CreateColumn(int firstPlace)
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins({});
    layout->setSpacing(TouchGap);
    for (int place = firstPlace; place < firstPlace + Rows; ++place) {
        TKioskButton* button = FButtons[place] = TickButton(QString("EventButton%1").arg(place + 1));
        button->SetSpacing(5);
        button->SetShowEventHelperCount(true);
        button->SetFontHelperCountText(SizedFont(13, true));
        // An event's times go on a second line, which the page must make room for rather than cut off.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        KeepPlaceWhenHidden(*button);
        layout->addWidget(button, 1);
        // The button has already changed its own tick when it is clicked, so its new state is what
        // gets recorded.
        OnClick(button, [this, place] { Choose(place, FButtons[place]->Checked()); });
    }
    return column;
}

void TChoicePages::Offer(const QList<TChoice>& choices, const TItemDataList& chosen)
{
    // Both lists are set before the pager starts, because starting it fills the page from them.
    FChoices = choices;
    FChosen = chosen;
    // Up to five choices fit the left column, which then gets the whole width; a sixth brings the
    // right one back.
    FRightColumn->setVisible(choices.size() > Rows);
    FPager.Start(choices.size());
}

void TChoicePages::FillPage()
{
    for (int place = 0; place < PageSize; ++place) {
        const std::optional<int> index = FPager.IndexAt(place);
        // A place past the end gets an empty choice, so that its hidden button keeps nothing of
        // the page before.
        const TChoice choice = index ? FChoices[*index] : TChoice();
        TKioskButton& button = *FButtons[place];
        button.SetCaption(choice.Caption);
        button.SetEventHelperCount(choice.StaffCount);
        // The index is tested first, or the ID of an empty choice could be looked up among the
        // chosen.
        button.SetChecked(index && FindItem(FChosen, choice.Item.ID));
        button.setVisible(index.has_value());
    }
}

// The place must hold an item on the current page, as value() throws otherwise. FChosen is updated
// before the signal, so a listener that reads Chosen() sees the new state.
void TChoicePages::Choose(int place, bool chosen)
{
    const TItemData& item = FChoices[FPager.IndexAt(place).value()].Item;
    SetItemChosen(FChosen, item, chosen);
    emit ChoiceChanged(item, chosen);
}

// Reaches only the page in view, and emits ChoiceChanged() for each of its items, also for those
// that were already in that state.
void TChoicePages::TagAll(bool chosen)
{
    for (int place = 0; place < FPager.RangeCount(); ++place)
        Choose(place, chosen);
    // The buttons were not clicked themselves, so their ticks have to be set from FChosen.
    FillPage();
}

} // namespace harbane::checkin

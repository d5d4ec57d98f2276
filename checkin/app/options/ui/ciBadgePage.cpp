/*
 * Builds three editors for lists kept in the database, next to one field, the label of the special
 * needs, that is kept in the station options. The constructor only wires things up: each editor
 * gets its list, its columns and a function that supplies the words for its dialogs. The rows
 * arrive with LoadLists, which has to be called after construction and again when the connection
 * changes. Both the options and the database are held by reference and must outlive the page.
 */
#include "checkin/app/options/ui/ciBadgePage.h"

#include "checkin/app/options/ui/ciBadgeListEditor.h"
#include "common/data/VXData.h"

namespace harbane::checkin {
namespace {

// The strings go through TBadgePage::tr because a free function has no translation context of its
// own.
TBadgeListWords AllergyWords()
{
    return {
        .AddTitle = TBadgePage::tr("Add Allergy"),
        .AddPrompt = TBadgePage::tr("Enter the new allergy."),
        .EditTitle = TBadgePage::tr("Edit Allergy"),
        .EditPrompt = TBadgePage::tr("Edit the allergy type."),
        .FoundTitle = TBadgePage::tr("Allergy Found"),
        .FoundNoun = TBadgePage::tr("allergy"),
        .QuestionNoun = TBadgePage::tr("Allergy"),
        .AnswerNoun = TBadgePage::tr("allergy"),
    };
}

TBadgeListWords DropOffWords()
{
    return {
        .AddTitle = TBadgePage::tr("Add Drop Off Item"),
        .AddPrompt = TBadgePage::tr("Enter the new drop off item."),
        .EditTitle = TBadgePage::tr("Edit Drop Off Item"),
        .EditPrompt = TBadgePage::tr("Edit the Drop Off Item name."),
        .FoundTitle = TBadgePage::tr("Item Found"),
        .FoundNoun = TBadgePage::tr("item"),
        .QuestionNoun = TBadgePage::tr("Item"),
        .AnswerNoun = TBadgePage::tr("item"),
    };
}

// Takes the caption as an argument because this list can be renamed. The caption "Medical" gives
// "Add Medical" and "Enter the new Medical."; an empty one gives "Add Needs".
TBadgeListWords NeedsWords(const QString& caption)
{
    const QString name = caption.isEmpty() ? TBadgePage::tr("Needs") : caption;
    return {
        .AddTitle = TBadgePage::tr("Add %1").arg(name),
        .AddPrompt = TBadgePage::tr("Enter the new %1.").arg(name),
        .EditTitle = TBadgePage::tr("Edit %1").arg(name),
        .EditPrompt = TBadgePage::tr("Edit the %1.").arg(name),
        .FoundTitle = TBadgePage::tr("Special Need Found"),
        .FoundNoun = name,
        .QuestionNoun = caption,
        .AnswerNoun = caption,
    };
}

} // namespace

TBadgePage::TBadgePage(TStationOptions& options, TVXData& database, const QString& userID) : FData(database)
{
    using enum TBadgeListEditor::TColumns;
    auto* allergies = Named<TBadgeListEditor>("allergies", AllergyList(database, userID), TextOnly, AllergyWords);
    auto* dropOffItems = Named<TBadgeListEditor>("dropOffItems", ReferenceList(database, TReferenceKind::DropOffItem),
                                                 TextAndPrintTag, DropOffWords);
    // The lambda reads NeedsCaption at each call, so a label typed into the needsCaption field
    // below is used by the next dialog without rebuilding the editor.
    auto* needs = Named<TBadgeListEditor>("specialNeeds", ReferenceList(database, TReferenceKind::SpecialNeed),
                                          TextOnly, [&options] { return NeedsWords(options.NeedsCaption); });

    const TLayoutItem allergyGroup = Column{
        Grow(allergies),
        Note(tr("Any changes to allergies will also apply to the allergies field in Harbane.")),
    };
    const TLayoutItem needsGroup = Column{
        FormRows{{tr("Label:"), OptionField("needsCaption", options.NeedsCaption)}},
        Grow(needs),
    };
    const TLayoutItem lists = Row{
        Grow(Group(tr("Allergies"), allergyGroup)),
        Grow(Column{Grow(Group(tr("Drop Off Items"), dropOffItems)), Grow(Group(tr("Special Needs"), needsGroup))}),
    };
    Arrange(tr("Enter the options that you want for printing name badges."),
            Column{
                Grow(lists),
                Column{
                    Note(tr("These options will be available to parents and guardians when checking in.")),
                    Note(tr("Changes to the lists on this screen are saved immediately.")),
                }
                    .Spacing(2),
            });
}

void TBadgePage::LoadLists()
{
    // Finds the editors through the widget tree, at any depth, so a further list editor placed on
    // this page is loaded without a change here.
    for (auto* list : findChildren<TBadgeListEditor*>()) {
        // A list without a connection is disabled and not reloaded; the rows it already shows are
        // left alone.
        list->setEnabled(FData.Connected());
        if (FData.Connected())
            list->Reload();
    }
}

} // namespace harbane::checkin

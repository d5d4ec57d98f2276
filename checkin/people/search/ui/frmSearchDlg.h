#pragma once

#include "checkin/frame/grids/ui/ciGridLoader.h"
#include "checkin/frame/ui/ciBaseForm.h"
#include "checkin/people/search/ciProfileLoader.h"

namespace harbane::checkin {

class TSearchBar;

enum class TSearchResultType {
    srOpenRecord, ///< the list is only for browsing
    srID          ///< picking a row ends the search with mrOk
};

/// Finds people or families by name or by any field. It is small until there is something to list.
class TFormSearchDlg : public TCustomCheckInForm
{
    Q_OBJECT

public:
    TFormSearchDlg(const TGridSources& sources, TSelectFieldsType type, TSearchResultType resultType, QWidget* owner);

    /// Leaves the choice as it is when no field has that caption.
    void ChooseField(const QString& caption);

    QString SelectedRecordID() const { return FGrid->FocusedKey(); }
    /// Gives the profile the listed people to browse through, starting at the one who was picked.
    void GetSearchResults(THBProfileLoader& profiles) const;

    void done(int result) override;

private:
    QWidget* MakeResults();
    void Find();
    void Expand();
    void Pick();
    void UpdateRecordCount();
    bool KeyPressed(const QKeyEvent& key);
    bool EnterPressed();

    const TGridSources FSources;
    const TSearchResultType FSearchResultType;
    TSearchBar* FSearchBar;
    TGrid* FGrid;
    QLabel* FRecordCount;
    TGridData FGridData;
    QWidget* FResults;
    bool FExpanded = false;
};

/// Opens the profile of the person who is picked. While the program has no profile to show, the list is for browsing.
void SearchAndShowProfile(const TGridSources& sources, THBProfileLoader& profiles, QWidget* owner);

// Nothing when the user closes the window without picking.

std::optional<QString> SearchIndividualID(const TGridSources& sources, QWidget* owner);
std::optional<QString> SearchFamilyID(const TGridSources& sources, QWidget* owner);

/// For browsing, with that field chosen.
void ShowFieldSearch(const TGridSources& sources, const QString& fieldCaption, TSelectFieldsType type, QWidget* owner);

} // namespace harbane::checkin

/*
 * Lets the user pick a theme by its display name and reports the pick as an index, changing
 * nothing itself.
 */
#include "common/ui/theme/ciFrmThemeOptions.h"

#include "common/ui/VXActions.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace harbane {

TciFormThemeOptions::TciFormThemeOptions(const QList<TTheme>& themes, int skinIndex, QWidget* owner)
    : TVXForm(owner), FSkin(Named<QComboBox>("cbSkin"))
{
    setWindowTitle(tr("Theme"));
    SetDefaultSize({482, 158});

    for (const TTheme& theme : themes)
        FSkin->addItem(theme.DisplayName);
    FSkin->setMaxVisibleItems(FSkin->count());
    // Rows are added in the order of the list, so a row number is also a theme index.
    FSkin->setCurrentIndex(skinIndex);

    auto* label = new QLabel(tr("Choose Color Scheme:"));
    label->setBuddy(FSkin);
    auto* ok = Named<QPushButton>("btnOK", tr("OK"));
    auto* cancel = Named<QPushButton>("btnCancel", tr("Cancel"));

    SetContent(Column{label, FSkin, Stretch(), Buttons{ok, cancel}});
    ok->setDefault(true);
    OnClick(ok, [this] { accept(); });
    OnClick(cancel, [this] { reject(); });
}

int TciFormThemeOptions::SkinIndex() const
{
    // Meaningful after accept() as well as before; it is -1 when the list of themes was empty.
    return FSkin->currentIndex();
}

} // namespace harbane

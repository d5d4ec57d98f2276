#pragma once

#include "common/ui/forms/VXForm.h"
#include "common/ui/theme/VXThemes.h"

class QComboBox;

namespace harbane {

/// The theme chooser. It only asks; TThemeStyle saves and applies the answer.
class TciFormThemeOptions : public TVXForm
{
    Q_OBJECT

public:
    TciFormThemeOptions(const QList<TTheme>& themes, int skinIndex, QWidget* owner);

    int SkinIndex() const;

private:
    QComboBox* FSkin;
};

} // namespace harbane

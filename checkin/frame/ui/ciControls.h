#pragma once

#include "common/ui/forms/VXForm.h"

#include <QLabel>
#include <QPushButton>

#include <functional>

namespace harbane::checkin {

struct TAppPaths;

// The small controls that Check-In's windows are made of.

QPushButton* ActionButton(const QString& caption, std::function<void()> action, const QString& icon = {});
QLabel* BoldLabel(const QString& text);
QLabel* WrappedLabel(const QString& text);

/// Two panes that cannot be collapsed. The station remembers the size of the first, which starts as `position`.
QWidget* SavedSplitter(TVXForm& form, const TAppPaths& paths, Qt::Orientation orientation, int position,
                       const TLayoutItem& first, const TLayoutItem& second);

} // namespace harbane::checkin

/*
 * Builds ready-made buttons, labels and splitters. Only the splitter has a life beyond its
 * creation: it follows the form's signals to load and save its position.
 */
#include "checkin/frame/ui/ciControls.h"

#include "checkin/frame/ciAppConfig.h"
#include "checkin/frame/ui/ciListView.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/forms/VXFormSize.h"
#include "common/ui/forms/VXSplitterState.h"

#include <QSplitter>

namespace harbane::checkin {

QPushButton* ActionButton(const QString& caption, std::function<void()> action, const QString& icon)
{
    auto* button = new QPushButton(icon.isEmpty() ? QIcon() : Icon(icon), caption);
    OnClick(button, std::move(action));
    return button;
}

QLabel* BoldLabel(const QString& text)
{
    QLabel* label = PlainLabel(text);
    label->setFont(Bold(label->font()));
    return label;
}

QLabel* WrappedLabel(const QString& text)
{
    QLabel* label = PlainLabel(text);
    label->setWordWrap(true);
    return label;
}

QWidget* SavedSplitter(TVXForm& form, const TAppPaths& paths, Qt::Orientation orientation, int position,
                       const TLayoutItem& first, const TLayoutItem& second)
{
    auto* splitter = Named<QSplitter>("splitter" + ComponentName(form), orientation);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(first.AsWidget());
    splitter->addWidget(second.AsWidget());
    // The first pane keeps the default factor of 0, so extra width or height goes to the second
    // and the remembered size holds when the window is resized.
    splitter->setStretchFactor(1, 1);

    // Makes a handler for either action. The handlers run long after this function has returned,
    // so the file name is copied out of `paths` and the pointer and position are captured by
    // value.
    const auto keep = [=, file = paths.CIUserPrefINI](TSettingsAction action) {
        return [=] { SplitterStateEx(*splitter, file, action, {.DefaultPosition = position}); };
    };
    OnSignal(&form, &TVXForm::FirstShown, splitter, keep(TSettingsAction::Load));
    OnSignal(&form, &QDialog::finished, splitter, keep(TSettingsAction::Save));
    return splitter;
}

} // namespace harbane::checkin

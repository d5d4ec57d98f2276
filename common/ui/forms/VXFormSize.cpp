#include "common/ui/forms/VXFormSize.h"

#include "common/settings/VXIniFile.h"
#include "common/system/VXErrorSystem.h"
#include "common/system/VXErrors.h"
#include "common/system/VXFiles.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>

#include <algorithm>

namespace harbane {

namespace {

constexpr int DefaultPanelSize = 50;
constexpr int FarthestEdge = 100'000;

void UpdateOrLog(const QWidget& form, const QString& fileName, const std::function<void(TIniFile&)>& change)
{
    try {
        CreatePrivateFolder(QFileInfo(fileName).path());
        TIniFile::Update(fileName, change);
    } catch (const EFileError& error) {
        LogException(error, &form);
    }
}

QRect BestScreenArea(const QRect& bounds)
{
    QRect best = QGuiApplication::primaryScreen()->availableGeometry();
    const auto overlap = [&bounds](const QRect& area) {
        const QRect shared = area & bounds;
        return shared.width() * shared.height();
    };
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (overlap(screen->availableGeometry()) > overlap(best))
            best = screen->availableGeometry();
    }
    return best;
}

/// Gives the panel its size at the cost of the largest of the others.
void ResizePanel(QSplitter& splitter, int index, int size)
{
    if (!splitter.isVisible()) {
        // Until it is shown, a splitter takes sizes as mere weights, unless the panel is kept from stretching.
        for (int other = 0; other < splitter.count(); ++other)
            splitter.setStretchFactor(other, other == index ? 0 : 1);
    }
    QList<int> sizes = splitter.sizes();
    const int gain = size - std::exchange(sizes[index], -1);
    int& largest = *std::ranges::max_element(sizes);
    largest = std::max(largest - gain, 1);
    sizes[index] = size;
    splitter.setSizes(sizes);
}

} // namespace

TVXFormSize::TVXFormSize(QWidget& form, QString saveName, QString saveKey)
    : FForm(form), FSaveName(std::move(saveName)), FSaveKey(std::move(saveKey))
{
}

bool TVXFormSize::LoadFormSettings() const
{
    if (FSaveName.isEmpty() || FSaveKey.isEmpty())
        return false;

    const TIniFile file(FSaveName);
    const auto edge = [&](const QString& key) {
        return std::clamp(file.ReadInteger(FSaveKey, key, 0), -FarthestEdge, FarthestEdge);
    };
    const QRect saved(edge("Left"), edge("Top"), edge("Right") - edge("Left"), edge("Bottom") - edge("Top"));
    if (saved.isEmpty())
        return false;

    const QSize size = SaveSize ? saved.size() : FForm.size();
    QRect bounds(saved.topLeft(), size.expandedTo(FForm.minimumSize()).boundedTo(FForm.maximumSize()));
    if (!SavePosition)
        bounds.moveCenter(FForm.geometry().center());
    // What the user could arrange is restored to the pixel; our guess at the frame must not shift it.
    if (!BestScreenArea(bounds).contains(bounds) || bounds.top() == 0)
        bounds = FitOnScreen(bounds, FrameMargins(FForm));

    if (SavePosition)
        FForm.setGeometry(bounds);
    else
        FForm.resize(bounds.size());
    if (SaveSize && file.ReadBool(FSaveKey, "Maximized", false))
        FForm.setWindowState(FForm.windowState() | Qt::WindowMaximized);
    return true;
}

void TVXFormSize::SaveFormSettings() const
{
    if (FSaveName.isEmpty() || FSaveKey.isEmpty())
        return;

    QRect bounds = FForm.normalGeometry().isValid() ? FForm.normalGeometry() : FForm.geometry();
    bounds.moveTo(std::max(bounds.left(), 0), std::max(bounds.top(), 0));

    UpdateOrLog(FForm, FSaveName, [&](TIniFile& file) {
        file.WriteInteger(FSaveKey, "Left", bounds.left());
        file.WriteInteger(FSaveKey, "Top", bounds.top());
        file.WriteInteger(FSaveKey, "Right", bounds.left() + bounds.width());
        file.WriteInteger(FSaveKey, "Bottom", bounds.top() + bounds.height());
        file.WriteBool(FSaveKey, "Maximized", FForm.isMaximized());
    });
}

QString ComponentName(const QWidget& form)
{
    const QString name = ClassNameOf(typeid(form));
    return name.startsWith('T') ? name.mid(1) : name;
}

void LoadOrSaveFormSize(QWidget& form, const QString& fileName, bool saveSize, bool savePosition,
                        TSettingsAction action, int extraHeight)
{
    LoadOrSaveFormSizeKey(form, ClassNameOf(typeid(form)), fileName, saveSize, savePosition, action, extraHeight);
}

void LoadOrSaveFormSizeKey(QWidget& form, const QString& key, const QString& fileName, bool saveSize, bool savePosition,
                           TSettingsAction action, int extraHeight)
{
    TVXFormSize formSize(form, fileName, key);
    formSize.SaveSize = saveSize;
    formSize.SavePosition = savePosition;
    if (action == TSettingsAction::Save)
        formSize.SaveFormSettings();
    else if (formSize.LoadFormSettings() && extraHeight != 0)
        form.resize(form.width(), form.height() + extraHeight);
}

void PanelSizeSettings(const QWidget& form, QWidget& panel, const QString& fileName, TSettingsAction action)
{
    auto* splitter = qobject_cast<QSplitter*>(panel.parentWidget());
    if (!splitter)
        return;

    const int index = splitter->indexOf(&panel);
    if (action == TSettingsAction::Save) {
        UpdateOrLog(form, fileName, [&](TIniFile& file) {
            file.WriteInteger(ComponentName(form), panel.objectName(), splitter->sizes()[index]);
        });
    } else {
        const int size = TIniFile(fileName).ReadInteger(ComponentName(form), panel.objectName(), DefaultPanelSize);
        ResizePanel(*splitter, index, std::clamp(size, 0, FarthestEdge));
    }
}

QMargins FrameMargins(const QWidget& window)
{
    return window.windowFlags().testFlag(Qt::FramelessWindowHint) ? QMargins() : QMargins(2, 32, 2, 6);
}

QRect FitOnScreen(const QRect& bounds, const QMargins& frame)
{
    const QRect area = BestScreenArea(bounds).marginsRemoved(frame);
    const QSize size = bounds.size().boundedTo(area.size());
    return {std::clamp(bounds.left(), area.left(), area.right() + 1 - size.width()),
            std::clamp(bounds.top(), area.top(), area.bottom() + 1 - size.height()), size.width(), size.height()};
}

QRect CentringArea(const QWidget& owner)
{
    if (owner.isWindow() && owner.screen()) {
        if (owner.isFullScreen())
            return owner.screen()->geometry();
        if (owner.isMaximized())
            return owner.screen()->availableGeometry();
    }
    return {owner.mapToGlobal(QPoint()), owner.size()};
}

} // namespace harbane

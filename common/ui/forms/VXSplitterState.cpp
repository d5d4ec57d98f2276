#include "common/ui/forms/VXSplitterState.h"

#include "common/settings/VXIniFile.h"
#include "common/system/VXErrorSystem.h"
#include "common/system/VXErrors.h"

#include <QSplitter>

namespace harbane {
namespace {

constexpr int HandleWidth = 6;

bool Save(const QSplitter& splitter, const QString& fileName, int pane)
{
    const QString section = splitter.objectName();
    const int position = splitter.sizes().value(pane);
    try {
        TIniFile::Update(fileName, [&](TIniFile& file) {
            const int lastOpen = position > 0 ? position : file.ReadInteger(section, "PositionBeforeClose");
            file.WriteBool(section, "State", position == 0);
            file.WriteInteger(section, "Position", position);
            file.WriteInteger(section, "PositionBeforeClose", lastOpen);
        });
    } catch (const EError& error) {
        LogException(error, &splitter);
    }
    return position > 0;
}

bool Load(QSplitter& splitter, const QString& fileName, int pane, TSplitterOptions options)
{
    const TIniFile file(fileName);
    const int saved = file.ReadInteger(splitter.objectName(), "Position");
    const int position = saved > 0 ? saved : options.DefaultPosition;
    const bool closed = position <= 0 && file.ReadBool(splitter.objectName(), "State");

    splitter.setHandleWidth(HandleWidth);
    if (position > 0 || closed) {
        const int room =
            (splitter.orientation() == Qt::Horizontal ? splitter.width() : splitter.height()) - HandleWidth;
        const int size = closed ? 0 : position + options.Offset;
        QList<int> sizes(2, std::max(room - size, 1));
        sizes[pane] = size;
        splitter.setSizes(sizes);
    }
    return !closed;
}

} // namespace

bool SplitterStateEx(QSplitter& splitter, const QString& fileName, TSettingsAction action, TSplitterOptions options)
{
    const int pane = options.Pane == TSizedPane::First ? 0 : 1;
    return action == TSettingsAction::Save ? Save(splitter, fileName, pane) : Load(splitter, fileName, pane, options);
}

bool SplitterState(QSplitter& splitter, const QString& fileName, TSettingsAction action, TSizedPane pane)
{
    return SplitterStateEx(splitter, fileName, action, {.Pane = pane});
}

} // namespace harbane

#pragma once

#include "checkin/frame/ui/ciBaseForm.h"
#include "checkin/frame/ui/ciControls.h"
#include "checkin/frame/ui/ciListView.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

#include <functional>

namespace harbane::checkin {

struct TAppPaths;
struct TRoom;

// The small controls that these windows are made of.

/// From 0 to `most`, or to a larger value that is stored already.
QSpinBox* CountEdit(const QString& objectName, int value, int most);

/// A line whose first column is its tick.
void AddTagLine(QTreeWidget& list, int id, const QStringList& texts, bool ticked);
QList<int> TaggedIDs(const QTreeWidget& list);

/// -1 while no line is selected.
int SelectedRow(const QTreeWidget& list);
void SelectRow(QTreeWidget& list, int row);

/// The columns in which an event's rooms are listed.
QStringList RoomHeaders();
QStringList RoomTexts(const TRoom& room);

} // namespace harbane::checkin

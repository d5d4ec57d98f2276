#pragma once

#include <QIcon>
#include <QWidget>

namespace harbane {

enum class TTaskDialogIcon { tiBlank, tiWarning, tiQuestion, tiError, tiInformation, tiNotUsed, tiShield };

/// The sign that tells at a glance what kind of message stands beside it.
class TMessageIcon : public QWidget
{
    Q_OBJECT

public:
    TMessageIcon(TTaskDialogIcon kind, int size);

    TTaskDialogIcon Kind() const { return FKind; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TTaskDialogIcon FKind;
    QIcon FIcon;
};

} // namespace harbane

#pragma once

#include "checkin/app/options/ciStationOptions.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXLayout.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace harbane::checkin {

/// A page of the options window. Its controls start with the value of an option, and write every change through to it.
class TOptionsPage : public QWidget
{
    Q_OBJECT

signals:
    void OptionsChanged();

protected:
    QCheckBox* OptionBox(const QString& name, const QString& caption, bool& option);
    QLineEdit* OptionField(const QString& name, QString& option);
    /// A field of several lines.
    QPlainTextEdit* OptionMemo(const QString& name, QString& option);

    template <class TValue>
    void Change(TValue& option, const TValue& value)
    {
        if (std::exchange(option, value) != value)
            emit OptionsChanged();
    }

    /// Lays the page out below a sentence on what it is for.
    void Arrange(const QString& introduction, const TLayoutItem& content);

    /// A text that wraps, and the same in a quieter colour.
    static QLabel* Text(const QString& text);
    static QLabel* Note(const QString& text);

    /// Has `control` follow the box from now on, through QWidget::setEnabled or QWidget::setVisible.
    /// Call it once the control has a parent.
    static void Follow(const QAbstractButton* box, QWidget* control, void (QWidget::*set)(bool));
};

} // namespace harbane::checkin

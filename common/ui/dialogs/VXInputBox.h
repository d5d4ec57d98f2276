#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace harbane {

// A small modal form that asks for one line. The answer is trimmed, and a blank one cannot be saved.

/// Nothing when the user cancelled.
std::optional<QString> InputBox(const QString& caption, const QString& prompt, const QString& defaultText,
                                QWidget* owner);

/// Empty when the user cancelled. A `maxLength` of 0 sets no limit.
QString InputBoxMaxLength(const QString& caption, const QString& prompt, const QString& defaultText, QWidget* owner,
                          int maxLength);

struct TInputAnswer
{
    QString Value;
    bool OptionChecked = false;
};

/// With a check box below the field. Nothing when the user cancelled.
std::optional<TInputAnswer> InputBoxWithOption(const QString& caption, const QString& prompt,
                                               const QString& defaultText, const QString& optionCaption,
                                               bool optionChecked, QWidget* owner, int maxLength);

} // namespace harbane

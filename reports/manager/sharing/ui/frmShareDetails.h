#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace harbane::reports {

/// What the user enters for a report that is shared.
struct TShareDetails
{
    QString Name;
    QString Description;
    QString Keywords;
};

/// Asks for the shared report's name, description and keywords beside the picture that will be published. Name and
/// description may not stay empty. Nothing when the user cancels.
std::optional<TShareDetails> PromptForShareDetails(const QString& name, const QString& description,
                                                   const QString& pictureFile, QWidget* owner);

} // namespace harbane::reports

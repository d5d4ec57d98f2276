#pragma once

#include "reports/writer/uDesignDocument.h"
#include "tests/support/Test.h"

class QWidget;

namespace harbane::reports::test {

using namespace harbane::test;

/// A page of 400 by 300 with margins of 10: the band "Title" holds "Heading", the band "Rows" holds "Field" and the
/// picture "Logo", and "Loose" lies on the page itself.
TReportTemplate DesignFixture();
/// The fixture with a sub-report "Sub" on "Rows" that prints the page "Inner".
TReportTemplate FixtureWithSubreport();
/// A dot-matrix page "Sheet" whose title band holds the text "Total" and, below it, the line "Rule".
TReportTemplate DotMatrixFixture();
/// The template as its file, to compare two states of it whole.
QByteArray FileOf(const TDesignDocument& document);

/// A command of the window, whether its toolbar has room for it on the small test screen or not.
void Trigger(const QWidget& window, const QString& text);

template <class T = TComponent>
T& Named(const TDesignDocument& document, const QString& name)
{
    auto* found = dynamic_cast<T*>(document.Report().Find(name));
    if (!found)
        throw std::runtime_error(name.toStdString() + " is missing");
    return *found;
}

} // namespace harbane::reports::test

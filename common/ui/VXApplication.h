#pragma once

#include <QApplication>

namespace harbane {

/// The application object of every program of the suite.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    /// The last net: an exception that no RunAction caught is logged, nothing is shown, and the program goes on.
    bool notify(QObject* receiver, QEvent* event) override;
};

/// Gives a library's window the suite's font, Segoe UI, for which Open Sans stands in, when its host uses another;
/// a size of 8 becomes 9. Nothing changes where that font is missing.
void ApplySystemFont(QWidget& form);

} // namespace harbane

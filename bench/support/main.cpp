/*
 * Runs the one measurement whose name is the first argument, or prints the known names, one a
 * line, when there is no argument.
 */
#include "bench/support/Figure.h"
#include "common/ui/VXApplication.h"
#include "tests/support/TestRun.h"

#include <iostream>

using namespace harbane;

/// Measures the figure that is named, or lists the names.
int main(int argc, char** argv)
{
    const test::TTestRun surroundings(argc, argv);
    const TApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    try {
        if (argc > 1) {
            bench::TFigure::All().at(argv[1])();
        } else {
            for (const auto& [name, measure] : bench::TFigure::All())
                std::cout << name.toStdString() << '\n';
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // With one argument this is the figure's name; with none it is argv[0], the program
        // itself.
        std::cerr << argv[argc - 1] << " could not be measured: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

/*
 * Registers itself with QDesktopServices for three schemes, so that openUrl calls Open by its
 * name, and gives all three up when destroyed.
 */
#include "tests/support/ui/TestBrowser.h"

#include <QDesktopServices>

namespace harbane::test {
namespace {

constexpr const char* Schemes[] = {"https", "http", "file"};

} // namespace

TBrowser::TBrowser()
{
    for (const char* scheme : Schemes)
        QDesktopServices::setUrlHandler(scheme, this, "Open");
}

TBrowser::~TBrowser()
{
    for (const char* scheme : Schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

} // namespace harbane::test

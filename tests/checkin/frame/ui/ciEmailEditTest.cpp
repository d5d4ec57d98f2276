/*
 * Checks that an e-mail field recolours its text and tracks editing as the value is loaded, typed,
 * marked unlisted or set by code.
 */
#include "checkin/frame/ui/editors/ciEmailEdit.h"

#include "tests/support/ui/TestWindows.h"

namespace harbane::test {
namespace {

TEST(EmailEdit, ColourAndEditedFlagFollowEveryKey)
{
    checkin::TEmailEdit field;
    const auto color = [&] { return field.palette().color(QPalette::Text); };
    EXPECT_FALSE(field.EmailValid());

    field.LoadValue("ann@example");
    EXPECT_EQ(color(), Qt::red);
    EXPECT_FALSE(field.EditModified());

    TypeKeys(field, ".org");
    EXPECT_TRUE(field.EmailValid());
    EXPECT_EQ(color(), Qt::blue);
    EXPECT_TRUE(field.EditModified());

    // A valid address turns red as well once it is unlisted.
    field.SetUnlisted(true);
    EXPECT_EQ(color(), Qt::red);
    field.SetEditValue("ann@example");
    EXPECT_FALSE(field.EditModified());
}

} // namespace
} // namespace harbane::test

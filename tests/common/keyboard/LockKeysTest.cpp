// The lock keys as a real X server's keyboard has them.

#include "common/system/keymap/VXActiveKeymap.h"
#include "tests/support/Test.h"
#include "tests/support/TestDesktop.h"

namespace harbane {
namespace {

using namespace test;

TEST(ActiveKeymap, TheLockKeysFollowTheKeyboardsLights)
{
    const TDesktop desktop;
    // The usual keymap ties Scroll Lock to no modifier, so that it would never light; many keyboards tie it to Mod3.
    ASSERT_EQ(desktop.Run("xmodmap", {"-e", "add mod3 = Scroll_Lock"}).ExitCode, 0);
    TActiveKeymap keymap(desktop.Display());
    ASSERT_EQ(keymap.LockKeys(), TLockKeys{});
    desktop.Press("Num_Lock");
    EXPECT_TRUE(WaitUntil([&] { return keymap.LockKeys() == TLockKeys{.Num = true}; }));
    desktop.Press("Scroll_Lock");
    desktop.Press("Caps_Lock");
    EXPECT_TRUE(WaitUntil([&] { return keymap.LockKeys() == TLockKeys{.Caps = true, .Num = true, .Scroll = true}; }));
    desktop.Press("Num_Lock");
    EXPECT_TRUE(WaitUntil([&] { return keymap.LockKeys() == TLockKeys{.Caps = true, .Scroll = true}; }))
        << "each light on its own";
}

} // namespace
} // namespace harbane

"""Loads libPixmend.so and libCloudlink.so into one process that knows nothing of Qt, and calls both.

    both_libraries.py ORDER PIXMEND CLOUDLINK FOLDER SESSION_GUID

ORDER is "pixmend" or "cloudlink": that library is loaded and called first, without a display and then with the
display that the process was started with; with it, the editor is opened without dxInitialize and dxFinalize. Each
window is announced as the scripts of the two libraries do ("editor", "windows"), and the caller closes it. Prints what went wrong and ends with 1, or ends with 0.
"""

import ctypes
import os
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "imaging"))
import cloudlink_host  # noqa: E402
import pixmend as pixmend_host  # noqa: E402

order, pixmend_path, cloudlink_path, folder, session_guid = sys.argv[1:6]
display = os.environ.pop("DISPLAY")
os.environ.pop("WAYLAND_DISPLAY", None)
os.chdir(folder)
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


libraries = {}


def load_pixmend():
    libraries["pixmend"] = ctypes.CDLL(pixmend_path)


def load_cloudlink():
    libraries["cloudlink"] = cloudlink_host.load(cloudlink_path)


halves = {
    "pixmend": (load_pixmend, lambda: pixmend_host.without_display(libraries["pixmend"], check),
                lambda: pixmend_host.with_display(libraries["pixmend"], check, bracketed=False)),
    "cloudlink": (load_cloudlink,
                  lambda: cloudlink_host.without_display(libraries["cloudlink"], cloudlink_path, session_guid),
                  lambda: cloudlink_host.with_display(libraries["cloudlink"])),
}
names = [order] + [name for name in halves if name != order]

for name in names:
    halves[name][0]()
for name in names:
    halves[name][1]()
os.environ["DISPLAY"] = display
for name in names:
    halves[name][2]()

for failure in failures:
    print(failure, file=sys.stderr)
sys.exit(1 if failures else 0)

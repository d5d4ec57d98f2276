"""Calls Cloudlink from a program that knows nothing of Qt, as other vendors' programs do.

Arguments: the library's path and the session GUID that the stand-in service hands out. Until it prints "windows"
it has no display; then it opens the login window on the display it was started with, which the caller closes.
Other scripts import the two halves.
"""

import base64
import configparser
import ctypes
import os
import pathlib
import subprocess
import sys


def wide(text):
    return None if text is None else ctypes.create_string_buffer((text + "\0").encode("utf-16-le"))


def read_wide(address):
    assert address, "a text export returned a null pointer"
    units = []
    while (unit := ctypes.c_uint16.from_address(address + 2 * len(units)).value) != 0:
        units.append(unit)
    return b"".join(u.to_bytes(2, "little") for u in units).decode("utf-16-le")


def load(library_path):
    cloudlink = ctypes.CDLL(library_path)
    for name in ("GetValue", "AuthenticateUser", "AuthenticateSession"):
        getattr(cloudlink, name).restype = ctypes.c_void_p
    return cloudlink


def openssl_cipher(library_path, text):
    ini = configparser.ConfigParser(interpolation=None)
    ini.read(pathlib.Path(library_path).parent / "installation.ini")
    legacy = ["-provider", "legacy", "-provider", "default"]
    derived = subprocess.run(
        ["openssl", "kdf", *legacy, "-binary", "-keylen", "16", "-kdfopt", "digest:MD5",
         "-kdfopt", "pass:" + ini["CIPHER"]["PASSWORD"], "-kdfopt", "salt:" + ini["CIPHER"]["SALT"],
         "-kdfopt", "iter:10000", "PBKDF1"], check=True, capture_output=True).stdout
    enciphered = subprocess.run(
        ["openssl", "enc", *legacy, "-des-cbc", "-K", derived[:8].hex(), "-iv", derived[8:].hex()],
        input=text.encode("cp1252"), check=True, capture_output=True).stdout
    return base64.b64encode(enciphered.hex().upper().encode()).decode()


def without_display(cloudlink, library_path, session_guid):
    """The cipher and the session exports against the stand-in service; the login must not open."""
    first = cloudlink.GetValue(wide("Grâce db.example.org"), 0)
    hidden = read_wide(first)
    assert hidden == openssl_cipher(library_path, "Grâce db.example.org"), hidden
    assert read_wide(cloudlink.GetValue(wide(hidden), 1)) == "Grâce db.example.org"
    assert read_wide(cloudlink.GetValue(None, 0)) == ""

    customer, user, key = "Grace \"Lakeside\" Church", "office@grace.example", "Key-4711"
    assert read_wide(cloudlink.AuthenticateUser(wide("HB8"), wide(customer), wide(user), wide(key))) == "T"
    assert read_wide(cloudlink.AuthenticateUser(wide("HB8"), wide(customer), wide(user), wide("no"))) == "F"
    session = read_wide(cloudlink.AuthenticateSession(wide("HB8"), wide(customer), wide(user), wide("U-7"),
                                                      wide(key)))
    assert session == session_guid, session
    assert cloudlink.CheckUserSession(wide("HB8"), wide("U-7"), wide(session)) == 1
    assert cloudlink.CheckUserSession(wide("HB8"), wide("U-7"), wide("gone")) == 0
    cloudlink.StartUserSession(wide("HB8"), wide("U-7"), wide(session))
    cloudlink.EndUserSession(wide("HB8"), wide("U-7"), wide(session))

    # A window without a display is not shown, and does not end the process.
    cloudlink.ShowClientLogin(wide("HB8"))


def with_display(cloudlink):
    """Prints "windows" and opens the login window, which the caller closes, then prints "done"."""
    print("windows", flush=True)
    cloudlink.ShowClientLogin(wide("HB8"))
    print("done", flush=True)


if __name__ == "__main__":
    library_path, session_guid = sys.argv[1:3]
    display = os.environ.pop("DISPLAY")
    os.environ.pop("WAYLAND_DISPLAY", None)
    cloudlink = load(library_path)
    without_display(cloudlink, library_path, session_guid)
    os.environ["DISPLAY"] = display
    with_display(cloudlink)

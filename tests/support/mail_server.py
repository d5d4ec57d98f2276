"""A real SMTP server on loopback, for the tests.

    mail_server.py FOLDER PORT starttls|implicit|plain [MECHANISM,...]

It offers the login mechanisms named (those of most submission servers when none are; one marked "!" refuses every
login), accepts the login relay / s3cret!, refuses addresses at refused.example, and appends a line of JSON to
FOLDER/events for each login attempt and each message, as Python's own e-mail parser reads it. FOLDER/server.pem holds its certificate and key.
"""
import base64
import email.policy
import hashlib
import hmac
import json
import logging
import ssl
import struct
import sys
import threading

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import MISSING, AuthResult, LoginPassword

folder, port, security = sys.argv[1:4]
USER, PASSWORD = b"relay", b"s3cret!"
KNOWN = ["CRAM-SHA1", "CRAM-MD5", "SKEY", "OTP", "ANONYMOUS", "EXTERNAL", "LOGIN", "PLAIN"]
named = sys.argv[4].split(",") if len(sys.argv) > 4 else ["CRAM-MD5", "LOGIN", "PLAIN"]
offered = [name.lstrip("!") for name in named]
broken = [name[1:] for name in named if name.startswith("!")]


def note(**event):
    with open(folder + "/events", "a") as events:
        print(json.dumps(event), file=events)


def md4(data):
    """OpenSSL 3 keeps MD4 in its legacy provider, which Python does not load."""
    def rotate(x, n):
        return ((x << n) | (x >> (32 - n))) & 0xFFFFFFFF

    message = data + b"\x80" + b"\0" * ((55 - len(data)) % 64) + struct.pack("<Q", len(data) * 8)
    h = [0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476]
    rounds = [(lambda x, y, z: (x & y) | (~x & z), 0, [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15],
               [3, 7, 11, 19]),
              (lambda x, y, z: (x & y) | (x & z) | (y & z), 0x5A827999,
               [0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15], [3, 5, 9, 13]),
              (lambda x, y, z: x ^ y ^ z, 0x6ED9EBA1, [0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15],
               [3, 9, 11, 15])]
    for offset in range(0, len(message), 64):
        words = struct.unpack("<16I", message[offset:offset + 64])
        a, b, c, d = h
        for function, constant, order, shifts in rounds:
            for i, k in enumerate(order):
                a = rotate((a + function(b, c, d) + words[k] + constant) & 0xFFFFFFFF, shifts[i % 4])
                a, b, c, d = d, a, b, c
        h = [(x + y) & 0xFFFFFFFF for x, y in zip(h, [a, b, c, d])]
    return struct.pack("<4I", *h)


def fold(text, hash_name):
    digest = md4(text) if hash_name == "md4" else hashlib.new(hash_name, text).digest()
    folded = bytes(a ^ b for a, b in zip(digest[:8], digest[8:16]))
    if hash_name == "sha1":
        folded = bytes(a ^ b for a, b in zip(folded, digest[16:20] + b"\0" * 4))
        folded = folded[3::-1] + folded[:3:-1]
    return folded


def one_time_password(hash_name, sequence, seed):
    key = fold(seed.lower() + PASSWORD, hash_name)
    for _ in range(sequence):
        key = fold(key, hash_name)
    return key


def outcome(mechanism, login, success):
    note(login=login.decode(errors="replace"), mechanism=mechanism)
    return AuthResult(success=success and mechanism not in broken, handled=False)


def check_login(server, session, envelope, mechanism, login):
    return outcome(mechanism, login.login, (login.login, login.password) == (USER, PASSWORD))


class Handler:
    async def handle_RCPT(self, server, session, envelope, address, options):
        if address.endswith("@refused.example"):
            return "550 No such user"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        note(recipients=envelope.rcpt_tos,
             sender=envelope.mail_from,
             options=envelope.mail_options,
             headers={name: str(value) for name, value in message.items()},
             parts=[part.get_content_type() for part in message.walk()],
             files=[[part.get_filename(), base64.b64encode(part.get_payload(decode=True)).decode()]
                    for part in message.walk() if part.get_filename()],
             texts=[part.get_content() for part in message.walk()
                    if not part.is_multipart() and not part.get_filename()])
        return "250 OK"

    async def cram(self, server, mechanism, hash_name):
        challenge = b"<1896.697170952@127.0.0.1>"
        answer = await server.challenge_auth(challenge)
        if answer is MISSING:
            return AuthResult(success=False, handled=True)
        user, _, digest = answer.partition(b" ")
        expected = hmac.new(PASSWORD, challenge, hash_name).hexdigest().encode()
        return outcome(mechanism, user, user == USER and hmac.compare_digest(digest, expected))

    async def auth_CRAM__SHA1(self, server, args):
        return await self.cram(server, "CRAM-SHA1", "sha1")

    async def auth_CRAM__MD5(self, server, args):
        return await self.cram(server, "CRAM-MD5", "md5")

    async def auth_SKEY(self, server, args):
        user = await server.challenge_auth(b"")
        if user is MISSING:
            return AuthResult(success=False, handled=True)
        answer = await server.challenge_auth(b"99 TeSt")
        if answer is MISSING:
            return AuthResult(success=False, handled=True)
        return outcome("SKEY", user, user == USER and answer == one_time_password("md4", 99, b"TeSt"))

    async def auth_OTP(self, server, args):
        identities = await server.challenge_auth(b"")
        if identities is MISSING:
            return AuthResult(success=False, handled=True)
        user = identities.partition(b"\0")[2]
        answer = await server.challenge_auth(b"otp-sha1 42 Harbane ext")
        if answer is MISSING:
            return AuthResult(success=False, handled=True)
        expected = b"hex:" + one_time_password("sha1", 42, b"Harbane").hex().encode()
        return outcome("OTP", user, user == USER and answer == expected)

    async def auth_ANONYMOUS(self, server, args):
        trace = await server.challenge_auth(b"")
        return outcome("ANONYMOUS", b"" if trace is MISSING else trace, trace is not MISSING)

    async def auth_EXTERNAL(self, server, args):
        identity = await server.challenge_auth(b"")
        return outcome("EXTERNAL", b"" if identity is MISSING else identity, identity is not MISSING)


logging.disable()
tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
tls.load_cert_chain(folder + "/server.pem")
Controller(Handler(), hostname="127.0.0.1", port=int(port), ready_timeout=60, authenticator=check_login,
           enable_SMTPUTF8=True,
           auth_exclude_mechanism=[name for name in KNOWN if name not in offered],
           auth_require_tls=security == "starttls", auth_required=security == "starttls",
           tls_context=tls if security == "starttls" else None,
           ssl_context=tls if security == "implicit" else None).start()
print("ready", flush=True)
threading.Event().wait()

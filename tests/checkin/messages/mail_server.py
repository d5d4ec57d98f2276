"""A real SMTP server on loopback, for the tests. mail_server.py FOLDER PORT starttls|implicit|plain

It accepts the login relay / s3cret!, refuses addresses at refused.example, and appends a line of JSON to FOLDER/events
for each login attempt and each message, as Python's own e-mail parser reads it.
"""
import email.policy
import json
import logging
import ssl
import sys
import threading

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult

folder, port, security = sys.argv[1:]


def note(**event):
    with open(folder + "/events", "a") as events:
        print(json.dumps(event), file=events)


def check_login(server, session, envelope, mechanism, login):
    note(login=login.login.decode(), mechanism=mechanism)
    return AuthResult(success=(login.login, login.password) == (b"relay", b"s3cret!"), handled=False)


class Handler:
    async def handle_RCPT(self, server, session, envelope, address, options):
        if address.endswith("@refused.example"):
            return "550 No such user"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        note(recipients=envelope.rcpt_tos,
             headers={name: str(value) for name, value in message.items()},
             parts=[part.get_content_type() for part in message.walk()],
             texts=[part.get_content() for part in message.walk() if not part.is_multipart()])
        return "250 OK"


logging.disable()
tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
tls.load_cert_chain(folder + "/server.pem")
Controller(Handler(), hostname="127.0.0.1", port=int(port), ready_timeout=60, authenticator=check_login,
           auth_require_tls=security == "starttls", auth_required=security == "starttls",
           tls_context=tls if security == "starttls" else None,
           ssl_context=tls if security == "implicit" else None).start()
print("ready", flush=True)
threading.Event().wait()

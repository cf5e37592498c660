#!/usr/bin/env python3
"""A local SMTP server for the mail tests and benchmarks.

Listens on 127.0.0.1 (a free port unless --port says one), prints "PORT <n>" once ready, and stores
each message it accepts in --boite as message-<n>.eml (the bytes received, dot-stuffing undone) with
envelope-<n>.json (sender and recipients); commandes.log lists the commands in order. It stops by
itself after --duree seconds.
"""
import argparse
import asyncio
import json
import os
import ssl
import sys

try:
    from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword
except ImportError:
    print("ERREUR aiosmtpd est absent : installez python3-aiosmtpd (scripts/install-deps)", flush=True)
    sys.exit(2)


def analyser():
    p = argparse.ArgumentParser()
    p.add_argument("--port", type=int, default=0)
    p.add_argument("--mode", choices=["clair", "starttls", "implicite"], default="clair")
    p.add_argument("--cert")
    p.add_argument("--cle")
    p.add_argument("--boite")
    p.add_argument("--refuser", action="append", default=[], help="a recipient refused with 550")
    p.add_argument("--auth", help="login:password required by AUTH")
    p.add_argument("--sans-esmtp", action="store_true", help="a greeting without ESMTP")
    p.add_argument("--tls12", action="store_true", help="TLS 1.2 at most")
    p.add_argument("--sans-stockage", action="store_true", help="counts messages without storing them")
    p.add_argument("--duree", type=float, default=600)
    return p.parse_args()


ARGS = analyser()
compteur = 0


def journal(ligne):
    if ARGS.boite:
        with open(os.path.join(ARGS.boite, "commandes.log"), "a", encoding="utf-8") as f:
            f.write(ligne + "\n")


class Gestionnaire:
    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address in ARGS.refuser:
            return "550 5.1.1 Destinataire refuse"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        global compteur
        compteur += 1
        if ARGS.boite and not ARGS.sans_stockage:
            with open(os.path.join(ARGS.boite, "message-%d.eml" % compteur), "wb") as f:
                f.write(envelope.original_content)
            with open(os.path.join(ARGS.boite, "envelope-%d.json" % compteur), "w", encoding="utf-8") as f:
                json.dump({"mail_from": envelope.mail_from, "rcpt_tos": envelope.rcpt_tos}, f)
        journal("MESSAGE %d" % compteur)
        return "250 Message accepte"


def authentifier(server, session, envelope, mechanism, auth_data):
    if not ARGS.auth or not isinstance(auth_data, LoginPassword):
        return AuthResult(success=False, handled=False)
    login, _, mot = ARGS.auth.partition(":")
    ok = auth_data.login == login.encode("latin-1") and auth_data.password == mot.encode("latin-1")
    journal("AUTH %s %s" % (mechanism, "OK" if ok else "REFUS"))
    return AuthResult(success=ok, handled=False)


class SmtpJournalise(SMTP):
    async def smtp_EHLO(self, arg):
        journal("EHLO")
        await super().smtp_EHLO(arg)

    async def smtp_HELO(self, arg):
        journal("HELO")
        await super().smtp_HELO(arg)

    async def smtp_STARTTLS(self, arg):
        journal("STARTTLS")
        await super().smtp_STARTTLS(arg)

    async def smtp_RSET(self, arg):
        journal("RSET")
        await super().smtp_RSET(arg)

    async def smtp_MAIL(self, arg):
        journal("MAIL")
        await super().smtp_MAIL(arg)

    async def smtp_QUIT(self, arg):
        journal("QUIT")
        await super().smtp_QUIT(arg)


def contexte_tls():
    ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    ctx.load_cert_chain(ARGS.cert, ARGS.cle)
    if ARGS.tls12:
        ctx.maximum_version = ssl.TLSVersion.TLSv1_2
    return ctx


async def principal():
    ctx = contexte_tls() if ARGS.mode != "clair" else None
    ident = "Serveur de test" if ARGS.sans_esmtp else "ESMTP Serveur de test"
    options = dict(
        hostname="serveur.test",
        ident=ident,
        data_size_limit=None,
        authenticator=authentifier if ARGS.auth else None,
        auth_require_tls=False,
        auth_exclude_mechanism=["PLAIN"],
    )
    if ARGS.mode == "starttls":
        options["tls_context"] = ctx

    def fabrique():
        return SmtpJournalise(Gestionnaire(), **options)

    serveur = await asyncio.get_running_loop().create_server(
        fabrique, "127.0.0.1", ARGS.port, ssl=ctx if ARGS.mode == "implicite" else None)
    print("PORT %d" % serveur.sockets[0].getsockname()[1], flush=True)
    try:
        await asyncio.wait_for(serveur.serve_forever(), ARGS.duree)
    except asyncio.TimeoutError:
        pass


if __name__ == "__main__":
    asyncio.run(principal())

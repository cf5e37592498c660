#!/usr/bin/env python3
"""HTTP test server of the network tests.

Serves plain HTTP and HTTPS (a certificate made with openssl for localhost and 127.0.0.1) on free
ports of 127.0.0.1, and acts as an HTTP proxy on the plain port (absolute request lines and
CONNECT). Prints one line "PORTS <http> <https> <certificate>" once ready and stops when its
standard input closes.

Paths:
  /cas/<name>        sends that case's status line, headers and body (CAS below)
  /echo              answers 200 with the request's headers and body as text
  /muet              answers nothing for a minute
  /reponse           answers the reply set by POST /definir-reponse (status line, headers, body
                     as JSON: {"statut": "...", "entetes": [[name, value]], "corps": "..."})
  /derniere-requete  the last request received on any other path: headers, empty line, body
  /mode-proxy?<mode> how the proxy answers: "tunnel" (default), "407", "https-seul"
  anything else      200 "bonjour" as text/plain
"""
import json
import os
import select
import shutil
import socket
import socketserver
import ssl
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

SQUID_NTLM = [("Proxy-Authenticate", "NTLM"), ("Proxy-Connection", "close")]

CAS = {
    "407-squid26": ("HTTP/1.0 407 Proxy Authentication Required",
                    SQUID_NTLM + [("Via", "1.0 cache (squid/2.6.STABLE21)")], b"refus"),
    "407-squid32": ("HTTP/1.0 407 Proxy Authentication Required",
                    SQUID_NTLM + [("Via", "1.0 cache (squid/3.2.1)")], b"refus"),
    "407-sans-ntlm": ("HTTP/1.0 407 Proxy Authentication Required",
                      [("Proxy-Authenticate", "Basic realm=\"x\""), ("Via", "1.0 cache (squid/2.6.STABLE21)")],
                      b"refus"),
    "redirection": ("HTTP/1.1 302 Found", [("Location", "/page")], b""),
    "404": ("HTTP/1.1 404 Not Found", [("Content-Type", "text/html; charset=utf-8")], b"<p>absent</p>"),
    "entete-long": ("HTTP/1.1 200 OK", [("Content-Type", "text/plain"), ("X-Long", "a" * 600),
                                        ("X-Court", "b" * 10)], b"ok"),
    "soap-fault": ("HTTP/1.1 500 Internal Server Error", [("Content-Type", "text/xml; charset=utf-8")],
                   b'<?xml version="1.0"?><SOAP-ENV:Envelope xmlns:SOAP-ENV='
                   b'"http://schemas.xmlsoap.org/soap/envelope/"><SOAP-ENV:Body><SOAP-ENV:Fault>'
                   b'<faultcode>SOAP-ENV:Server</faultcode><faultstring>panne</faultstring>'
                   b'</SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>'),
    "html-500": ("HTTP/1.1 500 Internal Server Error", [("Content-Type", "text/html")],
                 "<html><body>Erreur interne é</body></html>".encode("utf-8")),
}

etat = {"mode": "tunnel", "reponse": ("HTTP/1.1 200 OK", [("Content-Type", "text/plain")], b""),
        "derniere": b"", "https": 0}
verrou = threading.Lock()


class Gestionnaire(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def envoyer(self, ligne, entetes, corps):
        texte = ligne + "\r\n"
        for nom, valeur in entetes:
            texte += "%s: %s\r\n" % (nom, valeur)
        texte += "Content-Length: %d\r\nConnection: close\r\n\r\n" % len(corps)
        self.wfile.write(texte.encode("latin-1") + corps)
        self.wfile.flush()
        self.close_connection = True

    def corps(self):
        n = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(n) if n else b""

    def traiter(self):
        corps = self.corps()
        cible = self.path
        if cible.startswith("http://"):
            return self.proxy(cible)
        url = urllib.parse.urlsplit(cible)
        if url.path.startswith("/cas/"):
            nom = url.path[5:]
            self.garder(corps)
            return self.envoyer(*CAS[nom])
        if url.path == "/muet":
            time.sleep(60)
            self.close_connection = True
            return
        if url.path == "/echo":
            return self.envoyer("HTTP/1.1 200 OK", [("Content-Type", "text/plain")],
                                self.requete_brute(corps))
        if url.path == "/definir-reponse":
            d = json.loads(corps.decode("utf-8"))
            with verrou:
                etat["reponse"] = (d["statut"], [tuple(e) for e in d["entetes"]], d["corps"].encode("utf-8"))
            return self.envoyer("HTTP/1.1 200 OK", [], b"")
        if url.path == "/derniere-requete":
            with verrou:
                derniere = etat["derniere"]
            return self.envoyer("HTTP/1.1 200 OK", [("Content-Type", "text/plain")], derniere)
        if url.path == "/mode-proxy":
            with verrou:
                etat["mode"] = url.query
            return self.envoyer("HTTP/1.1 200 OK", [], b"")
        self.garder(corps)
        if url.path == "/reponse" or url.path.endswith(".php"):
            with verrou:
                reponse = etat["reponse"]
            return self.envoyer(*reponse)
        return self.envoyer("HTTP/1.1 200 OK", [("Content-Type", "text/plain")], b"bonjour")

    def requete_brute(self, corps):
        texte = self.requestline + "\r\n" + "".join("%s: %s\r\n" % (k, v) for k, v in self.headers.items())
        return texte.encode("latin-1") + b"\r\n" + corps

    def garder(self, corps):
        with verrou:
            etat["derniere"] = self.requete_brute(corps)

    def proxy(self, cible):
        with verrou:
            mode = etat["mode"]
        if mode == "407":
            return self.envoyer(*CAS["407-squid26"])
        if mode == "https-seul":
            self.close_connection = True
            return
        return self.envoyer("HTTP/1.1 200 OK", [("Content-Type", "text/plain"), ("Via", "1.1 proxy-test")],
                            b"par le proxy")

    def do_CONNECT(self):
        with verrou:
            mode = etat["mode"]
        if mode == "407":
            return self.envoyer(*CAS["407-squid26"])
        amont = socket.create_connection(("127.0.0.1", etat["https"]))
        self.wfile.write(b"HTTP/1.1 200 Connection established\r\n\r\n")
        self.wfile.flush()
        client = self.connection
        try:
            while True:
                lisibles, _, _ = select.select([client, amont], [], [], 30)
                if not lisibles:
                    break
                for s in lisibles:
                    donnees = s.recv(65536)
                    if not donnees:
                        raise EOFError
                    (amont if s is client else client).sendall(donnees)
        except (EOFError, OSError):
            pass
        finally:
            amont.close()
        self.close_connection = True

    do_GET = do_POST = do_PUT = do_HEAD = traiter


class Serveur(ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    dossier = tempfile.mkdtemp(prefix="zv-http-")
    cert = os.path.join(dossier, "cert.pem")
    cle = os.path.join(dossier, "cle.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", cle, "-out", cert,
                    "-days", "2", "-subj", "/CN=localhost",
                    "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    http = Serveur(("127.0.0.1", 0), Gestionnaire)
    https = Serveur(("127.0.0.1", 0), Gestionnaire)
    contexte = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    contexte.load_cert_chain(cert, cle)
    https.socket = contexte.wrap_socket(https.socket, server_side=True)
    etat["https"] = https.server_address[1]
    for s in (http, https):
        threading.Thread(target=s.serve_forever, daemon=True).start()
    print("PORTS %d %d %s" % (http.server_address[1], https.server_address[1], cert), flush=True)
    sys.stdin.read()
    shutil.rmtree(dossier, ignore_errors=True)


if __name__ == "__main__":
    main()

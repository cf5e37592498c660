#!/usr/bin/env python3
"""Serves a folder over HTTP on 127.0.0.1 for the tests.

Usage: serveurfichiershttp.py FOLDER
Prints the port it listens on, then serves until its standard input closes, 120 seconds at most.
"""
import functools
import http.server
import sys
import threading


class Silencieux(http.server.SimpleHTTPRequestHandler):
    def log_message(self, format, *args):
        pass


def main():
    gestionnaire = functools.partial(Silencieux, directory=sys.argv[1])
    serveur = http.server.ThreadingHTTPServer(("127.0.0.1", 0), gestionnaire)
    print(serveur.server_address[1], flush=True)
    threading.Thread(target=serveur.serve_forever, kwargs={"poll_interval": 0.05}, daemon=True).start()
    attente = threading.Thread(target=sys.stdin.read, daemon=True)
    attente.start()
    attente.join(120)
    serveur.shutdown()


if __name__ == "__main__":
    main()

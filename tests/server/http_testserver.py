#!/usr/bin/env python3
"""A small HTTP server on 127.0.0.1 for the download tests.

    http_testserver.py ROUTEN.json PROTOKOLL [--bis-eingabe-endet] [--tls ZERTIFIKAT SCHLUESSEL]

Prints the port it listens on as the first line of stdout. With --tls it
speaks HTTPS with the given certificate and key (PEM files). ROUTEN.json maps
paths to answers and is read again for every request, so a test may change it
between downloads. Keys of an answer (all optional):
  status        status of a GET (200)
  kopf_status   status of a HEAD (the GET's status)
  datei / text  the body: a file's bytes or a text (UTF-8); else a small page
  laenge        send Content-Length (true)
  mehr_laenge   announce this many bytes more than the body has, then drop
  bloecke       split the body into this many blocks (1)
  pause         seconds to wait before each further block (0)
  abbruch_nach  drop the connection after this many body bytes
  umleitung     answer both methods with 302 and this Location
  stumm         seconds to stay silent before answering
  nur_get       apply the hostile keys below to the GET only (the HEAD answers plainly)
  kopfzeile     send one extra header line of this many bytes
  kopfzeilen    send this many extra header lines
  endlos        a body without Content-Length that never ends
  gzip          send the body gzip-compressed with "Content-Encoding: gzip"
  umleitung_text  the body of the 302 answer, with its own Content-Length
  etag          send this ETag and answer a GET whose If-None-Match names it with 304
  zuletzt_geaendert  send this Last-Modified (an HTTP date) and answer a GET
                whose If-Modified-Since is not older with 304 (If-None-Match wins)
  bedingungen_ignorieren  send ETag and Last-Modified, but never answer 304
Every request is appended to PROTOKOLL as one JSON line: method, path, headers.
Unknown paths get 404 with an error page.
"""
import email.utils
import gzip
import json
import socket
import ssl
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

ROUTEN, PROTOKOLL = sys.argv[1], sys.argv[2]
protokoll_sperre = threading.Lock()


class Antwort(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"  # the connection ends after every answer

    def log_message(self, *args):
        pass

    def protokollieren(self):
        eintrag = {"methode": self.command, "pfad": self.path,
                   "kopf": [[k, v] for k, v in self.headers.items()]}
        with protokoll_sperre, open(PROTOKOLL, "a", encoding="utf-8") as f:
            f.write(json.dumps(eintrag) + "\n")

    def route(self):
        with open(ROUTEN, encoding="utf-8") as f:
            routen = json.load(f)
        return routen.get(self.path)

    def do_HEAD(self):
        self.antworten(kopf=True)

    def do_GET(self):
        self.antworten(kopf=False)

    def antworten(self, kopf):
        self.protokollieren()
        r = self.route()
        if r is None:
            r = {"status": 404, "text": "<html><body><h1>404 Not Found</h1></body></html>"}
        feindlich = not (kopf and r.get("nur_get"))
        if r.get("stumm") and feindlich:
            time.sleep(r["stumm"])
        if "umleitung" in r:
            text = r.get("umleitung_text", "").encode("utf-8")
            self.send_response(302)
            self.send_header("Location", r["umleitung"])
            self.send_header("Content-Length", str(len(text)))
            self.end_headers()
            if not kopf:
                self.wfile.write(text)
            return
        status = r.get("status", 200)
        if kopf:
            status = r.get("kopf_status", status)
        elif self.nicht_geaendert(r):
            self.send_response(304)
            self.bedingungs_kopf(r)
            self.end_headers()
            return
        if "datei" in r:
            with open(r["datei"], "rb") as f:
                rumpf = f.read()
        elif "text" in r:
            rumpf = r["text"].encode("utf-8")
        else:
            rumpf = b"<html><body>Seite</body></html>"
        if r.get("gzip") and feindlich:
            rumpf = gzip.compress(rumpf)
        self.send_response(status)
        self.send_header("Content-Type", "application/octet-stream")
        self.bedingungs_kopf(r)
        if feindlich:
            if r.get("gzip"):
                self.send_header("Content-Encoding", "gzip")
            if r.get("kopfzeile") or r.get("kopfzeilen"):
                # Written as they go: a header block too large to build first.
                self.flush_headers()
                try:
                    if r.get("kopfzeile"):
                        self.wfile.write(b"X-Fuellung: ")
                        for _ in range(0, r["kopfzeile"], 65536):
                            self.wfile.write(b"a" * 65536)
                        self.wfile.write(b"\r\n")
                    for i in range(r.get("kopfzeilen", 0)):
                        self.wfile.write(b"X-Zeile-%d: wert\r\n" % i)
                except (BrokenPipeError, ConnectionResetError, OSError):
                    return
            if r.get("endlos"):
                self.end_headers()
                if kopf:
                    return
                self.endlos_senden()
                return
        if r.get("laenge", True):
            self.send_header("Content-Length", str(len(rumpf) + r.get("mehr_laenge", 0)))
        self.end_headers()
        if kopf:
            return
        self.wfile.flush()
        if "abbruch_nach" in r:
            rumpf = rumpf[:r["abbruch_nach"]]
        bloecke = max(1, r.get("bloecke", 1))
        groesse = max(1, -(-len(rumpf) // bloecke))
        try:
            for i, anfang in enumerate(range(0, len(rumpf), groesse)):
                if i > 0 and r.get("pause", 0):
                    time.sleep(r["pause"])
                self.wfile.write(rumpf[anfang:anfang + groesse])
                self.wfile.flush()
        except (BrokenPipeError, ConnectionResetError):
            return
        if "abbruch_nach" in r or r.get("mehr_laenge"):
            # Drop the connection at once, whatever the header announced.
            self.connection.shutdown(socket.SHUT_RDWR)
            self.close_connection = True

    def bedingungs_kopf(self, r):
        if "etag" in r:
            self.send_header("ETag", r["etag"])
        if "zuletzt_geaendert" in r:
            self.send_header("Last-Modified", r["zuletzt_geaendert"])

    def nicht_geaendert(self, r):
        if r.get("bedingungen_ignorieren"):
            return False
        tags = self.headers.get("If-None-Match")
        if tags is not None:
            return "etag" in r and r["etag"] in [t.strip() for t in tags.split(",")]
        seit = self.headers.get("If-Modified-Since")
        if seit is None or "zuletzt_geaendert" not in r:
            return False
        try:
            return (email.utils.parsedate_to_datetime(seit)
                    >= email.utils.parsedate_to_datetime(r["zuletzt_geaendert"]))
        except (TypeError, ValueError):
            return False

    def endlos_senden(self):
        block = b"\0" * 65536
        try:
            while True:
                self.wfile.write(block)
        except (BrokenPipeError, ConnectionResetError, OSError):
            return


def main():
    server = ThreadingHTTPServer(("127.0.0.1", 0), Antwort)
    server.daemon_threads = True
    if "--tls" in sys.argv:
        stelle = sys.argv.index("--tls")
        kontext = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        kontext.load_cert_chain(sys.argv[stelle + 1], sys.argv[stelle + 2])
        server.socket = kontext.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    if "--bis-eingabe-endet" in sys.argv:
        def wachen():
            sys.stdin.read()
            server.shutdown()
        threading.Thread(target=wachen, daemon=True).start()
    server.serve_forever()


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""A stand-in for the sales-registration service, on 127.0.0.1 over HTTPS.

    eetserver.py FOLDER --cert CERT --key KEY [--delay SECONDS]

Every POST is saved as FOLDER/request_N.xml and answered with the content of
FOLDER/answer.xml (re-read for each request) under the HTTP status in
FOLDER/status.txt (200 when there is none), after --delay seconds. Prints
"READY <port>" and serves until its standard input closes.
"""
import argparse
import os
import ssl
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("folder")
    ap.add_argument("--cert")
    ap.add_argument("--key")
    ap.add_argument("--delay", type=float, default=0)
    args = ap.parse_args()
    count = [0]

    class Handler(BaseHTTPRequestHandler):
        def log_message(self, *a):
            pass

        def do_POST(self):
            n = int(self.headers.get("Content-Length", "0") or 0)
            body = self.rfile.read(n)
            count[0] += 1
            with open(os.path.join(args.folder, "request_%d.xml" % count[0]), "wb") as f:
                f.write(body)
            with open(os.path.join(args.folder, "soapaction_%d.txt" % count[0]), "w") as f:
                f.write(self.headers.get("SOAPAction", ""))
            if args.delay:
                time.sleep(args.delay)
            with open(os.path.join(args.folder, "answer.xml"), "rb") as f:
                answer = f.read()
            status = 200
            path = os.path.join(args.folder, "status.txt")
            if os.path.exists(path):
                with open(path) as f:
                    status = int(f.read().strip() or 200)
            try:
                self.send_response(status)
                self.send_header("Content-Type", "text/xml; charset=utf-8")
                self.send_header("Content-Length", str(len(answer)))
                self.end_headers()
                self.wfile.write(answer)
            except OSError:
                pass

    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    ctx.minimum_version = ssl.TLSVersion.TLSv1_2
    ctx.load_cert_chain(args.cert, args.key)
    server.socket = ctx.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print("READY %d" % server.server_address[1], flush=True)
    try:
        sys.stdin.read()
    except Exception:
        pass
    os._exit(0)


if __name__ == "__main__":
    main()

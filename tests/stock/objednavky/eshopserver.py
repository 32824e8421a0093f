#!/usr/bin/env python3
"""The e-shop's order endpoint on 127.0.0.1 over https, for the tests.

eshopserver.py FOLDER --cert C --key K

Prints "READY <port>" and serves until its standard input closes. A GET of
/service/is/get_orders.php is kept as request_N.txt (the path with its query)
and answered with FOLDER/orders.xml (status 200), or with status 500 when the
folder holds fail.txt. Any other path is 404.
"""
import argparse
import os
import ssl
import sys
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("folder")
    ap.add_argument("--cert", required=True)
    ap.add_argument("--key", required=True)
    args = ap.parse_args()

    class Handler(BaseHTTPRequestHandler):
        def log_message(self, *a):
            pass

        def reply(self, code, body):
            self.send_response(code)
            self.send_header("Content-Type", "text/xml; charset=utf-8")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def do_GET(self):
            if not self.path.startswith("/service/is/get_orders.php"):
                self.reply(404, b"nic")
                return
            n = 1
            while os.path.exists(os.path.join(args.folder, "request_%d.txt" % n)):
                n += 1
            with open(os.path.join(args.folder, "request_%d.txt" % n), "w") as f:
                f.write(self.path)
            if os.path.exists(os.path.join(args.folder, "fail.txt")):
                self.reply(500, b"chyba serveru")
                return
            body = b""
            path = os.path.join(args.folder, "orders.xml")
            if os.path.isfile(path):
                with open(path, "rb") as f:
                    body = f.read()
            self.reply(200, body)

    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    ctx.load_cert_chain(args.cert, args.key)
    server.socket = ctx.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print("READY %d" % server.server_address[1], flush=True)
    sys.stdin.read()
    server.shutdown()


if __name__ == "__main__":
    main()

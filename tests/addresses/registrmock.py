#!/usr/bin/python3
"""A stand-in for the registers' web services (the business register's
basic extract, the Polish register, VIES) on 127.0.0.1 over HTTPS.

    registrmock.py FOLDER --cert CERT --key KEY

Every request is saved as FOLDER/request_N.txt: the method and the path on
the first line, the header "sid" on the second, then an empty line and the
body. The answer is FOLDER/answer_KEY.xml for the first KEY (from the file
names) that the request's body contains, else FOLDER/answer.xml (both re-read
for each request); its HTTP status comes from FOLDER/status.txt (200 when
there is none). Prints "READY <port>" and serves until its standard input
closes.
"""
import argparse
import glob
import os
import ssl
import sys
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("folder")
    ap.add_argument("--cert")
    ap.add_argument("--key")
    args = ap.parse_args()
    count = [0]
    lock = threading.Lock()

    def read(name, default=None):
        path = os.path.join(args.folder, name)
        if not os.path.exists(path):
            return default
        with open(path, "rb") as f:
            return f.read()

    class Handler(BaseHTTPRequestHandler):
        def log_message(self, *a):
            pass

        def serve(self, body):
            with lock:
                count[0] += 1
                k = count[0]
            with open(os.path.join(args.folder, "request_%d.txt" % k), "wb") as f:
                f.write(("%s %s\n%s\n\n" % (self.command, self.path, self.headers.get("sid", ""))).encode() + body)
            answer = None
            for path in sorted(glob.glob(os.path.join(args.folder, "answer_*.xml"))):
                key = os.path.basename(path)[len("answer_"):-len(".xml")].encode()
                if key and key in body:
                    with open(path, "rb") as f:
                        answer = f.read()
                    break
            if answer is None:
                answer = read("answer.xml", b"")
            status = int((read("status.txt", b"200") or b"200").strip() or 200)
            try:
                self.send_response(status)
                self.send_header("Content-Type", "text/xml; charset=utf-8")
                self.send_header("Content-Length", str(len(answer)))
                self.end_headers()
                self.wfile.write(answer)
            except (BrokenPipeError, ConnectionResetError):
                pass

        def do_GET(self):
            self.serve(b"")

        def do_POST(self):
            n = int(self.headers.get("Content-Length", "0") or 0)
            self.serve(self.rfile.read(n))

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

#!/usr/bin/python3
"""A stand-in for the sales-registration service that answers each sale
with its own message id, signed, on 127.0.0.1 over HTTPS.

    eetmock.py FOLDER --cert CERT --key KEY

Every POST is saved as FOLDER/request_N.xml, its content type as
FOLDER/contenttype_N.txt. The answer is FOLDER/answer.xml
(re-read for each request) with "@UUID@" and "@BKP@" replaced by the
request's message id and BKP; when FOLDER/sign.txt names "KEY.pem,CERT.pem"
the answer's signature template is filled by xmlsec1 with that key. The HTTP
status comes from FOLDER/status.txt (200 when there is none). Prints
"READY <port>" and serves until its standard input closes.
"""
import argparse
import os
import re
import ssl
import subprocess
import sys
import tempfile
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

SOAP_BODY = "http://schemas.xmlsoap.org/soap/envelope/:Body"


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

        def do_POST(self):
            n = int(self.headers.get("Content-Length", "0") or 0)
            body = self.rfile.read(n)
            with lock:
                count[0] += 1
                k = count[0]
            with open(os.path.join(args.folder, "request_%d.xml" % k), "wb") as f:
                f.write(body)
            with open(os.path.join(args.folder, "contenttype_%d.txt" % k), "w") as f:
                f.write(self.headers.get("Content-Type", ""))
            uuid = re.search(rb'uuid_zpravy="([^"]*)"', body)
            bkp = re.search(rb'<(?:\w+:)?bkp[^>]*>([^<]*)<', body)
            answer = read("answer.xml", b"")
            answer = answer.replace(b"@UUID@", uuid.group(1) if uuid else b"")
            answer = answer.replace(b"@BKP@", bkp.group(1) if bkp else b"")
            key = (read("sign.txt", b"") or b"").strip()
            if key:
                with tempfile.TemporaryDirectory() as d:
                    src = os.path.join(d, "in.xml")
                    out = os.path.join(d, "out.xml")
                    with open(src, "wb") as f:
                        f.write(answer)
                    subprocess.run(["xmlsec1", "--sign", "--privkey-pem", key.decode(), "--id-attr:Id", SOAP_BODY,
                                    "--output", out, src], check=True, capture_output=True)
                    with open(out, "rb") as f:
                        answer = f.read()
            status = int((read("status.txt", b"200") or b"200").strip() or 200)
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

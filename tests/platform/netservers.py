#!/usr/bin/python3
"""Small servers for the tests of mail, web and file transfers, on 127.0.0.1.

    netservers.py KIND FOLDER [options]

KIND: smtp, smtps (implicit TLS), http, https, ftp, silent (takes connections
and never answers). The server binds a free port, prints "READY <port>" and
serves until its standard input closes. Received mails are written to FOLDER
as mail_N.eml with mail_N.env (sender and recipients, one a line); the FTP
server serves FOLDER. TLS uses --cert and --key; SMTP log-in needs --user and
--password (and is offered only after STARTTLS, which --starttls offers);
each --refuse ADDRESS is refused as a recipient (550).
"""
import argparse
import asyncio
import base64
import os
import socket
import ssl
import sys
import threading


def wait_for_stdin_close():
    try:
        sys.stdin.read()
    except Exception:
        pass
    os._exit(0)


def ready(port):
    print("READY %d" % port, flush=True)


def tls_context(args):
    ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    ctx.minimum_version = ssl.TLSVersion.TLSv1_2
    ctx.load_cert_chain(args.cert, args.key)
    return ctx


def free_port():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


def run_smtp(args, implicit):
    from aiosmtpd.controller import Controller
    from aiosmtpd.smtp import AuthResult, LoginPassword, SMTP

    counter = [0]

    class Handler:
        async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
            if address.lower() in [a.lower() for a in args.refuse]:
                return "550 5.1.1 Mailbox unavailable"
            envelope.rcpt_tos.append(address)
            return "250 OK"

        async def handle_DATA(self, server, session, envelope):
            counter[0] += 1
            base = os.path.join(args.folder, "mail_%d" % counter[0])
            with open(base + ".eml", "wb") as f:
                f.write(envelope.original_content or envelope.content)
            with open(base + ".env", "w") as f:
                f.write("\n".join([envelope.mail_from] + list(envelope.rcpt_tos)) + "\n")
            return "250 OK"

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = isinstance(auth_data, LoginPassword) and auth_data.login.decode() == args.user \
            and auth_data.password.decode() == args.password
        return AuthResult(success=ok)

    kwargs = {}
    if args.user:
        kwargs["authenticator"] = authenticator
        kwargs["auth_required"] = True
        # with implicit TLS the server cannot tell that the connection is
        # encrypted; the log-in is refused without TLS only after STARTTLS
        kwargs["auth_require_tls"] = not implicit
    if args.starttls:
        kwargs["tls_context"] = tls_context(args)
        kwargs["require_starttls"] = bool(args.user)
    port = free_port()
    controller = Controller(Handler(), hostname="127.0.0.1", port=port,
                            ssl_context=tls_context(args) if implicit else None,
                            server_hostname="localhost", ready_timeout=10, **kwargs)
    controller.start()
    ready(port)
    wait_for_stdin_close()


def run_http(args, secure):
    from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

    class Handler(BaseHTTPRequestHandler):
        def log_message(self, *a):
            pass

        def reply(self, code, body, headers=()):
            self.send_response(code)
            for k, v in headers:
                self.send_header(k, v)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def answer(self, body_in):
            p = self.path
            if p.startswith("/ok"):
                self.reply(200, b"<ok/>", [("Content-Type", "text/xml"),
                                           ("Content-Disposition", "attachment; filename=\"kurzy.xml\"")])
            elif p.startswith("/plain"):
                self.reply(200, b"bez hlavicky")
            elif p.startswith("/err500"):
                self.reply(500, b"chyba serveru")
            elif p.startswith("/redirect"):
                self.reply(302, b"", [("Location", "/ok")])
            elif p.startswith("/files/"):
                # a file of the server's folder, by its bare name
                path = os.path.join(args.folder, os.path.basename(p[len("/files/"):]))
                if os.path.isfile(path):
                    with open(path, "rb") as f:
                        self.reply(200, f.read())
                else:
                    self.reply(404, b"nic")
            elif p.startswith("/echo"):
                lines = [self.command.encode()]
                for k in ("Content-Type", "Accept", "User-Agent", "Authorization", "Content-Length"):
                    lines.append(("%s: %s" % (k, self.headers.get(k, ""))).encode())
                self.reply(200, b"\n".join(lines) + b"\n\n" + body_in)
            elif p.startswith("/soap"):
                # a web service: the request kept as request_N.xml with its
                # SOAPAction in request_N.hdr; the answer is the folder's
                # answer.xml (status 500 under /soap500, as a fault comes)
                n = 1
                while os.path.exists(os.path.join(args.folder, "request_%d.xml" % n)):
                    n += 1
                with open(os.path.join(args.folder, "request_%d.xml" % n), "wb") as f:
                    f.write(body_in)
                with open(os.path.join(args.folder, "request_%d.hdr" % n), "w") as f:
                    f.write("SOAPAction: %s\nContent-Type: %s\nAuthorization: %s\nPath: %s\n" % (
                        self.headers.get("SOAPAction", ""), self.headers.get("Content-Type", ""),
                        self.headers.get("Authorization", ""), p))
                path = os.path.join(args.folder, "answer.xml")
                body = b""
                if os.path.isfile(path):
                    with open(path, "rb") as f:
                        body = f.read()
                self.reply(500 if p.startswith("/soap500") else 200, body, [("Content-Type", "text/xml; charset=utf-8")])
            elif p.startswith("/auth"):
                want = "Basic " + base64.b64encode(("%s:%s" % (args.user, args.password)).encode()).decode()
                if self.headers.get("Authorization") == want:
                    self.reply(200, b"prihlasen")
                else:
                    self.reply(401, b"", [("WWW-Authenticate", "Basic realm=\"t\"")])
            else:
                self.reply(404, b"nic")

        def do_GET(self):
            self.answer(b"")

        def do_POST(self):
            n = int(self.headers.get("Content-Length", "0") or 0)
            self.answer(self.rfile.read(n))

    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    if secure:
        server.socket = tls_context(args).wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    ready(server.server_address[1])
    wait_for_stdin_close()


def run_ftp(args):
    """A small FTP server of our own: log-in (over TLS when a certificate is
    given: AUTH TLS, PROT P on the data connections), folders, passive data
    connections, STOR, RETR, MLSD (unless --no-mlsd), LIST and NLST."""
    import datetime
    root = os.path.realpath(args.folder)
    ctx = tls_context(args) if args.cert else None
    srv = socket.socket()
    srv.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    srv.bind(("127.0.0.1", 0))
    srv.listen(16)

    def session(conn):
        state = {"conn": conn, "tls": False, "prot": False, "user": None, "in": False, "cwd": "/", "pasv": None}
        reader = [conn.makefile("rb")]

        def send(line):
            state["conn"].sendall((line + "\r\n").encode("utf-8"))

        def resolve(arg):
            path = arg if arg.startswith("/") else state["cwd"].rstrip("/") + "/" + arg
            full = os.path.realpath(os.path.join(root, path.lstrip("/")))
            if full != root and not full.startswith(root + os.sep):
                return None, None
            return full, "/" + os.path.relpath(full, root).replace(os.sep, "/").lstrip(".")

        def data():
            d, _ = state["pasv"].accept()
            state["pasv"].close()
            state["pasv"] = None
            if state["prot"]:
                d = ctx.wrap_socket(d, server_side=True)
            return d

        def stamp(path):
            t = datetime.datetime.utcfromtimestamp(os.path.getmtime(path))
            return t

        send("220 Korvantis test FTP")
        while True:
            raw = reader[0].readline()
            if not raw:
                break
            line = raw.decode("utf-8", "replace").rstrip("\r\n")
            cmd, _, arg = line.partition(" ")
            cmd = cmd.upper()
            if cmd == "AUTH" and ctx:
                send("234 AUTH TLS ok")
                state["conn"] = ctx.wrap_socket(state["conn"], server_side=True)
                state["tls"] = True
                reader[0] = state["conn"].makefile("rb")
            elif cmd == "USER":
                state["user"] = arg
                send("331 Password required")
            elif cmd == "PASS":
                if args.user and ctx and not state["tls"]:
                    send("530 TLS required")
                elif not args.user or (state["user"] == args.user and arg == args.password):
                    state["in"] = True
                    send("230 Login successful")
                else:
                    send("530 Login incorrect")
            elif cmd == "QUIT":
                send("221 Bye")
                break
            elif not state["in"]:
                send("530 Log in first")
            elif cmd == "PBSZ":
                send("200 PBSZ=0")
            elif cmd == "PROT":
                state["prot"] = arg.upper() == "P" and state["tls"]
                send("200 Protection set")
            elif cmd == "PWD":
                send('257 "%s" is the current directory' % state["cwd"])
            elif cmd == "CWD":
                full, rel = resolve(arg)
                if full and os.path.isdir(full):
                    state["cwd"] = rel or "/"
                    send("250 OK")
                else:
                    send("550 No such folder")
            elif cmd == "CDUP":
                full, rel = resolve("..")
                state["cwd"] = rel or "/"
                send("250 OK")
            elif cmd == "MKD":
                full, rel = resolve(arg)
                try:
                    os.mkdir(full)
                    send('257 "%s" created' % rel)
                except Exception:
                    send("550 Cannot create")
            elif cmd in ("TYPE", "OPTS", "MODE", "STRU"):
                send("200 OK")
            elif cmd == "SYST":
                send("215 UNIX Type: L8")
            elif cmd in ("EPSV", "PASV"):
                p = socket.socket()
                p.bind(("127.0.0.1", 0))
                p.listen(1)
                state["pasv"] = p
                port = p.getsockname()[1]
                if cmd == "EPSV":
                    send("229 Entering Extended Passive Mode (|||%d|)" % port)
                else:
                    send("227 Entering Passive Mode (127,0,0,1,%d,%d)" % (port // 256, port % 256))
            elif cmd == "SIZE":
                full, _ = resolve(arg)
                if full and os.path.isfile(full):
                    send("213 %d" % os.path.getsize(full))
                else:
                    send("550 No such file")
            elif cmd == "MDTM":
                full, _ = resolve(arg)
                if full and os.path.isfile(full):
                    send("213 " + stamp(full).strftime("%Y%m%d%H%M%S"))
                else:
                    send("550 No such file")
            elif cmd == "STOR":
                full, _ = resolve(arg)
                if not full or not state["pasv"]:
                    send("550 Refused")
                    continue
                send("150 Ok to send data")
                d = data()
                with open(full, "wb") as f:
                    while True:
                        b = d.recv(65536)
                        if not b:
                            break
                        f.write(b)
                d.close()
                send("226 Transfer complete")
            elif cmd == "RETR":
                full, _ = resolve(arg)
                if not full or not os.path.isfile(full) or not state["pasv"]:
                    send("550 No such file")
                    continue
                send("150 Opening data connection")
                d = data()
                with open(full, "rb") as f:
                    d.sendall(f.read())
                d.close()
                send("226 Transfer complete")
            elif cmd in ("MLSD", "LIST", "NLST"):
                if cmd == "MLSD" and args.no_mlsd:
                    send("500 Unknown command")
                    continue
                target = arg if arg and not arg.startswith("-") else "."
                full, _ = resolve(target)
                if not full or not os.path.isdir(full) or not state["pasv"]:
                    send("550 No such folder")
                    continue
                lines = []
                for name in sorted(os.listdir(full)):
                    fp = os.path.join(full, name)
                    t = stamp(fp)
                    if cmd == "MLSD":
                        kind = "file" if os.path.isfile(fp) else "dir"
                        lines.append("type=%s;modify=%s;size=%d; %s" % (kind, t.strftime("%Y%m%d%H%M%S"),
                                                                       os.path.getsize(fp), name))
                    elif cmd == "LIST":
                        mode = "-rw-r--r--" if os.path.isfile(fp) else "drwxr-xr-x"
                        lines.append("%s   1 owner    group %12d %s %s" % (mode, os.path.getsize(fp),
                                                                         t.strftime("%b %d %H:%M"), name))
                    else:
                        lines.append(name)
                send("150 Here comes the listing")
                d = data()
                d.sendall(("".join(l + "\r\n" for l in lines)).encode("utf-8"))
                d.close()
                send("226 Listing sent")
            else:
                send("502 Not implemented")
        try:
            state["conn"].close()
        except Exception:
            pass

    def serve():
        while True:
            c, _ = srv.accept()
            threading.Thread(target=session, args=(c,), daemon=True).start()

    threading.Thread(target=serve, daemon=True).start()
    ready(srv.getsockname()[1])
    wait_for_stdin_close()


def run_silent(args):
    s = socket.socket()
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    s.bind(("127.0.0.1", 0))
    s.listen(16)
    held = []

    def accept():
        while True:
            c, _ = s.accept()
            held.append(c)

    threading.Thread(target=accept, daemon=True).start()
    ready(s.getsockname()[1])
    wait_for_stdin_close()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("kind")
    ap.add_argument("folder")
    ap.add_argument("--cert")
    ap.add_argument("--key")
    ap.add_argument("--user", default="")
    ap.add_argument("--password", default="")
    ap.add_argument("--starttls", action="store_true")
    ap.add_argument("--refuse", action="append", default=[])
    ap.add_argument("--no-mlsd", action="store_true")
    args = ap.parse_args()
    if args.kind == "smtp":
        run_smtp(args, False)
    elif args.kind == "smtps":
        run_smtp(args, True)
    elif args.kind in ("http", "https"):
        run_http(args, args.kind == "https")
    elif args.kind == "ftp":
        run_ftp(args)
    elif args.kind == "silent":
        run_silent(args)
    else:
        sys.exit("unknown kind " + args.kind)


if __name__ == "__main__":
    main()

#pragma once
// One question and answer over UDP (a time server's query), on plain sockets:
// the program needs nothing more of a network library for it.
#include <QByteArray>
#include <QString>
#include <functional>

namespace net {

// Resolves `host` (a name or an address), sends `dotaz` to it and waits until
// `prijmi` accepts a datagram that arrives (it returns true for the answer to
// this question) or `timeoutMs` pass, name resolution included. Pending window
// events (not user input) run while it waits. False on a time-out or a failure.
bool udpDotaz(const QString& host, quint16 port, const QByteArray& dotaz, int timeoutMs,
              const std::function<bool(const QByteArray&)>& prijmi);

} // namespace net

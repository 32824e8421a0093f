#pragma once
// HTTP(S) exchanges with outside services: a GET (or a POST of a prepared
// body) and a POST of a body or a file with a chosen content type. Failures
// come back as eb = 9 with a change-log row "WebServiceGet", a line in the
// application log and, when eb was not 0 on entry, a message.
#include <QByteArray>
#include <QString>
#include <cstdint>

// With `stream1` empty: GET `url1` into `stream1`, and `url1` becomes the
// answer's Content-Disposition (empty when it has none). With `stream1`
// holding data: POST it; the answer replaces it (also when the call fails).
void WebServiceGet(QString& url1, const QString& usr1, const QString& pas1, QByteArray& stream1, uint8_t& eb);
// POSTs the file `fname1` (when given; a file that cannot be read throws
// std::runtime_error before any network work) or `stream1`; the answer goes
// into `stream1`.
void WebServicePost(const QString& url1, const QString& usr1, const QString& pas1, const QString& contentType,
                    const QString& fname1, QByteArray& stream1, uint8_t& eb);

#pragma once
// What the units of platform/net share: a curl handle with the common
// security, time-out and progress settings, and the mapping of curl's errors.
#include <QString>
#include <curl/curl.h>
#include "platform/net.h"

namespace netcurl {

// One easy handle, cleaned up with the object.
class Easy {
public:
    Easy();
    ~Easy();
    Easy(const Easy&) = delete;
    Easy& operator=(const Easy&) = delete;
    CURL* get() const { return h_; }
    char* errorBuffer() { return err_; }
private:
    CURL* h_;
    char err_[CURL_ERROR_SIZE] = {};
};

// TLS 1.2 or newer with verified certificates, the time-outs, the progress
// callback that keeps windows painted, no signals.
void common(Easy& e);
// The error text of a failed transfer (never holding a password).
QString errorText(CURLcode code, Easy& e);
// Whether the failure came before the connection and its log-in were made.
bool beforeConnection(CURLcode code);
void status(const QString& text);

} // namespace netcurl

#include "shared/tajemstvi.h"
#include "platform/secrets.h"

namespace {
// A value of the group "Secrets", sealed or (typed by hand) in clear.
QString secret(const char* name, const char* def)
{
    return secrets::value(QString::fromLatin1(name), QString::fromUtf8(def));
}
}

QString UcetProgramu() { return secret("DbUser", "MERVAL"); }
QString HesloUctuProgramu() { return secret("DbPassword", "gLeVoS57"); }
QString VychoziHesloSYSDBA() { return secret("SysdbaPassword", "quillfern"); }
QString PocatecniHesloSpravce() { return secret("InitialAdminPassword", "pelmik"); }
QString KnihovnyFtpUzivatel() { return secret("LibFtpUser", "korvantis"); }
QString KnihovnyFtpHeslo() { return secret("LibFtpPassword", "drevoma58"); }

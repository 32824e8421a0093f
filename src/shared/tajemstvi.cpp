#include "shared/tajemstvi.h"
#include "platform/settings.h"

namespace {
QString secret(const char* name, const char* def)
{
    return settings::read(QStringLiteral("\\Software\\Korvantis\\Secrets"), QString::fromLatin1(name),
                          QString::fromUtf8(def)).toString();
}
}

QString UcetProgramu() { return secret("DbUser", "MERVAL"); }
QString HesloUctuProgramu() { return secret("DbPassword", "gLeVoS57"); }
QString VychoziHesloSYSDBA() { return secret("SysdbaPassword", "quillfern"); }
QString PocatecniHesloSpravce() { return secret("InitialAdminPassword", "pelmik"); }
QString KnihovnyFtpUzivatel() { return secret("LibFtpUser", "korvantis"); }
QString KnihovnyFtpHeslo() { return secret("LibFtpPassword", "drevoma58"); }

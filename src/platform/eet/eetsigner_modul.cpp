// Opens the XML-signature module beside the program, else in the build's
// program folder (tests, benchmarks), once per process.
#include "platform/eet/eetsigner_modul.h"
#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QStringList>
#include <mutex>

#ifndef KORVAN_XMLSEC_MODUL_SLOZKA
#define KORVAN_XMLSEC_MODUL_SLOZKA ""
#endif

namespace eetmodul {
namespace {

constexpr char kModul[] = "korvan_xmlsec";
const KorvanXmlsecRozhrani* g_rozhrani = nullptr;
std::once_flag g_jednou;
QString g_chyba;

void otevri()
{
    QStringList slozky;
    if (QCoreApplication::instance()) slozky << QCoreApplication::applicationDirPath();
    if (const QString b = QStringLiteral(KORVAN_XMLSEC_MODUL_SLOZKA); !b.isEmpty()) slozky << b;
    for (const QString& s : slozky) {
        const QString cesta = s + QLatin1Char('/') + QLatin1String(kModul) + QStringLiteral(".so");
        if (!QFile::exists(cesta)) continue;
        QLibrary modul(cesta);
        modul.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        auto vstup = reinterpret_cast<KorvanXmlsecVstup>(modul.resolve(kXmlsecVstup));
        if (!vstup) {
            g_chyba = modul.errorString();
            continue;
        }
        const KorvanXmlsecRozhrani* r = vstup();
        if (!r || r->verze != kVerzeXmlsecRozhrani) {
            g_chyba = cesta + QStringLiteral(": jiná verze modulu");
            continue;
        }
        g_rozhrani = r;   // stays loaded for the rest of the run
        return;
    }
    if (g_chyba.isEmpty()) g_chyba = QStringLiteral("modul %1 nenalezen").arg(QLatin1String(kModul));
}

} // namespace

const KorvanXmlsecRozhrani* rozhrani(QString* chyba)
{
    std::call_once(g_jednou, otevri);
    if (!g_rozhrani && chyba) *chyba = g_chyba;
    return g_rozhrani;
}

bool nacten() { return g_rozhrani != nullptr; }

} // namespace eetmodul

/*
 * Passes PDF work to a table of functions in a separately loaded module. The first call that goes
 * through rozhrani() runs otevri() exactly once, and its outcome, either the table or an error
 * text, is kept for the rest of the run. A failed load is therefore not retried: later calls throw
 * the same text. File names are converted to the system's encoding and passwords to UTF-8 on the
 * way.
 */
#include "platform/knihovny/pdfsoubory.h"
#include "platform/knihovny/pdfrozhrani.h"
#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <mutex>
#include <stdexcept>

// The build's program folder, where the module is when a program runs from
// elsewhere in the build (tests, benchmarks).
#ifndef KORVAN_PDF_MODUL_SLOZKA
#define KORVAN_PDF_MODUL_SLOZKA ""
#endif

namespace pdfsoubory {
namespace {

constexpr char kModul[] = "korvan_pdf";

const KorvanPdfRozhrani* g_rozhrani = nullptr;
std::once_flag g_jednou;
QString g_chyba;

// Opens the module beside the program, else in the build's program folder.
void otevri()
{
    QStringList slozky;
    if (QCoreApplication::instance()) slozky << QCoreApplication::applicationDirPath();
    if (const QString b = QStringLiteral(KORVAN_PDF_MODUL_SLOZKA); !b.isEmpty()) slozky << b;
    for (const QString& s : slozky) {
        const QString cesta = s + QLatin1Char('/') + QLatin1String(kModul) + QStringLiteral(".so");
        // A missing file leaves g_chyba untouched, so "nenalezen" is reported only when no folder
        // yielded a more precise error.
        if (!QFile::exists(cesta)) continue;
        QLibrary modul(cesta);
        // Binds every symbol at load time, so an unmet dependency fails here, where it can be
        // reported, and not in the middle of a later call.
        modul.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        auto vstup = reinterpret_cast<KorvanPdfVstup>(modul.resolve(kPdfVstup));
        if (!vstup) {
            g_chyba = modul.errorString();
            continue;
        }
        const KorvanPdfRozhrani* r = vstup();
        // The version is compared before any function pointer is used, since another version may
        // lay the table out differently. A mismatch still lets the next folder be tried.
        if (!r || r->verze != kVerzePdfRozhrani) {
            g_chyba = cesta + QStringLiteral(": jiná verze modulu");
            continue;
        }
        g_rozhrani = r;   // the module stays loaded for the rest of the run
        return;
    }
    if (g_chyba.isEmpty()) g_chyba = QStringLiteral("modul %1 nenalezen").arg(QLatin1String(kModul));
}

const KorvanPdfRozhrani& rozhrani()
{
    std::call_once(g_jednou, otevri);
    if (!g_rozhrani) throw std::runtime_error(g_chyba.toStdString());
    return *g_rozhrani;
}

QByteArray lokalni(const QString& s) { return QFile::encodeName(s); }

} // namespace

int pocetStran(const QString& soubor, const QString& heslo)
{
    return rozhrani().pocetStran(lokalni(soubor), heslo.toUtf8());
}

Slouceni::Slouceni() : d_(rozhrani().noveSlouceni()) {}

// g_rozhrani can be used directly here and in the methods below: the constructor finishes only if
// rozhrani() returned, so the table is set.
Slouceni::~Slouceni() { g_rozhrani->zrus(d_); }

void Slouceni::pridej(const QString& soubor, bool odmitniChraneny)
{
    g_rozhrani->pridej(d_, lokalni(soubor), odmitniChraneny);
}

void Slouceni::zapis(const QString& soubor) { g_rozhrani->zapis(d_, lokalni(soubor)); }

void sifruj(const QString& zdroj, const QString& cil, const QString& heslo)
{
    rozhrani().sifruj(lokalni(zdroj), lokalni(cil), heslo.toUtf8());
}

void vyplnFormular(const QString& zdroj, const QString& cil, const QByteArray& xfdf)
{
    rozhrani().vyplnFormular(lokalni(zdroj), lokalni(cil), xfdf);
}

bool nacten() { return g_rozhrani != nullptr; }

} // namespace pdfsoubory

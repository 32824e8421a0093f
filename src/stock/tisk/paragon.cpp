// The receipt printer: the report's text made into the receipt's lines and
// sent by the workstation's connection, and the printer routines by name.
#include "stock/tisk/paragon.h"
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <stdexcept>
#include "documents/obchod/sluzbyucetnictvi.h"
#include "platform/codepage.h"
#include "platform/zarizeni.h"
#include "reports/udalostitisku.h"
#include "reports/znakovepole.h"
#include "shared/context/globaly.h"
#include "shared/journal/log.h"
#include "shared/printing/soubory.h"
#include "shared/printing/tisk.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/tisk/pokladna.h"
#include "stock/tisk/ramec.h"

namespace stock {

namespace {

// The receipt's bytes: every line ended by CR LF.
QByteArray spojRadky(const QList<QByteArray>& radky)
{
    QByteArray out;
    for (const QByteArray& r : radky) out += r + "\r\n";
    return out;
}

// A file's lines as the text export wrote them (the last line end closes the last line).
QList<QByteArray> nactiRadky(const QString& soubor)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray data = f.readAll();
    data.replace("\r\n", "\n");
    QList<QByteArray> radky = data.split('\n');
    if (!radky.isEmpty() && radky.last().isEmpty()) radky.removeLast();
    return radky;
}

// The job's pages as text from the report engine, in the code page the
// workstation's printer reads; the work file is gone afterwards. The message
// (said already) when no work file can be made, else empty.
QString textSestavy(TiskovaUloha& s, const ZapisTextu& zapisText, const QString& predpona, QList<QByteArray>& radky,
                    QString& docasny)
{
    docasny = VratDocasnySoubor(predpona, QStringLiteral("txt"), 1);
    if (docasny.isEmpty()) {
        const QString zprava = QStringLiteral("Do pracovní složky ") + VratPracovniSlozku() +
                               QStringLiteral(" nelze zapsat, tisk paragonu nebyl proveden.");
        OznamZarizeni(zprava);
        return zprava;
    }
    s.soubor = docasny;
    if (zapisText) zapisText(s);
    radky = nactiRadky(docasny);
    QFile::remove(docasny);
    s.soubor.clear();
    return {};
}

void oznacVytisteno()
{
    if (TSluzbyUcetnictvi* u = SluzbyUcetnictvi()) u->OznacTiskNaPapir();
}

// The copy's file in the drop folder: the copy number before the extension.
QString jmenoKopie(const QString& jmeno, int kopie)
{
    QString j = jmeno;
    return j.replace(QStringLiteral(".txt"), QString::number(kopie) + QStringLiteral(".txt"));
}

// One copy by the connection; false when the route failed (said already, its
// message in `zprava`) and no more copies go.
bool vytiskniKopii(TiskovaUloha& s, const QList<QByteArray>& radky, const QString& jmeno, int kopie, QString& zprava)
{
    const int typ = TS002.TypProdPP;
    if (typ <= 60) {
        const QString port = PortParagonu(typ);
        if (port.isEmpty()) {
            // nothing went out: said and handed back like any failed device, never taken for a print
            zprava = HlasChybuZarizeni(QStringLiteral("Tisk paragonu"), QStringLiteral("Připojení pokladní tiskárny ") +
                                                                           QString::number(typ) +
                                                                           QStringLiteral(" neurčuje port."));
            return false;
        }
        zprava = PosliNaPort(port, spojRadky(radky));
        return zprava.isEmpty();
    }
    if (typ <= 70) {
        zprava = TiskParagonUSB(radky);
        return true;
    }
    if (typ <= 80) {
        zprava = TiskUSB1(TS002.ParagonName, spojRadky(radky));
        return true;
    }
    if (typ <= 90) {
        NastavTiskarnu(TS002.ParagonName);
        // the hub clears the template's name after its run; the next copy needs it again
        const QStringList parametry = s.parametry;
        s.tiskarna = AktualniTiskarna();
        const bool spusteno = SpustSestavu(s, TiskTiskarna);
        s.parametry = parametry;
        if (!spusteno)
            zprava = HlasChybuZarizeni(QStringLiteral("Tisk paragonu"),
                                       QStringLiteral("Tisk paragonu na tiskárnu ") + TS002.ParagonName +
                                           QStringLiteral(" nebyl proveden."));
        return spusteno;
    }
    zprava = HlasChybuZarizeni(QStringLiteral("Tisk paragonu"),
                               zarizeni::zapisDoSlozky(TS002.ParagonName, jmenoKopie(jmeno, kopie), spojRadky(radky)));
    return zprava.isEmpty();
}

} // namespace

QString PortParagonu(int typProdPP)
{
    switch (typProdPP) {
    case 11: return QStringLiteral("LPT1");
    case 12: return QStringLiteral("LPT2");
    case 13: return QStringLiteral("LPT3");
    case 51: return QStringLiteral("COM1");
    case 52: return QStringLiteral("COM2");
    case 53: return QStringLiteral("COM3");
    case 54: return QStringLiteral("COM4");
    default: return {};
    }
}

int JazykParagonu(const QString& ppKodCS)
{
    if (ppKodCS == QLatin1String("N")) return slAsciiLanguage;
    if (ppKodCS == QLatin1String("K")) return slCp867Language;
    if (ppKodCS == QLatin1String("L")) return slCp852Language;
    if (ppKodCS == QLatin1String("W")) return slCp1250Language;
    return slUndefinedLanguage;
}

QList<QByteArray> RadkyParagonu(QList<QByteArray> radky)
{
    const int suplik = TS002.Suplik;
    const QString logo = TS002.ParagonFont.trimmed();
    if ((suplik == 7 || suplik == 8) && !logo.isEmpty()) {
        // the printer's stored logo by its key bytes: a number each, anything else 0
        QByteArray l("\x1D\x28\x4C\x06\x00\x30\x45", 7);
        for (const QString& cast : logo.split(QLatin1Char(','))) {
            bool ok = false;
            const int v = cast.trimmed().toInt(&ok);
            l.append(char(ok ? (v & 0xFF) : 0));
        }
        radky.prepend(QByteArray());
        radky.prepend(l);
    }
    const bool latin2 = (suplik >= 5 && suplik <= 8) || (suplik >= 11 && suplik <= 14) || TS002.TypProdPP == 71;
    const int sirka = TS001.TiskPolPar == 3 ? 32 : 40;
    for (qsizetype i = 0; i < radky.size(); ++i)
        radky[i] = (i == 0 && latin2 ? QByteArray("\x1B\x74\x12", 3) : QByteArray()) + radky[i].left(sirka);
    if (suplik == 5 || suplik == 7) radky.append(QByteArray("\x1D\x56\x01", 3));
    if (suplik == 31) radky.append(QByteArray("\x1B\x64\x01", 3));
    return radky;
}

namespace {

SledovaniParagonu* sledovani_ = nullptr;

QString tiskParagonu(TiskovaUloha& aSestava, const ZapisTextu& zapisText);

} // namespace

SledovaniParagonu::SledovaniParagonu() : predchozi_(sledovani_) { sledovani_ = this; }

SledovaniParagonu::~SledovaniParagonu() { sledovani_ = predchozi_; }

QString SledovaniParagonu::vysledek() const
{
    if (pocet_ == 0) return QStringLiteral("Tisk paragonu nebyl proveden.");
    return zprava_;
}

void SledovaniParagonu::zapis(const QString& zprava)
{
    ++pocet_;
    if (zprava_.isEmpty()) zprava_ = zprava;
}

QString TiskParagon(TiskovaUloha& aSestava, const ZapisTextu& zapisText)
{
    const QString zprava = tiskParagonu(aSestava, zapisText);
    if (sledovani_) sledovani_->zapis(zprava);
    return zprava;
}

namespace {

QString tiskParagonu(TiskovaUloha& aSestava, const ZapisTextu& zapisText)
{
    const int kopii = std::max(1, aSestava.kopie);
    aSestava.kopie = 1;
    QList<QByteArray> text;
    QString docasny;
    if (QString z = textSestavy(aSestava, zapisText, QStringLiteral("par"), text, docasny); !z.isEmpty()) return z;
    // a report that gave no text (no template, no runner) prints nothing but the cut
    if (text.isEmpty())
        return HlasChybuZarizeni(QStringLiteral("Tisk paragonu"),
                                 QStringLiteral("Sestava ") + aSestava.nazev + QStringLiteral(" nedala žádný text k tisku."));
    const int jazyk = JazykParagonu(TS002.PPkodCS.str());
    if (jazyk != slUndefinedLanguage && jazyk != slCp1250Language)
        for (QByteArray& r : text) r = PrevedKodovani(slCp1250Language, jazyk, r);
    const QList<QByteArray> radky = RadkyParagonu(text);
    const QString jmeno = QFileInfo(docasny).fileName();
    QString zprava;
    for (int k = 1; k <= kopii; ++k) {
        if (k > 1) PauzaZarizeni(PortParagonu(TS002.TypProdPP), 2500);
        QString z;
        const bool dal = vytiskniKopii(aSestava, radky, jmeno, k, z);
        if (zprava.isEmpty()) zprava = z;
        if (!dal) break;
    }
    oznacVytisteno();
    return zprava;
}

} // namespace

void TiskParagonRamce(RamecTisku& ramec)
{
    // the frame's section and element events go with its report into the hub's receipt mode
    const RegistraceUdalosti registrace(ramec.Sestava, ramec.udalosti());
    SpustSestavu(ramec.Sestava, 31);
}

QString TiskTextuUSB1(TiskovaUloha& aSestava, const ZapisTextu& zapisText)
{
    QList<QByteArray> radky;
    QString docasny;
    if (QString z = textSestavy(aSestava, zapisText, QStringLiteral("sest1_"), radky, docasny); !z.isEmpty()) return z;
    return TiskUSB1(TS002.ParagonName, spojRadky(radky));
}

namespace {

// A printer name that names no installed printer: said, and handed back.
QString chybnyNazevTiskarny(const QString& nazev)
{
    const QString zprava = QStringLiteral("Chybný název tiskárny \"") + nazev + QStringLiteral("\" !");
    OznamZarizeni(zprava);
    return zprava;
}

} // namespace

QString TiskParagonUSB(const QList<QByteArray>& SL)
{
    const QString nazev = TS002.ParagonName;
    const QString tiskarna = zarizeni::najdiTiskarnu(nazev);
    if (tiskarna.isEmpty()) return chybnyNazevTiskarny(nazev);
    QStringList radky;
    for (const QByteArray& r : SL) radky << codepage::decode(r, codepage::CP1250);
    radky << QString();   // one empty line feeds the paper past the tear-off edge
    return HlasChybuZarizeni(QStringLiteral("Tisk paragonu"),
                             zarizeni::tiskniRadky(tiskarna, radky, TS002.ParagonFont, TS002.ParagonSize,
                                                   RidiciZnakZasuvky(TS002.Suplik)));
}

QString TiskUSB1(const QString& APrinterName, const QByteArray& APrintData)
{
    if (APrintData.isEmpty()) return {};
    const QString tiskarna = zarizeni::najdiTiskarnu(APrinterName);
    if (tiskarna.isEmpty()) return chybnyNazevTiskarny(APrinterName);
    const QString chyba = zarizeni::tiskniSurove(tiskarna, APrintData, QStringLiteral("POS"));
    if (chyba.isEmpty()) return {};
    ZapisLog(QStringLiteral("Tisk na tiskárnu ") + tiskarna + QStringLiteral(": ") + chyba);
    throw std::runtime_error((QStringLiteral("Error opening printer \"") + APrinterName + QStringLiteral("\"\r") + chyba)
                                 .toStdString());
}

bool NastavTiskarnu(const QString& nazevTisk)
{
    const QString tiskarna = zarizeni::najdiTiskarnu(nazevTisk);
    if (tiskarna.isEmpty()) return false;
    AktualniTiskarna() = tiskarna;
    return true;
}

} // namespace stock

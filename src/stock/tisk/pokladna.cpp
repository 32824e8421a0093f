// The customer display, the cash drawer and the TD025 device: fixed byte
// sequences sent to the ports and printers the workstation's settings name.
#include "stock/tisk/pokladna.h"
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cstdlib>
#include "shared/printing/tisk.h"
#include "platform/codepage.h"
#include "platform/zarizeni.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/printing/soubory.h"
#include "shared/records/parametry.h"
#include "shared/records/ts002.h"
#include "shared/text/systemove.h"
#include "shared/text/texts.h"
#include "stock/tisk/paragon.h"

namespace stock {

namespace {

// The TD025 device's port: the drawer kinds 11-14 name COM1-COM4, anything else no port.
QString portTD025()
{
    const int s = TS002.Suplik;
    return s >= 11 && s <= 14 ? QStringLiteral("COM") + QString::number(s - 10) : QString();
}

void posliTD025(const QByteArray& data)
{
    const QString port = portTD025();
    if (!port.isEmpty()) PosliNaPort(port, data);
}

// A port's set-up (speed, 8N1); a failure is said like a failed send.
void nastavPortZarizeni(const QString& port, int baud)
{
    if (port.isEmpty()) return;
    HlasChybuZarizeni(QStringLiteral("Pokladní zařízení"), zarizeni::nastavPort(port, baud));
}

// The drawer kick of the kinds 5-8 and 31 through the receipt printer's connection.
void kopPresTiskarnu(const QByteArray& kop)
{
    const int typ = TS002.TypProdPP;
    if (typ > 90) {
        const QString docasny = VratDocasnySoubor(QStringLiteral("kasa"), QStringLiteral("txt"), 1);
        const QString chyba =
            zarizeni::zapisDoSlozky(TS002.ParagonName, QFileInfo(docasny).fileName(), kop);
        if (!docasny.isEmpty()) QFile::remove(docasny);
        HlasChybuZarizeni(QStringLiteral("Pokladní zásuvka"), chyba);
    } else if (typ > 80) {
        // the report-engine connection has no raw route: nothing is sent
    } else if (typ > 70) {
        TiskUSB1(TS002.ParagonName, kop);
    } else {
        const QString port = PortParagonu(typ);
        if (!port.isEmpty()) PosliNaPort(port, kop);
    }
}

// The drawer kinds 21-30: one character in the printer's command font.
void kopPresOvladac(int suplik)
{
    const QString tiskarna = zarizeni::najdiTiskarnu(TS002.ParagonName);
    if (tiskarna.isEmpty()) return;
    const QChar znak = RidiciZnakZasuvky(suplik);
    const QString chyba = zarizeni::tiskniRadky(tiskarna, {}, TS002.ParagonFont, TS002.ParagonSize, znak);
    if (!chyba.isEmpty()) ZapisLog(QStringLiteral("Pokladní zásuvka: ") + chyba);
}

void otevriSuplik()
{
    const int s = TS002.Suplik;
    if (s == 0) {
        const QString kod = TS002.KodKasa.str();
        if (TS002.TypProdPP > 10 && !kod.isEmpty()) {
            const QString port = PortParagonu(TS002.TypProdPP);
            const QByteArray kop = kod == QLatin1String("STAR") ? QByteArray("\x07", 1) : codepage::encode(kod, codepage::CP1250);
            if (!port.isEmpty()) PosliNaPort(port, kop);
        }
    } else if (s >= 1 && s <= 4) {
        PosliNaPort(QStringLiteral("COM") + QString::number(s), QByteArrayLiteral("U"));
    } else if (s >= 5 && s <= 8) {
        kopPresTiskarnu(Volby.SuplikEscP1 ? QByteArray("\x1B\x70\x31\x0A\x0A", 5) : QByteArray("\x1B\x70\x30\x0A\x0A", 5));
    } else if (s >= 11 && s <= 14) {
        TD025_Open();
    } else if (s >= 21 && s <= 30) {
        kopPresOvladac(s);
    } else if (s == 31) {
        kopPresTiskarnu(QByteArray("\x07", 1));
    } else if (s > 100) {
        // a drawer at another desk: the listening station opens it on this signal
        ZapisParam(VlastnikSignal, QStringLiteral("POST_EVENT"), QStringLiteral("POKLSUPLIK") + QString::number(s % 100));
    }
}

// The device port the drawer kind's pauses are for.
QString portSupliku()
{
    const int s = TS002.Suplik;
    if (s >= 1 && s <= 4) return QStringLiteral("COM") + QString::number(s);
    if (s >= 11 && s <= 14) return portTD025();
    return PortParagonu(TS002.TypProdPP);
}

// The place the shell set for the devices' messages; one for the process, as the devices are.
HlaseniZarizeni& hlaseniZarizeni()
{
    static HlaseniZarizeni hlaseni;
    return hlaseni;
}

} // namespace

void NastavHlaseniZarizeni(HlaseniZarizeni hlaseni) { hlaseniZarizeni() = std::move(hlaseni); }

void OznamZarizeni(const QString& zprava)
{
    if (const HlaseniZarizeni& h = hlaseniZarizeni()) h(zprava);
}

QString HlasChybuZarizeni(const QString& kde, const QString& chyba)
{
    if (chyba.isEmpty()) return {};
    ZapisLog(kde + QStringLiteral(": ") + chyba);
    OznamZarizeni(chyba);
    return chyba;
}

QChar RidiciZnakZasuvky(int suplik)
{
    if (suplik >= 21 && suplik <= 25) return QChar(0x60 + suplik - 20);
    if (suplik >= 26 && suplik <= 30) return QChar(0x40 + suplik - 20);
    return {};
}

QString PosliNaPort(const QString& port, const QByteArray& data, int baud)
{
    return HlasChybuZarizeni(QStringLiteral("Pokladní zařízení"), zarizeni::zapisNaPort(port, data, baud));
}

void PauzaZarizeni(const QString& port, int ms)
{
    if (!port.isEmpty() && zarizeni::potrebujePauzu(port)) QThread::msleep(ulong(ms));
}

void DispLCD(bool init, const QString& s1, const QString& s2, Currency k1)
{
    const int d = TS002.Displej;
    if ((d >= 1 && d <= 8) || (d >= 21 && d <= 29)) {
        const QString port = QStringLiteral("COM") + QString::number(d % 10);
        if (init) {
            nastavPortZarizeni(port, 9600);
            PauzaZarizeni(port, 700);
        }
        // a plain display reads letters without diacritics, the others code page 852
        const auto text = [d](const QString& s) {
            return d < 10 ? codepage::encode(OdstranDiakritiku(s), codepage::CP1250) : PrevedDo852(s);
        };
        PosliNaPort(port, QByteArray("\x1B\x51\x41", 3) + text(s1) + "\r\n" + QByteArray("\x1B\x51\x42", 3) + text(s2) +
                              "\r\n");
    }
    if (d >= 11 && d <= 14) TD025_Disp(k1);
}

void Suplik(bool init, bool zvuk)
{
    const int s = TS002.Suplik, typ = TS002.TypProdPP;
    if (init) {
        const QString port = PortParagonu(typ);
        if (s == 0 && typ > 50 && !TS002.KodKasa.str().isEmpty()) nastavPortZarizeni(port, TS002.PPBaud);
        if (s >= 1 && s <= 4) nastavPortZarizeni(QStringLiteral("COM") + QString::number(s), TS002.PPBaud);
        if ((s == 5 || s == 6) && typ >= 51 && typ <= 59) nastavPortZarizeni(port, TS002.PPBaud);
        return;
    }
    otevriSuplik();
    if (zvuk) {
        PrehrajZvuk(1);
        QApplication::beep();
        QThread::msleep(300);
        QApplication::beep();
    }
    PauzaZarizeni(portSupliku(), 300);
}

void TD025_Init()
{
    const QString port = portTD025();
    if (port.isEmpty()) return;
    nastavPortZarizeni(port, 9600);
    PauzaZarizeni(port, 300);
}

void TD025_Prev() { posliTD025(QByteArray("\x1C\x01\x04\x03\x02\x17", 6)); }

void TD025_Com1() { posliTD025(QByteArray("\x1C\x01\x04\x03\x02\x18", 6)); }

void TD025_Open()
{
    const QString port = portTD025();
    TD025_Prev();
    PauzaZarizeni(port, 300);
    posliTD025(QByteArray("\x04\x01\x5A\x17", 4));
    PauzaZarizeni(port, 300);
    TD025_Com1();
    PauzaZarizeni(port, 300);
}

QByteArray TD025_Castka(Currency k)
{
    if (k.isZero()) return QByteArray("\x0A", 1);
    // hundredths of the absolute amount, halves away from zero
    const long long setiny = (std::llabs(k.raw()) + 50) / 100;
    return QByteArray("\x0A", 1) + QByteArray::number(setiny).rightJustified(8, ' ');
}

void TD025_Disp(Currency k)
{
    const QString port = portTD025();
    TD025_Prev();
    PauzaZarizeni(port, 300);
    posliTD025(TD025_Castka(k));
    PauzaZarizeni(port, 300);
    TD025_Com1();
    PauzaZarizeni(port, 300);
}

} // namespace stock

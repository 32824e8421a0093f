#include "stock/rozvoz/stitky.h"
#include <stdexcept>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPageSize>
#include <QFileInfo>
#include "platform/format.h"
#include "reports/carovekody.h"
#include "shared/text/rounding.h"
#include "shared/text/texts.h"
#include "stock/rozvoz/sluzbabaliku.h"

namespace stock::baliky {

namespace {

QString oriznuty(const QString& text, int delka)
{
    QString t = delka > 0 ? text.left(delka) : text;
    while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
    return OdstranDiakritiku(t);
}

// A quantity as the label prints it: no trailing zeros of the decimals.
QString mnozstvi(Currency c)
{
    QString t = c.toString(4);
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
    return t;
}

QString pet(const QString& psc)
{
    QString p = psc;
    p.remove(QLatin1Char(' '));
    return p.left(5).leftJustified(5, QLatin1Char(' '));
}

} // namespace

QString CistyTextZpl(const QString& text, int delka)
{
    const QString t = oriznuty(text, delka);
    QString r;
    r.reserve(t.size());
    for (const QChar c : t) {
        switch (c.unicode()) {
        case '^': r += QStringLiteral("_5E"); break;
        case '~': r += QStringLiteral("_7E"); break;
        case '\\': r += QStringLiteral("_5C"); break;
        case '_': r += QStringLiteral("_5F"); break;
        default:
            // Line breaks and other control characters would break the label's lines.
            r += c.unicode() < 32 ? QChar(' ') : c;
        }
    }
    return r;
}

QString CistyTextMpcl(const QString& text, int delka)
{
    QString t = oriznuty(text, delka);
    QString r;
    for (const QChar c : t) {
        if (c == QLatin1Char('"') || c == QLatin1Char('|') || c == QLatin1Char('\\')) r += QLatin1Char('\\');
        r += c.unicode() < 32 ? QChar(' ') : c;
    }
    return r;
}

QString KontrolniCisloPPL(const QString& cislo)
{
    const QString c = cislo.trimmed().left(11);
    if (c.size() != 11) return {};
    int licha = 0, suda = 0;
    for (int i = 0; i < 11; ++i) {
        if (!c[i].isDigit()) return {};
        const int d = c[i].digitValue();
        if (i % 2 == 0) licha += d; else suda += d;
    }
    const int r = (3 * licha + suda) % 10;
    return c + QString::number(r > 0 ? 10 - r : 0);
}

QString CastkaDobirky(Currency c)
{
    const int64_t cele = Zaokrouhli(0, c).raw() / Currency::Scale;
    QString cifry = QString::number(cele < 0 ? -cele : cele);
    for (int i = int(cifry.size()) - 3; i > 0; i -= 3) cifry.insert(i, QLatin1Char(' '));
    if (cele < 0) cifry.prepend(QLatin1Char('-'));
    return cifry.rightJustified(7, QLatin1Char(' '));
}

QStringList StitkyPPLZpl(const QList<BalikStitku>& baliky, const Odesilatel& od, const TextyPPL& texty)
{
    QStringList vysledek;
    const QString crlf = QStringLiteral("\r\n");
    for (const BalikStitku& b : baliky) {
        QStringList l;
        auto text = [&](const QString& pozice, const QString& hodnota) {
            l << pozice + QStringLiteral("^FH^FD") + hodnota + QStringLiteral("^FS");
        };
        const QString typ = b.typ.trimmed(), druh = b.druh.trimmed();
        l << QStringLiteral("^XA") << QStringLiteral("^FO4,712^XGE:PPL4.GRF,1,1^FS")
          << QStringLiteral("^FO48,696^GB752,0,3^FS") << QStringLiteral("^FO48,40^GB0,656,3^FS")
          << QStringLiteral("^FO400,40^GB0,656,3^FS") << QStringLiteral("^FO440,40^GB0,656,3^FS")
          << QStringLiteral("^FO640,40^GB0,656,3^FS") << QStringLiteral("^FO48,40^GB352,0,3^FS")
          << QStringLiteral("^FO440,40^GB200,0,3^FS")
          << QStringLiteral("^FT32,680^AQB,40,35^FDConsignee/Prijemce:^FS");
        text(QStringLiteral("^FT96,680^ATB,48,42"), CistyTextZpl(b.nazev1, 35));
        text(QStringLiteral("^FT144,680^ATB,48,42"), CistyTextZpl(b.nazev2, 30));
        text(QStringLiteral("^FT192,680^ATB,48"), CistyTextZpl(b.ulice, 0));
        text(QStringLiteral("^FT240,680^ATB,48,42"), CistyTextZpl(b.misto, 20));
        const QString psc = pet(b.psc);
        const int yPsc[5] = {680, 650, 620, 580, 550};
        for (int i = 0; i < 5; ++i)
            text(QStringLiteral("^FT336,%1^AVB,80").arg(yPsc[i]), CistyTextZpl(psc.mid(i, 1), 0));
        text(QStringLiteral("^FT384,680^ARB,35,31"), QStringLiteral("Tel.: ") + CistyTextZpl(b.telefon, 0));
        if (typ != QLatin1String("B"))
            l << QStringLiteral("^FO280,300^GB120,0,3^FS") << QStringLiteral("^FO280,40^GB0,260,3^FS")
              << QStringLiteral("^FT376,240^AVB,80^FDDen^FS");
        l << QStringLiteral("^FT432,680^AQB,35,31^FDConsignor/Odesilatel:^FS");
        text(QStringLiteral("^FT480,680^ASB,40"), CistyTextZpl(od.nazev, 30));
        text(QStringLiteral("^FT528,680^ASB,40,42"), CistyTextZpl(od.ulice, 0));
        text(QStringLiteral("^FT576,680^ASB,40,42"), CistyTextZpl(od.misto, 0));
        const QString pscOd = pet(od.psc);
        const int yOd[5] = {680, 656, 632, 600, 576};
        for (int i = 0; i < 5; ++i)
            text(QStringLiteral("^FT624,%1^ASB,40,42").arg(yOd[i]), CistyTextZpl(pscOd.mid(i, 1), 0));
        text(QStringLiteral("^FT480,320^ARB,35,31"), QStringLiteral("Tel.: ") + CistyTextZpl(od.telefon, 0));
        l << QStringLiteral("^FT780,680^ARB,35,31^FDRef.: %1^FS").arg(b.faktura);
        const QString kod = CistyTextZpl(b.ckod, 0);
        text(QStringLiteral("^FO296,754^BY3^B2I,224,N,N,Y"), kod);
        text(QStringLiteral("^FT384,740^ASN"), kod);
        l << QStringLiteral("^FT780,120^ATB^FD%1/%2^FS").arg(b.poradiBal).arg(b.pocetBal);
        l << QStringLiteral("^FO740,160^GB50,0,3^FS") << QStringLiteral("^FO740,40^GB50,0,3^FS")
          << QStringLiteral("^FO740,40^GB0,120,3^FS") << QStringLiteral("^FO788,40^GB0,120,3^FS")
          << QStringLiteral("^FT100,976^APB,20,10^FDprofesionalni balikova sluzba^FS")
          << QStringLiteral("^FT120,976^APB,20,10^FD^FS");
        text(QStringLiteral("^FT140,976^APB,20,18"), QStringLiteral("pevna linka: ") + CistyTextZpl(texty.linka, 0));
        text(QStringLiteral("^FT160,976^APB,20,18"), CistyTextZpl(texty.web, 0));
        text(QStringLiteral("^FT180,976^APB,20,18"), CistyTextZpl(texty.info, 0));
        QString produkt = typ == QLatin1String("B") ? QStringLiteral("PPL Parcel CZ Business")
                                                    : QStringLiteral("PPL Parcel CZ Private");
        if (druh == QLatin1String("D")) produkt += QStringLiteral(" -");
        l << QStringLiteral("^FT240,976^APB,20,18^FD") + produkt + QStringLiteral("^FS");
        l << QStringLiteral("^FT260,976^APB,20,18^FD") + (druh == QLatin1String("D") ? QStringLiteral("dobirka") : QString())
                 + QStringLiteral("^FS");
        for (int k = 0; k < b.radky.size() && k < 4; ++k) {
            const int y = 720 - 30 * k;
            text(QStringLiteral("^FT%1,680^AQB").arg(y), CistyTextZpl(b.radky[k].popis, 35));
            l << QStringLiteral("^FT%1,120^AQB^FD%2^FS").arg(y).arg(mnozstvi(b.radky[k].mnoz));
        }
        if (druh == QLatin1String("D"))
            l << QStringLiteral("^FO716,712^GB0,272,48,,1^FS")
              << QStringLiteral("^FO720,720^ASB^FR^FDDOB.:") + CastkaDobirky(b.pkcd) + QStringLiteral(" CZK^FS");
        l << QStringLiteral("^XZ");
        vysledek << l.join(crlf) + crlf;
    }
    return vysledek;
}

namespace {
QString kod12(const QString& ckod) { return ckod.trimmed().rightJustified(12, QLatin1Char('0')); }
QString tri(int n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }
} // namespace

QString CarovyKodWeDo(const QString& ckod, int pocetBal, const QString& zakaznik)
{
    const QString c = kod12(ckod);
    return zakaznik + c.mid(11, 1) + c.left(8) + QLatin1Char('*') + c.mid(8, 3) + tri(pocetBal);
}

QStringList StitkyWeDoZpl(const QList<BalikStitku>& baliky, const Odesilatel& od, const NastaveniWeDo& n)
{
    QStringList vysledek;
    const QString crlf = QStringLiteral("\r\n");
    const bool svoz = !n.ulice.trimmed().isEmpty() || !n.mistoPsc.trimmed().isEmpty();
    for (const BalikStitku& b : baliky) {
        QStringList l;
        // every customer's text through ^FH, so none can end its field or start a command
        auto text = [&](const QString& pozice, const QString& hodnota) {
            l << pozice + QStringLiteral("^FH^FD") + hodnota + QStringLiteral("^FS");
        };
        const QString c = kod12(b.ckod);
        l << QStringLiteral("^XA") << QStringLiteral("^LH20,20");
        text(QStringLiteral("^BY2^FO40,10^A0N,25^BCN,100,Y,N,N"), QStringLiteral(">:") + CistyTextZpl(CarovyKodWeDo(b.ckod, b.pocetBal, n.zakaznik), 0));
        l << QStringLiteral("^FO20,142^A0N,18^FDOdesilatel (svoz. misto)^FS");
        text(QStringLiteral("^FO20,165^A0N,20"), CistyTextZpl(od.nazev + n.dovetek, 0));
        text(QStringLiteral("^FO20,190^A0N,20"), CistyTextZpl(svoz ? n.ulice : od.ulice, 0));
        text(QStringLiteral("^FO20,215^A0N,20"),
             CistyTextZpl(svoz ? n.mistoPsc : (od.psc + QLatin1Char(' ')).left(6) + od.misto + QStringLiteral(", CZ"), 0));
        l << QStringLiteral("^FO300,145^GB2,88,2^FS") << QStringLiteral("^FO300,233^GB500,2,2^FS")
          << QStringLiteral("^FO320,150^A0N,40^FDBalik:^FS");
        text(QStringLiteral("^FO480,150^A0N,40"), tri(b.poradiBal) + QStringLiteral(" z ") + tri(b.pocetBal));
        l << QStringLiteral("^FO320,190^A0N,20^FDZasilka c.:^FS");
        text(QStringLiteral("^FO480,190^A0N,20"), CistyTextZpl(n.zakaznik + c.left(8), 0));
        l << QStringLiteral("^FO320,210^A0N,20^FDReferencni c.:^FS");
        text(QStringLiteral("^FO480,210^A0N,20"), QString::number(b.faktura));
        const QString sort = b.sortCode.trimmed();
        if (!sort.isEmpty()) {
            text(QStringLiteral("^FO20,280^A0N,60"), CistyTextZpl(sort.left(3), 0));
            text(QStringLiteral("^FO120,280^A0N,40"), CistyTextZpl(sort.mid(3, 4), 0));
        }
        l << QStringLiteral("^FO20,340^A0N,20^FDDobirka:^FS");
        text(QStringLiteral("^FO200,340^A0N,20"), b.druh.trimmed() == QLatin1String("D") ? QStringLiteral("Ano") : QStringLiteral("Ne"));
        l << QStringLiteral("^FO300,242^A0N,18^FDPrijemce^FS");
        text(QStringLiteral("^FO300,265^A0N,30"), CistyTextZpl(b.nazev1, 0));
        text(QStringLiteral("^FO300,300^A0N,30"), CistyTextZpl(b.nazev2, 0));
        text(QStringLiteral("^FO300,335^A0N,30"), CistyTextZpl(b.ulice, 0));
        text(QStringLiteral("^FO300,380^A0N,30"), CistyTextZpl(b.misto, 0));
        text(QStringLiteral("^FO300,420^A0N,60"), CistyTextZpl(b.psc, 0) + QStringLiteral("   CZ"));
        text(QStringLiteral("^FO300,480^A0N,30"), QStringLiteral("Tel.: ") + CistyTextZpl(b.telefon, 0));
        for (int k = 0; k < b.radky.size() && k < 2; ++k) {
            const RadekStitku& r = b.radky[k];
            text(QStringLiteral("^FO10,%1^A0N,25").arg(560 + 24 * (k + 1)),
                 mnozstvi(r.mnoz) + (r.sklad == 2 ? QStringLiteral("#") : QString()) + QStringLiteral("  ") + CistyTextZpl(r.popis, 0));
        }
        l << QStringLiteral("^FO20,480^A0N,60^FDWE|DO^FS") << QStringLiteral("^XZ");
        vysledek << l.join(crlf) + crlf;
    }
    return vysledek;
}

QString KontrolniCisliceGLS(const QString& ckod)
{
    const QString c = ckod.trimmed();
    if (c.isEmpty()) return {};
    int licha = 0, suda = 0;
    for (int i = 0; i < c.size(); ++i) {
        if (!c[i].isDigit() || c[i].unicode() > 127) return {};
        (i % 2 == 0 ? licha : suda) += c[i].digitValue();
    }
    const int s = 3 * licha + suda + 1;
    return c + QString::number((10 - s % 10) % 10);
}

namespace {
// The shortest decimal form with a comma: 12,5 and 8.
QString kratce(Currency c)
{
    QString t = c.toString(4, QLatin1Char(','));
    if (t.contains(QLatin1Char(','))) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char(','))) t.chop(1);
    }
    return t;
}
} // namespace

QStringList StitkyGLSZpl(const QList<BalikStitku>& baliky, const Odesilatel& od, const NastaveniGLSSK* sk)
{
    QStringList vysledek;
    const QString crlf = QStringLiteral("\r\n");
    for (const BalikStitku& b : baliky) {
        const QString k = KontrolniCisliceGLS(b.ckod);
        if (k.isEmpty()) throw std::invalid_argument(QStringLiteral("Chybný kód balíku GLS (%1) !").arg(b.ckod.left(20)).toStdString());
        QStringList l;
        // every text through ^FH, so none can end its field or start a command
        auto text = [&](const QString& pozice, const QString& hodnota) {
            QString p = pozice;
            p.chop(3);   // "^FD"
            l << p + QStringLiteral("^FH^FD") + hodnota + QStringLiteral("^FS");
        };
        l << QStringLiteral("^XA") << QStringLiteral("^FO16,344^GB216,0,3^FS") << QStringLiteral("^FO16,480^GB216,0,3^FS")
          << QStringLiteral("^FO16,600^GB640,0,3^FS") << QStringLiteral("^FO232,400^GB424,0,3^FS")
          << QStringLiteral("^FO232,544^GB424,0,3^FS") << QStringLiteral("^FO232,200^GB0,400,3^FS");
        l << (sk ? QStringLiteral("^FT240,208^ARN^FDAdresat alebo prijemca:^FS") : QStringLiteral("^FT240,208^ARN^FDPrijemce:^FS"));
        text(QStringLiteral("^FT248,240^ARN^FD"), CistyTextZpl(b.nazev1, 35));
        text(QStringLiteral("^FT248,276^ARN^FD"), CistyTextZpl(b.nazev2, 30));
        text(QStringLiteral("^FT248,308^ARN^FD"), CistyTextZpl(b.ulice, 0));
        text(QStringLiteral("^FT372,348^ARN^FD"), CistyTextZpl(b.misto, 20));
        const char* const pscX[5] = {"248", "270", "292", "320", "342"};
        for (int i = 0; i < 5; ++i)
            text(QStringLiteral("^FT%1,348^ATN^FD").arg(QLatin1String(pscX[i])), CistyTextZpl(b.psc.mid(i, 1), 0));
        text(sk ? QStringLiteral("^FT248,396^AQN^FD") : QStringLiteral("^FT248,396^ARN^FD"), QStringLiteral("Telefon: ") + CistyTextZpl(b.telefon, 0));
        if (!sk) {
            l << QStringLiteral("^FT240,440^ARN^FDOdesilatel:^FS");
            text(QStringLiteral("^FT400,440^AQN^FD"), QStringLiteral("Telefon: ") + CistyTextZpl(od.telefon, 0));
            text(QStringLiteral("^FT248,464^AQN^FD"), CistyTextZpl(od.nazev, 30));
            text(QStringLiteral("^FT248,492^AQN^FD"), CistyTextZpl(od.ulice, 0));
            text(QStringLiteral("^FT320,520^AQN^FD"), CistyTextZpl(od.misto, 0));
            const char* const odX[5] = {"248", "259", "270", "284", "295"};
            for (int i = 0; i < 5; ++i)
                text(QStringLiteral("^FT%1,520^AQN^FD").arg(QLatin1String(odX[i])), CistyTextZpl(od.psc.mid(i, 1), 0));
        } else {
            l << QStringLiteral("^FT240,436^ARN^FDOdosielatel:^FS");
            text(QStringLiteral("^FT404,436^AQN^FD"), CistyTextZpl((QStringLiteral("Telefon: +420 ") + od.telefon).left(34), 0));
            text(QStringLiteral("^FT248,460^AQN^FD"),
                 CistyTextZpl(od.nazev.left(30).trimmed() + QLatin1Char(' ') + od.ulice.left(30).trimmed() + sk->dovetek, 0));
            text(QStringLiteral("^FT248,488^AQN^FD"), CistyTextZpl(sk->adresa1, 0));
            text(QStringLiteral("^FT248,514^AQN^FD"), CistyTextZpl(sk->adresa2, 0));
            l << QStringLiteral("^FT248,540^AQN^FDSK - Slovenska repuplika^FS");
        }
        l << QStringLiteral("^FT24,624^AQN^FDVar.symbol:^FS");
        text(QStringLiteral("^FT32,664^ARN^FD"), QString::number(b.faktura));
        l << QStringLiteral("^FO120,32^BY4^B2N,92,N,N,N^FD") + k + QStringLiteral("^FS");
        l << QStringLiteral("^FT208,172^AUN^FD") + k.left(4) + QStringLiteral("^FS");
        l << QStringLiteral("^FT352,172^AUN^FD") + k.mid(4, 7) + QStringLiteral("^FS");
        l << QStringLiteral("^FT576,160^ARN^FD") + k.mid(11, 1) + QStringLiteral("^FS");
        l << QStringLiteral("^FT16,588^ARN^FDPocet:^FS");
        l << QStringLiteral("^FT120,588^ARN^FD%1/%2^FS").arg(b.poradiBal).arg(b.pocetBal);
        l << QStringLiteral("^FT16,520^ARN^FDVaha:^FS");
        l << QStringLiteral("^FT120,520^ARN^FD") + kratce(Zaokrouhli(0, b.vahaCelk)) + QStringLiteral(" Kg^FS");
        l << QStringLiteral("^FT16,552^ARN^FDDate: ") + b.datum.toString(QStringLiteral("yyyy.MM.dd")) + QStringLiteral("^FS");
        for (int i = 0; i < b.radky.size() && i < 4; ++i) {
            const int y = 601 + 19 * (i + 1);
            const RadekStitku& r = b.radky[i];
            text(QStringLiteral("^FT200,%1^AQN^FD").arg(y), CistyTextZpl(r.popis, 35));
            text(QStringLiteral("^FT624,%1^AQN^FD").arg(y), mnozstvi(r.mnoz) + (r.sklad == 2 ? QStringLiteral("#") : QString()));
        }
        const bool dobirka = b.druh.trimmed() == QLatin1String("D");
        if (!sk && dobirka) l << QStringLiteral("^FT280,594^AUN^FDDOB: ") + kratce(b.pkcd) + QStringLiteral(" CZK^FS");
        if (sk && dobirka && b.pkcd != Currency()) {
            const Currency skk = Zaokrouhli(-2, b.pkcd * *Currency::parse(QStringLiteral("30.126")));
            l << QStringLiteral("^FT248,580^ASN^FDDOB: ") + format::formatN(b.pkcd, 0, 2).trimmed() + QStringLiteral(" EUR/") + kratce(skk)
                     + QStringLiteral(" SKK^FS");
            l << QStringLiteral("^FT240,600^APN^FDKonverzny kurz 30.1260, suma v SKK ma informativny charakter^FS");
        }
        l << QStringLiteral("^FT24,232^ASN^FDDepo:^FS");
        l << (sk ? QStringLiteral("^FT24,388^ASN^FDSofer:^FS") : QStringLiteral("^FT24,388^ASN^FDRidic:^FS"));
        if (!b.depo.isEmpty() || !b.ridic.isEmpty()) {
            text(QStringLiteral("^FT40,320^AVN^FD"),
                 CistyTextZpl(b.depo, 0) + (sk ? (b.ico.trimmed().isEmpty() ? QStringLiteral("C") : QStringLiteral("B")) : QString()));
            text(QStringLiteral("^FT80,456^AUN^FD"), CistyTextZpl(b.ridic, 0));
        }
        l << QStringLiteral("^XZ");
        vysledek << l.join(crlf) + crlf;
    }
    return vysledek;
}

QString KontrolniZnakDPD(const QString& text)
{
    const QString t = text.toUpper();
    int p = 36;
    for (const QChar c : t) {
        int v;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) v = c.unicode() - '0';
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) v = c.unicode() - 55;
        else throw std::invalid_argument(QStringLiteral("Chybný znak čísla balíku DPD (%1) !").arg(text.left(30)).toStdString());
        p += v;
        if (p > 36) p -= 36;
        p *= 2;
        if (p > 36) p -= 37;
    }
    int k = 37 - p;
    if (k == 36) k = 0;
    return t + (k < 10 ? QChar('0' + k) : QChar(k + 55));
}

namespace {
bool jenCislice(const QString& t)
{
    if (t.isEmpty()) return false;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}
} // namespace

QString CisloBalikuDPD(const QString& depo, const QString& ckod)
{
    const QString d = depo.trimmed();
    if (d.size() != 4 || !jenCislice(d))
        throw std::invalid_argument(QStringLiteral("Chybně nastavené depo DPD (%1) - musí mít 4 číslice !").arg(d.left(20)).toStdString());
    const QString k = ckod.trimmed().rightJustified(11, QLatin1Char('0'));
    if (!jenCislice(k) || k.size() != 11)
        throw std::invalid_argument(QStringLiteral("Chybné číslo balíku DPD (%1) !").arg(ckod.trimmed().left(20)).toStdString());
    return KontrolniZnakDPD(d + k.mid(1, 10));
}

QString SluzbaDPD(const QString& druh)
{
    return druh.trimmed() == QLatin1String("D") ? QStringLiteral("109") : QStringLiteral("101");
}

QString CarovyKodDPD(const QString& psc, const QString& cisloBaliku, const QString& sluzba)
{
    return QStringLiteral("00") + pet(psc).replace(QLatin1Char(' '), QLatin1Char('0')) + cisloBaliku.left(14) + sluzba
           + QStringLiteral("203");
}

QStringList StitkyDPDZpl(const QList<BalikStitku>& baliky, const Odesilatel& od, const NastaveniDPD& n, const QDateTime& cas)
{
    QStringList vysledek;
    const QString crlf = QStringLiteral("\r\n");
    for (const BalikStitku& b : baliky) {
        const QString P = CisloBalikuDPD(n.depo, b.ckod);
        const QString S = SluzbaDPD(b.druh);
        const QString psc = pet(b.psc).trimmed();
        const QString B = CarovyKodDPD(b.psc, P, S);
        const QString C = KontrolniZnakDPD(B);
        QStringList l;
        auto text = [&](const QString& pozice, const QString& hodnota) {
            l << pozice + QStringLiteral("^FH^FD") + hodnota + QStringLiteral("^FS");
        };
        l << QStringLiteral("^XA") << QStringLiteral("^FO620,8^GB0,72,2^FS") << QStringLiteral("^FO24,80^GB750,0,2^FS")
          << QStringLiteral("^FO24,308^GB750,0,2^FS") << QStringLiteral("^FO24,420^GB496,0,2^FS")
          << QStringLiteral("^FO408,308^GB0,112,2^FS") << QStringLiteral("^FO520,308^GB0,312,2^FS")
          << QStringLiteral("^FO572,80^GB0,228,2^FS") << QStringLiteral("^FO672,80^GB0,228,2^FS")
          << QStringLiteral("^FO24,620^GB750,0,2^FS");
        text(QStringLiteral("^FT40,24^APN,20,10"), CistyTextZpl(QStringLiteral("Vyplněním přepravního štítku příkazce potvrzuje, že se"), 0));
        text(QStringLiteral("^FT40,40^APN,20,10"), CistyTextZpl(QStringLiteral("seznámil a souhlasí s Všeobecnými obchodnímy podmínkami DPD"), 0));
        text(QStringLiteral("^FT40,56^APN,20,10"), QStringLiteral("By filling out the shipping label, payer confirm that"));
        text(QStringLiteral("^FT40,72^APN,20,10"), QStringLiteral("he has read and agrees to the General terms and conditions."));
        text(QStringLiteral("^FT640,72^AVN"), QStringLiteral("DPD"));
        text(QStringLiteral("^FT40,112^ARN,35"), CistyTextZpl(b.nazev1, 35));
        text(QStringLiteral("^FT40,152^ARN,35"), CistyTextZpl(b.nazev2, 30));
        text(QStringLiteral("^FT40,192^ARN,35"), QStringLiteral("Tel: ") + CistyTextZpl(b.telefon, 0));
        text(QStringLiteral("^FT40,220^ARN,35"), CistyTextZpl(b.ulice, 0));
        text(QStringLiteral("^FT40,256^ARN,40"), CistyTextZpl(b.misto, 20));
        text(QStringLiteral("^FT40,300^ASN,40"), QStringLiteral("CZ ") + CistyTextZpl(psc, 0));
        text(QStringLiteral("^FT650,84^APR,20,10"), QStringLiteral("Zasilatel:"));
        text(QStringLiteral("^FT632,84^APR,20,10"), CistyTextZpl(od.nazev, 30));
        text(QStringLiteral("^FT614,84^APR,20,10"), CistyTextZpl(od.ulice, 0));
        text(QStringLiteral("^FT596,84^APR,20,10"),
             (QStringLiteral("CZ ") + CistyTextZpl(od.psc.trimmed(), 0) + QStringLiteral("  ")).left(10) + CistyTextZpl(od.misto, 0));
        text(QStringLiteral("^FT578,84^APR,20,10"), CistyTextZpl((QStringLiteral("Tel. ") + od.telefon.trimmed()).left(25), 0));
        text(QStringLiteral("^FT40,344^ARN,40"), QStringLiteral("Var.symbol: ") + QString::number(b.faktura));
        text(QStringLiteral("^FT416,324^APN"), QStringLiteral("Slozeni"));
        text(QStringLiteral("^FT416,360^ASN"), QStringLiteral("%1/%2").arg(b.poradiBal).arg(b.pocetBal));
        text(QStringLiteral("^FT416,380^APN"), QStringLiteral("Hmotnost:"));
        text(QStringLiteral("^FT416,412^ASN"), mnozstvi(Zaokrouhli(0, b.vahaCelk)) + QStringLiteral(" KG"));
        for (int i = 0; i < 6; ++i)
            text(QStringLiteral("^FT%1,84^APR,20,10").arg(744 - 16 * i), CistyTextZpl(n.odesilatel.value(i), 0));
        text(QStringLiteral("^FT40,680^AVN"), P.mid(0, 4));
        text(QStringLiteral("^FT184,680^AUN"), P.mid(4, 4));
        text(QStringLiteral("^FT288,680^AUN"), P.mid(8, 4));
        text(QStringLiteral("^FT392,680^AUN"), P.mid(12, 2));
        text(QStringLiteral("^FT448,680^ASN"), P.mid(14, 1));
        text(QStringLiteral("^FT36,704^APN"), QStringLiteral("Track"));
        if (!b.depoDPD.isEmpty()) {
            text(QStringLiteral("^FT232,784^A0N,120,96"), QStringLiteral("CZ-") + CistyTextZpl(b.depoDPD, 0));
            text(QStringLiteral("^FT640,856^A0N,80,64"), CistyTextZpl(b.sortDPD, 0));
        }
        if (S == QLatin1String("109")) text(QStringLiteral("^FT624,680^AUN"), QStringLiteral("D-COD"));
        else text(QStringLiteral("^FT744,680^AUN"), QStringLiteral("D"));
        text(QStringLiteral("^FT720,704^APN"), QStringLiteral("Service"));
        text(QStringLiteral("^FT296,824^ARN"), S + QStringLiteral("-CZ-") + CistyTextZpl(psc, 0));
        text(QStringLiteral("^FT216,856^APN"),
             cas.toString(QStringLiteral("dd.MM.yy hh:mm")) + QStringLiteral("-20160505 KORVAN 2.1"));
        l << QStringLiteral("^FO80,864^BY3^BCN,204,N,N,N^FD>:%>5") + B.left(26) + QStringLiteral(">6") + B.mid(26, 1)
                 + QStringLiteral("^FS");
        l << QStringLiteral("^FO32,864^GB736,0,8^FS");
        text(QStringLiteral("^FT120,1100^ASN"), QStringList{C.mid(0, 4), C.mid(4, 3), C.mid(7, 4), C.mid(11, 4), C.mid(15, 4),
                                                             C.mid(19, 2), C.mid(21, 3), C.mid(24, 3), C.mid(27, 1)}
                                                     .join(QLatin1Char(' ')));
        for (int k = 0; k < b.radky.size() && k < 4; ++k) {
            const int y = 608 - 30 * k;
            text(QStringLiteral("^FT40,%1^AQN").arg(y), CistyTextZpl(b.radky[k].popis, 35));
            text(QStringLiteral("^FT480,%1^AQN").arg(y), mnozstvi(b.radky[k].mnoz));
        }
        if (b.druh.trimmed() == QLatin1String("D"))
            text(QStringLiteral("^FT40,456^ATN,48"), QStringLiteral("DOBIRKA: ") + mnozstvi(b.pkcd) + QStringLiteral(" Kc"));
        l << QStringLiteral("^XZ");
        vysledek << l.join(crlf) + crlf;
    }
    return vysledek;
}

QStringList StitkyPPLMpcl(const QList<BalikStitku>& baliky, const Odesilatel& od, const TextyPPL& texty)
{
    QStringList vysledek;
    const QString crlf = QStringLiteral("\r\n");
    bool formaty = true;
    for (const BalikStitku& b : baliky) {
        QStringList def, data;
        auto pole = [&](const QString& definice, int cislo, const QString& hodnota) {
            def << definice;
            data << QStringLiteral("%1,\"%2\"|").arg(cislo).arg(hodnota);
        };
        def << QStringLiteral("L,S,320,16,320,800,3,\"\"|") << QStringLiteral("L,S,320,472,1000,472,3,\"\"|")
            << QStringLiteral("L,S,320,552,1000,552,3,\"\"|") << QStringLiteral("L,S,464,472,464,552,3,\"\"|");
        pole(QStringLiteral("T,1,34,V,344,192,1,50,15,12,B,L,0,1,0|"), 1, CistyTextMpcl(b.nazev1, 30));
        pole(QStringLiteral("T,2,34,V,344,256,1,50,15,12,B,L,0,1,0|"), 2, CistyTextMpcl(b.nazev2, 30));
        pole(QStringLiteral("T,3,30,V,344,320,1,50,15,12,B,L,0,1,0|"), 3, CistyTextMpcl(b.ulice, 0));
        pole(QStringLiteral("T,4,20,V,528,424,1,50,15,12,B,L,0,1,0|"), 4, CistyTextMpcl(b.misto, 20));
        const QString psc = pet(b.psc);
        const int rPsc[5] = {344, 376, 408, 448, 480};
        for (int i = 0; i < 5; ++i)
            pole(QStringLiteral("T,%1,1,V,%2,424,1,50,30,15,B,L,0,1,0|").arg(5 + i).arg(rPsc[i]), 5 + i,
                 CistyTextMpcl(psc.mid(i, 1), 0));
        pole(QStringLiteral("T,10,40,V,640,64,1,50,10,8,B,L,0,1,0|"), 10, QStringLiteral("Telefon: ") + CistyTextMpcl(b.telefon, 0));
        pole(QStringLiteral("T,11,34,V,344,640,1,50,15,12,B,L,0,1,0|"), 11, CistyTextMpcl(od.nazev, 30));
        pole(QStringLiteral("T,12,30,V,344,688,1,50,12,10,B,L,0,1,0|"), 12, CistyTextMpcl(od.ulice, 0));
        pole(QStringLiteral("T,13,30,V,448,728,1,50,12,10,B,L,0,1,0|"), 13, CistyTextMpcl(od.misto, 0));
        const QString pscOd = pet(od.psc);
        const int rOd[5] = {344, 362, 380, 406, 424};
        for (int i = 0; i < 5; ++i)
            pole(QStringLiteral("T,%1,1,V,%2,728,1,50,12,10,B,L,0,1,0|").arg(14 + i).arg(rOd[i]), 14 + i,
                 CistyTextMpcl(pscOd.mid(i, 1), 0));
        pole(QStringLiteral("T,19,40,V,344,580,1,50,10,8,B,L,0,1,0|"), 19,
             QStringLiteral("Odesilatel:    Telefon: ") + CistyTextMpcl(od.telefon, 0));
        pole(QStringLiteral("T,20,25,V,350,112,1,50,10,8,B,L,0,1,0|"), 20, QStringLiteral("Var.Symbol: %1").arg(b.faktura));
        const int sloupce[7] = {100, 120, 140, 160, 180, 200, 220};
        for (int i = 0; i < 7; ++i)
            pole(QStringLiteral("T,%1,35,V,32,%2,1,50,6,%3,B,L,0,1,0|").arg(21 + i).arg(sloupce[i]).arg(i < 2 ? 6 : 5), 21 + i,
                 CistyTextMpcl(i < texty.adresy.size() ? texty.adresy[i] : QString(), 0));
        const QString kod = CistyTextMpcl(b.ckod, 0);
        const QString sKontrolou = KontrolniCisloPPL(b.ckod);
        pole(QStringLiteral("B,28,12,V,264,640,3,7,232,8,L,2|"), 28, sKontrolou);
        pole(QStringLiteral("T,29,11,V,300,576,1,50,12,10,B,L,0,2,0|"), 29, kod);
        pole(QStringLiteral("B,30,12,V,48,752,3,11,48,8,L,1|"), 30, sKontrolou);
        pole(QStringLiteral("T,31,11,V,72,784,1,1,1,1,B,L,0,1,0|"), 31, kod);
        pole(QStringLiteral("T,32,5,V,336,532,1,50,20,15,B,L,0,1,0|"), 32, QStringLiteral("%1/%2").arg(b.poradiBal).arg(b.pocetBal));
        pole(QStringLiteral("T,33,30,V,32,80,2,50,5,4,E,L,0,1,0|"), 33, QStringLiteral("PROFESSIONAL PARCEL LOGISTIC"));
        pole(QStringLiteral("T,34,3,V,90,64,3,50,15,33,E,L,0,1,0|"), 34, QStringLiteral("PPL"));
        def << QStringLiteral("L,S,40,56,80,56,8,\"\"|") << QStringLiteral("L,S,44,48,84,48,6,\"\"|")
            << QStringLiteral("L,S,47,42,87,42,5,\"\"|") << QStringLiteral("L,S,49,38,89,38,3,\"\"|");
        for (int k = 1; k <= 4 && k <= b.radky.size(); ++k) {
            const RadekStitku& r = b.radky[k - 1];
            QString t = CistyTextMpcl(r.nazev, 0).left(10).leftJustified(10, QLatin1Char(' ')) + QLatin1Char(' ')
                        + CistyTextMpcl(r.popisPolozky, 0).left(25).leftJustified(25, QLatin1Char(' '))
                        + Zaokrouhli(0, r.mnoz).toString(0).rightJustified(3, QLatin1Char(' '));
            if (r.sklad == 2) t += QLatin1Char('#');
            pole(QStringLiteral("T,%1,40,V,560,%2,1,50,8,5,B,L,0,1,0|").arg(100 + k).arg(832 - 40 * k), 100 + k, t);
        }
        const QString definice = def.join(crlf) + crlf + QStringLiteral("T,35,10,V,350,64,1,50,12,10,B,L,0,1,0|");
        const QString udaje = data.join(crlf) + crlf + QStringLiteral("35,\"Prijemce:\"|");
        QString prvek;
        if (formaty) {
            prvek += QStringLiteral("{F,1,A,R,G,1040,808,\"PPL01\"|") + crlf + definice + QStringLiteral("}") + crlf;
            prvek += QStringLiteral("{F,2,A,R,G,1040,808,\"PPL02\"|") + crlf + definice + crlf
                     + QStringLiteral("T,36,16,V,472,504,1,50,8,6,B,L,0,1,0|") + crlf
                     + QStringLiteral("T,37,16,V,472,536,1,50,8,6,B,L,0,1,0|") + crlf
                     + QStringLiteral("T,38,10,V,688,528,1,3,1,1,W,L,0,1,0|") + QStringLiteral("}") + crlf;
            formaty = false;
        }
        if (b.druh.trimmed() == QLatin1String("D"))
            prvek += QStringLiteral("{B,2,N,1|") + crlf + udaje + crlf + QStringLiteral("36,\"REMBOURSEMENT /\"|") + crlf
                     + QStringLiteral("37,\"DOBIRKA\"|") + crlf + QStringLiteral("38,\"")
                     + b.pkcd.toString(2).rightJustified(9, QLatin1Char(' ')) + QStringLiteral(" \"|}") + crlf;
        else
            prvek += QStringLiteral("{B,1,N,1|") + crlf + udaje + QStringLiteral("}") + crlf;
        vysledek << prvek;
    }
    return vysledek;
}

QString TiskCarKoduPosta(const QStringList& kody, const QString& soubor, const QString& firma, const QDate& datum)
{
    QPdfWriter pdf(soubor);
    // Lengths in tenths of a millimetre: 254 units to the inch.
    pdf.setResolution(254);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setCreator(QStringLiteral("Korvantis"));
    pdf.setTitle(QStringLiteral("Česká pošta - čárové kódy"));
    QPainter p;
    if (!p.begin(&pdf)) return QStringLiteral("Soubor %1 se nepodařilo zapsat !").arg(QFileInfo(soubor).fileName());
    QFont pismo(QStringLiteral("Arial"));
    pismo.setBold(true);
    pismo.setPointSizeF(10);
    p.setFont(pismo);
    QString chyba;
    for (int i = 1; i <= kody.size(); ++i) {
        const int x = i % 3 == 1 ? 150 : i % 3 == 2 ? 800 : 1450;
        const int r = ((i - 1) % 21) / 3;
        const int y = 150 + 385 * r;
        if (i > 1 && i % 21 == 1) pdf.newPage();
        if (i % 21 == 1) {
            p.drawText(QPoint(150, 100), firma);
            p.drawText(QPoint(150 + 1600, 100), datum.toString(QStringLiteral("dd.MM.yyyy")));
        }
        QImage obr(402, 101, QImage::Format_RGB32);
        obr.fill(Qt::white);
        {
            QPainter k(&obr);
            const QString c = KresliCarovyKod(k, QRect(1, 1, 400, 99), ckCode128B, kody[i - 1], false, false, false, 0, 1);
            if (!c.isEmpty() && chyba.isEmpty()) chyba = c;
        }
        p.drawImage(QRect(x, y, 650, 300), obr.copy(1, 1, 400, 99));
        p.drawText(QPoint(x + 80, y + 310 + 30), kody[i - 1]);
    }
    if (!p.end()) return QStringLiteral("Soubor %1 se nepodařilo zapsat !").arg(QFileInfo(soubor).fileName());
    return chyba;
}

} // namespace stock::baliky

namespace stock::baliky {

QString HlavniZasilkaPosta(const QString& ckod, int poradi)
{
    // the parcels of one invoice have numbers in a row: the main one is the first
    const int64_t n = ckod.trimmed().toLongLong() / 10 - poradi + 1;
    return PodaciCisloPosta(QStringLiteral("DR"), n >= 0 ? KontrolniCisloPosta(n) : 0);
}

QStringList StitkyPostaZpl(const QList<BalikStitku>& baliky, const Odesilatel& od, const QString& pscPodaci)
{
    QStringList vysledek;
    auto psc = [](const QString& p) {
        QString c = p;
        c.remove(QLatin1Char(' '));
        return c.left(3) + QLatin1Char(' ') + c.mid(3, 2);
    };
    for (const BalikStitku& b : baliky) {
        const bool np = b.typ.trimmed() == QLatin1String("NP");
        const QString t = np ? QStringLiteral("NP") : QStringLiteral("DR");
        const QString k = PodaciCisloPosta(t, b.ckod);
        const bool dobirka = b.druh == QLatin1String("D");
        QStringList z;
        auto pole = [&](const QString& prikaz, const QString& data) { z << prikaz + data + QStringLiteral("^FS"); };
        z << QStringLiteral("^XA") << QStringLiteral("^FO400,80^GB80,400,6^FS") << QStringLiteral("^FO400,264^GB80,0,6^FS")
          << QStringLiteral("^FO400,368^GB80,0,6^FS");
        pole(QStringLiteral("^FT104,920^AUB,64,56^FH^FD"), QStringLiteral("Ceska posta"));
        pole(QStringLiteral("^FT456,356^A0B,40^FH^FD"), QStringLiteral("D+1"));
        pole(QStringLiteral("^FT528,480^ARB,35,31^FH^FD"), QStringLiteral("Adresat:"));
        pole(QStringLiteral("^FT608,480^ASB,48,42^FH^FD"), CistyTextZpl(np ? b.nazevDO : b.nazev1, 35));
        if (!np) pole(QStringLiteral("^FT656,480^ASB,48,42^FH^FD"), CistyTextZpl(b.nazev2, 30));
        pole(QStringLiteral("^FT704,480^ASB,48^FH^FD"), np ? QStringLiteral("Na postu") : CistyTextZpl(b.ulice, 0));
        pole(QStringLiteral("^FT752,480^ASB,48,42^FH^FD"), CistyTextZpl(psc(b.psc), 0) + QStringLiteral("  ") + CistyTextZpl(b.misto, 20));
        pole(QStringLiteral("^FT528,320^ARB,35,31^FH^FD"), QStringLiteral("Tel: ") + CistyTextZpl(b.telefon, 0));
        pole(QStringLiteral("^FT556,320^ARB,35^FH^FD"), QStringLiteral("Faktura: ") + QString::number(b.faktura));
        pole(QStringLiteral("^FT160,980^ARB,35,31^FH^FD"), CistyTextZpl(QStringLiteral("Odesilatel:    Tel.: ") + od.telefon, 41));
        pole(QStringLiteral("^FT216,980^ASB,35^FH^FD"), CistyTextZpl(od.nazev, 30));
        pole(QStringLiteral("^FT272,980^ASB,35^FH^FD"), CistyTextZpl(od.ulice, 0));
        pole(QStringLiteral("^FT312,980^ASB,35^FH^FD"), CistyTextZpl(psc(od.psc), 0) + QStringLiteral("  ") + CistyTextZpl(od.misto, 0));
        pole(QStringLiteral("^FT376,980^AQB^FH^FD"), QStringLiteral("PSC podaci posty: "));
        pole(QStringLiteral("^FT376,800^ARB^FH^FD"), CistyTextZpl(pscPodaci, 10));
        pole(QStringLiteral("^FT424,980^AQB^FH^FD"), QStringLiteral("Hmotnost: "));
        pole(QStringLiteral("^FT424,864^ARB^FH^FD"),
             b.vahaCelk.rounded(rounding::HalfAway).toString(1).rightJustified(5, QLatin1Char(' ')) + QStringLiteral(" kg"));
        pole(QStringLiteral("^FT496,980^AQB^FH^FD"), QStringLiteral("Udana cena: "));
        const QString cena = b.pkcd.toString(0);
        pole(QStringLiteral("^FT496,848^ARB^FH^FD"), cena.rightJustified(5, QLatin1Char(' ')) + QStringLiteral(" Kc"));
        pole(QStringLiteral("^FT544,980^AQB^FH^FD"), QStringLiteral("Dobirka:  "));
        pole(QStringLiteral("^FT544,880^ARB,35^FH^FD"), dobirka ? QLatin1Char('=') + cena + QLatin1Char('=') : QString());
        if (dobirka && b.pkcd > Currency()) {
            // the whole crowns in words, their group marks left out
            QString slovy = PrevedNaSlova(Currency::parse(b.pkcd.toString(0)).value_or(Currency()));
            slovy.remove(QLatin1Char('='));
            pole(QStringLiteral("^FT592,980^AQB^FH^FD"), QStringLiteral("Slovy:  ") + OdstranDiakritiku(slovy) + QStringLiteral("Kc"));
        }
        if (dobirka) {
            z << QStringLiteral("^FO400,496^GB104,208,2,,1^FS") << QStringLiteral("^FO400,504^GD104,96,1,,R^FS")
              << QStringLiteral("^FO400,600^GD104,96,1,,L^FS");
            pole(QStringLiteral("^FT472,632^A0B,18^FH^FD"), QStringLiteral("DOBIRKA"));
            pole(QStringLiteral("^FT496,672^A0B,18^FH^FD"), QStringLiteral("REMBOURSEMENT"));
        }
        pole(QStringLiteral("^FO40,40^BY2^BCB,240,N,N,N,N^FH^FD"), k);
        pole(QStringLiteral("^FT320,296^ASB^FH^FD"), k);
        pole(QStringLiteral("^FT184,548^AVB,80,70^FH^FD"), t);
        pole(QStringLiteral("^FT640,980^ARB^FH^FD"),
             QStringLiteral("Baliku:  %1/%2").arg(b.poradiBal).arg(b.pocetBal));
        if (b.pocetBal > 0) {
            z << QStringLiteral("^FO328,80^GB60,400,2^FS");
            if (b.poradiBal == 1)
                pole(QStringLiteral("^FT368,376^AQB^FH^FD"), QStringLiteral("VK %1/%2 Hlavni zasilka").arg(b.poradiBal).arg(b.pocetBal));
            else
                pole(QStringLiteral("^FT368,440^AQB^FH^FD"), QStringLiteral("VK %1/%2 k hl. z. ").arg(b.poradiBal).arg(b.pocetBal)
                                                             + HlavniZasilkaPosta(b.ckod, b.poradiBal));
        }
        for (int i = 0; i < std::min<int>(4, int(b.radky.size())); ++i) {
            const RadekStitku& r = b.radky[i];
            pole(QStringLiteral("^FT%1,980^AQB^FH^FD").arg(780 - 30 * i),
                 mnozstvi(r.mnoz) + (r.sklad == 2 ? QStringLiteral("#") : QString()) + QStringLiteral("  ") + CistyTextZpl(r.popis, 0));
        }
        z << QStringLiteral("^XZ");
        vysledek << z.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    }
    return vysledek;
}

} // namespace stock::baliky

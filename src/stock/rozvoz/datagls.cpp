/*
 * Turns a batch of parcels into the data GLS takes, in one of two forms, and hands it over.
 * KrokGLSSoubory makes a fixed-width line for each parcel, parts the lines into an ordinary and a
 * cash-on-delivery file and adds a list of the amounts; KrokGLSXml puts the whole batch into one
 * XML file. Both steps check the client number and the folder first, then write a file there and
 * upload it through `nahraj`. Depot and driver come from table SC16 by post code. File names
 * derive from `davka.cas`, and a failure leaves its text in `chyba`.
 */
#include "stock/rozvoz/datagls.h"
#include <cstdlib>
#include <QDir>
#include <QFileInfo>
#include "books/provadecukonu.h"
#include "platform/codepage.h"
#include "platform/db/query.h"
#include "shared/text/texts.h"

namespace stock::baliky {

namespace {

QString znaky(QChar c, int n) { return QString(n, c); }

// GLS reads its lines in plain capitals: no diacritics, a-z raised.
QString velka(const QString& t)
{
    // Diacritics go first because the loop raises a-z only: "ž" has to become "z" before it can
    // end as "Z".
    QString r = OdstranDiakritiku(t);
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return r;
}

// An attribute's text: without ampersands, quotes and angle brackets
// escaped, no line break.
QString atribut(const QString& t)
{
    QString r = t;
    // Ampersands must go before the replacements below, which bring in ampersands of their own;
    // the other way round, "&quot;" would lose its first character.
    r.remove(QLatin1Char('&'));
    r.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    r.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    r.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    r.replace(QLatin1Char('\r'), QLatin1Char(' '));
    r.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return r;
}

// Whatever pkcd holds, a parcel whose druh is not "D" yields a default Currency.
Currency dobirka(const ZasilkaDat& z) { return z.druh == QLatin1String("D") ? z.pkcd : Currency(); }

// The shortest decimal form (1250, 1250,5, 1250,55) with the separator given.
QString kratce(const Currency& c, QChar oddelovac)
{
    QString s = c.toString(2, oddelovac);
    while (s.contains(oddelovac) && (s.endsWith(QLatin1Char('0')))) s.chop(1);
    // For 1250,00 the loop stops at "1250,", so the zero of 1250 itself stays and just the
    // separator is left to drop.
    if (s.endsWith(oddelovac)) s.chop(1);
    return s;
}

QString cas(const QDateTime& t)
{
    const int posun = t.offsetFromUtc();
    const QChar z = posun < 0 ? QLatin1Char('-') : QLatin1Char('+');
    // The sign is taken off before dividing, so hours and minutes both come out positive: an
    // offset of -12600 seconds gives 210 minutes and is written -03:30.
    const int m = std::abs(posun) / 60;
    return t.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")) + z
           + QStringLiteral("%1:%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

QString ChybaNastaveniGLS(const NastaveniGLSDat& n)
{
    // Exactly nine characters, each an ASCII digit; a space or a digit of another script fails. An
    // empty result means the setting is usable, which is how both steps test it.
    bool cisla = n.klient.size() == 9;
    for (const QChar c : n.klient) cisla = cisla && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!cisla)
        return QStringLiteral("Chybně nastavené číslo klienta GLS %1 (%2) - 9 číslic !")
            .arg(n.sk ? QStringLiteral("SK") : QStringLiteral("CZ"), n.klient.left(20));
    return {};
}

SmerovaniGLS NactiSmerovaniGLS(db::Transaction& tr, const QString& psc)
{
    db::Query q(tr, QStringLiteral("select Depo, Driver from SC16 where PSC = :PSC"));
    q.ParamByName(QStringLiteral("PSC")).setString(psc);
    q.ExecQuery();
    // An unknown post code is no error: VetaGLS then writes "00" for depot and driver, and XmlGLS
    // writes empty attributes. If the table holds several rows for a code, the first one counts.
    if (q.Eof()) return {};
    return {q.field(0).AsString(), q.field(1).AsString()};
}

// The line has no separators, so every field is found by its position. The parcel code, post code
// and client number go in as they are, without padding or cutting, and must already have their
// full width.
QString VetaGLS(const ZasilkaDat& z, const SmerovaniGLS& s, const NastaveniGLSDat& n)
{
    const QString zeme = n.sk ? QStringLiteral("SK ") : QStringLiteral("CZ ");
    // tenths of a kilogram, halves away from zero
    const int64_t vaha = (z.vahaCelk * int64_t(10)).rounded(rounding::Crowns).toString(0).toLongLong();
    // The weight takes five places, padded with zeros for SK and spaces for CZ: 2.35 kg gives 24
    // tenths, so "00024" or "   24". Justifying does not cut, so from 10000 kg up the number would
    // take a sixth place and push the rest of the line.
    const QString v = n.sk ? QString::number(vaha).rightJustified(5, QLatin1Char('0'))
                           : QString::number(vaha).rightJustified(5, QLatin1Char(' '));
    // The depot is cut to two characters, while the driver is taken whole; either one shorter than
    // two characters turns into "00".
    const QString depo = s.depo.size() < 2 ? QStringLiteral("00") : s.depo.left(2);
    const QString ridic = s.ridic.size() < 2 ? QStringLiteral("00") : s.ridic;
    QString r = QStringLiteral("1") + z.ckod + z.datum.toString(QStringLiteral("yyyyMMdd")) + zeme + z.psc + QStringLiteral("  00") + v
                + QStringLiteral("00") + depo + QStringLiteral("00") + ridic + n.klient + znaky(' ', 20) + znaky(' ', 20)
                + znaky('0', 10) + znaky(' ', 10) + znaky('0', 9) + znaky(' ', 28) + QStringLiteral("00") + znaky(' ', 20)
                + znaky('0', 12) + zeme + znaky('0', 12) + QStringLiteral("N") + znaky(' ', 6) + QStringLiteral("000")
                + znaky(' ', 3);
    return velka(r);
}

QString VetaDobirkyGLS(const ZasilkaDat& z, const NastaveniGLSDat& n)
{
    const Currency c = dobirka(z);
    // An amount equal to its own rounding is written without decimals, any other with two: 1250
    // stays "1250", 1250.5 becomes "1250,50".
    const bool cele = c.rounded(rounding::Crowns) == c;
    const QString castka = cele ? c.toString(0) : c.toString(2, QLatin1Char(','));
    return z.ckod + QLatin1Char(';') + castka + QLatin1Char(';') + QString::number(z.faktura) + QLatin1Char(';')
           + (n.sk ? QStringLiteral("EUR;") : QStringLiteral("CZK;")) + n.klient;
}

QStringList SouboryGLS(const NastaveniGLSDat& n, const QDateTime& t)
{
    // The time goes down to the minute and the numbers 10, 20 and 30 follow it directly, so at
    // 14:07 the first name has "_140710_". The order of the three names must match the order of
    // the contents in KrokGLSSoubory::proved.
    const QString p = t.toString(QStringLiteral("yyyyMMdd_hhmm"));
    return {p + QStringLiteral("10_") + n.klient + QStringLiteral(".apl"), p + QStringLiteral("20_") + n.klient + QStringLiteral(".apl"),
            p + QStringLiteral("30_") + n.klient + (n.sk ? QStringLiteral("_EUR.csv") : QStringLiteral("_CZK.csv"))};
}

QString SouborXmlGLS(const QDateTime& t) { return t.toString(QStringLiteral("yyyyMMdd_hhmmss")) + QStringLiteral(".xml"); }

// Expects the parcels of one invoice next to each other in the list, as a shipment is closed as
// soon as the invoice number changes. Receiver, amount, routing and PCount of a shipment are those
// of its first parcel.
QByteArray XmlGLS(const QList<ZasilkaDat>& zasilky, const NastaveniGLSDat& n, const OdesilatelDat& o, const QDateTime& t,
                  const Smerovani& smerovani)
{
    const QString vytvoreno = cas(t);
    QStringList x;
    auto a = [](const char* jmeno, const QString& hodnota) { return QString::fromLatin1(jmeno) + QStringLiteral("=\"") + atribut(hodnota) + QLatin1Char('"'); };
    // an element of its attributes, the further ones on lines of their own
    auto prvek = [&](int odsazeni, const QString& jmeno, const QStringList& atributy, const QString& konec) {
        // With an indent of 4 the element starts at column 4 and its second and later attributes
        // stand on lines indented by 6. `konec` decides whether it stays open (">") or closes
        // itself (" />"); an open one needs its end tag added by hand.
        QString r = QString(odsazeni, QLatin1Char(' ')) + QLatin1Char('<') + jmeno;
        for (int i = 0; i < atributy.size(); ++i)
            r += (i == 0 ? QStringLiteral(" ") : QStringLiteral("\r\n") + QString(odsazeni + 2, QLatin1Char(' '))) + atributy[i];
        x << r + konec;
    };
    x << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    prvek(0, QStringLiteral("DTU"),
          {QStringLiteral("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""),
           QStringLiteral("xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""), a("DataSource", QStringLiteral("0")),
           a("EmailAddress", o.email), a("Version", QStringLiteral("15.04.17.01")), a("Created", vytvoreno)},
          QStringLiteral(">"));
    x << QStringLiteral("  <Shipments>");
    const QString mena = n.sk ? QStringLiteral("EUR") : QStringLiteral("CZK");
    for (int i = 0; i < zasilky.size();) {
        const ZasilkaDat& z = zasilky[i];
        // Without a lookup function depot and driver stay empty.
        const SmerovaniGLS s = smerovani ? smerovani(z.psc) : SmerovaniGLS{};
        prvek(4, QStringLiteral("Shipment"),
              {a("SenderID", n.klient), a("PickupDate", vytvoreno), a("ClientRef", QString::number(z.faktura)), a("Depo", s.depo),
               a("Driver", s.ridic.trimmed()), a("CODAmount", kratce(dobirka(z), QLatin1Char('.'))),
               a("CODCurr", mena), a("CODRef", QString::number(z.faktura)), a("PCount", QString::number(z.pocetBal))},
              QStringLiteral(">"));
        x << QStringLiteral("      <PclIDs>");
        // The parcel at i always matches itself, so j ends at least one past i and the outer loop
        // moves on. Invoices 7, 7, 8 give one shipment with two codes and one with a single code.
        int j = i;
        for (; j < zasilky.size() && zasilky[j].faktura == z.faktura; ++j)
            x << QStringLiteral("        <long>") + atribut(zasilky[j].ckod) + QStringLiteral("</long>");
        x << QStringLiteral("      </PclIDs>");
        QString telefon = o.telefon;
        telefon.remove(QLatin1Char(' '));
        prvek(6, QStringLiteral("From"),
              {a("Name", o.nazev), a("Address", o.ulice), a("ZipCode", o.psc), a("City", o.misto), a("CtrCode", QStringLiteral("CZ")),
               a("ContactName", QString()), a("ContactPhone", telefon), a("EmailAddress", o.email)},
              QStringLiteral(" />"));
        // A blank first name line falls back to nazevDO, so the receiver keeps a name whenever
        // either is filled.
        const QString jmeno = z.nazev1.trimmed().isEmpty() ? z.nazevDO.trimmed() : z.nazev1.trimmed();
        QString tel = z.telefon;
        tel.remove(QLatin1Char(' '));
        const QString email = z.email.trimmed();
        prvek(6, QStringLiteral("To"),
              {a("Name", jmeno), a("Address", z.ulice.trimmed()), a("ZipCode", z.psc), a("City", z.misto.trimmed()),
               a("CtrCode", n.sk ? QStringLiteral("SK") : QStringLiteral("CZ")), a("ContactName", z.nazev2.trimmed()),
               a("ContactPhone", tel), a("EmailAddress", email)},
              QStringLiteral(" />"));
        // The FDS service carries the receiver's e-mail, so it is left out altogether when there
        // is none.
        if (!email.isEmpty()) {
            x << QStringLiteral("      <Services>");
            x << QStringLiteral("        <Service Code=\"FDS\">");
            x << QStringLiteral("          <Info>");
            x << QStringLiteral("            <ServiceInfo InfoType=\"INFO\" InfoData=\"") + atribut(email) + QStringLiteral("\" />");
            x << QStringLiteral("          </Info>");
            x << QStringLiteral("        </Service>");
            x << QStringLiteral("      </Services>");
        }
        x << QStringLiteral("    </Shipment>");
        i = j;
    }
    x << QStringLiteral("  </Shipments>");
    x << QStringLiteral("</DTU>");
    return QByteArray("\xEF\xBB\xBF") + (x.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

KrokDopravce::Vysledek KrokGLSSoubory::proved(db::Transaction& tr, const QList<ZasilkaDat>& zasilky, DavkaDat& davka)
{
    chyba = ChybaNastaveniGLS(nastaveni);
    if (!chyba.isEmpty()) return Vysledek::Chyba;
    if (!SlozkaZasilekExistuje(slozka, chyba)) return Vysledek::Chyba;
    // The first three lists become the files; `seznam` takes every parcel of either kind and
    // serves just the SK mail.
    QStringList bal, dob, csv, seznam;
    for (const ZasilkaDat& z : zasilky) {
        const QString v = VetaGLS(z, NactiSmerovaniGLS(tr, z.psc), nastaveni);
        if (z.druh == QLatin1String("D")) {
            dob << v;
            csv << VetaDobirkyGLS(z, nastaveni);
            ++davka.pocetD;
        } else {
            bal << v;
            ++davka.pocetB;
        }
        seznam << z.ckod + QLatin1Char(';') + z.psc;
    }
    const QStringList jmena = SouboryGLS(nastaveni, davka.cas);
    const QList<QStringList> obsahy = {bal, dob, csv};
    for (int i = 0; i < 3; ++i) {
        // A file without lines is neither written nor uploaded, but keeps an empty place in both
        // lists, so the position still tells which of the three files an entry is.
        if (obsahy[i].isEmpty()) {
            davka.nazvy << QString();
            davka.data << QByteArray();
            continue;
        }
        const QString soubor = QDir(slozka).filePath(jmena[i]);
        const QByteArray data = codepage::encode(obsahy[i].join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), "windows-1250");
        if (!ZapisSouborZasilek(soubor, data, chyba)) return Vysledek::Chyba;
        // A step without `nahraj` set fails here just as a refused upload does.
        if (!nahraj || !nahraj(soubor)) {
            chyba = QStringLiteral("Při odeslání souboru %1 na ftp došlo k chybě !").arg(soubor);
            return Vysledek::Chyba;
        }
        davka.nazvy << jmena[i];
        davka.data << data;
    }
    // Empty places are dropped from the end alone: ordinary parcels by themselves leave one entry,
    // cash on delivery by itself leaves three with the first one empty. An empty batch loses all
    // three and ends as Nic.
    while (!davka.nazvy.isEmpty() && davka.nazvy.last().isEmpty()) {
        davka.nazvy.removeLast();
        davka.data.removeLast();
    }
    if (davka.nazvy.isEmpty()) return Vysledek::Nic;
    // GLS SK takes the list of its parcels' post codes by mail as well
    if (nastaveni.sk && !adresaSK.trimmed().isEmpty() && !seznam.isEmpty()) {
        // The list is named by the date of the last parcel, not by the time of the batch; a
        // non-empty `seznam` guarantees that a last parcel exists.
        const QString den = zasilky.last().datum.toString(QStringLiteral("yyyyMMdd"));
        const QString soubor = QDir(slozkaSeznamu).filePath(QStringLiteral("baliky_GLSSK_") + den + QStringLiteral(".csv"));
        if (!ZapisSouborZasilek(soubor, codepage::encode(seznam.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), "windows-1250"), chyba))
            return Vysledek::Chyba;
        // The file is written before the question, so it remains in the folder when the user
        // declines or no `dotazy` is set; neither case is an error.
        if (dotazy && dotazy->Otazka(QStringLiteral("Poslat CSV soubor mailem na GLS-SK ?"), true)) {
            if (!posli || !posli(adresaSK, kopieSK, predmetSK + QStringLiteral(" zasilky - PSČ ") + den, soubor)) {
                chyba = QStringLiteral("Seznam zásilek se nepodařilo odeslat na %1 !").arg(adresaSK);
                return Vysledek::Chyba;
            }
        }
    }
    return Vysledek::Hotovo;
}

KrokDopravce::Vysledek KrokGLSXml::proved(db::Transaction& tr, const QList<ZasilkaDat>& zasilky, DavkaDat& davka)
{
    chyba = ChybaNastaveniGLS(nastaveni);
    if (!chyba.isEmpty()) return Vysledek::Chyba;
    if (!SlozkaZasilekExistuje(slozka, chyba)) return Vysledek::Chyba;
    // The lookup borrows the transaction by reference, which holds because XmlGLS calls it before
    // returning and does not keep it.
    const QByteArray data =
        XmlGLS(zasilky, nastaveni, odesilatel, davka.cas, [&tr](const QString& psc) { return NactiSmerovaniGLS(tr, psc); });
    soubor = QDir(slozka).filePath(SouborXmlGLS(davka.cas));
    if (!ZapisSouborZasilek(soubor, data, chyba)) return Vysledek::Chyba;
    // A test run stops short of the upload but still fills the batch data below, and `soubor`
    // tells the caller where the file is.
    if (!test && (!nahraj || !nahraj(soubor))) {
        chyba = QStringLiteral("Při odeslání souboru %1 na ftp došlo k chybě !").arg(soubor);
        return Vysledek::Chyba;
    }
    // The XML does not part the parcels by kind, so all of them count as ordinary, cash on
    // delivery included.
    davka.pocetB = int(zasilky.size());
    davka.pocetD = 0;
    davka.nazvy = {SouborXmlGLS(davka.cas)};
    return Vysledek::Hotovo;
}

} // namespace stock::baliky

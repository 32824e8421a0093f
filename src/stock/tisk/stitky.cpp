/*
 * Turns an item's barcode or technical description into a command stream for the label printer and
 * sends it as raw bytes. TiskStitku drives the work: it checks the count, reads the item in one
 * database read, lets ProudStitku build the stream and then looks for the printer and its state,
 * so a refused item is reported before a missing printer. Failures come back as message text, in
 * the return value or in chyba, while poznamka carries a remark that does not stop the print. No
 * state is kept between calls.
 */
#include "stock/tisk/stitky.h"
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/zarizeni.h"
#include "shared/context/cteni.h"
#include "shared/journal/log.h"
#include "shared/text/texts.h"

namespace stock {

namespace {

constexpr char STX = '\x02';
constexpr char CR = '\r';

// Pads with zeros to four digits, so 20 becomes "0020". The fields are read by position, and 9999
// is the largest number that keeps the width, which is why callers of ProudStitku must hold the
// count within MaxStitku.
QByteArray ctyri(int n) { return QString::asprintf("%4.4d", n).toLatin1(); }

} // namespace

QByteArray ProudStitku(const QString& cislo, const QString& carKod, const QString& popis, ObsahStitku obsah,
                       int pocet, QString& chyba, QString& poznamka)
{
    chyba.clear();
    poznamka.clear();
    QByteArray r;
    r += STX + QByteArray("K171") + CR;
    r += STX + QByteArray("L") + CR;
    r += QByteArray("D11") + CR;
    if (obsah == ObsahStitku::CarovyKod) {
        QString kod = carKod.trimmed();
        // The index serves the check alone: a blank code or "000" runs to the end and is refused,
        // while "00123" passes and goes into the stream with its zeros.
        qsizetype i = 0;
        while (i < kod.size() && kod.at(i) == QLatin1Char('0')) ++i;
        if (i >= kod.size()) {
            chyba = QStringLiteral("Položka ") + cislo + QStringLiteral(" nemá platný čárový kód !");
            return {};
        }
        r += QByteArray("1F5204000050020") + codepage::encode(kod, "CP1250") + CR;
    } else {
        // A carriage return ends a command in this stream, so those of CRLF texts are taken out of
        // the rows. Blank rows at the end go before the count, so they cannot cause the remark
        // about too many rows.
        QStringList radky = popis.split(QLatin1Char('\n'));
        for (QString& s : radky) s.remove(QLatin1Char('\r'));
        while (!radky.isEmpty() && radky.last().trimmed().isEmpty()) radky.removeLast();
        // rows below the seventh would be placed below the label's edge
        if (radky.size() > MaxRadkuStitku) {
            poznamka = QStringLiteral("Technický popis položky ") + cislo + QStringLiteral(" má ")
                       + QString::number(radky.size()) + QStringLiteral(" řádků, na etiketu se vejde prvních ")
                       + QString::number(MaxRadkuStitku) + QStringLiteral(".");
            radky = radky.mid(0, MaxRadkuStitku);
        }
        // The rows go down in steps of 20: row 0 gets "0120" and the seventh, row 6, gets "0000".
        for (int i = 0; i < radky.size(); ++i)
            r += QByteArray("1:11002") + ctyri(120 - 20 * i) + QByteArray("0020")
                 + codepage::encode(OdstranDiakritiku(radky.at(i)), "CP1250") + CR;
    }
    r += QByteArray("Q") + ctyri(pocet) + CR;
    r += QByteArray("E") + CR;
    r += STX + QByteArray("Q") + CR;
    return r;
}

int PocetStitku(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    // Text such as "12a", an empty field, "0" and "10000" all give -1.
    return ok && n >= 1 && n <= MaxStitku ? n : -1;
}

QString TiskStitku(const QString& cislo, ObsahStitku obsah, int pocet, QString& poznamka)
{
    poznamka.clear();
    if (pocet < 1 || pocet > MaxStitku)
        return QStringLiteral("Chybně zadaný počet etiket ! Zadejte celé číslo od 1 do ") + QString::number(MaxStitku) + QStringLiteral(".");
    QString carKod, popis;
    bool nalezena = false;
    // The flag tells a missing item from one whose barcode is empty; the values are copied out
    // because the query ends with the block.
    VCteniFirmy([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select CARKOD, POZNAMKA2 from S010 where (CISLO = :CISLO)"));
        q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        q.ExecQuery();
        if (q.Eof()) return;
        nalezena = true;
        carKod = q.FieldByName(QStringLiteral("CARKOD")).AsString();
        popis = q.FieldByName(QStringLiteral("POZNAMKA2")).AsString();
    });
    if (!nalezena) return QStringLiteral("Položka ") + cislo + QStringLiteral(" nenalezena !");
    QString chyba;
    const QByteArray data = ProudStitku(cislo, carKod, popis, obsah, pocet, chyba, poznamka);
    if (!chyba.isEmpty()) return chyba;
    // the port's queue on this workstation, as the label printer is attached to it
    const QString fronta = QStringLiteral("LPT1");
    const QString tiskarna = zarizeni::najdiTiskarnu(fronta);
    if (tiskarna.isEmpty())
        return QStringLiteral("Tiskárna etiket \"") + fronta + QStringLiteral("\" nebyla nalezena, etikety nebyly vytištěny.");
    if (zarizeni::frontaZastavena(tiskarna))
        return QStringLiteral("Tiskárna etiket \"") + tiskarna + QStringLiteral("\" je zastavena, etikety nebyly vytištěny.");
    // The first step that sends anything; every earlier return leaves the queue untouched.
    const QString e = zarizeni::tiskniSurove(tiskarna, data, QStringLiteral("Stitek ") + cislo);
    if (!e.isEmpty()) {
        ZapisLog(QStringLiteral("Tisk štítku ") + cislo + QStringLiteral(": ") + e);
        return e + QStringLiteral(" Etikety nebyly vytištěny.");
    }
    return {};
}

} // namespace stock

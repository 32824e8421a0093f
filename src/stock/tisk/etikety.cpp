/*
 * Prints goods labels on a label printer in one of two printer languages, EPL or ZPL, and prepares
 * the label rows of a stock document. A print first finds a usable printer queue, then reads the
 * item's data in a read transaction, builds the label as text lines, turns them into CP1250 bytes
 * and sends them raw to the queue. The print functions return an empty text on success and
 * otherwise a message for the user. Building the lines is kept apart from reading the database and
 * from the printer, so the label layout depends only on the data and the count passed in.
 */
#include "stock/tisk/etikety.h"
#include <QRegularExpression>
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "platform/zarizeni.h"
#include "shared/context/cteni.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/ts002.h"
#include "shared/text/texts.h"

namespace stock {

namespace {

QString cena(const Currency& c) { return format::formatCurrency(QStringLiteral("#,##0.00"), c).trimmed(); }

// A double quote inside quoted label data closes the field early: a backslash keeps it text.
QString uvozovky(const QString& s)
{
    // The text 3/4" pipe becomes 3/4\" pipe.
    QString r = s;
    return r.replace(QLatin1Char('"'), QLatin1String("\\\""));
}

// EPL text or barcode line: the command and the data in double quotes.
QString epl(const char* prikaz, const QString& data)
{
    return QLatin1String(prikaz) + QLatin1Char('"') + data + QLatin1Char('"');
}

// ZPL field data: "^", "~" and "_" would start printer commands (or the hex
// escape itself); a field holding one is written in hex escapes (^FH).
QString zplPole(const QString& data)
{
    if (!data.contains(QLatin1Char('^')) && !data.contains(QLatin1Char('~')) && !data.contains(QLatin1Char('_')))
        return QStringLiteral("^FD") + data;
    // Example: "A_1^" is sent as "^FH^FDA_5F1_5E". The underscore has to be escaped too, because
    // after ^FH it introduces a hex code.
    QString r;
    for (QChar c : data) {
        if (c == QLatin1Char('^')) r += QLatin1String("_5E");
        else if (c == QLatin1Char('~')) r += QLatin1String("_7E");
        else if (c == QLatin1Char('_')) r += QLatin1String("_5F");
        else r += c;
    }
    return QStringLiteral("^FH^FD") + r;
}

QString zpl(const char* pred, const QString& data) { return QLatin1String(pred) + zplPole(data) + QStringLiteral("^FS"); }

QByteArray cp1250(const QString& s) { return codepage::encode(s, QByteArrayLiteral("CP1250")); }

// Only the upper limit is applied here; `tisk` has already turned away counts below 1.
int omez(int pocet) { return qMin(pocet, MaxEtiket); }

// A count below 1 prints nothing and returns the empty text, just like a successful print. The
// queue is checked before the database is read, so a missing or stopped printer costs no query.
QString tisk(const QString& cis, int pocet, bool zplJazyk)
{
    if (pocet < 1) return {};
    const QString fronta = zplJazyk ? FrontaEtiket(TS002.PortTiskCK, TH002.ZebraPrN1.str().trimmed())
                                    : FrontaEtiket(TS002.PortTiskCK < 70 ? TS002.PortTiskCK : 1, QString());
    if (fronta.isEmpty()) return QStringLiteral("Není nastavena tiskárna etiket, etikety nebyly vytištěny.");
    const QString tiskarna = zarizeni::najdiTiskarnu(fronta);
    if (tiskarna.isEmpty())
        return QStringLiteral("Tiskárna etiket \"") + fronta + QStringLiteral("\" nebyla nalezena, etikety nebyly vytištěny.");
    if (zarizeni::frontaZastavena(tiskarna))
        return QStringLiteral("Tiskárna etiket \"") + tiskarna + QStringLiteral("\" je zastavena, etikety nebyly vytištěny.");
    const std::array<int, 4> dod = DodavateleEtiket(Volby.EtiketaDodavatele);
    // The data is copied into `u` inside the read transaction, which is over before the printer is
    // addressed, so a slow printer does not hold it open.
    const UdajeEtikety u = VCteniFirmy(
        [&](db::Transaction& tr) { return NactiUdajeEtikety(tr, cis, dod, Volby.EtiketaText); });
    const QByteArray data = zplJazyk ? DataZPL(RadkyZPL(u, pocet)) : DataEPL(RadkyEPL(u, pocet));
    const QString chyba = zarizeni::tiskniSurove(tiskarna, data, QStringLiteral("Etikety ") + cis);
    // The log gets the item number and the bare error; the user gets the error with a sentence
    // saying that nothing was printed.
    if (!chyba.isEmpty()) {
        ZapisLog(QStringLiteral("Tisk etiket ") + cis + QStringLiteral(": ") + chyba);
        return chyba + QStringLiteral(" Etikety nebyly vytištěny.");
    }
    return {};
}

} // namespace

// Always gives four slots, with 0 for a slot not set. "12; 7" gives {12, 7, 0, 0}. A piece that is
// no number also becomes 0 but keeps its position, and pieces after the fourth are ignored.
std::array<int, 4> DodavateleEtiket(const QString& nastaveni)
{
    std::array<int, 4> r{0, 0, 0, 0};
    const QStringList c = nastaveni.split(QRegularExpression(QStringLiteral("[,; ]+")), Qt::SkipEmptyParts);
    for (int i = 0; i < 4 && i < c.size(); ++i) r[size_t(i)] = c.at(i).toInt();
    return r;
}

// An item unknown in the tables is no error: the fields not found stay empty and the prices are
// printed as zero, so a label can still be built.
UdajeEtikety NactiUdajeEtikety(db::Transaction& tr, const QString& cislo, const std::array<int, 4>& dodavatele,
                               const QString& text)
{
    UdajeEtikety u;
    u.cislo = cislo;
    u.text = text;
    db::Query q(tr, QStringLiteral("SELECT CISDOD, TYPOZN FROM S013 WHERE CISLO = :CISLO"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        const int dod = q.FieldByName(QStringLiteral("CISDOD")).AsInteger();
        // Slot 0 means not set and must not match a row with supplier number 0. A supplier entered
        // in two slots fills both marks, and with several rows for one supplier the last one read
        // wins.
        for (size_t i = 0; i < 4; ++i)
            if (dodavatele[i] != 0 && dodavatele[i] == dod) u.znacky[i] = q.FieldByName(QStringLiteral("TYPOZN")).AsString();
    }
    // The shelf position is taken from warehouse 1 only, whatever warehouse the goods were
    // received in.
    q.setSql(QStringLiteral("SELECT POLOHA FROM S011 WHERE (SKLAD = 1) AND (CISLO = :CISLO)"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    if (!q.Eof()) u.poloha = q.FieldByName(QStringLiteral("POLOHA")).AsString().trimmed();
    q.setSql(QStringLiteral("SELECT NAZEV, POPIS, PCENA, PCENAD FROM S010 WHERE CISLO = :CISLO"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    q.ExecQuery();
    if (!q.Eof()) {
        u.popis = q.FieldByName(QStringLiteral("POPIS")).AsString().trimmed();
        u.cena = cena(q.FieldByName(QStringLiteral("PCENA")).AsCurrency());
        u.cenaD = cena(q.FieldByName(QStringLiteral("PCENAD")).AsCurrency());
    } else {
        // Both prices still get a formatted zero, so the price fields on the label are not blank.
        u.cena = u.cenaD = cena(Currency());
    }
    return u;
}

// The order of the lines matters: "N" clears the printer's image buffer, the A and B lines draw
// text and the barcode into it, and the final P line prints it. The empty first line ends any
// unfinished command left in the printer. Coordinates are in printer dots.
QStringList RadkyEPL(const UdajeEtikety& u, int pocet)
{
    // The marks follow the order of the supplier slots: B, W, E and P are slots 0 to 3, the same
    // as in the ZPL label.
    auto z = [&](int i) { return OdstranDiakritiku(u.znacky[size_t(i)]); };
    return {QString(),
            QStringLiteral("N"),
            epl("A64,24,0,2,2,2,N,", OdstranDiakritiku(uvozovky(u.popis))),
            epl("B64,80,0,3,3,8,80,B,", OdstranDiakritiku(uvozovky(u.cislo))),
            epl("A32,216,0,3,1,1,N,", QStringLiteral("B:")),
            epl("A64,216,0,4,1,1,N,", z(0)),
            epl("A32,256,0,3,1,1,N,", QStringLiteral("W:")),
            epl("A64,256,0,4,1,1,N,", z(1)),
            epl("A400,216,0,3,1,1,N,", QStringLiteral("E:")),
            epl("A432,216,0,4,1,1,N,", z(2)),
            epl("A400,256,0,3,1,1,N,", QStringLiteral("P:")),
            epl("A432,256,0,4,1,1,N,", z(3)),
            epl("A120,344,0,2,2,1,N,", u.text),
            epl("A640,24,0,4,1,1,N,", u.poloha),
            epl("A32,296,0,3,1,1,N,", QStringLiteral("Cena-DPH:")),
            epl("A176,296,0,4,1,1,N,", u.cena),
            epl("A400,296,0,3,1,1,N,", QStringLiteral("Cena+DPH:")),
            epl("A544,296,0,4,1,1,N,", u.cenaD),
            QStringLiteral("P1,") + QString::number(omez(pocet))};
}

// The same label between ^XA and ^XZ. The ^CI31 line selects code page 1250 in the printer and so
// has to agree with the encoding in DataZPL; this lets the description keep its accents here,
// while the EPL label drops them. The number after ^PQ is the count of labels.
QStringList RadkyZPL(const UdajeEtikety& u, int pocet)
{
    auto z = [&](int i) { return OdstranDiakritiku(u.znacky[size_t(i)]); };
    return {QStringLiteral("^XA"),
            QStringLiteral("^CI31"),
            zpl("^FO64,40^A0N,35", uvozovky(u.popis)),
            zpl("^FO64,100^BY3^B3N,N,80,Y,N", OdstranDiakritiku(uvozovky(u.cislo))),
            QStringLiteral("^FO32,236^A0N,25^FDB:^FS"),
            zpl("^FO64,236^A0N,35", z(0)),
            QStringLiteral("^FO32,276^A0N,25^FDW:^FS"),
            zpl("^FO64,276^A0N,35", z(1)),
            QStringLiteral("^FO400,236^A0N,25^FDE:^FS"),
            zpl("^FO432,236^A0N,35", z(2)),
            QStringLiteral("^FO400,276^A0N,25^FDP:^FS"),
            zpl("^FO432,276^A0N,35", z(3)),
            zpl("^FO120,364^A0N,35", u.text),
            zpl("^FO640,40^A0N,35", u.poloha),
            QStringLiteral("^FO32,316^A0N,25^FDCena-DPH:^FS"),
            zpl("^FO176,316^A0N,35", u.cena),
            QStringLiteral("^FO400,316^A0N,25^FDCena+DPH:^FS"),
            zpl("^FO544,316^A0N,35", u.cenaD),
            QStringLiteral("^PQ") + QString::number(omez(pocet)),
            QStringLiteral("^XZ")};
}

// Every line gets its CR LF, the last one as well, since EPL carries out a command only at its
// line end; without it the P line would not print.
QByteArray DataEPL(const QStringList& radky)
{
    QByteArray r;
    for (const QString& s : radky) r += cp1250(s) + "\r\n";
    return r;
}

// The line breaks only separate the commands here, so none is needed after the last: ^XZ itself
// closes the label.
QByteArray DataZPL(const QStringList& radky) { return cp1250(radky.join(QStringLiteral("\r\n"))); }

QString FrontaEtiket(int portTiskCK, const QString& zebra)
{
    // 70 means no label printer and gives an empty name, which `tisk` reports; above 70 the
    // configured Zebra queue is used. Of the lower values only 2 and 3 have ports of their own;
    // all others, 0 included, give LPT1.
    if (portTiskCK == 70) return {};
    if (portTiskCK > 70) return zebra;
    if (portTiskCK == 2) return QStringLiteral("LPT2");
    if (portTiskCK == 3) return QStringLiteral("LPT3");
    return QStringLiteral("LPT1");
}

// -1 stands for text that is no usable count: empty, not a whole number, negative or above
// 1000000. Zero is accepted, so a caller can tell "none" from a typing error.
int PocetEtiket(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok && n >= 0 && n <= 1000000 ? n : -1;
}

// Fills `radky` with the document's lines in their order, each with a suggested label count in
// POCET. `sazby` holds the VAT rates for the TYPD values '1', '2' and '8', in that order; any
// other value gives a rate of 0.
void NaplnEtiketyDokladu(db::Transaction& tr, qint64 doklad, bool jedenNaPolozku, const std::array<double, 3>& sazby,
                         MemTable& radky)
{
    // The condition on C.DRUH also drops lines whose item is missing in S010, because a null never
    // passes the comparison, in spite of the left join.
    db::Query q(tr, QStringLiteral(
                        "select B.SKLAD, B.CISLO, B.NAZEV, B.POPIS, B.MJ, B.MNOZ, C.PCENA, C.PCENAD, C.CARKOD, C.JK,"
                        " C.OZNACENI, C.VAHA, A.DATUM, A.DOKLAD, A.FAKTURA, A.DODLIST, A.OBJEDNAVKA,"
                        " cast(case C.TYPD when '2' then cast(:DPH2 as numeric(5,2)) when '1' then cast(:DPH1 as numeric(5,2))"
                        " when '8' then cast(:DPH3 as numeric(5,2)) else 0 end as numeric(5,2)) as SAZBADPH"
                        " from S022 B left join S021 A on A.DOKLAD = B.DOKLAD left join S010 C on C.CISLO = B.CISLO"
                        " where (B.DOKLAD = :DOKLAD) and (C.DRUH < '5') order by B.RADEK"));
    q.ParamByName(QStringLiteral("DPH1")).setDouble(sazby[0]);
    q.ParamByName(QStringLiteral("DPH2")).setDouble(sazby[1]);
    q.ParamByName(QStringLiteral("DPH3")).setDouble(sazby[2]);
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    // Prepared ahead of its run because the table's columns are copied from the statement; POCET
    // has to be added before the table is opened.
    q.prepare();
    KopirujFieldDefs(radky, q);
    radky.addField(QStringLiteral("POCET"), MemFieldType::Integer);
    radky.Open();
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        int pocet = 1;
        const QString mj = q.FieldByName(QStringLiteral("MJ")).AsString().trimmed().toUpper();
        if (!jedenNaPolozku && (mj == QLatin1String("KS") || mj == QString::fromUtf8("PÁR") || mj == QLatin1String("BAL"))) {
            const Currency m = q.FieldByName(QStringLiteral("MNOZ")).AsCurrency();
            // Only a whole, positive quantity up to MaxEtiketRadku becomes the count. 12 KS gives
            // 12 labels, while 2.5 KS, a zero or negative quantity, or one above the limit stays
            // at 1. The test uses the raw scaled integer, so no rounding can make a fraction look
            // whole.
            if (m.raw() % Currency::Scale == 0 && m > Currency() && m.raw() / Currency::Scale <= MaxEtiketRadku)
                pocet = int(m.raw() / Currency::Scale);
        }
        try {
            radky.Append();
            KopirujVetu(radky, q);
            radky.FieldByName(QStringLiteral("POCET")).setAsInteger(pocet);
            if (!radky.Post()) radky.Cancel();
        } catch (const std::exception&) {
            // A row that fails is given up and the loop goes on with the next. Cancel is called
            // only when the table is still in the middle of an edit, so that the next Append
            // starts from a clean state.
            if (radky.state() != MemTable::State::Browse) radky.Cancel();
        }
    }
    radky.First();
}

QString TiskEtiket1(const QString& cis, int pocet) { return tisk(cis, pocet, false); }
QString TiskEtiket2(const QString& cis, int pocet) { return tisk(cis, pocet, true); }

} // namespace stock

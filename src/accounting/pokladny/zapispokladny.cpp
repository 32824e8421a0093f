// Writing a cash document (see zapispokladny.h).
#include "accounting/pokladny/zapispokladny.h"
#include <QDateTime>
#include <QHash>
#include <QThread>
#include <QUuid>
#include <optional>
#include "accounting/pokladny/sluzbapokladny.h"
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "documents/denik/zapisdeniku.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "shared/codelists/ciselniky.h"
#include "shared/text/texts.h"
#include "platform/programtime.h"

namespace pokl {

namespace {

using doklad::HlavaPokladny;
using doklad::RadekPokladny;
using doklad::Sazby;

// The leading spaces part the clause from the table name or the SET list it is appended to.
// Statements ending with it are bound through nastavKlic.
const QString kKlic = QStringLiteral("  WHERE (KNIHA = :KNIHA) AND (ZNAK = :ZNAK) AND (DOKLAD = :DOKLAD)");

// Serves any statement naming :KNIHA, :ZNAK and :DOKLAD, the INSERTs of the head and the lines as
// well as those ending with kKlic.
void nastavKlic(db::Query& q, int kniha, QChar znak, int64_t doklad)
{
    q.ParamByName(QStringLiteral("KNIHA")).setInteger(kniha);
    q.ParamByName(QStringLiteral("ZNAK")).setString(QString(znak));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
}

// Stores an empty text as NULL; a text of spaces is not empty and is stored as it is.
void textNeboNull(db::Param& p, const QString& s)
{
    if (s.isEmpty()) p.setNull();
    else p.setString(s);
}

// An invalid QDate stands for a missing date throughout this code and is stored as NULL.
void datumNeboNull(db::Param& p, const QDate& d)
{
    if (d.isValid()) p.setDate(d);
    else p.setNull();
}

// A text read as a 64-bit number: 0 when it is not one.
int64_t jakoCislo(const QString& s)
{
    // Letters, an empty text and a number too large for 64 bits all make the conversion fail and
    // give 0: " 120 " is 120, "12a" is 0.
    bool ok = false;
    const qlonglong n = s.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// The account of a line as stored: itself when it reads as an integer.
QString ucetRadku(const QString& ucet)
{
    // The number is tested but the text is returned, so leading zeros survive: "021100" stays
    // "021100". An empty or lettered account becomes "000000", which the print with lines replaces
    // by the account found in the journal.
    bool ok = false;
    ucet.trimmed().toLongLong(&ok);
    return ok ? ucet.trimmed() : QStringLiteral("000000");
}

// Whether the line pays an invoice: it needs both a number and one of the two kinds. The payment
// functions below dereference r.faktura and take any kind but "FP" for "FV", so they must be
// called only after this test.
bool platiFakturu(const RadekPokladny& r)
{
    return r.faktura && (r.typFakt == QLatin1String("FP") || r.typFakt == QLatin1String("FV"));
}

// The currency of the document as the payment rows and histories name it.
QString menaDokladu(const HlavaPokladny& h)
{
    // The rate decides, not the currency text: a document at the rate of exactly 1 is in CZK
    // whatever `mena` holds.
    return h.kurz == Currency::fromInt(1) ? QStringLiteral("CZK") : UpravMenu(h.mena);
}

// The last attempt throws without a pause, so 40 attempts make 39 pauses of 50 ms, about two
// seconds besides the time of the statements themselves.
const int kPokusuOCitac = 40;

// One step of a counter of book `kniha`: the value before the raise, and
// whether the book numbers its signs in two series. A counter at 0 or empty
// starts the series at 1. False when the statement changed no row (no such
// book, or for the expenditure counter a book of one series).
bool posunCitac(db::Transaction& tr, int kniha, QChar znakCisDok, int64_t& cislo, bool& dveRady)
{
    // The column comes from our own sign only.
    const QString sloupec = znakCisDok == QLatin1Char('V') ? QStringLiteral("CISVD") : QStringLiteral("CISPD");
    // The expenditure counter serves only a book of two series (CISVD not 0).
    const QString jenDveRady = znakCisDok == QLatin1Char('V') ? QStringLiteral(" AND (COALESCE(CISVD, 0) <> 0)")
                                                              : QString();
    // The raise and the read are one statement, so no other transaction can take the same value in
    // between. A counter at 57 is stored as 58 and returns 57; one at 0 or NULL counts as 1, is
    // stored as 2 and returns 1. OLD gives the values before the update, so CISVD tells the number
    // of series whichever counter is raised.
    db::Query q(tr, QStringLiteral("UPDATE H015 SET %1 = COALESCE(NULLIF(%1, 0), 1) + 1\n"
                                   "  WHERE (TYPKNIHY = 'PP') AND (KOD = :KOD)%2\n"
                                   "  RETURNING COALESCE(NULLIF(OLD.%1, 0), 1), COALESCE(OLD.CISVD, 0)")
                        .arg(sloupec, jenDveRady));
    q.ParamByName(QStringLiteral("KOD")).setInteger(kniha);
    // Another workstation writing a document of the book holds the counter's
    // row until it commits, which takes moments: its number is waited for
    // (the failed statement leaves this transaction as it was), and only a
    // counter held longer fails the write.
    for (int pokus = 1;; ++pokus) {
        try {
            q.ExecQuery();
            break;
        } catch (const db::DbError& e) {
            // Errors other than a lock conflict go to the caller at once, since waiting would not
            // cure them.
            if (!e.isLockConflict() || pokus >= kPokusuOCitac) throw;
            QThread::msleep(50);
        }
    }
    // With no row changed the RETURNING values mean nothing; `cislo` and `dveRady` are left as the
    // caller set them.
    if (q.RowsAffected() == 0) return false;
    cislo = q.field(0).AsInt64();
    dveRady = q.field(1).AsInt64() != 0;
    return true;
}

// Whether a document of the series holds number `cislo` already (a counter
// set back by hand): such a number is passed over, never overwritten. A book
// of two series numbers each sign apart; a book of one series both together.
bool cisloObsazeno(db::Transaction& tr, int kniha, QChar znak, bool dveRady, int64_t cislo)
{
    // The text without the sign has no :ZNAK parameter, so the binding below must follow the same
    // test of `dveRady`.
    db::Query q(tr, dveRady ? QStringLiteral("select count(*) from H025 where KNIHA = :KNIHA and ZNAK = :ZNAK and DOKLAD = :DOKLAD")
                            : QStringLiteral("select count(*) from H025 where KNIHA = :KNIHA and DOKLAD = :DOKLAD"));
    q.ParamByName(QStringLiteral("KNIHA")).setInteger(kniha);
    if (dveRady) q.ParamByName(QStringLiteral("ZNAK")).setString(QString(znak));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(cislo);
    q.ExecQuery();
    return q.field(0).AsInt64() > 0;
}

// The number of a new document of sign `znak`, taken from its book's counter
// in this transaction: the row lock of the raise keeps two workstations apart.
int64_t noveCislo(db::Transaction& tr, int kniha, QChar znak)
{
    // Each pass raises the counter once more, so the numbers passed over stay behind it. With the
    // counter at 10 and documents 10 and 11 stored, the third pass returns 12 and leaves the
    // counter at 13.
    for (;;) {
        int64_t cislo = 0;
        bool dveRady = false;
        // An expenditure tries CISVD first; in a book of one series that changes no row, and the
        // number comes from CISPD as for a receipt. When CISPD gives nothing either, the book has
        // no H015 row and the write ends here.
        if (!(znak == QLatin1Char('V') && posunCitac(tr, kniha, QLatin1Char('V'), cislo, dveRady))
            && !posunCitac(tr, kniha, QLatin1Char('P'), cislo, dveRady))
            throw TChybaKnihy(QStringLiteral("Pokladní kniha %1 není definována !").arg(kniha),
                              QStringLiteral("cash book %1 has no H015 row").arg(kniha));
        if (!cisloObsazeno(tr, kniha, znak, dveRady, cislo)) return cislo;
    }
}

// The rate class of a VAT type for the job-order rows: from the cached list
// where the accounting form holds it, else from the firm database.
class TypyDPH {
public:
    // Keeps a reference, so the transaction must outlive the object; one object serves all lines
    // of a document.
    explicit TypyDPH(db::Transaction& tr) : tr_(tr) {}
    QString s1(const QString& typ)
    {
        // The key is the type as typed, spaces included, and an empty result is remembered too, so
        // that an unknown type is not looked up again for each line.
        const auto i = cache_.constFind(typ);
        if (i != cache_.constEnd()) return *i;
        // "#" asks the cached list for its current row: a line typed so has no type.
        const QString kod = typ.trimmed();
        const QString h = kod.isEmpty() || kod == QLatin1String("#") ? QString() : precti(kod);
        cache_.insert(typ, h);
        return h;
    }

private:
    QString precti(const QString& kod)
    {
        QString h;
        // VratHodnotuCis reports its outcome in `stav`; anything but 0 drops the text, so a failed
        // lookup ends as an empty class just like a missing row in the branch below.
        if (VlastnikCis(QStringLiteral("HC06"))) {
            uint8_t stav = 0;
            VratHodnotuCis(QStringLiteral("HC06"), kod, QString(), QStringLiteral("S_1"), stav, h);
            if (stav != 0) h.clear();
        } else {
            db::Query q(tr_, QStringLiteral("select S_1 from HC06 where TYPDPH = :TYPDPH"));
            q.ParamByName(QStringLiteral("TYPDPH")).setString(kod);
            q.ExecQuery();
            if (!q.Eof() && !q.field(0).isNull()) h = q.field(0).AsString().trimmed();
        }
        return h;
    }
    db::Transaction& tr_;
    QHash<QString, QString> cache_;
};

// The next year's payment rows of the stored lines of a corrected document:
// by the line's identity, or for a line without one by invoice, source,
// document, line and date.
void smazUhradyDalsihoRoku(db::Transaction& rok, db::Transaction& dalsi, int kniha, QChar puvZnak, int64_t doklad)
{
    // The rows to delete are found from the lines as stored in this year, not from the edited
    // model, which may have lost or changed some of them. A correction therefore has to call this
    // before it deletes H026 and H025. Lines that pay no invoice have no payment row and are left
    // out.
    db::Query q(rok, QStringLiteral("select B.*, A.Datum from H026 B left join H025 A on A.Kniha = B.Kniha and A.Znak = "
                                    "B.Znak and A.Doklad = B.Doklad\n"
                                    " where (B.Kniha = :Kniha) and (B.Znak = :Znak) and (B.Doklad = :Doklad)\n"
                                    "   and ((B.TypFakt = 'FP') or (B.TypFakt = 'FV'))\n order by B.Radek"));
    q.ParamByName(QStringLiteral("Kniha")).setInteger(kniha);
    q.ParamByName(QStringLiteral("Znak")).setString(QString(puvZnak));
    q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        // Received invoices ("FP") keep their payments in H071, issued ones ("FV") in H073;
        // vlozUhraduDalsiRok chooses the same way.
        const QString tabulka = q.FieldByName(QStringLiteral("TYPFAKT")).AsString().trimmed() == QLatin1String("FP")
                                    ? QStringLiteral("H071")
                                    : QStringLiteral("H073");
        const QString guid = q.FieldByName(QStringLiteral("GUID")).AsString().trimmed();
        // The identity alone is enough: it stays with the line even when its number, the
        // document's date or the invoice changes.
        if (!guid.isEmpty()) {
            db::Query d(dalsi, QStringLiteral("delete from %1 where GUID = :GUID").arg(tabulka));
            d.ParamByName(QStringLiteral("GUID")).setString(guid);
            d.ExecQuery();
            continue;
        }
        // The key is that of the stored document, so source and date come from the old sign and
        // the old head, not from what the user has just entered.
        db::Query d(dalsi, QStringLiteral("delete from %1 where (Faktura = :Faktura) and (Zdroj = :Zdroj) and (Doklad = "
                                          ":Doklad) and (Radek = :Radek)   and (Datum = :Datum)")
                               .arg(tabulka));
        d.ParamByName(QStringLiteral("Faktura")).setInt64(q.FieldByName(QStringLiteral("FAKTURA")).AsInt64());
        d.ParamByName(QStringLiteral("Zdroj")).setString(ZdrojDokladu(puvZnak));
        d.ParamByName(QStringLiteral("Doklad")).setInt64(KlicDokladu(kniha, doklad));
        d.ParamByName(QStringLiteral("Radek")).setInteger(q.FieldByName(QStringLiteral("RADEK")).AsInt64());
        datumNeboNull(d.ParamByName(QStringLiteral("Datum")), q.FieldByName(QStringLiteral("DATUM")).AsDate());
        d.ExecQuery();
    }
}

// Plain INSERT of the head: any row of the same key must be gone by now, and the number must be
// assigned. What the model does not carry is set here: KOEFKURZU is 1, BP goes back to 'N' and CU
// is the user of this write.
void vlozHlavu(TTransakceKnihy& t, const HlavaPokladny& h, const StavZapisu& s, const ParametryZapisu& p)
{
    db::Query q(t.rok, QStringLiteral(
                           "INSERT INTO H025 (KNIHA,ZNAK,DOKLAD,DATUM,POPIS,NAZEVDO,DIC,CASTKA,CASTKADPH,VALUTYC,MENA,KURZ,"
                           "KOEFKURZU,DATUMUC,OBDOBI,DATDPH,OBDOBIDPH,OBDOBIKH,PUVDOKLAD,KHradek,KHpomer,POZNAMKAFU,BP,"
                           "DatZapis,EET_Stav,CU)\n"
                           "  VALUES (:KNIHA,:ZNAK,:DOKLAD,:DATUM,:POPIS,:NAZEVDO,:DIC,:CASTKA,:CASTKADPH,:VALUTYC,:MENA,"
                           ":KURZ,:KOEFKURZU,:DATUMUC,:OBDOBI,:DATDPH,:OBDOBIDPH,:OBDOBIKH,:PUVDOKLAD,:KHradek,:KHpomer,"
                           ":POZNAMKAFU,:BP,:DatZapis,:EET_Stav,:CU)"));
    nastavKlic(q, h.kniha, h.znak, h.doklad);
    datumNeboNull(q.ParamByName(QStringLiteral("DATUM")), h.datum);
    q.ParamByName(QStringLiteral("POPIS")).setString(h.popis);
    q.ParamByName(QStringLiteral("NAZEVDO")).setString(h.nazevDO);
    q.ParamByName(QStringLiteral("DIC")).setString(h.dic);
    q.ParamByName(QStringLiteral("CASTKA")).setCurrency(h.castka);
    q.ParamByName(QStringLiteral("CASTKADPH")).setCurrency(h.castkaDPH);
    q.ParamByName(QStringLiteral("VALUTYC")).setCurrency(h.valutyC);
    q.ParamByName(QStringLiteral("MENA")).setString(h.mena);
    q.ParamByName(QStringLiteral("KURZ")).setCurrency(h.kurz);
    q.ParamByName(QStringLiteral("KOEFKURZU")).setInteger(1);
    datumNeboNull(q.ParamByName(QStringLiteral("DATUMUC")), h.datumUc);
    q.ParamByName(QStringLiteral("OBDOBI")).setInteger(h.obdobi);
    datumNeboNull(q.ParamByName(QStringLiteral("DATDPH")), h.datDPH);
    q.ParamByName(QStringLiteral("OBDOBIDPH")).setInteger(h.obdobiDPH);
    q.ParamByName(QStringLiteral("OBDOBIKH")).setInteger(h.obdobiKH);
    q.ParamByName(QStringLiteral("PUVDOKLAD")).setString(h.puvDoklad);
    q.ParamByName(QStringLiteral("KHradek")).setInteger(h.khRadek ? 1 : 0);
    q.ParamByName(QStringLiteral("KHpomer")).setInteger(h.khPomer ? 1 : 0);
    q.ParamByName(QStringLiteral("POZNAMKAFU")).setString(h.poznamkaFU);
    q.ParamByName(QStringLiteral("BP")).setString(QStringLiteral("N"));
    // The time of this write; a correction replaces the earlier one, as the whole row is written
    // anew.
    q.ParamByName(QStringLiteral("DatZapis")).setDateTime(programtime::now());
    // A correction keeps the mark the document was stored with.
    const QString eet = s.odeslatEET ? QStringLiteral("A") : s.nova ? QString() : h.eetStav.trimmed();
    q.ParamByName(QStringLiteral("EET_Stav")).setString(eet);
    q.ParamByName(QStringLiteral("CU")).setInteger(p.cu);
    q.ExecQuery();
}

// The statements of the lines, prepared once per document.
struct PrikazyRadku {
    // The queries are executed again for each line that needs them. Whoever fills one must
    // therefore set every parameter, with setNull where the line has no value, or a value of the
    // line before could be stored with the next.
    explicit PrikazyRadku(TTransakceKnihy& t)
        : h026(t.rok, QStringLiteral("INSERT INTO H026 (KNIHA,ZNAK,DOKLAD,RADEK,CISLO,POPIS,TYPDPH,SAZBADPH,KodPP,KCBD,"
                                     "KCDPH,VALUTY,TYPFAKT,FAKTURA,VARSYM,STRED,ANAL,VYKON,ZAKAZKA,UCET,DP,KCDPHPD,ZAP,"
                                     "GUID)\n"
                                     "  VALUES (:KNIHA,:ZNAK,:DOKLAD,:RADEK,:CISLO,:POPIS,:TYPDPH,:SAZBADPH,:KodPP,:KCBD,"
                                     ":KCDPH,:VALUTY,:TYPFAKT,:FAKTURA,:VARSYM,:STRED,:ANAL,:VYKON,:ZAKAZKA,:UCET,:DP,"
                                     ":KCDPHPD,:ZAP,:GUID)")),
          h042(t.rok, QStringLiteral("INSERT INTO H042 (TYP,KOD,DOKLAD,RADEK,ZNAK,DP,POZNAMKA,KNIHA,VARSYM,FAKTURA,STRED,"
                                     "ANAL,VYKON,ZAKAZKA,CASTKA,DPH,OBDOBI,DATUM,ZAP,GUID)\n"
                                     "  VALUES (:TYP,:KOD,:DOKLAD,:RADEK,:ZNAK,:DP,:POZNAMKA,:KNIHA,:VARSYM,:FAKTURA,"
                                     ":STRED,:ANAL,:VYKON,:ZAKAZKA,:CASTKA,:DPH,:OBDOBI,:DATUM,:ZAP,:GUID)")),
          v022(t.rok, QStringLiteral("insert into V022 (ZAKAZKA,TYPPOL,SKLAD,CISLO,NAZEV,POPIS,MJ,MNOZ,PCENA,PCENAD,TYPD,"
                                     "ZDROJ,DOKLAD,RADEK,DATUM)\n"
                                     "  values (:ZAKAZKA,:TYPPOL,:SKLAD,:CISLO,:NAZEV,:POPIS,:MJ,:MNOZ,:PCENA,:PCENAD,"
                                     ":TYPD,:ZDROJ,:DOKLAD,:RADEK,:DATUM)"))
    {
    }
    // The constructor prepares all three, even when the document ends up using just h026; h042 and
    // v022 wait for lines that need them.
    db::Query h026, h042, v022;
};

// Stores a line as the caller prepared it: number, identity, account and ZAP must be filled in
// before, as nothing is completed here.
void vlozRadek(db::Query& q, const HlavaPokladny& h, const RadekPokladny& r)
{
    nastavKlic(q, h.kniha, h.znak, h.doklad);
    q.ParamByName(QStringLiteral("RADEK")).setInteger(r.radek);
    q.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
    q.ParamByName(QStringLiteral("POPIS")).setString(r.popis);
    q.ParamByName(QStringLiteral("TYPDPH")).setString(r.typDPH);
    q.ParamByName(QStringLiteral("SAZBADPH")).setCurrency(r.sazbaDPH);
    q.ParamByName(QStringLiteral("KodPP")).setInteger(r.kodPP);
    q.ParamByName(QStringLiteral("KCBD")).setCurrency(r.kcbd);
    q.ParamByName(QStringLiteral("KCDPH")).setCurrency(r.kcdph);
    q.ParamByName(QStringLiteral("VALUTY")).setCurrency(r.valuty);
    // A line without an invoice pays none, whatever kind it names.
    if (r.faktura) {
        q.ParamByName(QStringLiteral("TYPFAKT")).setString(r.typFakt);
        q.ParamByName(QStringLiteral("FAKTURA")).setInt64(*r.faktura);
    } else {
        q.ParamByName(QStringLiteral("TYPFAKT")).setNull();
        q.ParamByName(QStringLiteral("FAKTURA")).setNull();
    }
    // A blank symbol is NULL, while one that is not a number is stored as 0 by jakoCislo, so the
    // two stay apart in the table.
    if (r.varSym.trimmed().isEmpty()) q.ParamByName(QStringLiteral("VARSYM")).setNull();
    else q.ParamByName(QStringLiteral("VARSYM")).setInt64(jakoCislo(r.varSym));
    q.ParamByName(QStringLiteral("STRED")).setString(r.stred);
    q.ParamByName(QStringLiteral("ANAL")).setString(r.anal);
    q.ParamByName(QStringLiteral("VYKON")).setString(r.vykon);
    if (r.zakazka) q.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(*r.zakazka);
    else q.ParamByName(QStringLiteral("ZAKAZKA")).setNull();
    q.ParamByName(QStringLiteral("UCET")).setString(r.ucet);
    q.ParamByName(QStringLiteral("DP")).setString(r.dp);
    q.ParamByName(QStringLiteral("KCDPHPD")).setCurrency(r.kcdphpd);
    q.ParamByName(QStringLiteral("ZAP")).setString(r.zap);
    // The same identity goes into H042, the journal and the next year's payment row, which is how
    // a later correction finds that payment again.
    q.ParamByName(QStringLiteral("GUID")).setString(r.guid);
    q.ExecQuery();
}

// The next year's payment row of a line: a refund (a receipt paying a
// received invoice, an expenditure paying an issued one) negative.
void vlozUhraduDalsiRok(db::Transaction& dalsi, const HlavaPokladny& h, const RadekPokladny& r, const ParametryZapisu& p)
{
    // Precondition: platiFakturu(r) holds and the line has its identity, as both are used below
    // without a test.
    const bool prijata = r.typFakt == QLatin1String("FP");
    const QString tabulka = prijata ? QStringLiteral("H071") : QStringLiteral("H073");
    {
        // Removes a row of this identity first, so that the insert cannot leave the payment there
        // twice.
        db::Query d(dalsi, QStringLiteral("delete from %1 where GUID = :GUID").arg(tabulka));
        d.ParamByName(QStringLiteral("GUID")).setString(r.guid);
        d.ExecQuery();
    }
    // A receipt on "FP" and an expenditure on "FV" give money back and count as -1; the other two
    // pairs count as 1. A receipt of 500 on a received invoice is stored as KC = -500, and KcDPHPD
    // and CM turn with it, so that sums over the invoice's payments come out right.
    const bool vratka = h.znak == (prijata ? QLatin1Char('P') : QLatin1Char('V'));
    const int64_t zn = vratka ? -1 : 1;
    db::Query q(dalsi, QStringLiteral("insert into %1 (FAKTURA,ZDROJ,DOKLAD,RADEK,DATUM,KC,KcDPHPD,CM,MENA,KURZ,KOEFKURZU,"
                                      "TEXT,GUID,CU)\n"
                                      "  values (:FAKTURA,:ZDROJ,:DOKLAD,:RADEK,:DATUM,:KC,:KcDPHPD,:CM,:MENA,:KURZ,"
                                      ":KOEFKURZU,:TEXT,:GUID,:CU)")
                           .arg(tabulka));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(*r.faktura);
    q.ParamByName(QStringLiteral("ZDROJ")).setString(ZdrojDokladu(h.znak));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(KlicDokladu(h.kniha, h.doklad));
    q.ParamByName(QStringLiteral("RADEK")).setInteger(r.radek);
    datumNeboNull(q.ParamByName(QStringLiteral("DATUM")), h.datum);
    q.ParamByName(QStringLiteral("KC")).setCurrency(r.kcbd * zn);
    q.ParamByName(QStringLiteral("KcDPHPD")).setCurrency(r.kcdphpd * zn);
    q.ParamByName(QStringLiteral("CM")).setCurrency(r.valuty * zn);
    q.ParamByName(QStringLiteral("MENA")).setString(menaDokladu(h));
    q.ParamByName(QStringLiteral("KURZ")).setCurrency(h.kurz);
    q.ParamByName(QStringLiteral("KOEFKURZU")).setInteger(1);
    q.ParamByName(QStringLiteral("TEXT")).setString(r.popis.left(80));
    q.ParamByName(QStringLiteral("GUID")).setString(r.guid);
    q.ParamByName(QStringLiteral("CU")).setInteger(p.cu);
    q.ExecQuery();
}

// Adds a row to the invoice's history, H072 for "FP" and H074 for "FV". It is an addition at each
// write, so an invoice keeps one entry for the first write of a payment and one for each
// correction. The text is cut to 80 characters.
void vlozHistoriiUhrady(TTransakceKnihy& t, const HlavaPokladny& h, const RadekPokladny& r, const StavZapisu& s,
                        const ParametryZapisu& p)
{
    const QString tabulka = r.typFakt == QLatin1String("FP") ? QStringLiteral("H072") : QStringLiteral("H074");
    db::Query q(t.rok, QStringLiteral("INSERT INTO %1 (FAKTURA,TEXT,CU)  VALUES (:FAKTURA,:TEXT,:CU)").arg(tabulka));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(*r.faktura);
    q.ParamByName(QStringLiteral("TEXT")).setString(TextHistorieUhrady(h, r, s.nova).left(80));
    q.ParamByName(QStringLiteral("CU")).setInteger(p.cu);
    t.Proved(q);
}

// Used where `jednoduche` is set. KOD holds the number of the cash book, and the sign goes into
// both TYP and ZNAK; the deletes of this table rely on that. KNIHA here is a text from the kind of
// the invoice, not the cash book.
void vlozH042(db::Query& q, const HlavaPokladny& h, const RadekPokladny& r)
{
    q.ParamByName(QStringLiteral("TYP")).setString(QString(h.znak));
    q.ParamByName(QStringLiteral("KOD")).setInteger(h.kniha);
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(h.doklad);
    q.ParamByName(QStringLiteral("RADEK")).setInteger(r.radek);
    q.ParamByName(QStringLiteral("ZNAK")).setString(QString(h.znak));
    q.ParamByName(QStringLiteral("DP")).setString(r.dp);
    q.ParamByName(QStringLiteral("POZNAMKA")).setString(r.popis);
    q.ParamByName(QStringLiteral("KNIHA")).setString(r.faktura ? r.typFakt.left(1) : QString());
    if (r.varSym.trimmed().isEmpty()) q.ParamByName(QStringLiteral("VARSYM")).setNull();
    else q.ParamByName(QStringLiteral("VARSYM")).setInt64(jakoCislo(r.varSym));
    if (r.faktura) q.ParamByName(QStringLiteral("FAKTURA")).setInt64(*r.faktura);
    else q.ParamByName(QStringLiteral("FAKTURA")).setNull();
    q.ParamByName(QStringLiteral("STRED")).setString(r.stred);
    q.ParamByName(QStringLiteral("ANAL")).setString(r.anal);
    q.ParamByName(QStringLiteral("VYKON")).setString(r.vykon);
    if (r.zakazka) q.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(*r.zakazka);
    else q.ParamByName(QStringLiteral("ZAKAZKA")).setNull();
    // CASTKA includes VAT: a base of 100 with VAT of 21 is stored as 121. DPH takes kcdphpd, a
    // separate amount from the kcdph added here.
    q.ParamByName(QStringLiteral("CASTKA")).setCurrency(r.kcbd + r.kcdph);
    q.ParamByName(QStringLiteral("DPH")).setCurrency(r.kcdphpd);
    q.ParamByName(QStringLiteral("OBDOBI")).setInteger(h.obdobi);
    datumNeboNull(q.ParamByName(QStringLiteral("DATUM")), h.datum);
    q.ParamByName(QStringLiteral("ZAP")).setString(r.zap);
    q.ParamByName(QStringLiteral("GUID")).setString(r.guid);
    q.ExecQuery();
}

// The line must have a job order, since r.zakazka is dereferenced; the caller asks for one above
// 0. The row is keyed by source and key number, by which a correction deletes it.
void vlozV022(TTransakceKnihy& t, db::Query& q, const HlavaPokladny& h, const RadekPokladny& r, TypyDPH& typy)
{
    q.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(*r.zakazka);
    // '5' marks a line paying a received invoice and '6' an issued one. Everything else is '4',
    // also a line with an invoice number but some other kind.
    const QString typPol = !r.faktura                               ? QStringLiteral("4")
                           : r.typFakt == QLatin1String("FP") ? QStringLiteral("5")
                           : r.typFakt == QLatin1String("FV") ? QStringLiteral("6")
                                                              : QStringLiteral("4");
    q.ParamByName(QStringLiteral("TYPPOL")).setString(typPol);
    q.ParamByName(QStringLiteral("SKLAD")).setNull();
    q.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
    q.ParamByName(QStringLiteral("NAZEV")).setNull();
    q.ParamByName(QStringLiteral("POPIS")).setString(r.popis);
    q.ParamByName(QStringLiteral("MJ")).setString(QStringLiteral("Kč"));
    q.ParamByName(QStringLiteral("MNOZ")).setInteger(1);
    // The quantity is 1, so the two prices are the whole amount of the line, first without VAT and
    // then with it.
    q.ParamByName(QStringLiteral("PCENA")).setCurrency(r.kcbd);
    q.ParamByName(QStringLiteral("PCENAD")).setCurrency(r.kcbd + r.kcdph);
    // One letter of the rate class is stored; a type without a class gives an empty text and so
    // NULL.
    textNeboNull(q.ParamByName(QStringLiteral("TYPD")), typy.s1(r.typDPH).left(1));
    q.ParamByName(QStringLiteral("ZDROJ")).setString(ZdrojDokladu(h.znak));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(KlicDokladu(h.kniha, h.doklad));
    q.ParamByName(QStringLiteral("RADEK")).setInteger(r.radek);
    datumNeboNull(q.ParamByName(QStringLiteral("DATUM")), h.datum);
    t.Proved(q);
}

// One row of the document's own history. Without `text` the wording follows s.nova; a given `text`
// replaces it, and then the state in `s` has no effect. Head values are copied, so the entry keeps
// what the document held at that moment even after it changes.
void vlozH080(db::Transaction& tr, const HlavaPokladny& h, const StavZapisu& s, const ParametryZapisu& p,
              const QString& text = {})
{
    db::Query q(tr, QStringLiteral("INSERT INTO H080 (Kniha,Znak,Doklad,Text,Datum,Popis,NazevDO,Castka,CU)\n"
                                   "  VALUES (:Kniha,:Znak,:Doklad,:Text,:Datum,:Popis,:NazevDO,:Castka,:CU)"));
    q.ParamByName(QStringLiteral("Kniha")).setInteger(h.kniha);
    q.ParamByName(QStringLiteral("Znak")).setString(QString(h.znak));
    q.ParamByName(QStringLiteral("Doklad")).setInt64(h.doklad);
    q.ParamByName(QStringLiteral("Text")).setString(!text.isEmpty() ? text
                                                    : (s.nova ? QStringLiteral("zápis") : QStringLiteral("oprava"))
                                                          + QStringLiteral(" dokladu"));
    datumNeboNull(q.ParamByName(QStringLiteral("Datum")), h.datum);
    q.ParamByName(QStringLiteral("Popis")).setString(h.popis);
    q.ParamByName(QStringLiteral("NazevDO")).setString(h.nazevDO);
    q.ParamByName(QStringLiteral("Castka")).setCurrency(h.castka);
    q.ParamByName(QStringLiteral("CU")).setInteger(p.cu);
    q.ExecQuery();
}

// The journal rows of a document posted at its write: one row per line,
// a VAT row for a line with VAT, two rows for a line of self-assessed VAT.
class ZauctovaniPokladny {
public:
    // The head is kept by reference and must outlive the object, with its number already assigned,
    // because the journal key is made here. The cash account is read once for all lines; a book
    // without one leaves it empty.
    ZauctovaniPokladny(db::Transaction& tr, const HlavaPokladny& h, const Sazby& sazby, int cu)
        : tr_(tr), h_(h), sazby_(sazby)
    {
        db::Query u(tr, QStringLiteral("select UCET from H015 where (TYPKNIHY = 'PP') and (KOD = :KOD)"));
        u.ParamByName(QStringLiteral("KOD")).setInteger(h.kniha);
        u.ExecQuery();
        if (!u.Eof() && !u.field(0).isNull()) pokladna_ = u.field(0).AsString().trimmed();
        d_.zdroj = ZdrojDokladu(h.znak);
        d_.doklad = KlicDokladu(h.kniha, h.doklad);
        d_.datum = h.datum;
        d_.obdobi = h.obdobi;
        d_.cu = int16_t(cu);
    }

    // The rows gathered, written with the document's history row.
    void Zapis(const QString& textHistorie)
    {
        // Radek has only gathered rows in memory; this is where they reach the journal, so it must
        // be called once, after the last line.
        d_.textHistorie = textHistorie;
        d_.kcHistorie = h_.castka;
        ZapisDokladDeniku(tr_, d_, false);
    }

    // Gathers the rows of one line, VAT before the base. In each the first account is the UcetM
    // side: a receipt puts the cash account there, an expenditure puts it on the other side. The
    // shared values must be set by radekDokladu first, because zapis copies them into each row.
    void Radek(const RadekPokladny& r)
    {
        radekDokladu(r);
        const bool prijem = h_.znak == QLatin1Char('P');
        const TypDPH typ = typDPH(r.typDPH);
        const QString textDPH = (QStringLiteral("DPH - ") + r.popis).left(30);
        // R2 above 0 marks self-assessed VAT. An unknown type, or an R2 that is empty or not a
        // number, gives 0 and is posted as ordinary VAT from the line's own kcdph.
        if (typ.r2 <= 0) {
            if (!r.kcdph.isZero()) {
                if (prijem) zapis(pokladna_, typ.ucetDPH, textDPH, r.kcdph, Currency());
                else zapis(typ.ucetDPH, pokladna_, textDPH, r.kcdph, Currency());
            }
        } else {
            // Self-assessed VAT is worked out from the base, not taken from the line. With an
            // account of 343321, an R2 of 121 and a VAT of 210, one row puts 210 on 343321 and the
            // next -210 on 343121, both against the cash account, whose balance the two leave
            // unchanged.
            const Currency dph = doklad::DPHRadkuPokladny(r.kcbd, sazbaPrenesene(r.typDPH));
            if (!dph.isZero()) {
                const QString ucet = typ.nalezen ? typ.ucetDPH : QStringLiteral("343321");
                zapis(ucet, pokladna_, textDPH, dph, Currency());
                zapis(ucet.left(3) + typ.r2Text, pokladna_, textDPH, -dph, Currency());
            }
        }
        // The base row alone carries the foreign amount; the VAT rows are given 0, or it would be
        // counted more than once.
        if (prijem) zapis(pokladna_, r.ucet, r.popis.left(30), r.kcbd, r.valuty);
        else zapis(r.ucet, pokladna_, r.popis.left(30), r.kcbd, r.valuty);
    }

private:
    // The defaults describe a type missing from HC06, which Radek then treats as ordinary VAT
    // without an account.
    struct TypDPH {
        bool nalezen = false;
        QString ucetDPH, r2Text;
        int r2 = 0;
    };

    // Looks the type up once and remembers the answer, a missing type included, since many lines
    // of a document tend to share a type.
    TypDPH typDPH(const QString& kod)
    {
        const auto i = typy_.constFind(kod);
        if (i != typy_.constEnd()) return *i;
        TypDPH t;
        db::Query q(tr_, QStringLiteral("select UCETDPH, R2 from HC06 where TYPDPH = :TYPDPH"));
        q.ParamByName(QStringLiteral("TYPDPH")).setString(kod.trimmed());
        q.ExecQuery();
        if (!q.Eof()) {
            t.nalezen = true;
            t.ucetDPH = q.field(0).isNull() ? QString() : q.field(0).AsString().trimmed();
            t.r2Text = q.field(1).isNull() ? QString() : q.field(1).AsString().trimmed();
            bool ok = false;
            // The number decides on self-assessment, while the text stays for building the
            // account: "021" gives r2 = 21, yet its leading zero is kept in the account.
            const int n = t.r2Text.toInt(&ok);
            t.r2 = ok ? n : 0;
        }
        typy_.insert(kod, t);
        return t;
    }

    // The rate of self-assessed VAT by the third digit of the type: 8 the
    // second reduced rate, 5 and above the reduced rate, else the basic one.
    Currency sazbaPrenesene(const QString& typ) const
    {
        // A type shorter than three characters, or with something other than a digit there, takes
        // the basic rate dph2. "008" gives dph3, "005" gives dph1 and "001" gives dph2; 8 is
        // tested first because it would also pass n >= 5.
        const QChar c = typ.size() > 2 ? typ.at(2) : QChar();
        if (!c.isDigit()) return sazby_.dph2;
        const int n = c.digitValue();
        return n == 8 ? sazby_.dph3 : n >= 5 ? sazby_.dph1 : sazby_.dph2;
    }

    // What the rows of one line share: the line's invoice, job and keys on both sides.
    void radekDokladu(const RadekPokladny& r)
    {
        // Starts from an empty row, so that a line without a variable symbol does not inherit the
        // one of the line before.
        vzor_ = RadekDeniku();
        vzor_.dp = QStringLiteral("00");
        // Both sides get the same invoice, job order and keys. The print with postings reads one
        // side only, chosen by the sign, and so finds them for receipts and expenditures alike.
        // The 0 of a missing number is stored empty through the flags set at the end.
        vzor_.fakturaM = vzor_.fakturaD = r.faktura ? *r.faktura : 0;
        vzor_.zakazkaM = vzor_.zakazkaD = r.zakazka ? *r.zakazka : 0;
        vzor_.stredM = vzor_.stredD = r.stred;
        vzor_.analM = vzor_.analD = r.anal;
        vzor_.vykonM = vzor_.vykonD = r.vykon;
        if (!r.varSym.trimmed().isEmpty()) vzor_.varSym = jakoCislo(r.varSym);
        vzor_.datPlatby = h_.datum;
        vzor_.mena = h_.mena;
        vzor_.kurz = h_.kurz;
        vzor_.guid = r.guid;
        // a line without an invoice or a job leaves them empty
        vzor_.prazdneNull = nullradku::Vychozi | nullradku::Faktury | nullradku::Zakazky;
    }

    // Adds one journal row: a copy of the line's shared values with its own accounts, text and
    // amounts. The row number is not set here; the order of the calls is the order in the
    // document.
    void zapis(const QString& ucetM, const QString& ucetD, const QString& text, Currency kc, Currency cm)
    {
        RadekDeniku r = vzor_;
        r.ucetM = ucetM;
        r.ucetD = ucetD;
        r.poznamka = text;
        r.kc = kc;
        r.cm = cm;
        d_.radky.push_back(std::move(r));
    }

    db::Transaction& tr_;
    // The caller's head, not a copy; a change made to it between the lines and Zapis would show in
    // the rows gathered later.
    const HlavaPokladny& h_;
    Sazby sazby_;
    DokladDeniku d_;
    // Values shared by the rows of the current line, replaced by each call of radekDokladu.
    RadekDeniku vzor_;
    QString pokladna_;
    QHash<QString, TypDPH> typy_;
};

// Takes the sign the rows were posted under. After a change of sign that is the old one, because
// the sign is part of the journal's source.
void smazZauctovani(db::Transaction& tr, QChar znak, int kniha, int64_t doklad)
{
    VymazDokladDeniku(tr, ZdrojDokladu(znak), KlicDokladu(kniha, doklad));
}

// The book's closing balance of this year becomes its opening balance in the next.
void prenesPocatecniStav(db::Transaction& rok, db::Transaction& dalsi, int kniha)
{
    // StavPokladny sums the stored documents, so this must run after the new head is written and
    // in the same transaction. The balance is set as a whole rather than adjusted by a difference,
    // so running it again gives the same result. A next year without the book changes no row.
    const Zustatek z = StavPokladny(rok, kniha);
    db::Query q(dalsi, QStringLiteral("update H015 set\n  PocStav = :PocStav,\n  PocStavV = :PocStavV\n"
                                      " where (TypKnihy = 'PP')\n   and (Kod = :Kod)"));
    q.ParamByName(QStringLiteral("PocStav")).setCurrency(z.kc);
    q.ParamByName(QStringLiteral("PocStavV")).setCurrency(z.cm);
    q.ParamByName(QStringLiteral("Kod")).setInteger(kniha);
    q.ExecQuery();
}

} // namespace

// The words for the invoice's history: kind of write, document as book-sign-number, such as
// 1-P-25, amount and date. A document in another currency adds the foreign amount and its code
// after a slash. The caller cuts the text, so the currency at the end is what a long one loses.
QString TextHistorieUhrady(const doklad::HlavaPokladny& h, const doklad::RadekPokladny& r, bool nova)
{
    QString t = (nova ? QStringLiteral("zápis") : QStringLiteral("oprava")) + QStringLiteral(" úhrady - pokladní doklad ")
                + QString::number(h.kniha) + QLatin1Char('-') + h.znak + QLatin1Char('-') + QString::number(h.doklad)
                + QStringLiteral(" částka ") + format::formatN(r.kcbd, 12) + QStringLiteral(" ze dne ")
                + h.datum.toString(QStringLiteral("dd.MM.yyyy"));
    const QString mena = menaDokladu(h);
    if (mena != QLatin1String("CZK"))
        t += QStringLiteral(" / ") + format::formatN(r.valuty, 12) + QLatin1Char(' ') + mena;
    return t;
}

// Writes the document by deleting its stored rows and inserting them anew, for a new one and a
// correction alike. All of it happens in the transactions of `t`, and committing is left to the
// caller. On success `d` holds the document as stored; on any exception it is put back as it was
// on entry.
VysledekZapisu ZapisPokladniDoklad(TTransakceKnihy& t, doklad::TPokladniDoklad& d, const StavZapisu& s,
                                   const ParametryZapisu& p)
{
    // Copies are taken before the rounding line is added, as the model changes from there on.
    const HlavaPokladny hlavaPred = d.hlava();
    const std::vector<RadekPokladny> radkyPred = d.radky();
    try {
        VysledekZapisu v;
        // The rounding to whole crowns is a line of the document before anything is written.
        v.zaokrouhleno = d.PridejZaokrouhleni(s.zaokrouhlit);
        // Read only now, so that it includes what the rounding did to the head. From here the work
        // goes on in copies, and `d` receives them at the end.
        HlavaPokladny h = d.hlava();
        // A correction may change the sign. The old rows are then deleted under puvZnak and the
        // new ones inserted under h.znak; with a single sign the document would stay stored twice.
        const QChar puvZnak = s.nova ? h.znak : s.puvZnak;
        // A correction keeps its number, also when the sign changes; a new document takes one
        // here, where a later failure undoes the raise of the counter together with the rest of
        // the transaction.
        if (s.nova) h.doklad = noveCislo(t.rok, h.kniha, h.znak);
        if (h.doklad <= 0)
            throw TChybaKnihy(QString(), QStringLiteral("cash document number %1").arg(h.doklad));
        if (p.jednoduche) h.datumUc = h.datum;
        // Posted at its write: the journal rows are written anew each time,
        // and the document counts as posted on its own date.
        const bool zauctovat = p.pkZapisPol.trimmed() == QLatin1String("1");
        // Runs before the delete of the document, under its old sign. Without this setting the
        // journal is left alone here and datumUc stays as the model has it, apart from the case of
        // `jednoduche` above.
        if (zauctovat) {
            smazZauctovani(t.rok, puvZnak, h.kniha, h.doklad);
            h.datumUc = h.datum;
        }

        // Must stay before the deletes below: it reads the stored lines to find their payments,
        // and afterwards there would be none to read.
        if (t.dalsiRok && !s.nova) smazUhradyDalsihoRoku(t.rok, *t.dalsiRok, h.kniha, puvZnak, h.doklad);
        // A new document has no H025 row under its fresh number, so the same path serves it as
        // well.
        for (const char* tab : {"H026", "H025"}) {
            db::Query q(t.rok, QStringLiteral("DELETE FROM %1").arg(QLatin1String(tab)) + kKlic);
            nastavKlic(q, h.kniha, puvZnak, h.doklad);
            q.ExecQuery();
        }
        // Deleted under the same condition under which the lines are inserted into H042 further
        // down.
        if (p.jednoduche) {
            db::Query q(t.rok, QStringLiteral("DELETE FROM H042\n  WHERE (TYP = :TYP) AND (KOD = :KOD) AND (ZNAK = :ZNAK) "
                                              "AND (DOKLAD = :DOKLAD)"));
            q.ParamByName(QStringLiteral("TYP")).setString(QString(puvZnak));
            q.ParamByName(QStringLiteral("KOD")).setInteger(h.kniha);
            q.ParamByName(QStringLiteral("ZNAK")).setString(QString(puvZnak));
            q.ParamByName(QStringLiteral("DOKLAD")).setInt64(h.doklad);
            q.ExecQuery();
        }
        {
            // Done for each write, even when no line has a job order now, because the stored
            // version may have had one.
            db::Query q(t.rok, QStringLiteral("delete from V022\n where (Zdroj = :Zdroj) and (Doklad = :Doklad)"));
            q.ParamByName(QStringLiteral("Zdroj")).setString(ZdrojDokladu(puvZnak));
            q.ParamByName(QStringLiteral("Doklad")).setInt64(KlicDokladu(h.kniha, h.doklad));
            t.Proved(q);
        }

        // The lines as stored: numbered 1..n, each with its identity (the
        // payment rows carry it), accounts that are numbers.
        std::vector<RadekPokladny> radky = d.radky();
        // The numbers close the gaps of removed lines: three lines numbered 1, 3 and 4 are stored
        // as 1, 2 and 3. An existing identity is kept, as it ties the line to its payment. An
        // invoice kind without a number is cleared, so that the later steps treat the line as
        // paying none.
        for (size_t i = 0; i < radky.size(); ++i) {
            RadekPokladny& r = radky[i];
            r.radek = int(i) + 1;
            if (r.guid.trimmed().isEmpty()) r.guid = QUuid::createUuid().toString(QUuid::WithoutBraces);
            r.ucet = ucetRadku(r.ucet);
            if (r.zap.isEmpty()) r.zap = QStringLiteral("N");
            if (!r.faktura) r.typFakt.clear();
        }
        // The head goes in before the lines, with its number, sign and accounting date final;
        // everything below reads them from `h`.
        vlozHlavu(t, h, s, p);
        PrikazyRadku prikazy(t);
        TypyDPH typy(t.rok);
        std::optional<ZauctovaniPokladny> denik;
        // The journal object is made only when the write posts, and after `h` has its final
        // number, from which it forms its key.
        if (zauctovat) denik.emplace(t.rok, h, d.nastaveni().sazby, p.cu);
        for (const RadekPokladny& r : radky) {
            vlozRadek(prikazy.h026, h, r);
            if (denik) denik->Radek(r);
            if (platiFakturu(r)) {
                // The payment row exists only in an open next year, while the history entry is
                // written into this year in either case.
                if (t.dalsiRok) vlozUhraduDalsiRok(*t.dalsiRok, h, r, p);
                vlozHistoriiUhrady(t, h, r, s, p);
            }
            if (p.jednoduche) vlozH042(prikazy.h042, h, r);
            // A job order of 0 is stored in the line but gets no V022 row.
            if (r.zakazka && *r.zakazka > 0) vlozV022(t, prikazy.v022, h, r, typy);
        }
        vlozH080(t.rok, h, s, p);
        // The rows gathered from all lines are written now, together with the journal's own
        // history text.
        if (denik) denik->Zapis((s.nova ? QStringLiteral("zápis") : QStringLiteral("oprava")) + QStringLiteral(" dokladu "));
        // The cost allocations of the document (keyed by the source 'P' + its
        // sign and the key number) come with the real-estate module.
        if (t.dalsiRok) prenesPocatecniStav(t.rok, *t.dalsiRok, h.kniha);

        // The model takes over the assigned number, the line numbers, identities and accounts.
        // Without it a second save would give the lines new identities and lose the link to their
        // payments.
        d.Nacti(h, radky);
        v.znak = h.znak;
        v.doklad = h.doklad;
        return v;
    } catch (...) {
        // The number taken and the rounding line must not remain in the entry, or the next attempt
        // would start from a document that was not stored. The exception goes on, so the caller
        // learns of the failure.
        d.Nacti(hlavaPred, radkyPred);
        throw;
    }
}

// Book 3, sign P, document 25 gives "3++P++25"; KlicZOznaceni reads the same form back, so the two
// must change together.
QString KliceDokladu(int kniha, QChar znak, int64_t doklad)
{
    return QString::number(kniha) + QStringLiteral("++") + znak + QStringLiteral("++") + QString::number(doklad);
}

// Only describes the write; nothing runs until the operation is performed. `d` and `v` are
// captured by reference and must live until then, while `s` and `p` are copied.
TUkonKnihy UkonZapisu(doklad::TPokladniDoklad& d, const StavZapisu& s, const ParametryZapisu& p, bool dalsiRok,
                      VysledekZapisu& v)
{
    TUkonKnihy u;
    u.zmena = s.nova ? QStringLiteral("Nová položka") : QStringLiteral("Oprava položky");
    u.rutina = QStringLiteral("TFormU14.ZapisData");
    u.zprava = QStringLiteral("Při zápisu došlo k chybě !");
    u.dalsiRok = dalsiRok;
    // The keys are read through a function because a new document has no number before the work;
    // `v` is filled by `prace`.
    u.klicePoPraci = [&d, &v] { return KliceDokladu(d.hlava().kniha, v.znak, v.doklad); };
    u.prace = [&d, &v, s, p](TTransakceKnihy& t) {
        // Assigned before the next step, which needs the number and sign just stored.
        v = ZapisPokladniDoklad(t, d, s, p);
        // What is stored now is what the next correction of the model starts from.
        if (!d.stavNacteni.empty()) PrectiStavDokladu(t.rok, d, d.hlava().kniha, v.znak, v.doklad);
    };
    // A correction goes over nothing another workstation wrote since the read.
    if (!s.nova) u.hlidaneRadky = d.stavNacteni;
    return u;
}

// Records the head and line rows as they stand in the database, so that a later correction can
// tell whether someone changed them in between. It replaces the earlier record: afterwards
// stavNacteni has two entries, first H025 and then H026, both under the document's key.
void PrectiStavDokladu(db::Transaction& t, doklad::TPokladniDoklad& d, int kniha, QChar znak, int64_t doklad)
{
    const QStringList klice{QStringLiteral("KNIHA"), QStringLiteral("ZNAK"), QStringLiteral("DOKLAD")};
    const QVariantList hodnoty{kniha, QString(znak), qlonglong(doklad)};
    const QString denik = KliceDokladu(kniha, znak, doklad);
    d.stavNacteni.clear();
    for (const char* tabulka : {"H025", "H026"})
        d.stavNacteni.push_back(PrectiStavRadku(t, QLatin1String(tabulka), klice, hodnoty, denik, QStringLiteral("H025")));
}

// Performs the write and keeps the entry usable after a failure. ZapisPokladniDoklad restores the
// model when it throws itself, but a failure after it has returned needs the copies made here.
TVysledekUkonu ProvedZapis(TProvadecUkonu& provadec, doklad::TPokladniDoklad& d, const StavZapisu& s,
                           const ParametryZapisu& p, bool dalsiRok, VysledekZapisu* vysledek)
{
    const HlavaPokladny hlavaPred = d.hlava();
    const std::vector<RadekPokladny> radkyPred = d.radky();
    VysledekZapisu v;
    // Kept apart from head and lines because the work renews this record as well; a retry has to
    // be compared with what the user first read.
    const std::vector<TStavRadku> stavPred = d.stavNacteni;
    // The key given here is that of the document before the write: a correction goes by its stored
    // sign, and a new document still has the number of the entry, not the assigned one.
    const TVysledekUkonu r = provadec.Proved(UkonZapisu(d, s, p, dalsiRok, v), QStringLiteral("H025"),
                                             KliceDokladu(hlavaPred.kniha, s.nova ? hlavaPred.znak : s.puvZnak, hlavaPred.doklad));
    // The work may have completed the model before the commit failed: the
    // entry stays as the user left it.
    if (!r.hotovo()) {
        // All three go back together. The caller's result is filled in only on success, so after a
        // failure `vysledek` keeps its earlier value.
        d.Nacti(hlavaPred, radkyPred);
        d.stavNacteni = stavPred;
    }
    else if (vysledek) *vysledek = v;
    return r;
}

} // namespace pokl

namespace pokl {

// The form shown to the user, such as "3-P-25"; the form with "++" is the one made for reading
// back.
QString KlicPokladny::nazev() const
{
    return QString::number(kniha) + QLatin1Char('-') + znak + QLatin1Char('-') + QString::number(doklad);
}

// Takes a mark apart at its two "++". "3++P++25" gives book 3, then "P++25" gives the sign P and
// number 25. A text without "++" returns the default key, so a malformed mark raises no error.
KlicPokladny KlicZOznaceni(const QString& oznaceni)
{
    KlicPokladny k;
    const int i = oznaceni.indexOf(QStringLiteral("++"));
    if (i < 0) return k;
    bool ok = false;
    k.kniha = oznaceni.left(i).trimmed().toInt(&ok);
    // Book 0 stands for a part that is not a number; the rest of the mark is still read.
    if (!ok) k.kniha = 0;
    const QString zbytek = oznaceni.mid(i + 2);
    // The first character is the sign, in upper case, so "3++p++25" gives the same key as with
    // "P".
    if (!zbytek.isEmpty()) k.znak = zbytek.at(0).toUpper();
    const int j = zbytek.indexOf(QStringLiteral("++"));
    // Without the second "++", or with something other than a number behind it, the document
    // number is 0.
    k.doklad = j < 0 ? 0 : jakoCislo(zbytek.mid(j + 2));
    return k;
}

// Returns the reason why a document cannot be cancelled, and an empty text when it can. Both signs
// of a finished cancellation are required, the zero amount and the prefix that UkonStorna writes,
// so a document of 0,00 with an ordinary text is not taken for cancelled. Registration in EET
// stops receipts only.
QString OdmitnutiStorna(const KlicPokladny& k, Currency castka, const QString& popis, bool eet)
{
    if (castka.isZero() && popis.startsWith(QLatin1String("*STORNO*")))
        return QStringLiteral("Pokladní doklad ") + k.nazev() + QStringLiteral(" již byl vystornován !");
    if (k.znak == QLatin1Char('P') && eet) return QStringLiteral("Doklad byl zapsán do EET, storno nelze provést !");
    return {};
}

// A cancelled document keeps its number and its rows: the amounts become 0 and the text gets a
// prefix, so the series has no gap. Head and lines are copied into the operation, which therefore
// does not depend on `d` any more and still knows the original amounts for the histories.
TUkonKnihy UkonStorna(const doklad::TPokladniDoklad& d, bool jednoduche, int cu, bool dalsiRok)
{
    const HlavaPokladny h = d.hlava();
    const std::vector<RadekPokladny> radky = d.radky();
    const KlicPokladny k{h.kniha, h.znak, h.doklad};
    TUkonKnihy u;
    u.zmena = QStringLiteral("STORNO pokladního dokladu");
    u.klice = k.nazev();
    u.rutina = QStringLiteral("TFormU14.btnZrusitClick");
    u.kliceChyby = [n = k.nazev()] { return n; };
    u.zprava = QStringLiteral("STORNO pokladního dokladu se nepovedlo zapsat !");
    u.dalsiRok = dalsiRok;
    u.prace = [h, radky, jednoduche, cu](TTransakceKnihy& t) {
        // The prefix takes 9 of the 40 characters, so 31 are left of the original text.
        // OdmitnutiStorna recognises the document by its beginning.
        const QString popis = (QStringLiteral("*STORNO* ") + h.popis).left(40);
        if (t.dalsiRok) smazUhradyDalsihoRoku(t.rok, *t.dalsiRok, h.kniha, h.znak, h.doklad);
        {
            // The VAT and control-statement periods are cleared along with the amounts, the
            // document counts as not posted, and BP becomes 'A', where a write stores 'N'.
            db::Query q(t.rok, QStringLiteral("UPDATE H025 SET\n  POPIS     = :POPIS,\n  CASTKA    = 0,\n  CASTKADPH = 0,\n"
                                              "  VALUTYC   = 0,\n  OBDOBIDPH = 0,\n  OBDOBIKH  = 0,\n  DatumUc = null,\n"
                                              "  BP        = 'A'\n")
                                   + kKlic);
            q.ParamByName(QStringLiteral("POPIS")).setString(popis);
            nastavKlic(q, h.kniha, h.znak, h.doklad);
            q.ExecQuery();
            // The head must exist; if it was deleted meanwhile, the exception ends the work before
            // any history claims a cancellation.
            if (q.RowsAffected() == 0)
                throw TChybaKnihy(QString(), QStringLiteral("cash document %1 not found").arg(h.doklad));
        }
        {
            db::Query q(t.rok, QStringLiteral("UPDATE H026 SET\n  POPIS     = :POPIS,\n  KCBD      = 0,\n  KCDPH     = 0,\n"
                                              "  VALUTY    = 0\n")
                                   + kKlic);
            q.ParamByName(QStringLiteral("POPIS")).setString(popis);
            nastavKlic(q, h.kniha, h.znak, h.doklad);
            q.ExecQuery();
        }
        const QString mena = menaDokladu(h);
        // The amounts come from the copies made before the cancellation, as the stored lines are
        // already 0 by now.
        for (const RadekPokladny& r : radky) {
            if (!platiFakturu(r)) continue;
            const QString tabulka = r.typFakt == QLatin1String("FP") ? QStringLiteral("H072") : QStringLiteral("H074");
            QString text = QStringLiteral("storno úhrady - pokladní doklad ") + QString::number(h.kniha) + QLatin1Char('-')
                           + h.znak + QLatin1Char('-') + QString::number(h.doklad) + QStringLiteral(" částka ")
                           + format::formatN(r.kcbd, 12) + QStringLiteral(" ze dne ")
                           + h.datum.toString(QStringLiteral("dd.MM.yyyy"));
            if (mena != QLatin1String("CZK")) text += QStringLiteral(" / ") + format::formatN(r.valuty, 12) + QLatin1Char(' ') + mena;
            // The invoice's history is written in this year and, when it is open, also in the
            // next; t.dalsiRok is null otherwise and is skipped.
            for (db::Transaction* tr : {&t.rok, t.dalsiRok}) {
                if (!tr) continue;
                db::Query q(*tr, QStringLiteral("INSERT INTO %1 (FAKTURA,TEXT,CU)  VALUES (:FAKTURA,:TEXT,:CU)").arg(tabulka));
                q.ParamByName(QStringLiteral("FAKTURA")).setInt64(*r.faktura);
                q.ParamByName(QStringLiteral("TEXT")).setString(text.left(80));
                q.ParamByName(QStringLiteral("CU")).setInteger(cu);
                q.ExecQuery();
            }
        }
        // With `jednoduche` the H042 rows stay with zero amounts, like the document itself.
        // Otherwise the journal rows are deleted, and the H079 entry is what remains to tell of
        // it.
        if (jednoduche) {
            db::Query q(t.rok, QStringLiteral("UPDATE H042 SET\n  POZNAMKA  = substring(('*STORNO*' || POZNAMKA) from 1 for 50),\n"
                                              "  CASTKA    = 0,\n  DPH       = 0\n"
                                              " WHERE (KOD = :KOD) AND (TYP = :TYP) AND (DOKLAD = :DOKLAD)"));
            q.ParamByName(QStringLiteral("KOD")).setInteger(h.kniha);
            q.ParamByName(QStringLiteral("TYP")).setString(QString(h.znak));
            q.ParamByName(QStringLiteral("DOKLAD")).setInt64(h.doklad);
            q.ExecQuery();
        } else {
            smazZauctovani(t.rok, h.znak, h.kniha, h.doklad);
            db::Query q(t.rok, QStringLiteral("insert into H079 (Zdroj,Doklad,Text,CU)\n  values (:Zdroj,:Doklad,:Text,:CU)"));
            q.ParamByName(QStringLiteral("Zdroj")).setString(ZdrojDokladu(h.znak));
            q.ParamByName(QStringLiteral("Doklad")).setInt64(KlicDokladu(h.kniha, h.doklad));
            q.ParamByName(QStringLiteral("Text")).setString(QStringLiteral("Storno zaúčtování při stornu pokladního dokladu"));
            q.ParamByName(QStringLiteral("CU")).setInteger(cu);
            q.ExecQuery();
        }
        // Default values are enough here: vlozH080 reads the user from `p`, and the given text
        // takes the place of the wording by `s`. The row records the amount from before the
        // cancellation.
        StavZapisu s;
        ParametryZapisu p;
        p.cu = cu;
        vlozH080(t.rok, h, s, p, QStringLiteral("storno dokladu"));
    };
    return u;
}

// Deletes the marked documents in one operation. The keys are copied into the work, so the
// caller's list may change afterwards, and an empty list deletes nothing.
TUkonKnihy UkonVymazu(const std::vector<KlicPokladny>& klice, bool jednoduche, const QString& popis)
{
    QStringList seznam;
    for (const KlicPokladny& k : klice) seznam << KliceDokladu(k.kniha, k.znak, k.doklad);
    TUkonKnihy u;
    u.zmena = QStringLiteral("TFormU14.mnuF8A6Click");
    u.popis = QStringLiteral("Výmaz dokladů");
    u.seznam = seznam.join(QLatin1Char(';'));
    u.rutina = QStringLiteral("TFormU14.mnuF8A6Click");
    u.zprava = QStringLiteral("Nepodařilo se provést výmaz ") + popis + QStringLiteral(" !");
    u.prace = [klice, jednoduche](TTransakceKnihy& t) {
        for (const KlicPokladny& k : klice) {
            if (jednoduche) {
                db::Query q(t.rok, QStringLiteral("delete from H042\n where Typ = :Typ\n   and Kod = :Kod\n   and Doklad = :Doklad"));
                q.ParamByName(QStringLiteral("Typ")).setString(QString(k.znak));
                q.ParamByName(QStringLiteral("Kod")).setInteger(k.kniha);
                q.ParamByName(QStringLiteral("Doklad")).setInt64(k.doklad);
                q.ExecQuery();
            }
            // The lines go before their head. A key that is no longer stored matches no row and is
            // passed over without an error.
            for (const char* tab : {"H026", "H025"}) {
                db::Query q(t.rok, QStringLiteral("delete from %1\n where Kniha = :Kniha\n   and Znak = :Znak\n   and Doklad = :Doklad")
                                       .arg(QLatin1String(tab)));
                q.ParamByName(QStringLiteral("Kniha")).setInteger(k.kniha);
                q.ParamByName(QStringLiteral("Znak")).setString(QString(k.znak));
                q.ParamByName(QStringLiteral("Doklad")).setInt64(k.doklad);
                q.ExecQuery();
            }
        }
    };
    return u;
}

// Switches the posted state to the opposite of what `s` shows: a document with a valid datumUc is
// unmarked, one without it is marked. The journal itself stays untouched; it is read to refuse a
// mark that would contradict it.
TUkonKnihy UkonZauctovano(const StavDokladu& s, int cu)
{
    const bool zauctovat = !s.datumUc.isValid();
    const QString stav = zauctovat ? QStringLiteral("A") : QStringLiteral("N");
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormU14.mnuF8_A9Click");
    // The key is copied out of `s`, since the function may be called long after this one has
    // returned.
    u.kliceChyby = [k = s.klic] { return KliceDokladu(k.kniha, k.znak, k.doklad); };
    u.zprava = QStringLiteral("Nepodařilo se změnit stav zaúčtování pokladního dokladu -> ") + stav + QStringLiteral(" !");
    u.prace = [s, cu, zauctovat, stav](TTransakceKnihy& t) {
        // The flag says what the journal holds: posted only with the
        // document's journal rows, not posted only without them.
        db::Query j(t.rok, QStringLiteral("select count(*) from H052 where (ZDROJ = :ZDROJ) and (DOKLAD = :DOKLAD)"));
        j.ParamByName(QStringLiteral("ZDROJ")).setString(ZdrojDokladu(s.klic.znak));
        j.ParamByName(QStringLiteral("DOKLAD")).setInt64(KlicDokladu(s.klic.kniha, s.klic.doklad));
        j.ExecQuery();
        const bool vDeniku = j.field(0).AsInt64() > 0;
        j.Close();
        // Thrown before the update, so a refused change leaves both H025 and the history as they
        // were.
        if (zauctovat && !vDeniku)
            throw TChybaKnihy(QStringLiteral("Doklad nemá řádky v účetním deníku, nelze jej označit jako zaúčtovaný !"),
                              QStringLiteral("no journal rows"));
        if (!zauctovat && vDeniku)
            throw TChybaKnihy(QStringLiteral("Doklad má řádky v účetním deníku, nelze jej označit jako nezaúčtovaný !"),
                              QStringLiteral("journal rows exist"));
        db::Query q(t.rok, QStringLiteral("update H025 set\n  DatumUc = :DatumUc\n where Kniha = :Kniha\n   and Znak = :Znak\n"
                                          "   and Doklad = :Doklad"));
        // Marking uses the document's own date, as a posting write does; the invalid date of
        // unmarking is stored as NULL.
        datumNeboNull(q.ParamByName(QStringLiteral("DatumUc")), zauctovat ? s.datum : QDate());
        q.ParamByName(QStringLiteral("Kniha")).setInteger(s.klic.kniha);
        q.ParamByName(QStringLiteral("Znak")).setString(QString(s.klic.znak));
        q.ParamByName(QStringLiteral("Doklad")).setInt64(s.klic.doklad);
        q.ExecQuery();
        // Not a whole document, just the fields vlozH080 copies into the history; a field added
        // there has to be filled here too.
        HlavaPokladny h;
        h.kniha = s.klic.kniha;
        h.znak = s.klic.znak;
        h.doklad = s.klic.doklad;
        h.datum = s.datum;
        h.popis = s.popis;
        h.nazevDO = s.nazevDO;
        h.castka = s.castka;
        StavZapisu st;
        ParametryZapisu p;
        p.cu = cu;
        vlozH080(t.rok, h, st, p, QStringLiteral("změna stavu zaúčtování dokladu -> ") + stav);
    };
    return u;
}

} // namespace pokl

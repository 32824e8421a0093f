/*
 * Turns a job into a stock document and later records that document as the job's settlement. The
 * fill reads the job's head, posts the document's head and then appends the lines, either copied
 * from the job or as a single storage line; a refused line goes into a list of messages and does
 * not stop the fill. Before the document is written, the job has to be held in the same
 * transaction by an update that touches open jobs only. The settlement comes after the document's
 * row, because it reads date, numbers and amounts back from S021.
 */
#include "stock/pohyb/fakturacezakazky.h"
#include <QDateTime>
#include <QStringList>
#include <QVariant>
#include <exception>
#include "documents/pravidladph.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "production/tv001.h"
#include "production/vyuctovani.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "stock/doklady/odvozeni.h"
#include "stock/pohyb/kontextzapisu.h"

namespace stock::pohyb {

namespace fakturacezakazky_p {

// An unknown column and a null both read as an empty text, so a caller can't tell a misspelt
// column name from a missing value.
QString text(const db::Query& q, const char* pole)
{
    const int i = q.fieldIndex(QLatin1String(pole));
    return i < 0 || q.field(i).isNull() ? QString() : q.field(i).AsString().trimmed();
}

Currency castka(const db::Query& q, const char* pole)
{
    const int i = q.fieldIndex(QLatin1String(pole));
    return i < 0 || q.field(i).isNull() ? Currency() : q.field(i).AsCurrency();
}

// An invalid `v` clears the field, which is how ID and PROVZAK are emptied below. A column the
// table doesn't have is passed over silently, so tables with different columns can be filled by
// the same code.
void nastav(MemTable& t, const char* pole, const QVariant& v)
{
    const int i = t.fieldIndex(QLatin1String(pole));
    if (i < 0) return;
    if (!v.isValid()) t.field(i).Clear();
    else t.field(i).setValue(v);
}

Currency castkaPole(const MemTable& t, const char* pole)
{
    const int i = t.fieldIndex(QLatin1String(pole));
    return i < 0 || t.field(i).isNull() ? Currency() : t.field(i).AsCurrency();
}

// A line saved, or left out when the table's rules refuse it and named in
// `odmitnute`.
bool uloz(MemTable& r, const QString& co, QStringList* odmitnute)
{
    // A refusal can come as a false result or as an exception; both end in the same message, so
    // one bad line doesn't break off the whole fill.
    QString proc;
    try {
        if (r.Post()) return true;
        proc = QStringLiteral("řádek nebyl přijat");
    } catch (const std::exception& e) {
        proc = QString::fromUtf8(e.what());
    }
    // The refused row has to be cancelled, or the table would stay in insert and the next line
    // would be written over its leftovers.
    if (r.state() != MemTable::State::Browse) r.Cancel();
    if (odmitnute) *odmitnute << co + QStringLiteral(": ") + proc;
    return false;
}

// The prices of a line without and with VAT from the one entered.
void cenyRadku(MemTable& r, Currency cena, Currency sazba, bool cenaSDph)
{
    using doklad::NaDesetinna;
    // `cena` is taken as it stands for the side it was entered on, and the other side is computed
    // to three decimals. A computation without a result gives zero.
    const Currency bez = cenaSDph ? doklad::CenaBezDane(cena, sazba, NaDesetinna(3)).value_or(Currency()) : cena;
    const Currency s = cenaSDph ? cena : doklad::CenaSDani(cena, sazba, NaDesetinna(3)).value_or(Currency());
    nastav(r, "PCENAP", QVariant::fromValue(bez));
    nastav(r, "PCENAPD", QVariant::fromValue(s));
}

} // namespace fakturacezakazky_p

namespace fz = fakturacezakazky_p;

int DnyUskladneni(const QDate& prijato, const QDate& datum)
{
    // A missing intake or document date gives 0 days, so the storage line comes out with quantity
    // 0 rather than being refused here.
    if (!prijato.isValid() || !datum.isValid()) return 0;
    const qint64 dny = prijato.daysTo(datum);
    // An intake on 10 March and a document of 15 March give 5, and the two dates exchanged give 5
    // as well.
    return int(dny < 0 ? -dny : dny);
}

bool NaplnZakazku(db::Transaction& tr, const ZadaniFakturaceZakazky& z, MemTable& h, MemTable& r, QStringList* odmitnute)
{
    db::Query a(tr, QStringLiteral("select A.Nazev as NazevDO, A.Nazev1, A.Nazev2, A.Ulice, A.Misto, A.PSC, A.Zeme, A.ICO, A.DIC,"
                                   "       A.DatPri, A.PocetPneu, A.Sazba, A.ProvZak"
                                   "  from V021 A"
                                   " where A.Zakazka = :Zakazka"));
    a.ParamByName(QStringLiteral("Zakazka")).setInt64(z.zakazka);
    a.ExecQuery();
    // Leaves before the first change, so `h` and `r` stay as they were when the job is unknown.
    if (a.Eof()) return false;
    // A head already in insert or edit is kept in that state; its earlier values survive where
    // nothing below sets them.
    if (h.state() == MemTable::State::Browse) h.Edit();
    fz::nastav(h, "ZAKAZKA", qlonglong(z.zakazka));
    fz::nastav(h, "OBJEDNAVKA", QStringLiteral("ZAK ") + QString::number(z.zakazka));
    fz::nastav(h, "CISLOOBJ", QStringLiteral("ZAK ") + QString::number(z.zakazka));
    for (const char* pole : {"NAZEVDO", "NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME"})
        fz::nastav(h, pole, fz::text(a, pole));
    for (const char* pole : {"ICO", "DIC"}) fz::nastav(h, pole, fz::text(a, pole).toUpper());
    fz::nastav(h, "PROVZAK", fz::text(a, "PROVZAK"));
    // A null intake becomes an invalid date, which DnyUskladneni counts as 0 days.
    const QDate prijato = a.field(a.fieldIndex(QStringLiteral("DATPRI"))).isNull()
                              ? QDate()
                              : a.field(a.fieldIndex(QStringLiteral("DATPRI"))).AsDateTime().date();
    // These values have to be taken before the query is closed; the storage branch below works
    // from the copies.
    const Currency pocetPneu = fz::castka(a, "POCETPNEU"), sazba = fz::castka(a, "SAZBA");
    a.Close();

    if (z.typZak == 3) {
        // one storage line: the days since the intake at the rate of all the tyres
        const int dny = DnyUskladneni(prijato, z.datum);
        const QString popis = QStringLiteral("skladování PNEU ") + pocetPneu.toString(0) + QStringLiteral(" ks");
        // The rate is per tyre and day, the line's price is per day for all of them: 4 tyres at
        // 2.00 give 8.00 a day, and 30 days make a quantity of 30 at 8.00.
        const Currency zaDen = sazba * pocetPneu;
        // The head's description is cut to 40 characters, while the line further down gets the
        // full text.
        fz::nastav(h, "POPIS", popis.left(40));
        fz::nastav(h, "MJ", QStringLiteral("dnů"));
        fz::nastav(h, "MNOZ", QVariant::fromValue(Currency::fromInt(dny)));
        fz::nastav(h, "SAZBA", QVariant::fromValue(zaDen));
        fz::nastav(h, "POCETPNEU", QVariant::fromValue(pocetPneu));
        // Takes back the PROVZAK set above for jobs in general; a storage job leaves it null.
        fz::nastav(h, "PROVZAK", QVariant());
        // The head is posted before the item is looked up, so it keeps its values even when the
        // line can't be made.
        h.Post();
        db::Query p(tr, QStringLiteral("select * from S010 where Cislo = :Cislo"));
        p.ParamByName(QStringLiteral("Cislo")).setString(TV001.Zak_CisPolV2.str().trimmed());
        p.ExecQuery();
        const QString cisloPolozky = TV001.Zak_CisPolV2.str().trimmed();
        if (p.Eof()) {
            // without its item the line could not be written: told, not left out unseen
            if (odmitnute) *odmitnute << popis + QStringLiteral(": položka ") + cisloPolozky + QStringLiteral(" není v číselníku položek");
            // Still true: the job exists and the head is filled, and the caller learns of the
            // missing line from `odmitnute`.
            return true;
        }
        if (r.state() == MemTable::State::Browse) r.Append();
        // The item's columns come first so that the job's own values set below replace them.
        KopirujZDotazu(r, p);
        const QString typD = fz::text(p, "TYPD");
        p.Close();
        // `typD` was read before the query closed. The item decides the VAT kind, the caller's
        // three rates decide the percentage.
        const Currency sazbaDPH = doklady::SazbaPodleTypD(typD, z.dph1, z.dph2, z.dph3);
        fz::nastav(r, "RADEK", 1);
        fz::nastav(r, "ZAKAZKA", qlonglong(z.zakazka));
        fz::nastav(r, "POPIS", popis);
        fz::nastav(r, "MNOZ", QVariant::fromValue(Currency::fromInt(dny)));
        fz::nastav(r, "MJ", QStringLiteral("dnů"));
        fz::nastav(r, "PCENA", QVariant::fromValue(zaDen));
        fz::nastav(r, "DCENA", QVariant::fromValue(zaDen));
        fz::nastav(r, "SAZBADPH", QVariant::fromValue(sazbaDPH));
        // PCENA and DCENA hold the daily price as entered; this adds the pair without and with
        // VAT, reading `zaDen` as the side that `cenaSDph` names.
        fz::cenyRadku(r, zaDen, sazbaDPH, z.cenaSDph);
        fz::uloz(r, popis, odmitnute);
        return true;
    }
    h.Post();

    // The aliases keep the prices of the item and the stock card apart from the job line's own
    // PCENA and PCENAD, which are read below. The left joins let a line through even if its item
    // or card is gone. The TypPol filter also keeps out the 'X' line that ZapisVyuctovaniZakazky
    // writes.
    db::Query q(tr, QStringLiteral("select C.Druh, C.Sk, C.KatSlev, C.Typ1, C.Typ2, C.Stat1, C.Vaha, C.Objem, C.Cena as S010Cena, B.*,"
                                   "       D.Zust as MZust, D.Cena as MCena, D.PoslPrumC as MPrumCena, D.PCena as MPCena, D.PCenaD as MPCenaD,"
                                   "       D.KZust as MKzust, D.PNZust as MPNZust,"
                                   "       A.DatPri, A.PocetPneu, A.Sazba"
                                   "  from V022 B left join V021 A on A.Zakazka = B.Zakazka"
                                   "              left join S010 C on C.Cislo = B.Cislo"
                                   "              left join S011 D on D.Cislo = B.Cislo and D.Sklad = B.Sklad"
                                   " where B.Zakazka = :Zakazka"
                                   "   and TypPol in ('1','2','3')"
                                   " order by B.Radek, B.ID"));
    q.ParamByName(QStringLiteral("Zakazka")).setInt64(z.zakazka);
    q.ExecQuery();
    int radek = 0;
    for (; !q.Eof(); q.Next()) {
        // A row already in insert is used for the line; otherwise a new one is appended.
        if (r.state() != MemTable::State::Insert) r.Append();
        KopirujZDotazu(r, q);
        // a job line has no id of a stock line, nor a stock warehouse of 0
        fz::nastav(r, "ID", QVariant());
        // A null warehouse reads as zero here too, so it also becomes warehouse 1.
        if (fz::castkaPole(r, "SKLAD").isZero()) fz::nastav(r, "SKLAD", 1);
        fz::nastav(r, "RADEK", ++radek);
        fz::nastav(r, "ZAKAZKA", qlonglong(z.zakazka));
        // the rate of the line's VAT kind; the prices stay the job's
        const Currency sazbaDPH = doklady::SazbaPodleTypD(fz::text(q, "TYPD"), z.dph1, z.dph2, z.dph3);
        fz::nastav(r, "SAZBADPH", QVariant::fromValue(sazbaDPH));
        // Unlike the storage line, nothing is computed between the two sides: both prices come
        // from the job, and `cenaSDph` just selects which of them stands as the entered price in
        // PCENA and DCENA.
        const Currency pcena = fz::castka(q, "PCENA"), pcenad = fz::castka(q, "PCENAD");
        fz::nastav(r, "PCENA", QVariant::fromValue(z.cenaSDph ? pcenad : pcena));
        fz::nastav(r, "DCENA", QVariant::fromValue(z.cenaSDph ? pcenad : pcena));
        fz::nastav(r, "PCENAP", QVariant::fromValue(pcena));
        fz::nastav(r, "PCENAPD", QVariant::fromValue(pcenad));
        const QString co = fz::text(q, "CISLO");
        // the next line takes the number of one left out
        if (!fz::uloz(r, co, odmitnute)) --radek;
    }
    // A job without goods lines also ends here, with a filled head and no rows.
    return true;
}

bool DrzOtevrenouZakazku(db::Transaction& tr, int64_t zakazka)
{
    // Setting DATPRE to itself changes no data, but the update takes the row for this transaction,
    // which a plain select would not do. A second settlement of the same job then can't pass this
    // point unnoticed. It has to run in the transaction that later writes the settlement, since
    // the hold ends with it.
    db::Query z(tr, QStringLiteral("update V021 set DATPRE = DATPRE where ZAKAZKA = :Z and DATPRE is null"));
    z.ParamByName(QStringLiteral("Z")).setInt64(zakazka);
    z.ExecQuery();
    // No affected row means either a settled job or an unknown one; the caller gets the same
    // answer for both.
    return z.RowsAffected() > 0;
}

bool FakturujeZakazku(int druhZap, int64_t cisFaZak)
{
    // In a correction the job number decides: zero means that the corrected sale came from no job.
    return druhZap == RezimFakturaceZakazky || (druhZap == RezimOprava && cisFaZak > 0);
}

QString ZpravaUzavreneZakazky(int64_t zakazka)
{
    return QStringLiteral("Zakázka %1 je již uzavřena !").arg(zakazka);
}

// Needs the document's row already present in `k.tr`. Works in three steps: the head in S091, the
// settlement line in V022, and last the stamp on the job through ZapisVyuctZak, all in the
// caller's transaction, so they stand or fall together.
void ZapisVyuctovaniZakazky(KontextZapisu& k)
{
    MemTable& h = k.p.S091;
    h.First();
    const int64_t doklad = h.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
    // the document as the writer composed it
    db::Query d(k.tr, QStringLiteral("select DATUM, FAKTURA, VYPIS, KCCELC from S021 where DOKLAD = :D"));
    d.ParamByName(QStringLiteral("D")).setInt64(doklad);
    d.ExecQuery();
    // The stored row has precedence. Without it, or with a null in it, date and total fall back to
    // the head in memory, while invoice and statement become 0.
    const QDate datum = d.Eof() || d.field(0).isNull() ? h.FieldByName(QStringLiteral("DATUM")).AsDate() : d.field(0).AsDateTime().date();
    const int64_t faktura = d.Eof() || d.field(1).isNull() ? 0 : d.field(1).AsInt64();
    const int64_t vypis = d.Eof() || d.field(2).isNull() ? 0 : d.field(2).AsInt64();
    const Currency kcCelC = d.Eof() || d.field(3).isNull() ? fz::castkaPole(h, "KCCELC") : d.field(3).AsCurrency();
    d.Close();

    const QString danDokl = k.s.S003.DanDokl.str().trimmed();
    // Any other setting leaves the way of settlement empty, and `v.typVy` below is then a null
    // character.
    const QString typVy = danDokl == u"1" ? QStringLiteral("F") : danDokl == u"2" ? QStringLiteral("H") : QString();
    if (h.state() == MemTable::State::Browse) h.Edit();
    fz::nastav(h, "TYPVY", typVy);
    fz::nastav(h, "DATPRE", QDateTime(datum, QTime(0, 0)));
    fz::nastav(h, "KCSKUT", QVariant::fromValue(kcCelC));
    h.Post();

    // The job number comes from the state of the writing, not from the head's ZAKAZKA.
    const int64_t zakazka = k.s.cisFaZak;
    vyuctovani::Vyuctovani v;
    v.zakazka = zakazka;
    v.hlava = vyuctovani::HlavaZakazky(k.tr, zakazka);
    v.datPre = datum;
    v.ceny.kccelc = kcCelC;
    v.typVy = typVy.isEmpty() ? QChar() : typVy.at(0);
    v.provZak = h.TextPole(QStringLiteral("PROVZAK"));
    v.technik = v.hlava.value(QStringLiteral("TECHNIK")).toString().trimmed();
    v.typZak = k.s.typZak;
    v.cu = TH002.CU;
    // the job's settlement line: the document that settled it
    db::Query r(k.tr, QStringLiteral("INSERT INTO V022 (ZAKAZKA,TYPPOL,POPIS,MNOZ,PCENA,PCENAD,ZDROJ,DOKLAD,RADEK,DATUM)\n"
                                     "  VALUES (:ZAKAZKA,'X',:POPIS,1,:PCENA,:PCENAD,'SD',:DOKLAD,1,:DATUM)"));
    // Stays zero when the document has no row or the sum is null.
    Currency zaklad;
    {
        // The line's price without VAT is the sum of the document's base columns, whereas PCENAD
        // takes the total `kcCelC`. The block ends the reading query before the insert runs.
        db::Query s(k.tr, QStringLiteral("select KCND + KCBD1 + KCBD2 + KCBD3 + KCBD10 + KCBD11 + KCBD12 + KCBD13 + KCBD14"
                                         "  from S021 where DOKLAD = :D"));
        s.ParamByName(QStringLiteral("D")).setInt64(doklad);
        s.ExecQuery();
        if (!s.Eof() && !s.field(0).isNull()) zaklad = s.field(0).AsCurrency();
    }
    r.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(zakazka);
    r.ParamByName(QStringLiteral("POPIS")).setString(QStringLiteral("Vyúčtování zakázky"));
    r.ParamByName(QStringLiteral("PCENA")).setCurrency(zaklad);
    r.ParamByName(QStringLiteral("PCENAD")).setCurrency(kcCelC);
    r.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    r.ParamByName(QStringLiteral("DATUM")).setDate(datum);
    r.ExecQuery();
    // Runs last, with the job's head as read before, and passes 0 for an invoice or statement the
    // document doesn't have.
    vyuctovani::ZapisVyuctZak(k.tr, v, faktura, vypis);
}

} // namespace stock::pohyb

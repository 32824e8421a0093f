// Writing and cancelling a journal document (see sluzbadeniku.h).
#include "accounting/sluzbadeniku.h"
#include "accounting/uhradydeniku.h"
#include "accounting/zauctovani.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "shared/records/fields.h"
#include "shared/records/tu001.h"

using namespace denik;

QString TSluzbaDeniku::DotazDokladu()
{
    return QStringLiteral("select Zdroj, Doklad, max(Obdobi) as Obdobi, max(Datum) as Datum, sum(Kc) as Kc, max(Radek) as Radek, "
                          "count(1) as PocetRad from H052 group by 1,2");
}

// The query is built on the transaction, so `tr_` has to be declared before `q_` in the class:
// members are constructed in that order and destroyed in reverse, the query going before its
// transaction.
TSluzbaDeniku::TPocetDokladu::TPocetDokladu(db::Database& databaze)
    : tr_(std::make_unique<db::Transaction>(databaze, db::Transaction::ReadOnly)),
      q_(std::make_unique<db::Query>(*tr_, QStringLiteral("select count(1) as Pocet from H052 where Radek = 1")))
{
}

TSluzbaDeniku::TPocetDokladu::~TPocetDokladu() = default;

// Counts lines numbered 1 instead of grouping the whole journal, which equals the number of
// documents as long as a document has exactly one line with Radek 1.
int TSluzbaDeniku::TPocetDokladu::Spocti()
{
    q_->ExecQuery();
    const int n = q_->field(0).AsInteger();
    // The result is read out before the close, and the closed query can be executed again by
    // another call on the same object.
    q_->Close();
    return n;
}

QString TSluzbaDeniku::DotazPolozek()
{
    return QStringLiteral("select * from H052");
}

QString TSluzbaDeniku::PoradiPolozek()
{
    return QStringLiteral("ZDROJ,DOKLAD,RADEK");
}

QString TSluzbaDeniku::ObnovaDokladu()
{
    return QStringLiteral("SELECT * FROM H052 WHERE (ZDROJ = :OLD_ZDROJ) AND (DOKLAD = :OLD_DOKLAD)");
}

// The key adds RADEK to the one in ObnovaDokladu, so this refresh reaches a single line where that
// one returns all lines of the document.
QString TSluzbaDeniku::ObnovaPolozky()
{
    return QStringLiteral("SELECT * FROM H052 WHERE (ZDROJ = :OLD_ZDROJ) AND (DOKLAD = :OLD_DOKLAD) AND (RADEK = :OLD_RADEK)");
}

void TSluzbaDeniku::NactiRadky(MemTable& radky, const QString& zdroj, int64_t doklad)
{
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("SELECT * FROM H052\n WHERE (ZDROJ = :ZDROJ) AND (DOKLAD = :DOKLAD)\n order by Radek"));
    q.ParamByName(QStringLiteral("ZDROJ")).setString(zdroj);
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    q.ExecQuery();
    NaplnZDotazu(radky, q);
}

TSluzbaDeniku::TUcetVypisu TSluzbaDeniku::UcetVypisu(int kod)
{
    TUcetVypisu u;
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::Query b(t, QStringLiteral("select UCET, MENA, POCSTAV, POCSTAV_CM from HC03 where KOD = :KOD"));
    b.ParamByName(QStringLiteral("KOD")).setInteger(kod);
    b.ExecQuery();
    // An unknown code returns the struct untouched: `nalezen` false, empty texts and default
    // balances. Callers have to test `nalezen`, because an existing account may have the same
    // empty values.
    if (b.Eof()) return u;
    u.nalezen = true;
    u.ucet = b.FieldByName(QStringLiteral("UCET")).AsString().trimmed();
    u.mena = b.FieldByName(QStringLiteral("MENA")).AsString().trimmed();
    // A NULL balance is skipped and leaves the default Currency in place, so a missing opening
    // balance is not told apart from a default one.
    if (!b.FieldByName(QStringLiteral("POCSTAV")).isNull()) u.pocStav = b.FieldByName(QStringLiteral("POCSTAV")).AsCurrency();
    if (!b.FieldByName(QStringLiteral("POCSTAV_CM")).isNull()) u.pocStavCM = b.FieldByName(QStringLiteral("POCSTAV_CM")).AsCurrency();
    return u;
}

std::optional<QString> TSluzbaDeniku::MenaUctu(int64_t kod)
{
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("select Mena from HC03 where Kod = :Kod"));
    q.ParamByName(QStringLiteral("Kod")).setInt64(kod);
    q.ExecQuery();
    // No value means the account is not in the list; an account with a blank currency still gives
    // a string. The text is returned as read, without the trimming that UcetVypisu does.
    if (q.Eof()) return std::nullopt;
    return q.FieldByName(QStringLiteral("MENA")).AsString();
}

QString TSluzbaDeniku::NazevPartneraFaktury(bool vydane, int64_t faktura)
{
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::Query q(t, vydane ? QStringLiteral("select Nazev  from H021 where Faktura = :Faktura")
                          : QStringLiteral("select Nazev  from H023 where Faktura = :Faktura"));
    q.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
    q.ExecQuery();
    // Upper case suits the `upper(Nazev)` comparison in DotazFakturPartnera, where this name can
    // serve as NAZEV. An invoice with a blank name gives the same empty result as an invoice that
    // does not exist.
    return q.Eof() ? QString() : q.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed().toUpper();
}

QString TSluzbaDeniku::DotazAnalytikStrediska()
{
    return QStringLiteral("SELECT * FROM HC52 WHERE STRED = :STRED");
}

QString TSluzbaDeniku::DotazVykonuStrediska()
{
    // The left join keeps an output of the centre that has no row in HC53; its Nazev is then NULL.
    return QStringLiteral("select A.*, B.Nazev from HC54 A left join HC53 B on B.Vykon = A.Vykon where A.Stred = :STRED order by A.Vykon");
}

QString TSluzbaDeniku::DotazFakturPartnera(bool vydane)
{
    // The name is upper-cased under the Czech collation, so the bound NAZEV must be in upper case
    // already. The date limit is strict: an invoice issued exactly 730 days ago is left out, one
    // issued 729 days ago is listed, and one without an issue date never matches.
    return QStringLiteral("select Faktura,Nazev,DatVyst,DatSplat,FormaUhr,KcCelC,KcZapl,DatZapl,VarSym,Znak,DIC  from ")
           + (vydane ? QStringLiteral("H021") : QStringLiteral("H023"))
           + QStringLiteral(" where (upper(Nazev collate PXW_CSY) = :NAZEV)   and (Faktura <> :FAKTURA)"
                            "   and (DatVyst > (current_date - 730))");
}

QString TSluzbaDeniku::DotazPredkontaci()
{
    // Templates whose Dp has no row in UC21 stay in the list, with PU NULL, thanks to the left
    // join.
    return QStringLiteral("select A.Cislo, A.Popis, A.UcetPol, A.Dp, A.Stred, A.Anal, A.Vykon, C.PU  from S010 A "
                          "left join UC21 C on C.Dp = A.Dp where A.Druh = '4' order by A.Cislo");
}

QString TSluzbaDeniku::DotazDruhuPohybu()
{
    return QStringLiteral("select DP,NAZEVDP,ZNAK,DAN from UC11 order by DP");
}

// The posted year is an archive year with the next year's database connected:
// the writer then repeats there what a payment changes.
bool TSluzbaDeniku::ZrcadliDalsiRok() const
{
    return DalsiRokOtevren(TU001.Rok);
}

// The steps depend on their order. The number must exist before the source book and the rows use
// it, old next-year payments are found through the old journal rows and so go before those are
// replaced, and the account balance is carried over once the turnovers have changed. Nothing is
// committed here: the caller's transactions decide whether the whole write holds.
void TSluzbaDeniku::Zapis(TTransakceKnihy& t, TZapisDokladu& d) const
{
    // Checked before the first statement, so an empty document neither takes a number nor touches
    // the source book.
    if (d.U052.IsEmpty())
        throw TChybaKnihy(QStringLiteral("Nejsou zadány žádné položky, doklad není možné zapsat !"),
                          QStringLiteral("the document has no lines"));
    // A new general document gets its number now, reserved in this transaction:
    // a write that rolls back leaves the number free again.
    if (d.nova && d.typDok >= TypObecny1 && d.typDok <= TypObecny3) {
        // The three general document types have a series book each; together with the source code
        // it selects the series that DalsiCislo draws from.
        const int kniha = d.typDok == TypObecny1 ? TU001.KnihaU1 : d.typDok == TypObecny2 ? TU001.KnihaU2 : TU001.KnihaU3;
        db::Query q(t.rok);
        const int64_t cislo = DalsiCislo(d.zdroj, kniha, true, q, &d.navrhDalsiho);
        // Zero and negative results both stop the write, but zero alone carries a text for the
        // user about the missing series; a negative one leaves the user's message empty.
        if (cislo <= 0)
            throw TChybaKnihy(cislo == 0 ? QStringLiteral("Není nastavena číselná řada - zkontrolujte nastavení") : QString(),
                              QStringLiteral("no number of the series ") + d.zdroj);
        d.doklad = cislo;
    }
    // zapisUhradu replaces next-year records by the identity of the rows now present. A line
    // dropped from the document would leave its old payment behind, so the records of all stored
    // rows are removed first. Bank statements do the same inside zapisZdroj.
    if (!d.nova && d.typDok == TypObecny3 && t.dalsiRok) vymazUhradyDalsiRok(t, d.zdroj, d.doklad);
    zapisZdroj(t, d);
    zapisRadky(t, d);
    // Both years or neither: the next year's opening balance of the account follows the statement.
    if (t.dalsiRok && d.typDok == TypBanka) prenesZustatekUctu(t.rok, *t.dalsiRok, d.doklad / 10000);
}

// What the document sets in its source book: the bank account's turnovers and
// statement number, the cash document's posting date and history, the
// invoice's posted mark and history.
void TSluzbaDeniku::zapisZdroj(TTransakceKnihy& t, TZapisDokladu& d) const
{
    db::Transaction& tr = t.rok;
    const bool dalsi = t.dalsiRok;
    const MemTable& U051 = d.U051;
    const QDate datum = U051.FieldByName(QStringLiteral("DATUM")).AsDate();
    const int32_t obdobi = U051.FieldByName(QStringLiteral("OBDOBI")).AsInteger();
    switch (d.typDok) {
    case TypBanka: {
        const bool cizi = !zapisText(U051, "MENA").isEmpty() && zapisText(U051, "MENA") != QLatin1String("CZK");
        QString sql = QStringLiteral("UPDATE HC03 SET\n");
        // The statement counter moves only for a new statement; rewriting an older one must not
        // set it back.
        if (d.nova) sql += QStringLiteral("  VYPIS = :VYPIS,\n");
        if (cizi) sql += QStringLiteral("  CR_CM = CR_CM + :CR_CM,\n  DB_CM = DB_CM + :DB_CM,\n");
        sql += QStringLiteral("  CR = CR + :CR,\n  DB = DB + :DB\n WHERE KOD = :KOD");
        db::Query q(tr, sql);
        // A statement's number joins the account code and the statement's own number: 30012 is
        // statement 12 of account 3. The remainder after 10000 is 12, so VYPIS becomes 13, while
        // Zapis and the cancellation get the account back as 30012 / 10000 = 3.
        const int64_t hDoklad = zapisCislo(U051, "DOKLAD");
        if (d.nova) q.ParamByName(QStringLiteral("VYPIS")).setInt64(hDoklad % 10000 + 1);
        if (cizi) {
            q.ParamByName(QStringLiteral("CR_CM")).setCurrency(d.celkDALCM - d.puvCRCM);
            q.ParamByName(QStringLiteral("DB_CM")).setCurrency(d.celkMDCM - d.puvDBCM);
            d.tiskDokCM = true;
        }
        // The turnovers move by the difference between the new totals and those posted before.
        // With 1000 posted earlier and 1200 now, CR grows by 200; with the earlier totals at zero
        // the full amount is added. Wrong `puv` values would shift the account for good, as
        // nothing is recomputed from the journal here.
        q.ParamByName(QStringLiteral("CR")).setCurrency(d.celkDAL - d.puvCR);
        q.ParamByName(QStringLiteral("DB")).setCurrency(d.celkMD - d.puvDB);
        q.ParamByName(QStringLiteral("KOD")).setInt64(zapisCislo(U051, "RADEK"));
        q.ExecQuery();
        {
            // The imported statement of this document is posted now: the statement book shows it so
            // and the ledger does not take it over a second time.
            db::Query v(tr, QStringLiteral("UPDATE H043 SET\n  DATUMUC = :DATUMUC,\n  KURZ = COALESCE(KURZ,1)\n"
                                           " WHERE (KNIHA = :KNIHA) AND (DOKLADUC = :DOKLADUC)"));
            v.ParamByName(QStringLiteral("DATUMUC")).setDate(datum);
            v.ParamByName(QStringLiteral("KNIHA")).setInt64(zapisCislo(U051, "RADEK"));
            v.ParamByName(QStringLiteral("DOKLADUC")).setInt64(hDoklad);
            v.ExecQuery();
        }
        d.doklad = hDoklad;
        ZapisParam(TH002.CU, QStringLiteral("H052F2BV"), QString::number(zapisCislo(U051, "RADEK")));
        // This has to happen while H052 still holds the previous rows, since their identities and
        // invoices lead to the next-year records.
        if (!d.nova && dalsi) vymazUhradyDalsiRok(t, d.zdroj, d.doklad);
        break;
    }
    case TypPokladna: {
        const int64_t kniha = zapisCislo(U051, "RADEK"), cislo = zapisCislo(U051, "DOKLAD");
        // The journal number is made from the cash book and the voucher's number within it. The
        // statements below still look up H025 by the separate book, mark and original number, not
        // by `d.doklad`.
        d.doklad = DokladPokladny(int(kniha), cislo);
        ZapisParam(TH002.CU, QStringLiteral("H052F2PP"), QString::number(kniha));
        // The cash book's marks and history where the cash books are installed.
        if (!db::tableExists(tr, "H025")) break;
        db::Query q(tr, QStringLiteral("UPDATE H025 SET\n  DATUMUC = :DATUM\n"
                                       " WHERE (KNIHA = :KNIHA) AND (ZNAK = :ZNAK) AND (DOKLAD = :DOKLAD)"));
        q.ParamByName(QStringLiteral("DATUM")).setDate(datum);
        q.ParamByName(QStringLiteral("KNIHA")).setInt64(kniha);
        q.ParamByName(QStringLiteral("ZNAK")).setString(QString(d.znak));
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(cislo);
        q.ExecQuery();
        db::Query c(tr, QStringLiteral("select *\n  from H025\n where (Kniha = :Kniha) and (Znak = :Znak) and (Doklad = :Doklad)"));
        c.ParamByName(QStringLiteral("Kniha")).setInt64(kniha);
        c.ParamByName(QStringLiteral("Znak")).setString(QString(d.znak));
        c.ParamByName(QStringLiteral("Doklad")).setInt64(cislo);
        c.ExecQuery();
        // The history row needs both the voucher and the history table; when either is absent the
        // posting goes on without it.
        if (!c.Eof() && db::tableExists(tr, "H080")) {
            db::Query h(tr, QStringLiteral("INSERT INTO H080 (Kniha,Znak,Doklad,Text,Datum,Popis,NazevDO,Castka,CU)\n"
                                           "  VALUES (:Kniha,:Znak,:Doklad,:Text,:Datum,:Popis,:NazevDO,:Castka,:CU)"));
            h.ParamByName(QStringLiteral("Kniha")).setInt64(kniha);
            h.ParamByName(QStringLiteral("Znak")).setString(QString(d.znak));
            h.ParamByName(QStringLiteral("Doklad")).setInt64(cislo);
            h.ParamByName(QStringLiteral("Text")).setString(QStringLiteral("zaúčtování dokladu - období ") + QString::number(obdobi));
            // These columns are copied from the voucher as stored in H025, so the history keeps
            // its state at the time of posting even if the voucher changes later.
            for (const char* p : {"Datum", "Popis", "NazevDO", "Castka"})
                h.ParamByName(QLatin1String(p)).setValue(c.FieldByName(QLatin1String(p)).AsVariant());
            h.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
            h.ExecQuery();
        }
        break;
    }
    case TypFakturaP:
    case TypFakturaV: {
        const bool prijata = d.typDok == TypFakturaP;
        const char* tab = prijata ? "H021" : "H023";
        // The invoice's posted mark.
        {
            db::Query q(tr, QStringLiteral("UPDATE %1 SET\n  UCETUC = :UCETUC,\n  ZAUCT = :ZAUCT\n  WHERE (FAKTURA = :FAKTURA)")
                                .arg(QLatin1String(tab)));
            q.ParamByName(QStringLiteral("UCETUC")).setString(zapisText(U051, "UCETD"));
            q.ParamByName(QStringLiteral("ZAUCT")).setString(QStringLiteral("A"));
            q.ParamByName(QStringLiteral("FAKTURA")).setInt64(zapisCislo(U051, "FAKTURAD"));
            q.ExecQuery();
            // The same statement with its bound values is handed on for the next year, so the
            // parameters must all be set before this point.
            if (dalsi) DataModule1->ProvedVDalsimRoce(q);
        }
        d.doklad = zapisCislo(U051, "DOKLAD");
        const QString zapis = d.nova ? QStringLiteral("zápis") : QStringLiteral("oprava");
        vlozHistoriiFaktury(tr, prijata ? "H072" : "H074", d.doklad,
                            zapis + QStringLiteral(" zaúčtování - účetní doklad ") + d.zdroj + QLatin1Char('-')
                                + QString::number(d.doklad) + QStringLiteral(" částka ") + castkaZapisu12(zapisKc(U051, "KC")),
                            dalsi);
        break;
    }
    // General documents have no source book to mark; their number was reserved in Zapis or came
    // with the document.
    default: break;
    }
}

// The journal rows, with the payment texts of the rows that pay an invoice.
void TSluzbaDeniku::zapisRadky(TTransakceKnihy& t, TZapisDokladu& d) const
{
    db::Transaction& tr = t.rok;
    MemTable& U052 = d.U052;
    const MemTable& U051 = d.U051;
    // The header's account, invoice, centre, analytics, output and order form one side that is
    // passed to the conversion of every line.
    const StranaDokladu hlavicka{zapisText(U051, "UCETD"), zapisCislo(U051, "FAKTURAD"), zapisText(U051, "STREDD"),
                                 zapisText(U051, "ANALD"), zapisText(U051, "VYKOND"), zapisCislo(U051, "ZAKAZKAD")};
    DokladDeniku dd;
    dd.zdroj = d.zdroj;
    dd.doklad = d.doklad;
    dd.datum = U051.FieldByName(QStringLiteral("DATUM")).AsDate();
    dd.obdobi = U051.FieldByName(QStringLiteral("OBDOBI")).AsInteger();
    dd.cu = int16_t(TH002.CU);
    ZpusobZauctovani z;
    z.typ = d.typDok;
    z.polMD = d.polMD;
    z.znak = d.znak;
    z.pomUcet = TU001.PomUcet.str().trimmed();
    // A statement whose payments were already written from the statement book
    // ("Zápis úhrad") has paid its invoices: its rows post without paying them again.
    bool uhradyZapsany = false;
    // The statement book is searched by account and journal number. No row, or a row with an empty
    // DATUMUHR, means the payments are still to be recorded by this write.
    if (d.typDok == TypBanka) {
        db::Query q(tr, QStringLiteral("select DATUMUHR from H043 where (KNIHA = :KNIHA) and (DOKLADUC = :DOKLADUC)"));
        q.ParamByName(QStringLiteral("KNIHA")).setInt64(zapisCislo(U051, "RADEK"));
        q.ParamByName(QStringLiteral("DOKLADUC")).setInt64(d.doklad);
        q.ExecQuery();
        uhradyZapsany = !q.Eof() && !q.FieldByName(QStringLiteral("DATUMUHR")).isNull();
    }
    // Lines are numbered from 1 in the order of U052; this number goes into the payment history
    // text and into RADEK of the next-year record.
    int n = 0;
    for (U052.First(); !U052.Eof(); U052.Next()) {
        ++n;
        QString pu;
        if (d.typDok == TypBanka) pu = tridaUhrady(zapisText(U052, "DP"), QStringLiteral("0"));
        else if (d.typDok == TypObecny3) pu = tridaUhrady(zapisText(U052, "DP"), QStringLiteral("9"));
        z.pu = pu;
        RadekDeniku r = RadekZPolozky(U052, z, hlavicka);
        // The identity ties the row to its payment records here and in the next year.
        if (r.guid.isEmpty()) r.guid = NovyGuidRadku();
        // Foreign currency is carried on bank rows alone; for the other types amount and currency
        // are cleared and both rate figures set to 1, whatever the line held.
        if (d.typDok != TypBanka) {
            r.cm = Currency();
            r.mena.clear();
            r.kurz = Currency::fromInt(1);
            r.koefKurzu = Currency::fromInt(1);
        }
        // Other document types get an empty set of tables, so `tu.platby` is null and the payment
        // step below is skipped for them.
        const TabulkyUhrady tu = (d.typDok == TypBanka || d.typDok == TypObecny3) ? tabulkyTridy(pu) : TabulkyUhrady{};
        if (tu.platby && !uhradyZapsany) {
            // A payment document pays on its own date, whereas a bank row keeps the payment date
            // it got from its line. It must be set before zapisUhradu copies it to the next year.
            if (d.typDok == TypObecny3) r.datPlatby = dd.datum;
            zapisUhradu(t, d, r, tu.platby, tu.historie, tu.prijata, n);
        }
        // A positive ID_H047 links the line to a row in H047, which then takes the line's own
        // date, not the statement's, as its payment date. Zero or less means there is no link.
        if (d.typDok == TypBanka && zapisCislo(U052, "ID_H047") > 0) {
            db::Query s(tr, QStringLiteral("update H047 set\n  DatZapl = :DatZapl\n where ID = :ID"));
            s.ParamByName(QStringLiteral("DatZapl")).setDate(U052.FieldByName(QStringLiteral("DATUM")).AsDate());
            s.ParamByName(QStringLiteral("ID")).setInt64(zapisCislo(U052, "ID_H047"));
            s.ExecQuery();
        }
        // The row is moved away here, so everything that reads `r` has to stand above this line.
        dd.radky.push_back(std::move(r));
    }
    // The last argument tells the journal writer whether the document exists already. Rows are
    // collected first and written in one call, after the history texts of their payments.
    ZapisDokladDeniku(tr, dd, !d.nova);
    // The list is rebuilt from scratch, one identity per line in the order of U052, so the caller
    // can match them by position.
    d.guidy.clear();
    for (const RadekDeniku& r : dd.radky) d.guidy.push_back(r.guid);
    if (uhradyZapsany) {
        // The journal's own payment records of these rows are taken back.
        for (const char* tab : {"H071", "H073"}) {
            db::Query del(tr, QStringLiteral("delete from %1 where GUID = :GUID").arg(QLatin1String(tab)));
            for (const QString& g : d.guidy) {
                del.ParamByName(QStringLiteral("GUID")).setString(g);
                del.ExecQuery();
            }
        }
    }
}

void TSluzbaDeniku::zapisUhradu(TTransakceKnihy& t, const TZapisDokladu& d, const RadekDeniku& r, const char* platby,
                                const char* historie, bool prijata, int radek) const
{
    // The side of the row that holds the invoice number depends on the kind of invoice; the
    // deletion and cancellation code makes the same choice between FAKTURAM and FAKTURAD.
    const int64_t faktura = prijata ? r.fakturaM : r.fakturaD;
    QString text = QStringLiteral("úhrada - ") + (d.nova ? QStringLiteral("zápis ") : QStringLiteral("oprava ")) + d.zdroj
                   + QStringLiteral(" - ") + QString::number(d.doklad) + QLatin1Char('/') + QString::number(radek)
                   + QStringLiteral(" částka ") + castkaZapisu12(r.kc) + QStringLiteral(" Kč");
    // The foreign amount and its currency are added only when the payment has one that is not
    // zero.
    if (r.cmPlatby && !r.cmPlatby->isZero()) text += castkaZapisu12(*r.cmPlatby) + QLatin1Char(' ') + r.menaPlatby;
    vlozHistoriiFaktury(t.rok, historie, faktura, text, t.dalsiRok);
    if (!t.dalsiRok) return;
    // The next year gets its payment record from the ledger itself.
    db::Transaction& dalsi = *t.dalsiRok;
    // Deleting by identity first makes the write repeatable: a corrected line replaces its
    // next-year record instead of adding a second. With no earlier record the delete simply
    // affects nothing.
    db::Query del(dalsi, QStringLiteral("delete from %1 where GUID = :GUID").arg(QLatin1String(platby)));
    del.ParamByName(QStringLiteral("GUID")).setString(r.guid);
    del.ExecQuery();
    db::Query ins(dalsi, QStringLiteral("insert into %1 (FAKTURA,ZDROJ,DOKLAD,RADEK,DATUM,KC,KcDPHPD,CM,MENA,KURZ,KOEFKURZU,TEXT,GUID,CU)\n"
                                        "  values (:FAKTURA,:ZDROJ,:DOKLAD,:RADEK,:DATUM,:KC,0,:CM,:MENA,:KURZ,:KOEFKURZU,:TEXT,:GUID,:CU)")
                             .arg(QLatin1String(platby)));
    ins.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    ins.ParamByName(QStringLiteral("ZDROJ")).setString(d.zdroj);
    ins.ParamByName(QStringLiteral("DOKLAD")).setInt64(d.doklad);
    ins.ParamByName(QStringLiteral("RADEK")).setInteger(radek);
    if (r.datPlatby.isValid()) ins.ParamByName(QStringLiteral("DATUM")).setDate(r.datPlatby);
    else ins.ParamByName(QStringLiteral("DATUM")).setNull();
    ins.ParamByName(QStringLiteral("KC")).setCurrency(r.kc);
    ins.ParamByName(QStringLiteral("CM")).setCurrency(r.cmPlatby.value_or(Currency()));
    ins.ParamByName(QStringLiteral("MENA")).setString(r.menaPlatby);
    // A zero rate or rate factor is stored as 1, so the next-year record never carries a zero
    // multiplier.
    ins.ParamByName(QStringLiteral("KURZ")).setCurrency(r.kurz.isZero() ? Currency::fromInt(1) : r.kurz);
    ins.ParamByName(QStringLiteral("KOEFKURZU")).setCurrency(r.koefKurzu.isZero() ? Currency::fromInt(1) : r.koefKurzu);
    ins.ParamByName(QStringLiteral("TEXT")).setString(r.poznamka.left(80));
    ins.ParamByName(QStringLiteral("GUID")).setString(r.guid);
    ins.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    ins.ExecQuery();
}

// The next year's payment records of the document's rows as written so far.
void TSluzbaDeniku::vymazUhradyDalsiRok(TTransakceKnihy& t, const QString& zdroj, int64_t doklad) const
{
    db::Query q(t.rok, QStringLiteral("select B.*\n  from H052 B\n where (B.ZDROJ = :ZDROJ) and (B.DOKLAD = :DOKLAD)\n"
                                      " order by B.Radek"));
    q.ParamByName(QStringLiteral("ZDROJ")).setString(zdroj);
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const TabulkyUhrady tu = tabulkyTridy(tridaUhrady(q.FieldByName(QStringLiteral("DP")).AsString().trimmed(), QStringLiteral("0")));
        // Rows whose posting kind has no payment tables pay no invoice and have nothing in the
        // next year to remove.
        if (!tu.platby) continue;
        vymazUhraduDalsiRok(*t.dalsiRok, tu.platby, q.FieldByName(QLatin1String(tu.prijata ? "FAKTURAM" : "FAKTURAD")).AsInt64(),
                            q.FieldByName(QStringLiteral("GUID")).AsString().trimmed(), q.FieldByName(QStringLiteral("DOKLAD")).AsInt64(),
                            q.FieldByName(QStringLiteral("RADEK")).AsInteger(), q.FieldByName(QStringLiteral("DATPLATBY")).AsDate());
    }
}

void TSluzbaDeniku::Storno(TTransakceKnihy& t, const QString& z, int64_t d, int32_t obdobi, Currency kc) const
{
    db::Transaction& tr = t.rok;
    // Payments are undone first because stornoUhrad reads the invoices, amounts and identities
    // from the journal rows that VymazDokladDeniku deletes further down.
    if (z == QLatin1String("BV") || z == QLatin1String("U3")) stornoUhrad(t, z, d);
    // The date of the history row comes from the document's first row, its amount from the list row.
    QDate datum;
    {
        // Read before the deletion for the same reason. If the document has no rows, the date
        // stays invalid and is written to the history as NULL; the period comes from the argument,
        // not from this query.
        db::Query s(tr, QStringLiteral("select first 1 DATUM, OBDOBI from H052 where (ZDROJ = :ZDROJ) and (DOKLAD = :DOKLAD) order by RADEK"));
        s.ParamByName(QStringLiteral("ZDROJ")).setString(z);
        s.ParamByName(QStringLiteral("DOKLAD")).setInt64(d);
        s.ExecQuery();
        if (!s.Eof()) datum = s.FieldByName(QStringLiteral("DATUM")).AsDate();
    }
    zrusZnackyZdroje(tr, z, d);
    VymazDokladDeniku(tr, z, d);
    db::Query h(tr, QStringLiteral("insert into H079 (ZDROJ,DOKLAD,TEXT,DATUM,OBDOBI,KC,CU)\n"
                                   "  values (:ZDROJ,:DOKLAD,:TEXT,:DATUM,:OBDOBI,:KC,:CU)"));
    h.ParamByName(QStringLiteral("ZDROJ")).setString(z);
    h.ParamByName(QStringLiteral("DOKLAD")).setInt64(d);
    h.ParamByName(QStringLiteral("TEXT")).setString(QStringLiteral("STORNO zaúčtování dokladu"));
    if (datum.isValid()) h.ParamByName(QStringLiteral("DATUM")).setDate(datum);
    else h.ParamByName(QStringLiteral("DATUM")).setNull();
    h.ParamByName(QStringLiteral("OBDOBI")).setInteger(obdobi);
    h.ParamByName(QStringLiteral("KC")).setCurrency(kc);
    h.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    h.ExecQuery();
    // Both years or neither: the account's opening balance after the cancellation.
    if (t.dalsiRok && z == QLatin1String("BV")) prenesZustatekUctu(tr, *t.dalsiRok, d / 10000);
}

// The payments of a bank statement or a payment document undone: the invoice
// history texts, the next year's payment records, and the statement's bank
// account turnovers.
void TSluzbaDeniku::stornoUhrad(TTransakceKnihy& t, const QString& z, int64_t d) const
{
    db::Transaction& tr = t.rok;
    const bool dalsi = t.dalsiRok;
    Currency dal, md, dalCm, mdCm;
    db::Query q(tr, QStringLiteral("select Doklad, Radek, DP, Obdobi, Poznamka, FAKTURAM, FAKTURAD, KC, CM, DatPlatby, GUID\n"
                                   "  from H052\n where (ZDROJ = :ZDROJ) and (DOKLAD = :DOKLAD)"));
    q.ParamByName(QStringLiteral("ZDROJ")).setString(z);
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(d);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const QString pu = tridaUhrady(q.FieldByName(QStringLiteral("DP")).AsString().trimmed(), QString());
        const TabulkyUhrady tu = tabulkyTridy(pu);
        const int radek = q.FieldByName(QStringLiteral("RADEK")).AsInteger();
        const Currency kc = q.FieldByName(QStringLiteral("KC")).AsCurrency();
        if (tu.platby) {
            const int64_t faktura = q.FieldByName(QLatin1String(tu.prijata ? "FAKTURAM" : "FAKTURAD")).AsInt64();
            vlozHistoriiFaktury(tr, tu.historie, faktura,
                                QStringLiteral(" storno úhrady - bankovní výpis ") + QString::number(d) + QLatin1Char('/')
                                    + QString::number(radek) + QStringLiteral(" částka ") + castkaZapisu12(kc),
                                dalsi);
            if (dalsi)
                vymazUhraduDalsiRok(*t.dalsiRok, tu.platby, faktura, q.FieldByName(QStringLiteral("GUID")).AsString().trimmed(), d, radek,
                                    q.FieldByName(QStringLiteral("DATPLATBY")).AsDate());
        }
        const Currency cm = q.FieldByName(QStringLiteral("CM")).isNull() ? Currency() : q.FieldByName(QStringLiteral("CM")).AsCurrency();
        bool ok = false;
        const int trida = pu.toInt(&ok);
        // Classes below 6 count to the debit side and the rest to the credit side; a class that is
        // not a number counts as 0, hence debit. Rows of 500 in class 3 and 200 in class 7 lower
        // DB by 500 and CR by 200.
        if ((ok ? trida : 0) < 6) {
            md += kc;
            mdCm += cm;
        } else {
            dal += kc;
            dalCm += cm;
        }
    }
    // The sums matter for bank statements alone; a payment document has no bank account to adjust
    // and ends here.
    if (z != QLatin1String("BV")) return;
    // Mirrors the posting in zapisZdroj, where credit totals were added to CR and debit totals to
    // DB. Subtracting inside the statement keeps the turnovers of the account's other documents.
    db::Query u(tr, QStringLiteral("UPDATE HC03 SET\n  CR_CM = CR_CM - :CR_CM,\n  DB_CM = DB_CM - :DB_CM,\n"
                                   "  CR = CR - :CR,\n  DB = DB - :DB\n WHERE KOD = :KOD"));
    u.ParamByName(QStringLiteral("CR_CM")).setCurrency(dalCm);
    u.ParamByName(QStringLiteral("DB_CM")).setCurrency(mdCm);
    u.ParamByName(QStringLiteral("CR")).setCurrency(dal);
    u.ParamByName(QStringLiteral("DB")).setCurrency(md);
    u.ParamByName(QStringLiteral("KOD")).setInt64(d / 10000);
    u.ExecQuery();
}

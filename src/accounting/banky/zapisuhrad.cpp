// The invoice payments of a bank statement (see zapisuhrad.h).
#include "accounting/banky/zapisuhrad.h"
#include "accounting/banky/parovani.h"
#include <map>
#include <utility>
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "shared/text/sluzby.h"
#include "shared/text/texts.h"

namespace uhrady {

namespace {

// Written as ZDROJ of every payment row; with DOKLAD and RADEK it leads from a payment back to its
// statement line.
const QString kZdroj = QStringLiteral("BV");

Currency abs(Currency c) { return c < Currency() ? -c : c; }

// One statement line as the write reads it.
struct Radek {
    int radek = 0;
    QDate datum;
    // The sign is the direction: below zero money sent, above zero money received. Without advice
    // lines it also decides between a received and an issued invoice, and a zero turnover then
    // pays nothing.
    Currency obrat;
    Currency obratCM;
    // Null, zero or a negative number means an unpaired line, which pays nothing unless it has
    // advice lines.
    std::optional<int64_t> faktura;
    Currency kurz;
    QString mena;
    QString nazevPuctu;
    std::optional<int64_t> varsym;
};

// The statements of one write, prepared once and bound per payment.
class Prikazy {
public:
    // Keeps references to the transactions and the parameters, so both must outlive the object. In
    // the candidates' query arg() fills both %1 marks with one expression, so the open amount
    // later compared with the payment is the same one the filter tested against zero.
    Prikazy(TTransakceKnihy& t, int kniha, int64_t vypis, const ParametryUhrad& p)
        : t_(t), kniha_(kniha), vypis_(vypis), p_(p),
          avizo_(t.rok, QStringLiteral("select *"
                                       "  from H045"
                                       " where Kniha = :Kniha"
                                       "   and Vypis = :Vypis"
                                       "   and Radek = :Radek"
                                       " order by Por")),
          kandidati_(t.rok, QStringLiteral("select Faktura,Nazev,VarSym,FaktCelk,Mena,KcCelC,KcZapl,CMZapl,"
                                           "       %1 as KcNezapl"
                                           "  from H021"
                                           " where VarSym = :VarSym"
                                           "   and %1 <> 0"
                                           " order by DatSplat")
                                .arg(bv::SqlNezaplacenoKc()))
    {
        // Index 0 is the received side (H071 with history H072), index 1 the issued side (H073
        // with H074). zapisPlatbu and vDalsimRoce count on the same numbering.
        for (int i = 0; i < 2; ++i) {
            const QString tab = i == 0 ? QStringLiteral("H071") : QStringLiteral("H073");
            const QString hist = i == 0 ? QStringLiteral("H072") : QStringLiteral("H074");
            platba_[i] = std::make_unique<db::Query>(
                t.rok, QStringLiteral("insert into %1 (FAKTURA,ZDROJ,DOKLAD,RADEK,DATUM,KC,KCDPHPD,CM,MENA,KURZ,"
                                      "KOEFKURZU,TEXT,GUID,CU)"
                                      "  values (:FAKTURA,:ZDROJ,:DOKLAD,:RADEK,:DATUM,:KC,:KCDPHPD,:CM,:MENA,:KURZ,"
                                      ":KOEFKURZU,:TEXT,:GUID,:CU)")
                           .arg(tab));
            historie_[i] = std::make_unique<db::Query>(t.rok, QStringLiteral("insert into %1 (Faktura,Text,CU)"
                                                                             "  values (:Faktura,:Text,:CU)")
                                                                  .arg(hist));
        }
    }

    // Advice rows come first, the paired invoice is the fallback. The payments of the advice rows
    // are gathered in a vector and written after the loop over H045 has ended, so no insert runs
    // between two reads of avizo_.
    void zapisRadek(const Radek& r, SouhrnUhrad& s)
    {
        // A line without a rate is written with the rate 1, so KURZ does not get a zero.
        const Currency kurz = r.kurz.isZero() ? Currency::fromInt(1) : r.kurz;
        const bool cizi = UpravMenu(r.mena) != QLatin1String("CZK");
        avizo_.ParamByName(QStringLiteral("Kniha")).setInteger(kniha_);
        avizo_.ParamByName(QStringLiteral("Vypis")).setInt64(vypis_);
        avizo_.ParamByName(QStringLiteral("Radek")).setInteger(r.radek);
        bool maAvizo = false;
        struct Platba { bool prijata; int64_t faktura; QDate datum; Currency kc, cm; };
        std::vector<Platba> platby;
        for (avizo_.ExecQuery(); !avizo_.Eof(); avizo_.Next()) {
            // Set before the rows are filtered: a line whose advice rows are all "AA", zero or
            // without an invoice still counts as advised and does not fall back to its paired
            // invoice.
            maAvizo = true;
            const QString typ = avizo_.FieldByName(QStringLiteral("TYPFAKT")).AsString().trimmed().toUpper();
            const Currency uhrada = avizo_.FieldByName(QStringLiteral("UHRADA")).AsCurrency();
            const db::Field f = avizo_.FieldByName(QStringLiteral("FAKTURA"));
            // A balancing line posted straight to an account pays no invoice.
            if (typ == QLatin1String("AA") || uhrada.isZero() || f.isNull()) continue;
            QDate datum = avizo_.FieldByName(QStringLiteral("DATUMPLATBY")).AsDate();
            // An advice row without a payment date of its own takes the line's; if that is missing
            // too, zapisPlatbu writes a null.
            if (!datum.isValid()) datum = r.datum;
            const Currency obratCM = abs(avizo_.FieldByName(QStringLiteral("OBRATCM")).AsCurrency());
            Platba p{true, f.AsInt64(), datum, uhrada, Currency()};
            if (typ == QLatin1String("FV")) {
                // An issued invoice, also a credit note whose open amount
                // is negative: its own payments, with the amount's sign.
                p.prijata = false;
            } else if (uhrada < Currency()) {
                p.prijata = true;
            } else if (typ == QLatin1String("FP")) {
                // The editor fills a received invoice's open amount as a
                // positive UHRADA: money sent pays it, money received (a
                // refund) takes the payment back.
                p.prijata = true;
                // Only a positive UHRADA gets here, zero and negative ones were dealt with above.
                // UHRADA 500 on a line of -500 gives a payment of 500; the same UHRADA on a line
                // of +500 gives -500.
                p.kc = r.obrat < Currency() ? uhrada : -uhrada;
            } else {
                p.prijata = false;
            }
            // The currency amount follows the sign of the final crown amount, so this has to stay
            // below the branches that may turn it: kc -500 with OBRATCM 20 gives cm -20.
            if (cizi) p.cm = p.kc < Currency() ? -obratCM : obratCM;
            platby.push_back(p);
        }
        for (const Platba& p : platby)
            zapisPlatbu(p.prijata, p.faktura, r, p.datum, p.kc, p.cm, kurz, true, s);
        // From here on the line has no advice rows and is paired with an invoice.
        if (maAvizo || !r.faktura || *r.faktura <= 0) return;

        const Currency cm = cizi ? abs(r.obratCM) : Currency();
        // On a debit the paired number only opens the way here; the invoice paid is looked up
        // again by symbol in H021, and when none is chosen nothing is written. A credit pays the
        // paired invoice itself. Both amounts go in as positive: a line of -1200 pays 1200.
        if (r.obrat < Currency()) {
            const Currency castka = -r.obrat;
            const std::optional<int64_t> faktura = vyberPrijatou(r, castka);
            if (faktura) zapisPlatbu(true, *faktura, r, r.datum, castka, cm, kurz, false, s);
        } else if (r.obrat > Currency()) {
            zapisPlatbu(false, *r.faktura, r, r.datum, r.obrat, cm, kurz, false, s);
        }
    }

private:
    // The received invoice a whole debit line pays: of the open invoices
    // with the line's symbol the one with exactly the amount open, else the
    // one due first, unless the symbol is the firm's own company ID.
    std::optional<int64_t> vyberPrijatou(const Radek& r, Currency castka)
    {
        // Without a symbol there is nothing to search by, and the debit stays without a payment.
        if (!r.varsym) return std::nullopt;
        kandidati_.ParamByName(QStringLiteral("VarSym")).setInt64(*r.varsym);
        std::optional<int64_t> prvni, presna;
        for (kandidati_.ExecQuery(); !kandidati_.Eof(); kandidati_.Next()) {
            const int64_t f = kandidati_.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
            if (!prvni) prvni = f;
            // Rows come by due date, so the first row read is the one due first, and of several
            // exact matches the earliest due wins. With 1000 paid, an open 1500 due in March and
            // an open 1000 due in April, the April invoice is taken.
            if (!presna && kandidati_.FieldByName(QStringLiteral("KCNEZAPL")).AsCurrency() == castka) presna = f;
        }
        kandidati_.Close();
        if (presna) return presna;
        // Tested after the exact match, so the company ID as a symbol rules out only the guess by
        // due date; an invoice with exactly this amount open is still paid.
        if (QString::number(*r.varsym) == p_.ico.trimmed()) return std::nullopt;
        return prvni;
    }

    // Writes one payment as a pair of rows, the payment and its history. `prijata` picks the
    // tables, `avizo` only changes the history text; the amounts arrive with their final signs.
    void zapisPlatbu(bool prijata, int64_t faktura, const Radek& r, const QDate& datum, Currency kc, Currency cm,
                     Currency kurz, bool avizo, SouhrnUhrad& s)
    {
        const int i = prijata ? 0 : 1;
        db::Query& q = *platba_[i];
        q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
        q.ParamByName(QStringLiteral("ZDROJ")).setString(kZdroj);
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(DokladVypisu(kniha_, vypis_));
        q.ParamByName(QStringLiteral("RADEK")).setInteger(r.radek);
        if (datum.isValid()) q.ParamByName(QStringLiteral("DATUM")).setDate(datum);
        else q.ParamByName(QStringLiteral("DATUM")).setNull();
        q.ParamByName(QStringLiteral("KC")).setCurrency(kc);
        q.ParamByName(QStringLiteral("KCDPHPD")).setCurrency(Currency());
        q.ParamByName(QStringLiteral("CM")).setCurrency(cm);
        q.ParamByName(QStringLiteral("MENA")).setString(r.mena.trimmed().left(3));
        q.ParamByName(QStringLiteral("KURZ")).setCurrency(kurz);
        q.ParamByName(QStringLiteral("KOEFKURZU")).setCurrency(Currency::fromInt(1));
        q.ParamByName(QStringLiteral("TEXT")).setString(r.nazevPuctu.left(80));
        // Bound once, before the choice of databases below, so one payment has one GUID even when
        // it is repeated in the next year.
        q.ParamByName(QStringLiteral("GUID")).setString(VratGUID());
        q.ParamByName(QStringLiteral("CU")).setInteger(p_.cu);
        // The next year repeats the payment only of an invoice it holds too
        // (one settled in its year never came over there).
        const bool zrcadlit = t_.dalsiRok && vDalsimRoce(i, faktura);
        if (zrcadlit) t_.Proved(q);
        else q.ExecQuery();
        // The history takes the same way as its payment, so neither year holds one without the
        // other.
        db::Query& h = *historie_[i];
        h.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
        h.ParamByName(QStringLiteral("Text")).setString(TextHistorie(kniha_, vypis_, r.radek, kc, avizo).left(80));
        h.ParamByName(QStringLiteral("CU")).setInteger(p_.cu);
        if (zrcadlit) t_.Proved(h);
        else h.ExecQuery();
        // Counts payments, not rows: one repeated in the next year still adds one. An insert that
        // throws leaves before the count.
        ++(prijata ? s.h071 : s.h073);
    }

    // Whether the next year's database holds the invoice (0 received, 1 issued).
    bool vDalsimRoce(int i, int64_t faktura)
    {
        // The side belongs to the key because received and issued invoices live in different
        // tables and may share a number. The answer is kept for the whole write, so several
        // payments of one invoice ask the database once.
        const auto klic = std::make_pair(i, faktura);
        const auto it = vDalsimRoce_.find(klic);
        if (it != vDalsimRoce_.end()) return it->second;
        db::Query q(*t_.dalsiRok, QStringLiteral("select 1 from %1 where FAKTURA = :FAKTURA")
                                      .arg(i == 0 ? QStringLiteral("H021") : QStringLiteral("H023")));
        q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
        q.ExecQuery();
        const bool ma = !q.Eof();
        vDalsimRoce_.emplace(klic, ma);
        return ma;
    }

    TTransakceKnihy& t_;
    std::map<std::pair<int, int64_t>, bool> vDalsimRoce_;
    int kniha_;
    int64_t vypis_;
    const ParametryUhrad& p_;
    db::Query avizo_;
    db::Query kandidati_;
    // Pointers, because the table names are put together in the constructor's body, after the
    // other members have been initialised.
    std::unique_ptr<db::Query> platba_[2];
    std::unique_ptr<db::Query> historie_[2];
};

} // namespace

QString TextHistorie(int kniha, int64_t vypis, int radek, Currency castka, bool avizo)
{
    return QStringLiteral("Zápis úhrady z knihy BV ") + QString::number(DokladVypisu(kniha, vypis)) +
           QLatin1Char('/') + QString::number(radek) + QStringLiteral(" - ") + format::currToStr(castka) +
           (avizo ? QStringLiteral(" Kč (avízo)") : QStringLiteral(" Kč"));
}

bool UhradyZapsany(db::Transaction& tr, int kniha, int64_t vypis)
{
    // A statement the ledger posted paid its invoices through the journal's
    // rows: it counts as paid as well.
    db::Query q(tr, QStringLiteral("select DATUMUHR, DATUMUC from H043 where KNIHA = :KNIHA and VYPIS = :VYPIS"));
    q.ParamByName(QStringLiteral("KNIHA")).setInteger(kniha);
    q.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
    q.ExecQuery();
    // A statement that does not exist gives false as well, so false alone does not prove that
    // there is something to pay; ZapisUhrady relies on this to tell the two cases apart.
    return !q.Eof() && (!q.FieldByName(QStringLiteral("DATUMUHR")).isNull() || !q.FieldByName(QStringLiteral("DATUMUC")).isNull());
}

// Neither commits nor rolls back: the mark and the payments stand or fall together with the
// caller's transactions. An exception from here must therefore end in a rollback, or the mark
// would stay without its payments.
SouhrnUhrad ZapisUhrady(TTransakceKnihy& t, int kniha, int64_t vypis, const ParametryUhrad& p)
{
    // The mark is taken first: the row stays locked until the commit, so a
    // second run (here or on another workstation) finds it set or fails on
    // the lock, and never pays the statement twice.
    {
        db::Query m(t.rok, QStringLiteral("update H043 set"
                                          "  DATUMUHR = current_date"
                                          " where Kniha = :Kniha"
                                          "   and Vypis = :Vypis"
                                          "   and DATUMUHR is null"
                                          "   and DATUMUC is null"));
        m.ParamByName(QStringLiteral("Kniha")).setInteger(kniha);
        m.ParamByName(QStringLiteral("Vypis")).setInt64(vypis);
        m.ExecQuery();
        // No row changed means either a statement marked or posted before, which is a refusal, or
        // one that is not there, which is an error.
        if (m.RowsAffected() == 0) {
            if (UhradyZapsany(t.rok, kniha, vypis)) throw TOdmitnutiUkonu(TextJizZapsano(), false);
            throw TChybaKnihy(TextChyby(), QStringLiteral("Výpis %1-%2 neexistuje.").arg(kniha).arg(vypis));
        }
    }
    // The lines are read to the end and their query is closed before the first payment is written.
    std::vector<Radek> radky;
    {
        db::Query q(t.rok, QStringLiteral("select B.*, A.Kurz as H043_Kurz"
                                          "  from H044 B left join H043 A on A.Kniha = B.Kniha and A.Vypis = B.Vypis"
                                          " where B.Kniha = :Kniha"
                                          "   and B.Vypis = :Vypis"
                                          " order by B.Radek"));
        q.ParamByName(QStringLiteral("Kniha")).setInteger(kniha);
        q.ParamByName(QStringLiteral("Vypis")).setInt64(vypis);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            Radek r;
            r.radek = q.FieldByName(QStringLiteral("RADEK")).AsInteger();
            r.datum = q.FieldByName(QStringLiteral("DATUM")).AsDate();
            r.obrat = q.FieldByName(QStringLiteral("OBRAT")).AsCurrency();
            r.obratCM = q.FieldByName(QStringLiteral("OBRATCM")).AsCurrency();
            r.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsOptionalInt64();
            r.kurz = q.FieldByName(QStringLiteral("KURZ")).AsCurrency();
            r.mena = q.FieldByName(QStringLiteral("MENA")).AsString();
            r.nazevPuctu = q.FieldByName(QStringLiteral("NAZEVPUCTU")).AsString();
            r.varsym = q.FieldByName(QStringLiteral("VARSYM")).AsOptionalInt64();
            radky.push_back(std::move(r));
        }
    }
    SouhrnUhrad s;
    Prikazy prikazy(t, kniha, vypis, p);
    for (const Radek& r : radky) prikazy.zapisRadek(r, s);
    return s;
}

TVysledekUkonu ZapisUhradyZVypisu(TProvadecUkonu& provadec, int kniha, int64_t vypis, const ParametryUhrad& p,
                                  bool dalsiRok, SouhrnUhrad* souhrn)
{
    const QString klic = QString::number(DokladVypisu(kniha, vypis));
    SouhrnUhrad s;
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormU15.btnZapisUhradClick");
    u.zprava = TextChyby();
    u.tabulkaChyby = QStringLiteral("H043");
    u.kliceChyby = [klic] { return klic; };
    u.dalsiRok = dalsiRok;
    // Holds references to the locals and arguments of this function, so the runner has to call it
    // before Proved returns. The counts are assigned, not added, so they are those of the last run
    // of the work.
    u.prace = [&](TTransakceKnihy& t) { s = ZapisUhrady(t, kniha, vypis, p); };
    const TVysledekUkonu r = provadec.Proved(u, QStringLiteral("H043"), klic);
    // After a refusal or an error the caller's counts stay as they were.
    if (r.hotovo() && souhrn) *souhrn = s;
    return r;
}

} // namespace uhrady

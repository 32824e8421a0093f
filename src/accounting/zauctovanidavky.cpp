/*
 * Posts a batch of issued or received invoices to the journal inside one year transaction.
 * ZauctujDavkuFaktur gathers the invoice numbers, then a single Beh loads the shared account
 * tables and handles the invoices one after another. For an invoice it reads the head, settles
 * date, period and rates, and adds the VAT rows, the base rows and a closing difference row to
 * doklad_, which is written at the end together with the invoice's mark and history. One
 * RadekDavky is passed through all these steps and keeps its keys from row to row, so their order
 * matters. The batch settings come from ZTU001, and the counts and messages go back in
 * VysledekDavkyZauct.
 */
#include "accounting/zauctovanidavky.h"
#include <QHash>
#include <map>
#include <tuple>
#include "documents/denik/zapisdeniku.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"
#include "shared/text/rounding.h"
#include "shared/text/sluzby.h"

namespace davkazauct {

Currency naSetiny(Currency c) { return Zaokrouhli(-2, c); }

// Tells whether an account text is usable: the whole trimmed text must be an integer above zero.
// "518001" passes, while "", "0" and "51a" do not.
bool cisloNadNulou(const QString& s)
{
    bool ok = false;
    const qlonglong v = s.trimmed().toLongLong(&ok);
    return ok && v > 0;
}

QString text(const db::Query& q, const char* pole) { return q.FieldByName(QLatin1String(pole)).AsString().trimmed(); }
Currency castka(const db::Query& q, const char* pole)
{
    // Null counts as zero, so the sums and differences taken from the head and the lines need no
    // null checks.
    const db::Field f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? Currency() : f.AsCurrency();
}
int64_t cislo(const db::Query& q, const char* pole)
{
    const db::Field f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? 0 : f.AsInt64();
}

// One journal row as the run builds it: what a row does not set keeps the
// value of the row written before it within the same invoice.
struct RadekDavky {
    // Number of the last row written. zapis raises it before use, so rows start at 1 and the final
    // value is the row count given to the history.
    int radek = 0;
    QString ucetM, ucetD, poznamka;
    Currency kc;
    QString stredM, stredD, analM, analD, vykonM, vykonD;
    int64_t zakazkaM = 0, zakazkaD = 0;
};

// A VAT type's settings from HC06: its tax account and R2, the text that replaces everything after
// the first three characters of that account in the second row of a self-assessed tax pair.
struct TypDPH {
    QString ucetDPH, r2;
};

// The head of an invoice as the run posts it.
struct HlavaDavky {
    int kniha = 0;
    QDate datVyst;
    // Amounts are kept as read, before conversion. bd and dph hold the base and tax of the three
    // rate bands under the same index, and zaklad is what the invoice total has beyond its parts.
    Currency kcCelC, kcND, kcBD0, bd[3], dph[3], kurz, koef, zaklad;
    QString vyvoz, stred, anal;
    int64_t zakazka = 0;
};

// Invoice lines added up under common keys. Which members are filled depends on the query: sums of
// received invoices by VAT type have only typ, sazba and kcBD, and ucetPol is read for ways 11 and
// 12.
struct Skupina {
    QString stred, anal, vykon, ucet, typ, popis, ucetPol;
    int64_t zakazka = 0;
    Currency sazba, kcBD;
};

// One posting run over a batch. It holds references to the transaction, the task, the settings and
// the result, so these must outlive it. The prepared queries and loaded tables are shared by all
// invoices, while the members from faktura_ on are set anew for each one posted.
class Beh {
public:
    Beh(TTransakceKnihy& t, const ZadaniDavkyZauct& z, const NastaveniDavkyZauct& n, VysledekDavkyZauct& v)
        : t_(t), z_(z), n_(n), v_(v), vydane_(z.vydane),
          zdroj_(vydane_ ? QStringLiteral("FV") : QStringLiteral("FP")),
          tab1_(vydane_ ? QStringLiteral("H023") : QStringLiteral("H021")),
          tab2_(vydane_ ? QStringLiteral("H024") : QStringLiteral("H022")),
          tab3_(vydane_ ? QStringLiteral("H074") : QStringLiteral("H072")),
          upd_(t.rok, QStringLiteral("update ") + tab1_ + QStringLiteral(" set UCETUC = :UCETUC, ZAUCT = 'A' where FAKTURA = :FAKTURA")),
          his_(t.rok, QStringLiteral("insert into ") + tab3_ + QStringLiteral(" (FAKTURA, TEXT, CU) values (:FAKTURA, :TEXT, :CU)")),
          hlava_(t.rok, vydane_ ? QStringLiteral(
                                      "select A.FAKTURA, A.KNIHA, A.NAZEV, A.NAZEV1, A.DATVYST, A.DATDPH, A.KCCELC, A.FAKTCELK, A.KCND,"
                                      " A.KCBD10, A.KCBD11, A.KCBD12, A.KCBD13, A.KCBD14, A.KCBD1, A.KCBD2, A.KCBD3,"
                                      " A.KCDPH1, A.KCDPH2, A.KCDPH3, A.VYVOZ_TYP, A.KURZ, A.KOEFKURZU, A.STRED, A.ANAL, A.ZAKAZKA,"
                                      " (select first 1 L.POPIS from H024 L where L.FAKTURA = A.FAKTURA order by L.RADEK) as POPIS"
                                      " from H023 A where A.FAKTURA = :FAKTURA and coalesce(A.ZAUCT, 'N') = 'N'")
                                : QStringLiteral(
                                      "select A.FAKTURA, A.KNIHA, A.NAZEV, A.NAZEV1, A.DATVYST, A.DATDPH, A.KCCELC, A.FAKTCELK, A.KCND,"
                                      " A.KCBD0, A.KCBD1, A.KCBD2, A.KCBD3, A.KCDPH1, A.KCDPH2, A.KCDPH3, A.KURZ, A.KOEFKURZU,"
                                      " A.STRED, A.ANAL, A.ZAKAZKA,"
                                      " (select first 1 L.POPIS from H022 L where L.FAKTURA = A.FAKTURA order by L.RADEK) as POPIS"
                                      " from H021 A where A.FAKTURA = :FAKTURA and coalesce(A.ZAUCT, 'N') = 'N'")),
          radky_(t.rok, QStringLiteral("select STRED, ANAL, VYKON, ZAKAZKA, UCET, TYPDPH, max(SAZBADPH) as SAZBADPH,"
                                       " sum(KCBD) as KCBD, max(POPIS) as POPIS from ") +
                            tab2_ +
                            QStringLiteral(" where FAKTURA = :FAKTURA group by STRED, ANAL, VYKON, ZAKAZKA, UCET, TYPDPH"))
    {
        // HC06 and the book accounts are read once here, so a change made to them during the run
        // is not noticed.
        db::Query q(t.rok, QStringLiteral("select TYPDPH, UCETDPH, R2 from HC06"));
        for (q.ExecQuery(); !q.Eof(); q.Next()) hc06_.insert(text(q, "TYPDPH"), {text(q, "UCETDPH"), text(q, "R2")});
        if (vydane_) {
            db::Query k(t.rok, QStringLiteral("select KOD, UCET from H015 where TYPKNIHY = 'FV'"));
            for (k.ExecQuery(); !k.Eof(); k.Next()) ucetKnihy_.insert(int(cislo(k, "KOD")), text(k, "UCET"));
        } else {
            db::Query k(t.rok, QStringLiteral("select KOD, UCET from H015 where TYPKNIHY = 'FP'"));
            for (k.ExecQuery(); !k.Eof(); k.Next()) ucetKnihy_.insert(int(cislo(k, "KOD")), text(k, "UCET"));
        }
        // Decides how skupiny builds its query: the stock tables are joined only when S010 exists
        // in this year's database.
        skladJe_ = vydane_ && db::tableExists(t.rok, "S010");
        ucetBD_ = n.ucetBD;
        ucetBD0_ = n.ucetBD0;
        // An account given for this run takes the place of both base accounts; the account for
        // untaxed amounts, ucetND, keeps its setting.
        if (!z.ucetNV.trimmed().isEmpty()) ucetBD_ = ucetBD0_ = z.ucetNV.trimmed();
    }

    void ZauctujFakturu(int64_t faktura);

private:
    bool nactiHlavu(int64_t faktura, HlavaDavky& f);
    void urciObdobi(const HlavaDavky& f);
    void zapisDPH(RadekDavky& r, const HlavaDavky& f, const QString& textRadku, Currency zapsano[3], Currency& zbytek);
    QString protiucetRadku(const Skupina& s) const;
    Currency zapisZaklady(RadekDavky& r, const QString& textRadku, Currency D, Currency F, Currency E, Currency& zbytek);
    void zapisDoklad(Currency kcCelC, int pocetRadku);
    void zapis(RadekDavky& r, const QString& protiucet, Currency kc);
    void prenesenaDan(RadekDavky& r, const Skupina& s, const QString& textRadku);
    void analytikaRadku(RadekDavky& r, const Skupina& s);
    std::vector<Skupina> skupiny(int64_t faktura, int zpusob);
    QString textPodle(const QString& popis) const;

    TTransakceKnihy& t_;
    const ZadaniDavkyZauct& z_;
    const NastaveniDavkyZauct& n_;
    VysledekDavkyZauct& v_;
    bool vydane_;
    QString zdroj_, tab1_, tab2_, tab3_;
    db::Query upd_, his_, hlava_, radky_;
    // The invoice's journal document, written at its end.
    DokladDeniku doklad_;
    // Keyed by VAT type; a type that is not in HC06 gives empty texts, for which the users of this
    // table have their own fallback.
    QHash<QString, TypDPH> hc06_;
    QHash<int, QString> ucetKnihy_;
    bool skladJe_ = false;
    QString ucetBD_, ucetBD0_;
    // The invoice being posted.
    int64_t faktura_ = 0;
    QString nazev_, popis_, ucetFaktury_;
    QDate datum_, datDPH_;
    int32_t obdobi_ = 0;
    // kurzRadku_ converts amounts read from the invoice lines and kurzHlavy_ those from the head.
    // They differ for received invoices, where the head rate stays 1.
    Currency kurzRadku_ = Currency::fromInt(1), kurzHlavy_ = Currency::fromInt(1);
};

QString Beh::textPodle(const QString& popis) const
{
    // With any setting other than 1 to 3 the text is the invoice number, a space and the name.
    switch (n_.textZ) {
    case 1: return nazev_;
    case 2: return popis;
    case 3: return nazev_ + QStringLiteral(" - ") + popis;
    default: return QString::number(faktura_) + QLatin1Char(' ') + nazev_;
    }
}

// Every row of the run is made here. It adds the row to doklad_ in memory, and nothing reaches the
// database before zapisDoklad. Callers must set the text and keys in `r` beforehand, because they
// are copied as they stand.
void Beh::zapis(RadekDavky& r, const QString& protiucet, Currency kc)
{
    ++r.radek;
    r.kc = kc;
    // The invoice's account on its own side: debit of a receivable, credit of a payable.
    if (vydane_) {
        r.ucetM = ucetFaktury_;
        r.ucetD = protiucet;
    } else {
        r.ucetD = ucetFaktury_;
        r.ucetM = protiucet;
    }
    RadekDeniku j;
    j.radek = r.radek;
    j.dp = QStringLiteral("09");
    j.ucetM = r.ucetM;
    j.ucetD = r.ucetD;
    j.poznamka = r.poznamka.left(80);
    j.kc = r.kc;
    // The invoice number goes on both sides, so the row can be found by invoice from either
    // account.
    j.fakturaM = j.fakturaD = faktura_;
    j.stredM = r.stredM;
    j.stredD = r.stredD;
    j.analM = r.analM;
    j.analD = r.analD;
    j.vykonM = r.vykonM;
    j.vykonD = r.vykonD;
    j.zakazkaM = r.zakazkaM;
    j.zakazkaD = r.zakazkaD;
    // the run's rows carry no currency: CZK amounts at the rate 1
    j.prazdneNull = nullradku::Vychozi | nullradku::Mena;
    doklad_.radky.push_back(std::move(j));
}

// Puts a line's keys on the side opposite the invoice account: credit for issued, debit for
// received invoices. A centre or analytic code given for the run wins over the line's own. The
// keys stay in `r` for the rows that follow, until something sets them again.
void Beh::analytikaRadku(RadekDavky& r, const Skupina& s)
{
    const QString stred = !z_.stred.trimmed().isEmpty() ? z_.stred.trimmed() : s.stred;
    const QString anal = !z_.anal.trimmed().isEmpty() ? z_.anal.trimmed() : s.anal;
    if (vydane_) {
        if (n_.strediskaZRadku) {
            r.stredD = stred;
            r.analD = anal;
            r.vykonD = s.vykon;
            r.zakazkaD = s.zakazka;
        }
        // The order number can be taken from the line even when centres are not, hence this
        // separate test.
        if (n_.zakazkyZRadku) r.zakazkaD = s.zakazka;
    } else if (n_.strediskaZRadku) {
        r.stredM = stred;
        r.analM = anal;
        r.vykonM = s.vykon;
        r.zakazkaM = s.zakazka;
    }
}

// Adds tax that the invoice itself does not charge, as two rows of opposite amounts, so the
// invoice account's balance does not change. With base 1000, rate 21, account "343320" and R2
// "520" it writes 210 against 343320 and -210 against 343520. Types without a positive numeric R2
// are left alone.
void Beh::prenesenaDan(RadekDavky& r, const Skupina& s, const QString& textRadku)
{
    const auto it = hc06_.constFind(s.typ);
    bool ok = false;
    const QString r2 = it == hc06_.constEnd() ? QString() : it->r2;
    // Passing this test also means the type was found, so `it` may be dereferenced below.
    if (!(r2.trimmed().toDouble(&ok) > 0 && ok)) return;
    // The rate the line's date had, by the band its type names.
    const QChar treti = s.typ.size() > 2 ? s.typ.at(2) : QChar();
    const QDate den = datDPH_.isValid() ? datDPH_ : datum_;
    double sazba;
    // The third character picks the band: "8" takes VratSazbuDPH3, "5", "6", "7" and "9" take
    // VratSazbuDPH2, and the rest, a shorter type included, VratSazbuDPH1.
    if (treti == u'8') sazba = VratSazbuDPH3(den);
    else if (treti >= u'5' && treti <= u'9') sazba = VratSazbuDPH2(den);
    else sazba = VratSazbuDPH1(den);
    // The tax is rounded in the invoice currency first and once more after conversion.
    Currency j = naSetiny(s.kcBD * Currency::fromDouble(sazba) / Currency::fromInt(100));
    if (kurzRadku_ != Currency::fromInt(1)) j = naSetiny(j * kurzRadku_);
    if (j.isZero()) return;
    const QString ucet = it->ucetDPH.isEmpty() ? QStringLiteral("343320") : it->ucetDPH;
    // This overwrites the text in `r`, so callers set their own text again before writing a base
    // row.
    r.poznamka = QStringLiteral("DPH - ") + textRadku;
    zapis(r, ucet, j);
    zapis(r, ucet.left(3) + r2.trimmed(), -j);
}

// Reads the invoice's lines grouped for the way of posting. Ways 11 and 12 read H024 whatever the
// direction, so they may be asked for issued invoices only; zapisZaklady sees to that.
std::vector<Skupina> Beh::skupiny(int64_t faktura, int zpusob)
{
    std::vector<Skupina> v;
    if (zpusob == 11 || zpusob == 12) {
        QString sql = QStringLiteral("select ");
        // Way 11 groups by item as well, because each item can name its own account in S010. Way
        // 12 takes the account from the item's group in SC01.
        if (zpusob == 11) sql += QStringLiteral("L.CISLO, ");
        sql += QStringLiteral("L.STRED, L.ANAL, L.VYKON, L.ZAKAZKA, L.UCET, L.TYPDPH, max(L.SAZBADPH) as SAZBADPH,"
                              " sum(L.KCBD) as KCBD, max(L.POPIS) as POPIS, ");
        // The null column keeps UCETPOL in the result, so the reading loop is the same without
        // stock tables. The lines then have no item account and end up in the remainder.
        if (!skladJe_) sql += QStringLiteral("cast(null as varchar(6)) as UCETPOL from H024 L");
        else if (zpusob == 11) sql += QStringLiteral("max(S.UCETPOL) as UCETPOL from H024 L left join S010 S on S.CISLO = L.CISLO");
        else
            sql += QStringLiteral("max(G.UCETVYN) as UCETPOL from H024 L left join S010 S on S.CISLO = L.CISLO"
                                  " left join SC01 G on G.SK = S.SK");
        sql += QStringLiteral(" where L.FAKTURA = :FAKTURA group by ");
        if (zpusob == 11) sql += QStringLiteral("L.CISLO, ");
        sql += QStringLiteral("L.STRED, L.ANAL, L.VYKON, L.ZAKAZKA, L.UCET, L.TYPDPH");
        db::Query q(t_.rok, sql);
        q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            // Values follow the member order of Skupina: the texts first, then the order number,
            // the rate and the base.
            Skupina s{text(q, "STRED"), text(q, "ANAL"), text(q, "VYKON"), text(q, "UCET"), text(q, "TYPDPH"),
                      text(q, "POPIS"), text(q, "UCETPOL"), cislo(q, "ZAKAZKA"), castka(q, "SAZBADPH"), castka(q, "KCBD")};
            v.push_back(s);
        }
        return v;
    }
    // Posting in sums needs the lines only for self-assessed tax, so for received invoices the VAT
    // type is the sole key.
    if (!vydane_ && zpusob == 0) {
        db::Query q(t_.rok, QStringLiteral("select TYPDPH, max(SAZBADPH) as SAZBADPH, sum(KCBD) as KCBD from H022"
                                           " where FAKTURA = :FAKTURA group by TYPDPH"));
        q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            Skupina s;
            s.typ = text(q, "TYPDPH");
            s.sazba = castka(q, "SAZBADPH");
            s.kcBD = castka(q, "KCBD");
            v.push_back(s);
        }
        return v;
    }
    radky_.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    for (radky_.ExecQuery(); !radky_.Eof(); radky_.Next()) {
        Skupina s{text(radky_, "STRED"), text(radky_, "ANAL"), text(radky_, "VYKON"), text(radky_, "UCET"),
                  text(radky_, "TYPDPH"), text(radky_, "POPIS"), QString(), cislo(radky_, "ZAKAZKA"),
                  castka(radky_, "SAZBADPH"), castka(radky_, "KCBD")};
        v.push_back(s);
    }
    // Closed so that the same prepared query can be run for the next invoice.
    radky_.Close();
    return v;
}

// Loads the head into `f` and the texts and VAT date into members. The query passes only invoices
// not yet marked as posted, so false means either no such invoice or one already posted. The
// members are then left untouched.
bool Beh::nactiHlavu(int64_t faktura, HlavaDavky& f)
{
    hlava_.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    hlava_.ExecQuery();
    if (hlava_.Eof()) {
        hlava_.Close();
        return false;
    }
    const db::Query& h = hlava_;
    faktura_ = faktura;
    f.kniha = int(cislo(h, "KNIHA"));
    nazev_ = text(h, "NAZEV1").isEmpty() ? text(h, "NAZEV") : text(h, "NAZEV1");
    popis_ = text(h, "POPIS");
    f.datVyst = h.FieldByName(QStringLiteral("DATVYST")).AsDate();
    // A null date is kept as an invalid QDate, which later steps test with isValid before falling
    // back to another date.
    datDPH_ = h.FieldByName(QStringLiteral("DATDPH")).isNull() ? QDate() : h.FieldByName(QStringLiteral("DATDPH")).AsDate();
    f.kcCelC = castka(h, "KCCELC");
    f.kcND = castka(h, "KCND");
    // Issued invoices spread this base over five columns, which are added up here.
    if (vydane_)
        for (const char* p : {"KCBD10", "KCBD11", "KCBD12", "KCBD13", "KCBD14"}) f.kcBD0 += castka(h, p);
    else
        f.kcBD0 = castka(h, "KCBD0");
    const char* const bd[3] = {"KCBD1", "KCBD2", "KCBD3"};
    const char* const dph[3] = {"KCDPH1", "KCDPH2", "KCDPH3"};
    for (int i = 0; i < 3; ++i) {
        f.bd[i] = castka(h, bd[i]);
        f.dph[i] = castka(h, dph[i]);
    }
    f.vyvoz = vydane_ ? text(h, "VYVOZ_TYP") : QString();
    f.kurz = castka(h, "KURZ");
    f.koef = castka(h, "KOEFKURZU");
    f.stred = text(h, "STRED");
    f.anal = text(h, "ANAL");
    f.zakazka = cislo(h, "ZAKAZKA");
    // What remains of the total after untaxed amounts, bases and tax. A total of 1211 with base
    // 1000 and tax 210 leaves 1.
    f.zaklad = (vydane_ ? castka(h, "FAKTCELK") : f.kcCelC) - f.kcND - f.kcBD0 - f.bd[0] - f.bd[1] - f.bd[2] - f.dph[0] -
               f.dph[1] - f.dph[2];
    hlava_.Close();
    return true;
}

// Sets the accounting date, the period and the invoice account, on which all rows depend, so it
// must run before the first zapis.
void Beh::urciObdobi(const HlavaDavky& f)
{
    if (n_.datUct == 1) datum_ = f.datVyst;
    else if (n_.datUct == 2) datum_ = datDPH_.isValid() ? datDPH_ : f.datVyst;
    else datum_ = z_.datum;
    if (n_.obdUct == 1 || n_.obdUct == 2) {
        QDate d;
        // The issue date decides unless it lies after the year's end and a VAT date exists. An
        // invoice issued on 5 January of the next year with a VAT date of 28 December falls into
        // December.
        if (n_.obdUct == 1) d = f.datVyst > n_.datum3112 && datDPH_.isValid() ? datDPH_ : f.datVyst;
        else d = datDPH_.isValid() ? datDPH_ : f.datVyst;
        // The date is held within the accounting year, so the period is derived from a day of that
        // year.
        if (d < n_.datum0101) d = n_.datum0101;
        if (d > n_.datum3112) d = n_.datum3112;
        obdobi_ = VratObdobiUc(d);
    } else {
        obdobi_ = z_.obdobi;
    }
    // With setting 1 the account comes from the invoice's book, and a book not found gives an
    // empty account. Otherwise one common account serves all books.
    ucetFaktury_ = n_.zpus311 == 1 ? ucetKnihy_.value(f.kniha).trimmed() : n_.ucetFaktury;
}

// The VAT rows by band; what each band wrote into `zapsano`, taken from `zbytek`.
void Beh::zapisDPH(RadekDavky& r, const HlavaDavky& f, const QString& textRadku, Currency zapsano[3], Currency& zbytek)
{
    static const char* const vychozi[3] = {"343015", "343021", "343010"};
    const bool prepocet = kurzHlavy_ != Currency::fromInt(1);
    for (int i = 0; i < 3; ++i) {
        Currency v = f.dph[i];
        // Tax is the converted gross less the converted base, so the two rounded parts add up to
        // the rounded gross. Base 1.04 and tax 0.22 at 24.33 give 30.66 - 25.30 = 5.36, while
        // converting the tax alone would give 5.35.
        if (prepocet) v = naSetiny((f.bd[i] + f.dph[i]) * kurzHlavy_) - naSetiny(f.bd[i] * kurzHlavy_);
        // Stored before the zero test because the caller subtracts all three entries.
        zapsano[i] = v;
        if (v.isZero()) continue;
        QString typ;
        if (!vydane_) typ = i == 0 ? QStringLiteral("315") : i == 1 ? QStringLiteral("310") : QStringLiteral("318");
        else if (f.vyvoz == QLatin1String("91")) typ = i == 0 ? QStringLiteral("915") : i == 1 ? QStringLiteral("910") : QStringLiteral("218");
        else if (f.vyvoz == QLatin1String("71")) typ = i == 0 ? QStringLiteral("715") : i == 1 ? QStringLiteral("710") : QStringLiteral("718");
        else typ = i == 0 ? QStringLiteral("215") : i == 1 ? QStringLiteral("210") : QStringLiteral("218");
        const QString ucet = hc06_.value(typ).ucetDPH;
        r.poznamka = QStringLiteral("DPH - ") + textRadku;
        // The account set for the VAT type is used first; the built-in one of the band serves when
        // it is empty or the type is unknown.
        zapis(r, ucet.isEmpty() ? QLatin1String(vychozi[i]) : ucet, v);
        zbytek -= v;
    }
}

// The account of a line of way 1: its own, else by its VAT type.
QString Beh::protiucetRadku(const Skupina& s) const
{
    // The line's own account wins. Otherwise type 215 leads to ucetBD_, 421 to ucetBD0_, and a
    // type outside the ranges to ucetND.
    if (cisloNadNulou(s.ucet)) return s.ucet;
    bool ok = false;
    int typ = s.typ.toInt(&ok);
    // 9 lies outside all the ranges below, so a type that is not a number ends at ucetND.
    if (!ok) typ = 9;
    if (typ >= 210 && typ <= 399) return ucetBD_;
    if (typ >= 410 && typ <= 530) return ucetBD0_;
    if (typ >= 710 && typ <= 715) return ucetBD_;
    return n_.ucetND;
}

// The bases by the way of posting (0 in sums, 1 by lines, 11/12 by the
// items' accounts); what the lines left of the sums D + F + E.
Currency Beh::zapisZaklady(RadekDavky& r, const QString& textRadku, Currency D, Currency F, Currency E, Currency& zbytek)
{
    Currency soucet;
    const int zpusob = n_.zpusZauc;
    if (zpusob == 0) {
        for (const Skupina& s : skupiny(faktura_, 0)) prenesenaDan(r, s, textRadku);
        // Set after the loop, since prenesenaDan may have changed the text.
        r.poznamka = textRadku;
        if (!D.isZero()) zapis(r, ucetBD_, D);
        if (!F.isZero()) zapis(r, ucetBD0_, F);
        if (!E.isZero()) zapis(r, n_.ucetND, E);
        // The three sums were written in full, so there is no difference to hand back.
        return {};
    }
    if (zpusob == 1) {
        for (const Skupina& s : skupiny(faktura_, 1)) {
            prenesenaDan(r, s, textRadku);
            const Currency o = naSetiny(s.kcBD * kurzRadku_);
            if (o.isZero()) continue;
            r.poznamka = textPodle(s.popis);
            analytikaRadku(r, s);
            zapis(r, protiucetRadku(s), o);
            soucet += o;
        }
        // Lines are rounded singly and may miss the head's sum: bases of 100.00 against lines of
        // 99.99 return 0.01.
        return D + F + E - soucet;
    }
    if (vydane_ && (zpusob == 11 || zpusob == 12)) {
        r.poznamka = textRadku;
        const std::vector<Skupina> sk = skupiny(faktura_, zpusob);
        for (const Skupina& s : sk) {
            const Currency o = naSetiny(s.kcBD * kurzRadku_);
            // A group without a usable item account is not written here; its amount stays in
            // `zbytek` and is posted below in one row.
            if (!cisloNadNulou(s.ucetPol) || o.isZero()) continue;
            analytikaRadku(r, s);
            zapis(r, s.ucetPol, o);
            soucet += o;
            zbytek -= o;
        }
        // With 1000 to post and 600 written by item accounts, the remaining 400 goes to the
        // default base account. It takes the keys of the last group, whether or not that group was
        // written itself.
        if (!zbytek.isZero()) {
            if (!sk.empty()) analytikaRadku(r, sk.back());
            zapis(r, n_.ucetBDVychozi, zbytek);
            soucet += zbytek;
        }
        return D + F + E - soucet;
    }
    return {};
}

// The invoice's rows replace its earlier posting, its mark and history follow.
void Beh::zapisDoklad(Currency kcCelC, int pocetRadku)
{
    doklad_.zdroj = zdroj_;
    doklad_.doklad = faktura_;
    doklad_.datum = datum_;
    doklad_.obdobi = obdobi_;
    doklad_.cu = int16_t(n_.cu);
    doklad_.textHistorie = QStringLiteral("zápis zaúčtování faktury (") + QString::number(pocetRadku) + QLatin1Char(')');
    doklad_.kcHistorie = kcCelC;
    ZapisDokladDeniku(t_.rok, doklad_, true);
    // The mark also records the account used; once ZAUCT is "A", nactiHlavu no longer returns the
    // invoice.
    upd_.ParamByName(QStringLiteral("UCETUC")).setString(ucetFaktury_);
    upd_.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura_);
    t_.Proved(upd_);
    his_.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura_);
    his_.ParamByName(QStringLiteral("TEXT")).setString(QStringLiteral("Automatické zaúčtování předpisu faktury - částka ") +
                                                        format::formatN(kcCelC, 12));
    his_.ParamByName(QStringLiteral("CU")).setInteger(n_.cu);
    t_.Proved(his_);
}

// Posts one invoice. Apart from tax pairs that cancel out, the VAT, base and closing rows add up
// to the invoice total when the bases are posted by way 0 or 1, or by 11 or 12 for issued
// invoices.
void Beh::ZauctujFakturu(int64_t faktura)
{
    HlavaDavky f;
    // Posted meanwhile (or never there): passed over without a count.
    if (!nactiHlavu(faktura, f)) return;
    // Invoices issued before the accounting year are counted as left out and stay unposted.
    if (f.datVyst.isValid() && f.datVyst < n_.datum0101) {
        ++v_.vynechano;
        return;
    }
    // Drops the rows of the previous invoice, which would otherwise be written again under this
    // number.
    doklad_ = DokladDeniku();
    const QString textRadku = textPodle(popis_);
    // The rate per one unit of the currency (a currency quoted per 100 divided).
    const Currency kurz = f.kurz.isZero() ? Currency::fromInt(1) : f.kurz;
    // A rate of 16 quoted per 100 units becomes 0.16; a zero or missing factor leaves the rate as
    // it is.
    kurzRadku_ = f.koef > Currency() ? kurz / f.koef : kurz;
    kurzHlavy_ = vydane_ ? kurzRadku_ : Currency::fromInt(1);
    const bool prepocet = kurzHlavy_ != Currency::fromInt(1);
    auto R = [&](Currency x) { return naSetiny(x * kurzHlavy_); };

    RadekDavky r;
    // Both sides start with the head's keys, or with those given for the run. analytikaRadku later
    // replaces them on one side.
    r.stredM = r.stredD = !z_.stred.trimmed().isEmpty() ? z_.stred.trimmed() : f.stred;
    r.analM = r.analD = !z_.anal.trimmed().isEmpty() ? z_.anal.trimmed() : f.anal;
    r.zakazkaM = r.zakazkaD = f.zakazka;
    urciObdobi(f);

    // Starts as the total without the unexplained rest. zapisDPH takes the tax off, so 1210 with
    // tax 210 leaves 1000 for the item accounts in ways 11 and 12.
    Currency zbytek = f.kcCelC - f.zaklad * kurzHlavy_;
    Currency dphZapsano[3];
    zapisDPH(r, f, textRadku, dphZapsano, zbytek);
    Currency D = f.bd[0] + f.bd[1] + f.bd[2], F = f.kcBD0, E = f.kcND;
    if (prepocet) {
        D = R(D);
        F = R(F);
        E = R(E);
    }
    // The total less the converted bases and the tax actually written: 1211 - 1000 - 210 gives 1.
    // Both the invoice's own rounding and differences from conversion end up here.
    const Currency zaokr = f.kcCelC - D - E - F - dphZapsano[0] - dphZapsano[1] - dphZapsano[2];
    const Currency rozdil = zapisZaklady(r, textRadku, D, F, E, zbytek);
    // One row settles the rounding together with what the lines missed: 1.00 and -0.01 give a row
    // of 0.99. Nothing is written when they cancel out.
    if (!(zaokr + rozdil).isZero()) {
        // A key left empty in the settings keeps its value from the row before.
        if (!n_.stredZaok.isEmpty()) r.stredD = n_.stredZaok;
        if (!n_.analZaok.isEmpty()) r.analD = n_.analZaok;
        if (!n_.vykonZaok.isEmpty()) r.vykonD = n_.vykonZaok;
        if (n_.zakZaok != 0) r.zakazkaD = n_.zakZaok;
        zapis(r, n_.ucetZaok, zaokr + rozdil);
    }
    zapisDoklad(f.kcCelC, r.radek);
    ++v_.zauctovano;
}

}   // namespace davkazauct

QString TextNicKZauctovani() { return QStringLiteral("Nebyla nalezena žádná faktura k zaúčtování"); }

QStringList VysledekDavkyZauct::Zpravy() const
{
    QStringList z;
    // The note about left out invoices appears only when there are some; the count of posted ones
    // is reported even when it is zero.
    if (vynechano > 0) z << QStringLiteral("Byly vynechány faktury (") + QString::number(vynechano) + QStringLiteral(") z minulých let !");
    z << QStringLiteral("Bylo zaúčtováno ") + QString::number(zauctovano) + QStringLiteral(" faktur !");
    return z;
}

// Takes a copy of the program's global settings for one direction, so the run itself works with
// the values as they were at the start.
NastaveniDavkyZauct NastaveniDavkyZauct::ZTU001(bool vydane)
{
    NastaveniDavkyZauct n;
    const auto t = [](const auto& f) { return f.str().trimmed(); };
    if (vydane) {
        n.datUct = TU001.FVDatUct;
        n.obdUct = TU001.FVObdUct;
        n.zpusZauc = TU001.FVZpusZauc;
        n.textZ = TU001.FVTextZauct;
        n.ucetBD = t(TU001.FVUcetBD);
        n.ucetBD0 = t(TU001.FVUcetBD0);
        n.ucetND = t(TU001.FVUcetND);
        n.ucetZaok = t(TU001.FVUcetZaok);
        n.stredZaok = t(TU001.FVStredZaok);
        n.analZaok = t(TU001.FVAnalZaok);
        n.vykonZaok = t(TU001.FVVykonZaok);
        n.zakZaok = TU001.FVZakZaok;
        n.zpus311 = TU001.FVZpus311;
        n.ucetFaktury = t(TU001.FVUcet);
        // The value "2" means the keys come from the invoice lines; any other value leaves those
        // of the head.
        n.strediskaZRadku = t(TU001.FVStred) == QLatin1String("2");
        n.zakazkyZRadku = t(TU001.FVZak) == QLatin1String("2");
    } else {
        n.datUct = TU001.FPDatUct;
        n.obdUct = TU001.FPObdUct;
        n.zpusZauc = TU001.FPZpusZauc;
        n.textZ = TU001.FPTextZauct;
        n.ucetBD = t(TU001.FPUcetBD);
        n.ucetBD0 = t(TU001.FPUcetBD0);
        n.ucetND = t(TU001.FPUcetND);
        n.ucetZaok = t(TU001.FPUcetZaok);
        n.stredZaok = t(TU001.FPStredZaok);
        n.analZaok = t(TU001.FPAnalZaok);
        n.vykonZaok = t(TU001.FPVykonZaok);
        n.zakZaok = TU001.FPZakZaok;
        n.zpus311 = TU001.FPZpus321;
        n.ucetFaktury = t(TU001.FPUcet);
        n.strediskaZRadku = t(TU001.FPStred) == QLatin1String("2");
    }
    // Read from the issued invoice settings in both directions; it receives the remainder in ways
    // 11 and 12, which only issued invoices use.
    n.ucetBDVychozi = t(TU001.FVUcetBD);
    n.datum0101 = TS001.Datum0101;
    n.datum3112 = TS001.Datum3112;
    n.cu = TH002.CU;
    return n;
}

// Describes the batch as one operation and lets TProvadecUkonu carry it out. The lambda holds
// references to local variables and parameters, so it may only run within this call.
VysledekDavkyZauct ZauctujDavkuFaktur(db::Database& d, const ZadaniDavkyZauct& z, const NastaveniDavkyZauct& n)
{
    VysledekDavkyZauct v;
    TUkonKnihy u;
    const QString tab1 = z.vydane ? QStringLiteral("H023") : QStringLiteral("H021");
    u.rutina = QStringLiteral("TFormUD5.btnZauctClick");
    u.tabulkaChyby = tab1;
    u.kliceChyby = [] { return QString(); };
    u.zprava = QStringLiteral("Při zaúčtování faktur došlo k chybě !");
    u.dalsiRok = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    u.prace = [&](TTransakceKnihy& t) {
        // The result is reset inside the work, so running it again would not add to earlier
        // counts.
        v.zauctovano = v.vynechano = 0;
        v.faktury = z.faktury;
        // Marked invoices are taken as given, even if already posted, since nactiHlavu passes
        // those over. A range is narrowed to unposted ones by the query.
        if (!z.oznacene) {
            v.faktury.clear();
            db::Query q(t.rok, QStringLiteral("select FAKTURA from ") + tab1 +
                                   QStringLiteral(" where FAKTURA between :OD and :PO and coalesce(ZAUCT, 'N') = 'N' order by FAKTURA"));
            q.ParamByName(QStringLiteral("OD")).setInt64(z.od);
            q.ParamByName(QStringLiteral("PO")).setInt64(z.po);
            // The numbers are read out in full before posting starts, because posting changes
            // ZAUCT, on which this query selects.
            for (q.ExecQuery(); !q.Eof(); q.Next()) v.faktury << q.field(0).AsInt64();
        }
        // An empty list is refused with a message before any row is written.
        if (v.faktury.isEmpty()) throw TOdmitnutiUkonu(TextNicKZauctovani(), false);
        davkazauct::Beh beh(t, z, n, v);
        for (const int64_t f : v.faktury) beh.ZauctujFakturu(f);
    };
    db::Transaction rok(d);
    // The transaction of the following year is passed only when the data module exists; otherwise
    // the operation gets a null pointer.
    TProvadecUkonu provadec(rok, DataModule1 ? &DataModule1->TransDalsiRok : nullptr);
    v.ukon = provadec.Proved(u, tab1);
    // On failure the general message is joined with the error's own text, separated by a carriage
    // return.
    if (v.ukon.stav == TVysledekUkonu::Stav::Selhalo)
        v.ukon.zprava = u.zprava + QLatin1Char('\r') + v.ukon.chyba;
    return v;
}

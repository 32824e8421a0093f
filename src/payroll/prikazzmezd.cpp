/*
 * Turns the stored wages of a month into payment lines and collects them in memory; the database
 * is only read. NactiObdobi has to run first, since the fills select by the month and year it
 * stores, and the social insurance also needs its rates. A fill opens its own read transaction,
 * starts the numbering with zacni, adds a line with novy, sets its amount, account and text, and
 * in most cases lets ponechKladny drop it again when nothing is to be paid. Refusals and notices
 * for the user come back as returned text, not as exceptions.
 */
#include "payroll/prikazzmezd.h"
#include <QRegularExpression>
#include "payroll/tm001.h"
#include "payroll/vypocet/zaokrouhleni.h"
#include "payroll/zakonnehodnoty.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace prikazmezd {

namespace {

const Currency Nula;

QString S(const db::Query& q, const char* pole) { return q.FieldByName(QLatin1String(pole)).AsString(); }

// The payee's account of a line from the row's columns: the number, the bank
// code, the variable and constant symbols and, when named, the specific one.
void ucetPrijemce(RadekPrikazu& r, const db::Query& q, const char* ucet, const char* smer, const char* vs, const char* ks,
                  const char* ss = nullptr)
{
    // The number is trimmed because NaplnSrazky compares it with the trimmed account of the wage
    // record; padding would make equal accounts look different.
    r.CisloUctu = S(q, ucet).trimmed();
    r.Smer = S(q, smer);
    r.VarSym = S(q, vs);
    r.KSym = S(q, ks);
    if (ss) r.SpecSym = S(q, ss);
}
// A null amount counts as zero. This matters above all for sums, which SQL returns as null when no
// row was selected.
Currency K(const db::Query& q, const char* pole)
{
    const db::Field f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? Nula : f.AsCurrency();
}
int I(const db::Query& q, const char* pole)
{
    const db::Field f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? 0 : f.AsInteger();
}

// A read of the firm database that ends however the fill ends.
struct Cteni {
    db::Transaction tr;
    explicit Cteni(db::Database& d) : tr(d, db::Transaction::ReadOnly) { tr.start(); }
    // Nothing was written, so the rollback loses nothing, and it also runs when an exception
    // leaves the fill. Declare the object before the queries of its scope: they are then destroyed
    // while the transaction still exists.
    ~Cteni() { tr.rollbackQuietly(); }
};

} // namespace

// The result is not the calendar quarter of the month: April and May still give 1, June gives 2
// and November gives 3. Month 0, which NactiObdobi sets when the parameter record is missing,
// gives 1.
int VychoziCtvrtleti(int mes)
{
    if (mes <= 5) return 1;
    if (mes <= 8) return 2;
    if (mes <= 11) return 3;
    return 4;
}

Currency CastkaZakonnehoPojisteni(Currency zaklad, Currency promile)
{
    // base × rate / 1000 taken exactly and rounded once, straight to whole crowns
    const Currency koruny = mzdy::Podil(zaklad, promile.raw(), int64_t(1000) * Currency::Scale * Currency::Scale);
    // The divisor holds Scale twice, once for the base and once for the rate, so the raw value of
    // `koruny` is already a count of whole crowns and has to pass through fromInt to become an
    // amount. A base of 250000 at 4.2 per mille gives 1050; a base of 20000 gives 84, which the
    // minimum lifts to 100.
    const Currency castka = Currency::fromInt(koruny.raw());
    const Currency minimum = Currency::fromInt(100);
    return castka < minimum ? minimum : castka;
}

std::optional<int> CeleCislo(const QString& text)
{
    // Nine digits at most keep toInt within range: 999999999 still fits a 32-bit int. An empty
    // text does not match, so it gives nothing rather than zero.
    static const QRegularExpression cislo(QStringLiteral("^-?[0-9]{1,9}$"));
    const QString t = text.trimmed();
    if (!cislo.match(t).hasMatch()) return std::nullopt;
    return t.toInt();
}

bool BezZamestnancu(db::Database& data)
{
    Cteni c(data);
    db::Query q(c.tr, QStringLiteral("select count(*) as Pocet from M020"));
    q.ExecQuery();
    return I(q, "POCET") == 0;
}

// Only the reference is kept, so the database object must outlive this one. Nothing is read until
// NactiObdobi is called.
TPrikazZMezd::TPrikazZMezd(db::Database& data, std::optional<Currency> priplatekHZS)
    : data_(data), priplatekHZS_(priplatekHZS)
{
}

void TPrikazZMezd::NactiObdobi()
{
    Cteni c(data_);
    db::Query q(c.tr, QStringLiteral("select Mes, Rok, SZD2, SZZ2, PrikJmeno from M001"));
    q.ExecQuery();
    // Without a parameter record the period becomes 0, while the rates and the name switch keep
    // their former values.
    if (q.Eof()) {
        mes_ = rok_ = 0;
        return;
    }
    // Month and year are stored first because obdobi() is made of them, and both the sickness rate
    // and the statutory values are chosen by it.
    mes_ = I(q, "MES");
    rok_ = I(q, "ROK");
    szd2_ = K(q, "SZD2");
    jmeno_ = I(q, "PRIKJMENO") == 1;
    // the sickness rate of the employer as the law set it, whatever the parameter says
    const Currency nemocenske = *Currency::parse(obdobi() >= 201907 ? QStringLiteral("2.1") : QStringLiteral("2.3"));
    // The sum is a rate in per cent. With SZD2 21.5 and SZZ2 1.2, period 201907 gives 2.1 + 21.5 +
    // 1.2 = 24.8, while 201906 gives 25.0.
    sazbaFirmy_ = nemocenske + szd2_ + K(q, "SZZ2");
    q.Close();
    // A rate handed to the constructor takes precedence over the statutory one.
    if (!priplatekHZS_) {
        TM001Rec hodnoty;
        NaplnZakonneHodnoty(c.tr, obdobi(), hodnoty);
        priplatekHZS_ = hodnoty.SazbaRizPrace;
    }
}

// The counts come from the stored records, not from prepared lines, so they can be had before any
// fill. They need not equal the number of lines made later, because a fill drops lines whose
// amount is not positive.
Pocty TPrikazZMezd::NactiPocty()
{
    Pocty p;
    Cteni c(data_);
    db::Query z(c.tr, QStringLiteral("select count(*) as Pocet from M052 z join M020 p on p.CPracov = z.CPracov"
                                     " where z.Obdobi = :Obdobi and p.TypVypl = :NaUcet"));
    z.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi());
    z.ParamByName(QStringLiteral("NaUcet")).setString(QStringLiteral("1"));
    z.ExecQuery();
    p.zalohy = I(z, "POCET");
    db::Query d(c.tr, QStringLiteral("select count(*) as Pocet from M030"
                                     " where Obdobi = :Obdobi and DoplSpor = 'A' and Doplatek > 0"));
    d.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi());
    d.ExecQuery();
    p.doplatky = I(d, "POCET");
    QStringList sloty;
    // Each of the ten slots adds 1 or 0 to the sum of a wage record, so slots are counted and not
    // employees: one employee with slots 2 and 5 paid by order counts as two.
    for (int n = 1; n <= 10; ++n)
        sloty << QStringLiteral("iif(coalesce(Srazka%1, 0) <> 0 and Sr%1 = 'A', 1, 0)").arg(n);
    db::Query s(c.tr, QStringLiteral("select sum(%1) as Pocet from M030 where Obdobi = :Obdobi").arg(sloty.join(QStringLiteral(" + "))));
    s.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi());
    s.ExecQuery();
    p.srazky = I(s, "POCET");
    return p;
}

QString TPrikazZMezd::mesicRok() const { return QStringLiteral("%1/%2").arg(mes_).arg(rok_); }

// Gives the optional name part of a line's text, with its own leading blank. When names are
// switched off it is empty and the text reads "15-záloha". Surname and first name are cut together
// to 20 characters: 12 and 9 letters make 22 with the blank between them, so the last two are
// lost.
QString TPrikazZMezd::cast(const QString& prijmeni, const QString& jmeno) const
{
    if (!jmeno_) return {};
    return QLatin1Char(' ') + (prijmeni + QLatin1Char(' ') + jmeno).left(20);
}

// Must run before the first novy of a fill. With five lines already kept, the next one gets number
// 6.
void TPrikazZMezd::zacni() { citac_ = int(radky_.size()); }

// The returned reference points into the vector, so it holds only until the next line is added or
// this one is dropped. Callers therefore finish one line before they ask for another.
RadekPrikazu& TPrikazZMezd::novy(int druh)
{
    RadekPrikazu r;
    r.Radek = ++citac_;
    r.Typ = druh;
    radky_.push_back(r);
    return radky_.back();
}

// Looks only at the last line, so it has to be called after the amount is final and before the
// next novy. The caller's reference must not be used afterwards, since the line may be gone.
void TPrikazZMezd::ponechKladny()
{
    if (!radky_.empty() && radky_.back().Castka <= Nula) radky_.pop_back();
}

void TPrikazZMezd::NaplnZalohy()
{
    zacni();
    Cteni c(data_);
    db::Query q(c.tr, QStringLiteral("select p.CPracov, p.Prijmeni, p.Jmeno, z.StZal, p.BaCislo, p.BaSmer, p.VarSym,"
                                     " p.KonSym, p.SpecS from M052 z join M020 p on p.CPracov = z.CPracov"
                                     " where z.Obdobi = :Obdobi and p.TypVypl = :NaUcet order by p.CPracov"));
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi());
    q.ParamByName(QStringLiteral("NaUcet")).setString(QStringLiteral("1"));
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        RadekPrikazu& r = novy(Zaloha);
        const QString cislo = QString::number(I(q, "CPRACOV"));
        r.Faktura = cislo;
        r.Castka = K(q, "STZAL");
        ucetPrijemce(r, q, "BACISLO", "BASMER", "VARSYM", "KONSYM", "SPECS");
        r.Text = cislo + cast(S(q, "PRIJMENI"), S(q, "JMENO")) + QStringLiteral("-záloha");
        ponechKladny();
    }
}

void TPrikazZMezd::NaplnDoplatky(bool zahranicni)
{
    zacni();
    Cteni c(data_);
    // The two conditions exclude each other and a null IBAN counts as empty, so calling the fill
    // once with each value takes every selected top-up exactly once.
    const QString iban = zahranicni ? QStringLiteral("coalesce(p.IBAN, '') <> ''") : QStringLiteral("coalesce(p.IBAN, '') = ''");
    db::Query q(c.tr, QStringLiteral("select p.CPracov, p.Prijmeni, p.Jmeno, m.Doplatek, p.BaCislo, p.BaSmer, p.VarSym,"
                                     " p.KonSym, p.SpecS, p.Stat, p.IBAN, p.BIC, p.BanNazev, p.BanUlice, p.BanMisto"
                                     " from M030 m join M020 p on p.CPracov = m.CPracov"
                                     " where m.Obdobi = :Obdobi and m.DoplSpor = 'A' and m.Doplatek > 0 and %1"
                                     " order by p.CPracov").arg(iban));
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi());
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        RadekPrikazu& r = novy(Doplatek);
        const QString cislo = QString::number(I(q, "CPRACOV"));
        r.Faktura = cislo;
        r.Castka = K(q, "DOPLATEK");
        ucetPrijemce(r, q, "BACISLO", "BASMER", "VARSYM", "KONSYM", "SPECS");
        r.PriNazev = S(q, "JMENO") + QLatin1Char(' ') + S(q, "PRIJMENI");
        r.KodZeme = S(q, "STAT");
        r.IBAN = S(q, "IBAN");
        r.BIC = S(q, "BIC");
        r.BanNazev = S(q, "BANNAZEV");
        r.BanUlice = S(q, "BANULICE");
        r.BanMisto = S(q, "BANMISTO");
        r.Text = cislo + cast(S(q, "PRIJMENI"), S(q, "JMENO")) + QStringLiteral("-doplatek");
        // A foreign payment replaces the domestic account filled in above: the IBAN becomes the
        // account number and the domestic bank code is cleared. The country is taken from the
        // first two characters of the IBAN instead of the employee's record. The purpose copies
        // the text, so this block has to follow the line that sets it.
        if (zahranicni) {
            r.CisloUctu = r.IBAN.trimmed();
            r.Smer.clear();
            r.PlatTitul = QStringLiteral("410");
            r.ZuctPopl = QStringLiteral("0");
            r.UcelPlat1 = r.Text;
            r.KodZeme = r.IBAN.left(2);
        }
        ponechKladny();
    }
}

void TPrikazZMezd::NaplnSrazky()
{
    Cteni c(data_);
    // One query per slot, so the lines come out grouped by slot and by employee number within it.
    for (int n = 1; n <= 10; ++n) {
        // the slot's columns are named by its number, never by anything typed
        // a slot without its standing deduction or type still pays what was deducted
        db::Query q(c.tr, QStringLiteral(
            "select p.CPracov, p.Prijmeni, p.Jmeno, m.Srazka%1 as Srazka, m.PrispZam, p.SrazkaPrisp,"
            " s.BaCislo, s.BaSmer, s.VarSym, s.SpecS, s.KS, t.Nazev,"
            " m.Sr%1BaCislo as MBaCislo, m.Sr%1BaSmer as MBaSmer, m.Sr%1VarSym as MVarSym, m.Sr%1KS as MKS,"
            " m.Sr%1SpecS as MSpecS"
            " from M030 m join M020 p on p.CPracov = m.CPracov"
            " left join M025 s on s.CPracov = m.CPracov and s.Por = :Por"
            " left join MC07 t on t.Typ = m.DruhSraz%1"
            " where m.Obdobi = :Obdobi and m.Sr%1 = 'A' order by p.CPracov").arg(n));
        q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi());
        q.ParamByName(QStringLiteral("Por")).setInteger(n);
        zacni();
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            RadekPrikazu& r = novy(Srazka);
            const QString cislo = QString::number(I(q, "CPRACOV"));
            r.Faktura = cislo;
            r.Castka = K(q, "SRAZKA");
            // The employer's contribution travels with the slot the employee's record names. With
            // SrazkaPrisp 3, 500 deducted in slot 3 and a contribution of 300, the line of slot 3
            // pays 800 and the other slots are unchanged. A missing slot number reads as 0 and
            // matches none.
            if (I(q, "SRAZKAPRISP") == n) r.Castka += K(q, "PRISPZAM");
            ucetPrijemce(r, q, "BACISLO", "BASMER", "VARSYM", "KS", "SPECS");
            r.Text = cislo + cast(S(q, "PRIJMENI"), S(q, "JMENO")) + QStringLiteral("-sr.") + S(q, "NAZEV");
            const QString ucetMesice = S(q, "MBACISLO").trimmed();
            // The account kept in the month's wage record wins over the standing one. Bank code
            // and symbols are replaced together with it, so that an account never carries the
            // symbols of another. When the account numbers agree, the standing symbols stay.
            if (ucetMesice != r.CisloUctu) {
                r.CisloUctu = ucetMesice;
                r.Smer = S(q, "MBASMER").trimmed();
                r.KSym = S(q, "MKS").trimmed();
                r.VarSym = S(q, "MVARSYM").trimmed();
                r.SpecSym = S(q, "MSPECS").trimmed();
            }
            // The query selects slots by their mark alone, so slots with nothing deducted are
            // removed here.
            ponechKladny();
        }
    }
}

void TPrikazZMezd::NaplnSocialniPojisteni()
{
    Cteni c(data_);
    // Everything is summed over the firm before any rate is applied. ZPS_B3N and ZPS_B3A split the
    // bases by the HZS mark, and a missing mark falls into the first, so no base is counted twice
    // or lost. ZPS_SlevaSP is a separate selection from the same bases. A missing DrPracPom is
    // read as 0 and stays in.
    db::Query q(c.tr, QStringLiteral(
        "select sum(m.PojSoc) as PojSoc, sum(m.Izol) as Izol, sum(m.SrDuchSpor) as SrDuchSpor,"
        " sum(m.SlevaSpAc) as SlevaSpAc, sum(m.ZPS) as ZPSb,"
        " sum(iif(m.SlevaSP = 'A', m.ZPS, 0)) as ZPS_SlevaSP,"
        " sum(iif(m.HZS = 'A', 0, m.ZPS)) as ZPS_B3N, sum(iif(m.HZS = 'A', m.ZPS, 0)) as ZPS_B3A"
        " from M030 m join M020 p on p.CPracov = m.CPracov"
        " where m.Obdobi = :Obdobi and coalesce(m.DrPracPom, 0) <> :Vynech"));
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi());
    q.ParamByName(QStringLiteral("Vynech")).setInteger(191);
    q.ExecQuery();
    Currency castka;
    // From 2023 on, 5 per cent of the marked bases is taken off and the bases with the HZS mark
    // bear the additional rate. Each part is rounded on its own before adding. With PojSoc 10000,
    // marked bases of 20000 and a base of 100000 at 24.8 per cent, all without the HZS mark, the
    // line is 10000 - 1000 + 24800 = 33800.
    if (rok_ >= 2023) {
        const Currency priplatek = priplatekHZS_.value_or(Nula);
        castka = K(q, "POJSOC") - mzdy::NahoruOdSetiny(mzdy::Procento(K(q, "ZPS_SLEVASP"), Currency::fromInt(5)))
            + mzdy::NahoruOdSetiny(mzdy::Procento(K(q, "ZPS_B3N"), sazbaFirmy_))
            + mzdy::NahoruOdSetiny(mzdy::Procento(K(q, "ZPS_B3A"), sazbaFirmy_ + priplatek));
    } else {
        // the wage record keeps no mark of employees outside sickness insurance:
        // every base is taken at the full rate
        castka = K(q, "POJSOC") - K(q, "IZOL")
            + mzdy::NahoruOdSetiny(mzdy::Procento(K(q, "ZPSB") - K(q, "SLEVASPAC"), sazbaFirmy_));
    }
    // Read before the query is closed, because the second line is made only after the accounts
    // have been loaded.
    const Currency spor = K(q, "SRDUCHSPOR");
    q.Close();

    db::Query u(c.tr, QStringLiteral("select CUctu1, Smer1, VS1, KS1, CUctu5, Smer5, VS5, KS5 from M001"));
    u.ExecQuery();
    const QString faktura = QStringLiteral("1010%1").arg(obdobi());
    {
        zacni();
        RadekPrikazu& r = novy(SocialniPojisteni);
        r.Faktura = faktura;
        r.Castka = castka;
        ucetPrijemce(r, u, "CUCTU1", "SMER1", "VS1", "KS1");
        r.Text = QStringLiteral("Sociální pojištění za: ") + mesicRok();
        ponechKladny();
    }
    // The savings go to an account of their own but share the invoice number of the insurance
    // line, such as 1010202403 for March 2024.
    if (!spor.isZero()) {
        // kept whatever its sign: a negative sum is a correction the office must see
        zacni();
        RadekPrikazu& r = novy(SocialniPojisteni);
        r.Faktura = faktura;
        r.Castka = spor;
        ucetPrijemce(r, u, "CUCTU5", "SMER5", "VS5", "KS5");
        r.Text = QStringLiteral("Důchodové spoření za: ") + mesicRok();
    }
}

QString TPrikazZMezd::NaplnDan()
{
    Cteni c(data_);
    db::Query t(c.tr, QStringLiteral("select DPTyp, CUctu3, Smer3, VS3, KS3, CUctu4, Smer4, VS4, KS4 from M001"));
    t.ExecQuery();
    // tax paid by the code list is ordered elsewhere
    if (S(t, "DPTYP").trimmed() == QLatin1String("1")) return {};
    // Parts that may be missing are replaced by zero, because a single null would make the whole
    // expression null and the sum would skip that employee. An advance of 5000 with VyrDan -1200
    // and SlevaDan 800 contributes 3000.
    db::Query q(c.tr, QStringLiteral(
        "select sum(m.ZalohaDan + coalesce(m.KorDP, 0) + coalesce(m.VyrDan, 0) - coalesce(m.SlevaDan, 0)"
        " + coalesce(m.SolDan, 0)) as Castka, sum(m.SrazDan) as SrazDan"
        " from M030 m join M020 p on p.CPracov = m.CPracov where m.Obdobi = :Obdobi"));
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi());
    q.ExecQuery();
    const Currency zaloha = K(q, "CASTKA");
    const Currency srazkova = K(q, "SRAZDAN");
    QString zprava;
    // A sum that is zero or negative cannot be ordered, so the user gets a message instead of a
    // line. The withholding tax below is still handled, and its absence is not reported.
    if (zaloha > Nula) {
        zacni();
        RadekPrikazu& r = novy(Dan);
        r.Faktura = QStringLiteral("1020%1").arg(obdobi());
        r.Castka = zaloha;
        ucetPrijemce(r, t, "CUCTU3", "SMER3", "VS3", "KS3");
        r.Text = QStringLiteral("Daň z příjmu za: ") + mesicRok();
    } else {
        zprava = QStringLiteral("Daň z příjmu je záporná nebo nulová !");
    }
    if (srazkova > Nula) {
        zacni();
        RadekPrikazu& r = novy(Dan);
        r.Faktura = QStringLiteral("1021%1").arg(obdobi());
        r.Castka = srazkova;
        ucetPrijemce(r, t, "CUCTU4", "SMER4", "VS4", "KS4");
        r.Text = QStringLiteral("Daň z příjmu (srážková) za: ") + mesicRok();
    }
    return zprava;
}

void TPrikazZMezd::NaplnZdravotniPojisteni()
{
    zacni();
    Cteni c(data_);
    // every insurer of the month's wages, also one the code list lacks: its
    // premium is a line (without an account then), never left out unseen
    db::Query q(c.tr, QStringLiteral(
        "select m.ZdravPoj, sum(m.PojZdrPrac) as PojZdrPrac, sum(m.PojZdrFirma) as PojZdrFirma,"
        " z.BankSpojeni, z.Smer, z.VarSym, z.KSym, z.SpecSym, z.Nazev, z.ZdravPoj as VCiselniku"
        " from M030 m join M020 p on p.CPracov = m.CPracov left join MC03 z on z.ZdravPoj = m.ZdravPoj"
        " where m.Obdobi = :Obdobi and coalesce(m.DrPracPom, 0) <> :Vynech"
        " group by m.ZdravPoj, z.BankSpojeni, z.Smer, z.VarSym, z.KSym, z.SpecSym, z.Nazev, z.ZdravPoj order by m.ZdravPoj"));
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi());
    q.ParamByName(QStringLiteral("Vynech")).setInteger(191);
    // The year's last two digits and the month: 202403 becomes "2403", so code 205 gives the
    // invoice number 1032052403.
    const QString yymm = QString::number(obdobi()).mid(2, 4);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        RadekPrikazu& r = novy(ZdravotniPojisteni);
        const QString kod = S(q, "ZDRAVPOJ").trimmed();
        const QString nazev = S(q, "NAZEV").trimmed();
        r.Faktura = QStringLiteral("103") + kod + yymm;
        r.Castka = K(q, "POJZDRPRAC") + K(q, "POJZDRFIRMA");
        // The specific symbol is not passed here, so it stays empty unless the check below accepts
        // it.
        ucetPrijemce(r, q, "BANKSPOJENI", "SMER", "VARSYM", "KSYM");
        // a specific symbol the bank would refuse is left out
        const QString spec = S(q, "SPECSYM").trimmed();
        // CeleCislo takes at most nine digits, so a longer symbol is left out too.
        if (CeleCislo(spec)) r.SpecSym = spec;
        r.Text = QStringLiteral("Zdr.poj.(") + kod + QLatin1Char('-') + nazev.left(16) + QStringLiteral(")za ")
            + mesicRok();
        // Three cases: wages without an insurer's code, a code the list does not know, and a known
        // insurer. VCiselniku is the list's own key, empty when the left join found no row, which
        // is why it is selected beside the code of the wage record.
        r.Prijemce = kod.isEmpty() ? QStringLiteral("Zdravotní pojištění pracovníků bez zdravotní pojišťovny")
                     : S(q, "VCISELNIKU").trimmed().isEmpty()
                         ? QStringLiteral("Zdravotní pojišťovna ") + kod + QStringLiteral(" (není v číselníku zdravotních pojišťoven)")
                         : QStringLiteral("Zdravotní pojišťovna ") + kod + QStringLiteral(" - ") + nazev;
        ponechKladny();
    }
}

void TPrikazZMezd::NaplnPripojisteni()
{
    // One row describes one kind of insurance, and the loop below runs the same query for each.
    // The column names go straight into the SQL text, so they must remain constants of this table.
    struct Druhy {
        Druh druh;
        const char* pojistovna;   // the employee's company
        const char* prispevek;    // the employer's contribution of the month
        const char* slot;         // the deduction slot carrying the employee's part
        const char* predpona;
        const char* text;
    };
    const Druhy druhy[] = {
        {PenzijniPripojisteni, "PrispPoj", "PrispZam", "SrazkaPrisp", "104", "Penz.poj.("},
        {ZivotniPojisteni, "ZivPoj", "ZivZam", "SrazkaZiv", "105", "Živ.přip.("},
    };
    Cteni c(data_);
    const QString yymm = QString::number(obdobi()).mid(2, 4);
    for (const Druhy& d : druhy) {
        // Builds an SQL `case` that picks the amount of the slot named in the employee's record,
        // or 0 when none is named. With slot 3 holding 500 and an employer's contribution of 300,
        // the employee adds 800 to the company's sum.
        QString slot = QStringLiteral("case p.%1").arg(QLatin1String(d.slot));
        for (int n = 1; n <= 10; ++n) slot += QStringLiteral(" when %1 then coalesce(m.Srazka%1, 0)").arg(n);
        slot += QStringLiteral(" else 0 end");
        // The inner join to MC03 means that an employee whose company code has no row there adds
        // to no line, unlike in the health insurance.
        db::Query q(c.tr, QStringLiteral(
            "select p.%1 as Kod, sum(coalesce(m.%2, 0) + %3) as Castka,"
            " z.BankSpojeni, z.Smer, z.VarSym, z.KSym, z.SpecSym, z.Nazev"
            " from M030 m join M020 p on p.CPracov = m.CPracov join MC03 z on z.ZdravPoj = p.%1"
            " where m.Obdobi = :Obdobi"
            " group by p.%1, z.BankSpojeni, z.Smer, z.VarSym, z.KSym, z.SpecSym, z.Nazev order by p.%1")
                              .arg(QLatin1String(d.pojistovna), QLatin1String(d.prispevek), slot));
        q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi());
        zacni();
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            RadekPrikazu& r = novy(d.druh);
            const QString kod = S(q, "KOD").trimmed();
            r.Faktura = QLatin1String(d.predpona) + kod + yymm;
            r.Castka = K(q, "CASTKA");
            ucetPrijemce(r, q, "BANKSPOJENI", "SMER", "VARSYM", "KSYM", "SPECSYM");
            r.Text = QString::fromUtf8(d.text) + kod + QLatin1Char('-') + S(q, "NAZEV").left(15) + QStringLiteral(")za ")
                + mesicRok();
            ponechKladny();
        }
    }
}

QString TPrikazZMezd::NaplnZakonnePojisteni(const QString& ctvrtletiText, const QString& rokText)
{
    // Unreadable text becomes 0 and so fails the same range test as a wrong number. The refusals
    // come before novy, so a refused request leaves the lines as they were.
    const int ctvrtleti = CeleCislo(ctvrtletiText).value_or(0);
    if (ctvrtleti < 1 || ctvrtleti > 4) return QStringLiteral("Chybně zadané čtvrtletí !");
    const std::optional<int> rok = CeleCislo(rokText);
    // Only the payroll year and the one before it are accepted, so in January the last quarter of
    // the old year can still be paid.
    if (!rok || (*rok != rok_ && *rok != rok_ - 1)) return QStringLiteral("Chybně zadaný rok !");

    Cteni c(data_);
    // The base depends on DrPracPom: below 600 it is the gross wage with the two other incomes,
    // from 600 to 899 it is ZPS, and from 900 up the record is left out. Records above 599 without
    // any ZPS are excluded as well, so they do not count as wage records of the quarter.
    db::Query q(c.tr, QStringLiteral(
        "select count(*) as Pocet, sum(iif(m.DrPracPom < 600, coalesce(m.HrMzda, 0) + coalesce(m.OstP1, 0)"
        " + coalesce(m.OstP2, 0), coalesce(m.ZPS, 0))) as Zaklad from M030 m"
        " where m.Obdobi between :Od and :Do and coalesce(m.DrPracPom, 0) < 900"
        " and not (coalesce(m.DrPracPom, 0) > 599 and coalesce(m.ZPS, 0) = 0)"));
    // For the second quarter of 2024 the range is 202400 + 6 - 2 = 202404 to 202406.
    q.ParamByName(QStringLiteral("Od")).setInteger(*rok * 100 + ctvrtleti * 3 - 2);
    q.ParamByName(QStringLiteral("Do")).setInteger(*rok * 100 + ctvrtleti * 3);
    q.ExecQuery();
    const Currency zaklad = K(q, "ZAKLAD");
    // a quarter without any wage record owes nothing, not the minimum premium
    if (zaklad < Nula || I(q, "POCET") == 0) return QStringLiteral("V zadaném čtvrtletí nejsou podklady pro výpočet !");
    q.Close();

    db::Query u(c.tr, QStringLiteral("select Promile, CUctu6, Smer6, VS6, KS6 from M001"));
    u.ExecQuery();
    zacni();
    // No ponechKladny is needed here, since the premium is never below 100.
    RadekPrikazu& r = novy(ZakonnePojisteni);
    // The quarter is padded to two digits: the second quarter of 2024 gives 1050022024.
    r.Faktura = QStringLiteral("1050%1%2").arg(ctvrtleti, 2, 10, QLatin1Char('0')).arg(*rok);
    r.Castka = CastkaZakonnehoPojisteni(zaklad, K(u, "PROMILE"));
    ucetPrijemce(r, u, "CUCTU6", "SMER6", "VS6", "KS6");
    r.SpecSym = QStringLiteral("0");
    r.Text = QStringLiteral("Zákonné poj.za %1/%2").arg(ctvrtleti).arg(*rok);
    return {};
}

} // namespace prikazmezd

/*
 * Finds employees whose M020 record lacks a chosen item, and converts the holiday entitlements
 * there from days to hours. One table of texts and conditions, indexed by the kind of missing
 * item, feeds the caption, the query and the result message, so the three stay in step. The
 * conversion first looks for existing hours in a read-only transaction, then asks the user, and
 * then hands its updates to TProvadecUkonu as a single action whose outcome becomes the returned
 * flag and text.
 */
#include "payroll/nastrojepracovniku.h"
#include <QDate>
#include "books/provadecukonu.h"
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/text/rounding.h"

namespace NastrojePracovniku {

namespace {

QString Tx(const char* t) { return QString::fromUtf8(t); }

// nazev is the caption, podminka opens the WHERE clause, odZacatkuRoku picks January instead of
// the given month, konec ends the message about employees found and nic replaces it when there are
// none.
struct Popis {
    const char* nazev;
    const char* podminka;
    bool odZacatkuRoku;
    const char* konec;
    const char* nic;
};

// The entries must stay in the order of Chybi, because its numeric value is the index and no bound
// is checked.
const Popis& popis(Chybi c)
{
    static const Popis p[] = {
        {"Označit pracovníky bez vzdělání", " where (coalesce(Vzdelani,'') = '')\n", true, ") bez zadaného vzdělání !",
         "U všech aktivních pracovníků je vzdělání zadáno !"},
        {"Označit pracovníky bez kódu zaměstnání", " where (coalesce(Zamest,0) = 0)\n", true, ") bez zadaného kódu zaměstnání !",
         "U všech aktivních pracovníků je kód zaměstnání zadán !"},
        {"Označit pracovníky bez emailu", " where (coalesce(Email1,'') = '')\n   and (coalesce(Email2,'') = '')\n", false,
         ") bez zadaného emailu !", "Všichni aktivní pracovníci mají zadán email !"},
        {"Označit pracovníky bez souhlasu s el. výplatní páskou", " where (coalesce(EVLzasilat,'') <> 'A')\n", false,
         ") bez souhlasu se zasíláním elektronické výplatní pásky !",
         "Všichni aktivní pracovníci mají zadán souhlas se zasíláním elektronické výplatní pásky !"},
    };
    return p[int(c)];
}

}   // namespace

QString NazevPrikazu(Chybi c) { return Tx(popis(c).nazev); }

std::vector<int> BezUdaje(db::Transaction& t, Chybi c, int rok, int mes)
{
    const Popis& p = popis(c);
    QString sql = QStringLiteral("select CPracov\n  from M020\n") + QString::fromUtf8(p.podminka)
                  + QStringLiteral("   and ((DatUkon is null) or (DatUkon >= :Datum1))\n");
    // Inside the subquery a bare CPracov belongs to M030, so the outer employee needs the M020
    // prefix.
    if (c == Chybi::SouhlasEVL)
        sql += QStringLiteral("   and (select count(*) from M030 where CPracov = M020.CPracov and Obdobi = :Obdobi) > 0\n");
    sql += QStringLiteral(" order by CPracov");
    db::Query q(t, sql);
    // For May 2021 the e-mail search starts at 1 May and the education search at 1 January; a
    // month outside 1 to 12 falls back to January.
    q.ParamByName(QStringLiteral("Datum1")).setDate(QDate(rok, p.odZacatkuRoku ? 1 : (mes >= 1 && mes <= 12 ? mes : 1), 1));
    if (c == Chybi::SouhlasEVL) q.ParamByName(QStringLiteral("Obdobi")).setInteger(rok * 100 + mes);
    std::vector<int> out;
    for (q.ExecQuery(); !q.Eof(); q.Next()) out.push_back(int(q.FieldByName(QStringLiteral("CPRACOV")).AsInteger()));
    return out;
}

QString Vysledek(Chybi c, int pocet)
{
    if (pocet <= 0) return Tx(popis(c).nic);
    return Tx("Byli nalezeni pracovníci (") + QString::number(pocet) + Tx(popis(c).konec);
}

bool NabidnoutPrevodDovolene(int obdobiMzdy) { return obdobiMzdy == 202101; }

double HodinyDovolene(double dny, double uvazek)
{
    // The 0.49 makes rounding to a whole number act as rounding up: 5.5 days of 7.5 hours is
    // 41.25, then 41.74, giving 42, while an exact 150 becomes 150.49 and stays 150.
    const Currency h = Currency::fromDouble(dny) * Currency::fromDouble(uvazek) + Currency::fromDouble(0.49);
    return Zaokrouhli(0, h).toDouble();
}

bool PrevedDovolene(db::Database& data, TDotazyUkonu& dotazy, QString& zprava)
{
    // Cleared first, so a declined question leaves the text empty.
    zprava.clear();
    {
        // The inner block ends this transaction before the user is asked.
        db::Transaction t(data, db::Transaction::ReadOnly);
        db::Query q(t, QStringLiteral("select sum(coalesce(DovNarokHod,0)) as DovNarokHod\n  from M020"));
        q.ExecQuery();
        if (!q.Eof() && q.FieldByName(QStringLiteral("DOVNAROKHOD")).AsCurrency() > Currency()) {
            zprava = Tx("Nároky na dovolenou v hod již byly nastaveny !");
            return false;
        }
    }
    if (!dotazy.Otazka(Tx("Provést převod nároků dovolených na hod ?"), false)) return false;
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormM11.OpravaDov2021");
    u.tabulkaChyby = QStringLiteral("M020");
    u.zprava = Tx("Během přepočtu nároků na dovolenou došlo k chybě !");
    u.prace = [](TTransakceKnihy& t) {
        db::Query s(t.rok, QStringLiteral("select CPracov, DovNarok, DovDodat, DovZustMR, Uvazek\n  from M020\n where DovNarok > 0\n"
                                          "   and coalesce(DovNarokHod, 0) = 0\n order by CPracov"));
        db::Query u(t.rok, QStringLiteral("UPDATE M020 SET\n  DovNarokHod = :DovNarokHod,\n  DovDodatHod = :DovDodatHod,\n"
                                          "  DovZustMRHod = :DovZustMRHod\n where CPracov = :CPracov"));
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            const Currency uvazek = s.FieldByName(QStringLiteral("UVAZEK")).AsCurrency();
            // The same rule as HodinyDovolene, kept in Currency; a change to one belongs in the
            // other.
            auto hodiny = [&](const char* sloupec) {
                return Zaokrouhli(0, s.FieldByName(QLatin1String(sloupec)).AsCurrency() * uvazek + Currency::fromDouble(0.49));
            };
            u.ParamByName(QStringLiteral("DovNarokHod")).setCurrency(hodiny("DOVNAROK"));
            u.ParamByName(QStringLiteral("DovDodatHod")).setCurrency(hodiny("DOVDODAT"));
            u.ParamByName(QStringLiteral("DovZustMRHod")).setCurrency(hodiny("DOVZUSTMR"));
            u.ParamByName(QStringLiteral("CPracov")).setInteger(s.FieldByName(QStringLiteral("CPRACOV")).AsInteger());
            u.ExecQuery();
        }
        // Runs after the loop because it picks rows by the hours just written. An employee whose
        // Uvazek is 0 gets 0 hours and so keeps the day figures.
        db::Query n(t.rok, QStringLiteral("UPDATE M020 SET\n  DovNarok = 0,\n  DovDodat = 0,\n  DovKrac = 0,\n  DovPropl = 0\n"
                                          " where DovNarokHod <> 0"));
        n.ExecQuery();
    };
    db::Transaction rok(data);
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("M020"));
    zprava = v ? Tx("Byl proveden přepočet nároků na dovolenou !") : v.zprava;
    return v.hotovo();
}

}   // namespace NastrojePracovniku

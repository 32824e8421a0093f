// The cost and revenue analyses: the monthly sums of the journal, their
// table, the template and parameter lines, and the print.
#include "accounting/rozboryhosp.h"
#include "accounting/sesitrozboru.h"
#include "platform/sesitzapis.h"
#include <QHash>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>
#include <map>
#include "accounting/formu01.h"
#include "accounting/formudu.h"
#include "accounting/hlavnikniha.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formhd0.h"
#include "shared/dialogs/statusbar.h"
#include "shared/records/parametry.h"
#include "shared/records/tu001.h"
#include "shared/text/rounding.h"

namespace {

// One side of the journal: the account on it, the month part of the period
// and the sum, with the account's name. The debit side counts negative.
QString sqlStrany(const ParametryU053& p, QChar strana)
{
    // The letter M or D takes the place of every %1, so one text serves both sides. The sums come
    // back as the journal holds them; RozborPoMesicich turns the debit ones round. The left join
    // keeps accounts that have no name row.
    const QString s(strana);
    QString sql = QStringLiteral("select A.UCET%1, mod(A.OBDOBI, 100), sum(A.KC), max(C.NAZEVUCTU) from H052 A"
                                 " left join HC01 C on C.UCET = A.UCET%1"
                                 " where (A.OBDOBI >= :OBDOBI1) and (A.OBDOBI <= :OBDOBI2)"
                                 " and (A.UCET%1 >= :UCET1) and (A.UCET%1 <= :UCET2)")
                      .arg(s);
    // A filter and its parameters enter the text only when the lower bound is filled; an upper
    // bound alone restricts nothing.
    if (!p.stred1.isEmpty()) sql += QStringLiteral(" and (A.STRED%1 >= :STRED1) and (A.STRED%1 <= :STRED2)").arg(s);
    if (!p.anal1.isEmpty()) sql += QStringLiteral(" and (A.ANAL%1 >= :ANAL1) and (A.ANAL%1 <= :ANAL2)").arg(s);
    if (!p.vykon1.isEmpty()) sql += QStringLiteral(" and (A.VYKON%1 >= :VYKON1) and (A.VYKON%1 <= :VYKON2)").arg(s);
    // A negative order number means no filter, while 0 is a value to look for. With zakazka2 above
    // 0 it is a range; 1200 with 0 selects order 1200 alone, and ZAKAZKA2 is then absent from the
    // text.
    if (p.zakazka1 >= 0) {
        sql += p.zakazka2 > 0 ? QStringLiteral(" and (A.ZAKAZKA%1 >= :ZAKAZKA1) and (A.ZAKAZKA%1 <= :ZAKAZKA2)").arg(s)
                              : QStringLiteral(" and (A.ZAKAZKA%1 = :ZAKAZKA1)").arg(s);
    }
    // Grouping by the month part joins the same month of different years: periods 202312 and
    // 202412 both give 12.
    return sql + QStringLiteral(" group by 1, 2");
}

// Fills the text sqlStrany built from the same `p`. Optional parameters are asked for before they
// are set, so the names in both functions must stay equal: a misspelt one would be skipped
// silently.
void nastav(db::Query& q, const ParametryU053& p)
{
    const auto text = [&q](const char* jmeno, const QString& h) {
        if (q.hasParam(QLatin1String(jmeno))) q.ParamByName(QLatin1String(jmeno)).setString(h);
    };
    q.ParamByName(QStringLiteral("OBDOBI1")).setInteger(p.obdobi1);
    q.ParamByName(QStringLiteral("OBDOBI2")).setInteger(p.obdobi2);
    // The bounds are compared as the texts of their numbers: "0" and "999999" take in every account.
    text("UCET1", QString::number(p.ucet1));
    text("UCET2", QString::number(p.ucet2));
    text("STRED1", p.stred1), text("STRED2", p.stred2);
    text("ANAL1", p.anal1), text("ANAL2", p.anal2);
    text("VYKON1", p.vykon1), text("VYKON2", p.vykon2);
    if (q.hasParam(QStringLiteral("ZAKAZKA1"))) q.ParamByName(QStringLiteral("ZAKAZKA1")).setInt64(p.zakazka1);
    if (q.hasParam(QStringLiteral("ZAKAZKA2"))) q.ParamByName(QStringLiteral("ZAKAZKA2")).setInt64(p.zakazka2);
}

// Entry i names the column of month i + 1. DefinujU054 creates the fields from these names and
// NaplnU054 fills them by the same index, so their count has to match the array in
// RadekRozboruMes.
const char* const kMesice[18] = {"MES01", "MES02", "MES03", "MES04", "MES05", "MES06", "MES07", "MES08", "MES09",
                                 "MES10", "MES11", "MES12", "MES13", "MES14", "MES15", "MES16", "MES17", "MES18"};

}  // namespace

std::vector<RadekRozboruMes> RozborPoMesicich(db::Transaction& t, const ParametryU053& p)
{
    // Keyed by the trimmed account, so the debit and the credit pass meet in one row and the rows
    // come out in account order. Debit 500 and credit 200 in month 3 leave -300 in mes[2] and in
    // celk.
    std::map<QString, RadekRozboruMes> ucty;
    for (const QChar strana : {QLatin1Char('M'), QLatin1Char('D')}) {
        db::Query q(t, sqlStrany(p, strana));
        nastav(q, p);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            const QString ucet = q.field(0).AsString().trimmed();
            RadekRozboruMes& r = ucty[ucet];
            r.ucet = ucet;
            if (r.nazevUctu.isEmpty()) r.nazevUctu = q.field(3).AsString().trimmed();
            const Currency kc = strana == QLatin1Char('M') ? -q.field(2).AsCurrency() : q.field(2).AsCurrency();
            const int mesic = q.field(1).AsInteger();
            // A month part outside 1–18 would index past the array; its amount still goes into the
            // total, so celk can differ from the sum of the months.
            if (mesic >= 1 && mesic <= 18) r.mes[size_t(mesic - 1)] += kc;
            r.celk += kc;
        }
    }
    std::vector<RadekRozboruMes> v;
    v.reserve(ucty.size());
    for (auto& [ucet, r] : ucty) v.push_back(std::move(r));
    return v;
}

// The order of the two roundings shows in the result: 0.46 crowns (raw 4600) first becomes 5
// ten-thousandths and then 0.001, where a single rounding to three decimals would give 0.
Currency NaTisice(Currency c)
{
    const int64_t raw = c.raw();
    int64_t q = raw / 1000;
    const int64_t zbytek = raw % 1000;
    const int64_t absZ = zbytek < 0 ? -zbytek : zbytek;
    // The division cut towards zero, so the correction goes away from zero with the sign of the
    // amount. An exact half moves only an odd quotient: raw 2500 gives 2, 3500 gives 4, -3500
    // gives -4.
    if (absZ > 500 || (absZ == 500 && q % 2 != 0)) q += raw < 0 ? -1 : 1;
    return Zaokrouhli(-3, Currency::fromRaw(q));
}

QString SablonaRozboru(bool mesicne, bool tisice, int typ, bool nakladyVynosy, int pocetRoku)
{
    QString s;
    // The monthly name ignores the grouping and the cost and revenue choice. Otherwise typ is held
    // to 0–3 and counted from one: typ 2 as costs and revenues gives TUCNAVY3, and two earlier
    // years make it TUCNAVY32.
    if (mesicne) s = tisice ? QStringLiteral("TUCROZ31") : QStringLiteral("TUCROZ21");
    else s = (nakladyVynosy ? QStringLiteral("TUCNAVY") : QStringLiteral("TUCROZ1")) + QString::number(qBound(0, typ, 3) + 1);
    return pocetRoku > 0 ? s + QString::number(pocetRoku) : s;
}

void DefinujU054(MemTable& t)
{
    t.clearFields();
    t.addField(QStringLiteral("UCET"), MemFieldType::String, 6);
    t.addField(QStringLiteral("NAZEVUCTU"), MemFieldType::String, 30);
    t.addField(QStringLiteral("TRIDA"), MemFieldType::String, 1);
    for (const char* m : kMesice) t.addField(QLatin1String(m), MemFieldType::Currency);
    t.addField(QStringLiteral("CELK1"), MemFieldType::Currency);
    t.setIndexFieldNames(QStringLiteral("UCET"));
    t.Open();
}

// Expects the open table from DefinujU054. Account and name are cut to the 6 and 30 characters of
// their fields, and the cursor is left on the first row.
void NaplnU054(MemTable& t, const std::vector<RadekRozboruMes>& radky)
{
    for (const RadekRozboruMes& r : radky) {
        t.Append();
        t.FieldByName(QStringLiteral("UCET")).setAsString(r.ucet.left(6));
        t.FieldByName(QStringLiteral("NAZEVUCTU")).setAsString(r.nazevUctu.left(30));
        t.FieldByName(QStringLiteral("TRIDA")).setAsString(r.ucet.left(1));
        for (size_t i = 0; i < r.mes.size(); ++i) t.FieldByName(QLatin1String(kMesice[i])).setAsCurrency(r.mes[i]);
        t.FieldByName(QStringLiteral("CELK1")).setAsCurrency(r.celk);
        t.Post();
    }
    t.First();
}

namespace {

// The analysis as a workbook in the file the user chooses; the rows written.
int UlozRozborXLS(TFormU01& f, const ParametryU053& p, int typR)
{
    const QString soubor = SouborXLS_HK(QStringLiteral("XLSROZ") + QString::number(TU001.Rok),
                                        QStringLiteral("Rozbory") + QString::number(p.obdobi2) + QStringLiteral(".xlsx"));
    if (soubor.isEmpty()) return 0;
    rozborxls::Parametry x;
    x.typ = p.typ;
    x.typR = typR;
    x.obd1 = p.obdobi1;
    x.obd2 = p.obdobi2;
    x.ucet1 = p.ucet1;
    x.jazyk = p.jazyk.startsWith(QLatin1Char('#')) ? p.jazyk.mid(1).trimmed() : p.jazyk.trimmed();
    const QHash<QString, QString> nazvyDE = NazvyStredisekDE(DataModule1->pFIBDBData);
    // The function holds a reference to nazvyDE, so the hash has to outlive x; a centre without an
    // entry gets an empty name.
    x.nazevStrediskaDE = [&nazvyDE](const QString& s) { return nazvyDE.value(s); };
    sesit::ZapisSesitu z(soubor);
    QString chyba;
    if (!z.otevren()) chyba = QStringLiteral("Sešit nelze vytvořit - ") + soubor;
    else {
        f.DatTisk.DisableControls();
        rozborxls::NaplnList(z, rozborxls::RadkyU053(f.DatTisk), x);
        f.DatTisk.EnableControls();
        z.uloz(&chyba);
    }
    if (!chyba.isEmpty()) {
        f.Dotazy->Oznameni(chyba);
        return 0;
    }
    return f.DatTisk.RecordCount();
}

// The table of `p` recomputed by centre for the comprehensive analysis (no
// earlier years, up to `ucet2`) and ordered as its sheets read it.
bool PrepocetPoStrediscichXLS(TFormU01& f, ParametryU053 p, int ucet2, const char* poradi)
{
    // `p` is a copy, so the caller's parameters keep their grouping and years. The table f.DatTisk
    // is overwritten, though: whoever needs its earlier rows must have used them already.
    p.typ = 1;
    p.pocetRoku = 0;
    p.ucet2 = ucet2;
    VysledekU053 v;
    {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        v = VypocetU053(f.DatTisk, p, t, KontextHK());
    }
    UkazPrubeh(QString());
    if (!v.nezapsane.isEmpty()) {
        f.Dotazy->Oznameni(QStringLiteral("Tyto řádky nelze uložit do tabulky zůstatků:\n") + v.nezapsane.join(QLatin1Char('\n')));
        return false;
    }
    f.DatTisk.setIndexFieldNames(QLatin1String(poradi));
    return true;
}

// "Komplexní rozbor": five sheets — the firm as computed, the costs by centre
// with and without the centres' subtotals, the costs and revenues in euros,
// and the centres; the rows written.
int UlozKomplexXLS(TFormU01& f, const ParametryU053& p, int typR, Currency kurz)
{
    const QString soubor = SouborXLS_HK(QStringLiteral("XLSROZ") + QString::number(TU001.Rok),
                                        QStringLiteral("Rozbory") + QString::number(p.obdobi2) + QStringLiteral(".xlsx"));
    if (soubor.isEmpty()) return 0;
    sesit::ZapisSesitu z(soubor);
    if (!z.otevren()) {
        f.Dotazy->Oznameni(QStringLiteral("Sešit nelze vytvořit - ") + soubor);
        return 0;
    }
    // The sheets are addressed by their place in ListyKomplexu: the indexes 0 to 4 below depend on
    // that order.
    std::vector<int> listy;
    for (const QString& n : rozborxls::ListyKomplexu()) listy.push_back(z.pridejList(n));
    const QHash<QString, QString> nazvyDE = NazvyStredisekDE(DataModule1->pFIBDBData);
    rozborxls::Parametry x;
    x.typ = 0;
    x.typR = typR;
    x.obd1 = p.obdobi1;
    x.obd2 = p.obdobi2;
    x.ucet1 = p.ucet1;
    x.jazyk = QStringLiteral("DE");
    x.kurzEUR = kurz;
    x.nazevStrediskaDE = [&nazvyDE](const QString& s) { return nazvyDE.value(s); };
    const auto list = [&](int i, int typ, int rozsah) {
        z.vyberList(listy[size_t(i)]);
        x.typ = typ;
        x.typR = rozsah;
        f.DatTisk.DisableControls();
        rozborxls::NaplnList2(z, rozborxls::RadkyU053(f.DatTisk), x);
        f.DatTisk.EnableControls();
    };
    // Taken now because the recomputations below replace the rows: the result counts the table as
    // first computed, not the rows of all the sheets.
    const int pocet = f.DatTisk.RecordCount();
    list(0, 0, typR);
    // Sheet 0 has to be written before this call replaces its table. Sheets 1 and 2 both read the
    // result up to account 599999; sheet 3 needs another one with the chosen upper account,
    // ordered by class first. A refused recomputation returns before z.uloz.
    if (!PrepocetPoStrediscichXLS(f, p, 599999, "Stred;Ucet")) return 0;
    list(1, 1, 5);
    list(2, 9, 5);
    if (!PrepocetPoStrediscichXLS(f, p, p.ucet2, "Trida;Stred;Ucet")) return 0;
    list(3, 8, 7);
    z.vyberList(listy[4]);
    std::vector<rozborxls::Stredisko> strediska;
    for (const auto& s : StrediskaHC51(DataModule1->pFIBDBData)) strediska.push_back({s[0], s[1], s[2]});
    rozborxls::NaplnStrediska(z, strediska);
    QString chyba;
    if (!z.uloz(&chyba)) {
        f.Dotazy->Oznameni(chyba);
        return 0;
    }
    return pocet;
}

} // namespace

int TiskHKnihaRoz(TFormU01& f, int zpus)
{
    f.SestavaInit();
    VolbyHKObr v;
    bool mesicne = false, tisice = false, nakladyVynosy = false, excel = false, komplex = false;
    Currency kurz;
    {
        TFormUDU d;
        d.typZadani = TFormUDU::ZadaniRozbory;
        if (SpustDialog(d) != QDialog::Accepted) return 0;
        v = VolbyZDialogu(d);
        mesicne = d.CheckBox2->isChecked();
        tisice = d.CheckBox3->isChecked();
        nakladyVynosy = d.CheckBox4->isChecked();
        excel = d.CheckBox1->isChecked();
        komplex = excel && d.CheckBox6->isChecked() && d.CheckBox6->isEnabled();
        // A decimal comma is accepted: "25,40" is read as 25.40. A text that is no number gives
        // the rate 0 without a message.
        kurz = Currency::parse(d.DBEditKurz->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.'))).value_or(Currency());
    }
    const QString rok = QString::number(TU001.Rok);
    // Stored before the parameters are checked, so the period typed is kept even when
    // ParametryHKObr refuses them.
    ZapisParam(TH002.CU, QStringLiteral("HK") + rok + QStringLiteral("OBD2"), v.obdobi2.trimmed());
    QString seznam, chyba;
    const std::optional<ParametryU053> p = ParametryHKObr(v, seznam, chyba);
    if (!p) {
        f.Dotazy->Oznameni(chyba);
        return 0;
    }
    const TFormU01::KonecTransTisk konec{f};
    VysledekU053 vysledek;
    if (mesicne) {
        std::vector<RadekRozboruMes> radky;
        {
            db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            radky = RozborPoMesicich(t, *p);
        }
        // Each month and the total are rounded on their own, so the printed months need not add up
        // to the printed total.
        if (tisice)
            for (RadekRozboruMes& r : radky) {
                for (Currency& c : r.mes) c = NaTisice(c);
                r.celk = NaTisice(r.celk);
            }
        DefinujU054(f.DatTisk);
        NaplnU054(f.DatTisk, radky);
    } else {
        const KontextU053 k = KontextHK();
        {
            db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            vysledek = VypocetU053(f.DatTisk, *p, t, k);
        }
        UkazPrubeh(QString());
        if (!vysledek.nezapsane.isEmpty()) {
            f.Dotazy->Oznameni(QStringLiteral("Tyto řádky nelze uložit do tabulky zůstatků, sestava se netiskne:\n") +
                               vysledek.nezapsane.join(QLatin1Char('\n')));
            return 0;
        }
        if (f.DatTisk.IsEmpty()) {
            f.Dotazy->Oznameni(QStringLiteral("Podle zadaných parametrů nebyly nalezeny žádné údaje !"));
            return 0;
        }
        static const char* const poradi[4] = {"Ucet", "Stred;Ucet", "Zakazka;Ucet", "Vykon;Ucet"};
        f.DatTisk.setIndexFieldNames(QLatin1String(poradi[qBound(0, p->typ, 3)]));
        // the workbook instead of the print
        const int typR = v.ucet2.trimmed().left(1) == QLatin1String("5") ? 5 : 6;
        if (excel && komplex) return UlozKomplexXLS(f, *p, typR, kurz);
        if (excel) return UlozRozborXLS(f, *p, typR);
    }
    const QString sablona = SablonaRozboru(mesicne, tisice, p->typ, nakladyVynosy, p->pocetRoku);
    // The lines are those of the general ledger's print; the monthly analysis
    // says its thousands on the line after the orders.
    QStringList radky = RadkyHKObr(*p, seznam, vysledek);
    // The line is inserted for whole crowns too, as an empty one, so that the lines after it keep
    // the same positions in both monthly prints.
    if (mesicne) radky.insert(10, tisice ? QStringLiteral("v tisících Kč") : QString());
    const int pocet = f.DatTisk.RecordCount();
    TiskniHK(f, f.DatTisk, QStringList{sablona, TH002.Nazev.str()} + radky, zpus);
    return pocet;
}

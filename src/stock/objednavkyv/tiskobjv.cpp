// The printout of orders issued.
#include "stock/objednavkyv/tiskobjv.h"
#include "documents/pravidladph.h"
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "stock/tisk/dodl_p.h"
#include "stock/objednavkyv/radkyobjednavkyv.h"
#include "stock/tisk/ramec.h"

namespace stock::objednavkyv {

namespace {

namespace td = tiskdod;

// Builds the select for the lines of one order; only the sort depends on the settings. CENA comes
// back null unless TISKCEN is 1, and CENACELK is an empty column that sectiRadky fills later in
// the memory table. CISLOPOL follows DRUHTISKU: kind 2 gives S044.CISLO, and a kind outside 1 to 5
// gives null. The left joins keep a line whose item has no row in S010, S011 or S013.
QString radkySql()
{
    QString sql = QStringLiteral(
        "SELECT distinct S044.EVIDCIS, S044.RADEK, S044.SKLAD, S044.CISLO, S044.NAZEV, S044.POPIS, S044.MJ, S044.KATALOG,"
        " S044.MNOZOBJ, S044.MNOZDOD, CASE :TISKCEN WHEN 1 THEN S044.CENA END AS CENA, S044.CenaCM, S044.POZNAMKA2, S044.TERMINB,"
        " CAST(NULL AS NUMERIC(18,4)) AS CENACELK,"
        " CASE :DRUHTISKU WHEN 1 THEN S013.KATALOG"
        " WHEN 2 THEN S044.CISLO"
        " WHEN 3 THEN S010.JK"
        " WHEN 4 THEN S013.TYPOZN"
        " WHEN 5 THEN S010.CARKOD"
        " END as CISLOPOL,"
        " case when S013.TypOzn <> '' then S013.TypOzn else S010.Oznaceni end as TypOznPol,"
        " S010.VAHA, S010.OBJEM, S010.JK, S013.KATALOG, S013.TYPOZN, S010.CARKOD, S010.Oznaceni, S010.KoefMJ, S010.Poznamka1,"
        " S011.Poloha, S043.Mena"
        " from S044 left join S010 on S010.CISLO = S044.CISLO"
        " left join S011 on S011.CISLO = S044.CISLO and S011.Sklad = S044.Sklad"
        " left join S013 on S013.CISLO = S044.CISLO AND S013.CISDOD = :CISDOD"
        " left join S043 on S043.EvidCis = S044.EvidCis"
        " where S044.EVIDCIS = :EVIDCIS");
    // The sort holds within one order, because the query runs once per order; values other than 1
    // to 3 sort by line number.
    switch (TS001.ObjVTridPol) {
    case 1: sql += QStringLiteral(" ORDER BY S044.CISLO"); break;
    case 2: sql += QStringLiteral(" ORDER BY S044.NAZEV, S044.POPIS"); break;
    case 3: sql += QStringLiteral(" ORDER BY S044.POPIS"); break;
    default: sql += QStringLiteral(" ORDER BY S044.RADEK"); break;
    }
    return sql;
}

// Fills the frame's two tables for one run: the heads in pFIBDataSet1 and the lines of all orders
// in pFIBDataSet2. It holds a reference to the frame, which must outlive it. naplnData is the way
// in; the private methods rely on the position of the head cursor.
class TiskObjednavky {
public:
    TiskObjednavky(RamecTisku& r, const QString& cis, int tiskCen) : r_(r), cis_(cis.trimmed()), tiskCen_(tiskCen) {}
    bool naplnData();
    // Filled by naplnData from the first order, so it holds nothing useful before the data are
    // loaded.
    td::MailTisku mail;

private:
    MemTable& hlava() const { return r_.pFIBDataSet1; }
    // Reads the head row the cursor stands on, so the result changes as radky() moves through the
    // heads.
    QString pole(const char* n) const { return td::Text(hlava(), QLatin1String(n)); }
    void radky();
    void sectiRadky(MemTable& radky, int od);
    bool nactiHlavy(const QString& select, const td::CislaDokladu& c);

    RamecTisku& r_;
    QString cis_;
    int tiskCen_;
};

bool TiskObjednavky::naplnData()
{
    const td::CislaDokladu cisla = td::RozeberCisla(cis_);
    if (!cisla.chyba.isEmpty()) {
        r_.Dotazy->Oznameni(cisla.chyba);
        return false;
    }
    // The order's total is summed from its lines below; the prices and the
    // totals print only when the prices were asked for.
    const QString sql = QStringLiteral("select distinct A.*, D.TELEFON1, D.TELEFON2, D.TELEFAX, D.Cislo as CisDod,"
                                       " D.HesloPDF, D.ZapisPDF, CAST(:TISKCEN AS SMALLINT) AS TISKCEN,"
                                       " CAST(NULL AS NUMERIC(18,4)) AS CELKEM"
                                       " from S043 A left join H031 D on D.NAZEV = A.NAZEVDO");
    // Only a result without any head ends the run; a list with some unknown numbers prints the
    // orders that were found.
    if (!nactiHlavy(sql, cisla)) {
        r_.Dotazy->Oznameni(QStringLiteral("Objednávka ") + cis_ + QStringLiteral(" nenalezena !"));
        return false;
    }
    hlava().First();
    mail.nazevDO = pole("NAZEVDO");
    mail.adresa = pole("EMAIL");
    const QStringList uzivatel = td::UdajeUzivatele(pole("CU").toInt());
    r_.nastavParametr(12, QStringLiteral("R1"));
    // value(i) gives an empty text past the end of the list, so parameters 13 to 15 are set even
    // when fewer than three user texts come back.
    for (int i = 0; i < 3; ++i) r_.nastavParametr(13 + i, uzivatel.value(i));
    r_.nastavParametr(16, QStringLiteral("R2"));
    r_.nastavParametr(17, TH002.ZapisOR1.str());
    r_.nastavParametr(18, TH002.Provoz.str());
    // The cursor still stands on the first order here, so its currency serves the whole run.
    r_.nastavParametr(19, pole("MENA"));
    radky();
    // Every order of a list starts its own page numbering.
    r_.cisloStranky = 0;
    r_.tiskHlavaStranky = false;
    // radky() has left the cursor behind the last head, so it is put back to the first.
    hlava().First();
    return true;
}

// The heads of the orders asked for, every number bound.
bool TiskObjednavky::nactiHlavy(const QString& select, const td::CislaDokladu& c)
{
    QString sql = select;
    QStringList jmena;
    // One placeholder per number: three numbers give :C0, :C1 and :C2.
    for (size_t i = 0; i < c.cisla.size(); ++i) jmena << QStringLiteral(":C%1").arg(i);
    if (c.seznam) sql += QStringLiteral(" where A.EVIDCIS in (") + jmena.join(QLatin1Char(',')) + QStringLiteral(")");
    else sql += QStringLiteral(" where A.EVIDCIS = :C0");
    // The sort also decides which order comes first and so supplies the recipient, the user, the
    // currency and the print kind: for "205,101" that is order 101.
    sql += QStringLiteral(" order by A.EVIDCIS");
    db::Query q(r_.pFIBTransaction(), sql);
    // The flag comes back as a column of each head; values other than 1 are passed as 0.
    q.ParamByName(QStringLiteral("TISKCEN")).setInteger(tiskCen_ == 1 ? 1 : 0);
    // Without a list the statement holds only :C0, so just the first number is bound.
    for (size_t i = 0; i < (c.seznam ? c.cisla.size() : size_t(1)) && i < c.cisla.size(); ++i)
        q.ParamByName(QStringLiteral("C%1").arg(i)).setInt64(c.cisla[i]);
    q.ExecQuery();
    MemTable& h = r_.pFIBDataSet1;
    h.Close();
    NaplnZDotazu(h, q);
    r_.pFIBDataSet1AfterOpen(h);
    return !h.IsEmpty();
}

// Each line of the order from row `od` on its total, quantity × price, and
// the order's head the sum of them, as the entry of the order sums them.
void TiskObjednavky::sectiRadky(MemTable& radky, int od)
{
    Currency celkem;
    int i = 0;
    // Rows are counted from the start of the table, because the lines of earlier orders stand
    // before `od`. With three lines in the first order and two in the second, `od` is 3 and only
    // rows 3 and 4 are summed.
    for (radky.First(); !radky.Eof(); radky.Next(), ++i) {
        if (i < od) continue;
        const std::optional<Currency> radek = CelkemRadkuV(radky.CastkaPole(QStringLiteral("MNOZOBJ")), radky.CastkaPole(QStringLiteral("CENA")));
        if (!radek) continue;   // out of the range of an amount: neither the line nor the sum shows it
        radky.Edit();
        radky.FieldByName(QStringLiteral("CENACELK")).setAsCurrency(*radek);
        radky.Post();
        doklad::PrictiKSouctu(celkem, radek);
    }
    // The sum goes into the head row under the cursor, so this must run before radky() moves to
    // the next head. Lines of 4 × 2.50 and 3 × 1.20 leave 13.60 there.
    hlava().Edit();
    hlava().FieldByName(QStringLiteral("CELKEM")).setAsCurrency(celkem);
    hlava().Post();
}

// Runs the lines query once per head and gathers the results in one table. The heads must be
// loaded before, and their cursor ends behind the last one.
void TiskObjednavky::radky()
{
    // The print kind of the first order holds for the whole list; a kind
    // that is no number prints no item number column.
    bool ok = false;
    int druh = pole("DRUHTISKU").toInt(&ok);
    if (!ok) druh = 0;
    MemTable& cil = r_.pFIBDataSet2;
    cil.Close();
    bool prvni = true;
    for (hlava().First(); !hlava().Eof(); hlava().Next()) {
        db::Query q(r_.pFIBTransaction(), radkySql());
        q.ParamByName(QStringLiteral("TISKCEN")).setInteger(tiskCen_);
        q.ParamByName(QStringLiteral("DRUHTISKU")).setInteger(druh);
        const QString cisDod = pole("CISDOD");
        // A head whose supplier was not found has no number; null matches no row of S013, so the
        // supplier's catalogue columns stay empty.
        if (cisDod.isEmpty()) q.ParamByName(QStringLiteral("CISDOD")).setNull();
        else q.ParamByName(QStringLiteral("CISDOD")).setInteger(cisDod.toLongLong());
        q.ParamByName(QStringLiteral("EVIDCIS")).setInt64(pole("EVIDCIS").toLongLong());
        q.ExecQuery();
        // The number of rows already gathered is where this order's lines begin; sectiRadky starts
        // there to leave earlier orders out of the total.
        const int odRadku = prvni ? 0 : cil.RecordCount();
        // The first order fills the closed table from its result; later ones are appended record
        // by record, so that the earlier lines stay.
        if (prvni) {
            NaplnZDotazu(cil, q);
            prvni = false;
        } else {
            for (; !q.Eof(); q.Next()) {
                cil.Append();
                KopirujVetu(cil, q);
                cil.Post();
            }
            q.Close();
        }
        // Without prices the line totals and CELKEM keep the null they were selected with.
        if (tiskCen_ == 1) sectiRadky(cil, odRadku);
    }
    r_.pFIBDataSet2AfterOpen(cil);
    if (hlava().hasField(QStringLiteral("CELKEM")))
        hlava().fieldDef(hlava().fieldIndex(QStringLiteral("CELKEM"))).displayFormat = QStringLiteral("#,##0.00");
    cil.First();
    r_.DataSourceQ2 = &cil;
    // All orders share one table of lines, so EVIDCIS is what ties each line to its head.
    r_.vazbaDetailu1 = QStringLiteral("EVIDCIS");
}

} // namespace

// Describes the run in `p` and leaves the loading of the data to a callback; the frame and the
// description go to Tiskni together.
void TiskObjV(RamecTisku& r, const QString& cis, int tiskCen, int zpus, int pocet, const QString& rname,
              tiskdod::MailTisku* mail)
{
    TiskObjednavky t(r, cis, tiskCen);
    PrubehTisku p;
    p.popis = QStringLiteral("Vystavená objednávka");
    // A blank template name falls back to the standard one.
    p.nazevSestavy = rname.trimmed().isEmpty() ? QStringLiteral("TVYOBJ01") : rname.trimmed();
    p.parametry = QStringList{QStringLiteral("R1")};
    p.polePartnera = QStringLiteral("NAZEVDO");
    p.predmet = QStringLiteral("Objednávka ") + cis.trimmed();
    p.historie = QStringLiteral("S074");
    bool jedno = false;
    // Only a single number can name the document for the history: "101" gives 101, while "101,102"
    // does not convert and gives 0.
    p.dokladHistorie = cis.trimmed().toLongLong(&jedno);
    if (!jedno) p.dokladHistorie = 0;
    p.zpus = zpus;
    p.pocet = PocetKopiiTisku(pocet);
    // The callback refers to the local `t`, so it must not be called after this function has
    // returned.
    p.naplnData = [&t] { return t.naplnData(); };
    td::Tiskni(r, p, t.mail);
    // Copied only after the run, because the recipient is filled in while the data are loaded.
    if (mail) *mail = t.mail;
}

} // namespace stock::objednavkyv

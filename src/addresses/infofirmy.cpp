#include "addresses/infofirmy.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace infofirmy {

namespace {

const MemFieldSpec kHlava[] = {{"Nazev", MemFieldType::String, 40},
                               {"Misto", MemFieldType::String, 30},
                               {"ZavCelkem", MemFieldType::Currency, 0},
                               {"PohCelkem", MemFieldType::Currency, 0}};
const MemFieldSpec kFaktury[] = {{"Faktura", MemFieldType::LargeInt, 0}, {"DatVyst", MemFieldType::Date, 0},
                                 {"DatSplat", MemFieldType::Date, 0},    {"KcCelC", MemFieldType::Currency, 0},
                                 {"DatZapl", MemFieldType::Date, 0},     {"KcZapl", MemFieldType::Currency, 0},
                                 {"KcNeZapl", MemFieldType::Currency, 0}, {"FormaUhr", MemFieldType::String, 1},
                                 {"Znak", MemFieldType::String, 3},      {"VarSym", MemFieldType::String, 10}};
const MemFieldSpec kObchod[] = {{"Text", MemFieldType::String, 30},     {"Doklad", MemFieldType::String, 10},
                                {"Datum", MemFieldType::Date, 0},       {"KcCelC", MemFieldType::Currency, 0},
                                {"Faktura", MemFieldType::String, 10},  {"Dp", MemFieldType::String, 2},
                                {"FormaUhr", MemFieldType::String, 1},  {"KcMes", MemFieldType::Currency, 0},
                                {"KcRok", MemFieldType::Currency, 0}};

// What the user reads over the grids' columns.
const std::pair<const char*, const char*> kTitulky[] = {
    {"Nazev", "Název"},          {"Misto", "Místo"},           {"ZavCelkem", "Závazky celkem"},
    {"PohCelkem", "Pohledávky celkem"}, {"Faktura", "Faktura"}, {"DatVyst", "Vystaveno"},
    {"DatSplat", "Splatnost"},   {"KcCelC", "Celkem Kč"},      {"DatZapl", "Zaplaceno dne"},
    {"KcZapl", "Zaplaceno Kč"},  {"KcNeZapl", "Nezaplaceno Kč"}, {"FormaUhr", "Forma úhrady"},
    {"Znak", "Znak"},            {"VarSym", "Var. symbol"},     {"Text", "Text"},
    {"Doklad", "Doklad"},        {"Datum", "Datum"},           {"Dp", "Druh"},
    {"KcMes", "Kč za měsíc"},    {"KcRok", "Kč za rok"}};

template <size_t N>
void definuj(MemTable& t, const MemFieldSpec (&pole)[N])
{
    t.Close();
    t.clearFields();
    t.addFields(pole);
    for (const auto& [jmeno, titulek] : kTitulky)
        if (const int i = t.fieldIndex(QLatin1String(jmeno)); i >= 0) t.fieldDef(i).displayLabel = QString::fromUtf8(titulek);
    NastavFormatyPoli(t);
    t.Open();
}

// The unpaid invoices of one book; their unpaid total.
Currency faktury(db::Transaction& tr, const char* tabulka, bool varSym, const QString& nazev, MemTable& t)
{
    t.EmptyTable();
    db::Query q(tr, QStringLiteral("select FAKTURA,DATVYST,DATSPLAT,KCCELC,DATZAPL,KCZAPL,(KCCELC - KCZAPL) as KCNEZAPL,"
                                   "FORMAUHR,ZNAK") +
                        (varSym ? QStringLiteral(",VARSYM") : QString()) + QStringLiteral(" from ") +
                        QLatin1String(tabulka) +
                        QStringLiteral(" where (NAZEV = :NAZEV) and (KCCELC <> KCZAPL) order by DATVYST"));
    q.ParamByName(QStringLiteral("NAZEV")).setString(nazev);
    Currency celkem;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        try {
            t.Append();
            KopirujZDotazu(t, q);
            if (t.Post()) celkem = celkem + t.FieldByName(QStringLiteral("KcNeZapl")).AsCurrency();
            else t.Cancel();
        } catch (const std::exception&) {
            t.Cancel();   // a row that cannot be posted is left out
        }
    }
    q.Close();
    t.First();
    return celkem;
}

void obchod(db::Transaction& tr, const char* text, const char* typ, const QString& nazev, int rok, MemTable& t)
{
    const QString podminka = QStringLiteral(" from S021 where (NAZEVDO = :NAZEV) and (TYPDP = '") + QLatin1String(typ) +
                             QStringLiteral("') and (BS = 'N')");
    t.Append();
    t.FieldByName(QStringLiteral("Text")).setAsString(QString::fromUtf8(text));
    db::Query q(tr, QStringLiteral("select first 1 Doklad,Datum,KcCelC,Faktura,Dp,FormaUhr") + podminka +
                        QStringLiteral(" order by DATUM DESC"));
    q.ParamByName(QStringLiteral("NAZEV")).setString(nazev);
    q.ExecQuery();
    if (!q.Eof()) KopirujZDotazu(t, q);
    q.Close();
    q.setSql(QStringLiteral("select sum(KcCelC) as KCCELC") + podminka + QStringLiteral(" and (DATUM > CURRENT_DATE - 30)"));
    q.ParamByName(QStringLiteral("NAZEV")).setString(nazev);
    q.ExecQuery();
    t.FieldByName(QStringLiteral("KcMes")).setAsCurrency(q.field(0).AsCurrency());
    q.Close();
    q.setSql(QStringLiteral("select sum(KcCelC) as KCCELC") + podminka +
             QStringLiteral(" and (extract(YEAR from DATUM) = :ROK)"));
    q.ParamByName(QStringLiteral("NAZEV")).setString(nazev);
    q.ParamByName(QStringLiteral("ROK")).setInteger(rok);
    q.ExecQuery();
    t.FieldByName(QStringLiteral("KcRok")).setAsCurrency(q.field(0).AsCurrency());
    q.Close();
    if (!t.Post()) t.Cancel();
}

} // namespace

void DefinujTabulky(MemTable& A40, MemTable& A41, MemTable& A42, MemTable& A43)
{
    definuj(A40, kHlava);
    definuj(A41, kFaktury);
    definuj(A42, kFaktury);
    definuj(A43, kObchod);
}

void Napln(db::Database& data, const QString& nazev, const QString& misto, int rok, MemTable& A40, MemTable& A41,
           MemTable& A42, MemTable& A43)
{
    if (A40.fieldCount() == 0) DefinujTabulky(A40, A41, A42, A43);
    db::Transaction tr(data);
    db::TransactionGuard g(tr);
    const Currency zav = faktury(tr, "H021", true, nazev, A41);
    const Currency poh = faktury(tr, "H023", false, nazev, A42);
    A43.EmptyTable();
    obchod(tr, "NÁKUP", "NA", nazev, rok, A43);
    obchod(tr, "PRODEJ", "PR", nazev, rok, A43);
    A43.First();
    g.commit();
    A40.EmptyTable();
    A40.Append();
    A40.FieldByName(QStringLiteral("Nazev")).setAsString(nazev.left(40));
    A40.FieldByName(QStringLiteral("Misto")).setAsString(misto.left(30));
    A40.FieldByName(QStringLiteral("ZavCelkem")).setAsCurrency(zav);
    A40.FieldByName(QStringLiteral("PohCelkem")).setAsCurrency(poh);
    A40.Post();
}

} // namespace infofirmy

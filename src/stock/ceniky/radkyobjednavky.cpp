/*
 * Turns the lines of a read price list into lines of an issued order. PripravRadkyObjednavky
 * checks the input, redefines the target table and walks the list once, trying the codes of each
 * line in turn against the item master with one query chosen by the link. A hit copies the item's
 * data, a miss builds a line from the list's own columns, and both then receive the warehouse, VAT
 * rate, quantity and price. The target is a memory table; the database is only read, within the
 * caller's transaction.
 */
#include "stock/ceniky/radkyobjednavky.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "stock/ceniky/importpolozek.h"

namespace stock::ceniky {

// The order lines' own helpers (a named namespace: the build joins files).
namespace radkyobj_p {

// Both selects must keep the same columns in the same order, because the result is copied by
// position through poleRO.
const QString kPolozkyRO = QStringLiteral("select A.Cislo, A.Nazev, A.Popis, A.MJ, A.Cena, A.PCena, A.PCenaD, A.JK, A.CarKod,"
                                          " A.Druh, A.Typ1, A.Typ2, A.TypC, A.TypD, A.Sk from S010 A");
// The variant select takes JK and CarKod from the variant and the rest from its item, so a
// variant's code leads to the number of the parent item.
const QString kVariantyRO = QStringLiteral("select A.Cislo, A.Nazev, A.Popis, A.MJ, A.Cena, A.PCena, A.PCenaD, B.JK, B.CarKod,"
                                           " A.Druh, A.Typ1, A.Typ2, A.TypC, A.TypD, A.Sk from S112 B join S010 A on A.Cislo = B.Cislo");

// The match query of a link: the code always a bound value.
QString dotazRO(int vazba)
{
    // The codes arrive in upper case, which is why the item number and the item's JK are compared
    // through upper(). Only the query for a part of the number has a second parameter, PRED, the
    // beginning the number must have.
    switch (vazba) {
    case VazbaObjCastCisla:
        return kPolozkyRO + QStringLiteral(" where upper(A.Cislo) containing :KOD and upper(A.Cislo) starting with :PRED");
    case VazbaObjJK: return kPolozkyRO + QStringLiteral(" where upper(A.JK) = :KOD");
    case VazbaObjEAN: return kPolozkyRO + QStringLiteral(" where A.CarKod = :KOD");
    case VazbaObjJKVarianty: return kVariantyRO + QStringLiteral(" where B.JK = :KOD");
    case VazbaObjEANVarianty: return kVariantyRO + QStringLiteral(" where B.CarKod = :KOD");
    default: return kPolozkyRO + QStringLiteral(" where upper(A.Cislo) = :KOD");
    }
}

// The price of a column without the currency marks.
Currency cenaRO(QString t)
{
    // The euro sign has to go before the shared conversion, which gives 0 for a text that is still
    // no number. "1 250.50 €" thus becomes 1250.50.
    t.remove(QStringLiteral("Kč"));
    t.remove(QChar(0x20AC));
    return CenaZTextuCeniku(t);
}

} // namespace radkyobj_p

namespace ro = radkyobj_p;

TVysledekPripravy PripravRadkyObjednavky(db::Transaction& tr, MemTable& cen1, const TPripravaObjednavky& p, MemTable& cen3)
{
    TVysledekPripravy v;
    bool ok = false;
    // The first data line, counted from 1. A text that is no number means 2, which skips one
    // heading line.
    int odRadku = p.odRadku.trimmed().toInt(&ok);
    if (!ok) odRadku = 2;
    if (!p.nacteno) v.zprava = QStringLiteral("Ceník nebyl načten !");
    else if (cen1.RecordCount() < odRadku) v.zprava = QStringLiteral("Ceník je prázdný !");
    else if (p.sloupecKodu < 0) v.zprava = QStringLiteral("Není vybrán sloupec kódu položky !");
    if (!v.zprava.isEmpty()) return v;
    DefinujCen3(cen3);
    db::Query q(tr, ro::dotazRO(p.vazba));
    // Target fields by position in the selects above; the null entry stands at JK, which is
    // selected but not copied.
    const char* const poleRO[] = {"CISLO", "NAZEV", "POPIS", "MJ", "CENA", "PCENA", "PCENAD", nullptr, "CARKOD",
                                  "DRUH", "TYP1", "TYP2", "TYPC", "TYPD", "SK"};
    int i = 0;
    for (cen1.First(); !cen1.Eof(); cen1.Next()) {
        if (++i < odRadku) continue;
        QStringList kody;
        for (int s : {p.sloupecKodu, p.sloupecKodu2, p.sloupecKodu3}) {
            // Trimmed first and cut to 15 characters afterwards, so leading blanks do not use up
            // the length. The order of the columns is the order in which the codes are tried.
            const QString k = s >= 0 ? TextSloupceCeniku(cen1, s).trimmed().toUpper().left(15) : QString();
            if (!k.isEmpty()) kody << k;
        }
        // Must come before Append: a line without any code, such as a blank or a subheading,
        // leaves no row behind.
        if (kody.isEmpty()) continue;
        cen3.Append();
        bool nalezen = false;
        for (const QString& kod : kody) {
            q.ParamByName(QStringLiteral("KOD")).setString(kod);
            // Bound only for this link, since the other queries have no such parameter.
            if (p.vazba == VazbaObjCastCisla) q.ParamByName(QStringLiteral("PRED")).setString(p.predcisli.trimmed().toUpper());
            q.ExecQuery();
            // Only the first row returned is used, however many items match the code.
            if (!q.Eof()) {
                for (int f = 0; f < 15; ++f) {
                    if (!poleRO[f]) continue;
                    const MemField m = cen3.FieldByName(QLatin1String(poleRO[f]));
                    if (m.type() == MemFieldType::Currency) m.setAsCurrency(q.field(f).AsCurrency());
                    else m.setAsString(q.field(f).AsString().trimmed());
                }
                nalezen = true;
            }
            // The same query runs again for the next code and the next line, so its result is
            // closed after each try, hit or miss.
            q.Close();
            if (nalezen) break;
        }
        const auto dej = [&cen3](const char* pole, const QString& t) { cen3.FieldByName(QLatin1String(pole)).setAsString(t); };
        if (!nalezen) {
            // The code from the first filled column becomes the item number, even when further
            // codes were tried. The name is cut to 15 characters and the description to 40, and
            // fixed values fill the item data that the list does not supply.
            dej("CISLO", kody.first());
            if (p.sloupecNazvu >= 0) dej("NAZEV", TextSloupceCeniku(cen1, p.sloupecNazvu).trimmed().left(15));
            if (p.sloupecPopisu >= 0) dej("POPIS", TextSloupceCeniku(cen1, p.sloupecPopisu).trimmed().left(40));
            dej("MJ", QStringLiteral("ks"));
            for (const char* pole : {"DRUH", "TYP1", "TYP2", "TYPC"}) dej(pole, QStringLiteral("1"));
            dej("TYPD", QStringLiteral("2"));
            dej("SK", QStringLiteral("30"));
        }
        dej("ZAPIS", nalezen ? QStringLiteral("A") : QStringLiteral("N"));
        cen3.FieldByName(QStringLiteral("SKLAD")).setAsInteger(p.sklad);
        cen3.FieldByName(QStringLiteral("SAZBADPH")).setAsCurrency(p.dph2);
        // Without a quantity column, or with a cell that is no number, the line is kept with a
        // quantity of 0.
        cen3.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(p.sloupecMnoz >= 0 ? CenaZTextuCeniku(TextSloupceCeniku(cen1, p.sloupecMnoz))
                                                                                   : Currency());
        // The list's purchase price replaces the item's.
        if (p.sloupecCeny >= 0) cen3.FieldByName(QStringLiteral("CENA")).setAsCurrency(ro::cenaRO(TextSloupceCeniku(cen1, p.sloupecCeny)));
        cen3.Post();
        ++v.radku;
        if (nalezen) ++v.nalezeno;
    }
    cen3.First();
    return v;
}

} // namespace stock::ceniky

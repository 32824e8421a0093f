// The order document of the book of orders issued.
#include "stock/objednavkyv/tiskknihyv.h"
#include "books/provadecukonu.h"
#include "shared/context/cteni.h"
#include "shared/journal/log.h"
#include "shared/records/ts001.h"
#include "stock/objednavkyv/tiskobjv.h"
#include "shared/printing/predlohy.h"
#include "stock/forms01.h"
#include "platform/db/query.h"

namespace stock::objednavkyv {

// Price setting 2 lets the user decide, 1 prints prices without a question, and other values leave
// them out.
bool NastavParamTiskuV(const QString& nazevDO, int& tiskCen, QString& rname, TDotazyUkonu& dotazy)
{
    tiskCen = 0;
    if (TS001.ObjVTiskCen == 2) tiskCen = dotazy.Otazka(QStringLiteral("Tisknout ceny pořízení na objednávce ?"), true) ? 1 : 0;
    else if (TS001.ObjVTiskCen == 1) tiskCen = 1;
    rname = QStringLiteral("TVYOBJ01");
    const QString varianty = TS001.ObjVVar01.trimmed();
    // Without a list of variants the lookup and the choice are skipped and the default template
    // stands.
    if (varianty.isEmpty()) return true;
    // The supplier's document language is offered first.
    QString jazyk;
    // A failed lookup is only logged: the language stays empty and the variant can still be
    // chosen.
    try {
        jazyk = VCteniFirmy([&](db::Transaction& tr) {
            db::Query q(tr, QStringLiteral("select JazykDok from H031 where Nazev = :Nazev"));
            q.ParamByName(QStringLiteral("Nazev")).setString(nazevDO);
            q.ExecQuery();
            return q.Eof() ? QString() : q.FieldByName(QStringLiteral("JAZYKDOK")).AsString().trimmed().left(2);
        });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    bool zruseno = false;
    VyberVariantu(rname, varianty, jazyk, zruseno);
    return !zruseno;
}

bool TiskObjednavkyKnihyV(int64_t cislo, const QString& nazevDO, const QList<int64_t>& oznacene, int zpus, int kopie,
                          TDotazyUkonu& dotazy)
{
    if (!FormS01) return false;
    QString cis = cislo > 0 ? QString::number(cislo) : QString();
    // After a yes the marked list replaces the current order, so marks on 101, 102 and 105 give
    // "101,102,105"; after a no `cislo` stays.
    if (!oznacene.isEmpty() && dotazy.Otazka(QStringLiteral("Tisknout označené objednávky"), true)) {
        QStringList s;
        for (int64_t c : oznacene) s << QString::number(c);
        cis = s.join(QLatin1Char(','));
    }
    // Empty here means that `cislo` was not positive and no marked orders were taken.
    if (cis.isEmpty()) return false;
    int tiskCen = 0;
    QString rname;
    // The language offered follows `nazevDO` alone, even when the marked orders belong to several
    // suppliers.
    if (!NastavParamTiskuV(nazevDO, tiskCen, rname, dotazy)) return false;
    TiskObjV(FormS01->Ramec(), cis, tiskCen, zpus, kopie, rname);
    return true;
}

void NahledZapsaneObjednavkyV(int64_t cislo, const QString& nazevDO, TDotazyUkonu& dotazy)
{
    if (!FormS01 || cislo <= 0) return;
    int tiskCen = 0;
    QString rname;
    if (!NastavParamTiskuV(nazevDO, tiskCen, rname, dotazy)) return;
    // Mode 21 is the preview, run with one copy; prices and variant are still asked beforehand.
    TiskObjV(FormS01->Ramec(), QString::number(cislo), tiskCen, 21, 1, rname);
}

} // namespace stock::objednavkyv

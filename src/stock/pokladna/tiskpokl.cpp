// The coin count of the cash desk: its text for the printouts' heads, the
// counts stored with the journal rows, and the entry through the dialog.
#include "stock/pokladna/tiskpokl.h"
#include <QVariant>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/records/fields.h"
#include "stock/forms01.h"
#include "stock/pokladna/dialogypokladny.h"
#include "stock/pokladna/tiskpokl_p.h"
#include "stock/tisk/ramec.h"

namespace stock {

namespace pokladna {

RamecTisku& Ramec()
{
    if (FormS01) return FormS01->Ramec();
    static RamecTisku vlastni;
    return vlastni;
}

QString TextMincovky(const std::array<int64_t, 12>& kusy)
{
    int64_t celkem = 0;
    for (size_t i = 0; i < kusy.size(); ++i) celkem += kusy[i] * NominalyMincovky[i];
    if (celkem <= 0) return {};
    const QString crlf = QStringLiteral("\r\n");
    const QString cara = QString(30, QLatin1Char('-'));
    const auto castka = [](int64_t kc) {
        return QStringLiteral("%1").arg(format::currToStrF(Currency::fromInt(kc), format::FloatFormat::Number, 18, 0), 12);
    };
    QString t = crlf + QStringLiteral("Hodnota   Počet   Celkem Kč") + crlf + cara + crlf;
    for (size_t i = 0; i < kusy.size(); ++i) {
        const int n = NominalyMincovky[i];
        t += QStringLiteral("%1 ").arg(n, 6) + QStringLiteral("%1").arg(kusy[i], 8) + castka(kusy[i] * n) + crlf;
    }
    t += cara + crlf + QStringLiteral("CELKEM ") + QString(8, QLatin1Char(' ')) + castka(celkem) + crlf + crlf;
    return t;
}

QString TextSazby(double sazba) { return format::floatToStr(sazba); }

} // namespace pokladna

void NaplnMincovku(QString& mincovka, int64_t cis1, int64_t cis2, const QString& typ)
{
    mincovka.clear();
    if (!DataModule1) return;
    QString sql = QStringLiteral("select ");
    for (size_t i = 0; i < 12; ++i)
        sql += QStringLiteral("sum(coalesce(M.P%1, 0)) as P%1, ").arg(NominalyMincovky[i]);
    sql += QStringLiteral("count(*) as Pocet from S017 A left join S018 M on M.ID2 = A.ID_S018");
    const bool podleTypu = !typ.isEmpty();
    sql += podleTypu ? QStringLiteral(" where A.Vypis >= :Vypis1 and A.Vypis <= :Vypis2 and A.Typ = :Typ")
                     : QStringLiteral(" where A.Faktura = :Faktura and A.Typ <> 'PR'");
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::Query q(tr, sql);
    if (podleTypu) {
        q.ParamByName(QStringLiteral("Vypis1")).setInt64(cis1);
        q.ParamByName(QStringLiteral("Vypis2")).setInt64(cis2);
        q.ParamByName(QStringLiteral("Typ")).setString(typ);
    } else {
        q.ParamByName(QStringLiteral("Faktura")).setInt64(cis1);
    }
    q.ExecQuery();
    std::array<int64_t, 12> kusy{};
    if (!q.Eof())
        for (size_t i = 0; i < 12; ++i) kusy[i] = q.field(int(i)).AsInt64();
    mincovka = pokladna::TextMincovky(kusy);
}

void Mincovka1(MemTable& s018)
{
    MemTable p018(QStringLiteral("P018"));
    DefinujMincovku(p018);
    if (s018.hasField(QStringLiteral("ZAPIS"))) {
        if (s018.IsEmpty()) s018.Append();
        else s018.Edit();
        s018.FieldByName(QStringLiteral("ZAPIS")).setAsInteger(0);
        s018.Post();
    }
    if (UkazOknoMincovky(p018) != 1) return;
    PrepocitejMincovku(p018);
    p018.Edit();
    p018.FieldByName(QStringLiteral("ZAPIS")).setAsInteger(1);
    p018.Post();
    if (s018.IsEmpty()) s018.Append();
    else s018.Edit();
    // the dialog's own key and kind never replace the caller's
    for (int i = 0; i < p018.fieldCount(); ++i) {
        const QString jmeno = p018.fieldDef(i).name;
        if (jmeno == QLatin1String("ID2") || jmeno == QLatin1String("TYP") || jmeno == QLatin1String("MENA")) continue;
        if (s018.fieldIndex(jmeno) >= 0) s018.FieldByName(jmeno).setValue(p018.field(i).AsVariant());
    }
    s018.Post();
}

} // namespace stock

// The sales desk's sale type and payment figures, and the paid amount of a
// written document.
#include "stock/pohyb/trzba.h"

#include "books/provadecukonu.h"
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/records/ts002.h"

namespace stock::pohyb {

namespace {

// A movement type of "00", empty or null is none: the desk was never set for it.
bool druhNastaven(const QString& dp) { return !dp.isEmpty() && dp != QLatin1String("00"); }

} // namespace

HlavaTypuProdeje HlavaProdeje(int typ, const std::function<QString(const QString& dp)>& danDokl)
{
    HlavaTypuProdeje h;
    // A card or invoice sale takes the desk's invoice book only when its
    // movement type makes an invoice; otherwise it is a simplified one.
    auto knihaFaktury = [&](const QString& dp) {
        return danDokl(dp).trimmed() == QLatin1String("1") ? int(TS002.PPKnihaFa) : int(TS002.KnihaProd);
    };
    switch (typ) {
    case 1:
        h.dp = TS002.ProdDpPKar.str().trimmed();
        h.knihaFa = knihaFaktury(h.dp);
        h.formaUhr = TS002.PPForUhrKa.str().trimmed();
        break;
    case 2:
        h.dp = TS002.ProdDpDodL.str().trimmed();
        h.knihaFa = 0;
        h.formaUhr = TS002.PPForUhrDL.str().trimmed();
        break;
    case 3:
        h.dp = TS002.ProdDpFakt.str().trimmed();
        h.knihaFa = knihaFaktury(h.dp);
        h.formaUhr = TS002.PPForUhrFA.str().trimmed();
        break;
    default:
        h.dp = TS002.ProdDp.str().trimmed();
        h.knihaFa = TS002.KnihaProd;
        break;
    }
    if (!druhNastaven(h.dp)) h.hlaseni << QStringLiteral("Není nastaven druh pohybu pro zvolený typ prodeje !");
    // A delivery note or an invoice has its book chosen with the document.
    if ((typ == 0 || typ == 1) && h.knihaFa == 0)
        h.hlaseni << QString::fromUtf8("Není nastavena kniha daňových dokladů\rpro zvolený typ prodeje !");
    return h;
}

QString DanDoklDruhu(db::Database& data, const QString& dp)
{
    db::Transaction tr(data, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    db::Query q(tr, QStringLiteral("select DANDOKL from SC02 where DP = :DP"));
    q.ParamByName(QStringLiteral("DP")).setString(dp);
    q.ExecQuery();
    return q.Eof() ? QString() : q.FieldByName(QStringLiteral("DANDOKL")).AsString().trimmed();
}

void PrepoctiMenu(Trzba& t, Currency kurz2)
{
    const Currency kurz = kurz2 > Currency() ? kurz2 : Currency::fromInt(1);
    t.kurz = kurz;
    // CZK read in the currency: the amount × 1 / rate, rounded once to hundredths.
    t.trzbaCM = doklad::CastkaVKc(t.trzbaKc, Currency::fromInt(1), kurz, 2).value_or(Currency());
    t.vratitCM = t.zaplacenoCM.isZero() ? Currency() : t.zaplacenoCM - t.trzbaCM;
}

void ZadanoKc(Trzba& t)
{
    t.vratitKc = t.zaplaceno - t.trzbaKc;
    t.zaplacenoCM = t.zaplaceno;
    t.vratitCM = t.zaplacenoCM.isZero() ? Currency() : t.zaplacenoCM - t.trzbaCM;
}

void ZadanoCM(Trzba& t)
{
    // The change in the currency is what the customer gets back of the notes
    // handed over in it, never the CZK change converted.
    t.vratitCM = t.zaplacenoCM.isZero() ? Currency() : t.zaplacenoCM - t.trzbaCM;
}

bool KonecPovolen(const Trzba& t, int zadaniTrzby) { return zadaniTrzby == 0 || t.vratitKc >= Currency(); }

bool NizkaHotovost(const Trzba& t) { return t.trzbaKc > Currency() && t.vratitKc < Currency(); }

std::optional<Currency> CastkaPlatby(const QString& text)
{
    if (text.trimmed().isEmpty()) return Currency();
    const std::optional<Currency> c = Currency::parse(text);
    if (!c || *c < Currency()) return std::nullopt;
    return c;
}

QString ZapisPlaceno(db::Database& data, int64_t doklad, Currency zaplaceno)
{
    const QString zprava = QString::fromUtf8("Částku \"Placeno\" se nepodařilo do dokladu zapsat !");
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS21.ZadejTrzbu");
    u.tabulkaChyby = QStringLiteral("S021");
    u.kliceChyby = [doklad] { return QString::number(doklad); };
    u.zprava = zprava;
    u.prace = [&](TTransakceKnihy& t) {
        db::Query q(t.rok, QStringLiteral("update S021 set PLACENO = :PLACENO where DOKLAD = :DOKLAD"));
        q.ParamByName(QStringLiteral("PLACENO")).setCurrency(zaplaceno);
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
        q.ExecQuery();
    };
    db::Transaction tr(data);
    const TVysledekUkonu v = TProvadecUkonu(tr).Proved(u, QStringLiteral("S021"), QString::number(doklad));
    return v.hotovo() ? QString() : zprava;
}

} // namespace stock::pohyb

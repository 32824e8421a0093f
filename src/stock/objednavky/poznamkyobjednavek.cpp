// The internal note of an order.
#include "stock/objednavky/poznamkyobjednavek.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace stock::objednavky {

QString InterniPoznamka(db::Transaction& tr, int64_t evidCis)
{
    db::Query q(tr, QStringLiteral("select PoznamkaI from S041 where EvidCis = :EvidCis"));
    q.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
    q.ExecQuery();
    return q.Eof() || q.FieldByName(QStringLiteral("POZNAMKAI")).isNull() ? QString()
                                                                          : q.FieldByName(QStringLiteral("POZNAMKAI")).AsString();
}

TUkonKnihy UkonInterniPoznamky(int64_t evidCis, const QString& text)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS31.mnuF8A32Click");
    u.zprava = QStringLiteral("Nepodařilo se zapsat interní poznámku objednávky !");
    u.klice = QString::number(evidCis);
    const QString t = text.left(250);
    u.prace = [evidCis, t](TTransakceKnihy& k) {
        db::Query q(k.rok, QStringLiteral("update S041 set\n  PoznamkaI = :PoznamkaI\n where EvidCis = :EvidCis"));
        q.ParamByName(QStringLiteral("PoznamkaI")).setString(t);
        q.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
        q.ExecQuery();
    };
    return u;
}

} // namespace stock::objednavky

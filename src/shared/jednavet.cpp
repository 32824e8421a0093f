#include "shared/jednavet.h"
#include "payroll/paramrow.h"
#include "platform/db/query.h"

bool NactiJednuVetu(db::Transaction& tr, const JednaVeta& v, const QString& rutina, const QString& chyba)
{
    try {
        db::TransactionGuard g(tr);
        db::Query q(tr, v.sql);
        auto otevri = [&] {
            if (v.parametry) v.parametry(q);
            q.ExecQuery();
        };
        otevri();
        if (q.Eof()) {
            q.Close();
            v.vychozi(tr);
            otevri();
            if (q.Eof()) throw db::DbError(QStringLiteral("Výchozí řádek tabulky %1 nevznikl").arg(QString::fromLatin1(v.tabulka)));
        }
        v.nacti(q);
        q.Close();
        g.commit();
        return true;
    } catch (const std::exception& e) {
        reportParamTableFailure(QString::fromLatin1(v.tabulka), rutina, chyba, errorText(e));
        return false;
    }
}

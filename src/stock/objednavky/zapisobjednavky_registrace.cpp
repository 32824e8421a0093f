// What the stock module gives the item writes at start-up: the change
// requests of written items for the outside parts catalogue.
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/journal/denik.h"
#include "shared/journal/log.h"
#include "stock/objednavky/zapisobjednavky.h"
#include "stock/polozky/sluzbapolozek.h"

namespace stock::objednavky {

namespace {

// One change request of an item numbered "1000000000" to "9ZZZZZZZZZ" whose
// Info7 is "N", in the caller's transaction. A failure is recorded, never
// raised: the item's own write goes on without its request.
void zapisPozadavekPolozky(db::Transaction& tr, const QString& cislo, const QString& text)
{
    try {
        db::Query q(tr, QStringLiteral("select Info7\n  from S010\n where Cislo = :Cislo"));
        q.ParamByName(QStringLiteral("Cislo")).setString(cislo);
        q.ExecQuery();
        if (q.Eof()) return;
        const QString info7 = q.field(0).AsString().trimmed();
        q.Close();
        if (cislo < QStringLiteral("1000000000") || cislo > QStringLiteral("9ZZZZZZZZZ") || info7 != u"N") return;
        q.setSql(QStringLiteral("insert into HP21 (Tabulka,TypZM,IDkod1,IDkod2,TextZM)\n"
                                "  values (:Tabulka,:TypZM,:IDkod1,:IDkod2,:TextZM)"));
        q.ParamByName(QStringLiteral("Tabulka")).setString(QStringLiteral("S010"));
        q.ParamByName(QStringLiteral("TypZM")).setString(QStringLiteral("I"));
        q.ParamByName(QStringLiteral("IDkod1")).setNull();
        q.ParamByName(QStringLiteral("IDkod2")).setString(cislo);
        q.ParamByName(QStringLiteral("TextZM")).setString(text);
        q.ExecQuery();
    } catch (const std::exception& e) {
        const QString zprava = QStringLiteral("Požadavek na změnu položky se nepodařilo zapsat !");
        ZaznamenejChybu(QStringLiteral("S010"), cislo, QStringLiteral("TFormS01.ZapisHP21"), zprava,
                        QString::fromUtf8(e.what()));
    }
}

} // namespace

void RegistrujZapisObjednavek()
{
    NastavZapisHP21(zapisPozadavekPolozky);
}

} // namespace stock::objednavky

#include "stock/doklady/ciziradky.h"
#include "platform/db/query.h"
#include "shared/records/ts001.h"

namespace stock::doklady {

ChybiZapis::ChybiZapis(const QString& tabulka, const QString& co)
    : std::runtime_error((QStringLiteral("Doklad nelze zapsat: ") + co + QStringLiteral(" (tabulka ") + tabulka
                          + QStringLiteral(") zatím program nezapisuje."))
                             .toStdString()),
      tabulka_(tabulka),
      text_(QString::fromStdString(what()))
{
}

void ZapisNajemniSmlouvy() { throw ChybiZapis(QStringLiteral("S027, S028"), QStringLiteral("nájemní smlouvu")); }
void ZapisVyrobnihoPrijmu() { throw ChybiZapis(QStringLiteral("V038"), QStringLiteral("příjem z výroby")); }
void ZapisPolozkyZakazky() { throw ChybiZapis(QStringLiteral("V022"), QStringLiteral("položku zakázky")); }
void ZapisDrobnehoMajetku() { throw ChybiZapis(QStringLiteral("D041"), QStringLiteral("drobný majetek")); }
void ZapisFrontyFaktur() { throw ChybiZapis(QStringLiteral("H083"), QStringLiteral("odeslání faktury e-mailem")); }
void ZapisVydejeAutomatu() { throw ChybiZapis(QStringLiteral("V806"), QStringLiteral("výdej z automatu")); }
void ZapisPaletObjednavky() { throw ChybiZapis(QStringLiteral("S042"), QStringLiteral("palety objednávky")); }
void ZapisHistorieObjednavky(bool odberatelska)
{
    throw ChybiZapis(odberatelska ? QStringLiteral("S072") : QStringLiteral("S074"),
                     QStringLiteral("historii objednávky"));
}
void ZapisHistorieVyrobnihoPrikazu()
{
    throw ChybiZapis(QStringLiteral("V049"), QStringLiteral("historii výrobního příkazu"));
}

namespace {

int typSkladu(db::Transaction& tr, int sklad)
{
    db::Query q(tr, QStringLiteral("select TYP from SC04 where SKLAD = :SKLAD"));
    q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    q.ExecQuery();
    return q.Eof() ? 0 : q.field(0).AsString().trimmed().toInt();
}

void zaradZmenu(db::Transaction& tr, int64_t doklad, const QString& znacka)
{
    db::Query q(tr, QStringLiteral("insert into HP21 (Tabulka,TypZM,IDkod1,IDkod2)\n"
                                   "  values (:Tabulka,:TypZM,:IDkod1,:IDkod2)"));
    q.ParamByName(QStringLiteral("Tabulka")).setString(QStringLiteral("S021"));
    q.ParamByName(QStringLiteral("TypZM")).setString(QStringLiteral("I"));
    q.ParamByName(QStringLiteral("IDkod1")).setString(QString::number(doklad));
    q.ParamByName(QStringLiteral("IDkod2")).setString(znacka);
    q.ExecQuery();
}

} // namespace

void ZapisFrontyZmen(db::Transaction& tr, const QString& typ, const QString& objednavka, int sklad, int cilovySklad,
                     int64_t doklad, int64_t dokladPP)
{
    const QString obj = objednavka.trimmed();
    if (TS001.ObjPVnitro != 9 || !(obj.isEmpty() || obj == u"0")) return;
    if (typ == u"PV") {
        if (typSkladu(tr, sklad) == 3) zaradZmenu(tr, doklad, QStringLiteral("VSKP"));
        if (typSkladu(tr, cilovySklad) == 3) zaradZmenu(tr, dokladPP, QStringLiteral("PSKP"));
    } else if ((typ == u"PR" || typ == u"SP") && typSkladu(tr, sklad) == 3) {
        zaradZmenu(tr, doklad, typ == u"PR" ? QStringLiteral("VDOP") : QStringLiteral("VVYP"));
    }
}

} // namespace stock::doklady

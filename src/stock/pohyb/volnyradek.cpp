#include "stock/pohyb/volnyradek.h"

#include <stdexcept>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"

namespace stock::pohyb {

namespace {

// The group of goods a new firm has (the default group of a new item).
const QString kSkupinaVolnyText = QStringLiteral("30");
// An item sold with its quantity and never kept on stock, as the rounding
// item is (an invoicing item of kind 8 would be written without quantity).
const QString kDruhVolnyText = QStringLiteral("9");

QString textPoleVR(const MemTable& r, const char* pole) { return r.TextPole(QLatin1String(pole)).trimmed(); }

} // namespace

QString PolozkaVolnyText() { return QStringLiteral("TEXT"); }

bool JeVolnyTextRadku(const MemTable& r)
{
    if (!r.isActive()) return false;
    return textPoleVR(r, "CISLO").isEmpty() && (!textPoleVR(r, "NAZEV").isEmpty() || !textPoleVR(r, "POPIS").isEmpty());
}

void DoplnVolnyTextRadku(MemTable& r, const DphZPasma& zakladni)
{
    auto nastav = [&r](const char* pole, const QString& v) {
        if (r.hasField(QLatin1String(pole))) r.FieldByName(QLatin1String(pole)).setAsString(v);
    };
    nastav("CISLO", PolozkaVolnyText());
    nastav("DRUH", kDruhVolnyText);
    nastav("SK", kSkupinaVolnyText);
    if (textPoleVR(r, "MJ").isEmpty()) nastav("MJ", QStringLiteral("ks"));
    if (r.CastkaPole(QStringLiteral("MNOZ")).isZero()) r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(1));
    // A rate chosen from the line's menu stays; none chosen is the basic one.
    if (textPoleVR(r, "TYPD").isEmpty()) {
        nastav("TYPD", zakladni.typD);
        nastav("TYPDPH", zakladni.typDPH);
        r.FieldByName(QStringLiteral("SAZBADPH")).setAsCurrency(zakladni.sazba);
    }
}

void ZajistiPolozkuVolnyText()
{
    if (!DataModule1 || !DataModule1->pFIBDBData.connected()) throw std::runtime_error("the firm database is not attached");
    TUkonKnihy u;
    u.rutina = QStringLiteral("ZajistiPolozkuVolnyText");
    u.klice = PolozkaVolnyText();
    u.prace = [](TTransakceKnihy& t) {
        {
            db::Query q(t.rok, QStringLiteral("select count(*) as Pocet\n  from S010\n where Cislo = :Cislo"));
            q.ParamByName(QStringLiteral("Cislo")).setString(PolozkaVolnyText());
            q.ExecQuery();
            if (q.FieldByName(QStringLiteral("POCET")).AsInteger() > 0) return;
        }
        db::Query q(t.rok, QStringLiteral("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPC, TYP1, TYP2, TYPD, UCETPOL, UCETNAK, UCETVYN)\n"
                                          "  values (:CISLO, :NAZEV, :POPIS, :MJ, :SK, :DRUH, :TYPC, :TYP1, :TYP2, :TYPD, :UCETPOL, :UCETNAK, :UCETVYN)"));
        const std::pair<const char*, QString> hodnoty[] = {
            {"CISLO", PolozkaVolnyText()}, {"NAZEV", QStringLiteral("Volný text")}, {"POPIS", QString()},
            {"MJ", QStringLiteral("ks")},  {"SK", kSkupinaVolnyText},                          {"DRUH", kDruhVolnyText},
            {"TYPC", QStringLiteral("1")}, {"TYP1", QStringLiteral("1")},             {"TYP2", QStringLiteral("1")},
            {"TYPD", QStringLiteral("2")}, {"UCETPOL", QStringLiteral("000000")},     {"UCETNAK", QStringLiteral("000000")},
            {"UCETVYN", QStringLiteral("000000")},
        };
        for (const auto& [pole, hodnota] : hodnoty) q.ParamByName(QLatin1String(pole)).setString(hodnota);
        q.ExecQuery();
    };
    db::Transaction tr(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(tr);
    provadec.pokusy.zaznamChyby = [](const TVysledekUkonu&) {};
    const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("S010"));
    if (!v) throw std::runtime_error(v.chyba.toStdString());
}

} // namespace stock::pohyb

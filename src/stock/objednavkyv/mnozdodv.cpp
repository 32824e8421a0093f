/*
 * Reads the lines of one order with their ordered and delivered quantities, and writes corrected
 * delivered quantities back. The write also brings the order's settlement date into line with its
 * lines: set when nothing is outstanding, cleared when something is. Line updates and the
 * settlement run inside one work function handed to ProvedUkonSluzby, and the user hears of a
 * changed settlement only after that has succeeded.
 */
#include "stock/objednavkyv/mnozdodv.h"
#include <memory>
#include "books/provadecukonu.h"
#include "stock/sluzby/chyba.h"
#include "platform/db/query.h"
#include "shared/context/cteni.h"
#include "shared/context/datamodule1.h"

namespace stock::objednavkyv {

namespace {

Currency castkaMD(const db::Query& q, const char* pole)
{
    const db::Field f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? Currency() : f.AsCurrency();
}

} // namespace

QList<DodanoRadku> NactiDodanoV(int64_t evidCis)
{
    return VCteniFirmy([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select RADEK, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD from S044"
                                       " where EvidCis = :EvidCis order by RADEK"));
        q.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
        QList<DodanoRadku> r;
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            DodanoRadku d;
            d.radek = q.FieldByName(QStringLiteral("RADEK")).AsInteger();
            d.cislo = q.FieldByName(QStringLiteral("CISLO")).AsString().trimmed();
            d.nazev = q.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed();
            d.mj = q.FieldByName(QStringLiteral("MJ")).AsString().trimmed();
            d.mnozObj = castkaMD(q, "MNOZOBJ");
            d.mnozDod = castkaMD(q, "MNOZDOD");
            r << d;
        }
        return r;
    });
}

bool ZapisMnozDodV(int64_t evidCis, const QList<DodanoRadku>& radky, TDotazyUkonu& dotazy, const QDateTime& ted)
{
    if (!DataModule1 || evidCis <= 0) return false;
    // The whole list is tested before the work starts, so one negative line means that no other
    // line is written either.
    for (const DodanoRadku& r : radky)
        if (r.mnozDod < Currency()) {
            dotazy.Oznameni(QStringLiteral("Dodané množství nemůže být záporné (řádek ") + QString::number(r.radek)
                            + QStringLiteral(") !"));
            return false;
        }
    // What became of the order, told once the work is committed.
    auto zmena = std::make_shared<QString>();
    // The work captures the list, the key and the time by value. Only the message is shared,
    // through the pointer, so that it can be read after the work is done.
    TUkonKnihy w;
    w.rutina = QStringLiteral("TFormS32.ZapisMnozDod");
    w.zprava = QStringLiteral("Změny dodaného množství se nepovedly zapsat !");
    w.tabulkaChyby = QStringLiteral("S044");
    const QString klic = QString::number(evidCis);
    w.kliceChyby = [klic] { return klic; };
    w.prace = [=](TTransakceKnihy& t) {
        // Cleared first, so that a repeated run would not keep a message from an earlier one.
        zmena->clear();
        db::Query u(t.rok, QStringLiteral("update S044 set MnozDod = :MnozDod where EvidCis = :EvidCis and Radek = :Radek"));
        for (const DodanoRadku& r : radky) {
            u.ParamByName(QStringLiteral("MnozDod")).setCurrency(r.mnozDod);
            u.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
            u.ParamByName(QStringLiteral("Radek")).setInteger(r.radek);
            t.Proved(u);
        }
        // every line as it now stands in the database, other workstations' corrections included
        db::Query s(t.rok, QStringLiteral("select count(*) as NEDODANO from S044 where EvidCis = :EvidCis"
                                          " and coalesce(MnozObj, 0) > coalesce(MnozDod, 0)"));
        s.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
        s.ExecQuery();
        const bool dodano = s.FieldByName(QStringLiteral("NEDODANO")).AsInteger() == 0;
        db::Query h(t.rok, QStringLiteral("select DatVyriz from S043 where EvidCis = :EvidCis"));
        h.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
        h.ExecQuery();
        const bool vyrizena = !h.Eof() && !h.FieldByName(QStringLiteral("DATVYRIZ")).isNull();
        // When the date already agrees with the lines it is left untouched, so correcting a
        // settled order that stays delivered keeps its original settlement date.
        if (dodano == vyrizena) return;
        db::Query v(t.rok, QStringLiteral("update S043 set DatVyriz = :DatVyriz where EvidCis = :EvidCis"));
        if (dodano) v.ParamByName(QStringLiteral("DatVyriz")).setDate(ted.date());
        else v.ParamByName(QStringLiteral("DatVyriz")).setNull();
        v.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
        t.Proved(v);
        *zmena = dodano ? QStringLiteral("Objednávka je tímto vyřízena") : QStringLiteral("Objednávka se mění na nepokrytou");
    };
    const TVysledekUkonu r = ProvedUkonSluzby(DataModule1->pFIBDBData, w, QStringLiteral("S044"), klic);
    // A failure is announced only if the result carries a text; the caller learns of it from false
    // in either case.
    if (!r.hotovo()) {
        if (!r.zprava.isEmpty()) dotazy.Oznameni(r.zprava);
        return false;
    }
    if (!zmena->isEmpty()) dotazy.Oznameni(*zmena);
    return true;
}

} // namespace stock::objednavkyv

// The writes of the closing, all in the closing's one transaction: the
// statement number taken, the takings transfer with its coin count, the
// balance carried into the next statement, the move of what is dated after
// the closing day, the invoice of the card sales and the posting.
#include <QVariant>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/pokladna/dialogypokladny.h"
#include "stock/pokladna/uzaverka_p.h"
#include "stock/pokladna/uzaverkauc.h"
#include "stock/sluzby/chyba.h"
#include "platform/programtime.h"

namespace stock {

namespace {

const QString kBezPrava = QStringLiteral("Nemáte oprávnění pro uzávěrku !");

// The cashier's right to close, checked here as well as in the dialog: a
// known user; level 3 and above only where the firm lets them; above level 1
// the right "FX" on S017 unless the user's rights refuse it.
QString pravoUzaverky(db::Transaction& tr, int cu)
{
    if (cu < 0) return kBezPrava;
    db::Query u(tr, QStringLiteral("select KOD from H011 where CU = :CU"));
    u.ParamByName(QStringLiteral("CU")).setInteger(cu);
    u.ExecQuery();
    if (u.Eof()) return kBezPrava;
    const int kod = u.field(0).AsInteger();
    if (kod >= 3 && TS001.UzavPokl3 != 1) return kBezPrava;
    if (kod <= 1) return {};
    db::Query p(tr, QStringLiteral("select PRAVO from H012 where CU = :CU and TABULKA = 'S017' and KOD = 'FX'"));
    p.ParamByName(QStringLiteral("CU")).setInteger(cu);
    p.ExecQuery();
    if (!p.Eof() && p.field(0).AsString().trimmed() != QLatin1String("A")) return kBezPrava;
    return {};
}

// What stops the closing before anything is written; empty when nothing does.
QString kontrola(db::Transaction& tr, const DialogUzaverky& d)
{
    const QString pravo = pravoUzaverky(tr, d.CU);
    if (!pravo.isEmpty()) return pravo;
    if (TS001.PPMincovka > 0) {
        const QString mincovka = ChybaMincovky(d.S018);
        if (!mincovka.isEmpty()) return mincovka;
    }
    if (d.Odvod > Currency{} && d.Odvod > d.Zust1)
        return QStringLiteral("Odvod tržby (%1 Kč) je vyšší než zůstatek pokladny (%2 Kč) - uzávěrka nebyla provedena !")
            .arg(d.Odvod.toString(2, QLatin1Char(',')), d.Zust1.toString(2, QLatin1Char(',')));
    return {};
}

// A number of the cash book's series, reserved; none stops the closing with
// nothing written (past its maximum the series has said so itself).
int64_t cisloRady(db::Query& q, const QString& typ)
{
    const int64_t c = DalsiCislo(typ, TS002.KnihaSPok, true, q);
    if (c == 0) throw TOdmitnutiUkonu(QStringLiteral("Není nastavena číselná řada - zkontrolujte nastavení"), false);
    if (c < 0) throw TOdmitnutiUkonu(QString(), false);
    return c;
}

int64_t zapisMincovku(db::Transaction& tr, const MemTable& s018)
{
    db::Query g(tr, QStringLiteral("select gen_id(S018_ID2, 1) from RDB$DATABASE"));
    g.ExecQuery();
    const int64_t id = g.field(0).AsInt64();
    QString sloupce = QStringLiteral("ID2, TYP, MENA"), hodnoty = QStringLiteral(":ID2, 'PH', 'CZK'");
    for (int n : NominalyMincovky) {
        sloupce += QStringLiteral(", P%1").arg(n);
        hodnoty += QStringLiteral(", :P%1").arg(n);
    }
    db::Query q(tr, QStringLiteral("insert into S018 (") + sloupce + QStringLiteral(") values (") + hodnoty + QStringLiteral(")"));
    q.ParamByName(QStringLiteral("ID2")).setInt64(id);
    for (int n : NominalyMincovky) {
        const QString p = QStringLiteral("P%1").arg(n);
        q.ParamByName(p).setInteger(s018.IsEmpty() ? 0 : s018.FieldByName(p).AsInt64());
    }
    q.ExecQuery();
    return id;
}

void zapisRadek(db::Transaction& tr, int64_t vypis, const QString& typ, const QDateTime& datum, const QString& poznamka,
                int64_t faktura, const QString& sloupec, Currency castka, int64_t idS018, int cu)
{
    const bool ot = typ == QLatin1String("OT");
    db::Query q(tr, QStringLiteral("insert into S017 (VYPIS, TYP, DATUM, ") + (ot ? QStringLiteral("DATUMUZ, ") : QString()) +
                        QStringLiteral("POZNAMKA, FAKTURA, ") + sloupec + (ot ? QStringLiteral(", ID_S018") : QString()) +
                        QStringLiteral(", KNIHA, UZEL, CU) values (:VYPIS, :TYP, :DATUM, ") +
                        (ot ? QStringLiteral(":DATUM, ") : QString()) + QStringLiteral(":POZNAMKA, :FAKTURA, :CASTKA") +
                        (ot ? QStringLiteral(", :ID_S018") : QString()) + QStringLiteral(", :KNIHA, :UZEL, :CU)"));
    q.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
    q.ParamByName(QStringLiteral("TYP")).setString(typ);
    q.ParamByName(QStringLiteral("DATUM")).setDateTime(datum);
    q.ParamByName(QStringLiteral("POZNAMKA")).setString(poznamka);
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    q.ParamByName(QStringLiteral("CASTKA")).setCurrency(castka);
    if (ot) q.ParamByName(QStringLiteral("ID_S018")).setInt64(idS018);
    q.ParamByName(QStringLiteral("KNIHA")).setInteger(TS002.KnihaSPok);
    q.ParamByName(QStringLiteral("UZEL")).setInteger(TH002.Uzel);
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ExecQuery();
}

// Rows and documents dated after the closing day belong to the next statement.
void presunPoDni(db::Transaction& tr, int64_t vypis, const QDate& den)
{
    for (const QString& sql : {QStringLiteral("UPDATE S017 SET VYPIS = :VYPIS2 WHERE (VYPIS = :VYPIS1) AND (CAST(DATUM AS DATE) > :DATUM)"),
                               QStringLiteral("UPDATE S021 SET BH = 'A', VYPIS = :VYPIS2 WHERE (VYPIS = :VYPIS1) AND (CAST(DATUM AS DATE) > :DATUM)")}) {
        db::Query q(tr, sql);
        q.ParamByName(QStringLiteral("VYPIS1")).setInt64(vypis);
        q.ParamByName(QStringLiteral("VYPIS2")).setInt64(vypis + 1);
        q.ParamByName(QStringLiteral("DATUM")).setDate(den);
        q.ExecQuery();
    }
}

int pocetProdejuKartou(db::Transaction& tr, int64_t vypis)
{
    db::Query q(tr, QStringLiteral("select count(*) as Pocet from S021 where (Vypis = :Vypis) and (KodOZ = 901)"));
    q.ParamByName(QStringLiteral("Vypis")).setInt64(vypis);
    q.ExecQuery();
    return q.field(0).AsInteger();
}

// The writes themselves; a number that cannot be had refuses the closing.
void zapis(db::Transaction& tr, DialogUzaverky& d)
{
    const int64_t vypis = d.vypisUz;
    db::Query q(tr);
    const int64_t n = cisloRady(q, QStringLiteral("PD"));
    if (n != vypis) {
        // another desk of the same cash book closed the statement while the dialog was open
        throw TOdmitnutiUkonu(QStringLiteral("Výpis ") + QString::number(vypis) +
                                  QStringLiteral(" byl mezitím uzavřen jinde - uzávěrka nebyla provedena !"),
                              false);
    }
    const int64_t f1 = cisloRady(q, QStringLiteral("PX"));
    QDateTime datUz = d.DatumUz;
    if (datUz.time() == QTime(0, 0)) datUz.setTime(programtime::timeOfDay());
    const int64_t idS018 = TS001.PPMincovka > 0 ? zapisMincovku(tr, d.S018) : 0;
    zapisRadek(tr, vypis, QStringLiteral("OT"), datUz, QStringLiteral("Odvod tržby"), f1, QStringLiteral("ODVODTRZEB"), d.Odvod,
               idS018, d.CU);
    d.Zust2 = d.Zust1 - d.Odvod;
    if (d.Zust2 != Currency{}) {
        const int64_t f2 = cisloRady(q, QStringLiteral("PX"));
        zapisRadek(tr, vypis + 1, QStringLiteral("PS"), datUz, QStringLiteral("Převod zůstatku po uzávěrce"), f2,
                   QStringLiteral("POCSTAV"), d.Zust2, 0, d.CU);
    }
    if (TS001.UzavPokl.str() == QLatin1String("1")) presunPoDni(tr, vypis, datUz.date());
    if (TS001.UzavPoklKar > 0 && pocetProdejuKartou(tr, vypis) > 0) ZapisFaktKar(tr, vypis, datUz);
    if (TS001.UzavPoklUcto >= 1 && TS001.UzavPoklUcto <= 19) PoklUzaverkaUc(tr, vypis);
}

} // namespace

bool ProvedUzaverku(DialogUzaverky& d, TDotazyUkonu& dotazy)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS01.PoklUzaverka");
    u.zprava = QStringLiteral("Chyba ! Uzávěrka nemohla být dokončena !");
    u.prace = [&d](TTransakceKnihy& t) {
        db::Transaction& tr = t.rok;
        try {
            // the balance as the closing writes it, read again in its transaction for
            // the closing day the dialog ended with: the balance carried over never
            // counts rows that the move by date takes into the next statement as well
            const bool poDni = TS001.UzavPokl.str() == QLatin1String("1");
            d.Zust1 = CislaVypisu(tr, d.vypisUz, poDni ? d.DatumUz.date() : QDate()).zustatek;
            const QString chyba = kontrola(tr, d);
            if (!chyba.isEmpty()) throw TOdmitnutiUkonu(chyba, false);
            zapis(tr, d);
        } catch (const UctovaniOdmitnuto& e) {
            // a posting that must not be made stops the whole closing, said as it is
            throw TOdmitnutiUkonu(e.zprava, false);
        }
    };
    const TVysledekUkonu v = ProvedUkonSluzby(DataModule1->pFIBDBData, u, QStringLiteral("S017"), QString::number(d.vypisUz));
    if (!v.hotovo()) {
        if (!v.zprava.isEmpty()) dotazy.Oznameni(v.zprava);
        return false;
    }
    dotazy.Oznameni(QStringLiteral("Uzávěrka provedena - následuje tisk pokladního deníku"));
    return true;
}

} // namespace stock

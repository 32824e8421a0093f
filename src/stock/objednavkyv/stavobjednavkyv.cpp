// Cancelling and settling orders issued through the one runner.
#include "stock/objednavkyv/stavobjednavkyv.h"
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "shared/context/cteni.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "stock/sluzby/chyba.h"

namespace stock::objednavkyv {

namespace {

// What the checks before a write need to know of an order; `nalezena` tells a missing order from
// one with neither flag set.
struct HlavaObjednavky {
    bool nalezena = false;
    bool stornovana = false;
    bool vyrizena = false;
};

HlavaObjednavky nactiHlavu(db::Transaction& tr, int64_t evidCis)
{
    db::Query q(tr, QStringLiteral("select Datum, DatVyriz from S043 where EvidCis = :EvidCis"));
    q.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
    q.ExecQuery();
    HlavaObjednavky h;
    if (q.Eof()) return h;
    h.nalezena = true;
    // The cancelled state is a null DATUM, which is what StornoObjednavkyV writes; the settled
    // state is a DATVYRIZ that is filled in.
    h.stornovana = q.FieldByName(QStringLiteral("DATUM")).isNull();
    h.vyrizena = !q.FieldByName(QStringLiteral("DATVYRIZ")).isNull();
    return h;
}

// Runs on the transaction of the caller's work, so the history row belongs to the same piece of
// work as the change it records.
void zapisHistorii(const TTransakceKnihy& t, int64_t evidCis, const QString& text)
{
    db::Query q(t.rok, QStringLiteral("insert into S074 (EvidCis,TEXT,CU)"
                                      "  values (:EvidCis,:TEXT,:CU)"));
    q.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
    q.ParamByName(QStringLiteral("TEXT")).setString(text);
    q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    t.Proved(q);
}

// Shared by the check before the question and the refusal inside the write, so the user reads the
// same words whichever finds the order cancelled.
QString textJizStornovana(int64_t evidCis)
{
    return QStringLiteral("Objednávka ") + QString::number(evidCis) + QStringLiteral(" již je stornována !");
}

// Runs the work under the order's key. Without a data module it returns a failed result carrying
// the work's own message, so callers have one failure path to handle.
TVysledekUkonu proved(const TUkonKnihy& u, const QString& klic)
{
    if (!DataModule1) {
        TVysledekUkonu v;
        v.stav = TVysledekUkonu::Stav::Selhalo;
        v.zprava = u.zprava;
        return v;
    }
    return ProvedUkonSluzby(DataModule1->pFIBDBData, u, QStringLiteral("S043"), klic);
}

} // namespace

QString TextVyrizeniObjednavkyV(const QDate& datum)
{
    return QStringLiteral("Objednávka označena jako vyřízená k datu - ") + datum.toString(QStringLiteral("dd.MM.yyyy"));
}

// The state is tested twice: first in a read of its own, to choose what to tell or ask, then again
// inside the write, because the user may take any time to answer. An unknown number returns false
// without a message.
bool StornoObjednavkyV(int64_t evidCis, TDotazyUkonu& dotazy)
{
    const HlavaObjednavky h = VCteniFirmy([&](db::Transaction& tr) { return nactiHlavu(tr, evidCis); });
    if (!h.nalezena) return false;
    if (h.stornovana) {
        dotazy.Oznameni(textJizStornovana(evidCis));
        return false;
    }
    QString otazka = QStringLiteral("Opravdu chcete objednávku zrušit ?");
    // A settled order may still be cancelled; the notice is only put in front of the question.
    if (h.vyrizena) otazka = QStringLiteral("Objednávka ") + QString::number(evidCis) + QStringLiteral(" již je vyřízena !\r") + otazka;
    if (!dotazy.Otazka(otazka, false)) return false;

    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS32.TestZrusit");
    u.zprava = QStringLiteral("Objednávku se nepodařilo zrušit !");
    u.tabulkaChyby = QStringLiteral("S043");
    u.kliceChyby = [evidCis] { return QString::number(evidCis); };
    u.prace = [&](TTransakceKnihy& t) {
        // The name is read in the write itself: another workstation may have
        // cancelled the order since the question, and a second prefix would
        // then be stacked on the first.
        db::Query q(t.rok, QStringLiteral("select NazevDO from S043 where EvidCis = :EvidCis and Datum is not null"
                                          " with lock"));
        // The `with lock` clause holds the row until the transaction ends, so the name read here
        // cannot be changed by others before the update below.
        q.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
        q.ExecQuery();
        // No row means the order has lost its date since the first check, or is gone. Throwing
        // leaves the work before the update and the history row.
        if (q.Eof()) throw TOdmitnutiUkonu(textJizStornovana(evidCis), false);
        const QString nazev = q.FieldByName(QStringLiteral("NAZEVDO")).AsString();
        q.Close();
        db::Query z(t.rok, QStringLiteral("update S043 set"
                                          "  Datum = null,"
                                          "  NazevDO = :NazevDO"
                                          " where EvidCis = :EvidCis"));
        // The prefix takes 9 of the 40 characters, so 31 of the name remain; a name of 40
        // characters loses its last 9.
        z.ParamByName(QStringLiteral("NazevDO")).setString((QStringLiteral("*STORNO* ") + nazev).left(40));
        z.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
        t.Proved(z);
        zapisHistorii(t, evidCis, textStornoObjednavkyV);
    };
    const TVysledekUkonu v = proved(u, QString::number(evidCis));
    if (!v.hotovo()) {
        if (!v.zprava.isEmpty()) dotazy.Oznameni(v.zprava);
        return false;
    }
    dotazy.Oznameni(QStringLiteral("Objednávka ") + QString::number(evidCis) + QStringLiteral(" byla stornována !"));
    return true;
}

// An empty list or an invalid date returns false without a message. The whole list is settled in
// one piece of work, with one question for all of it.
bool VyrizeniObjednavekV(const QList<int64_t>& cisla, bool oznacene, const QDate& datum, TDotazyUkonu& dotazy)
{
    if (cisla.isEmpty() || !datum.isValid()) return false;
    // Only an unmarked order is looked up first. Marked ones go straight to the question, and a
    // DATVYRIZ they already have is overwritten.
    if (!oznacene) {
        const HlavaObjednavky h = VCteniFirmy([&](db::Transaction& tr) { return nactiHlavu(tr, cisla.first()); });
        if (!h.nalezena) return false;
        if (h.vyrizena) {
            dotazy.Oznameni(QStringLiteral("Objednávka již je vyřízena !"));
            return false;
        }
    }
    const QString den = datum.toString(QStringLiteral("dd.MM.yyyy"));
    // The number is named only for a single unmarked order; one marked order gets the plural
    // wording with the count (1).
    const QString otazka = cisla.size() == 1 && !oznacene
                               ? QStringLiteral("Opravdu označit objednávku č.") + QString::number(cisla.first())
                                     + QStringLiteral(" ke dni ") + den + QStringLiteral(" jako vyřízenou ?")
                               : QStringLiteral("Opravdu označit označené objednávky (") + QString::number(cisla.size())
                                     + QStringLiteral(") ke dni ") + den + QStringLiteral(" jako vyřízené ?");
    if (!dotazy.Otazka(otazka, false)) return false;

    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS32.MnuF8A1Click");
    u.zprava = QStringLiteral("Objednávku nelze označit jako vyřízenou !");
    u.tabulkaChyby = QStringLiteral("S043");
    // Errors are reported under the first number of the list, whichever order the work had
    // reached.
    u.kliceChyby = [&] { return QString::number(cisla.first()); };
    // Each order gets its update and then its history row before the next is taken; an exception
    // at one order ends the loop for the rest.
    u.prace = [&](TTransakceKnihy& t) {
        for (int64_t c : cisla) {
            db::Query q(t.rok, QStringLiteral("UPDATE S043 SET DATVYRIZ = :DATUM"
                                              "  WHERE EVIDCIS = :EVIDCIS"));
            q.ParamByName(QStringLiteral("DATUM")).setDate(datum);
            q.ParamByName(QStringLiteral("EVIDCIS")).setInt64(c);
            t.Proved(q);
            zapisHistorii(t, c, TextVyrizeniObjednavkyV(datum));
        }
    };
    const TVysledekUkonu v = proved(u, QString::number(cisla.first()));
    // Only a failure is told here; success is shown by the return value alone, unlike in
    // StornoObjednavkyV.
    if (!v.hotovo()) {
        if (!v.zprava.isEmpty()) dotazy.Oznameni(v.zprava);
        return false;
    }
    return true;
}

} // namespace stock::objednavkyv

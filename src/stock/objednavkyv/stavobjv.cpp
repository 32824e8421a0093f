/*
 * Writes the confirmation date, the state text and the internal note of a single order, and reads
 * the note and the list of state texts on offer. Each setter checks its input, asks the user where
 * needed, and hands an update statement with a function binding its values to zapisSO. That runs
 * the update, adds a history row if a text is given, and tells the user of a failure. Setters must
 * test DataModule1 before calling it, because zapisSO uses the pointer without a test.
 */
#include "stock/objednavkyv/stavobjv.h"
#include "books/provadecukonu.h"
#include "stock/sluzby/chyba.h"
#include "platform/db/query.h"
#include "shared/context/cteni.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "stock/objednavkyv/datumdodani.h"

namespace stock::objednavkyv {

namespace {

// `je` tells a missing order from one whose dates are empty.
struct HlavaSO {
    bool je = false;
    QDate datum, datVyriz, datPotvrz;
};

HlavaSO hlavaSO(int64_t evidCis)
{
    return VCteniFirmy([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select Datum, DatVyriz, DatPotvrz from S043 where EvidCis = :EvidCis"));
        q.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
        q.ExecQuery();
        HlavaSO h;
        if (q.Eof()) return h;
        h.je = true;
        // Callers rely on an empty column arriving as an invalid QDate: isValid() is their test
        // for cancelled, settled and confirmed.
        h.datum = q.FieldByName(QStringLiteral("DATUM")).AsDate();
        h.datVyriz = q.FieldByName(QStringLiteral("DATVYRIZ")).AsDate();
        h.datPotvrz = q.FieldByName(QStringLiteral("DATPOTVRZ")).AsDate();
        return h;
    });
}

// One update of the order's head and its history row (none when `historie`
// is empty), in one piece of work.
bool zapisSO(int64_t evidCis, const QString& sql, const std::function<void(db::Query&)>& hodnoty, const QString& historie,
             const QString& rutina, const QString& zprava, TDotazyUkonu& dotazy)
{
    // `sql` must contain the parameter :EvidCis, which is bound here; `hodnoty` binds all the
    // others.
    TUkonKnihy w;
    w.rutina = rutina;
    w.zprava = zprava;
    w.tabulkaChyby = QStringLiteral("S043");
    const QString klic = QString::number(evidCis);
    w.kliceChyby = [klic] { return klic; };
    const int cu = TH002.CU;
    // Captures by value, so the work holds its own copies of the statement, the texts and the user
    // number read above.
    w.prace = [=](TTransakceKnihy& t) {
        db::Query u(t.rok, sql);
        hodnoty(u);
        u.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
        t.Proved(u);
        if (historie.isEmpty()) return;
        db::Query h(t.rok, QStringLiteral("insert into S074 (EvidCis,TEXT,CU) values (:EvidCis,:TEXT,:CU)"));
        h.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
        // The cut covers the whole text with its lead-in. "Zapsán stav objednávky - " takes 25
        // characters, so of a state 100 long the history keeps 75, while STAV receives all of it.
        h.ParamByName(QStringLiteral("TEXT")).setString(historie.left(100));
        h.ParamByName(QStringLiteral("CU")).setInteger(cu);
        t.Proved(h);
    };
    const TVysledekUkonu v = ProvedUkonSluzby(DataModule1->pFIBDBData, w, QStringLiteral("S043"), klic);
    // Only a failure is told here; a message of success is left to the caller.
    if (!v.hotovo() && !v.zprava.isEmpty()) dotazy.Oznameni(v.zprava);
    return v.hotovo();
}

} // namespace

// `zadej` gets the suggested date as text and returns what the user typed. Nothing is written
// until the order's state, the right `pravo`, the text and any question have all been passed.
bool NastavDatPotvrz(int64_t evidCis, bool pravo, const std::function<QString(const QString&)>& zadej,
                     TDotazyUkonu& dotazy)
{
    if (!DataModule1 || evidCis <= 0) return false;
    const HlavaSO h = hlavaSO(evidCis);
    if (!h.je) return false;
    // The order of the tests decides which message is shown: an order both cancelled and settled
    // is reported as cancelled, and the missing right is mentioned only for an order that could be
    // changed.
    if (!h.datum.isValid()) return dotazy.Oznameni(QStringLiteral("Objednávka byla stornována !")), false;
    if (h.datVyriz.isValid()) return dotazy.Oznameni(QStringLiteral("Objednávka je již vyřízena !")), false;
    if (!pravo) return dotazy.Oznameni(QStringLiteral("Nemáte oprávnění pro zápis !")), false;
    QString navrh;
    if (h.datPotvrz.isValid()) {
        const QString stare = h.datPotvrz.toString(QStringLiteral("dd.MM.yyyy"));
        if (!dotazy.Otazka(QStringLiteral("Objednávka již má zadán datum potvrzení: ") + stare
                               + QStringLiteral("\rChcete opravit zadaný datum ?"),
                           true))
            return false;
        navrh = stare;
    }
    // Without `zadej` the suggestion itself is used: the old date, or an empty text that leads to
    // the question about deleting.
    const QString text = zadej ? zadej(navrh) : navrh;
    bool platny = true;
    // Two results matter here: `platny` false means unreadable text, while `platny` true with an
    // invalid date means that no date was given.
    const QDate nove = CtiDatumDodani(text, &platny);
    if (!platny) {
        // a text that is no date is never taken for an empty one
        dotazy.Oznameni(QStringLiteral("Zadaný datum potvrzení \"") + text.trimmed() + QStringLiteral("\" není platné datum !"));
        return false;
    }
    // An empty date is a request to delete, so it needs its own yes before null is written.
    if (!nove.isValid()
        && !dotazy.Otazka(QStringLiteral("Bylo zadáno prázdné datum !\rChcete datum potvrzení vymazat ?"), true))
        return false;
    // The wording depends on whether a date was there before, and the text is quoted as typed, not
    // reformatted. After a deletion nothing follows the dash.
    const QString historie = (h.datPotvrz.isValid() ? QStringLiteral("Opraven") : QStringLiteral("Zapsán"))
                             + QStringLiteral(" datum potvrzení objednávky - ") + text.trimmed();
    const bool ok = zapisSO(
        evidCis, QStringLiteral("update S043 set DatPotvrz = :DatPotvrz where EvidCis = :EvidCis"),
        [nove](db::Query& q) {
            if (nove.isValid()) q.ParamByName(QStringLiteral("DatPotvrz")).setDate(nove);
            else q.ParamByName(QStringLiteral("DatPotvrz")).setNull();
        },
        historie, QStringLiteral("TFormS32.MnuF8A3Click"), QStringLiteral("Datum potvrzení se nepodařilo zapsat !"), dotazy);
    if (ok) dotazy.Oznameni(QStringLiteral("Byl zapsán zadaný datum potvrzení !"));
    return ok;
}

// Blank texts are dropped. The list is never empty: with nothing to offer it holds a single "*",
// which NastavStavObjV takes as a call for free text.
QStringList TextyStavuObjV()
{
    QStringList r = VCteniFirmy([](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select Text from SC12 where (Druh = 'V') order by Poradi"));
        QStringList t;
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            const QString s = q.FieldByName(QStringLiteral("TEXT")).AsString().trimmed();
            if (!s.isEmpty()) t << s;
        }
        return t;
    });
    if (r.isEmpty()) r << QStringLiteral("*");
    return r;
}

// Unlike the confirmation date, the state is written without looking at the order first, so a
// cancelled or settled order can get one too.
bool NastavStavObjV(int64_t evidCis, const QString& text, const std::function<QString()>& zadej, TDotazyUkonu& dotazy)
{
    if (!DataModule1 || evidCis <= 0) return false;
    QString stav = text.trimmed();
    // Only a lone "*" asks the user; "*abc" is stored as it stands. Without `zadej`, or with a
    // blank answer, the method ends with false and no message.
    if (stav == QLatin1String("*")) stav = zadej ? zadej().trimmed() : QString();
    if (stav.isEmpty()) return false;
    // Cut before the call so that the column and the history start from the same text.
    stav = stav.left(100);
    return zapisSO(
        evidCis, QStringLiteral("UPDATE S043 SET STAV = :STAV WHERE EVIDCIS = :EvidCis"),
        [stav](db::Query& q) { q.ParamByName(QStringLiteral("STAV")).setString(stav); },
        QStringLiteral("Zapsán stav objednávky - ") + stav, QStringLiteral("TFormS32.mnuZDClick"),
        QStringLiteral("Poznámku k objednávce se nepodařilo zapsat !"), dotazy);
}

// A missing order and an empty note both give an empty text; the caller cannot tell them apart.
QString InterniPoznamkaV(int64_t evidCis)
{
    return VCteniFirmy([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select PoznamkaI from S043 where EvidCis = :EvidCis"));
        q.ParamByName(QStringLiteral("EvidCis")).setInt64(evidCis);
        q.ExecQuery();
        return q.Eof() ? QString() : q.FieldByName(QStringLiteral("POZNAMKAI")).AsString();
    });
}

bool ZapisInterniPoznamkuV(int64_t evidCis, const QString& text, TDotazyUkonu& dotazy)
{
    if (!DataModule1 || evidCis <= 0) return false;
    constexpr int kDelka = 250;
    // A long note is refused, not cut as the state is: 250 characters pass, 251 do not. An empty
    // text passes and blanks the note.
    if (text.size() > kDelka) {
        dotazy.Oznameni(QStringLiteral("Poznámka je delší než %1 znaků !").arg(kDelka));
        return false;
    }
    // The empty QString() in the place of the history text makes zapisSO skip the S074 row, so a
    // change of the note leaves no history.
    return zapisSO(
        evidCis, QStringLiteral("update S043 set PoznamkaI = :PoznamkaI where EvidCis = :EvidCis"),
        [text](db::Query& q) { q.ParamByName(QStringLiteral("PoznamkaI")).setString(text); }, QString(),
        QStringLiteral("TFormS32.mnuF8A14Click"), QStringLiteral("Nepodařilo se zapsat interní poznámku objednávky !"), dotazy);
}

} // namespace stock::objednavkyv

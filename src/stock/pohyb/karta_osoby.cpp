// The persons of access cards: look-ups in the card rows and the employees,
// and the two writes (assignment, release) through the runner.
#include "stock/pohyb/karta_osoby.h"

#include "books/provadecukonu.h"
#include "documents/ts003.h"
#include "platform/memtable/memtable.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/text/texts.h"

namespace stock::pohyb {

namespace {

QString txtKo(const char* t) { return QString::fromUtf8(t); }

QString jmenoKarty(const QString& prijmeni, const QString& jmeno)
{
    return (prijmeni.trimmed() + QStringLiteral(" ") + jmeno.trimmed()).trimmed();
}

const char* const ChybaZapisuKarty = "Při zápisu kódu přístupové karty došlo k chybě !";

} // namespace

QString KodKartyZKlavesnice(const QString& napsano)
{
    QString kod;
    kod.reserve(napsano.size());
    for (const QChar c : napsano) {
        const QChar p = PrevedZnakKlavesnice(c);
        if (!p.isNull()) kod += p;
    }
    return kod.trimmed();
}

bool PlatnyKodKarty(const QString& kod)
{
    if (kod.isEmpty() || kod.size() > 20) return false;
    for (const QChar c : kod)
        if (c.unicode() > 127 || !c.isLetterOrNumber()) return false;
    return true;
}

KartyOsob::KartyOsob(db::Database& data) : data_(data)
{
    db::Transaction tr(data_, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    // The payroll is an optional module: its tables exist only where the firm keeps it here.
    mzdy_ = db::tableExists(tr, QStringLiteral("M020"));
    karty111_ = mzdy_ && db::tableExists(tr, QStringLiteral("M111"));
}

OsobaKarty KartyOsob::Najdi(const QString& kod, QString& chyba)
{
    chyba.clear();
    OsobaKarty o;
    if (!PlatnyKodKarty(kod)) return o;
    {
        db::Transaction tr(data_, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        const QString sql = mzdy_
            ? QStringLiteral("select K.CU, K.CPRACOV, K.CISOSOBY, U.UZIVATEL, P.PRIJMENI, P.JMENO\n"
                             "  from H010 K left join H011 U on U.CU = K.CU\n"
                             "  left join M020 P on P.CPRACOV = K.CPRACOV\n"
                             " where K.KARTA2 = :KARTA2")
            : QStringLiteral("select K.CU, K.CPRACOV, K.CISOSOBY, U.UZIVATEL, cast(null as varchar(30)) PRIJMENI,\n"
                             "       cast(null as varchar(30)) JMENO\n"
                             "  from H010 K left join H011 U on U.CU = K.CU\n"
                             " where K.KARTA2 = :KARTA2");
        db::Query q(tr, sql);
        q.ParamByName(QStringLiteral("KARTA2")).setString(kod);
        q.ExecQuery();
        if (!q.Eof()) {
            o.cu = q.FieldByName(QStringLiteral("CU")).AsInteger();
            o.cPracov = q.FieldByName(QStringLiteral("CPRACOV")).AsInteger();
            o.cisOsoby = q.FieldByName(QStringLiteral("CISOSOBY")).AsInteger();
            const QString prijmeni = q.FieldByName(QStringLiteral("PRIJMENI")).AsString().trimmed();
            o.jmeno = !prijmeni.isEmpty() ? jmenoKarty(prijmeni, q.FieldByName(QStringLiteral("JMENO")).AsString())
                                          : q.FieldByName(QStringLiteral("UZIVATEL")).AsString().trimmed();
            return o;
        }
    }
    if (!karty111_) return o;

    PracovnikKarty p;
    {
        db::Transaction tr(data_, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        db::Query q(tr, QStringLiteral("select P.CPRACOV, P.CISOSOBY, P.PRIJMENI, P.JMENO\n"
                                       "  from M111 K join M020 P on P.CISOSOBY = K.CISOSOBY\n"
                                       " where K.KARTA2 = :KARTA2"));
        q.ParamByName(QStringLiteral("KARTA2")).setString(kod);
        q.ExecQuery();
        if (q.Eof()) return o;
        p.cPracov = q.FieldByName(QStringLiteral("CPRACOV")).AsInteger();
        p.cisOsoby = q.FieldByName(QStringLiteral("CISOSOBY")).AsInteger();
        p.prijmeni = q.FieldByName(QStringLiteral("PRIJMENI")).AsString().trimmed();
        p.jmeno = q.FieldByName(QStringLiteral("JMENO")).AsString().trimmed();
    }
    // The employee's own code becomes a card row, so the next look-up finds it there.
    if (const QString z = zapisKartu(0, p, kod, QStringLiteral("TFormSES.NajdiKartu"), txtKo("Přístupová karta pracovníka"));
        !z.isEmpty()) {
        chyba = z;
        return o;
    }
    o.cu = 0;
    o.cPracov = p.cPracov;
    o.cisOsoby = p.cisOsoby;
    o.jmeno = jmenoKarty(p.prijmeni, p.jmeno);
    return o;
}

QList<PracovnikKarty> KartyOsob::Pracovnici()
{
    QList<PracovnikKarty> l;
    if (!mzdy_) return l;
    db::Transaction tr(data_, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    db::Query q(tr, QStringLiteral("select P.CPRACOV, P.PRIJMENI, P.JMENO, P.DATNAR, P.CISOSOBY,\n"
                                   "       (select first 1 K.CU from H010 K where K.CPRACOV = P.CPRACOV) CU\n"
                                   "  from M020 P\n"
                                   " where P.DATUKON is null and coalesce(P.PRIJMENI, '') <> ''\n"
                                   " order by P.PRIJMENI, P.JMENO"));
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        PracovnikKarty p;
        p.cPracov = q.FieldByName(QStringLiteral("CPRACOV")).AsInteger();
        p.prijmeni = q.FieldByName(QStringLiteral("PRIJMENI")).AsString().trimmed();
        p.jmeno = q.FieldByName(QStringLiteral("JMENO")).AsString().trimmed();
        p.datNar = q.FieldByName(QStringLiteral("DATNAR")).AsDateTime();
        p.cisOsoby = q.FieldByName(QStringLiteral("CISOSOBY")).AsInteger();
        p.cu = q.FieldByName(QStringLiteral("CU")).AsInteger();
        l.append(p);
    }
    return l;
}

QString KartyOsob::Prirad(const QString& kod, const PracovnikKarty& p, bool pravo)
{
    if (!pravo) return txtKo("Nemáte oprávnění pro přiřazení přístupové karty !");
    if (!PlatnyKodKarty(kod)) return txtKo("Neplatný kód přístupové karty !");
    return zapisKartu(p.cu, p, kod, QStringLiteral("TFormSES.ZapisNovyKod"), txtKo("Přiřazení přístupové karty"));
}

QString KartyOsob::zapisKartu(int cu, const PracovnikKarty& p, const QString& kod, const QString& rutina, const QString& zmena)
{
    TUkonKnihy u;
    u.rutina = rutina;
    u.tabulkaChyby = QStringLiteral("H010");
    u.zprava = txtKo(ChybaZapisuKarty);
    u.zmena = zmena;
    u.klice = jmenoKarty(p.prijmeni, p.jmeno);
    u.kliceChyby = [k = u.klice] { return k; };
    u.prace = [&](TTransakceKnihy& t) {
        db::Query q(t.rok, QStringLiteral("insert into H010 (CU, CPRACOV, CISOSOBY, KARTA2, DATZAPIS)\n"
                                          " values (:CU, :CPRACOV, :CISOSOBY, :KARTA2, current_timestamp)"));
        q.ParamByName(QStringLiteral("CU")).setInteger(cu);
        q.ParamByName(QStringLiteral("CPRACOV")).setInteger(p.cPracov);
        q.ParamByName(QStringLiteral("CISOSOBY")).setInteger(p.cisOsoby);
        q.ParamByName(QStringLiteral("KARTA2")).setString(kod);
        q.ExecQuery();
    };
    db::Transaction tr(data_);
    const TVysledekUkonu v = TProvadecUkonu(tr).Proved(u, QStringLiteral("H010"), u.klice);
    return v.hotovo() ? QString() : (v.zprava.isEmpty() ? txtKo(ChybaZapisuKarty) : v.zprava);
}

OsobaKarty KartyOsob::Prirazena(const QString& kod)
{
    OsobaKarty o;
    if (!PlatnyKodKarty(kod)) return o;
    db::Transaction tr(data_, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    const QString sql = mzdy_ ? QStringLiteral("select K.CU, K.CPRACOV, K.CISOSOBY, P.PRIJMENI, P.JMENO, U.UZIVATEL\n"
                                               "  from H010 K left join M020 P on P.CPRACOV = K.CPRACOV\n"
                                               "  left join H011 U on U.CU = K.CU\n"
                                               " where K.KARTA2 = :KARTA2")
                              : QStringLiteral("select K.CU, K.CPRACOV, K.CISOSOBY, cast(null as varchar(30)) PRIJMENI,\n"
                                               "       cast(null as varchar(30)) JMENO, U.UZIVATEL\n"
                                               "  from H010 K left join H011 U on U.CU = K.CU\n"
                                               " where K.KARTA2 = :KARTA2");
    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("KARTA2")).setString(kod);
    q.ExecQuery();
    if (q.Eof()) return o;
    o.cu = q.FieldByName(QStringLiteral("CU")).AsInteger();
    o.cPracov = q.FieldByName(QStringLiteral("CPRACOV")).AsInteger();
    o.cisOsoby = q.FieldByName(QStringLiteral("CISOSOBY")).AsInteger();
    const QString prijmeni = q.FieldByName(QStringLiteral("PRIJMENI")).AsString().trimmed();
    o.jmeno = !prijmeni.isEmpty() ? jmenoKarty(prijmeni, q.FieldByName(QStringLiteral("JMENO")).AsString())
                                  : q.FieldByName(QStringLiteral("UZIVATEL")).AsString().trimmed();
    return o;
}

QString KartyOsob::Uvolni(const QString& kod, bool pravo)
{
    if (!pravo) return txtKo("Nemáte oprávnění pro zrušení přístupové karty !");
    if (!PlatnyKodKarty(kod)) return txtKo("Neplatný kód přístupové karty !");
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormSES.btnZrusKodClick");
    u.tabulkaChyby = QStringLiteral("H010");
    u.zmena = txtKo("Zrušení přístupové karty");
    u.klice = kod;
    u.prace = [&](TTransakceKnihy& t) {
        db::Query q(t.rok, QStringLiteral("delete from H010 where KARTA2 = :KARTA2"));
        q.ParamByName(QStringLiteral("KARTA2")).setString(kod);
        q.ExecQuery();
    };
    db::Transaction tr(data_);
    const TVysledekUkonu v = TProvadecUkonu(tr).Proved(u, QStringLiteral("H010"), kod);
    return v.hotovo() ? QString() : v.zprava;
}

int SkladDoplneni(int druh)
{
    switch (druh) {
    case 1: return 15;
    case 2: return 11;
    default: return 0;
    }
}

QString PrevodDoplneni(MemTable& S091, TS003Rec& S003, int druh, const std::function<bool(int)>& znamySklad)
{
    const int sklad = SkladDoplneni(druh);
    if (sklad == 0) return {};
    // the goods must land somewhere the stock cards can hold them
    if (!znamySklad || !znamySklad(sklad))
        return QStringLiteral("Převodka - není zadán cílový sklad !\rDoklad nelze zapsat !");
    if (S091.FieldByName(QStringLiteral("SKLAD")).AsInteger() == sklad)
        return QStringLiteral("Převodka na stejný sklad nemá smysl - doklad nelze zapsat !");
    if (S091.state() == MemTable::State::Browse) S091.Edit();
    S091.FieldByName(QStringLiteral("DP")).setAsString(QStringLiteral("81"));
    S091.FieldByName(QStringLiteral("PSKL")).setAsInteger(sklad);
    S091.Post();
    S003.Typ = "PV";
    S003.DanDokl = "0";
    S003.ZapisFP = "";
    S003.KnihaFV = 0;
    S003.TypCeny = "7";
    S003.TypCenyP = "1";
    S003.DodList = "0";
    return {};
}

} // namespace stock::pohyb

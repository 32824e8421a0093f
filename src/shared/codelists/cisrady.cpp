// Number series of the books.
#include "shared/codelists/cisrady.h"
#include "shared/startup/formh02.h"
#include "shared/journal/denik.h"
#include "shared/journal/log.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include <QApplication>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>
#include <atomic>
#include <map>
#include <vector>

RozsahRady RozsahRadyRoku(const QString& rok)
{
    RozsahRady r;
    bool ok1 = false, ok2 = false;
    const qlonglong od = (rok + QStringLiteral("10001")).toLongLong(&ok1);
    const qlonglong po = (rok + QStringLiteral("19999")).toLongLong(&ok2);
    if (ok1) r.od = od;
    if (ok2) r.po = po;
    return r;
}

void DoplnRadyDopravcu(db::Transaction& tr)
{
    struct Rada { int kod; QString nazev; };
    std::vector<Rada> rady;
    {
        db::Query q(tr, QStringLiteral("select ZPUSDOPR, KNIHAB, KNIHAD from HC12 where coalesce(CISDAVKY,0) >= 0 order by KOD"));
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            const QString dopravce = q.field(0).AsString().trimmed();
            const int b = int(q.field(1).AsInteger());
            const int d = int(q.field(2).AsInteger());
            const bool firmy = dopravce == QLatin1String("PPL CZ");
            if (b > 0) {
                rady.push_back({b, dopravce + QStringLiteral(" balíky")});
                if (firmy) rady.push_back({b + 50, dopravce + QStringLiteral(" balíky firmy")});
            }
            if (d > 0 && d != b) {
                rady.push_back({d, dopravce + QStringLiteral(" dobírky")});
                if (firmy) rady.push_back({d + 50, dopravce + QStringLiteral(" dobírky firmy")});
            }
        }
    }
    db::Query je(tr, QStringLiteral("select count(*) from H015 where TYPKNIHY = 'RB' and KOD = :KOD"));
    db::Query ins(tr, QStringLiteral(
        "insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, UCET, MINCISLO, MAXCISLO, AKTCISLO, CISPD, CISVD, UZEL)\n"
        "  values ('RB', :KOD, :NAZEV, '000000', :MINCISLO, :MAXCISLO, :AKTCISLO, 1, 1, 1)"));
    for (const Rada& r : rady) {
        je.ParamByName(QStringLiteral("KOD")).setInteger(r.kod);
        je.ExecQuery();
        const bool uzJe = je.field(0).AsInteger() > 0;
        je.Close();
        if (uzJe) continue;
        const int64_t zaklad = int64_t(r.kod) * 100000000LL;
        ins.ParamByName(QStringLiteral("KOD")).setInteger(r.kod);
        ins.ParamByName(QStringLiteral("NAZEV")).setString(r.nazev.left(30));
        ins.ParamByName(QStringLiteral("MINCISLO")).setInt64(zaklad + 1);
        ins.ParamByName(QStringLiteral("MAXCISLO")).setInt64(zaklad + 99999999LL);
        ins.ParamByName(QStringLiteral("AKTCISLO")).setInt64(zaklad + 1);
        ins.ExecQuery();
    }
}

QString VychoziUcetRady(const QString& typKnihy)
{
    if (typKnihy == QLatin1String("FP")) return QStringLiteral("321000");
    if (typKnihy == QLatin1String("FV")) return QStringLiteral("311000");
    if (typKnihy == QLatin1String("PP")) return QStringLiteral("211000");
    return QStringLiteral("395000");
}

// ---------------------------------------------------------------- DalsiCislo

namespace {

std::atomic<int> g_cekaniMs{10000};

// The reservation in one statement: the series row locked for the caller's
// transaction, then (in that order, so that a number another workstation took
// before it let go of the row counts) the highest number handed out read, the
// next number worked out as below and recorded. -1: past the series' maximum,
// nothing recorded; 0: the series is unknown and has no numbers.
const QString kRezervaceCislaRady = QStringLiteral(
    "EXECUTE BLOCK (TYP VARCHAR(10) = :TYP, KOD INTEGER = :KOD, CU INTEGER = :CU) RETURNS (CISLO BIGINT, MAXC BIGINT) AS\n"
    "DECLARE AKT BIGINT = 0; DECLARE MAXDOK BIGINT;\n"
    "BEGIN\n"
    "  MAXC = 0;\n"
    "  FOR SELECT AKTCISLO, MAXCISLO FROM H015 WHERE TYPKNIHY = :TYP AND KOD = :KOD WITH LOCK INTO :AKT, :MAXC DO\n"
    "    BEGIN AKT = COALESCE(AKT, 0); MAXC = COALESCE(MAXC, 0); END\n"
    "  SELECT MAX(CISDOK) FROM H016 WHERE TYP = :TYP AND KOD = :KOD INTO :MAXDOK;\n"
    "  CISLO = COALESCE(MAXDOK + 1, AKT);\n"
    "  IF (CISLO > MAXC) THEN CISLO = -1;\n"
    "  ELSE IF (CISLO > 0) THEN INSERT INTO H016 (TYP, KOD, CISDOK, CU) VALUES (:TYP, :KOD, :CISLO, :CU);\n"
    "  SUSPEND;\n"
    "END");

// The reservation above for a document table: a number that a row of
// `tabulka` already holds in `sloupec` is passed over (it stays recorded, as
// used) and the next one reserved, in the same statement. Both names are
// checked by the caller.
QString rezervaceVolnehoCisla(const QString& tabulka, const QString& sloupec)
{
    return QStringLiteral(
               "EXECUTE BLOCK (TYP VARCHAR(10) = :TYP, KOD INTEGER = :KOD, CU INTEGER = :CU) RETURNS (CISLO BIGINT) AS\n"
               "DECLARE AKT BIGINT = 0; DECLARE MAXC BIGINT = 0; DECLARE MAXDOK BIGINT;\n"
               "BEGIN\n"
               "  FOR SELECT AKTCISLO, MAXCISLO FROM H015 WHERE TYPKNIHY = :TYP AND KOD = :KOD WITH LOCK INTO :AKT, :MAXC DO\n"
               "    BEGIN AKT = COALESCE(AKT, 0); MAXC = COALESCE(MAXC, 0); END\n"
               "  WHILE (1 = 1) DO\n"
               "  BEGIN\n"
               "    MAXDOK = NULL;\n"
               "    SELECT MAX(CISDOK) FROM H016 WHERE TYP = :TYP AND KOD = :KOD INTO :MAXDOK;\n"
               "    CISLO = COALESCE(MAXDOK + 1, AKT);\n"
               "    IF (CISLO > MAXC) THEN BEGIN CISLO = -1; LEAVE; END\n"
               "    IF (CISLO <= 0) THEN LEAVE;\n"
               "    INSERT INTO H016 (TYP, KOD, CISDOK, CU) VALUES (:TYP, :KOD, :CISLO, :CU);\n"
               "    IF (NOT EXISTS (SELECT 1 FROM %1 WHERE %2 = :CISLO)) THEN LEAVE;\n"
               "  END\n"
               "  SUSPEND;\n"
               "END")
        .arg(tabulka, sloupec);
}

// Runs a reservation (`sql`, one of the two above). Our transactions do not
// wait for locks, so a reservation of another workstation in progress is
// waited out here, a little at a time; a refused run leaves nothing behind.
int64_t rezervujCisloRady(db::Query& qry, const QString& typ, int kod, const QString& sql = kRezervaceCislaRady,
                          int64_t* maxCislo = nullptr)
{
    // A query that reserved before keeps its prepared statement: a write that
    // numbers many rows prepares it once.
    if (qry.sql() != sql) qry.setSql(sql);
    qry.ParamByName(QStringLiteral("TYP")).setString(typ);
    qry.ParamByName(QStringLiteral("KOD")).setInteger(kod);
    qry.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    QDeadlineTimer konec(g_cekaniMs.load());
    for (;;) {
        try {
            qry.ExecQuery();
            const int64_t cislo = qry.Eof() || qry.field(0).isNull() ? 0 : qry.field(0).AsInt64();
            if (maxCislo)
                *maxCislo = !qry.Eof() && qry.fieldCount() > 1 && !qry.field(1).isNull() ? qry.field(1).AsInt64() : 0;
            qry.Close();
            return cislo;
        } catch (const db::DbError& e) {
            if (!e.isLockConflict() || konec.hasExpired()) throw;
        }
        QThread::msleep(25);
    }
}

void varujRozsah(const QString& typ, int kod)
{
    ui::ShowMessage(QStringLiteral("POZOR ! Překročen rozsah nastavení číselné řady !\r"
                                   "Proveďte nastavení nové číselné řady ")
                    + typ + QLatin1Char('-') + QString::number(kod));
}

} // namespace

void NastavCekaniNaCislo(int ms) { g_cekaniMs = ms; }

int64_t DalsiCislo(const QString& typ, int kod, bool rezervuj, db::Query& qry, int64_t* navrhDalsiho)
{
    if (navrhDalsiho) *navrhDalsiho = 0;
    if (qry.transaction().active()) qry.Close();
    else qry.transaction().start();
    const auto varuj = [&] { varujRozsah(typ, kod); };
    if (rezervuj) {
        // One round trip instead of three: the lock, the highest number and the record.
        int64_t max = 0;
        const int64_t cislo = rezervujCisloRady(qry, typ, kod, kRezervaceCislaRady, &max);
        if (cislo < 0) varuj();
        // The series row stays locked until the transaction ends: the number
        // after this one is what a look right after it would give, unless it
        // is past the series' maximum (then the look says so).
        if (navrhDalsiho && cislo > 0 && cislo < max) *navrhDalsiho = cislo + 1;
        return cislo;
    }
    int64_t akt = 0, max = 0;
    int64_t cislo = 0;
    {
        // Only a look: the highest number handed out and the series row in one
        // statement (the series may be unknown while numbers of it exist).
        qry.setSql(QStringLiteral("SELECT (SELECT MAX(CISDOK) FROM H016 WHERE TYP=:TYP AND KOD=:KOD) AS MAXDOK,"
                                  " R.AKTCISLO, R.MAXCISLO FROM RDB$DATABASE"
                                  " LEFT JOIN H015 R ON R.TYPKNIHY = :TYP AND R.KOD = :KOD"));
        qry.ParamByName(QStringLiteral("TYP")).setString(typ);
        qry.ParamByName(QStringLiteral("KOD")).setInteger(kod);
        qry.ExecQuery();
        if (!qry.Eof()) {
            if (!qry.field(0).isNull()) cislo = qry.field(0).AsInt64() + 1;
            if (!qry.field(1).isNull()) akt = qry.field(1).AsInt64();
            if (!qry.field(2).isNull()) max = qry.field(2).AsInt64();
        }
        qry.Close();
    }

    if (cislo == 0) cislo = akt;
    if (cislo > max) {
        varuj();
        cislo = -1;
    }
    return cislo;
}

// ---------------------------------------------------------------- VolneCislo

namespace {

// Table and column names are put into the statement text: only plain names pass.
void kontrolaJmena(const QString& jmeno)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    if (!re.match(jmeno).hasMatch()) throw db::DbError(QStringLiteral("Neplatný název tabulky nebo sloupce: ") + jmeno);
}

int64_t jakoCislo(const db::Field& f)
{
    bool ok = false;
    const qlonglong v = f.AsString().trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

} // namespace

int64_t VolneCislo(const QString& typ, int kod, bool vTransakci, db::Query& qry, const QString& tabulka,
                   const QString& sloupec)
{
    const int64_t navrh = DalsiCislo(typ, kod, vTransakci, qry);
    db::Transaction& vlastni = FormH02->TransData();
    db::Transaction* pouzita = &vlastni;
    int64_t vysledek = navrh;
    try {
        kontrolaJmena(tabulka);
        kontrolaJmena(sloupec);
        // The form's transaction ends with this routine, whatever it left open.
        db::TransactionGuard prace(vlastni, db::TransactionGuard::Fresh);
        {
            db::Query q(vlastni);
            q.setSql(QStringLiteral("select count(*) as Pocet from ") + tabulka + QStringLiteral("\n where ") + sloupec
                     + QStringLiteral(" = :") + sloupec);
            q.ParamByName(sloupec).setInteger(navrh);
            q.ExecQuery();
            const int pocet = q.FieldByName(QStringLiteral("Pocet")).AsInteger();
            q.Close();
            if (pocet == 0) return navrh;
        }
        if (!ui::Question(QStringLiteral("Doklad s číslem ") + QString::number(navrh) + QStringLiteral(" již existuje !\r")
                          + QStringLiteral("Chcete nastavit další volné číslo ?")))
            return navrh;
        int64_t volne = navrh;
        {
            db::Query q(vlastni);
            q.setSql(QStringLiteral("select ") + sloupec + QStringLiteral(" from ") + tabulka + QStringLiteral("\n where ")
                     + sloupec + QStringLiteral(" >= :") + sloupec + QStringLiteral("\n order by ") + sloupec);
            q.ParamByName(sloupec).setInteger(navrh);
            for (q.ExecQuery(); !q.Eof(); q.Next()) {
                if (jakoCislo(q.field(0)) != volne) break;
                ++volne;
            }
            q.Close();
        }
        if (vTransakci) pouzita = &qry.transaction();
        db::Query q(*pouzita);
        q.setSql(QStringLiteral("delete from H016\n where (Typ = :TYP) and (Kod = :KOD)"));
        q.ParamByName(QStringLiteral("TYP")).setString(typ);
        q.ParamByName(QStringLiteral("KOD")).setInteger(kod);
        q.ExecQuery();
        q.setSql(QStringLiteral("update H015 set\n  AktCislo = :AKTCISLO\n where (TypKnihy = :TYP) and (Kod = :KOD)"));
        q.ParamByName(QStringLiteral("AKTCISLO")).setInteger(volne);
        q.ParamByName(QStringLiteral("TYP")).setString(typ);
        q.ParamByName(QStringLiteral("KOD")).setInteger(kod);
        q.ExecQuery();
        q.Close();
        if (!vTransakci) pouzita->commit();
        vysledek = DalsiCislo(typ, kod, vTransakci, q);
        q.Close();
    } catch (const db::DbError& e) {
        // The caller's transaction outlives this routine: the failed renumbering must not stay pending in it.
        if (pouzita != &vlastni) pouzita->rollbackQuietly();
        FormH02->errText = e.text();
        FormH02->msgText = QStringLiteral("Nelze nastavit volné číslo dokladu");
        HlasChybu(tabulka, sloupec, QStringLiteral("H02.VolneCislo"), FormH02->msgText, FormH02->errText);
        vysledek = navrh;
    }
    return vysledek;
}

// ---------------------------------------------------------------- KontrolaCisRad

namespace {

void ukazKontrolu(const QString& typ, int kod, int64_t cislo)
{
    UkazPrubeh(QStringLiteral("Kontrola ") + typ + QLatin1Char('-') + QString::number(kod) + QStringLiteral(": ")
               + QString::number(cislo));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

struct CekaciKurzor {
    bool gui = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    CekaciKurzor() { if (gui) QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CekaciKurzor() { if (gui) QApplication::restoreOverrideCursor(); }
};

} // namespace

db::Transaction& TFormH02::TransData()
{
    if (!DataModule1) throw db::DbError(QStringLiteral("Databáze není připojena"), -902);
    if (!pFIBTransactionData || &pFIBTransactionData->database() != &DataModule1->pFIBDBData) {
        QryCis1.reset();
        pFIBTransactionData = std::make_unique<db::Transaction>(DataModule1->pFIBDBData);
        QryCis1 = std::make_unique<db::Query>(*pFIBTransactionData);
    }
    return *pFIBTransactionData;
}

namespace {

// Book types whose documents are known, with the statement that counts the
// documents holding a number.
std::map<QString, QString>& poctyDokladu()
{
    static std::map<QString, QString> r;
    return r;
}

}   // namespace

void RegistrujDokladyRady(const QString& typKnihy, const QString& tabulka, const QString& sloupec)
{
    poctyDokladu()[typKnihy] =
        QStringLiteral("SELECT COUNT(*) AS POCET FROM ") + tabulka + QStringLiteral(" WHERE ") + sloupec + QStringLiteral(" = :CIS");
}

void KontrolaCisRad(const QString& typy)
{
    const std::map<QString, QString>& pocty = poctyDokladu();
    CekaciKurzor kurzor;
    try {
        db::Transaction* tr = &FormH02->TransData();
        db::Query& qryCis = *FormH02->QryCis1;
        // Every change of this run is one transaction, reservations included.
        db::TransactionGuard prace(*tr, db::TransactionGuard::Fresh);
        struct Rada {
            QString typ;
            int kod;
        };
        std::vector<Rada> rady;
        {
            db::Query q(*tr, QStringLiteral("SELECT TYPKNIHY, KOD, AKTCISLO FROM H015 ORDER BY TYPKNIHY"));
            for (q.ExecQuery(); !q.Eof(); q.Next())
                rady.push_back({q.FieldByName(QStringLiteral("TYPKNIHY")).AsString(),
                                q.FieldByName(QStringLiteral("KOD")).AsInteger()});
        }
        db::Query pocet(*tr);
        db::Query zapis(*tr, QStringLiteral("UPDATE H015 SET AKTCISLO = :AKTCISLO\n"
                                            " WHERE (TYPKNIHY = :TYPKNIHY) AND (KOD = :KOD)"));
        for (const Rada& r : rady) {
            if (!typy.isEmpty() && !typy.contains(r.typ)) continue;
            const auto it = pocty.find(r.typ);
            if (it == pocty.end()) continue;
            int64_t cislo = DalsiCislo(r.typ, r.kod, false, qryCis);
            // A series past its maximum or without a current number has no
            // number to move on from; it is left as it is.
            if (cislo <= 0) continue;
            ukazKontrolu(r.typ, r.kod, cislo);
            QThread::msleep(30);
            pocet.setSql(it->second);
            bool platne = true;
            for (int i = 0; i <= 100000; ++i) {
                pocet.ParamByName(QStringLiteral("CIS")).setInteger(cislo);
                pocet.ExecQuery();
                const int n = pocet.FieldByName(QStringLiteral("POCET")).AsInteger();
                pocet.Close();
                if (n == 0) break;
                const int64_t vzato = DalsiCislo(r.typ, r.kod, true, qryCis);
                if (vzato <= 0) {
                    platne = false;
                    break;
                }
                cislo = vzato + 1;
                ukazKontrolu(r.typ, r.kod, cislo);
            }
            if (!platne) continue;
            zapis.ParamByName(QStringLiteral("AKTCISLO")).setInteger(cislo);
            zapis.ParamByName(QStringLiteral("TYPKNIHY")).setString(r.typ);
            zapis.ParamByName(QStringLiteral("KOD")).setInteger(r.kod);
            zapis.ExecQuery();
        }
        pocet.Close();
        zapis.Close();
        prace.commit();
    } catch (const db::DbError& e) {
        FormH02->errText = e.text();
        FormH02->msgText = QStringLiteral("Chyba při kontrole číselných řad !");
        HlasChybu(QStringLiteral("H02"), QString(), QStringLiteral("KontrolaCisRad"), FormH02->msgText, FormH02->errText);
    }
    UkazPrubeh(QStringLiteral("Kontrola číselných řad provedena "));
}

namespace {

// The reservation's text for a document table, its names checked: made once
// while a thread numbers documents of one table one after another.
const QString& textVolnehoCisla(const QString& tabulka, const QString& sloupec)
{
    struct Posledni {
        QString tabulka, sloupec, text;
    };
    thread_local Posledni posledni;
    if (posledni.text.isEmpty() || posledni.tabulka != tabulka || posledni.sloupec != sloupec) {
        kontrolaJmena(tabulka);
        kontrolaJmena(sloupec);
        posledni = {tabulka, sloupec, rezervaceVolnehoCisla(tabulka, sloupec)};
    }
    return posledni.text;
}

} // namespace

int64_t DalsiNepouziteCislo(const QString& typ, int kod, db::Query& qry, const QString& tabulka, const QString& sloupec)
{
    const QString& sql = textVolnehoCisla(tabulka, sloupec);
    if (qry.transaction().active()) qry.Close();
    else qry.transaction().start();
    // The reservation and the look at the document table in one statement:
    // every document written asked for both one after the other.
    const int64_t n = rezervujCisloRady(qry, typ, kod, sql);
    if (n < 0) varujRozsah(typ, kod);
    return n;
}

// A journal document written, loaded back and cancelled: the "Zapsat" handler
// of the entry page with its write in one transaction of the firm database
// (the document number reserved in it, the change log, the posting history,
// the payment texts and the back-links into the source books), the working
// copy "U052A.DAT" of the lines, the loading of a written document into the
// working tables, and the cancellation ("storno") of a whole document.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QComboBox>
#include "accounting/formu01.h"
#include "accounting/formu11.h"
#include "accounting/zauctovani.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/safefile.h"
#include "platform/ui.h"
#include "shared/ciselniky.h"
#include "shared/cisrady.h"
#include "shared/datamodule1.h"
#include "shared/denik.h"
#include "shared/fields.h"
#include "shared/formh02.h"
#include "shared/log.h"
#include "shared/parametry.h"
#include "shared/th002.h"
#include "shared/tu001.h"

namespace {

QString castkaZapisu12(Currency c)
{
    return format::currToStrF(c, format::FloatFormat::Number, 18, 2).rightJustified(12);
}

Currency zapisKc(const MemTable& t, const char* pole)
{
    const int i = t.fieldIndex(QLatin1String(pole));
    return i < 0 || t.field(i).isNull() ? Currency() : t.field(i).AsCurrency();
}

QString zapisText(const MemTable& t, const char* pole)
{
    const int i = t.fieldIndex(QLatin1String(pole));
    return i < 0 || t.field(i).isNull() ? QString() : t.field(i).AsString().trimmed();
}

int64_t zapisCislo(const MemTable& t, const char* pole)
{
    const int i = t.fieldIndex(QLatin1String(pole));
    if (i < 0 || t.field(i).isNull()) return 0;
    bool ok = false;
    const qlonglong v = t.field(i).AsString().trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

// The payment class of a posting kind (UC21.PU); `vychozi` when the list does
// not know the kind or gives it no class.
QString tridaUhrady(const QString& dp, const QString& vychozi)
{
    if (VratPocetCis(QStringLiteral("UC21")) <= 0) return vychozi;
    uint8_t stav = 0;
    QString h;
    VratHodnotuCis(QStringLiteral("UC21"), dp, QString(), QStringLiteral("PU"), stav, h);
    h = h.trimmed();
    return stav == 0 && !h.isEmpty() ? h : vychozi;
}

// The payment and history tables of a payment class: "1"/"2" received
// invoices, "6"/"7" issued invoices; none for any other class.
struct TabulkyUhrady {
    const char* platby = nullptr;
    const char* historie = nullptr;
    bool prijata = false;
};
TabulkyUhrady tabulkyTridy(const QString& pu)
{
    const QChar c = pu.isEmpty() ? u'0' : pu.at(0);
    if (c == u'1' || c == u'2') return {"H071", "H072", true};
    if (c == u'6' || c == u'7') return {"H073", "H074", false};
    return {};
}

// The next-year flag: the posted year is an archive year (a later year of the
// firm exists) and the next year's database is connected. With it the writer
// repeats on that database what a payment changes there.
bool dalsiRokOtevren()
{
    return DataModule1 && DataModule1->DBDalsiRok.connected() && FormH02 && FormH02->ArchivniRok(TU001.Rok);
}

// True when the firm database has the table: the marks in the source books'
// tables are set and reset only where those books are installed.
bool maTabulku(db::Transaction& t, const char* tabulka)
{
    db::Query q(t, QStringLiteral("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = :N"));
    q.ParamByName(QStringLiteral("N")).setString(QLatin1String(tabulka));
    q.ExecQuery();
    return !q.Eof();
}

// Undoes the marks that writing the document set in its source book, in the
// cancellation's transaction: the posting date of a bank statement or cash
// document, the posted mark and account of an invoice, and the next statement
// number of the bank account when this statement was the last one written.
void zrusZnackyZdroje(db::Transaction& t, const QString& z, int64_t d)
{
    if (z == QLatin1String("BV")) {
        const int64_t kod = d / 10000, vypis = d % 10000;
        db::Query v(t, QStringLiteral("update HC03 set VYPIS = :VYPIS where (KOD = :KOD) and (VYPIS = :DALSI)"));
        v.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
        v.ParamByName(QStringLiteral("KOD")).setInt64(kod);
        v.ParamByName(QStringLiteral("DALSI")).setInt64(vypis + 1);
        v.ExecQuery();
        if (maTabulku(t, "H043")) {
            db::Query q(t, QStringLiteral("update H043 set DATUMUC = null where (KNIHA = :KNIHA) and (DOKLADUC = :DOKLADUC)"));
            q.ParamByName(QStringLiteral("KNIHA")).setInt64(kod);
            q.ParamByName(QStringLiteral("DOKLADUC")).setInt64(d);
            q.ExecQuery();
        }
    } else if ((z == QLatin1String("PP") || z == QLatin1String("PV")) && maTabulku(t, "H025")) {
        db::Query q(t, QStringLiteral("update H025 set DATUMUC = null where (KNIHA = :KNIHA) and (ZNAK = :ZNAK) and (DOKLAD = :DOKLAD)"));
        q.ParamByName(QStringLiteral("KNIHA")).setInt64(d / 1000000);
        q.ParamByName(QStringLiteral("ZNAK")).setString(z.mid(1, 1));
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(d % 1000000);
        q.ExecQuery();
    } else if (z == QLatin1String("FP") || z == QLatin1String("FV")) {
        const char* tab = z == QLatin1String("FP") ? "H021" : "H023";
        if (!maTabulku(t, tab)) return;
        db::Query q(t, QStringLiteral("update %1 set ZAUCT = 'N', UCETUC = null where FAKTURA = :FAKTURA").arg(QLatin1String(tab)));
        q.ParamByName(QStringLiteral("FAKTURA")).setInt64(d);
        q.ExecQuery();
    }
}

void vlozHistoriiFaktury(db::Transaction& t, const char* tabulka, int64_t faktura, const QString& text, bool dalsiRok)
{
    db::Query q(t, QStringLiteral("INSERT INTO %1 (FAKTURA,TEXT,CU)\n  VALUES (:FAKTURA,:TEXT,:CU)").arg(QLatin1String(tabulka)));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    q.ParamByName(QStringLiteral("TEXT")).setString(text.left(80));
    q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    q.ExecQuery();
    if (dalsiRok) DataModule1->ProvedVDalsimRoce(q);
}

// Removes the next year's payment record of one journal row: by its GUID, or,
// for an older row without one, by invoice, statement, row and payment date.
void vymazUhraduDalsiRok(const char* platby, int64_t faktura, const QString& guid, int64_t doklad, int radek,
                         const QDate& datPlatby)
{
    db::Transaction& t = DataModule1->TransDalsiRok;
    if (!t.active()) t.start();
    if (!guid.isEmpty()) {
        db::Query q(t, QStringLiteral("delete from %1 where GUID = :GUID").arg(QLatin1String(platby)));
        q.ParamByName(QStringLiteral("GUID")).setString(guid);
        q.ExecQuery();
        return;
    }
    db::Query q(t, QStringLiteral("delete from %1 where (Faktura = :Faktura) and (Zdroj = :Zdroj) and (Doklad = :Doklad) "
                                  "and (Radek = :Radek)   and (Datum = :Datum)")
                       .arg(QLatin1String(platby)));
    q.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
    q.ParamByName(QStringLiteral("Zdroj")).setString(QStringLiteral("BV"));
    q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
    q.ParamByName(QStringLiteral("Radek")).setInteger(radek);
    if (datPlatby.isValid()) q.ParamByName(QStringLiteral("Datum")).setDate(datPlatby);
    else q.ParamByName(QStringLiteral("Datum")).setNull();
    q.ExecQuery();
}

// The next year's opening balance of bank account `kod`: the account's
// opening balance of the posted year plus its incoming less its outgoing
// statement rows (as committed), in CZK and in its currency.
void prenesZustatekUctu(db::Database& firma, int64_t kod)
{
    Currency kc, cm;
    {
        db::Transaction t(firma, db::Transaction::ReadOnly);
        db::Query p(t, QStringLiteral("select POCSTAV, POCSTAV_CM from HC03 where KOD = :KOD"));
        p.ParamByName(QStringLiteral("KOD")).setInt64(kod);
        p.ExecQuery();
        if (p.Eof()) return;
        if (!p.field(0).isNull()) kc = p.field(0).AsCurrency();
        if (!p.field(1).isNull()) cm = p.field(1).AsCurrency();
        db::Query q(t, QStringLiteral("select DP, KC, CM from H052 where (ZDROJ = 'BV') and (DOKLAD >= :OD) and (DOKLAD < :DO)"));
        q.ParamByName(QStringLiteral("OD")).setInt64(kod * 10000);
        q.ParamByName(QStringLiteral("DO")).setInt64((kod + 1) * 10000);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            const QString pu = tridaUhrady(q.field(0).AsString().trimmed(), QStringLiteral("0"));
            const bool prijem = pu.at(0) >= u'6' && pu.at(0) <= u'9';
            const Currency k = q.field(1).isNull() ? Currency() : q.field(1).AsCurrency();
            const Currency c = q.field(2).isNull() ? Currency() : q.field(2).AsCurrency();
            kc = prijem ? kc + k : kc - k;
            cm = prijem ? cm + c : cm - c;
        }
    }
    db::Transaction& t = DataModule1->TransDalsiRok;
    if (!t.active()) t.start();
    db::Query u(t, QStringLiteral("update HC03 set\n  PocStav = :PocStav,\n  PocStav_CM = :PocStav_CM\n where Kod = :Kod"));
    u.ParamByName(QStringLiteral("PocStav")).setCurrency(kc);
    u.ParamByName(QStringLiteral("PocStav_CM")).setCurrency(cm);
    u.ParamByName(QStringLiteral("Kod")).setInt64(kod);
    u.ExecQuery();
}

}   // namespace

// ---------------------------------------------------------------- the working copy of the lines

QString TFormU11::SouborU052() const
{
    const QString prac = DataModule1 && !DataModule1->workDir.isEmpty() ? DataModule1->workDir : QDir::tempPath();
    return QDir(prac).filePath(QStringLiteral("U052A.DAT"));
}

bool TFormU11::UlozPracovniKopii()
{
    // The copy appears whole or not at all: a crash while saving leaves the
    // previous copy as it was.
    const QString cesta = SouborU052();
    if (!U052.saveToFile(cesta)) {
        ZapisLog(QStringLiteral("Soubor ") + cesta + QStringLiteral(" nelze zapsat"));
        return false;
    }
    safefile::sync(QFileInfo(cesta).path());
    return true;
}

void TFormU11::btnNactiU052Click()
{
    if (!porizuje()) return;
    const QString cesta = SouborU052();
    if (!QFile::exists(cesta)) {
        ui::ShowMessage(QStringLiteral("Soubor ") + cesta + QStringLiteral(" nenalezen !"));
        return;
    }
    if (!ui::Question(QStringLiteral("Opravdu načíst položky posledně zapsaného dokladu ?"))) return;
    if (U052.state() != MemTable::State::Browse) U052.Cancel();
    MemTable kopie(QStringLiteral("U052"));
    if (!kopie.loadFromFile(cesta)) {
        ui::ShowMessage(QStringLiteral("Soubor ") + cesta + QStringLiteral(" nelze načíst !"));
        return;
    }
    startPor = true;
    U052.DisableControls();
    U052.EmptyTable();
    for (kopie.First(); !kopie.Eof(); kopie.Next()) {
        U052.Append();
        for (int i = 0; i < kopie.fieldCount(); ++i) {
            const int f = U052.fieldIndex(kopie.fieldDef(i).name);
            if (f >= 0 && !kopie.field(i).isNull()) U052.FieldByName(kopie.fieldDef(i).name).setValue(kopie.field(i).AsVariant());
        }
        U052.Post();
    }
    U052.First();
    U052.EnableControls();
    startPor = false;
    PrepocetSouctu();
}

// ---------------------------------------------------------------- "Zapsat"

void TFormU11::btnZapsatClick(QObject* sender)
{
    (void)sender;
    // Only the entry page writes: entry on the analysis pages (budgets, opening
    // balances, statement rows) comes with the ledger analyses.
    if (!porizuje() || PageControl1->currentIndex() >= 2) return;
    if (U052.isActive() && U052.state() != MemTable::State::Browse) U052.Post();
    if (bylaKontrolaPredZap) bylaKontrolaPredZap = false;
    else KontrolaPredZap();
    if (chybaZap) return;
    btnZapsat->setEnabled(false);
    const bool nova = bF2;
    bool dokoncit = false;
    ZapisDoklad(dokoncit);
    if (!dokoncit) {
        // A failed write leaves the entry open as it was, with its message.
        btnZapsat->setEnabled(true);
        return;
    }
    // The written document joins the vouchers of this entry; an invoice set to
    // print its voucher at once prints it now.
    tiskZdroj = zdroj;
    if (FormU01) {
        FormU01->seznamDok << zdroj + QString::number(doklad);
        if ((zdroj == QLatin1String("FP") && TU001.FPTiskUcDok == 1) || (zdroj == QLatin1String("FV") && TU001.FVTiskUcDok == 1))
            FormU01->TiskUcDokl(tiskZdroj, 0, 0, 21, QStringLiteral("01"));
    }
    if (nova) ++PocetVet1;
    if (nova && druhZapisu == 0) {
        // The next document of an ordinary entry starts at once.
        btnZapsat->setEnabled(true);
        StartPorizeni();
        return;
    }
    // After a correction, a copy or a request: the vouchers, then back to browsing on the written document.
    if (FormU01 && !FormU01->seznamDok.isEmpty() && tiskPoOdchodu()) FormU01->TiskUcDokl(tiskZdroj, 0, 0, 21, QStringLiteral("01"));
    druhZapisu = 0;
    tiskDokl1 = 0;
    const QString z = zdroj;
    const int64_t d = doklad;
    TFormH90::btnZrusitClick(nullptr);
    klic1 = z;
    klic2 = QString::number(d);
    klic3 = QStringLiteral("1");
    if (pFIBDataSet1->Active()) {
        pFIBDataSet1->FetchAll();
        pFIBDataSet1->Locate(QStringLiteral("ZDROJ;DOKLAD"), {z, QString::number(d)});
    }
}

void TFormU11::ZapisDoklad(bool& dokoncit)
{
    dokoncit = false;
    errText.clear();
    msgText.clear();
    // The lines outlive a failed write in the working copy.
    UlozPracovniKopii();
    const int64_t puvodniDoklad = doklad;
    const bool hlavickaOtevrena = U051.isActive() && U051.state() != MemTable::State::Browse;
    db::Transaction& tr = *pFIBTransactionU1;
    const bool dalsi = dalsiRokZapisu = dalsiRokOtevren();
    try {
        // Statements left on the next year's database by a failed write are discarded now.
        if (dalsi) DataModule1->TransDalsiRok.rollbackQuietly();
        db::TransactionGuard zaruka(tr, db::TransactionGuard::Fresh);
        ZapisData(dokoncit);
        if (predPotvrzenim) predPotvrzenim();
        zaruka.commit();
        // The next year follows only after the firm database has committed.
        if (dalsi) {
            try {
                if (typDok == TypBanka) prenesZustatekUctu(DataModule1->pFIBDBData, doklad / 10000);
                if (DataModule1->TransDalsiRok.active()) DataModule1->TransDalsiRok.commit();
            } catch (const std::exception& e) {
                const QString t = QStringLiteral("Změny dalšího roku se nepodařilo zapsat !");
                DataModule1->TransDalsiRok.rollbackQuietly();
                DataModule1->ZapisDenik1(Tabulka, zdroj + QLatin1Char('-') + QString::number(doklad),
                                         QStringLiteral("TFormU11.ZapisData"), t, QString::fromUtf8(e.what()));
                ZapisLog(QString::fromUtf8(e.what()));
                ui::ShowMessage(t);
            }
        }
        dokoncit = true;
        klic1 = zdroj;
        klic2 = QString::number(doklad);
        klic3 = QStringLiteral("1");
        return;
    } catch (const std::exception& e) {
        errText = QString::fromUtf8(e.what());
    }
    if (msgText.isEmpty()) msgText = QStringLiteral("Zápis změn se nepovedl !");
    dokoncit = false;
    tr.rollbackQuietly();
    if (dalsi) DataModule1->TransDalsiRok.rollbackQuietly();
    doklad = puvodniDoklad;
    // The header stays open for editing, as it was before "Zapsat".
    if (hlavickaOtevrena && U051.isActive() && U051.state() == MemTable::State::Browse && !U051.IsEmpty()) U051.Edit();
    DataModule1->ZapisDenik1(Tabulka, klic123(), QStringLiteral("TFormU11.ZapisData"), msgText, errText);
    ZapisLog(errText);
    ui::ShowMessage(msgText);
}

void TFormU11::ZapisData(bool& dokoncit)
{
    db::Transaction& tr = *pFIBTransactionU1;
    if (!tr.active()) tr.start();
    dokoncit = false;
    const bool nova = bF2;
    const bool dalsi = dalsiRokZapisu;
    const QString zapis = nova ? QStringLiteral("zápis") : QStringLiteral("oprava");
    if (U052.state() != MemTable::State::Browse) U052.Post();
    if (U052.IsEmpty()) {
        msgText = QStringLiteral("Nejsou zadány žádné položky, doklad není možné zapsat !");
        throw std::runtime_error("the document has no lines");
    }
    if (U051.state() != MemTable::State::Browse) U051.Post();
    U052.DisableControls();
    struct Povolit {
        MemTable& t;
        ~Povolit() { t.EnableControls(); }
    } povolit{U052};

    const QDate datum = U051.FieldByName(QStringLiteral("DATUM")).AsDate();
    const int32_t obdobi = U051.FieldByName(QStringLiteral("OBDOBI")).AsInteger();

    // A new general document gets its number now, reserved in this transaction:
    // a write that rolls back leaves the number free again.
    if (nova && typDok >= TypObecny1 && typDok <= TypObecny3) {
        const int kniha = typDok == TypObecny1 ? TU001.KnihaU1 : typDok == TypObecny2 ? TU001.KnihaU2 : TU001.KnihaU3;
        db::Query q(tr);
        const int64_t cislo = DalsiCislo(zdroj, kniha, true, q);
        if (cislo <= 0) {
            if (cislo == 0) msgText = QStringLiteral("Není nastavena číselná řada - zkontrolujte nastavení");
            throw std::runtime_error("no number of the series " + zdroj.toStdString());
        }
        doklad = cislo;
    }
    if (!nova && typDok == TypObecny3 && dalsi) VymazUhradyDalsiRok();

    StranaDokladu hlavicka{zapisText(U051, "UCETD"), zapisCislo(U051, "FAKTURAD"), zapisText(U051, "STREDD"),
                           zapisText(U051, "ANALD"), zapisText(U051, "VYKOND"), zapisCislo(U051, "ZAKAZKAD")};
    switch (typDok) {
    case TypBanka: {
        const bool cizi = !zapisText(U051, "MENA").isEmpty() && zapisText(U051, "MENA") != QLatin1String("CZK");
        QString sql = QStringLiteral("UPDATE HC03 SET\n");
        if (nova) sql += QStringLiteral("  VYPIS = :VYPIS,\n");
        if (cizi) sql += QStringLiteral("  CR_CM = CR_CM + :CR_CM,\n  DB_CM = DB_CM + :DB_CM,\n");
        sql += QStringLiteral("  CR = CR + :CR,\n  DB = DB + :DB\n WHERE KOD = :KOD");
        db::Query q(tr, sql);
        const int64_t hDoklad = zapisCislo(U051, "DOKLAD");
        if (nova) q.ParamByName(QStringLiteral("VYPIS")).setInt64(hDoklad % 10000 + 1);
        if (cizi) {
            q.ParamByName(QStringLiteral("CR_CM")).setCurrency(celkDALCM - puvCRCM);
            q.ParamByName(QStringLiteral("DB_CM")).setCurrency(celkMDCM - puvDBCM);
            tiskDokCM = true;
        }
        q.ParamByName(QStringLiteral("CR")).setCurrency(celkDAL - puvCR);
        q.ParamByName(QStringLiteral("DB")).setCurrency(celkMD - puvDB);
        q.ParamByName(QStringLiteral("KOD")).setInt64(zapisCislo(U051, "RADEK"));
        q.ExecQuery();
        if (maTabulku(tr, "H043")) {
            db::Query v(tr, QStringLiteral("UPDATE H043 SET\n  DATUMUC = :DATUMUC,\n  KURZ = COALESCE(KURZ,1)\n"
                                           " WHERE (KNIHA = :KNIHA) AND (DOKLADUC = :DOKLADUC)"));
            v.ParamByName(QStringLiteral("DATUMUC")).setDate(datum);
            v.ParamByName(QStringLiteral("KNIHA")).setInt64(zapisCislo(U051, "RADEK"));
            v.ParamByName(QStringLiteral("DOKLADUC")).setInt64(hDoklad);
            v.ExecQuery();
        }
        doklad = hDoklad;
        ZapisParam(TH002.CU, QStringLiteral("H052F2BV"), QString::number(zapisCislo(U051, "RADEK")));
        if (!nova && dalsi) VymazUhradyDalsiRok();
        break;
    }
    case TypPokladna: {
        const int64_t kniha = zapisCislo(U051, "RADEK"), cislo = zapisCislo(U051, "DOKLAD");
        doklad = DokladPokladny(int(kniha), cislo);
        ZapisParam(TH002.CU, QStringLiteral("H052F2PP"), QString::number(kniha));
        // The cash book's marks and history where the cash books are installed.
        if (!maTabulku(tr, "H025")) break;
        db::Query q(tr, QStringLiteral("UPDATE H025 SET\n  DATUMUC = :DATUM\n"
                                       " WHERE (KNIHA = :KNIHA) AND (ZNAK = :ZNAK) AND (DOKLAD = :DOKLAD)"));
        q.ParamByName(QStringLiteral("DATUM")).setDate(datum);
        q.ParamByName(QStringLiteral("KNIHA")).setInt64(kniha);
        q.ParamByName(QStringLiteral("ZNAK")).setString(QString(znak));
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(cislo);
        q.ExecQuery();
        db::Query c(tr, QStringLiteral("select *\n  from H025\n where (Kniha = :Kniha) and (Znak = :Znak) and (Doklad = :Doklad)"));
        c.ParamByName(QStringLiteral("Kniha")).setInt64(kniha);
        c.ParamByName(QStringLiteral("Znak")).setString(QString(znak));
        c.ParamByName(QStringLiteral("Doklad")).setInt64(cislo);
        c.ExecQuery();
        if (!c.Eof() && maTabulku(tr, "H080")) {
            db::Query h(tr, QStringLiteral("INSERT INTO H080 (Kniha,Znak,Doklad,Text,Datum,Popis,NazevDO,Castka,CU)\n"
                                           "  VALUES (:Kniha,:Znak,:Doklad,:Text,:Datum,:Popis,:NazevDO,:Castka,:CU)"));
            h.ParamByName(QStringLiteral("Kniha")).setInt64(kniha);
            h.ParamByName(QStringLiteral("Znak")).setString(QString(znak));
            h.ParamByName(QStringLiteral("Doklad")).setInt64(cislo);
            h.ParamByName(QStringLiteral("Text")).setString(QStringLiteral("zaúčtování dokladu - období ") + QString::number(obdobi));
            for (const char* p : {"Datum", "Popis", "NazevDO", "Castka"})
                h.ParamByName(QLatin1String(p)).setValue(c.FieldByName(QLatin1String(p)).AsVariant());
            h.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
            h.ExecQuery();
        }
        break;
    }
    case TypFakturaP:
    case TypFakturaV: {
        const bool prijata = typDok == TypFakturaP;
        const char* tab = prijata ? "H021" : "H023";
        // The invoice's posted mark where the invoice books are installed.
        if (maTabulku(tr, tab)) {
            db::Query q(tr, QStringLiteral("UPDATE %1 SET\n  UCETUC = :UCETUC,\n  ZAUCT = :ZAUCT\n  WHERE (FAKTURA = :FAKTURA)")
                                .arg(QLatin1String(tab)));
            q.ParamByName(QStringLiteral("UCETUC")).setString(hlavicka.ucet);
            q.ParamByName(QStringLiteral("ZAUCT")).setString(QStringLiteral("A"));
            q.ParamByName(QStringLiteral("FAKTURA")).setInt64(hlavicka.faktura);
            q.ExecQuery();
            if (dalsi) DataModule1->ProvedVDalsimRoce(q);
        }
        doklad = zapisCislo(U051, "DOKLAD");
        vlozHistoriiFaktury(tr, prijata ? "H072" : "H074", doklad,
                            zapis + QStringLiteral(" zaúčtování - účetní doklad ") + zdroj + QLatin1Char('-')
                                + QString::number(doklad) + QStringLiteral(" částka ") + castkaZapisu12(zapisKc(U051, "KC")),
                            dalsi);
        break;
    }
    default: break;
    }

    // The journal rows, with the payment texts of the rows that pay an invoice.
    DokladDeniku d;
    d.zdroj = zdroj;
    d.doklad = doklad;
    d.datum = datum;
    d.obdobi = obdobi;
    d.cu = int16_t(TH002.CU);
    ZpusobZauctovani z;
    z.typ = typDok;
    z.polMD = polMD;
    z.znak = znak;
    z.pomUcet = TU001.PomUcet.str().trimmed();
    int n = 0;
    for (U052.First(); !U052.Eof(); U052.Next()) {
        ++n;
        QString pu;
        if (typDok == TypBanka) pu = tridaUhrady(zapisText(U052, "DP"), QStringLiteral("0"));
        else if (typDok == TypObecny3) pu = tridaUhrady(zapisText(U052, "DP"), QStringLiteral("9"));
        z.pu = pu;
        RadekDeniku r = RadekZPolozky(U052, z, hlavicka);
        // The identity ties the row to its payment records here and in the next year.
        if (r.guid.isEmpty()) r.guid = NovyGuidRadku();
        if (typDok != TypBanka) {
            r.cm = Currency();
            r.mena.clear();
            r.kurz = Currency::fromInt(1);
            r.koefKurzu = Currency::fromInt(1);
        }
        const TabulkyUhrady tu = (typDok == TypBanka || typDok == TypObecny3) ? tabulkyTridy(pu) : TabulkyUhrady{};
        if (tu.platby) {
            if (typDok == TypObecny3) r.datPlatby = datum;
            ZapisUhradu(r, tu.platby, tu.historie, tu.prijata, n, nova, dalsi);
        }
        if (typDok == TypBanka && zapisCislo(U052, "ID_H047") > 0 && maTabulku(tr, "H047")) {
            db::Query s(tr, QStringLiteral("update H047 set\n  DatZapl = :DatZapl\n where ID = :ID"));
            s.ParamByName(QStringLiteral("DatZapl")).setDate(U052.FieldByName(QStringLiteral("DATUM")).AsDate());
            s.ParamByName(QStringLiteral("ID")).setInt64(zapisCislo(U052, "ID_H047"));
            s.ExecQuery();
        }
        d.radky.push_back(std::move(r));
    }
    ZapisDokladDeniku(tr, d, !nova);
    // The row identities given now stay with the lines, so that a correction keeps them.
    int i = 0;
    for (U052.First(); !U052.Eof(); U052.Next(), ++i) {
        if (zapisText(U052, "GUID") == d.radky[size_t(i)].guid) continue;
        startPor = true;
        U052.Edit();
        U052.FieldByName(QStringLiteral("GUID")).setAsString(d.radky[size_t(i)].guid);
        U052.Post();
        startPor = false;
    }
    // The change log names the written document.
    ZapisDenikQry(QryDenik.get(), Tabulka, zdroj + QLatin1Char('-') + QString::number(doklad),
                  nova ? QStringLiteral("Nová položka") : QStringLiteral("Oprava položky"), popisZmeny,
                  seznamZmen.join(QLatin1Char('\n')));
    dokoncit = true;
}

void TFormU11::ZapisUhradu(const RadekDeniku& r, const char* platby, const char* historie, bool prijata, int radek,
                           bool nova, bool dalsi)
{
    db::Transaction& tr = *pFIBTransactionU1;
    const int64_t faktura = prijata ? r.fakturaM : r.fakturaD;
    QString text = QStringLiteral("úhrada - ") + (nova ? QStringLiteral("zápis ") : QStringLiteral("oprava ")) + zdroj
                   + QStringLiteral(" - ") + QString::number(doklad) + QLatin1Char('/') + QString::number(radek)
                   + QStringLiteral(" částka ") + castkaZapisu12(r.kc) + QStringLiteral(" Kč");
    if (r.cmPlatby && !r.cmPlatby->isZero()) text += castkaZapisu12(*r.cmPlatby) + QLatin1Char(' ') + r.menaPlatby;
    vlozHistoriiFaktury(tr, historie, faktura, text, dalsi);
    if (!dalsi) return;
    // The next year gets its payment record from the ledger itself.
    db::Transaction& t = DataModule1->TransDalsiRok;
    if (!t.active()) t.start();
    db::Query del(t, QStringLiteral("delete from %1 where GUID = :GUID").arg(QLatin1String(platby)));
    del.ParamByName(QStringLiteral("GUID")).setString(r.guid);
    del.ExecQuery();
    db::Query ins(t, QStringLiteral("insert into %1 (FAKTURA,ZDROJ,DOKLAD,RADEK,DATUM,KC,KcDPHPD,CM,MENA,KURZ,KOEFKURZU,TEXT,GUID,CU)\n"
                                    "  values (:FAKTURA,:ZDROJ,:DOKLAD,:RADEK,:DATUM,:KC,0,:CM,:MENA,:KURZ,:KOEFKURZU,:TEXT,:GUID,:CU)")
                         .arg(QLatin1String(platby)));
    ins.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    ins.ParamByName(QStringLiteral("ZDROJ")).setString(zdroj);
    ins.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    ins.ParamByName(QStringLiteral("RADEK")).setInteger(radek);
    if (r.datPlatby.isValid()) ins.ParamByName(QStringLiteral("DATUM")).setDate(r.datPlatby);
    else ins.ParamByName(QStringLiteral("DATUM")).setNull();
    ins.ParamByName(QStringLiteral("KC")).setCurrency(r.kc);
    ins.ParamByName(QStringLiteral("CM")).setCurrency(r.cmPlatby.value_or(Currency()));
    ins.ParamByName(QStringLiteral("MENA")).setString(r.menaPlatby);
    ins.ParamByName(QStringLiteral("KURZ")).setCurrency(r.kurz.isZero() ? Currency::fromInt(1) : r.kurz);
    ins.ParamByName(QStringLiteral("KOEFKURZU")).setCurrency(r.koefKurzu.isZero() ? Currency::fromInt(1) : r.koefKurzu);
    ins.ParamByName(QStringLiteral("TEXT")).setString(r.poznamka.left(80));
    ins.ParamByName(QStringLiteral("GUID")).setString(r.guid);
    ins.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    ins.ExecQuery();
}

void TFormU11::VymazUhradyDalsiRok()
{
    db::Query q(*pFIBTransactionU1, QStringLiteral("select B.*\n  from H052 B\n where (B.ZDROJ = :ZDROJ) and (B.DOKLAD = :DOKLAD)\n"
                                                   " order by B.Radek"));
    q.ParamByName(QStringLiteral("ZDROJ")).setString(zdroj);
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const TabulkyUhrady tu = tabulkyTridy(tridaUhrady(q.FieldByName(QStringLiteral("DP")).AsString().trimmed(), QStringLiteral("0")));
        if (!tu.platby) continue;
        vymazUhraduDalsiRok(tu.platby, q.FieldByName(QLatin1String(tu.prijata ? "FAKTURAM" : "FAKTURAD")).AsInt64(),
                            q.FieldByName(QStringLiteral("GUID")).AsString().trimmed(), q.FieldByName(QStringLiteral("DOKLAD")).AsInt64(),
                            q.FieldByName(QStringLiteral("RADEK")).AsInteger(), q.FieldByName(QStringLiteral("DATPLATBY")).AsDate());
    }
}

// ---------------------------------------------------------------- cancelling

void TFormU11::TestZrusit(bool& zrusit)
{
    zrusit = false;
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    const QString z = pFIBDataSet1->FieldText(QStringLiteral("ZDROJ")).trimmed();
    const int64_t d = pFIBDataSet1->FieldText(QStringLiteral("DOKLAD")).toLongLong();
    const int32_t obdobi = pFIBDataSet1->FieldText(QStringLiteral("OBDOBI")).toInt();
    if (obdobi < TU001.Obdobi) {
        ui::ShowMessage(QStringLiteral("Doklad je z uzavřeného období - storno není povoleno !"));
        return;
    }
    if (!ui::Question(QStringLiteral("!!! STORNO dokladu ") + z + QLatin1Char('-') + QString::number(d)
                      + QStringLiteral(" !!!\rOpravdu chcete doklad stornovat ?")))
        return;
    const bool dalsi = dalsiRokOtevren();
    if (dalsi) DataModule1->TransDalsiRok.rollbackQuietly();
    db::Transaction& tr = *pFIBTransactionU1;
    errText.clear();
    msgText.clear();
    try {
        db::TransactionGuard zaruka(tr, db::TransactionGuard::Fresh);
        // The date, period and amount of the history row come from the document's rows.
        QDate datum;
        Currency celkem;
        if (z == QLatin1String("BV") || z == QLatin1String("U3")) {
            Currency dal, md, dalCm, mdCm;
            db::Query q(tr, QStringLiteral("select Doklad, Radek, DP, Obdobi, Poznamka, FAKTURAM, FAKTURAD, KC, CM, DatPlatby, GUID\n"
                                           "  from H052\n where (ZDROJ = :ZDROJ) and (DOKLAD = :DOKLAD)"));
            q.ParamByName(QStringLiteral("ZDROJ")).setString(z);
            q.ParamByName(QStringLiteral("DOKLAD")).setInt64(d);
            for (q.ExecQuery(); !q.Eof(); q.Next()) {
                const QString pu = tridaUhrady(q.FieldByName(QStringLiteral("DP")).AsString().trimmed(), QString());
                const TabulkyUhrady tu = tabulkyTridy(pu);
                const int radek = q.FieldByName(QStringLiteral("RADEK")).AsInteger();
                const Currency kc = q.FieldByName(QStringLiteral("KC")).AsCurrency();
                if (tu.platby) {
                    const int64_t faktura = q.FieldByName(QLatin1String(tu.prijata ? "FAKTURAM" : "FAKTURAD")).AsInt64();
                    vlozHistoriiFaktury(tr, tu.historie, faktura,
                                        QStringLiteral(" storno úhrady - bankovní výpis ") + QString::number(d) + QLatin1Char('/')
                                            + QString::number(radek) + QStringLiteral(" částka ") + castkaZapisu12(kc),
                                        dalsi);
                    if (dalsi)
                        vymazUhraduDalsiRok(tu.platby, faktura, q.FieldByName(QStringLiteral("GUID")).AsString().trimmed(), d,
                                            radek, q.FieldByName(QStringLiteral("DATPLATBY")).AsDate());
                }
                const Currency cm = q.FieldByName(QStringLiteral("CM")).isNull() ? Currency() : q.FieldByName(QStringLiteral("CM")).AsCurrency();
                bool ok = false;
                const int trida = pu.toInt(&ok);
                if ((ok ? trida : 0) < 6) {
                    md += kc;
                    mdCm += cm;
                } else {
                    dal += kc;
                    dalCm += cm;
                }
            }
            if (z == QLatin1String("BV")) {
                db::Query u(tr, QStringLiteral("UPDATE HC03 SET\n  CR_CM = CR_CM - :CR_CM,\n  DB_CM = DB_CM - :DB_CM,\n"
                                               "  CR = CR - :CR,\n  DB = DB - :DB\n WHERE KOD = :KOD"));
                u.ParamByName(QStringLiteral("CR_CM")).setCurrency(dalCm);
                u.ParamByName(QStringLiteral("DB_CM")).setCurrency(mdCm);
                u.ParamByName(QStringLiteral("CR")).setCurrency(dal);
                u.ParamByName(QStringLiteral("DB")).setCurrency(md);
                u.ParamByName(QStringLiteral("KOD")).setInt64(d / 10000);
                u.ExecQuery();
            }
        }
        {
            db::Query s(tr, QStringLiteral("select first 1 DATUM, OBDOBI from H052 where (ZDROJ = :ZDROJ) and (DOKLAD = :DOKLAD) order by RADEK"));
            s.ParamByName(QStringLiteral("ZDROJ")).setString(z);
            s.ParamByName(QStringLiteral("DOKLAD")).setInt64(d);
            s.ExecQuery();
            if (!s.Eof()) datum = s.FieldByName(QStringLiteral("DATUM")).AsDate();
            db::Query k(tr, QStringLiteral("select sum(KC) from H052 where (ZDROJ = :ZDROJ) and (DOKLAD = :DOKLAD)"));
            k.ParamByName(QStringLiteral("ZDROJ")).setString(z);
            k.ParamByName(QStringLiteral("DOKLAD")).setInt64(d);
            k.ExecQuery();
            if (!k.Eof() && !k.field(0).isNull()) celkem = k.field(0).AsCurrency();
        }
        zrusZnackyZdroje(tr, z, d);
        VymazDokladDeniku(tr, z, d);
        db::Query h(tr, QStringLiteral("insert into H079 (ZDROJ,DOKLAD,TEXT,DATUM,OBDOBI,KC,CU)\n"
                                       "  values (:ZDROJ,:DOKLAD,:TEXT,:DATUM,:OBDOBI,:KC,:CU)"));
        h.ParamByName(QStringLiteral("ZDROJ")).setString(z);
        h.ParamByName(QStringLiteral("DOKLAD")).setInt64(d);
        h.ParamByName(QStringLiteral("TEXT")).setString(QStringLiteral("STORNO zaúčtování dokladu"));
        if (datum.isValid()) h.ParamByName(QStringLiteral("DATUM")).setDate(datum);
        else h.ParamByName(QStringLiteral("DATUM")).setNull();
        h.ParamByName(QStringLiteral("OBDOBI")).setInteger(obdobi);
        h.ParamByName(QStringLiteral("KC")).setCurrency(celkem);
        h.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
        h.ExecQuery();
        ZapisDenikQry(QryDenik.get(), Tabulka, z + QLatin1Char('-') + QString::number(d), QStringLiteral("STORNO dokladu"),
                      QString(), QString());
        zaruka.commit();
    } catch (const std::exception& e) {
        errText = QString::fromUtf8(e.what());
        msgText = QStringLiteral("POZOR !!! Doklad se nepodařilo vystornovat !");
        tr.rollbackQuietly();
        if (dalsi) DataModule1->TransDalsiRok.rollbackQuietly();
        DataModule1->ZapisDenik1(Tabulka, z + QString::number(d), QStringLiteral("TFormU11.TestZrusit"), msgText, errText);
        ZapisLog(errText);
        ui::ShowMessage(msgText);
        return;
    }
    // The next year, after the firm database has committed: the account's
    // opening balance after the cancellation, and the payment records.
    if (dalsi) {
        try {
            if (z == QLatin1String("BV")) prenesZustatekUctu(DataModule1->pFIBDBData, d / 10000);
            if (DataModule1->TransDalsiRok.active()) DataModule1->TransDalsiRok.commit();
        } catch (const std::exception& e) {
            const QString t = QStringLiteral("Změny dalšího roku se nepodařilo zapsat !");
            DataModule1->TransDalsiRok.rollbackQuietly();
            DataModule1->ZapisDenik1(Tabulka, z + QString::number(d), QStringLiteral("TFormU11.TestZrusit"), t,
                                     QString::fromUtf8(e.what()));
            ZapisLog(QString::fromUtf8(e.what()));
            ui::ShowMessage(t);
        }
    }
    ui::ShowMessage(QStringLiteral("Doklad byl vystornován !"));
}

// ---------------------------------------------------------------- loading a written document

void TFormU11::NactiDoklad()
{
    // The rows of the document into the working tables, each line holding its
    // own account and keys on the debit-side fields again and the header the
    // document's other side.
    const QString pom = TU001.PomUcet.str().trimmed();
    static const char* const strany[] = {"UCET", "FAKTURA", "STRED", "ANAL", "VYKON", "ZAKAZKA"};
    auto stranaDoLinky = [this](db::Query& q, const char* ze) {
        for (const char* p : strany)
            U052.FieldByName(QLatin1String(p) + QLatin1String("M")).setValue(q.FieldByName(QLatin1String(p) + QLatin1String(ze)).AsVariant());
    };
    bool pokladnaP = true;
    U052.DisableControls();
    startPor = true;
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::Query q(t, QStringLiteral("SELECT * FROM H052\n WHERE (ZDROJ = :ZDROJ) AND (DOKLAD = :DOKLAD)\n order by Radek"));
        q.ParamByName(QStringLiteral("ZDROJ")).setString(zdroj);
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
        q.ExecQuery();
        Currency suma, sumaCm;
        int n = 0;
        for (; !q.Eof(); q.Next()) {
            ++n;
            if (n == 1) {
                U051.Append();
                U051.FieldByName(QStringLiteral("ZDROJ")).setAsString(zdroj);
                U051.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(doklad);
                for (const char* p : {"DATUM", "OBDOBI", "POZNAMKA", "KURZ"})
                    if (U051.hasField(QLatin1String(p))) U051.FieldByName(QLatin1String(p)).setValue(q.FieldByName(QLatin1String(p)).AsVariant());
                switch (typDok) {
                case TypBanka: {
                    const int kod = int(doklad / 10000);
                    U051.FieldByName(QStringLiteral("RADEK")).setAsInteger(kod);
                    U051.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(doklad);
                    db::Query b(t, QStringLiteral("select UCET, MENA, POCSTAV, POCSTAV_CM from HC03 where KOD = :KOD"));
                    b.ParamByName(QStringLiteral("KOD")).setInteger(kod);
                    b.ExecQuery();
                    // An account no longer in the list leaves the header's bank side empty.
                    if (!b.Eof()) {
                        U051.FieldByName(QStringLiteral("UCETD")).setAsString(b.FieldByName(QStringLiteral("UCET")).AsString().trimmed());
                        const QString mena = b.FieldByName(QStringLiteral("MENA")).AsString().trimmed();
                        U051.FieldByName(QStringLiteral("MENA")).setAsString(mena.isEmpty() ? QStringLiteral("CZK") : mena);
                        zust = b.FieldByName(QStringLiteral("POCSTAV")).isNull() ? Currency() : b.FieldByName(QStringLiteral("POCSTAV")).AsCurrency();
                        zustCM = b.FieldByName(QStringLiteral("POCSTAV_CM")).isNull() ? Currency()
                                                                                       : b.FieldByName(QStringLiteral("POCSTAV_CM")).AsCurrency();
                    }
                    break;
                }
                case TypPokladna:
                    U051.FieldByName(QStringLiteral("RADEK")).setAsInteger(doklad / 1000000);
                    U051.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(doklad % 1000000);
                    pokladnaP = zdroj == QLatin1String("PP");
                    znak = pokladnaP ? u'P' : u'V';
                    if (ComboBoxZnak) ComboBoxZnak->setCurrentIndex(pokladnaP ? 0 : 1);
                    U051.FieldByName(QStringLiteral("UCETD")).setValue(q.FieldByName(QLatin1String(pokladnaP ? "UCETM" : "UCETD")).AsVariant());
                    break;
                case TypObecny1:
                case TypFakturaP:
                case TypFakturaV: {
                    if (typDok == TypObecny1) polMD = q.FieldByName(QStringLiteral("DP")).AsString().trimmed() == QLatin1String("01");
                    const bool lineMD = typDok == TypFakturaP || (typDok == TypObecny1 && polMD);
                    for (const char* p : strany)
                        U051.FieldByName(QLatin1String(p) + QLatin1String("D"))
                            .setValue(q.FieldByName(QLatin1String(p) + QLatin1String(lineMD ? "D" : "M")).AsVariant());
                    break;
                }
                default: break;
                }
            }
            U052.Append();
            KopirujVetu(U052, q);
            U052.FieldByName(QStringLiteral("ZDROJ")).setAsString(zdroj);
            U052.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(doklad);
            U052.FieldByName(QStringLiteral("RADEK")).setAsInteger(n);
            const Currency kc = q.FieldByName(QStringLiteral("KC")).isNull() ? Currency() : q.FieldByName(QStringLiteral("KC")).AsCurrency();
            switch (typDok) {
            case TypObecny3:
                if (q.FieldByName(QStringLiteral("UCETD")).AsString().trimmed() == pom) {
                    U052.FieldByName(QStringLiteral("KCMD")).setAsCurrency(kc);
                    U052.FieldByName(QStringLiteral("KCDAL")).setAsCurrency(Currency());
                } else {
                    stranaDoLinky(q, "D");
                    U052.FieldByName(QStringLiteral("KCMD")).setAsCurrency(Currency());
                    U052.FieldByName(QStringLiteral("KCDAL")).setAsCurrency(kc);
                }
                break;
            case TypBanka: {
                const QString pu = tridaUhrady(q.FieldByName(QStringLiteral("DP")).AsString().trimmed(), QStringLiteral("0"));
                U052.FieldByName(QStringLiteral("PU")).setAsString(pu);
                const bool prijem = pu.at(0) >= u'6' && pu.at(0) <= u'9';
                if (prijem) stranaDoLinky(q, "D");
                U052.FieldByName(QStringLiteral("DATUM")).setValue(q.FieldByName(QStringLiteral("DATPLATBY")).AsVariant());
                const Currency cm = q.FieldByName(QStringLiteral("CM")).isNull() ? Currency() : q.FieldByName(QStringLiteral("CM")).AsCurrency();
                U052.FieldByName(QStringLiteral("KCMD")).setAsCurrency(prijem ? Currency() : kc);
                U052.FieldByName(QStringLiteral("KCDAL")).setAsCurrency(prijem ? kc : Currency());
                U052.FieldByName(QStringLiteral("CMMD")).setAsCurrency(prijem ? Currency() : cm);
                U052.FieldByName(QStringLiteral("CMDAL")).setAsCurrency(prijem ? cm : Currency());
                break;
            }
            case TypPokladna:
                if (pokladnaP) stranaDoLinky(q, "D");
                break;
            case TypObecny1:
            case TypFakturaP:
            case TypFakturaV: {
                const bool lineMD = typDok == TypFakturaP || (typDok == TypObecny1 && polMD);
                if (!lineMD) stranaDoLinky(q, "D");
                break;
            }
            default: break;
            }
            suma += kc;
            if (!q.FieldByName(QStringLiteral("CM")).isNull()) sumaCm += q.FieldByName(QStringLiteral("CM")).AsCurrency();
            if (typDok != TypBanka) {
                U051.FieldByName(QStringLiteral("KC")).setAsCurrency(suma);
                U051.FieldByName(QStringLiteral("CM")).setAsCurrency(sumaCm);
            }
            if (!U052.Post()) U052.Cancel();
        }
        if (n > 0) U051.Post();
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    startPor = false;
    if (U052.isActive()) U052.First();
    U052.EnableControls();
    if (ComboBox101 && typDok == TypObecny1) {
        zmenaTypu = true;
        ComboBox101->setCurrentIndex(polMD ? 0 : 1);
        zmenaTypu = false;
    }
    ukazHlavicku();
    PrepocetSouctu();
    // The totals of a statement loaded for correction: what its rows gave the account.
    puvCR = celkDAL;
    puvDB = celkMD;
    puvCRCM = celkDALCM;
    puvDBCM = celkMDCM;
}

// ---------------------------------------------------------------- new entry, correction, stepping between documents

bool TFormU11::tiskPoOdchodu() const
{
    // Invoices print their vouchers on leaving only when set to print them in a batch.
    if (tiskZdroj == QLatin1String("FP")) return TU001.FPTiskUcDok == 2;
    if (tiskZdroj == QLatin1String("FV")) return TU001.FVTiskUcDok == 2;
    return true;
}

void TFormU11::btnNovaClick(QObject* sender)
{
    druhZapisu = 0;
    typDokladu = typDokDef != 0 ? typDokDef : typDokladu;
    tiskZdroj.clear();
    tiskDokl1 = tiskDokl2 = 0;
    tiskDokCM = false;
    if (FormU01) FormU01->seznamDok.clear();
    TFormH90::btnNovaClick(sender);
}

void TFormU11::btnZrusitClick(QObject* sender)
{
    if (porizuje()) {
        // Leaving an entry prints the vouchers of the documents written in it.
        if (FormU01 && (!FormU01->seznamDok.isEmpty() || tiskDokl1 > 0) && tiskPoOdchodu())
            FormU01->TiskUcDokl(tiskZdroj, tiskDokl1, tiskDokl2, 21, tiskDokCM ? QStringLiteral("11") : QStringLiteral("01"));
        if (FormU01) FormU01->seznamDok.clear();
    }
    TFormH90::btnZrusitClick(sender);
}

void TFormU11::btnOpravitClick(QObject* sender)
{
    const int p = PageControl1->currentIndex();
    if (p == 0 || p == 1) {
        if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
        if (pFIBDataSet1->FieldText(QStringLiteral("OBDOBI")).toInt() < TU001.Obdobi) {
            ui::ShowMessage(QStringLiteral("Doklad je z uzavřeného období - oprava není povolena !"));
            return;
        }
        if (p == 0) UkazDoklad();
        tiskDokCM = false;
        if ((p == 1 || !rezimDoklady()) && U052.isActive() && !U052.IsEmpty()
            && zapisText(U052, "ZDROJ") == QLatin1String("BV")
            && ui::Question(QStringLiteral("Opravit pouze aktuální řádek ?"))) {
            // The correction of a single statement row comes with the row-correction dialog.
            ui::ShowMessage(QStringLiteral("Oprava jednotlivého řádku výpisu zatím není k dispozici."));
            return;
        }
    }
    tiskZdroj.clear();
    tiskDokl1 = tiskDokl2 = 0;
    if (FormU01) FormU01->seznamDok.clear();
    TFormH90::btnOpravitClick(sender);
}

void TFormU11::PresunNaDoklad(bool dalsi)
{
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    const QString z = pFIBDataSet1->FieldText(QStringLiteral("ZDROJ")).trimmed();
    const QString d = pFIBDataSet1->FieldText(QStringLiteral("DOKLAD")).trimmed();
    auto jinyDoklad = [&] {
        return pFIBDataSet1->FieldText(QStringLiteral("ZDROJ")).trimmed() != z
               || pFIBDataSet1->FieldText(QStringLiteral("DOKLAD")).trimmed() != d;
    };
    hledam = true;
    U052.DisableControls();
    try {
        for (;;) {
            const int pred = pFIBDataSet1->current();
            if (dalsi) pFIBDataSet1->Next();
            else pFIBDataSet1->Prior();
            if (pFIBDataSet1->current() == pred || jinyDoklad()) break;
        }
        // Back on the previous document: its first row.
        if (!dalsi && !rezimDoklady() && jinyDoklad())
            pFIBDataSet1->Locate(QStringLiteral("ZDROJ;DOKLAD;RADEK"),
                                 {pFIBDataSet1->FieldText(QStringLiteral("ZDROJ")).trimmed(),
                                  pFIBDataSet1->FieldText(QStringLiteral("DOKLAD")).trimmed(), QStringLiteral("1")});
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    zdr1 = pFIBDataSet1->FieldText(QStringLiteral("ZDROJ")).trimmed();
    dok1 = pFIBDataSet1->FieldText(QStringLiteral("DOKLAD")).trimmed();
    U052.EnableControls();
    UkazDoklad();
    hledam = false;
}

// Opening a firm's data database for a year; workstation mail settings.
#include "shared/startup/formh02.h"
#include "shared/startup/serverdb.h"
#include "shared/codelists/cisrady.h"
#include "shared/journal/denik.h"
#include "shared/journal/log.h"
#include "shared/text/sluzby.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/datamodule1.h"
#include "shared/context/hlavniokno.h"
#include "shared/context/th002.h"
#include "shared/text/tajemstvi.h"
#include "platform/ui.h"
#include "shared/context/modulforma.h"
#include "shared/records/tu001.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/records/paramload.h"
#include "shared/startup/limbo.h"
#include "shared/startup/skripty.h"
#include "shared/startup/kontrolydb.h"
#include "shared/startup/tichystart.h"
#include <QElapsedTimer>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QWidget>
#include <map>
#include "platform/programtime.h"

namespace {

QString cislaFirmy(int firma)
{
    return firma < 100 ? QString::number(firma).rightJustified(2, QLatin1Char('0')) : QString::number(firma);
}

QAction* polozkaMenu(const char* name)
{
    return hlavniOkno() ? hlavniOkno()->okno()->findChild<QAction*>(QString::fromLatin1(name)) : nullptr;
}

// The login context of the firm from its row of H003; the year's VAT rates are set later.
TH002Rec firmaZRadku(db::Query& q, int firma)
{
    auto s = [&](const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsString(); };
    TH002Rec n = TH002;
    n.CisloFirmy = firma;
    n.Nazev = s("Nazev");
    n.Jmeno = s("Jmeno");
    n.Ulice = s("Ulice");
    n.Misto = s("Misto");
    n.PSC = s("PSC");
    n.Provoz = s("Provoz");
    n.ICO = s("ICO");
    n.PlatceDPH = s("PlatceDPH");
    n.PeriodaKH = s("PeriodaKH");
    n.DIC = s("DIC");
    n.DICSK = s("DICSK");
    n.JU = s("JU") == QLatin1String("A");
    n.Osvob = s("Osvob") == QLatin1String("A");
    bool zaokOk = false;
    s("ZaokDPH").trimmed().toInt(&zaokOk);
    n.ZaokDPH = zaokOk ? s("ZaokDPH").trimmed() : QStringLiteral("2");
    n.TypOrg = s("TypOrg");
    n.Telefon1 = s("Telefon1").trimmed();
    n.Telefon2 = s("Telefon2").trimmed();
    n.Telefax = s("Telefax").trimmed();
    n.ZapisOR1 = s("ZapisOR1").trimmed();
    n.AdresaWWW = s("AdresaWWW").trimmed();
    n.AdresaEmail = s("AdresaEmail").trimmed();
    n.IDDS = s("IDDS").trimmed();
    n.PodpisJmeno = s("PodpisJmeno").trimmed();
    n.PodpisEmail = s("PodpisEmail").trimmed();
    n.PodpisTel = s("PodpisTel").trimmed();
    n.Zastoupeni = s("Zastoupeni").trimmed();
    n.Mena = s("Mena");
    n.KSym = s("KSym");
    n.DPH1 = float(q.FieldByName(QStringLiteral("DPH1")).AsDouble());
    n.DPH2 = float(q.FieldByName(QStringLiteral("DPH2")).AsDouble());
    n.DPH3 = float(q.FieldByName(QStringLiteral("DPH3")).AsDouble());
    n.Rok = s("Rok");
    return n;
}

// System colour values are blue-green-red.
QColor barvaBgr(int v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

} // namespace

// The reduced and basic VAT rate in force in a year. The rates of a year
// before 2013 are the historical ones; from 2024 the reduced rates are one (12).
void SazbyDphRoku(int rok, float& dph1, float& dph2)
{
    if (rok >= 2024) dph1 = 12;
    else if (rok > 2012) dph1 = 15;
    else if (rok == 2012) dph1 = 14;
    else if (rok == 2010 || rok == 2011) dph1 = 10;
    else if (rok == 2008 || rok == 2009) dph1 = 9;
    else dph1 = 5;
    if (rok > 2012) dph2 = 21;
    else if (rok >= 2010) dph2 = 20;
    else dph2 = 19;
}

QString CestaDatabazeFirmy(const QString& dbFolder, int firma, const QChar sep, const QString& rok)
{
    return dbFolder + QStringLiteral("d") + cislaFirmy(firma) + sep + QStringLiteral("data") + rok + QStringLiteral(".fdb");
}

void TFormH02::NactiH002(int cislo)
{
    if (!TransS3->active()) TransS3->start();
    QryS3->setSql(QStringLiteral("select *\n  from H002\n where (CU = :CU)"));
    QryS3->ParamByName(QStringLiteral("CU")).setInteger(cislo);
    QryS3->ExecQuery();
    if (!QryS3->Eof()) {
        auto prenes = [&](const char* col, auto& field) {
            const int i = QryS3->fieldIndex(QString::fromLatin1(col));
            if (i < 0) return;
            const QString v = QryS3->field(i).AsString();
            if (!v.isEmpty()) field = v;
        };
        prenes("SMTP_host", TH002.SMTP_host);
        prenes("SMTP_user", TH002.SMTP_user);
        // The passwords are kept sealed under the installation's key (or, from
        // before, in clear): the login context gets their text. One that does
        // not open leaves no password, rather than the INI's for the row's server.
        const auto prenesHeslo = [&](const char* col, auto& field) {
            const int i = QryS3->fieldIndex(QString::fromLatin1(col));
            if (i < 0) return;
            const QString v = QryS3->field(i).AsString();
            if (!v.isEmpty()) field = OtevriHeslo(v, QString::fromLatin1(col) + QStringLiteral(" v tabulce H002"));
        };
        prenesHeslo("SMTP_pasw", TH002.SMTP_pasw);
        prenes("SMTP_mail", TH002.SMTP_mail);
        prenes("SMTP_name", TH002.SMTP_name);
        prenes("FTP1_host", TH002.FTP1_host);
        prenes("FTP1_user", TH002.FTP1_user);
        prenesHeslo("FTP1_pasw", TH002.FTP1_pasw);
        prenes("FTP1_dire", TH002.FTP1_dire);
    }
    QryS3->Close();
}

void TFormH02::NastavTitulek(const QString& text)
{
    if (hlavniOkno()) hlavniOkno()->NastavTitulek(text);
}

bool TFormH02::ArchivniRok(int rok)
{
    db::Transaction tr(DataModule1->pFIBDBSys, db::Transaction::ShortRead);
    db::Query q(tr, QStringLiteral("select ROK from H003\n where CISLOFIRMY = :CISLOFIRMY"));
    q.ParamByName(QStringLiteral("CISLOFIRMY")).setInteger(TH002.CisloFirmy);
    q.ExecQuery();
    if (q.Eof()) return false;
    bool ok = false;
    const int aktualni = q.FieldByName(QStringLiteral("ROK")).AsString().trimmed().toInt(&ok);
    return ok && rok < aktualni;
}

void TFormH02::OtevriRokFirmy(int rok)
{
    const bool archiv = ArchivniRok(rok);
    TH002.Archiv = archiv ? QString::number(rok) : QString();
    NastavData(TH002.CisloFirmy, archiv ? QString::number(rok) : QString());
    // The firm's row read again does not know which archive is open.
    TH002.Archiv = archiv ? QString::number(rok) : QString();
}

bool TFormH02::ObnovFirmu()
{
    db::Transaction tr(DataModule1->pFIBDBSys, db::Transaction::ReadOnly);
    db::Query q(tr, QStringLiteral("SELECT * FROM H003 WHERE CisloFirmy = :CF"));
    q.ParamByName(QStringLiteral("CF")).setInteger(TH002.CisloFirmy);
    q.ExecQuery();
    if (q.Eof()) return false;
    TH002Rec n = firmaZRadku(q, TH002.CisloFirmy);
    // What the opening of the year decided stays as it is.
    n.Rok = TH002.Rok;
    n.DPH1 = TH002.DPH1;
    n.DPH2 = TH002.DPH2;
    n.DataDBName = TH002.DataDBName;
    const QByteArray logo = q.FieldByName(QStringLiteral("LogoTisk")).AsBytes();
    const QByteArray razitko = q.FieldByName(QStringLiteral("Razitko")).AsBytes();
    n.BarvaPanelu = q.FieldByName(QStringLiteral("BarvaPanelu")).AsInteger();
    TH002 = n;
    // The kind of bookkeeping changed for the open firm renames the journal's item at once.
    if (QAction* a = polozkaMenu("mnuUcDenik"))
        a->setText(TH002.JU ? QStringLiteral("Peněžní deník") : QStringLiteral("Účetní deník"));
    ImageLogo = QImage();
    ImageRazitko = QImage();
    if (!logo.isEmpty()) ImageLogo.loadFromData(logo);
    if (!razitko.isEmpty()) ImageRazitko.loadFromData(razitko);
    if (hlavniOkno()) {
        const int b = n.BarvaPanelu != 0 ? n.BarvaPanelu : panelBarva != 0 ? panelBarva : 15987633;
        if (QWidget* p = hlavniOkno()->panel1()) {
            QPalette pal = p->palette();
            pal.setColor(QPalette::Window, barvaBgr(b));
            p->setAutoFillBackground(true);
            p->setPalette(pal);
        }
    }
    if (appTitle.isEmpty()) NastavTitulekAplikace(TH002.Rok.str() + QLatin1Char(' ') + TH002.Nazev.str());
    NastavTitulek();
    return true;
}

void TFormH02::NastavData(int firma, const QString& rokIn)
{
    QString rok = rokIn;
    const QString cisla = cislaFirmy(firma);

    // The start-up panel serves this opening too.
    if (MemoH02) MemoH02->clear();
    if (ProgressBarH02) ProgressBarH02->show();
    if (caption_) caption_->setText(QStringLiteral("Otevření databáze"));
    if (panel_) {
        panel_->setWindowTitle(QStringLiteral("Otevření databáze"));
        // A routine start goes on without it (see ZapisKrok).
        if (!TichyStart()) {
            if (panel_->isHidden()) panel_->show();
            Prekresli();
        }
    }

    nactiFirmu(firma, rok);
    ArchivniNeboJinyRok = !rok.isEmpty();

    bool zeVzoru = false;
    if (!zalozDataZeVzoru(cisla, zeVzoru)) return;

    if (!pripojDataFirmy()) return;
    // Work a writer left in limbo between the two phases of a commit is finished first.
    DokonciTransakceVLimbu(DataModule1->pFIBDBData, UcetProgramu(), HesloUctuProgramu());
    pripravDotazy();
    // A database just copied from the template gets the basic code lists of the
    // templates before anyone works in it (its number series come with the
    // checks below, as for every firm database without them).
    if (zeVzoru) {
        try {
            ImportZakladnichCiselniku(true);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }

    // The status bar names the database and the schema versions.
    UkazInfoStav(TH002.DataDBName + QStringLiteral(" (D") + QString::number(verzeDat) + QStringLiteral("/S")
                 + QString::number(verzeSys) + QStringLiteral(")"));
    // This site of the firm's network.
    {
        db::Transaction tr(DataModule1->pFIBDBData);
        db::Query q(tr, QStringLiteral("SELECT UZEL FROM H014 WHERE (MISTNI='A')"));
        q.ExecQuery();
        if (!q.Eof()) TH002.Uzel = int16_t(q.FieldByName(QStringLiteral("UZEL")).AsInteger());
    }
    // The application's title (when the settings give none) and the main window's caption.
    if (appTitle.isEmpty()) NastavTitulekAplikace(TH002.Rok.str() + QLatin1Char(' ') + TH002.Nazev.str());
    NastavTitulek();
    // Checks and repairs before the module parameters are loaded.
    KontrolyDatabazePred();
    // The EET root certificate is checked with the EET queue once the
    // parameters (the year) are read.
    // The module parameters and code lists, then the caption again.
    NactiCisNast(false);
    NastavTitulek();
    // Checks and repairs that need the module parameters.
    KontrolyDatabazePo();
    // Entry date, customer display, next-year connection and the EET queue.
    PoNacteniParametru(rok);
    // The start-up panel is done with.
    if (panel_) panel_->hide();
}

// The firm's row of H003 becomes the login context; a year asked for that is
// the firm's current one is cleared from `rok`.
void TFormH02::nactiFirmu(int firma, QString& rok)
{
    TransS3->restart();
    QryS3->setSql(QStringLiteral("SELECT * FROM H003 WHERE CisloFirmy = :CF"));
    QryS3->ParamByName(QStringLiteral("CF")).setInteger(firma);
    QryS3->ExecQuery();
    bool jeden = false;
    if (!QryS3->Eof()) {
        // exactly one row: read it, then make sure no second follows
        db::Query& q = *QryS3;
        auto s = [&](const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsString(); };
        const TH002Rec n = firmaZRadku(q, firma);
        const QByteArray logo = q.FieldByName(QStringLiteral("LogoTisk")).AsBytes();
        const QByteArray razitko = q.FieldByName(QStringLiteral("Razitko")).AsBytes();
        const bool maCestu = !q.FieldByName(QStringLiteral("DataDBName")).isNull();
        const QString cesta = s("DataDBName");
        const int barva = q.FieldByName(QStringLiteral("BarvaPanelu")).AsInteger();
        q.Next();
        jeden = q.Eof();
        if (jeden) {
            TH002 = n;
            // The reduced and basic VAT rates of the year opened.
            bool ok = false;
            int r = (rok.isEmpty() ? TH002.Rok.str() : rok).trimmed().toInt(&ok);
            if (!ok) r = 0;
            float d1 = 0, d2 = 0;
            SazbyDphRoku(r, d1, d2);
            TH002.DPH1 = d1;
            TH002.DPH2 = d2;
            // The journal item is named after the kind of bookkeeping.
            if (QAction* a = polozkaMenu("mnuUcDenik"))
                a->setText(TH002.JU ? QStringLiteral("Peněžní deník") : QStringLiteral("Účetní deník"));
            // Logo and stamp: an empty picture tells the reports there is none.
            ImageLogo = QImage();
            ImageRazitko = QImage();
            if (!logo.isEmpty()) ImageLogo.loadFromData(logo);
            if (!razitko.isEmpty()) ImageRazitko.loadFromData(razitko);
            // A year asked for that is the firm's current one counts as no other year.
            if (!rok.isEmpty()) {
                if (rok != TH002.Rok.str()) TH002.Rok = rok;
                else rok.clear();
            }
            // The firm database: the path the row names, or the one built from the folder, firm and year.
            TH002.DataDBName = maCestu ? cesta
                                       : CestaDatabazeFirmy(TH002.DBpathName, firma, RozDir, TH002.Rok.str());
            // The side panel takes the firm's colour, else the installation's, else the usual one.
            TH002.BarvaPanelu = barva;
            if (hlavniOkno()) {
                const int b = barva != 0 ? barva : panelBarva != 0 ? panelBarva : 15987633;
                if (QWidget* p = hlavniOkno()->panel1()) {
                    QPalette pal = p->palette();
                    pal.setColor(QPalette::Window, barvaBgr(b));
                    p->setAutoFillBackground(true);
                    p->setPalette(pal);
                }
            }
        }
    }
    QryS3->Close();
    // The firm row was only read.
    TransS3->rollbackQuietly();
}

// A local database folder gets the firm folder and the year's database from the template.
bool TFormH02::zalozDataZeVzoru(const QString& cisla, bool& zeVzoru)
{
    const QString serverPath = TH002.ServerPath.trimmed();
    if (!serverPath.isEmpty()) {
        const QString dir = serverPath + QStringLiteral("d") + cisla;
        if (!QFileInfo(dir).isDir() && !VytvorSlozku(dir)) {
            ui::ShowMessage(QStringLiteral("Nelze založit adresář:\r") + dir);
            UkonciAplikaci();
            return false;
        }
        const QString file = dir + RozDir + QStringLiteral("data") + TH002.Rok.str() + QStringLiteral(".fdb");
        const QString vzor = programDir + QStringLiteral("DATA.FDB");
        // The copy appears whole under its name: an existing database needs
        // no lock; a missing one is looked for again under it.
        if (!QFileInfo::exists(file) && QFileInfo::exists(vzor)) {
            ZamekDat zamek(serverPath);
            if (!QFileInfo::exists(file)) {
                ZapisKrok(QStringLiteral("Založení datové databáze - kopie vzoru DATA.FDB"));
                zeVzoru = KopirujVzorDatabaze(vzor, file);
            }
        }
    }
    return true;
}

// Connect to the firm database; without it the program ends.
bool TFormH02::pripojDataFirmy()
{
    DataModule1->PripojDB(1, TH002.ServerName.str(), TH002.DataDBName);
    const QString server = TH002.ServerName.str().trimmed();
    QString naServeru;
    if (!DataModule1->pFIBDBData.connected() && !server.isEmpty()) {
        naServeru = serverdb::PricinaNaServeru(server, TH002.DataDBName, TH002.DBpathName, DataModule1->errText);
        // Another workstation made the database meanwhile.
        if (naServeru.isEmpty()) DataModule1->PripojDB(1, server, TH002.DataDBName);
        if (naServeru.isEmpty()) naServeru = DataModule1->errText;
    }
    if (!DataModule1->pFIBDBData.connected()) {
        const QString pricina = server.isEmpty() ? pricinaNepripojeni() : QStringLiteral("\r") + naServeru;
        ui::WarningBox(QStringLiteral("Nelze otevřít datovou databázi") + pricina, QStringLiteral("Upozornění"));
        UkonciAplikaci();
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- module parameters

void TFormH02::NactiCisNast(bool nactiCis1)
{
    // Each registered module form in start-up order; the first whose parameters
    // fail stops the rest (its loader has reported the failure). Each module's
    // text goes to the status bar; the window system repaints once, at the first
    // module that asks: the whole loading takes a few hundredths of a second,
    // too short for each module's text to be read.
    //
    // The parameter rows of all the forms on the firm database are read in one
    // transaction, each form's under a savepoint of its own (a form that fails
    // leaves nothing behind, the forms before it keep theirs), committed when
    // the loading ends. The code lists read only code-list tables, in
    // transactions of their own.
    QString slovo;
    bool prekresleno = false;
    try {
        JointParamLoad spolecne(DataModule1->pFIBDBData);
        // The rows of all the forms loaded now, read in one query.
        std::vector<JointParamLoad::Row> radky;
        for (const TModulForma* forma : ModuloveFormy())
            if (forma->NacitatNastaveni() && (nactiCis1 || forma->NacitatPriOtevreni()))
                for (const TModulForma::RadekParametru& r : forma->radkyParametru())
                    radky.push_back({r.tabulka, r.klic, r.klic ? int(TH002.LanCisloPC) : 0});
        spolecne.prefetch(radky);
        // By index: a form destroyed meanwhile leaves the registry, never dangles in it.
        for (size_t i = 0; i < ModuloveFormy().size(); ++i) {
            TModulForma* forma = ModuloveFormy()[i];
            if (!forma->NacitatNastaveni()) continue;
            // A module loaded at its first use starts the firm with nothing
            // read; the command that reloads the code lists loads it now.
            forma->OznacParametry(false);
            if (!nactiCis1 && !forma->NacitatPriOtevreni()) {
                forma->ResetCis();
                continue;
            }
            const TModulForma::Popis& popis = forma->popis();
            slovo = popis.slovoModulu;
            UkazPrubeh(popis.textNacitani);
            if (popis.prekreslit && !prekresleno) {
                PrekresliStart(*this);
                prekresleno = true;
            }
            forma->OznacParametry(true);
            if (!forma->NactiParametry()) return;
            forma->ResetCis();
            forma->NactiCiselniky(nactiCis1);
            forma->PoNacteniCiselniku();
        }
        spolecne.finish();
    } catch (const std::exception& e) {
        const QString popis = QStringLiteral("Chyba inicializace parametrů - ") + slovo;
        const QString chyba = QString::fromUtf8(e.what());
        DataModule1->ZapisDenik1(QString(), QString(), QStringLiteral("NactiCisNast"), popis, chyba);
        ZapisLog(chyba);
        ui::ShowMessage(popis + QLatin1Char('\r') + chyba);
    }
}

// ---------------------------------------------------------------- checks and repairs

namespace {

int pocet(db::Query& q, const QString& sql) { return PocetKontroly(q, sql); }

using Kontrola = std::function<void(TKontrolaDatabaze&)>;

std::multimap<int, Kontrola>& kontrolyDatabaze()
{
    static std::multimap<int, Kontrola> r;
    return r;
}

std::multimap<int, Kontrola>& opravyStruktury()
{
    static std::multimap<int, Kontrola> r;
    return r;
}

} // namespace

int PocetKontroly(db::Query& q, const QString& sql)
{
    q.setSql(sql);
    q.ExecQuery();
    const int n = q.Eof() ? 0 : q.field(0).AsInteger();
    q.Close();
    return n;
}

void RegistrujKontroluDatabaze(int poradi, std::function<void(TKontrolaDatabaze& k)> kontrola)
{
    kontrolyDatabaze().emplace(poradi, std::move(kontrola));
}

void RegistrujOpravuStruktury(int poradi, std::function<void(TKontrolaDatabaze& k)> oprava)
{
    opravyStruktury().emplace(poradi, std::move(oprava));
}

bool TFormH02::SpustOpravnySkript(const QString& jmeno)
{
    const QString soubor = programDir + QStringLiteral("updatedb/") + jmeno;
    if (!QFileInfo::exists(soubor)) return false;
    ProvedSkriptIsql(soubor, true);
    return true;
}

void TFormH02::KontrolyDatabazePred()
{
    // An empty number-series table gets one series per book type.
    db::Transaction& tr = TransData();
    try {
        if (!tr.active()) tr.start();
        db::Query q(tr, QStringLiteral("SELECT TYPKNIHY FROM H015"));
        q.ExecQuery();
        const bool prazdna = q.Eof();
        q.Close();
        if (prazdna) {
            TransS3->restart();
            QryS3->setSql(QStringLiteral("SELECT * FROM HC15"));
            db::Query ins(tr, QStringLiteral(
                "INSERT INTO H015 ( TYPKNIHY, KOD, NAZEVKNIHY, UCET, MINCISLO, MAXCISLO, AKTCISLO, CISPD, CISVD, UZEL)\n"
                "          VALUES (:TYPKNIHY,:KOD,:NAZEVKNIHY,:UCET,:MINCISLO,:MAXCISLO,:AKTCISLO,:CISPD,:CISVD,:UZEL)"));
            const QString rok = TH002.Rok.str();
            // The cash book 1 is the firm's cash desk: named so and, when the
            // chart of accounts has the cash account, kept on it.
            QString ucetPokladny = QStringLiteral("000000");
            {
                db::Query u(tr, QStringLiteral("SELECT UCET FROM HC01 WHERE (UCET = :UCET)"));
                u.ParamByName(QStringLiteral("UCET")).setString(VychoziUcetRady(QStringLiteral("PP")));
                u.ExecQuery();
                if (!u.Eof()) ucetPokladny = u.FieldByName(QStringLiteral("UCET")).AsString().trimmed();
                u.Close();
            }
            for (QryS3->ExecQuery(); !QryS3->Eof(); QryS3->Next()) {
                const QString typ = QryS3->FieldByName(QStringLiteral("TYPKNIHY")).AsString();
                const bool pokladna = typ.trimmed() == QLatin1String("PP");
                ins.ParamByName(QStringLiteral("TYPKNIHY")).setString(typ);
                ins.ParamByName(QStringLiteral("KOD")).setInteger(1);
                ins.ParamByName(QStringLiteral("NAZEVKNIHY"))
                    .setString(pokladna ? QStringLiteral("Pokladna") : QryS3->FieldByName(QStringLiteral("NAZEVKNIHY")).AsString());
                ins.ParamByName(QStringLiteral("UCET")).setString(pokladna ? ucetPokladny : QStringLiteral("000000"));
                ins.ParamByName(QStringLiteral("MINCISLO")).setString(rok + QStringLiteral("0001"));
                ins.ParamByName(QStringLiteral("MAXCISLO")).setString(rok + QStringLiteral("9999"));
                ins.ParamByName(QStringLiteral("AKTCISLO")).setString(rok + QStringLiteral("0001"));
                ins.ParamByName(QStringLiteral("CISPD")).setString(QStringLiteral("1"));
                ins.ParamByName(QStringLiteral("CISVD")).setString(QStringLiteral("1"));
                ins.ParamByName(QStringLiteral("UZEL")).setInteger(1);
                ins.ExecQuery();
            }
            QryS3->Close();
            DoplnRadyDopravcu(tr);
            // The system database's transaction lives with the form; what it only read ends here.
            TransS3->rollbackQuietly();
        }
        // Its later users start it afresh; ended here, what it only read is
        // left to the next reader of the start.
        tr.commit();
    } catch (const std::exception& e) {
        const QString zprava = QStringLiteral("Nepovedlo se naplnit základní číslování knih !");
        const QString chyba = QString::fromUtf8(e.what());
        tr.restart();
        HlasChybu(QString(), QString(), QStringLiteral("NastavData"), zprava, chyba);
    }

    // The VAT types of 2012.
    if (TH002.Rok.str() == QLatin1String("2012")) {
        db::Transaction t(DataModule1->pFIBDBData);
        db::Query q(t);
        if (pocet(q, QStringLiteral("select count(*) as Pocet from HC06 where (TypDPH = '219')")) == 0
            && SpustOpravnySkript(QStringLiteral("dph2012.sql")))
            ui::ShowMessage(QStringLiteral("Byl aktualizován číselník typů DPH !\rZkontrolujte si nastavení analytiky účtu 343 !"));
        if (pocet(q, QStringLiteral("select count(*) as Pocet from HC06 where (TypDPH = '450')")) == 0)
            SpustOpravnySkript(QStringLiteral("dph2012a.sql"));
    }
}

void TFormH02::KontrolyDatabazePo()
{
    const QString rok = TH002.Rok.str();
    db::Transaction t(DataModule1->pFIBDBData);
    db::Query q(t);
    // The VAT types and the chart of accounts of 2013.
    if (rok == QLatin1String("2013")) {
        if (pocet(q, QStringLiteral("select count(*) as Pocet from HC06 where (TypDPH = '211')")) == 0
            && SpustOpravnySkript(QStringLiteral("hc062013.sql")))
            ui::ShowMessage(QStringLiteral("Byl aktualizován číselník typů DPH !\rZkontrolujte si nastavení analytiky účtu 343 !"));
        if (pocet(q, QStringLiteral("select count(*) as Pocet from HC06 where (TypDPH = '362')")) == 0
            && SpustOpravnySkript(QStringLiteral("hc062013b.sql")))
            ui::ShowMessage(QStringLiteral("Byl aktualizován číselník typů DPH !\rDoplněn typ DPH 362,367 - § 92 bez nároku na odpočet !"));
        if (!TH002.JU) {
            if (pocet(q, QStringLiteral("select count(*) as Pocet from HC01 where (Ucet = '343015')")) == 0
                && SpustOpravnySkript(QStringLiteral("hc012013a.sql")))
                ui::ShowMessage(QStringLiteral("Byl aktualizován číselník účtové osnovy !\r"
                                               "Doplněny účty 343015, 343315, 343415, 343021, 343321, 343421 !"));
            if (TU001.FPUcetDPHR2.str() != QLatin1String("385999")
                && pocet(q, QStringLiteral("select count(*) as Pocet from HC01 where (Ucet = '385021')")) == 0
                && SpustOpravnySkript(QStringLiteral("hc012013b.sql")))
                ui::ShowMessage(QStringLiteral("Byl aktualizován číselník účtové osnovy !\rDoplněny účty 385015, 385021 !"));
        }
    }
    TKontrolaDatabaze k{rok, t, q, ArchivniNeboJinyRok,
                        [this](const QString& jmeno) { return SpustOpravnySkript(jmeno); }, {}, {},
                        [](const QString& zprava) { ui::ShowMessage(zprava); }};
    for (const auto& [poradi, kontrola] : kontrolyDatabaze()) kontrola(k);
    // Structure repairs for the administrators.
    if (TH002.Kod < 2) {
        QElapsedTimer cas;
        cas.start();
        k.domena = [&](const QString& tabulka, const QString& atribut) {
            q.setSql(QStringLiteral("select RDB$FIELD_SOURCE\n  from RDB$RELATION_FIELDS\n"
                                    " where RDB$RELATION_NAME = :Tabulka\n   and RDB$FIELD_NAME = :Atribut"));
            q.ParamByName(QStringLiteral("Tabulka")).setString(tabulka);
            q.ParamByName(QStringLiteral("Atribut")).setString(atribut);
            q.ExecQuery();
            const QString d = q.Eof() ? QString() : q.field(0).AsString().trimmed();
            q.Close();
            return d;
        };
        k.oprav = [&](const QString& tabulka, const QString& skript, const QString& zaznam) {
            const QString soubor = workDir + QStringLiteral("/oprava") + QString::number(TH002.CU) + QStringLiteral("_")
                                   + tabulka + QStringLiteral(".sql");
            QFile f(soubor);
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
                f.write(skript.toUtf8());
                f.close();
                ProvedSkriptIsql(soubor, true);
                ZapisLog(CasLogu() + QStringLiteral(" - Oprava struktury DB - ") + zaznam);
            }
        };
        for (const auto& [poradi, oprava] : opravyStruktury()) oprava(k);
        if (TH002.CU == 0) {
            const qint64 ms = cas.elapsed();
            ZapisLog(CasLogu() + QStringLiteral(" - Kontrola struktury DB - ")
                     + QStringLiteral("%1,%2").arg(ms / 1000, 2, 10, QLatin1Char('0')).arg(ms % 1000, 3, 10, QLatin1Char('0')));
        }
    }
}

// ---------------------------------------------------------------- after the parameters

void TFormH02::PoNacteniParametru(const QString& danyRok)
{
    // The entry date stays inside the stock year.
    QDate d = TH002.DatumZapis.isValid() ? TH002.DatumZapis : programtime::today();
    const QDate od = TS001.Datum0101, doo = TS001.Datum3112;
    if (od.isValid() && doo.isValid()) {
        if (d < od || d > doo) d = programtime::today();
        if (d < od) d = od;
        if (d > doo) d = doo;
    }
    TH002.DatumZapis = d;
    if (hlavniOkno()) hlavniOkno()->NastavLabelDatZap();
    // The customer display comes with the sales desk.
    if (TS002.Displej > 0)
        ZapisLog(QStringLiteral("Zákaznický displej zatím není podporován - vynechán"));
    // The next year's opening only from the current year; another year connects the next one.
    if (QAction* a = polozkaMenu("mnuOtevriRok")) a->setEnabled(danyRok.isEmpty());
    if (!danyRok.isEmpty()) DataModule1->OtevriDalsiRok();
    // What a program ended midway left, before anyone works on.
    if (dokonceniPrerusenePrace) dokonceniPrerusenePrace();
    // The EET checks of the opened firm (its root certificate, the queue by setting).
    if (kontrolaEETPoOtevreni) kontrolaEETPoOtevreni();
}

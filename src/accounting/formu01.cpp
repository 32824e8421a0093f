#include "accounting/formu01.h"
#include <QCoreApplication>
#include "accounting/faktury/zapisfv.h"
#include "accounting/pokladny/zapispokladny.h"
#include "accounting/formu11.h"
#include "accounting/faktury/formu13.h"
#include "stock/rozvoz/oznacenefaktury.h"
#include "documents/zapisfaktury.h"
#include "accounting/penezni/formu21.h"
#include "documents/obchod/eet.h"
#include "shared/context/seznamoken.h"
#include "shared/context/zpravy.h"
#include "platform/secrets.h"
#include "books/provadecukonu.h"
#include "shared/journal/denik.h"
#include "shared/records/tu001.h"
#include "platform/db/database.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"
#include "shared/records/paramrow.h"
#include "shared/context/th002.h"
#include "shared/context/hlavniokno.h"
#include "platform/db/query.h"
#include "shared/journal/log.h"
#include "platform/settings.h"
#include <QAction>
#include <QWidget>

TFormU01* FormU01 = nullptr;

TFormU01::TFormU01(QObject* parent)
    : TModulForma(Databaze::Firma, {QStringLiteral("Načítám nastavení (U)"), QStringLiteral("účetnictví"), true, QStringLiteral("U")}, parent)
{
    if (!FormU01) FormU01 = this;
    pridejRadekParametru("U001");
    pridejRadekParametru("U002", "CU");
    // The accounting lists the firm database holds, in the order of their loading.
    pridejCiselnik(H014, QStringLiteral("UZEL"), true);
    pridejCiselnik(H015, QStringLiteral("TYPKNIHY;KOD"), true);
    pridejCiselnik(HC01, QStringLiteral("UCET"), true);
    pridejCiselnik(HC05, QStringLiteral("MJ"), true);
    pridejCiselnik(HC06, QStringLiteral("TYPDPH"), true);
    pridejCiselnik(HC07, QStringLiteral("FORMAUHR"), true);
    pridejCiselnik(HC10, QStringLiteral("CISD"), false);
    pridejCiselnik(HC11, QStringLiteral("TRASA"), true);
    pridejCiselnik(HC12, QStringLiteral("ZPUSDOPR"), true);
    pridejCiselnik(UC21, QStringLiteral("DP"), true);
    TransTisk = std::make_unique<db::Transaction>(DataModule1->pFIBDBData);
    instalujHub();
    // The dispatch book makes parcels of the invoices marked here.
    NastavZdrojOznacenychFaktur([]() -> std::optional<QStringList> {
        const TFormU13* kniha = OtevreneOkno<TFormU13>();
        if (!kniha) return std::nullopt;
        return kniha->f5key;
    });
    // the modules that invoice their own documents write the invoice through this form while it lives
    if (FormU01 == this)
        doklad::ZapisVydaneFaktury() = [](TTransakceKnihy& t, doklad::TDoklad& d, const doklad::ZadaniFaktury& z) {
            fv::ZapisFakturyModelu zapisovac;
            fv::ParametryZapisu p;
            p.kniha = z.kniha;
            p.cu = z.cu;
            fv::StavZapisu s;
            s.nova = true;
            s.puvod = z.puvod;
            return zapisovac.Zapis(t, d, s, p).faktura;
        };
    if (FormU01 == this)
        doklad::ZapisPokladnihoDokladu() = [](TTransakceKnihy& t, doklad::TPokladniDoklad& d, int cu) {
            pokl::StavZapisu s;
            s.nova = true;
            pokl::ParametryZapisu p;
            p.jednoduche = TH002.JU;
            p.pkZapisPol = TU001.PKZapisPol.str();
            p.cu = cu;
            return pokl::ZapisPokladniDoklad(t, d, s, p).doklad;
        };
}

TFormU01::~TFormU01()
{
    odinstalujHub();
    NastavZdrojOznacenychFaktur({});
    if (FormU01 == this) {
        FormU01 = nullptr;
        doklad::ZapisVydaneFaktury() = {};
        doklad::ZapisPokladnihoDokladu() = {};
    }
}

namespace {

// One column of the U001 row set in the database and in the row read.
void prepisU001(db::Transaction& tr, ParamRow& radek, const char* sloupec, const QVariant& hodnota)
{
    db::Query q(tr, QStringLiteral("update U001 set %1 = :HODNOTA where MES = :MES").arg(QLatin1String(sloupec)));
    q.ParamByName(QStringLiteral("HODNOTA")).setValue(hodnota);
    q.ParamByName(QStringLiteral("MES")).setInteger(radek.integer(QStringLiteral("MES")));
    q.ExecQuery();
    radek.set(QLatin1String(sloupec), hodnota);
}

} // namespace

void UpravRadekU001(db::Transaction& tr, ParamRow& radek)
{
    // The row always carries the year of the opened firm database.
    if (radek.text(QStringLiteral("ROK")).trimmed() != TH002.Rok.trimmed())
        prepisU001(tr, radek, "ROK", firmYear(2007));
    // VAT rates and the accounts of deferred VAT that changed with the years 2012 and 2013.
    const int64_t rok = radek.integer(QStringLiteral("ROK"));
    const auto text = [&radek](const char* c) { return radek.text(QLatin1String(c)).trimmed(); };
    if (rok == 2012 && text("AUDPH1") == QLatin1String("10")) prepisU001(tr, radek, "AUDPH1", QStringLiteral("14"));
    if (rok == 2013 && (text("AUDPH1") == QLatin1String("14") || text("AUDPH2") == QLatin1String("20"))) {
        prepisU001(tr, radek, "AUDPH1", QStringLiteral("15"));
        prepisU001(tr, radek, "AUDPH2", QStringLiteral("21"));
    }
    if (rok == 2013 && (text("FPUCETDPHR2") == QLatin1String("385020") || text("FPUCETDPHR1") == QLatin1String("385014"))) {
        prepisU001(tr, radek, "FPUCETDPHR2", QStringLiteral("385021"));
        prepisU001(tr, radek, "FPUCETDPHR1", QStringLiteral("385015"));
    }
}

QString JmenoHeslaEET(int cu)
{
    return QStringLiteral("EET_Heslo_F%1_PC%2").arg(TH002.CisloFirmy).arg(cu);
}

QString VratHesloEET(int cu)
{
    return secrets::value(JmenoHeslaEET(cu));
}

void UlozHesloEET(int cu, const QString& heslo)
{
    // Sealed in the secrets store, never in clear.
    if (heslo.isEmpty()) secrets::remove(JmenoHeslaEET(cu));
    else secrets::setValue(JmenoHeslaEET(cu), heslo);
}

void PresunHesloEET(db::Transaction& tr, ParamRow& radek)
{
    // A certificate password left in the table moves to the secrets store and leaves the row.
    const QString heslo = radek.text(QStringLiteral("EET_HESLO"));
    if (heslo.isEmpty()) return;
    const int cu = int(radek.integer(QStringLiteral("CU")));
    UlozHesloEET(cu, heslo);
    db::Query q(tr, QStringLiteral("update U002 set EET_HESLO = null where CU = :CU"));
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ExecQuery();
    radek.set(QStringLiteral("EET_HESLO"), QVariant());
}

void UpravTU001(TU001Rec& u, bool jednoducheUcetnictvi)
{
    // Single-entry books post nothing to a journal: the record (not the row) says so.
    if (jednoducheUcetnictvi) {
        u.FPUctPoZap = 0;
        u.FVUctPoZap = 0;
        u.PKZapisPol = QStringLiteral("2");
        u.PKUctPoZap = 0;
        if (u.PKTiskPD.str() == QLatin1String("3")) u.PKTiskPD = QStringLiteral("2");
        if (u.PKTiskVD.str() == QLatin1String("3")) u.PKTiskVD = QStringLiteral("2");
    }
}

void PrepisTU001PodleU002(const ParamRow& radek, TU001Rec& u)
{
    // The workstation's own books, posting switches and payment form replace the firm's.
    if (radek.integer(QStringLiteral("FPKNIHA")) > 0) u.FPKniha = int16_t(radek.integer(QStringLiteral("FPKNIHA")));
    if (radek.integer(QStringLiteral("FVKNIHA")) > 0) u.FVKniha = int16_t(radek.integer(QStringLiteral("FVKNIHA")));
    if (!radek.isNull(QStringLiteral("FPUCTPOZAP"))) u.FPUctPoZap = int16_t(radek.integer(QStringLiteral("FPUCTPOZAP")));
    if (!radek.isNull(QStringLiteral("FVUCTPOZAP"))) u.FVUctPoZap = int16_t(radek.integer(QStringLiteral("FVUCTPOZAP")));
    const QString fuhr = radek.text(QStringLiteral("FVFUHR")).trimmed();
    if (!fuhr.isEmpty()) u.FVFUhr = fuhr.left(1);
    if (radek.integer(QStringLiteral("PKKNIHA")) > 0) u.PKKniha = int16_t(radek.integer(QStringLiteral("PKKNIHA")));
}

namespace {

ParamLoad nacteniU001()
{
    return {.table = "U001",
            .defaults = NaplnU001,
            .afterRead = UpravRadekU001,
            .routine = QStringLiteral("TFormU01.NactiU001"),
            .message = QStringLiteral("Nelze otevřít tabulku nastavení modulu účetnictví (U001)")};
}

ParamLoad nacteniU002()
{
    return {.table = "U002",
            .defaults = NaplnU002,
            .key = "CU",
            .keyValue = TH002.LanCisloPC,
            .afterRead = PresunHesloEET,
            .routine = QStringLiteral("TFormU01.NactiU002"),
            .message = QStringLiteral("Nelze otevřít tabulku nastavení modulu účetnictví (U002)")};
}

} // namespace

bool TFormU01::NactiU001(bool otevrit)
{
    if (otevrit || !nactenoU001_) {
        ParamRow radek;
        nactenoU001_ = loadParamRow(*TransU01, nacteniU001(), radek);
        if (!nactenoU001_) return false;
        prevezmiU001(radek);
    }
    naplnTU001();
    NastavNadpisDeniku();
    return true;
}

void TFormU01::NastavNadpisDeniku()
{
    // Both journals show the period in their captions: the general one and
    // the cash journal of single-entry books.
    if (const int i = PoziceOkna(QStringLiteral("FormU11")); i > 0 && SeznamOken[i].Okno)
        QCoreApplication::postEvent(SeznamOken[i].Okno.data(), new ZpravaOkna(TFormU11::ZpravaUzivatele, 0));
    if (const int i = PoziceOkna(QStringLiteral("FormU21")); i > 0 && SeznamOken[i].Okno)
        QCoreApplication::postEvent(SeznamOken[i].Okno.data(), new ZpravaOkna(TFormU21::ZpravaUzivatele, 0));
}

void TFormU01::prevezmiU001(const ParamRow& radek)
{
    radekU001_ = radek;
    mesU001_ = radek.value(QStringLiteral("MES"));
    nactenoU001_ = true;
}

void TFormU01::naplnTU001()
{
    NaplnTU001(radekU001_, TU001);
    // The default texts of reminders, debt acknowledgements and commission contracts come with the
    // parameter window; until it is there the row keeps its empty texts.
    UpravTU001(TU001, TH002.JU);
    // The EET menu serves the years before its end.
    if (HlavniOkno* h = hlavniOkno())
        if (QWidget* okno = h->okno())
            if (auto* eet = okno->findChild<QAction*>(QStringLiteral("mnuEET"))) eet->setVisible(!EETZrusenaVRoce(TU001.Rok));
    // The captions of the open journal and cash-journal windows follow the period once those windows are built.
}

bool TFormU01::NactiU002(bool otevrit)
{
    if (otevrit || !nactenoU002_) {
        ParamRow radek;
        nactenoU002_ = loadParamRow(*TransU01, nacteniU002(), radek);
        if (!nactenoU002_) return false;
        radekU002_ = radek;
    }
    naplnTU002();
    return true;
}

void TFormU01::naplnTU002()
{
    NaplnTU002(radekU002_, TU002);
    PrepisTU001PodleU002(radekU002_, TU001);
}

bool TFormU01::zapisRadek(const char* tabulka, const char* klic, const QVariant& hodnotaKlice, const ParamRow& radek,
                          const QString& rutina)
{
    // The record is read again from what the database holds; the user learns that the change was lost.
    TUkonKnihy u;
    u.rutina = rutina;
    u.zprava = QStringLiteral("Nastavení modulu účetnictví (%1) se nepodařilo uložit !").arg(QLatin1String(tabulka));
    u.prace = [&](TTransakceKnihy& t) { updateRow(t.rok, tabulka, klic, hodnotaKlice, radek); };
    const TVysledekUkonu v = TProvadecUkonu(*TransU01).Proved(u, QLatin1String(tabulka));
    if (!v.hotovo()) Dotazy->Oznameni(v.zprava);
    return v.hotovo();
}

bool TFormU01::ZapisU001()
{
    if (!nactenoU001_) return false;
    const bool ok = zapisRadek("U001", "MES", mesU001_, radekU001_, QStringLiteral("TFormU01.ZapisU001"));
    return NactiU001(true) && ok;
}

bool TFormU01::ZapisU002()
{
    if (!nactenoU002_) return false;
    // The password never goes into the row.
    if (radekU002_.has(QStringLiteral("EET_HESLO"))) {
        const QString heslo = radekU002_.text(QStringLiteral("EET_HESLO"));
        if (!heslo.isEmpty()) UlozHesloEET(TH002.LanCisloPC, heslo);
        radekU002_.set(QStringLiteral("EET_HESLO"), QVariant());
    }
    const bool ok = zapisRadek("U002", "CU", TH002.LanCisloPC, radekU002_, QStringLiteral("TFormU01.ZapisU002"));
    return NactiU002(true) && ok;
}

// Both rows in one transaction; then each as NactiU001 and NactiU002 take it, in their order.
bool TFormU01::NactiParametry()
{
    const ParamLoad u001 = nacteniU001(), u002 = nacteniU002();
    ParamRow radekU001, radekU002;
    int chybny = -1;
    if (!nactiRadky({{u001, radekU001}, {u002, radekU002}}, chybny)) {
        (chybny == 0 ? nactenoU001_ : nactenoU002_) = false;
        return false;
    }
    prevezmiU001(radekU001);
    naplnTU001();
    radekU002_ = radekU002;
    nactenoU002_ = true;
    naplnTU002();
    return true;
}

void TFormU01::HS04Init()
{
    TH002.DatumKurzu = QDate();
    TH002.DTimeKurzu = QDateTime();
    HS04.Close();
    HS04.clearFields();
    HS04.addField(QStringLiteral("Kod"), MemFieldType::String, 3);
    HS04.addField(QStringLiteral("Datum"), MemFieldType::Date);
    HS04.addField(QStringLiteral("Kurz"), MemFieldType::Currency);
    HS04.Open();
    // The main window starts its menu timer itself once the start-up returns.
}

void TFormU01::NastavCis(const QString& kod, MemTable*& tabulka, QString& klice)
{
    if (kod.trimmed().toUpper() == QLatin1String("H011")) {
        if (FormH02 && FormH02->H011) {
            tabulka = FormH02->H011.get();
            klice = QStringLiteral("CU");
        }
        return;
    }
    TModulForma::NastavCis(kod, tabulka, klice);
}

MemTable* TFormU01::SeznamUzlu()
{
    MemTable* tabulka = nullptr;
    QString klice;
    NastavCis(QStringLiteral("H014"), tabulka, klice);
    return tabulka;
}

// The print transaction outlives the print routines: the report's start (or a
// print that stops short) ends it here.
void TFormU01::UkonciTransTisk()
{
    if (!TransTisk || !TransTisk->active()) return;
    TransTisk->rollbackQuietly();
    // the print that read in it is over: its mail fields are not carried into the next one
    mailPartner.clear();
    mailAdresa.clear();
    mailPredmet.clear();
    mailZeme.clear();
}

bool TFormU01::BylDokladEET(const QString& zdroj, int64_t doklad)
{
    if (doklad <= 0 || !DataModule1) return false;
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    t.start();
    db::Query q(t, QStringLiteral("select first 1 ID from U161 where (ZDROJ = :ZDROJ) and (DOKLAD = :DOKLAD)"));
    q.ParamByName(QStringLiteral("ZDROJ")).setString(zdroj);
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    q.ExecQuery();
    return !q.Eof();
}

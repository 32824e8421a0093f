#include "stock/forms01.h"
#include "stock/tisk/pokladna.h"
#include <QAction>
#include <QDate>
#include <QWidget>
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/hlavniokno.h"
#include "shared/startup/formh02.h"
#include <QHash>
#include <QStringList>
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/records/paramrow.h"
#include "books/otazkaprodejce.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/text/texts.h"
#include "stock/tisk/ramec.h"
#include "platform/programtime.h"

TFormS01* FormS01 = nullptr;

TFormS01::TFormS01(QObject* parent)
    : TModulForma(Databaze::Firma, {QStringLiteral("Načítám nastavení (S)"), QStringLiteral("sklady"), true, QStringLiteral("S")}, parent)
{
    if (!FormS01) FormS01 = this;
    // the books of other modules ask the seller's code through this form while it lives
    if (FormS01 == this)
        OtazkaKoduProdejce() = [this]() -> std::optional<KodProdejce> {
            KodProdejce k;
            k.jmeno = TH002.Uzivatel.str().trimmed();
            ZadaniProd(k.kod, k.jmeno);
            return k;
        };
    pridejRadekParametru("S001");
    pridejRadekParametru("S002", "CU");
    pridejCiselnikySkladu();
}

TFormS01::~TFormS01()
{
    if (FormS01 == this) {
        FormS01 = nullptr;
        OtazkaKoduProdejce() = {};
    }
}

stock::RamecTisku& TFormS01::Ramec()
{
    if (!ramec_) ramec_ = std::make_unique<stock::RamecTisku>();
    return *ramec_;
}

namespace {

// The stock year follows the firm's: a row of another year gets the firm
// year (2007 when the firm's is no number) before anything is read from it.
void srovnejRokS001(db::Transaction& tr, ParamRow& radek)
{
    if (radek.text(QStringLiteral("ROK")).trimmed() == TH002.Rok.trimmed()) return;
    const int rok = firmYear(2007);
    db::Query u(tr, QStringLiteral("UPDATE S001 SET ROK = :ROK"));
    u.ParamByName(QStringLiteral("ROK")).setInteger(rok);
    u.ExecQuery();
    radek.set(QStringLiteral("ROK"), qlonglong(rok));
}

// The logged user's condition on the warehouse code list, read in `t`; empty when none.
QString podminkaSC04(db::Transaction& t)
{
    try {
        db::Query q(t, QStringLiteral("select Podminka  from H019 where (TABULKA = :TABULKA) and (CU = :CU)"));
        q.ParamByName(QStringLiteral("TABULKA")).setString(QStringLiteral("SC04"));
        q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
        q.ExecQuery();
        return q.Eof() ? QString() : q.FieldByName(QStringLiteral("PODMINKA")).AsString().trimmed();
    } catch (const std::exception& e) {
        // Without the condition the user sees every warehouse, as before the filter existed.
        ZapisLog(QStringLiteral("TFormS01.NactiS001 (H019): ") + errorText(e));
        return {};
    }
}

// The same in a read-only transaction of its own.
QString podminkaSC04()
{
    if (!DataModule1 || !DataModule1->pFIBDBData.connected()) return {};
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        return podminkaSC04(t);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS01.NactiS001 (H019): ") + errorText(e));
        return {};
    }
}

ParamLoad nacteniS001()
{
    return {.table = "S001",
            .defaults = NaplnS001,
            .afterRead = srovnejRokS001,
            .routine = QStringLiteral("TFormS01.NactiS001"),
            .message = QStringLiteral("Nelze otevřít tabulku nastavení modulu sklad (S001)")};
}

ParamLoad nacteniS002()
{
    return {.table = "S002",
            .defaults = NaplnS002,
            .key = "CU",
            .keyValue = TH002.LanCisloPC,
            .routine = QStringLiteral("TFormS01.NactiS002"),
            .message = QStringLiteral("Nelze otevřít tabulku nastavení modulu sklad (S002)")};
}

} // namespace

bool TFormS01::NactiS001(bool otevrit)
{
    if (otevrit || !nactenoS001_) {
        ParamRow radek;
        nactenoS001_ = loadParamRow(*TransS01, nacteniS001(), radek);
        if (!nactenoS001_) return false;
        prevezmiS001(radek);
    }
    naplnTS001(podminkaSC04());
    return true;
}

// The S001 row as read: the load's repairs, then the row the dialog edits.
void TFormS01::prevezmiS001(ParamRow& radek)
{
    TS001Rec zkouska;
    if (NaplnTS001(radek, zkouska)) {
        // The rounding of the second price level was unset: the 10.00 it loads as is kept.
        try {
            db::TransactionGuard g(*TransS01);
            db::Query u(*TransS01, QStringLiteral("UPDATE S001 SET ZaokPC1 = :Z"));
            u.ParamByName(QStringLiteral("Z")).setCurrency(Currency::fromInt(10));
            u.ExecQuery();
            g.commit();
            radek.set(QStringLiteral("ZAOKPC1"), Currency::fromInt(10));
        } catch (const db::DbError&) {
            // The loaded value stands; the next load tries again.
        }
    }
    ulozenyS001_ = radek;
    OpravTextyVCislech<TS001Rec>(radek, NaplnS001);
    nactenyS001_ = radek;
    RadekS001 = radek;
    zmenaKoefMarze = false;
    nactiHodnotyPracoviste();
}

void TFormS01::naplnTS001(const QString& podminka)
{
    NaplnTS001(RadekS001, TS001);
    if (Volby.SezonniSlevy) NastavSezonniSlevy(TS001, programtime::today());
    formatMnoz = VratFormatCisla(false, TS001.PocDmMnoz);
    formatCena = VratFormatCisla(false, TS001.PocDmCena);
    formatPCena = VratFormatCisla(false, TS001.PocDmPCena);
    TypyCenSDPH = SeznamTypuCenSDPH(TS001);
    podmSC04 = podminka;
}

namespace {

// This workstation's stored values of the codes `kody` (H006), by code; a code
// with no row is absent. One statement in the shared system transaction, which
// is restarted first and rolled back after, as for a single value.
QHash<QString, QString> hodnotyPracoviste(int pc, const QStringList& kody)
{
    if (!FormH02) throw db::DbError(QStringLiteral("Databáze není připojena"), -902);
    if (!FormH02->TransS3) FormH02->pripravDotazy();
    if (!FormH02->TransS3) throw db::DbError(QStringLiteral("Databáze není připojena"), -902);
    db::Transaction& t = *FormH02->TransS3;
    struct Konec {
        db::Transaction& t;
        ~Konec() { t.rollbackQuietly(); }
    } konec{t};
    t.restart();
    QStringList znacky;
    for (qsizetype i = 0; i < kody.size(); ++i) znacky << QStringLiteral(":K%1").arg(i);
    db::Query q(t, QStringLiteral("SELECT KOD, TEXT FROM H006 WHERE (CU = :CU) AND KOD IN (%1)").arg(znacky.join(u',')));
    q.ParamByName(QStringLiteral("CU")).setInteger(pc);
    for (qsizetype i = 0; i < kody.size(); ++i) q.ParamByName(QStringLiteral("K%1").arg(i)).setString(kody[i]);
    QHash<QString, QString> hodnoty;
    for (q.ExecQuery(); !q.Eof(); q.Next())
        hodnoty.insert(q.FieldByName(QStringLiteral("KOD")).AsString().trimmed(), q.FieldByName(QStringLiteral("TEXT")).AsString());
    return hodnoty;
}

} // namespace

void TFormS01::nactiHodnotyPracoviste()
{
    HodnotyPracovisteS h;
    // Without the system database (a tool on the firm's data alone) the windows open as usual.
    if (!DataModule1 || !DataModule1->pFIBDBSys.connected()) {
        Pracoviste = nactenePracoviste_ = h;
        return;
    }
    try {
        const QHash<QString, QString> v = hodnotyPracoviste(
            TH002.LanCisloPC, {QStringLiteral("POHZAOPEN"), QStringLiteral("POKPAOPEN"), QStringLiteral("POHZFSIZE1"),
                               QStringLiteral("POHZFSIZE2"), QStringLiteral("POKPFSIZE1"), QStringLiteral("POKPFSIZE2")});
        CtiOtevreni(v.value(QStringLiteral("POHZAOPEN")), h.otevritPohyb, h.poradiPohyb);
        CtiOtevreni(v.value(QStringLiteral("POKPAOPEN")), h.otevritProdej, h.poradiProdej);
        h.pismoPohyb1 = VelikostPisma(v.value(QStringLiteral("POHZFSIZE1")));
        h.pismoPohyb2 = VelikostPisma(v.value(QStringLiteral("POHZFSIZE2")));
        h.pismoProdej1 = VelikostPisma(v.value(QStringLiteral("POKPFSIZE1")));
        h.pismoProdej2 = VelikostPisma(v.value(QStringLiteral("POKPFSIZE2")));
    } catch (const std::exception& e) {
        h = HodnotyPracovisteS{};
        ZapisLog(QStringLiteral("TFormS01.NactiS001 (H006): ") + errorText(e));
    }
    Pracoviste = nactenePracoviste_ = h;
}

bool TFormS01::NactiS002(bool otevrit)
{
    if (otevrit || !nactenoS002_) {
        ParamRow radek;
        nactenoS002_ = loadParamRow(*TransS01, nacteniS002(), radek);
        if (!nactenoS002_) return false;
        prevezmiS002(radek);
    }
    naplnTS002();
    // The combined drawer and display device keeps its serial line set up.
    if ((TS002.Suplik >= 11 && TS002.Suplik <= 14) || (TS002.Displej >= 11 && TS002.Displej <= 14)) stock::TD025_Init();
    return true;
}

void TFormS01::prevezmiS002(ParamRow& radek)
{
    OpravTextyVCislech<TS002Rec>(radek, NaplnS002);
    nactenyS002_ = radek;
    RadekS002 = radek;
}

void TFormS01::naplnTS002()
{
    if (RadekS002.integer(QStringLiteral("UZEL")) > 0) TH002.Uzel = int16_t(RadekS002.integer(QStringLiteral("UZEL")));
    NaplnTS002(RadekS002, TS002);
    PrevezmiPrepisyS002(RadekS002, TS002, TS001);
    nastavPolozkuVydejny();
    // The drawer and display device on a serial port is set up by the point-of-sale layer.
}

// A workstation that only issues goods (seller code 12) calls its cash sale
// the issue desk; another value gives the item its own caption back.
void TFormS01::nastavPolozkuVydejny()
{
    HlavniOkno* h = hlavniOkno();
    QWidget* okno = h ? h->okno() : nullptr;
    QAction* a = okno ? okno->findChild<QAction*>(QStringLiteral("mnuPoklProd")) : nullptr;
    if (!a) return;
    const char* const puvodni = "textPredVydejnou";
    if (TS001.PPKodProd == 12) {
        if (!a->property(puvodni).isValid()) a->setProperty(puvodni, a->text());
        a->setText(QStringLiteral(" V Ý D E J N A"));
    } else if (a->property(puvodni).isValid()) {
        a->setText(a->property(puvodni).toString());
    }
}

// Both rows and the user's warehouse condition in one transaction; then each
// row as NactiS001 and NactiS002 take it, in their order.
bool TFormS01::NactiParametry()
{
    const ParamLoad s001 = nacteniS001(), s002 = nacteniS002();
    ParamRow radekS001, radekS002;
    QString podminka;
    int chybny = -1;
    if (!nactiRadky({{s001, radekS001}, {s002, radekS002}}, chybny,
                    [&podminka](db::Transaction& t) { podminka = podminkaSC04(t); })) {
        (chybny == 0 ? nactenoS001_ : nactenoS002_) = false;
        return false;
    }
    nactenoS001_ = true;
    prevezmiS001(radekS001);
    naplnTS001(podminka);
    nactenoS002_ = true;
    prevezmiS002(radekS002);
    naplnTS002();
    return true;
}

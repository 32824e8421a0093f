#include "payroll/formm01.h"
#include "shared/codelists/vzoryciselniku.h"
#include <stdexcept>
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shared/text/dates.h"
#include "shared/context/prava.h"
#include "shared/context/th002.h"
#include "shared/startup/hesla.h"
#include "payroll/sluzbaparametrum.h"
#include "payroll/zakonnehodnoty.h"
#include "shared/journal/log.h"

TFormM01* FormM01 = nullptr;

namespace {

const QString kChybaM001 = QStringLiteral("Nelze otevřít tabulku nastavení modulu mezd (M001)");
const QString kChybaM002 = QStringLiteral("Nelze otevřít tabulku nastavení modulu mezd (M002)");

Currency castka(const char* text) { return Currency::parse(QString::fromLatin1(text)).value_or(Currency()); }

} // namespace

namespace {

// The two columns of M001 the payroll menu's rule needs. The rule is asked
// when the rights are set, at the start too, where loading the whole payroll
// for them would cost the start what the user may never open: before the
// parameters are loaded it reads those two columns alone, once per
// attachment of the firm database (a table without its row has the defaults
// of a new one).
struct PravaMezdM001 {
    int spravceMzdy = 0;
    QString vypVyk = QStringLiteral("N");
};

// The columns read, for the payroll form and the attachment they were read in.
struct {
    const TFormM01* forma = nullptr;
    unsigned generace = 0;
    PravaMezdM001 prava;
} g_pravaMezd;

PravaMezdM001 pravaMezdM001()
{
    if (!FormM01 || !FormM01->ParametryCekaji() || !DataModule1 || !DataModule1->pFIBDBData.connected())
        return {TM001.SpravceMzdy, TM001.VypVyk};
    db::Database& d = DataModule1->pFIBDBData;
    if (g_pravaMezd.forma == FormM01 && g_pravaMezd.generace == d.generation()) return g_pravaMezd.prava;
    PravaMezdM001 prava;
    try {
        db::Query q(d.keptReads(), QStringLiteral("select SPRAVCEMZDY, VYPVYK from M001"));
        q.ExecQuery();
        if (!q.Eof()) prava = {int(q.field(0).AsInteger()), q.field(1).AsString()};
    } catch (const std::exception&) {
        // Read with the whole payroll instead, which reports what fails.
        return {TM001.SpravceMzdy, TM001.VypVyk};
    }
    g_pravaMezd = {FormM01, d.generation(), prava};
    return prava;
}

} // namespace

void RegistrujPravaMezd()
{
    RegistrujPravidloMenu(QStringLiteral("MZDY"), [](int polozka, bool povoleno) {
        const PravaMezdM001 p = pravaMezdM001();
        if (TH002.CU == 0 && p.spravceMzdy == 1) return false;
        if (polozka == 13) return povoleno && p.vypVyk == QLatin1String("A");
        return povoleno;
    });
}

TFormM01::TFormM01(QObject* parent)
    : TModulForma(Databaze::Firma, {QStringLiteral("Načítám nastavení (M)"), QStringLiteral("mzdy"), true, QStringLiteral("M")}, parent)
{
    if (!FormM01) {
        FormM01 = this;
        NastavNacitaniMezd([] {
            if (FormM01) FormM01->ZajistiParametry();
        });
    }
    pridejRadekParametru("M001");
    pridejRadekParametru("M002", "CU");
    RegistrujPravaMezd();
    // The payroll code lists of a new firm follow this workstation's payroll year.
    RokMzdovehoObdobi = [] { return int(TM002.RokP); };
    // Working-day counts consult the holidays this form holds.
    NastavCiselnikSvatku(&MC02);
    // The lists the start-up loads, in their order; the social-security
    // offices only when a caller asks for them.
    pridejCiselnik(MC01, QStringLiteral("MESIC"), true);
    pridejCiselnik(MC02, QStringLiteral("DATUM"), true);
    pridejCiselnik(MC03, QStringLiteral("ZDRAVPOJ"), true);
    pridejCiselnik(MC04, QStringLiteral("DRUHMZD"), true);
    pridejCiselnik(MC05, QStringLiteral("SKUPINA"), true);
    pridejCiselnik(MC06, QStringLiteral("PPVDR"), true);
    pridejCiselnik(MC07, QStringLiteral("TYP"), true);
    pridejCiselnik(MC08, QStringLiteral("SPRAVA"), false);
    pridejCiselnik(MC09, QStringLiteral("CISLO"), true);
    pridejCiselnik(MC10, QStringLiteral("STRED;KOD"), true);
    pridejCiselnik(MC11, QStringLiteral("CPRACE"), true);
    pridejCiselnik(MC12, QStringLiteral("CISLO"), true);
    pridejCiselnik(MC13, QStringLiteral("TRIDA;SKUPINA"), true);
    pridejCiselnik(MS01, QStringLiteral("ROK;KCOD"), true);
    pridejCiselnik(MS02, QStringLiteral("RADEK"), true);
    pridejCiselnik(MS03, QStringLiteral("OKEC_KOD"), true);
}

TFormM01::~TFormM01()
{
    NastavCiselnikSvatku(nullptr);
    if (FormM01 == this) {
        FormM01 = nullptr;
        NastavNacitaniMezd(nullptr);
    }
    if (g_pravaMezd.forma == this) g_pravaMezd = {};
}


void TFormM01::NaplnM001(ParamRow& r) const
{
    r.set("MES", 1);
    r.set("ROK", firmYear(2019));
    r.set("UZAV12", 0);
    r.set("PRUMB", 1);
    // basic options
    r.set("UCTOINSTAL", "1");
    r.set("UCTOPRENOS", "0");
    r.set("UCTOFD", "A");
    r.set("ROZUCTSTR", "N");
    r.set("PRUM2", "N");
    r.set("PRUM3", "N");
    r.set("PRACDEN", QVariant::fromValue(Currency::fromInt(8)));
    r.set("OBDOBID", "A");
    r.set("NAHRPROC", 100);
    r.set("ANTIVIRUSC", "N");
    r.set("TISKCELERC", "N");
    r.set("PRIKJMENO", 1);
    r.set("VYPVYK", "N");
    // payments and employer data; the firm's own data from the login context
    const QString ico = TH002.ICO.trimmed();
    r.set("CUCTU1", "21012-7927861");
    r.set("SMER1", "0710");
    r.set("KS1", "7618");
    r.set("CUCTU5", "41013-47623811");
    r.set("SMER5", "0710");
    r.set("VS5", ico);
    r.set("KS5", "8148");
    r.set("CUCTU3", "713-47623811");
    r.set("SMER3", "0710");
    r.set("VS3", ico);
    r.set("KS3", "8148");
    r.set("CUCTU4", "7720-47623811");
    r.set("SMER4", "0710");
    r.set("VS4", ico);
    r.set("KS4", "8148");
    r.set("VS6", ico);
    r.set("CNI", "CZ");
    r.set("NAM", TH002.Nazev.str());
    r.set("CIT", TH002.Misto.str());
    r.set("PNU", TH002.PSC.str());
    // the street splits at its first space into the street and the house number
    const QString ulice = TH002.Ulice.trimmed();
    const qsizetype mezera = ulice.indexOf(QLatin1Char(' '));
    r.set("STR", mezera < 0 ? ulice : ulice.left(mezera));
    r.set("NUM", mezera < 0 ? QString() : ulice.mid(mezera + 1));
    r.set("TYP", "1");
    r.set("UCETTISK", 1);
    const struct { const char* sloupec; const char* sazba; } sazby[] = {
        {"ZP1", "4.5"}, {"ZP2", "9"}, {"SZN1", "0"}, {"SZN2", "2.1"},
        {"SZD1", "6.5"}, {"SZD2", "21.5"}, {"SZZ1", "0"}, {"SZZ2", "1.2"},
        {"PRVNI3DNY", "25"}, {"OSTATNIDNY", "69"}, {"OCR", "69"}, {"MAXDENSAZ", "270"}, {"CASTODB", "1"},
    };
    for (const auto& s : sazby) r.set(s.sloupec, QVariant::fromValue(castka(s.sazba)));
    // The sickness-insurance rates of a new row are those its first period
    // has by law, so that the first load has nothing to correct.
    if (DataModule1) {
        try {
            TM001Rec prvni;
            prvni.SZN1 = r.money(QStringLiteral("SZN1"));
            prvni.SZN2 = r.money(QStringLiteral("SZN2"));
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            NaplnZakonneHodnoty(tr, int(r.integer(QStringLiteral("ROK"))) * 100 + 1, prvni);
            r.set("SZN1", QVariant::fromValue(prvni.SZN1));
            r.set("SZN2", QVariant::fromValue(prvni.SZN2));
        } catch (const std::exception& e) {
            ZapisLog(QStringLiteral("TFormM01.NaplnM001: ") + QString::fromUtf8(e.what()));
        }
    }
    // accounts of the payroll posting
    const struct { const char* sloupec; const char* ucet; } ucty[] = {
        {"UCETPRAC", "331000"}, {"UCETPRACS", "366000"}, {"UCETMZDY", "521000"}, {"UCETMZDYS", "522000"},
        {"UCETPREM", "521100"}, {"UCETPREMS", "522100"}, {"UCETPOJS", "524100"}, {"UCETPOJZ", "524200"},
        {"UCETNAHRADADPN", "521200"}, {"UCETNEDPRIJ", "521000"}, {"UCETDOHODY", "000000"},
        {"UCETDOHODYS", "000000"}, {"UCETMZDYSTO", "523000"}, {"UCET2", "336100"}, {"UCET2S", "336100"},
        {"UCETSOCFI", "000000"}, {"UCET1", "336200"}, {"UCET1S", "336200"}, {"UCETZDRFI", "000000"},
        {"UCET7", "342000"}, {"UCETDAN10", "342100"}, {"UCET6", "325900"}, {"UCETODB", "325910"},
        {"UCETZALOHA", "331000"}, {"UCETPEN", "527000"}, {"UCETPENDAL", "325900"}, {"UCETZIV", "527000"},
        {"UCETZIVDAL", "325900"}, {"UCETDSPOR", "000000"}, {"UCETSTRPAUSAL", "527000"},
        {"UCET5", "336500"}, {"UCET5S", "366500"}, {"UCET6S", "000000"},
    };
    for (const auto& u : ucty) r.set(u.sloupec, u.ucet);
    r.set("ZDRAVPOJA", "N");
    r.set("ROZEX", 0);
    // wage calculation
    r.set("PROCODB", 1);
    for (int i = 1; i <= 10; ++i) r.set(QStringLiteral("UZ%1PR").arg(i), "A");
    r.set("VYP13PLAT", 0);
    // Surcharges: a firm of organisation type below "2" works weekends as its
    // second surcharge, the others pay two overtime rates.
    static const char* const textyA[9] = {"Přesčasy", "So+Ne", "Odprac. svátky", "Práce v noci", "Prostředí",
                                          "Jiné příplatky %", "Jiné příplatky 1", "Jiné příplatky 2",
                                          "Mimořádný příplatek"};
    static const char* const textyB[9] = {"Přesčasy", "Přesčasy", "Odprac. svátky", "Práce v noci", "So+Ne",
                                          "Jiné příplatky %", "Dělená směna", "Jiné příplatky 2",
                                          "Mimořádný příplatek"};
    static const int procentaA[6] = {25, 10, 100, 10, 10, 0};
    static const int procentaB[6] = {25, 50, 100, 20, 25, 0};
    const bool typA = TH002.TypOrg.str() < QLatin1String("2");
    for (int i = 0; i < 9; ++i)
        r.set(QStringLiteral("TEXTP%1").arg(i + 1), QString::fromUtf8(typA ? textyA[i] : textyB[i]));
    for (int i = 0; i < 6; ++i) r.set(QStringLiteral("PRIPL%1PROC").arg(i + 1), typA ? procentaA[i] : procentaB[i]);
    r.set("EVLPOCZNAKU", 4);
    // kept for the wage calculation
    r.set("VYPOCETNEM", "N");
    r.set("MAXDNIOCR", 9);
    r.set("SVOBMAT", 16);
    r.set("SPRAVCEMZDY", 0);
    r.set("ZALOHA", "N");
}

void TFormM01::NaplnM002(ParamRow& r) const
{
    TM002Rec::defaultRow(r);
}

ParamLoad TFormM01::nacteniM001() const
{
    return {.table = "M001",
            .newRow = NewRow::EveryColumn,
            .defaults = [this](ParamRow& r) { NaplnM001(r); },
            .routine = QStringLiteral("TFormM01.NactiM001"),
            .message = kChybaM001};
}

ParamLoad TFormM01::nacteniM002() const
{
    return {.table = "M002",
            .newRow = NewRow::EveryColumn,
            .defaults = [this](ParamRow& r) { NaplnM002(r); },
            .key = "CU",
            .keyValue = TH002.LanCisloPC,
            .routine = QStringLiteral("TFormM01.NactiM002"),
            .message = kChybaM002};
}

// The M001 row into `TM001`, with the processing period and the social rates derived.
void TFormM01::naplnTM001(const ParamRow& radek)
{
    copyRow(radek, TM001Rec::pole(), TM001);
    TM001.ObdobiMzdy = TM001.Rok * 100 + TM001.Mes;
    // The quarter's averages are due only in its first month; the table keeps
    // what the closing wrote.
    if (TM001.Mes != 1 && TM001.Mes != 4 && TM001.Mes != 7 && TM001.Mes != 10) TM001.PrumB = 1;
    if (TM001.EVLpocZnaku < 4) TM001.EVLpocZnaku = 4;
    if (TM001.EVLpocZnaku > 9) TM001.EVLpocZnaku = 9;
    TM001.SazbaSocZam = TM001.SZN1 + TM001.SZD1 + TM001.SZZ1;
    TM001.SazbaSocFir = TM001.SZN2 + TM001.SZD2 + TM001.SZZ2;
    TM001.SZD1A = TM001.SZD1 - Currency::fromInt(3);
    TM001.ObdobiArchivu = TM001.ObdobiMzdy;
}

// The M002 row as read into `TM002`; the archive view starts at the processing period.
void TFormM01::prevezmiM002()
{
    // The row takes the archive period with the next save of the parameter window.
    DatM002.set("MESA", TM001.Mes);
    DatM002.set("ROKA", TM001.Rok);
    copyRow(DatM002, TM002Rec::pole(), TM002);
    TM002.ObdobiP = TM002.RokP * 100 + TM002.MesP;
    TM002.VnSazba = Currency::fromInt(DatM002.integer("VNSAZBA"));
    if (TM002.StrediskaDoch.trimmed().isEmpty() && TH002.CU > 0) TM002.StrediskaDoch = QStringLiteral("9999");
}

bool TFormM01::NactiM001(bool otevrit)
{
    // A payroll password still in clear text becomes its digest before it is read.
    if (otevrit || DatM001.empty()) PrevedHeslaNaOtisky(DataModule1->pFIBDBData, QStringLiteral("M001"), QStringLiteral("HESLOM"));
    if ((otevrit || DatM001.empty()) && !loadParamRow(*TransM01, nacteniM001(), DatM001)) return false;
    naplnTM001(DatM001);
    poNacteniM001();
    return true;
}

bool TFormM01::NactiM002(bool otevrit)
{
    if ((otevrit || DatM002.empty() || DatM002.integer("CU") != TH002.LanCisloPC)
        && !loadParamRow(*TransM01, nacteniM002(), DatM002))
        return false;
    prevezmiM002();
    return true;
}

// Both rows in one transaction; then each as NactiM001 and NactiM002 take it,
// in their order. A payroll password still in clear text becomes its digest
// (in a transaction of the turning's own, as NactiM001 turns it) and the row is
// read again; only the check for one runs in the load's transaction. A new row
// of M002 takes its period from M001, so the record follows the M001 row
// before M002 is read, as when each row had its own load.
bool TFormM01::NactiParametry()
{
    ParamLoad m001 = nacteniM001();
    m001.afterRead = [](db::Transaction& tr, ParamRow& radek) {
        const QString tabulka = QStringLiteral("M001"), sloupec = QStringLiteral("HESLOM");
        if (MaHeslaKPrevodu(tr, tabulka, sloupec) && PrevedHeslaNaOtisky(DataModule1->pFIBDBData, tabulka, sloupec) > 0)
            radek = readOrInsertRow(tr, {.table = "M001", .newRow = NewRow::EveryColumn});
        naplnTM001(radek);
    };
    const ParamLoad m002 = nacteniM002();
    ParamRow radekM001, radekM002;
    int chybny = -1;
    // Whoever asks for the reading, the records count as loaded: their readers
    // do not load them again (and a reader within the reading does not start one).
    OznacParametry(true);
    if (!nactiRadky({{m001, radekM001}, {m002, radekM002}}, chybny)) return false;
    // TM001 took the row as it was read (above).
    DatM001 = std::move(radekM001);
    DatM002 = std::move(radekM002);
    poNacteniM001();
    prevezmiM002();
    return true;
}

void TFormM01::poNacteniM001()
{
    NaplnDnyM001(TM001.Mes, 1);
    // The sickness-insurance rates follow the period; a rate the row holds
    // otherwise is written back, so that the row and the payroll agree.
    const Currency szn1 = TM001.SZN1, szn2 = TM001.SZN2;
    NaplnPodleObdobi();
    if ((TM001.SZN1 != szn1 || TM001.SZN2 != szn2) && !DatM001.empty() && DataModule1) {
        ParamRow sazby;
        sazby.addColumn(QStringLiteral("SZN1"), QVariant::fromValue(TM001.SZN1));
        sazby.addColumn(QStringLiteral("SZN2"), QVariant::fromValue(TM001.SZN2));
        db::Transaction rok(DataModule1->pFIBDBData);
        TProvadecUkonu provadec(rok);
        TUkonKnihy u;
        u.zmena = QStringLiteral("Sazba nemocenského pojištění");
        u.popis = QStringLiteral("Mzdy - sazby nemocenského pojištění podle období");
        u.klice = QString::number(TM001.Mes);
        u.rutina = QStringLiteral("TFormM01.NactiM001");
        u.zprava = QStringLiteral("Sazbu nemocenského pojištění se nepodařilo zapsat !");
        const QVariant mes = DatM001.value(QStringLiteral("MES"));
        u.prace = [&](TTransakceKnihy& t) { updateRow(t.rok, "M001", "MES", mes, sazby); };
        // A failed write is corrected again at the next load.
        if (provadec.Proved(u, QStringLiteral("M001")).hotovo()) {
            DatM001.set(QStringLiteral("SZN1"), QVariant::fromValue(TM001.SZN1));
            DatM001.set(QStringLiteral("SZN2"), QVariant::fromValue(TM001.SZN2));
        }
    }
    TM001.SazbaSocZam = TM001.SZN1 + TM001.SZD1 + TM001.SZZ1;
    TM001.SazbaSocFir = TM001.SZN2 + TM001.SZD2 + TM001.SZZ2;
    // The deduction types of the pension and the life insurance; the last
    // row of each flag wins.
    try {
        MemTable* mc07 = nullptr;
        QString klice;
        NastavCis(QStringLiteral("MC07"), mc07, klice);
        if (mc07 && mc07->isActive()) {
            for (mc07->First(); !mc07->Eof(); mc07->Next()) {
                const QString priznak = mc07->FieldByName(QStringLiteral("PRIZNAK")).AsString().trimmed();
                const QString typ = mc07->FieldByName(QStringLiteral("TYP")).AsString().trimmed().left(2);
                if (priznak == QLatin1String("P")) TM001.TypSrazkyP = typ;
                else if (priznak == QLatin1String("Z")) TM001.TypSrazkyZ = typ;
            }
        }
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormM01.NactiM001 (MC07): ") + QString::fromUtf8(e.what()));
    }
}

void TFormM01::NaplnDnyM001(int mes, int zpus)
{
    int dnu = 0, pracDnu = 0, volnych = 0;
    if (!DataModule1) return;
    try {
        // The month's row of the calendar: its day counts, false when the month is missing.
        const auto nactiMesic = [mes, &dnu, &pracDnu, &volnych] {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            db::Query q(tr, QStringLiteral("select * from MC01\n where Mesic = :Mesic"));
            q.ParamByName(QStringLiteral("Mesic")).setInteger(mes);
            q.ExecQuery();
            if (q.Eof()) return false;
            dnu = int(q.FieldByName(QStringLiteral("POCETDNU")).AsInteger());
            pracDnu = int(q.FieldByName(QStringLiteral("POCETPRACDNU")).AsInteger());
            volnych = int(q.FieldByName(QStringLiteral("POCETVOLNYCHDNU")).AsInteger());
            return true;
        };
        bool nalezen = nactiMesic();
        // A month missing from the calendar brings the payroll year's template first.
        if (!nalezen) {
            const int rok = TM001.Rok > 0 ? TM001.Rok : RokFirmyNebo(2019);
            NactiVzorCiselniku(QStringLiteral("MC01"), SlozkaVzoru() + SouborVzoruMezd(QStringLiteral("MC01"), rok));
            if (MC01.isActive()) NactiCis(MC01, QStringLiteral("MC01"), QStringLiteral("MESIC"));
            nalezen = nactiMesic();
        }
        ChybiMesicKalendare = nalezen ? 0 : mes;
    } catch (const std::exception& e) {
        ChybiMesicKalendare = mes;
        ZapisLog(QStringLiteral("TFormM01.NaplnDnyM001: ") + QString::fromUtf8(e.what()));
    }
    const int svatku = dnu - pracDnu - volnych, pracDnuTP = dnu - volnych;
    if (zpus == 1) {
        TM001.DnuMes = dnu;
        TM001.PracDnuMes = pracDnu;
        TM001.VolnychMes = volnych;
        TM001.SvatkuMes = svatku;
        TM001.PracDnuTPMes = pracDnuTP;
    } else if (zpus == 2) {
        TM002.Dnu = int16_t(dnu);
        TM002.PracDnu = int16_t(pracDnu);
        TM002.Volnych = int16_t(volnych);
        TM002.Svatku = int16_t(svatku);
        TM002.PracDnuTP = int16_t(pracDnuTP);
    }
}

void TFormM01::NaplnPodleObdobi()
{
    ChybiZakonneHodnoty.clear();
    if (!DataModule1) return;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        ChybiZakonneHodnoty = NaplnZakonneHodnoty(tr, TM001.ObdobiMzdy, TM001);
    } catch (const std::exception& e) {
        // A database without the table knows no value of any period.
        ChybiZakonneHodnoty = VynulujZakonneHodnoty(TM001);
        ZapisLog(QStringLiteral("TFormM01.NaplnPodleObdobi: ") + QString::fromUtf8(e.what()));
    }
    if (!ChybiZakonneHodnoty.isEmpty())
        ZapisLog(ZpravaChybejicichHodnot(TM001.ObdobiMzdy, ChybiZakonneHodnoty).replace(QLatin1Char('\r'), QLatin1Char(' ')));
}

TVysledekUkonu TFormM01::ZapisM001(const QVariant& mesNacteny, const ParamRow& m001)
{
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = parametrym::ZapisRadekM001(provadec, mesNacteny, m001);
    NactiM001(true);
    return v;
}

TVysledekUkonu TFormM01::ZapisM002(const ParamRow& m002)
{
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = parametrym::ZapisRadekM002(provadec, TH002.LanCisloPC, m002);
    NactiM002(true);
    return v;
}

void TFormM01::UlozHesloMezd(const QString& napsane)
{
    const QString otisk = UlozOtiskHesla(DataModule1->pFIBDBData, QStringLiteral("M001"), QStringLiteral("HESLOM"), napsane);
    DatM001.set(QStringLiteral("HESLOM"), otisk);
    TM001.HesloM = otisk;
}

bool TFormM01::HesloMezdSouhlasi(const QString& napsane) const { return HesloSouhlasi(napsane, TM001.HesloM); }

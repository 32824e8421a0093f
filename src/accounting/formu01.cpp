#include "accounting/formu01.h"
#include "shared/tu001.h"
#include "platform/db/database.h"
#include "shared/ciselniky.h"
#include "shared/datamodule1.h"
#include "shared/formh02.h"
#include "shared/paramrow.h"
#include "shared/th002.h"

TFormU01* FormU01 = nullptr;

TFormU01::TFormU01(QObject* parent)
    : TModulForma(Databaze::Firma, {QStringLiteral("Načítám nastavení (U)"), QStringLiteral("účetnictví"), true, QStringLiteral("U")}, parent)
{
    if (!FormU01) FormU01 = this;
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
}

TFormU01::~TFormU01()
{
    if (FormU01 == this) FormU01 = nullptr;
}

bool TFormU01::NactiU001(bool otevrit)
{
    if (!otevrit && nactenoU001_) return true;
    ParamRow radek;
    nactenoU001_ = loadParamRow(*TransU01,
                                {.table = "U001",
                                 .defaults = NaplnU001,
                                 .routine = QStringLiteral("TFormU01.NactiU001"),
                                 .message = QStringLiteral("Nelze otevřít tabulku nastavení modulu účetnictví (U001)")},
                                radek);
    if (nactenoU001_) NaplnTU001(radek, TU001);
    return nactenoU001_;
}

bool TFormU01::NactiU002(bool otevrit)
{
    if (!otevrit && nactenoU002_) return true;
    ParamRow radek;
    nactenoU002_ = loadParamRow(*TransU01,
                                {.table = "U002",
                                 .defaults = NaplnU002,
                                 .key = "CU",
                                 .keyValue = TH002.LanCisloPC,
                                 .routine = QStringLiteral("TFormU01.NactiU002"),
                                 .message = QStringLiteral("Nelze otevřít tabulku nastavení modulu účetnictví (U002)")},
                                radek);
    if (nactenoU002_) NaplnTU002(radek, TU002);
    return nactenoU002_;
}

bool TFormU01::NactiParametry() { return NactiU001(true) && NactiU002(true); }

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

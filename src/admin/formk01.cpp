#include "admin/formk01.h"
#include <stdexcept>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/text/tajemstvi.h"
#include "shared/context/th002.h"

TK001Rec TK001;
TFormK01* FormK01 = nullptr;

const std::vector<RecordField<TK001Rec>>& TK001Rec::pole()
{
    static const std::vector<RecordField<TK001Rec>> p = {
        {"KnihaDoP", &TK001Rec::KnihaDoP},
        {"KnihaOdP", &TK001Rec::KnihaOdP},
        {"TiskSazby", &TK001Rec::TiskSazby},
        {"Zpusob", &TK001Rec::Zpusob},
        {"Misto", &TK001Rec::Misto, 40},
        {"KnihaPokl", &TK001Rec::KnihaPokl},
        {"DP_CestPrik", &TK001Rec::DP_CestPrik, 2},
        {"ZaokrCest", &TK001Rec::ZaokrCest},
        {"SMTP_host", &TK001Rec::SMTP_host, 40},
        {"SMTP_user", &TK001Rec::SMTP_user, 40},
        {"SMTP_pasw", &TK001Rec::SMTP_pasw, 40},
        {"SMTP_port", &TK001Rec::SMTP_port, 10},
        {"SMTP_mail", &TK001Rec::SMTP_mail, 50},
        {"SMTP_name", &TK001Rec::SMTP_name, 50},
    };
    return p;
}

TFormK01::TFormK01(QObject* parent)
    : TModulForma(Databaze::Firma, {QStringLiteral("Načítám nastavení (K)"), QStringLiteral("kancelář"), false, QStringLiteral("K")}, parent)
{
    if (!FormK01) FormK01 = this;
}

TFormK01::~TFormK01()
{
    if (FormK01 == this) FormK01 = nullptr;
}

bool TFormK01::NactiParametry() { return NactiK001(true); }

void TFormK01::NaplnK001(ParamRow& r) const
{
    r.set("KNIHADOP", 1);
    r.set("KNIHAODP", 1);
    r.set("TISKSAZBY", 1);
    r.set("ZPUSOB", 2);
    r.set("MISTO", TH002.Misto.str());
    r.set("KNIHAPOKL", 1);
    r.set("DP_CESTPRIK", "59");
    r.set("ZAOKRCEST", 0);
}

bool TFormK01::NactiK001(bool otevrit)
{
    if ((otevrit || DatK001.empty())
        && !loadParamRow(*TransK01,
                         {.table = "K001",
                          .newRow = NewRow::EveryColumn,
                          .defaults = [this](ParamRow& r) { NaplnK001(r); },
                          .routine = QStringLiteral("TFormK01.NactiK001"),
                          .message = QStringLiteral("Nelze otevřít tabulku nastavení modulu kancelář (K001)")},
                         DatK001))
        return false;
    copyRow(DatK001, TK001Rec::pole(), TK001);
    // The password is kept sealed under the installation's key (or, from
    // before, in clear): the record holds its text.
    const QString ulozene = DatK001.text("SMTP_PASW");
    TK001.SMTP_pasw = ulozene.isEmpty() ? QString()
                                        : OtevriHeslo(ulozene, QStringLiteral("SMTP_pasw v tabulce K001")).left(40);
    // A workstation without its own SMTP server sends mail through the office
    // module's; the login context cuts the values to its own widths.
    if (TH002.SMTP_host.trimmed().isEmpty() && !DatK001.text("SMTP_HOST").trimmed().isEmpty()) {
        TH002.SMTP_host = DatK001.text("SMTP_HOST");
        TH002.SMTP_user = DatK001.text("SMTP_USER");
        TH002.SMTP_pasw = TK001.SMTP_pasw;
        TH002.SMTP_port = DatK001.text("SMTP_PORT");
        TH002.SMTP_mail = DatK001.text("SMTP_MAIL");
        TH002.SMTP_name = DatK001.text("SMTP_NAME");
    }
    return true;
}

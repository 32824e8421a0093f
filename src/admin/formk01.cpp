#include "admin/formk01.h"
#include <stdexcept>
#include "admin/sluzbak01.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/text/tajemstvi.h"
#include "shared/context/th002.h"

TK001Rec TK001;
TFormK01* FormK01 = nullptr;

PARAM_RECORD(TK001Rec, TK001_SLOUPCE)

TFormK01::TFormK01(QObject* parent)
    : TModulForma(Databaze::Firma, {QStringLiteral("Načítám nastavení (K)"), QStringLiteral("kancelář"), false, QStringLiteral("K")}, parent)
{
    if (!FormK01) FormK01 = this;
    pridejRadekParametru("K001");
    pridejCiselnik(KC06, QStringLiteral("VOZIDLO"), false);
    pridejCiselnik(KC07, QStringLiteral("KAM"), false);
    pridejCiselnik(KC08, QStringLiteral("UCEL"), false);
    pridejCiselnik(KC09, QStringLiteral("DATUMOD"), false);
}

TFormK01::~TFormK01()
{
    if (FormK01 == this) FormK01 = nullptr;
}

bool TFormK01::NactiParametry() { return NactiK001(true); }

void TFormK01::NaplnK001(ParamRow& r) const
{
    TK001Rec::defaultRow(r);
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

TVysledekUkonu TFormK01::ZapisK001(const ParamRow& k001)
{
    // The row is found by the book of received post it was read with.
    const QVariant kniha = DatK001.value(QStringLiteral("KNIHADOP"));
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = parametryk::ZapisK001(provadec, kniha, k001);
    NactiK001(true);
    return v;
}

/*
 * Adds e-mailing, file export and the electronic exchange of the current order to the order list
 * form. A handler takes the order number from the list cursor and stops at 0, then leaves the real
 * work to the objv functions and reports the outcome. E-mail and exchange change what the list
 * shows, so they reopen it and find the order again by its number; exports leave the list alone
 * and only remember the chosen file for next time. What the menu offers is worked out anew each
 * time it opens, except for the visibility of the two exchange entries.
 */
#include "stock/objednavkyv/forms32_prikazy.h"
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include "books/seznamknihy.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include <utility>
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "books/dotazyoknem.h"
#include "stock/objednavkyv/emailobjv.h"
#include "stock/objednavkyv/exportobjv.h"
#include "stock/objednavkyv/forms32.h"
#include "stock/objednavkyv/vymenaobjv.h"
#include "shared/startup/formh02.h"

namespace objv = stock::objednavkyv;

namespace {

// The order under the list cursor; 0 while an order is entered or there is none.
int64_t aktualniObjednavkaOD(TFormS32& k)
{
    if (k.bF2 || k.bF9 || !k.pFIBDataSet1->Active() || k.pFIBDataSet1->current() < 0) return 0;
    return k.pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).trimmed().toLongLong();
}

// The file chosen in the save dialog: the user's last folder under `klic`,
// else the work folder, with the order's own file name.
QString souborOD(const char* klic, int64_t cislo, const QString& pripona, const QString& titulek, const QString& filtr)
{
    // The stored value is a whole file path, of which only the folder is reused: "D:/export/a.csv"
    // gives "D:/export", and the file name is built anew from the order number.
    const QString posledni = VratParam(TH002.CU, QLatin1String(klic)).trimmed();
    const QString slozka = posledni.isEmpty() ? DataModule1->workDir : QFileInfo(posledni).absolutePath();
    return ui::ChooseFile(titulek, QDir(slozka).filePath(objv::NazevSouboruObjednavkyV(cislo, pripona)), filtr, true);
}

// One path serves both formats; `xls` picks the writer, the dialog texts and the parameter key.
void exportOD(TFormS32& k, bool xls)
{
    const int64_t cislo = aktualniObjednavkaOD(k);
    if (cislo <= 0) return;
    // Separate keys let each format remember its own last folder.
    const char* klic = xls ? "XLSOBJDOD" : "CSVOBJDOD";
    const QString soubor = xls ? souborOD(klic, cislo, QStringLiteral(".xlsx"), QStringLiteral("Uložit do Excelu"),
                                          QStringLiteral("Sešit Excel (*.xlsx)"))
                               : souborOD(klic, cislo, QStringLiteral(".csv"), QStringLiteral("Uložit do CSV souboru"),
                                          QStringLiteral("CSV soubor (*.csv)"));
    // An empty name means no file was chosen, so nothing is written and the remembered path stays.
    if (soubor.isEmpty()) return;
    QString chyba;
    bool ok = false;
    try {
        // A writer can fail by returning false with a text in `chyba` or by throwing; the catch
        // block puts the exception's text there too, so both end in the same message below.
        ok = xls ? objv::ZapisXlsObjednavkyV(cislo, soubor, &chyba) : objv::ZapisCsvObjednavkyV(cislo, soubor, &chyba);
    } catch (const std::exception& e) {
        chyba = QString::fromUtf8(e.what());
    }
    if (!ok) {
        ZapisLog(QStringLiteral("TFormS32.export: ") + chyba);
        TDotazyOknem().Oznameni(QStringLiteral("Soubor ") + soubor + QStringLiteral(" nelze zapsat !\n") + chyba);
        return;
    }
    // Stored only after a successful write, so a path that could not be written is not proposed
    // next time.
    ZapisParam(TH002.CU, QLatin1String(klic), soubor);
}

// The workbook goes to the one supplier the firm names in its value
// "OBJVXLSDOD" (a word of the supplier's name; "*" for every order).
QString slovoXlsOD() { return VratParam(VlastnikInstalace, QStringLiteral("OBJVXLSDOD")).trimmed(); }

// Decides only whether the workbook entry is shown. Both sides are upper-cased, so the word "alfa"
// matches a supplier named "Alfa Trade".
bool viditelneXlsOD(TFormS32& k)
{
    const QString slovo = slovoXlsOD().toUpper();
    // Tested before the list is looked at, so "*" shows the entry even when there is no current
    // order.
    if (slovo == QLatin1String("*")) return true;
    // The empty word has to be ruled out here, because contains() with an empty string is true for
    // any name.
    if (slovo.isEmpty() || !k.pFIBDataSet1->Active() || k.pFIBDataSet1->current() < 0) return false;
    return k.pFIBDataSet1->FieldText(QStringLiteral("NAZEVDO")).toUpper().contains(slovo);
}

// "Odeslat e-mail": the current order's PDF to its supplier; the list is
// read again for the order's new state text.
void emailOD(TFormS32& k)
{
    const int64_t cislo = aktualniObjednavkaOD(k);
    if (cislo <= 0) return;
    // The supplier's name is read from the same row as the number, before the list is reopened.
    const QString dodavatel = k.pFIBDataSet1->FieldText(QStringLiteral("NAZEVDO")).trimmed();
    TDotazyOknem dotazy;
    // Any result other than Odeslano ends the command without reading the list again.
    if (objv::OdesliEmailObjV(cislo, dodavatel, dotazy) != objv::VysledekEmailuV::Odeslano) return;
    k.OpenDS1();
    k.pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {QString::number(cislo)});
}

// "Odeslat objednávku" and "Zjistit stav objednávky": the current order
// through its supplier's order service; the list read again for its new state.
void vymenaOD(TFormS32& k, objv::UkonVymenyV ukon)
{
    // Whether the order has been sent already steers both commands: sending again needs a
    // confirmation, while asking for the state requires an earlier sending. If that check throws,
    // the command ends before anything is exchanged.
    const int64_t cislo = aktualniObjednavkaOD(k);
    if (cislo <= 0) return;
    TDotazyOknem dotazy;
    const QString c = QString::number(cislo);
    bool odeslana = false;
    try {
        odeslana = objv::OdeslanaElektronickyV(cislo);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        dotazy.Oznameni(QString::fromUtf8(e.what()));
        return;
    }
    const bool odeslat = ukon == objv::UkonVymenyV::Odeslat;
    if (odeslat) {
        // The F2 right on S043 is required for sending only; a state query goes on without it.
        if (FormH02 && !FormH02->PravoTab(QStringLiteral("S043"), QStringLiteral("F2"))) {
            dotazy.Oznameni(QStringLiteral("Nemáte oprávnění pro zápis objednávek !"));
            return;
        }
        if (odeslana && !dotazy.Otazka(QStringLiteral("Objednávka již byla odeslána \rOpravdu chcete znovu odeslat objednávku ?"), false))
            return;
    } else if (!odeslana) {
        dotazy.Oznameni(QStringLiteral("Objednávka dosud nebyla odeslána !\rNení možné dotazovat stav objednávky !"));
        return;
    }
    const int kod = objv::VymenObjednavkuV(cislo, ukon, true, dotazy);
    // The list is read again for every result code, before the closing message, so the user sees
    // the message over the refreshed list.
    k.OpenDS1();
    k.pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {c});
    // Two codes get a message here; with any other code the function ends silently.
    if (kod == objv::VymenaHotovo)
        dotazy.Oznameni(odeslat ? QStringLiteral("Objednávka ") + c + QStringLiteral(" byla odeslána !")
                                : QStringLiteral("Byl zjištěn aktuální stav objednávky ") + c + QStringLiteral(" !"));
    else if (kod == objv::VymenaNedorucena)
        dotazy.Oznameni((odeslat ? QStringLiteral("Při odeslání objednávky ") : QStringLiteral("Při zjišťování stavu objednávky "))
                        + c + QStringLiteral(" došlo k chybě !"));
}

} // namespace

// A form without the button is left as it is; otherwise the button is enabled for good, and
// emailOD itself checks on each click whether there is an order to send.
void PridejEmailS32(TFormS32& k)
{
    if (!k.btnEmail) return;
    k.btnEmail->setEnabled(true);
    QObject::connect(k.btnEmail, &QPushButton::clicked, &k, [&k] { emailOD(k); });
}

// The handlers look up the current order when clicked, so one set of actions serves whichever
// order the cursor is on. Call it once for a menu, as every call adds the four entries again.
void PridejExportyS32(TFormS32& k, QMenu* menu)
{
    if (!menu) return;
    QAction* xls = menu->addAction(QStringLiteral("Export objednávky - XLS pro "));
    xls->setObjectName(QStringLiteral("mnuF8_A31"));
    QObject::connect(xls, &QAction::triggered, &k, [&k] { exportOD(k, true); });
    QAction* csv = menu->addAction(QStringLiteral("Export objednávky - CSV"));
    csv->setObjectName(QStringLiteral("mnuF8_A32"));
    QObject::connect(csv, &QAction::triggered, &k, [&k] { exportOD(k, false); });
    // The supplier's own order service is offered where the installation
    // orders by the replenishment proposal.
    QAction* odeslat = menu->addAction(QStringLiteral("Odeslat objednávku"));
    odeslat->setObjectName(QStringLiteral("mnuF8_A39"));
    // Visibility is set once, when the menu is built; opening the menu later changes only whether
    // the entry is enabled.
    odeslat->setVisible(Volby.NavrhZasob);
    QObject::connect(odeslat, &QAction::triggered, &k, [&k] { vymenaOD(k, objv::UkonVymenyV::Odeslat); });
    QAction* stav = menu->addAction(QStringLiteral("Zjistit stav objednávky"));
    stav->setObjectName(QStringLiteral("mnuF8_A391"));
    stav->setVisible(Volby.NavrhZasob);
    QObject::connect(stav, &QAction::triggered, &k, [&k] { vymenaOD(k, objv::UkonVymenyV::ZjistitStav); });
    QObject::connect(menu, &QMenu::aboutToShow, &k, [&k, xls, csv, odeslat, stav] {
        const QString slovo = slovoXlsOD();
        // The supplier word completes the label, so "Alfa" gives "Export objednávky - XLS pro
        // Alfa"; with "*" nothing is added after "pro".
        xls->setText(QStringLiteral("Export objednávky - XLS pro ") + (slovo == QLatin1String("*") ? QString() : slovo));
        xls->setVisible(viditelneXlsOD(k));
        // Visible and enabled are separate matters: with "*" the workbook entry is shown but stays
        // grey while an order is being entered or none is selected.
        const bool lze = aktualniObjednavkaOD(k) > 0;
        xls->setEnabled(lze);
        csv->setEnabled(lze);
        odeslat->setEnabled(lze);
        stav->setEnabled(lze);
    });
}

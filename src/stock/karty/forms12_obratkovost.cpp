// The turnover-rate evaluation of the stock-card book: its dialog, the rows
// of the items whose rate lies in the band, their printout, and the chosen
// items marked in the items book.
#include <QCheckBox>
#include <QSpinBox>
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/journal/log.h"
#include "shared/printing/tisk.h"
#include "stock/karty/forms12.h"
#include "stock/karty/formsen.h"
#include "stock/polozky/forms11.h"
#include "platform/programtime.h"

void TFormS12::NaplnObratkovost(int zpus, const QString& sablona, bool& konecTisk)
{
    konecTisk = true;
    TFormSEN d(!f5key.isEmpty(), this);
    d.Predvolby(programtime::today());
    stock::VolbyObratkovosti v;
    for (;;) {
        if (SpustDialog(d) != QDialog::Accepted) return;
        QString chyba = d.volby(v);
        if (chyba.isEmpty()) chyba = stock::KontrolaObratkovosti(v);
        if (chyba.isEmpty()) break;
        // Said, and the dialog again with what was typed.
        ui::ShowMessage(chyba);
    }
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        stock::NaplnObratkovost(tr, v, QSet<QString>(f5key.cbegin(), f5key.cend()), DatA81);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QStringLiteral("Vyhodnocení obrátkovosti zásob se nepodařilo !\n") + QString::fromUtf8(e.what()));
        return;
    }
    const QStringList polozky = d.CheckBox1->isChecked() ? stock::PolozkyObratkovosti(DatA81) : QStringList();
    TiskovaUloha uloha;
    uloha.nazev = sablona;
    uloha.parametry = QStringList{sablona, TH002.Nazev.str()} + stock::ParametryObratkovosti(v);
    uloha.radky = &DatA81;
    if (TFormTD1* td = VratFormTD1(); td && td->SpinEditKopie) uloha.kopie = td->SpinEditKopie->value();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
    // The chosen items become the marks of the items book, shown alone.
    if (!polozky.isEmpty()) OznacPolozkyKaret(polozky);
}

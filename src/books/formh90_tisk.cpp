// The book's print hook (F6) and the settings it keeps per book: the reports of
// the table, the print dialog, the descendant's data preparation and the report
// run; the grids' background colour.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QSpinBox>
#include <QTableView>
#include "books/formh90.h"
#include "books/formhd6.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "books/pametdefinic.h"
#include "shared/startup/formh02.h"
#include "shared/dialogs/formtd1.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/printing/predlohy.h"
#include "shared/context/th002.h"
#include "shared/records/ts002.h"

void TFormH90::F6Init(const QString& tabulka, TPoleTisku& pole, int& pocet, int max)
{
    pocet = 0;
    if (!DataModule1 || !DataModule1->pFIBDBSys.connected()) return;
    try {
        // The report list of the book, as the shared routine reads it, but
        // kept while no definition changes.
        const auto r = CtiDefinice(DataModule1->pFIBDBSys,
                                   QStringLiteral("SELECT * FROM HCF6 WHERE (TABULKA = :TABULKA AND PORADI>0) ORDER BY PORADI"),
                                   {{QStringLiteral("TABULKA"), tabulka}});
        const int nazev = r->sloupec(QStringLiteral("NAZEV")), popis = r->sloupec(QStringLiteral("POPIS"));
        const int kapacita = std::min(max, MaxTiskIndex);
        // Rows beyond the places of the list are left out.
        for (int i = 0; i < r->radku() && pocet <= kapacita; ++i) {
            TPolozkaTisku& p = pole[size_t(pocet)];
            p.NAZEV = r->text(i, nazev).trimmed();
            p.POPIS = r->text(i, popis).trimmed();
            ++pocet;
        }
    } catch (const std::exception& e) {
        errText = QString::fromUtf8(e.what());
        ZapisLog(errText);
    }
}

void TFormH90::btnF6Click(QObject*)
{
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F6"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro tisk !"));
        SetFocus1();
        return;
    }
    // A descendant sets the address and subject of its report's e-mail itself.
    TS002.MailAdr.clear();
    TS002.Predmet.clear();
    TFormTD1* d = VratFormTD1();
    d->NaplnSeznam(f6param, f6pocet);
    d->setWindowTitle(zahlaviTisku.str());
    int cislo = 0;
    NastavCisloSest(cislo);
    d->csestavy = cislo;
    // The dialog is modal: the book's own keys stay out of the way while it is up.
    int zpus = SpustDialog(*d);
    if (d->csestavy < 0 || d->csestavy >= f6pocet) zpus = TiskZadny;
    if (zpus > 20) {
        const TPolozkaTisku& p = f6param[size_t(d->csestavy)];
        TiskovaUloha uloha;
        uloha.nazev = p.NAZEV.str();
        uloha.parametry = {p.NAZEV.str(), TH002.Nazev.str()};
        uloha.zdrojDat = pFIBDataSet1;
        uloha.kopie = d->SpinEditKopie->value();
        uloha.odStranky = d->SpinEditOd->value();
        uloha.doStranky = d->SpinEditDo->value();
        uloha.jedenZaznam = false;
        uloha.mailAdresa = d->Edit2->text();
        uloha.mailPredmet = d->Edit3->text();
        uloha.tiskarna = AktualniTiskarna();
        konecTisk = false;
        ulohaTisku = uloha;
        PripravDataTisk(zpus, uloha.nazev, konecTisk);
        if (!konecTisk) SpustSestavu(uloha, zpus);
    }
    SetFocus1();
}

bool TFormH90::SestavaNactiPredlohu(SestavaPredlohy& sestava)
{
    return NactiPredlohu(sestava);
}

bool TFormH90::SestavaUlozPredlohu(SestavaPredlohy& sestava)
{
    return UlozPredlohu(sestava);
}

void TFormH90::NactiBarvuPozadi(const QString& t)
{
    if (t.isEmpty()) {
        barvaPoz = BarvaPozadiKnihy;
    } else {
        bool ok = false;
        const int v = t.trimmed().toInt(&ok);
        barvaPoz = ok ? v : -1;
    }
    // A colour number holds red in its low byte, then green and blue.
    QPalette p = DBGrid1->palette();
    if (barvaPoz < 0)
        p.setColor(QPalette::Base, QApplication::palette(DBGrid1).color(QPalette::Base));
    else
        p.setColor(QPalette::Base, QColor(barvaPoz & 0xFF, (barvaPoz >> 8) & 0xFF, (barvaPoz >> 16) & 0xFF));
    DBGrid1->setPalette(p);
}

void TFormH90::btnCF10Click(QObject*)
{
    // "Nastavení knihy" edits these settings; its closing sends message 2025
    // and the book reads them again.
    OtevriNastaveniKnihy(this);
}

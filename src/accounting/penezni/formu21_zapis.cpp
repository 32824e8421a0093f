// The cash journal's document as it is written, its checks before the
// write and the piece of work the book's runner carries out.
#include "accounting/penezni/formu21.h"
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QUuid>
#include <QVBoxLayout>
#include "accounting/formu01_parametry.h"
#include "books/dotazyoknem.h"
#include "books/formc01.h"
#include "accounting/formu01.h"
#include "shared/context/zpravy.h"
#include "shared/context/hlavniokno.h"
#include "shared/dialogs/statusbar.h"
#include "accounting/pokladny/bufferypokladny.h"
#include "books/seznamknihy.h"
#include "books/vyber.h"
#include "platform/format.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/parametry.h"
#include "shared/records/tu001.h"
#include "platform/programtime.h"

// posliRadek comes first, and the lines are read from U042 only after it. The result is a copy:
// later edits of hlava or of the buffer do not reach a document already handed out.
penez::Doklad TFormU21::Doklad()
{
    posliRadek();
    penez::Doklad d;
    d.hlava = hlava;
    d.radky = penezd::RadkyZBufferu(U042);
    return d;
}

// An early return leaves chybaZap set, since it is raised before the first test and this method
// does not lower it. The inherited check at the end is reached only when Kontrola found no fault.
void TFormU21::KontrolaPredZap()
{
    chybaZap = true;
    if (!porizuje()) return;
    if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget()); e && e->parentWidget() == TabList2)
        if (!hlavaOpustena(e)) return;
    if (bF9 && chybaNacteni) {
        ui::ShowMessage(QString::fromUtf8("Doklad nebyl načten celý, nelze jej opravit !"));
        return;
    }
    const penez::Doklad d = Doklad();
    TDotazyOknem dotazy;
    penezd::ChybaKontroly ch;
    try {
        ch = penezd::Kontrola(DataModule1->pFIBDBData, d, TU001.Rok, dotazy);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (ch) {
        if (ch.radek >= 0 && ch.radek < ModelU042->rowCount()) {
            // ch.radek counts from 0 and record numbers from 1, so a fault with radek 2 selects
            // record 3 and row 2 of the model. The max with 0 keeps a negative column out of the
            // index.
            U042.setRecNo(ch.radek + 1);
            DBGrid41->setFocus();
            DBGrid41->setCurrentIndex(ModelU042->index(ch.radek, std::max(0, ModelU042->columnOf(ch.pole))));
        } else if (ch.pole == QLatin1String("KOD")) {
            EditKod->setFocus();
        } else if (ch.pole == QLatin1String("OBDOBI")) {
            EditObdobi->setFocus();
        } else if (ch.pole == QLatin1String("DATUM")) {
            EditDatum->setFocus();
        } else if (ch.pole == QLatin1String("KONTRSTAV")) {
            EditKontrStav->setFocus();
        }
        // Kontrola returns an empty text when the user declined the question about the control
        // balance; a second message would only repeat what was just answered.
        if (!ch.zprava.isEmpty()) ui::ShowMessage(ch.zprava);
        return;
    }
    TFormH90::KontrolaPredZap();
}

void TFormU21::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    // Stays false until the work below has run through, so a caller can tell a finished write from
    // a refused one.
    dokoncit = false;
    const penez::Doklad d = Doklad();
    const bool nova = bF2;
    TUkonKnihy zapis = penezd::UkonZapisu(d, nova, TH002.CU, TSluzbaKnihy::DalsiRokOtevren(TU001.Rok), zapsano_);
    zapis.popis = u.popis.isEmpty() ? zapis.popis : u.popis;
    zapis.seznam = u.seznam;
    // The lines about to be written are kept as the last document's copy.
    if (!U042.saveToFile(QFileInfo(autoSaveFName).path() + QStringLiteral("/U042A.DAT")))
        ZapisLog(QStringLiteral("TFormU21: nelze uložit U042A.DAT"));
    // The document's own work runs first: zapsano_.vypis is filled there, and klic3 is built from
    // it. If it throws, dokoncit, zapsanoDoklad_ and the keys stay as they were. The lambda refers
    // to this window and to the caller's dokoncit, so both must outlive it.
    zapis.prace = [this, prace = std::move(zapis.prace), &dokoncit, kod = d.hlava.kod, typ = d.hlava.typ](TTransakceKnihy& t) {
        prace(t);
        dokoncit = true;
        zapsanoDoklad_ = true;
        klic1 = QString(typ);
        klic2 = QString::number(kod);
        klic3 = QString::number(zapsano_.vypis);
    };
    u = std::move(zapis);
}

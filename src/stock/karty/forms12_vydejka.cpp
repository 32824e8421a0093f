// The stock-card book's issue note of the action menu: the marked cards (or
// the current one) each with the quantity the user gives, the head in the
// dialog "Vystavení výdejního listu", then printed on A4 or on the receipt
// printer. The note is a printout; nothing is written. And the chart of the
// current card's movements by month.
#include <QAction>
#include <QDateTime>
#include <QInputDialog>
#include <QMenu>
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/printing/tisk.h"
#include "stock/forms01.h"
#include "stock/karty/forms12.h"
#include "stock/karty/formseo.h"
#include "stock/karty/formsgr.h"
#include "stock/karty/grafkarty.h"
#include "stock/karty/sluzbas12.h"
#include "stock/karty/vydejnilist.h"
#include "stock/tisk/dodl.h"
#include "platform/programtime.h"

// Collects the note in two memory tables, lets the user finish it in the dialog, then prints from
// those same tables. Each way out goes through SetFocus1().
void TFormS12::VystavitVydejniList()
{
    // Taken once, before any dialog opens, so the time on the note doesn't depend on how long the
    // user spends typing quantities.
    const QDateTime kdy = programtime::now();
    QStringList klice;
    if (!f5key.isEmpty() && ui::Question(QStringLiteral("Naplnit označené karty ?"))) klice = f5key;
    // Answering no to the question leaves the list empty, so the current card is used just as when
    // nothing is marked. Without a current row the list stays empty and the action ends.
    if (klice.isEmpty() && pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0)
        klice << stock::KlicKarty(pFIBDataSet1->FieldText(QStringLiteral("SKLAD")).toInt(),
                                  pFIBDataSet1->FieldText(QStringLiteral("CISLO")));
    if (klice.isEmpty()) return SetFocus1();
    MemTable vl1(QStringLiteral("DatVL1")), vl2(QStringLiteral("DatVL2"));
    // Called back for the cards of the list. A cancelled dialog gives nullopt, which stays
    // distinct from an accepted but empty text. The offered quantity is "4" with Volby.ObchodPneu
    // set, otherwise "1".
    const auto mnozstvi = [this](const QString& titulek, const QString& vyzva) -> std::optional<QString> {
        QInputDialog d(this);
        d.setObjectName(QStringLiteral("DotazMnozstvi"));
        d.setWindowTitle(titulek);
        d.setLabelText(vyzva);
        d.setTextValue(Volby.ObchodPneu ? QStringLiteral("4") : QStringLiteral("1"));
        if (SpustDialog(d) != QDialog::Accepted) return std::nullopt;
        return d.textValue();
    };
    // The transaction stays open while the quantity dialogs run and ends with this block, before
    // the head dialog opens. From there on the note lives only in vl1 and vl2.
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        stock::PripravVydejniList(tr, vl1, vl2, TH002.LanCisloPC, kdy);
        // The list may share its data with f5key; as_const keeps the loop from detaching a copy.
        for (const QString& k : std::as_const(klice)) stock::PridejKartuVydeje(tr, vl1, vl2, k, mnozstvi);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS12.VystavitVydejniList: ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return SetFocus1();
    }
    vl2.First();
    TFormSEO d(vl1, vl2, this);
    const int vysledek = SpustDialog(d);
    // Two results of the dialog lead to printing; any other, such as closing it, drops the note.
    if (vysledek != TFormSEO::TiskA4 && vysledek != TFormSEO::TiskParagon) return SetFocus1();
    vl1.First();
    // A blank NAZEV1, spaces included, is filled from NAZEVDO before printing; a name that was
    // entered is left alone.
    if (vl1.FieldByName(QStringLiteral("NAZEV1")).AsString().trimmed().isEmpty()) {
        vl1.Edit();
        vl1.FieldByName(QStringLiteral("NAZEV1")).setAsString(vl1.FieldByName(QStringLiteral("NAZEVDO")).AsString());
        vl1.Post();
    }
    const bool paragon = vysledek == TFormSEO::TiskParagon;
    int zpus = paragon ? 31 : TiskTiskarna;   // 31: the receipt printer
    // The modifier keys replace the target chosen above but not the layout: receipt with Shift
    // gives zpus = TiskNahled while paragon stays true, so the text rows are still used. With both
    // keys held, Shift wins.
    if (d.shift1 & Qt::ShiftModifier) zpus = TiskNahled;
    else if (d.shift1 & Qt::ControlModifier) zpus = TiskPredloha;
    if (!paragon) {
        stock::TiskVydL2(FormS01->Ramec(), vl1, vl2, zpus, 1, false);
        return SetFocus1();
    }
    // The receipt printer takes the note as its text rows.
    MemTable text(QStringLiteral("DatVL3"));
    stock::TextParagonuVydejky(vl2, text, Volby.ParagonBezCiselPolozek);
    stock::TiskVydL2(FormS01->Ramec(), vl1, text, zpus, 1, true);
    SetFocus1();
}

void TFormS12::GrafyKarty()
{
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return SetFocus1();
    const int sklad = pFIBDataSet1->FieldText(QStringLiteral("SKLAD")).toInt();
    const QString cislo = pFIBDataSet1->FieldText(QStringLiteral("CISLO"));
    // Declared outside the try block so the months outlive the transaction, which is over before a
    // message or the chart is shown.
    std::vector<stock::MesicKarty> mesice;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        mesice = stock::PohybyKartyPoMesicich(tr, sklad, cislo);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS12.GrafyKarty: ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return SetFocus1();
    }
    if (mesice.empty()) {
        ui::ShowMessage(QStringLiteral("Skladová karta ") + stock::KlicKarty(sklad, cislo) + QStringLiteral(" nemá žádné pohyby !"));
        return SetFocus1();
    }
    // The caption joins the card's key and name: warehouse 1, number A10 and name Hadice give "1 /
    // A10 Hadice".
    TFormSGR d(QString::number(sklad) + QStringLiteral(" / ") + cislo + QLatin1Char(' ') + pFIBDataSet1->FieldText(QStringLiteral("NAZEV")),
               mesice, this);
    SpustDialog(d);
    SetFocus1();
}

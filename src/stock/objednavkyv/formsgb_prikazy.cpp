// The commands of the confirmed deliveries' overview beyond the marking:
// the deliveries' pop-up menu, the transport documents, the day's print and
// the labels of a delivery.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include "books/dokumenty.h"
#include "books/dotazyoknem.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/printing/tisk.h"
#include "shared/records/ts001.h"
#include "shared/startup/formh02.h"
#include "stock/objednavkyv/datumdodani.h"
#include "stock/objednavkyv/formsgb.h"
#include "stock/polozky/opravypolozky.h"
#include "stock/tisk/formsds.h"

namespace objv = stock::objednavkyv;

// Gives the EVIDCIS of the current delivery, or 0 when the table is empty or stands on no record.
// The commands that work on one delivery treat 0 as nothing to do and return without a message, so
// an empty overview can be clicked freely.
int64_t TFormSGB::cisloDodavky() const
{
    if (DatA2->IsEmpty() || DatA2->RecNo() <= 0) return 0;
    return DatA2->FieldByName(QStringLiteral("EVIDCIS")).AsInt64();
}

// Builds the deliveries' pop-up menu and connects the double clicks of both grids. DBGridA2 and
// DBGridA4 must exist already; btnDodano is first touched when the menu opens.
void TFormSGB::prikazyA2()
{
    PopupA2 = new QMenu(this);
    PopupA2->setObjectName(QStringLiteral("PopupA2"));
    using Prikaz = std::function<bool(int64_t, bool, const objv::ZadaniTextu&, TDotazyUkonu&)>;
    // Adds one menu item that changes a single value of the current delivery. The handler takes
    // the order number when triggered, not when the menu is built, and keeps it, because the rows
    // are read again afterwards and the order has to be found anew.
    const auto udaj = [this](const char* jmeno, const char* titulek, Prikaz prikaz) {
        QAction* a = PopupA2->addAction(QString::fromUtf8(titulek));
        a->setObjectName(QLatin1String(jmeno));
        connect(a, &QAction::triggered, this, [this, prikaz] {
            const int64_t cislo = cisloDodavky();
            if (cislo <= 0) return;
            // Without FormH02 the right counts as granted. A missing right does not stop the
            // handler here: it is passed on to the command as `pravo`.
            const bool pravo = !FormH02 || FormH02->PravoTab(QStringLiteral("S043"), QStringLiteral("F9"));
            TDotazyOknem dotazy;
            // Cancel returns the proposal unchanged, so the command sees the same as if it had
            // been confirmed untouched. With "10:30" proposed, typing "11:00" and cancelling still
            // gives "10:30".
            const auto zadej = [this](const QString& titulek, const QString& vyzva, const QString& navrh) {
                QInputDialog d(this);
                d.setObjectName(QStringLiteral("UdajDodani"));
                d.setWindowTitle(titulek);
                d.setLabelText(vyzva);
                d.setTextValue(navrh);
                return SpustDialog(d) == QDialog::Accepted ? d.textValue() : navrh;
            };
            // The overview is read again only when the command returns true.
            if (prikaz(cislo, pravo, zadej, dotazy)) znovuNaObjednavce(cislo);
        });
        return a;
    };
    // Binds the kind of value to the shared service call. `co` is captured by value, since the
    // lambda returned outlives this call.
    const auto jinyUdaj = [](objv::UdajDodani co) {
        return [co](int64_t c, bool pravo, const objv::ZadaniTextu& zadej, TDotazyUkonu& d) {
            return objv::NastavUdajDodani(co, c, pravo, zadej, d);
        };
    };
    QAction* spz = udaj("mnuA2_1", "Zadat způsob dopravy (SPZ)", jinyUdaj(objv::UdajDodani::Doprava));
    // The date has its own service call, whose prompt takes only the proposal; the inner lambda
    // adds the window title and the prompt text to fit the common form.
    QAction* datum = udaj("mnuA2_2", "Zadat datum dodání", [](int64_t c, bool pravo, const objv::ZadaniTextu& zadej, TDotazyUkonu& d) {
        return objv::NastavDatDodani(
            c, pravo, [&zadej](const QString& navrh) { return zadej(QStringLiteral("Datum dodání objednávky"), QStringLiteral("Zadej datum"), navrh); },
            d);
    });
    udaj("mnuA2_3", "Zadat čas dodání", jinyUdaj(objv::UdajDodani::Cas));
    udaj("mnuA2_5", "Zadat poznámku", jinyUdaj(objv::UdajDodani::Poznamka));
    QAction* tl = PopupA2->addAction(QStringLiteral("Připojit transportní list"));
    tl->setObjectName(QStringLiteral("mnuA2_4"));
    connect(tl, &QAction::triggered, this, [this] { PripojTransportniList(); });
    // The transport and the date only for those who may mark deliveries.
    connect(PopupA2, &QMenu::aboutToShow, this, [this, spz, datum] {
        // Taken from the button at each opening, so a change of its state shows the next time the
        // menu is used.
        spz->setEnabled(btnDodano->isEnabled());
        datum->setEnabled(btnDodano->isEnabled());
    });
    // Qt emits customContextMenuRequested only under this policy. For an item view the point is in
    // viewport coordinates, hence the mapping through viewport() and not through the grid.
    DBGridA2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGridA2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupA2->popup(DBGridA2->viewport()->mapToGlobal(p)); });
    connect(DBGridA2, &QAbstractItemView::doubleClicked, this, [this] { OtevriTransportniList(0); });
    // Here the document of the row clicked is opened by its DOKID, while a double click on a
    // delivery passes 0.
    connect(DBGridA4, &QAbstractItemView::doubleClicked, this, [this] {
        if (DatA4->IsEmpty() || DatA4->RecNo() <= 0) return;
        OtevriTransportniList(DatA4->FieldByName(QStringLiteral("DOKID")).AsInt64());
    });
}

// Unlike the value items of the menu, this command checks the right itself and ends with a message
// when it is missing. The rows are read again afterwards whatever came of the attaching, as the
// call's result is not looked at.
void TFormSGB::PripojTransportniList()
{
    const int64_t cislo = cisloDodavky();
    if (cislo <= 0) return;
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("S043"), QStringLiteral("F9"))) {
        TDotazyOknem().Oznameni(QStringLiteral("Nemáte oprávnění k opravám údajů !"));
        return;
    }
    const QString c = QString::number(cislo);
    stock::polozky::PripojDokumentZaznamum(this, QStringLiteral("S038"), QStringLiteral("EvidCis"), {c},
                                  QStringLiteral("vyst.objednávce číslo ") + c, QStringLiteral("vyst.objednávkám"),
                                  QStringLiteral("S044"), QStringLiteral("S074"), QStringLiteral("Transportní list"));
    znovuNaObjednavce(cislo);
}

// Finds the document's file inside a read transaction and opens it after that has ended. An
// exception is logged and shown; an empty file name is no error but means that no document was
// found, and the user is told so.
void TFormSGB::OtevriTransportniList(int64_t dokId)
{
    const int64_t cislo = cisloDodavky();
    if (cislo <= 0) return;
    QString soubor;
    try {
        soubor = VCteniFirmy([&](db::Transaction& tr) { return objv::SouborTransportnihoListu(tr, cislo, dokId, TS001.CestaDok); });
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormSGB.transportni list: ") + QString::fromUtf8(e.what()));
        TDotazyOknem().Oznameni(QString::fromUtf8(e.what()));
        return;
    }
    if (soubor.isEmpty()) {
        TDotazyOknem().Oznameni(QStringLiteral("Objednávka ") + QString::number(cislo)
                                + QStringLiteral(" nemá připojen žádný transportní list !"));
        return;
    }
    QString chyba;
    // A failed opening that gives no text stays without a message.
    if (!SpustDokum(soubor, &chyba) && !chyba.isEmpty()) TDotazyOknem().Oznameni(chyba);
}

void TFormSGB::btnTiskDneClick()
{
    // F6 comes here without going through the button, so its enabled state has to be tested as
    // well.
    if (!btnTiskDne->isEnabled() || DatA1->IsEmpty() || DatA1->RecNo() <= 0) return;
    const QDate den = DatA1->FieldByName(QStringLiteral("DATPOTVRZ")).AsDate();
    TiskovaUloha uloha;
    uloha.nazev = QStringLiteral("TSKDODM1");
    // The parameters keep their positions: with the box unticked the fourth is an empty text, not
    // left out. 5 March 2024 goes in as "05.03.2024".
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str(), den.toString(QStringLiteral("dd.MM.yyyy")),
                                  CheckBoxKamion->isChecked() ? QStringLiteral("Jen kamionové dodávky materiálu") : QString()};
    // The job borrows the window's own table, not a copy; DatA2 must stay alive and filled until
    // the report is done.
    uloha.radky = DatA2.get();
    uloha.tiskarna = AktualniTiskarna();
    // The administrator edits the template with Ctrl held; everybody else, and
    // the administrator by default, sees the preview.
    const bool predloha = TH002.CU == 0 && (QApplication::keyboardModifiers() & Qt::ControlModifier);
    // The report works on the table behind the grid, so the current record is remembered and set
    // again. It is left alone when there was none (0) or when it no longer fits: row 5 is not
    // restored if 3 rows remain.
    const int radek = DatA2->RecNo();
    SpustSestavu(uloha, predloha ? TiskPredloha : TiskNahled);
    if (radek > 0 && radek <= DatA2->RecordCount()) DatA2->setRecNo(radek);
}

void TFormSGB::btnEtiketyClick()
{
    const int64_t cislo = cisloDodavky();
    if (cislo > 0) stock::TiskEtiketObjednavkyV(this, cislo);
}

void TFormSGB::keyPressEvent(QKeyEvent* e)
{
    // Only F6 without modifiers prints. Ctrl+F6 goes on to QDialog, so the choice of the template
    // by Ctrl is not reached from this key.
    if (e->key() == Qt::Key_F6 && e->modifiers() == Qt::NoModifier) {
        btnTiskDneClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

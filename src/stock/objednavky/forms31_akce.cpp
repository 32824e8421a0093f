// The order book's commands on written orders: invoicing (the stock window or
// the delivery notes of one term), cancellation, settlement, the prepared
// mark, the dates, the state marks and the delivered quantities. The data
// work is the services' (stavobjednavky.h, dodacilisty.h); every write runs
// through the book's ProvedUkon, every question through the book's answerer.
#include <QShowEvent>
#include <QAbstractItemView>
#include <QAction>
#include <QInputDialog>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <tuple>
#include "books/dotazyoknem.h"
#include "books/popisknihy.h"
#include "books/seznamknihy.h"
#include <QApplication>
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/exporty.h"
#include "shared/context/cteni.h"
#include "shared/records/parametry.h"
#include "platform/memtable/memtable.h"
#include "stock/objednavky/sesitobjednavek.h"
#include <QDir>
#include <QFileInfo>
#include "shared/journal/log.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "stock/forms01.h"
#include "stock/objednavky/dodacilisty.h"
#include "stock/objednavky/forms31.h"
#include "stock/objednavkyv/forms32.h"
#include "stock/objednavky/hromadnafakturace.h"
#include "stock/objednavky/stavobjednavky.h"
#include "stock/objednavky/zalohovafaktura.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "stock/pohyb/otevreni.h"
#include "stock/tisk/dodl.h"
#include "stock/tisk/odeslanidokladu.h"
#include "stock/tisk/ramec.h"
#include "platform/programtime.h"

namespace objp = stock::objednavky;

namespace {

// The Slovak rates of the orders invoiced: the law's of the day unless the
// user's settings name others (group Sklad, a rate in percent each).
objp::SazbySK SazbySKZNastaveni(objp::SazbySK sazby)
{
    // Reads one rate as text so that both a comma and a dot serve as the decimal sign: "20,5"
    // becomes "20.5" and gives 20.5. Empty or unreadable text, zero, a negative number and
    // anything from 100 up leave the rate that came in as the argument, so one wrong entry does
    // not disturb the other two.
    const auto nastav = [](const char* klic, Currency& sazba) {
        bool ok = false;
        const double v = settings::read(QStringLiteral("\\Software\\Korvantis\\Sklad"), QLatin1String(klic)).toString().trimmed()
                             .replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (ok && v > 0 && v < 100) sazba = Currency::fromDouble(v);
    };
    nastav("SazbaDPHSK", sazby.zakladni);
    nastav("SnizenaSazbaDPHSK", sazby.snizena);
    nastav("DruhaSnizenaSazbaDPHSK", sazby.druhaSnizena);
    return sazby;
}

QString txtA(const char* t) { return QString::fromUtf8(t); }

}   // namespace

// ============================================================================ the commands

void TFormS31::postavAkce()
{
    // The action pointer comes by reference, so each call fills the form's own member. An action
    // must therefore be made here before any connect that uses it, and the order of the calls is
    // the order of the items in the menu.
    auto akce = [this](QAction*& a, const char* jmeno, const QString& text) {
        a = MenuF8->addAction(text);
        a->setObjectName(QLatin1String(jmeno));
    };
    // The item takes its wording from the button's caption, so btnF8 must have its final text
    // before this runs. A caption starting with "Výdej" gives the issue wording, any other the
    // invoicing one.
    akce(mnuF8A1, "mnuF8A1", btnF8->text().startsWith(QStringLiteral("Výdej")) ? txtA("Výdej objednávky (F8)")
                                                                               : txtA("Fakturace objednávky"));
    akce(mnuF8A2, "mnuF8A2", txtA("Označit jako vyřízenou"));
    akce(mnuF8A16, "mnuF8A16", txtA("Zadat datum ") + textPotvrzeni);
    akce(mnuF8A15, "mnuF8A15", txtA("Zadat termín naskladnění"));
    akce(mnuF8A17, "mnuF8A17", txtA("Označit jako přečtené"));
    akce(mnuF8A18, "mnuF8A18", txtA("Označit jako čekající na platbu"));
    // The e-shop state reports come later: shown, not offered.
    akce(mnuF8Hromadne, "mnuF8Hromadne", txtA("Fakturace označených objednávek"));
    mnuF8Hromadne->setEnabled(false);
    mnuF8Hromadne->setToolTip(txtA("Fakturaci více objednávek najednou nabízí „Fakturace objednávky“ (způsob fakturace 3)."));
    akce(mnuF8Web, "mnuF8Web", txtA("Odeslat stav objednávky na e-shop"));
    mnuF8Web->setEnabled(false);
    akce(mnuF8XML, "mnuF8XML", txtA("Export do XML"));
    connect(mnuF8XML, &QAction::triggered, this, [this] { mnuF8XMLClick(); });
    akce(mnuF8XLS, "mnuF8XLS", txtA("Export do Excelu"));
    connect(mnuF8XLS, &QAction::triggered, this, [this] { mnuF8XLSClick(); });
    akce(mnuF8DenVyr, "mnuF8DenVyr", txtA("Naplnit denní výrobu"));
    connect(mnuF8DenVyr, &QAction::triggered, this, [this] { mnuF8DenVyrClick(); });
    // The tuples hold addresses of the member pointers, not the pointers themselves, so that akce
    // can store the new actions in the form through *a.
    for (auto [a, jmeno, text] : {std::tuple{&mnuF8A21, "mnuF8A21", "Zobrazit nově přijaté objednávky"},
                                  std::tuple{&mnuF8A22, "mnuF8A22", "Zobrazit objednávky podle termínu"},
                                  std::tuple{&mnuF8A23, "mnuF8A23", "Nepotvrzené objednávky podle termínu"},
                                  std::tuple{&mnuF8A24, "mnuF8A24", "Potvrzené objednávky podle termínu"}})
        akce(*a, jmeno, txtA(text));
    postavImport();
    postavSoubory();
    connect(mnuF8A1, &QAction::triggered, this, [this] { mnuF8A1Click(); });
    connect(mnuF8A2, &QAction::triggered, this, [this] { mnuF8A2Click(); });
    // The number travels unchanged as druh to the wording helpers and to UkonDatumu: 1 goes with
    // the confirmation date, 2 with the stocking date. The two must stay paired with the captions
    // of their items above.
    connect(mnuF8A16, &QAction::triggered, this, [this] { OznacitDatXObj(1); });
    connect(mnuF8A15, &QAction::triggered, this, [this] { OznacitDatXObj(2); });
    connect(mnuF8A17, &QAction::triggered, this, [this] { OznacitStavObj(0); });
    connect(mnuF8A18, &QAction::triggered, this, [this] { OznacitStavObj(7); });
    postavPohledy();
    btnF8->setEnabled(true);
    connect(btnF8, &QPushButton::clicked, this, [this] { btnF8Click(); });
    btnZalFa->setEnabled(true);
    connect(btnZalFa, &QPushButton::clicked, this, [this] { btnZalFaClick(); });
    // Leaving the lines' page ends the correction of delivered quantities.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int stranka) {
        // btnMnozDodClick switches to page 1 before it raises editMnozDod, so its own page change
        // does not set off the write here. Only a later move to a page other than 1 does.
        if (editMnozDod && stranka != 1) ZapisMnozDod();
    });
    btnMnozDod->setEnabled(true);
    connect(btnMnozDod, &QPushButton::clicked, this, [this] { btnMnozDodClick(); });
    btnVystObj->setEnabled(true);
    connect(btnVystObj, &QPushButton::clicked, this, [this] { btnVystObjClick(); });
}

// Opens a new issued order filled from this book. The current order must be neither cancelled nor
// settled; its number is handed over in any case, and the marked orders go along as a separate
// list that stays empty when the user declines them.
void TFormS31::btnVystObjClick()
{
    const int64_t c = aktualniObjednavka();
    if (c <= 0 || !pFIBDataSet1 || pFIBDataSet1->IsEmpty()) return;
    const QDate datum = pFIBDataSet1->FieldValue(QStringLiteral("DATUM")).toDate();
    // A cancelled order is known by its empty DATUM. An empty field converts to an invalid QDate,
    // and a date before 1900 is taken as empty as well.
    if (!datum.isValid() || datum < QDate(1900, 1, 1))
        return ui::ShowMessage(txtA("Objednávka byla stornována !\rNelze vystavit objednávku !"));
    if (pFIBDataSet1->FieldValue(QStringLiteral("DATVYRIZ")).toDate().isValid())
        return ui::ShowMessage(txtA("Objednávka již byla vyřízena !\rNelze vystavit objednávku !"));
    QStringList oznacene;
    if (!f5key.isEmpty() && ui::Question(txtA("Naplnit z označených (%1) objednávek ?").arg(f5key.size()))) oznacene = f5key;
    TDotazyOknem dotazy;
    TFormS32::ObjednavkaZObjednavek(oznacene, c, dotazy);
}

void TFormS31::mnuF8DenVyrClick()
{
    const int64_t c = aktualniObjednavka();
    if (c <= 0 || !pFIBDataSet1 || pFIBDataSet1->IsEmpty()) return;
    const QDate datum = pFIBDataSet1->FieldValue(QStringLiteral("DATUM")).toDate();
    if (!datum.isValid() || datum < QDate(1900, 1, 1))
        return ui::ShowMessage(txtA("Objednávka byla stornována !\rNelze naplnit denní výrobu !"));
    if (pFIBDataSet1->FieldValue(QStringLiteral("DATVYRIZ")).toDate().isValid())
        return ui::ShowMessage(txtA("Objednávka již byla vyřízena !\rNelze naplnit denní výrobu !"));
    // The marked orders replace the current one here, they are not added to it: with order 57
    // current and 60 and 61 marked, a Yes passes 60 and 61, a No passes 57 alone.
    QStringList klice{QString::number(c)};
    if (!f5key.isEmpty() && ui::Question(txtA("Naplnit z označených (%1) objednávek ?").arg(f5key.size()))) klice = f5key;
    // the daily production is production's book: opened and handed the orders by its name
    const TPopisKnihy* p = PopisKnihy(QStringLiteral("TFormV14"));
    if (!p || !p->otevri) return;
    p->otevri(p->titulek, {}, {}, {});
    // The window is found by its class name and called through Qt's meta-object, so this code
    // needs no header of that book. The compiler checks neither the method's name nor its argument
    // types (bool, QStringList): a change on the other side still builds, but the call then does
    // not happen.
    for (QWidget* w : QApplication::allWidgets())
        if (qstrcmp(w->metaObject()->className(), "TFormV14") == 0) {
            bool ok = false;
            QMetaObject::invokeMethod(w, "NaplnitZObjednavek", Q_RETURN_ARG(bool, ok), Q_ARG(bool, true), Q_ARG(QStringList, klice));
            return;
        }
}

void TFormS31::mnuF8XMLClick()
{
    // the marked orders, else the current one; the dialog asks for the rest
    QStringList klice = f5key;
    if (klice.isEmpty() && aktualniObjednavka() != 0) klice << QString::number(aktualniObjednavka());
    if (klice.isEmpty()) return;
    ExportToXML(QStringLiteral("S041"), klice, QString());
    SetFocus1();
}

// Exports the marked orders, or the current one when none is marked, in three steps: choose the
// file, read heads and lines into memory tables, write the workbook from them. Each failure ends
// the command with a message, and the details go to the log.
void TFormS31::mnuF8XLSClick()
{
    QStringList klice = f5key;
    if (klice.isEmpty() && aktualniObjednavka() != 0) klice << QString::number(aktualniObjednavka());
    if (klice.isEmpty()) return;
    // The last path is kept per user key TH002.CU. It is stored again only after the workbook was
    // written, so a failed export does not change what is offered next time.
    const QString posledni = VratParam(TH002.CU, QStringLiteral("OBJPXLS1"));
    QString soubor = ui::ChooseFile(txtA("Export objednávek do Excelu"),
                                    posledni.isEmpty() ? QDir::homePath() + QStringLiteral("/objednavky.xlsx") : posledni,
                                    txtA("Sešit Excel (*.xlsx)"), true);
    if (soubor.trimmed().isEmpty()) return;
    // A name typed without an extension gets one, "orders" becoming "orders.xlsx"; a name that
    // already has a suffix is left as typed.
    if (QFileInfo(soubor).suffix().isEmpty()) soubor += QStringLiteral(".xlsx");
    MemTable hlavy(QStringLiteral("S041")), radky(QStringLiteral("S042"));
    try {
        // All reading is finished before the file is touched: ZapisSesitObjednavek works from the
        // two memory tables alone and gets no transaction.
        VCteniFirmy([&](db::Transaction& tr) {
            objp::NactiObjednavkyDoSesitu(tr, klice, hlavy, radky);
            return 0;
        });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(txtA("Objednávky se nepodařilo načíst !"));
        return;
    }
    QString chyba;
    if (!objp::ZapisSesitObjednavek(soubor, hlavy, radky, &chyba)) {
        ZapisLog(QStringLiteral("Export objednávek ") + soubor + QStringLiteral(": ") + chyba);
        ui::ShowMessage(QStringLiteral("Soubor ") + soubor + txtA(" nelze zapsat !"));
        return;
    }
    ZapisParam(TH002.CU, QStringLiteral("OBJPXLS1"), soubor);
    ui::ShowMessage(txtA("Objednávky (") + QString::number(hlavy.RecordCount()) + txtA(") byly zapsány do souboru ") + soubor);
    SetFocus1();
}

// Zero stands for "no order": a closed list, no current row, or an EVIDCIS that is not a number.
// Callers therefore test for a value above zero before they do anything else.
int64_t TFormS31::aktualniObjednavka() const
{
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return 0;
    return pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).toLongLong();
}

// With no current row the result is an invalid QVariant, which also answers isNull() with true. A
// caller that reads null as "field is empty" must first make sure through aktualniObjednavka()
// that there is a row.
QVariant TFormS31::poleRadku(const char* pole) const
{
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return {};
    return pFIBDataSet1->FieldValue(QLatin1String(pole));
}

// Marks take precedence over the current row, without asking. The list is empty only if no usable
// number is found, so the commands built on this check the current order first.
QList<int64_t> TFormS31::oznaceneNeboAktualni() const
{
    if (!f5key.isEmpty()) return objp::CislaObjednavek(f5key);
    const int64_t c = aktualniObjednavka();
    return c > 0 ? QList<int64_t>{c} : QList<int64_t>{};
}

// Asks for the F9 right to this book's table. The refusal is announced here, so callers simply
// return on false and need no message of their own.
bool TFormS31::pravoOpravy()
{
    // Changing a written order's state is a correction of it.
    if (!FormH02 || FormH02->PravoTab(Tabulka.str(), QStringLiteral("F9"))) return true;
    TDotazyOknem dotazy;
    dotazy.Oznameni(txtA("Nemáte oprávnění pro opravy !"));
    return false;
}

void TFormS31::obnovSeznam()
{
    // The key has to be taken before OpenDS1, because reopening the list loses the current row.
    // Locate then brings the user back to the same order; if it throws, the error is only logged
    // and the list stays open where it is.
    const QString klic = klic1v();
    OpenDS1();
    if (!klic.isEmpty()) {
        try {
            pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {klic});
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
}

void TFormS31::showEvent(QShowEvent* e)
{
    TFormH90::showEvent(e);
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored, and causes no reload. Nor is the list reread while an order is being entered,
    // which would move the row under the user's hands.
    if (e->spontaneous() || porizuje() || !pFIBDataSet1->Active()) return;
    obnovSeznam();
    vnitroPriAktivaci();
}

// ============================================================================ invoicing

void TFormS31::btnF8Click()
{
    const int64_t cislo = aktualniObjednavka();
    if (cislo <= 0 || porizuje()) return;
    TDotazyOknem dotazy;
    // A filled DATVLIST means the order was released for issue; OznacitPripravenou tests the same
    // field. CestaF8 combines this with two settings and picks the refusal, the delivery notes of
    // a term, or the document window.
    const bool uvolnena = !poleRadku("DATVLIST").isNull() && poleRadku("DATVLIST").isValid();
    switch (objp::CestaF8(TS001.ObjPVnitro, TS001.ObjPZpusFakt, uvolnena)) {
    case objp::CestaFakturace::Nepripravena:
        dotazy.Oznameni(txtA("Objednávka není připravena k výdeji !"));
        return;
    case objp::CestaFakturace::PodleTerminu: {
        const QVariant t = poleRadku("TERMIN");
        QInputDialog d(this);
        d.setWindowTitle(txtA("Tvorba dodacích listů"));
        d.setLabelText(txtA("Zadej termín"));
        d.setInputMode(QInputDialog::TextInput);
        const QString navrh = t.isNull() ? QString() : t.toDate().toString(QStringLiteral("dd.MM.yyyy"));
        d.setTextValue(navrh);
        // Closing the box keeps the term offered.
        const QString text = SpustDialog(d) == QDialog::Accepted ? d.textValue() : navrh;
        const QDate termin = objp::TerminDodacichListu(text, TS001.Datum0101);
        // A date before Datum0101 ends the command silently. An invalid QDate sorts below every
        // valid one, so it ends here too, as when no date was offered and none came out of the
        // text.
        if (termin >= TS001.Datum0101) VytvorDL(termin);
        return;
    }
    case objp::CestaFakturace::OknoDokladu: break;
    }
    QStringList seznam;
    // Declining the marked orders leaves the list empty, and the document window then gets only
    // the number of the current order.
    if (!f5key.isEmpty() && dotazy.Otazka(txtA("Vybrat označené objednávky ?"), true)) {
        for (const int64_t c : objp::CislaObjednavek(f5key)) seznam << QString::number(c);
    }
    TFormS21* okno = stock::pohyb::FakturujObjednavkuZKnihy(cislo, seznam, dotazy);
    if (!okno && PageControl1->currentIndex() == 0) DBGrid1->setFocus();
}

void TFormS31::mnuF8A1Click()
{
    // Under invoicing of several orders at once (ObjPZpusFakt 3) the item
    // invoices them here; the button keeps the stock window's road.
    if (TS001.ObjPZpusFakt == 3) FakturujObjednavky();
    else btnF8Click();
}

// Invoices several orders in two separate writes: first the invoices, then the stock issues for
// those that came out. Orders come from the marks or, with none marked, from all unsettled ones;
// orders invoiced before are sorted out with the user before anything is written.
void TFormS31::FakturujObjednavky()
{
    if (porizuje()) return;
    TDotazyOknem dotazy;
    const bool oznacene = !f5key.isEmpty();
    if (!dotazy.Otazka(oznacene ? txtA("Provést fakturaci označených objednávek ?")
                                : txtA("Provést fakturaci nevyřízených objednávek ?"),
                       false))
        return;
    QList<int64_t> cisla;
    if (oznacene) {
        cisla = objp::CislaObjednavek(f5key);
    } else if (DataModule1) {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        cisla = objp::NevyrizeneObjednavky(tr);
    }
    // An order invoiced before: a posted invoice stays, another is replaced only when the user says so.
    if (!cisla.isEmpty() && DataModule1) {
        QList<objp::DrivejsiFaktura> drivejsi;
        try {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            db::TransactionGuard g(tr);
            drivejsi = objp::DrivejsiFaktury(tr, cisla);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
        // The loop runs over the earlier invoices while it removes from cisla, so removal does not
        // upset the iteration. An order with several earlier invoices is asked about for each, and
        // a single refusal drops it.
        for (const objp::DrivejsiFaktura& d : drivejsi) {
            const QString text = txtA("Objednávka ") + QString::number(d.evidCis) + txtA(" již byla vyfakturována (faktura ") +
                                 QString::number(d.faktura) + QLatin1Char(')');
            if (d.zauctovana) dotazy.Oznameni(text + txtA(" a faktura je zaúčtována, znovu se nefakturuje !"));
            // The order of the two conditions matters: for a posted invoice the question is
            // skipped and the order dropped at once. From orders 12, 15 and 18, with 15 on a
            // posted invoice and 18 on an unposted one, a Yes leaves 12 and 18, a No leaves 12.
            if (d.zauctovana || !dotazy.Otazka(text + txtA(".\rVystavit fakturu znovu ?"), false)) cisla.removeAll(d.evidCis);
        }
    }
    if (cisla.isEmpty()) {
        dotazy.Oznameni(txtA("Pro fakturaci nebyla vybrána žádná objednávka !"));
        return;
    }
    // One set of settings serves both the invoicing and the stock issue after it, so the two steps
    // work with the same books and rates.
    objp::NastaveniHromadneFakturace n;
    // An installation that names no invoice book invoices into the user's book
    // of the stock window's tax documents.
    n.knihaFaCZ = TH002.KnihaFaCZ > 0 ? TH002.KnihaFaCZ : TS002.KnihaPohl;
    // Both Slovak invoice books fall back to the same book, KnihaFVSK, when none is named; zero or
    // a negative number counts as not named.
    n.knihaFaSKN = TH002.KnihaFaSKN > 0 ? TH002.KnihaFaSKN : TS002.KnihaFVSK;
    n.knihaFaSKP = TH002.KnihaFaSKP > 0 ? TH002.KnihaFaSKP : TS002.KnihaFVSK;
    n.dph1 = Currency::fromDouble(TH002.DPH1);
    n.dph2 = Currency::fromDouble(TH002.DPH2);
    n.dph3 = Currency::fromDouble(TH002.DPH3);
    n.sk = SazbySKZNastaveni(objp::SlovenskeSazby(programtime::today()));
    n.cu = TH002.CU;
    n.uzel = TH002.Uzel;
    n.knihaSDok = TS002.KnihaSDok;
    n.prodDpFakt = TS002.ProdDpFakt.str();
    n.prodSklad = TS002.ProdSklad;
    n.skladDlePrefixu = Volby.SkladDlePrefixuCisla;
    // The operation is built first and run inside ProvedUkon, so its results come back through
    // lists shared with it. They are read only after ProvedUkon has reported success.
    auto faktury = std::make_shared<QList<int64_t>>();
    auto bezRadku = std::make_shared<QList<int64_t>>();
    const bool zapsano = ProvedUkon(objp::UkonFakturaceObjednavek(cisla, n, faktury, bezRadku));
    // The numbers were already copied to cisla, so the marks are no longer needed. They are
    // cleared and the list reread whatever the outcome of the write.
    f5key.clear();
    obnovSeznam();
    if (!zapsano) return;
    if (!bezRadku->isEmpty()) {
        QStringList c;
        for (const int64_t e : std::as_const(*bezRadku)) c << QString::number(e);
        dotazy.Oznameni(txtA("Objednávky bez položek nebyly vyfakturovány: ") + c.join(QStringLiteral(", ")));
    }
    if (faktury->isEmpty()) {
        dotazy.Oznameni(txtA("Nebyly vyfakturovány žádné objednávky !"));
        return;
    }
    // A failed issue leaves the invoices written; the count is told still.
    ProvedUkon(objp::UkonVydejekFaktur(*faktury, n, std::make_shared<QList<int64_t>>()));
    obnovSeznam();
    dotazy.Oznameni(txtA("Objednávky (") + QString::number(faktury->size()) + txtA(") byly vyfakturovány !"));
    if (!FormS01 || !dotazy.Otazka(txtA("Provést rozeslání faktur mailem ?"), false)) return;
    QStringList seznam;
    for (int64_t f : *faktury) seznam << QString::number(f);
    stock::PosliMailFaktury(FormS01->Ramec(), 2, false, seznam, dotazy);
}

// Writes delivery notes for all that falls due by the rules of UkonDodacichListu for this term.
// Refreshing, the message and the printing follow only a successful write, and the printing takes
// the documents from the shared result.
void TFormS31::VytvorDL(const QDate& termin)
{
    objp::NastaveniDodacichListu n;
    n.objPDpFakt = TS001.ObjPDpFakt;
    n.prodDpDodL = TS002.ProdDpDodL.str();
    n.forUhrF = TS002.ForUhrF.str();
    n.knihaSDok = TS002.KnihaSDok;
    n.knihaDodL = TS002.KnihaDodL;
    n.zaFaCelKC = TS001.ZaFaCelKC;
    n.cu = TH002.CU;
    n.uzel = TH002.Uzel;
    auto vysledek = std::make_shared<objp::DodaciListy>();
    if (!ProvedUkon(objp::UkonDodacichListu(termin, n, vysledek))) return;
    obnovSeznam();
    TDotazyOknem dotazy;
    dotazy.Oznameni(txtA("Byly vystaveny dodací listy (") + QString::number(vysledek->pocet) + QStringLiteral(")"));
    if (FormS01) stock::TiskDodLX(FormS01->Ramec(), vysledek->doklady, 21, 1, false, false);
}

// ============================================================================ cancellation and marks

void TFormS31::TestZrusit(bool& zrusit)
{
    // The cancellation is done here; the base deletes nothing.
    zrusit = false;
    const int64_t cislo = aktualniObjednavka();
    if (cislo <= 0) return;
    TDotazyOknem dotazy;
    QList<int64_t> cisla;
    QString otazka;
    // With marks present the current row plays no part in the choice; the question gives the
    // number of marked orders so that the user sees how far the cancellation reaches.
    if (!f5key.isEmpty()) {
        cisla = objp::CislaObjednavek(f5key);
        otazka = txtA("Opravdu chcete stornovat označené (") + QString::number(cisla.size()) + txtA(") objednávky ?");
    } else {
        if (poleRadku("DATUM").isNull()) {
            dotazy.Oznameni(txtA("Objednávka ") + QString::number(cislo) + txtA(" již je stornována !"));
            return;
        }
        if (!poleRadku("DATVYRIZ").isNull())
            otazka = txtA("Objednávka ") + QString::number(cislo) + txtA(" již je vyřízena !\r");
        // The question is appended, not assigned, so that a settled order's warning stands above
        // it in the same box: for order 57 first that it is already settled, then whether to
        // cancel it. For an unsettled order the text starts empty.
        otazka += txtA("Opravdu chcete stornovat objednávku ?");
        cisla = {cislo};
    }
    if (cisla.isEmpty() || !dotazy.Otazka(otazka, false)) return;
    if (!ProvedUkon(objp::UkonStorna(cisla, TH002.CU, TS001.ObjPVnitro == 9))) return;
    obnovSeznam();
    // The marks are not cleared by this method, since f5key still decides here which of the two
    // messages is shown.
    dotazy.Oznameni(f5key.isEmpty() ? txtA("Objednávka ") + QString::number(cislo) + txtA(" byla stornována !")
                                    : txtA("Označené objednávky (") + QString::number(cisla.size()) + txtA(") byly stornovány !"));
}

// Works on the current order alone, even when others are marked. The number kVolneRezervace is
// refused, and the date written is the user's entry date DatumZapis, not the day of the clock.
void TFormS31::mnuF8A2Click()
{
    const int64_t cislo = aktualniObjednavka();
    if (cislo <= 0 || cislo == objp::kVolneRezervace || !pravoOpravy()) return;
    TDotazyOknem dotazy;
    if (!dotazy.Otazka(txtA("Opravdu označit objednávku jako vyřízenou ?"), false)) return;
    if (!ProvedUkon(objp::UkonVyrizeni(cislo, TH002.DatumZapis, TH002.CU))) return;
    obnovSeznam();
}

// Sets the mark that btnF8Click later reads from DATVLIST. An order that already has it is
// refused, so the mark is not written twice from the same row.
void TFormS31::OznacitPripravenou()
{
    const int64_t cislo = aktualniObjednavka();
    if (cislo <= 0 || !pravoOpravy()) return;
    TDotazyOknem dotazy;
    if (!poleRadku("DATVLIST").isNull()) {
        dotazy.Oznameni(txtA("Objednávka je již ozačena jako připravena !"));
        return;
    }
    if (!dotazy.Otazka(txtA("Označit objednávku jako připravenou ?"), false)) return;
    if (!ProvedUkon(objp::UkonPripravena(cislo, TH002.CU))) return;
    obnovSeznam();
    DBGrid1->setFocus();
}

// Writes or clears one of the order's dates, chosen by druh. The texts need two Czech cases of the
// date's name, so both are fetched at the start and also passed to the operation.
void TFormS31::OznacitDatXObj(int druh)
{
    const int64_t cislo = aktualniObjednavka();
    if (cislo <= 0 || !pravoOpravy()) return;
    TDotazyOknem dotazy;
    const QString akuzativ = objp::AkuzativDatumu(druh, textPotvrzeni);
    const QString genitiv = objp::GenitivDatumu(druh, textPotvrzeni);
    QInputDialog d(this);
    d.setWindowTitle(txtA("Zápis ") + genitiv + txtA(" objednávky"));
    d.setLabelText(txtA("Zadej ") + akuzativ);
    d.setInputMode(QInputDialog::TextInput);
    d.setTextValue(TH002.DatumZapis.toString(QStringLiteral("dd.MM.yyyy")));
    if (SpustDialog(d) != QDialog::Accepted) return;
    // An empty optional means "clear the date", which is different from a mistyped one. Blank text
    // leads to a question preset to No and then passes the empty value on; text that CtiDatum
    // cannot read ends with a message and nothing is written.
    std::optional<QDate> datum;
    if (!d.textValue().trimmed().isEmpty()) {
        datum = objp::CtiDatum(d.textValue(), programtime::today());
        if (!datum) {
            dotazy.Oznameni(txtA("Chybné zadání datumu !"));
            return;
        }
    } else if (!dotazy.Otazka(txtA("Zrušit ") + akuzativ + txtA(" ?"), false)) {
        return;
    }
    QList<int64_t> cisla{cislo};
    // The list starts with the current order and is replaced by the marked ones only on a Yes.
    // Declining does not cancel the command, it narrows it to the current order.
    if (!f5key.isEmpty()
        && dotazy.Otazka(txtA("Zapsat ") + akuzativ + txtA(" označeným (") + QString::number(f5key.size()) + txtA(") objednávkám ?"),
                         true))
        cisla = objp::CislaObjednavek(f5key);
    if (!ProvedUkon(objp::UkonDatumu(druh, cisla, datum, akuzativ, genitiv, false, TH002.CU))) return;
    obnovSeznam();
    // The printed order confirmation comes with the order printouts.
}

void TFormS31::OznacitStavObj(int kod)
{
    const int64_t cislo = aktualniObjednavka();
    if (cislo <= 0 || !pravoOpravy()) return;
    TDotazyOknem dotazy;
    // Any kod other than 7 gets the wording for "read", so a further state needs its own words
    // here. Plural and singular are kept apart for the Czech endings, and both go on to the
    // operation.
    const QString mnozne = kod == 7 ? txtA("čekající na platbu") : txtA("přečtené");
    const QString jednotne = kod == 7 ? txtA("čekající na platbu") : txtA("přečtenou");
    const QList<int64_t> cisla = oznaceneNeboAktualni();
    const QString otazka = f5key.isEmpty()
                               ? txtA("Nastavit objednávku č. ") + QString::number(cislo) + txtA(" jako ") + jednotne + txtA(" ?")
                               : txtA("Nastavit označené objednávky (") + QString::number(cisla.size()) + txtA(") jako ") + mnozne
                                     + txtA(" ?");
    if (!dotazy.Otazka(otazka, false)) return;
    if (!ProvedUkon(objp::UkonStavu(kod, cisla, mnozne, jednotne, TH002.CU))) return;
    obnovSeznam();
}

// ============================================================================ advance invoice

void TFormS31::btnZalFaClick()
{
    // Internal orders have the button for their release for issue.
    if (TS001.ObjPVnitro == 9) {
        OznacitPripravenou();
        return;
    }
    // Prepares the advance invoice in steps: refusal for a cancelled or settled order, a warning
    // about the way of payment that does not stop the command, reading the order, and handing the
    // result over for issue.
    const int64_t cislo = aktualniObjednavka();
    if (cislo <= 0 || porizuje()) return;
    TDotazyOknem dotazy;
    const QString odmitnuti = objp::OdmitnutiZalohy(poleRadku("DATUM").isNull(), !poleRadku("DATVYRIZ").isNull());
    if (!odmitnuti.isEmpty()) {
        dotazy.Oznameni(odmitnuti);
        return;
    }
    if (const QString v = objp::VarovaniZalohy(poleRadku("ZPUSPLATBY").toString()); !v.isEmpty()) dotazy.Oznameni(v);
    objp::ParametryZalohy p;
    p.knihaZF = TS001.ObjPKnihaZF;
    p.bezAlternativ = TS001.ObjPAltPolR == 1;
    p.dph1 = Currency::fromDouble(TH002.DPH1);
    p.dph2 = Currency::fromDouble(TH002.DPH2);
    p.dph3 = Currency::fromDouble(TH002.DPH3);
    p.dnes = programtime::today();
    objp::ZalohaObjednavky z;
    try {
        // The transaction lives only inside the try block, so it has ended before the issue below
        // starts and may ask the user questions.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        z = objp::NaplnZalFa(tr, cislo, p);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        return;
    }
    // The issue is a callable obtained from VystaveniZalohy() and may be empty, hence the test
    // before the call. With none set the command ends without a message.
    if (objp::VystaveniZalohy()) objp::VystaveniZalohy()(z, dotazy);
}

// ============================================================================ delivered quantities

void TFormS31::btnMnozDodClick()
{
    if (aktualniObjednavka() <= 0 || porizuje() || !pravoOpravy() || !FrameSF5) return;
    // The page is switched and the lines loaded before editMnozDod is raised; raised earlier, the
    // flag would already be in force during the change of page.
    PageControl1->setCurrentIndex(1);
    nactiProZobrazeni();
    editMnozDod = true;
    MemTable& t = pamet.S242;
    // Only MNOZDOD stays writable, every other field of the lines is locked. ZapisMnozDod unlocks
    // them all again, so the two methods have to be changed together.
    for (int i = 0; i < t.fieldCount(); ++i)
        t.fieldDef(i).readOnly = t.fieldDef(i).name.toUpper() != QLatin1String("MNOZDOD");
    QTableView* g = FrameSF5->DBGridA2;
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    g->setEditTriggers(QAbstractItemView::AllEditTriggers);
    if (MemTableModel* m = FrameSF5->DataSourceA2) {
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->fieldName(c).toUpper() == QLatin1String("MNOZDOD")) {
                g->setColumnHidden(c, false);
                // The cursor goes straight to the quantity in the current line; max turns a
                // negative row, meaning none is current, into the first one.
                g->setCurrentIndex(m->index(std::max(0, t.shownCurrentRow()), c));
            }
    }
    g->setFocus();
}

// Ends the correction begun by btnMnozDodClick: saves the cell being typed, asks, writes, and puts
// the grid back. The flag is lowered first, so a change of page caused further on finds it down
// and does not run the method a second time.
void TFormS31::ZapisMnozDod()
{
    if (!editMnozDod) return;
    editMnozDod = false;
    MemTable& t = pamet.S242;
    // The open cell editor must be closed and then the row posted before the table is read below;
    // otherwise the quantity typed last would be missing from what is written.
    if (FrameSF5) UkonciUpravuBunky();
    if (t.isActive() && t.state() != MemTable::State::Browse) t.Post();
    TDotazyOknem dotazy;
    // The number comes from the loaded order's head, to which the lines belong, and not from the
    // list's current row, which may be another one by now. Zero skips the question and the write.
    const int64_t cislo = pamet.S241.isActive() && !pamet.S241.IsEmpty()
                              ? pamet.S241.FieldByName(QStringLiteral("EVIDCIS")).AsString().toLongLong()
                              : 0;
    if (cislo > 0 && dotazy.Otazka(txtA("Zapsat změny ?"), true)) {
        QList<objp::DodanyRadek> radky;
        // All lines are handed over, changed or not, each with its ordered and delivered quantity:
        // a line ordered at 10 and delivered at 4 goes as 10 and 4, so the service can compare the
        // two.
        for (t.First(); !t.Eof(); t.Next()) {
            objp::DodanyRadek r;
            r.radek = t.FieldByName(QStringLiteral("RADEK")).AsInteger();
            r.mnozObj = t.FieldByName(QStringLiteral("MNOZ")).AsCurrency();
            r.mnozDod = t.FieldByName(QStringLiteral("MNOZDOD")).AsCurrency();
            radky << r;
        }
        const bool vyrizena = !pamet.S241.FieldByName(QStringLiteral("DATVYRIZ")).isNull();
        auto zprava = std::make_shared<QString>();
        if (ProvedUkon(objp::UkonDodanehoMnozstvi(cislo, radky, vyrizena, zprava)) && !zprava->isEmpty())
            dotazy.Oznameni(*zprava);
    }
    // The restoring runs after a Yes, a No and a failed write alike. Skipping it would leave the
    // lines' fields locked and the grid open for editing outside the correction.
    for (int i = 0; i < t.fieldCount(); ++i) t.fieldDef(i).readOnly = false;
    if (FrameSF5) {
        FrameSF5->DBGridA2->setSelectionBehavior(QAbstractItemView::SelectRows);
        FrameSF5->DBGridA2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    obnovSeznam();
}

// The stock-movement window: its hot keys, the buttons of the left panel and
// of the postal address, the activation, and the customer's credit check.
#include "stock/pohyb/forms21.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include "addresses/vypisregistru.h"
#include "stock/pohyb/polehlavy.h"
#include "books/formc01.h"
#include "books/vyber.h"
#include "documents/obchod/hlavickadokladu.h"
#include "documents/ts003.h"
#include "documents/pravidladph.h"
#include "production/formvd1.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/dialogs/formhdi.h"
#include "platform/ui.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/statusbar.h"
#include "shared/journal/log.h"
#include "shared/records/ts001.h"
#include "shared/context/datamodule1.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "stock/forms01.h"
#include "stock/komise/komise.h"
#include "stock/pohyb/vyberpohybu.h"
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "stock/pohyb/dotiskdokladu.h"
#include "stock/tisk/dodl.h"
#include "stock/tisk/odeslanidokladu.h"
#include "stock/tisk/ramec.h"
#include "stock/tisk/tiskfakt.h"
#include "stock/karty/forms04.h"
#include "stock/objednavkyv/formse6.h"
#include "stock/objednavkyv/forms32.h"
#include "stock/objednavkyv/parovaniv.h"
#include "stock/pokladna/objkuchyne.h"
#include "stock/pokladna/uzaverka.h"
#include "stock/objednavkyv/formsd5.h"
#include "stock/pohyb/formseu.h"
#include "stock/pohyb/hlavadruh.h"
#include "stock/pohyb/kontrolauveru.h"
#include "stock/pohyb/tlacitkapohybu.h"
#include "stock/pohyb/pokrytiobjednavek.h"
#include "stock/sluzby/ceny.h"
#include "stock/sluzby/rezervace.h"

using namespace stock::pohyb;

namespace {

// The literals in this file are UTF-8 with accented Czech letters, so they have to be decoded as
// such; QLatin1String would turn each accented letter into two wrong characters. It serves for
// texts, while plain ASCII names go through QLatin1String.
QString txtS21t(const char* t) { return QString::fromUtf8(t); }

// The button is made without a parent and gets one when a layout takes it in. The object name
// matters as much as the text, since other code here finds buttons by name with findChild.
QPushButton* tlacitkoT(const char* jmeno, const char* text)
{
    auto* b = new QPushButton(txtS21t(text));
    b->setObjectName(QLatin1String(jmeno));
    // Without a focus policy a mouse click leaves the keyboard focus in the grid or field being
    // worked on, so pressing the button does not by itself make the user leave a field half typed.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Reads a field as trimmed text and gives an empty string for a closed table, a table without a
// row or a column that is not there. Callers rely on this and chain toInt() to it, which then
// yields 0.
QString txtPoleT(const MemTable& t, const char* pole)
{
    // A row just being inserted may not be counted yet, so IsEmpty() decides only in Browse; in
    // any other state there is a row in the edit buffer to read.
    const bool radek = t.isActive() && (t.state() != MemTable::State::Browse || !t.IsEmpty());
    return radek && t.hasField(QLatin1String(pole))
               ? t.FieldByName(QLatin1String(pole)).AsString().trimmed()
               : QString();
}

// Writes one field of the current row and opens the row for editing when it is only being browsed.
// It does not post: the row stays in editing until the caller or a later step posts it. A column
// the table lacks is skipped without a word, so one list of names can serve tables of different
// shape.
void nastavPoleT(MemTable& t, const char* pole, const QVariant& v)
{
    if (!t.hasField(QLatin1String(pole))) return;
    if (t.state() == MemTable::State::Browse) t.Edit();
    t.FieldByName(QLatin1String(pole)).setValue(v);
}

// A line being typed is posted before a dialog works on it; a line the rules
// refuse stays as it is.
void ulozRadekT(MemTable& r)
{
    // Only a row in Edit or Insert has anything to post; in the other states the call does
    // nothing, so callers need not look at the state first.
    if (r.state() != MemTable::State::Edit && r.state() != MemTable::State::Insert) return;
    // A new line without an item is no line yet: it stays as it is.
    if (r.state() == MemTable::State::Insert && txtPoleT(r, "CISLO").isEmpty()) return;
    // The refusal ends here, so the caller goes on with the row still in its edit buffer and can
    // read the typed values from it.
    try {
        r.Post();
    } catch (const std::exception&) {
    }
}

// The main menu's command of that name is there and enabled; without a main
// menu (the window on its own) nothing is taken away.
bool prikazMenuPovolenT(const QWidget* okno, const char* jmeno)
{
    // window() gives the top-level widget this one sits in, so the search covers the whole
    // application window when the form is embedded, and only the form itself when it stands alone.
    const QWidget* hlavni = okno ? okno->window() : nullptr;
    const QAction* a = hlavni ? hlavni->findChild<QAction*>(QLatin1String(jmeno)) : nullptr;
    return !a || a->isEnabled();
}

} // namespace

namespace {

// "Převzít firmu" for the firm chosen in the phone link's list, when it lists any.
void prevezmiFirmuT(TFormS21& o)
{
    // Shared by the double click on the list and by Enter in FiltrKlavesOkna. It goes through
    // click() rather than the handler, so a disabled button does nothing here either.
    auto* firmy = o.findChild<QListWidget*>(QStringLiteral("ListBoxTelU"));
    auto* prevzit = o.findChild<QPushButton*>(QStringLiteral("btnPrevzitFirmu"));
    if (firmy && prevzit && firmy->count() > 0) prevzit->click();
}

} // namespace

// ============================================================================ creation

void TFormS21::PostavTlacitkaOkna()
{
    // Runs once while the window is being built. The pages of PageControl1, the buttons btnSF1,
    // btnSF8 and btnOdecet, and ModelVyberu have to exist already, because they are connected
    // below. The layout of PanelTlacitek has to be a grid, as the cast does not check it.
    auto* panel = findChild<QWidget*>(QStringLiteral("PanelTlacitek"));
    auto* g = panel ? static_cast<QGridLayout*>(panel->layout()) : nullptr;
    btnFirma = tlacitkoT("btnFirma", "Firma");
    btnAF9 = tlacitkoT("btnAF9", "Aut.naplní položky");
    btnUkazKartu = tlacitkoT("btnUkazKartu", "Sklad. karta   (F8)");
    btnUkazPol = tlacitkoT("btnUkazPol", "Položka        (SF9)");
    btnF2 = tlacitkoT("btnF2", "Nová položka (SF2)");
    if (g) {
        int c = 0;
        for (QPushButton* b : {btnFirma, btnAF9, btnUkazKartu, btnUkazPol, btnF2}) g->addWidget(b, 3, c++);
    }
    if (g) {
        auto* prepocet = tlacitkoT("btnPrepocetCen", "Přepočet cen F9");
        connect(prepocet, &QPushButton::clicked, this, [this] { btnPrepocetCenClick(); });
        // The modifier is read at the moment of the click, so Ctrl with the mouse passes true; the
        // keys in FiltrKlavesOkna pass false to the same method.
        auto* obaly = tlacitkoT("btnSaldoObalu", "Saldo obalů (SF7)");
        connect(obaly, &QPushButton::clicked, this, [this] {
            btnSaldoObaluClick((QApplication::keyboardModifiers() & Qt::ControlModifier) != 0);
        });
        // Row 4 holds the return of goods.
        const int r = std::max(5, g->rowCount());
        // With rows 0 to 3 in use rowCount() is 4, yet r becomes 5 and row 4 stays free. A panel
        // that already has 7 rows gives r = 7, so the two buttons land below everything else.
        g->addWidget(prepocet, r, 0);
        g->addWidget(obaly, r, 1);
    }
    connect(btnFirma, &QPushButton::clicked, this, [this] { btnFirmaInfoClick(); });
    connect(btnAF9, &QPushButton::clicked, this, [this] { btnAF9Click(); });
    connect(btnUkazKartu, &QPushButton::clicked, this, [this] { btnUkazKartuClick(); });
    connect(btnUkazPol, &QPushButton::clicked, this, [this] { btnUkazPolClick(); });
    connect(btnF2, &QPushButton::clicked, this, [this] { btnF2Click(); });
    connect(btnSF1, &QPushButton::clicked, this, [this] { btnSF1Click(); });
    connect(btnSF8, &QPushButton::clicked, this, [this] { btnSF8Click(); });
    connect(btnOdecet, &QPushButton::clicked, this, [this] { btnOdecetClick(); });
    btnOdecet->setEnabled(true);

    // "ARES" on the invoice and customer pages: the partner from the business register.
    for (int i = 0; i < 2; ++i) {
        // Two buttons with different names but one handler: both pages show the same head record,
        // so it does not matter from which one the register is asked.
        btnAres[i] = tlacitkoT(i == 0 ? "btnAres" : "btnAres2", "ARES");
        connect(btnAres[i], &QPushButton::clicked, this, [this] { btnAresClick(); });
        // rowCount() is the first row not yet used, so the button goes under the page's present
        // contents. Pages 3 and 6 must have been added to PageControl1 before this.
        if (auto* l = qobject_cast<QGridLayout*>(PageControl1->widget(i == 0 ? 3 : 6)->layout()))
            l->addWidget(btnAres[i], l->rowCount(), 0);
    }

    btnSidloFirmy = tlacitkoT("btnSidloFirmy", "Sídlo firmy");
    btnPostAdresa = tlacitkoT("btnPostAdresa", "Poštovní adresa");
    btnAdresaDodani = tlacitkoT("btnAdresaDodani", "Adresa dodání");
    btnVymazAdresu = tlacitkoT("btnVymazAdresu", "Vymazat adresu");
    if (auto* l = qobject_cast<QGridLayout*>(PageControl1->widget(4)->layout())) {
        int c = 0;
        for (QPushButton* b : {btnSidloFirmy, btnPostAdresa, btnAdresaDodani, btnVymazAdresu}) l->addWidget(b, 3, c++);
    }
    // The address is filled in first and the head shown afterwards; the other way round the fields
    // would still show the old address until the next refresh.
    connect(btnSidloFirmy, &QPushButton::clicked, this, [this] {
        NaplnPostAdresuFirmy();
        ZobrazHlavu();
    });
    connect(btnPostAdresa, &QPushButton::clicked, this, [this] { btnPostAdresaClick(); });
    connect(btnAdresaDodani, &QPushButton::clicked, this, [this] {
        NaplnPostAdresuDod();
        ZobrazHlavu();
    });
    connect(btnVymazAdresu, &QPushButton::clicked, this, [this] { btnVymazAdresuClick(); });
    PostavTlacitkoFakturyDod();

    // The firms the phone link found: a double click or Enter takes the chosen
    // one as "Převzít firmu" does.
    if (auto* firmy = findChild<QListWidget*>(QStringLiteral("ListBoxTelU")))
        connect(firmy, &QListWidget::itemDoubleClicked, this, [this] { prevezmiFirmuT(*this); });

    // The picker's row count changes whenever it opens, closes or lists anew.
    connect(ModelVyberu, &QAbstractItemModel::modelReset, this, [this] { NastavTlacitkaVyberu(); });
    // The signal connected above comes only with later resets, so the first state of the buttons
    // has to be set by hand. Both calls need the buttons created earlier in this method.
    NastavTlacitkaVyberu();
    NastavTlacitkaPol();

    // The window's keys wherever the focus is: keys its controls leave
    // alone come up to the window itself; the controls made by every group
    // get the filter once the window is built.
    installEventFilter(this);
    // A zero timer fires when control is back in the event loop, after the present building code
    // has finished, so the controls made later in that run are found too. A control created after
    // this moment has no filter of its own and its keys get here only if it leaves them to its
    // parents.
    QTimer::singleShot(0, this, [this] {
        for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    });
}

void TFormS21::NastavTlacitkaPol()
{
    // User kind 3 gets none of the three buttons. The visibility set here is also the permission
    // that btnUkazKartuClick and btnUkazPolClick test, so a change here changes what those methods
    // allow.
    const bool uzivatel3 = TH002.Kod == 3;
    btnUkazKartu->setVisible(!uzivatel3 && prikazMenuPovolenT(this, "mnuSklKar"));
    btnUkazPol->setVisible(!uzivatel3 && prikazMenuPovolenT(this, "mnuSklPol"));
    btnF2->setVisible(!uzivatel3);
    // A new item card only for those who may write items.
    btnF2->setEnabled(pravoS010F2);
}

void TFormS21::NastavTlacitkaVyberu()
{
    // Called after each reset of the picker's model, so what it sets follows the picker as it
    // opens and closes.
    const bool otevreny = vyber.isActive();
    // The reservations dialog works once the reservations window is there.
    btnSF8->setEnabled(otevreny && bool(stock::oknaRezervaci().rezervaceZbozi));
    // The job invoicing button does what its installation gives it: the hose
    // sale always, the offer price list while the picker is open (once its
    // dialog is there); the order
    // choice is, under the order-invoicing setting; else the cash sale's
    // settlement of a job. The issue desk takes the vending machines' goods.
    const bool automat = stav.pprodej && TS002.ProdDp.str() == QLatin1String("63");
    // The offer price list works on the picker's row, so an open picker is needed, and a dialog
    // must be registered in dialogyCen(), otherwise the button would lead nowhere.
    const bool nabidka = Volby.ProdejPLN && otevreny && bool(stock::dialogyCen().cenovaNabidka);
    // Integer division keeps the tens digit: settings 10 to 19 give 1 and turn order invoicing on,
    // while 9 gives 0 and 20 gives 2. btnSF1Click makes the same test, and the two have to agree.
    const bool objednavky = !Volby.ProdejHadic && !Volby.ProdejPLN && TS001.ObjPZpusFakt / 10 == 1;
    // the cash sale settles a job with its own documents
    const bool zakazky = stav.pprodej && !Volby.ProdejHadic && !Volby.ProdejPLN;
    // btnSF1Click returns at once when the button is disabled, so each of its branches needs its
    // condition in this expression. A new branch added only there would be unreachable whenever
    // none of these holds.
    btnSF1->setEnabled(automat || Volby.ProdejHadic || nabidka || objednavky || zakazky);
}

// ============================================================================ keys

bool TFormS21::FiltrKlavesOkna(QObject* o, QEvent* e)
{
    // Returning true consumes the key, returning false lets it go on to the control that has the
    // focus. Only presses are looked at; releases pass through.
    if (e->type() != QEvent::KeyPress) return false;
    // Keys typed into a dialog over the window are the dialog's.
    auto* w = qobject_cast<QWidget*>(o);
    // isAncestorOf() counts only widgets within the same window, so a dialog is left out even when
    // this window is its parent.
    if (!w || (w != this && !isAncestorOf(w))) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    // The other modifier bits are masked off, above all the keypad one; without this End or Enter
    // on the numeric keypad would match none of the comparisons below.
    const Qt::KeyboardModifiers m = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // These are exact comparisons: Ctrl+Shift is neither shift nor ctrl, so combinations of two
    // modifiers have to be compared with m directly, as F12 and End do.
    const bool bez = m == Qt::NoModifier, shift = m == Qt::ShiftModifier, ctrl = m == Qt::ControlModifier,
               alt = m == Qt::AltModifier;
    const int pocetStran = PageControl1->count();
    // Tested before the switch because Enter has a meaning only in this list. The key is consumed
    // even when the list is empty and prevezmiFirmuT does nothing.
    if (w->objectName() == QLatin1String("ListBoxTelU") && bez
        && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
        prevezmiFirmuT(*this);
        return true;
    }
    // A key with modifiers that are not handled must return false, otherwise the focused control
    // would lose it; Shift+F1, for example, goes on to the control.
    switch (k->key()) {
    case Qt::Key_F1:
        if (!alt) return false;
        VyberMeny();
        return true;
    case Qt::Key_F2:
        if (shift) btnF2Click();
        else if (alt) NactiDokladyPF();
        else return false;
        return true;
    case Qt::Key_F3:
        if (!bez) return false;
        NastavFokusHledani();
        return true;
    case Qt::Key_F:
        if (!ctrl) return false;
        NastavFokusHledani();
        return true;
    case Qt::Key_F4:
        if (ctrl) ZmenTrideniPol();
        else if (shift) DalsiTypProdeje();
        else return false;
        return true;
    case Qt::Key_F5:
        if (!bez) return false;
        // Steps through the sources 0 to 3 and round again: from 3 it is (3 + 1) % 4 = 0. The new
        // source has to be set before RadioGroup1Click is called to act on it.
        NastavZdrojVyberu((ZdrojVyberu() + 1) % 4);
        RadioGroup1Click(true);
        return true;
    case Qt::Key_F6:
        if (bez) btnTiskDanDokClick();
        else if (shift) btnVratkaClick();
        else return false;
        return true;
    case Qt::Key_F7:
        if (bez) btnFirmaInfoClick();
        else if (shift) btnSaldoObaluClick(false);
        else if (ctrl) {
            // The method is called directly, so the button's presence and state are checked here.
            // With the button missing or disabled the key is still consumed and nothing happens.
            auto* vies = findChild<QPushButton*>(QStringLiteral("btnKontrolaVIES"));
            if (vies && vies->isEnabled()) btnKontrolaVIESClick();
        } else return false;
        return true;
    case Qt::Key_F8:
        if (shift) btnSF8Click();
        else if (alt) UkazStavPolozky();
        else return false;
        return true;
    case Qt::Key_F9:
        if (bez) btnPrepocetCenClick();
        else if (shift) btnUkazPolClick();
        else if (alt) btnAF9Click();
        else return false;
        return true;
    case Qt::Key_F10:
        // A second key for the recalculation that F9 alone also starts.
        if (!shift) return false;
        btnPrepocetCenClick();
        return true;
    case Qt::Key_F11:
        if (!bez) return false;
        PrepniFiltrPol(2);
        return true;
    case Qt::Key_F12:
        // Ctrl+Shift goes a page back, Ctrl a page forward, and F12 alone depends on settings:
        // with ObjPVnitro other than 8 it edits the package price; with 8 it opens the packaging
        // balance for a movement of type VY and prints the kitchen order for the other types.
        if (m == (Qt::ControlModifier | Qt::ShiftModifier)) {
            // Adding pocetStran before the subtraction keeps the number from going negative, since
            // -1 % 7 is -1 in C++. On page 0 of 7 it is (0 + 7 - 1) % 7 = 6, the last page.
            if (pocetStran > 0) PageControl1->setCurrentIndex((PageControl1->currentIndex() + pocetStran - 1) % pocetStran);
        } else if (ctrl) {
            if (pocetStran > 0) PageControl1->setCurrentIndex((PageControl1->currentIndex() + 1) % pocetStran);
        } else if (bez) {
            // The kitchen order at a restaurant's desk, else the package price of the line.
            if (TS001.ObjPVnitro != 8) UpravCenuBaleni(true);
            else if (stav.S003.Typ.str().trimmed() != QLatin1String("VY")) stock::TiskObjKuchyne(pamet.S092, false, dotazy);
            else btnSaldoObaluClick(false);
        } else return false;
        return true;
    case Qt::Key_End:
        // Only the double combination cancels, so End, Shift+End and Ctrl+End keep their usual
        // meaning in edit fields and grids.
        if (m != (Qt::ControlModifier | Qt::ShiftModifier)) return false;
        btnZrusitClick();
        return true;
    case Qt::Key_U:
        // The seller can be switched only at the cash desk and only while a document is being
        // written; otherwise Ctrl+U belongs to the focused control.
        if (!ctrl || !stav.pprodej || stav.DruhZap != RezimZapis) return false;
        PrepniProdavajiciho(true);
        return true;
    case Qt::Key_P:
        if (!ctrl) return false;
        VkladVyber();
        return true;
    default: return false;
    }
}

// Prints an earlier document again: it proposes the last one written, asks for a number, finds the
// document, optionally adds the typed customer to the receipt, prints, and records the printing if
// paper came out.
void TFormS21::btnTiskDanDokClick()
{
    using namespace stock::pohyb;
    if (!FormS01 || !pamet.S091.isActive()) return;
    // the last document written from this window: the one before the number the head now proposes
    const int64_t dalsi = pamet.S091.IsEmpty() ? 1 : pamet.S091.FieldByName(QStringLiteral("DOKLAD")).AsString().trimmed().toLongLong();
    // A head that proposes 1205 makes the search start from 1204. An empty head, or a number that
    // does not read as positive, is taken as 1 and the search starts from 0.
    const PosledniDoklad posledni = NactiPosledniDoklad((dalsi > 0 ? dalsi : 1) - 1);
    // When no earlier document is found the dialog still opens and asks for a tax document. This
    // flag then decides the captions, the search and the print routine, so all of them stay with
    // one kind of document.
    const bool danovy = !posledni.nalezen || posledni.danovy;
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("DialogDotisku"));
    d.setWindowTitle(danovy ? txtS21t("Tisk daňového dokladu") : txtS21t("Tisk dodacího listu"));
    d.setLabelText(danovy ? txtS21t("Zadej číslo daňového dokladu") : txtS21t("Zadej číslo dodacího listu"));
    d.setTextValue(posledni.cislo);
    if (SpustDialog(d) != QDialog::Accepted) return;
    const QStringList dp = DruhyDotisku(TS002.ProdDp.str(), TS002.ProdDpPKar.str(), TS002.ProdDpDodL.str(), !danovy);
    // The user may have overwritten the proposed number, so the text is looked up again within the
    // document kinds in dp. A result of zero or less means nothing matched.
    const int64_t doklad = NajdiDokladDotisku(d.textValue(), !danovy, dp);
    if (doklad <= 0) {
        dotazy.Oznameni(txtS21t("Doklad podle zadání nebyl nalezen !"));
        return;
    }
    const QString cis = QString::number(doklad);
    // at the desk, a customer typed into the head goes onto the receipt printed again
    const auto hlava = [this](const char* pole) { return pamet.S091.FieldByName(QLatin1String(pole)).AsString().trimmed(); };
    // The order of the conditions matters: IsEmpty() is tested before a head field is read, and
    // the question is put last, so the user is asked only when there is an address that could be
    // written.
    if (stav.pprodej && danovy && !pamet.S091.IsEmpty() && !hlava("NAZEVDO").isEmpty()
        && dotazy.Otazka(txtS21t("Zapsat zadanou adresu do paragonu ?"), true)) {
        // Initialised by position, so the values have to stay in the order in which AdresaParagonu
        // declares its members.
        const AdresaParagonu a{hlava("NAZEVDO"), hlava("NAZEV1"), hlava("NAZEV2"), hlava("ULICE"),
                               hlava("MISTO"),   hlava("PSC"),    hlava("ICO"),    hlava("DIC")};
        if (DataModule1) {
            db::Transaction tr(DataModule1->pFIBDBData);
            const TVysledekUkonu v = TProvadecUkonu(tr).Proved(UkonAdresyParagonu(doklad, a), QStringLiteral("S021"), cis);
            if (!v && !v.zprava.isEmpty()) dotazy.Oznameni(v.zprava);
        }
        if (pamet.S091.state() == MemTable::State::Browse) pamet.S091.Edit();
        // The address belonged to the reprinted receipt, not to the sale now open, so it is taken
        // out of the head; left there, it would stay with the next document. ZEME goes with it
        // although it is not among the values sent to the receipt.
        for (const char* pole : {"NAZEVDO", "NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ICO", "DIC", "ZEME"})
            if (pamet.S091.fieldIndex(QLatin1String(pole)) >= 0) pamet.S091.FieldByName(QLatin1String(pole)).setAsString(QString());
        ZobrazHlavu();
        PageControl1->setCurrentIndex(0);
    }
    // A cash desk with TypProdPP 11 or more prints in way 31, while 10 or less, or any window that
    // is not a cash desk, prints in way 21. The same value later decides what counts as printed.
    const int zpus = stav.pprodej && TS002.TypProdPP > 10 ? 31 : 21;
    stock::RamecTisku& ramec = FormS01->Ramec();
    // The member is cleared before printing so that, if it is true afterwards, this print set it
    // and not an earlier one.
    Vytisteno = false;
    // Differs from the member Vytisteno by its first letter only. It holds the result of TiskFakt;
    // the delivery note sets no result here, so for it only the member can tell that paper came
    // out.
    bool vytisteno = false;
    if (danovy) vytisteno = stock::TiskFakt(ramec, cis, zpus, 1, zpus == 31, false, QStringLiteral("?"));
    else stock::TiskDodL(ramec, cis, zpus, 1, zpus == 31, false, QStringLiteral("?"));
    // on paper: on the receipt printer, or printed from the preview
    if ((zpus == 31 && vytisteno) || Vytisteno) stock::ZapisTiskProd(cis, dotazy);
    // Cleared again so that the next user of the flag does not take this reprint for its own.
    Vytisteno = false;
    if (DBGrid2 && DBGrid2->isVisible() && DBGrid2->isEnabled()) DBGrid2->setFocus();
}

void TFormS21::DalsiTypProdeje()
{
    if (!stav.pprodej || TS002.ProdDp.str() == QLatin1String("63")) return;
    // findChildren() returns the buttons in the order in which they became children, and that is
    // the order in which the key steps through them.
    const QList<QRadioButton*> typy = RadioGroup2->findChildren<QRadioButton*>();
    if (typy.isEmpty()) return;
    int i = 0;
    while (i < typy.size() && !typy[i]->isChecked()) ++i;
    // With three buttons and the third one checked, i is 2 and (2 + 1) % 3 = 0 takes the first
    // again. click() is used instead of setChecked() so that the handlers of the click run as with
    // the mouse.
    typy[(i + 1) % typy.size()]->click();
}

void TFormS21::VkladVyber()
{
    TFormSEU f(this);
    SpustDialog(f);
    if (PageControl1->currentIndex() == 0) DBGrid1->setFocus();
}

// Puts a currency chosen from the code list, with its exchange rate, into the head. The head is
// left in editing, and a cancelled choice gives back the original text.
void TFormS21::VyberMeny()
{
    MemTable& h = pamet.S091;
    if (!h.isActive() || h.IsEmpty() || !h.hasField(QStringLiteral("MENA"))) return;
    if (h.state() == MemTable::State::Browse) h.Edit();
    const MemField mena = h.FieldByName(QStringLiteral("MENA"));
    const QString puvodni = mena.AsString();
    // The list is searched by the first two letters, so with EUR in the field the search text is
    // EU. The full code is kept in puvodni for the case that nothing is chosen.
    mena.setAsString(puvodni.trimmed().left(2));
    // Starts at a value that counts as nothing taken, so if the choice ends without setting a
    // result, the branch below restores the currency.
    uint8_t vysledek = 9;
    VyberZCiselniku(h, QStringLiteral("MENA"), QStringLiteral("KOD"), QStringLiteral("HS03"), DotazMenSKurzem(), true,
                    vysledek);
    if (vysledek >= 2) {
        // Nothing taken: the document keeps its currency, not the two letters searched by.
        if (h.state() == MemTable::State::Browse) h.Edit();
        h.FieldByName(QStringLiteral("MENA")).setAsString(puvodni);
    } else {
        // The rate is read from the data set of the code-list window, which still stands on the
        // chosen row. When that set is closed, empty or has no KURZ, the head keeps its present
        // rate.
        MemTable& f = FormC01().pFIBDataSetC;
        if (f.isActive() && !f.IsEmpty() && f.hasField(QStringLiteral("KURZ"))) {
            const Currency kurz = f.FieldByName(QStringLiteral("KURZ")).AsCurrency();
            if (h.state() == MemTable::State::Browse) h.Edit();
            h.FieldByName(QStringLiteral("KURZ")).setAsCurrency(kurz);
            // The window keeps its own copy of the rate, which has to change together with KURZ in
            // the head.
            stav.kurzCen = kurz;
        }
    }
    ZobrazHlavu();
    DBGrid2->viewport()->update();
}

// ============================================================================ activation

void TFormS21::FormActivate(QObject* sender)
{
    OknoModulu::FormActivate(sender);
    const bool prvniStrana = PageControl1->currentIndex() == 0;
    // focusWidget() is the child that last had the focus in this window. On the first page the
    // focus goes to the lines grid whatever had it before; on another page only if it was that
    // grid and it can be seen. With no such child the focus is left alone.
    if (QWidget* drive = focusWidget()) {
        if (stav.pprodej && prvniStrana) DBGrid1->setFocus();
        else if (drive == DBGrid1 && DBGrid1->isVisible()) DBGrid1->setFocus();
        else if (prvniStrana) DBGrid1->setFocus();
    }

    // The numbers a new document will get, as the series stand now (not reserved).
    MemTable& h = pamet.S091;
    // Only a document being newly written gets proposed numbers; one that is open for viewing or
    // repair keeps the numbers it has.
    if (!stav.zapis || !h.isActive() || h.IsEmpty()) return;
    try {
        if (h.state() == MemTable::State::Browse) h.Edit();
        // A preview of zero or less means there is no number to offer, and the field is left as it
        // is; the same holds for the delivery note and the invoice below.
        const int64_t doklad = NahledCisla(QStringLiteral("SD"), TS002.KnihaSDok);
        if (doklad > 0) h.FieldByName(QStringLiteral("DOKLAD")).setValue(qlonglong(doklad));
        if (QString(stav.S003.Typ).trimmed() == QLatin1String("PR")) {
            const QString dodList = QString(stav.S003.DodList).trimmed();
            // The text is tested for emptiness first because contains() is true for an empty
            // string, which would give a delivery-note number to a document that has none.
            if (!dodList.isEmpty() && QStringLiteral("12").contains(dodList)) {
                const int64_t dl = NahledCisla(QStringLiteral("DL"), TS002.KnihaDodL);
                if (dl > 0) h.FieldByName(QStringLiteral("DODLIST")).setAsString(QString::number(dl));
            }
            const QString danDokl = QString(stav.S003.DanDokl).trimmed();
            const int kniha = h.hasField(QStringLiteral("KNIHAFA")) ? h.FieldByName(QStringLiteral("KNIHAFA")).AsInteger() : 0;
            // DanDokl 1 takes the next number of series FV, 2 that of series PH; for any other
            // value the series is empty and FAKTURA is not touched.
            const QString rada = danDokl == QLatin1String("1")   ? QStringLiteral("FV")
                                 : danDokl == QLatin1String("2") ? QStringLiteral("PH")
                                                                 : QString();
            if (!rada.isEmpty()) {
                const int64_t fa = NahledCisla(rada, kniha);
                if (fa > 0) h.FieldByName(QStringLiteral("FAKTURA")).setValue(qlonglong(fa));
            }
        }
        ZobrazHlavu();
    } catch (const std::exception& x) {
        // The numbers stay as they were; the write reserves its own anyway.
        ZapisLog(QStringLiteral("TFormS21.FormActivate: ") + QString::fromUtf8(x.what()));
    }
}

// ============================================================================ the left panel's buttons

void TFormS21::btnSF1Click()
{
    // Shift+F1's button does one of several jobs, tried in the same order in which
    // NastavTlacitkaVyberu weighs them. The first that applies returns, so a setting higher up
    // hides those below it.
    if (!btnSF1->isEnabled()) return;
    if (stav.pprodej && TS002.ProdDp.str() == QLatin1String("63")) {
        NaplnVydejAutomatu();
        return;
    }
    MemTable& r = pamet.S092;
    if (Volby.ProdejHadic) {
        // A new line is appended only when no line is being edited; otherwise the line in progress
        // is the one that gets filled.
        if (r.state() == MemTable::State::Browse) r.Append();
        stav.vyber.f3 = 11;
        OpenPol();
        DBGrid2->setFocus();
        return;
    }
    if (Volby.ProdejPLN) {
        if (!vyber.isActive() || vyber.IsEmpty()) return;
        int eb = 0;
        QString cisloP;
        Currency mnozP;
        stock::CenikSF1(eb, 0, 0, txtPoleT(vyber, "SKLAD").toInt(), txtPoleT(vyber, "CISLO"), txtPoleT(vyber, "NAZEV"),
                        cisloP, mnozP, dotazy);
        // No item came back, so the method leaves before anything is appended and the document
        // stays unchanged.
        if (cisloP.isEmpty()) return;
        if (r.state() == MemTable::State::Browse) r.Append();
        EditCislo->setText(cisloP);
        stav.vyber.f3 = 9;
        OpenPol();
        NaplnPol();
        // The quantity is written after NaplnPol has filled the line from the item, so the amount
        // from the offer is the one that stays.
        nastavPoleT(r, "MNOZ", QVariant::fromValue(mnozP));
        DBGrid1->setFocus();
        // The cursor goes to the quantity of the current line so the user can correct it at once.
        // The lower bound of 0 guards the index when the current row is not among those shown.
        const int c = ModelS092->columnOf(QStringLiteral("MNOZ"));
        if (c >= 0) DBGrid1->setCurrentIndex(ModelS092->index(std::max(0, r.shownCurrentRow()), c));
        return;
    }
    if (TS001.ObjPZpusFakt / 10 == 1) {
        VyberObjednavku();
        DBGrid1->setFocus();
        return;
    }
    // a job the user picks, settled by cash or card as the sale is paid; the document open here stays as it is
    if (!stav.pprodej) return;
    const MemTable& h = pamet.S091;
    // The head's payment code and payment form together decide whether the job is settled by card
    // (K) or in cash (H).
    const bool karta = doklad::ZaplacenoKartou(h.FieldByName(QStringLiteral("KODOZ")).AsInteger(), txtPoleT(h, "FORMAUHR"));
    ::VyuctovaniZak(0, karta ? QLatin1Char('K') : QLatin1Char('H'), this);
}

// Opens the reservations for the picker's row, or for the current line when the picker has none.
// If the dialog comes back with a reservation to sell, the head and a new line are filled from it;
// finally the picker is opened again where it was.
void TFormS21::btnSF8Click()
{
    if (!btnSF8->isEnabled() || !stock::oknaRezervaci().rezervaceZbozi) return;
    MemTable& r = pamet.S092;
    MemTable& h = pamet.S091;
    const bool zVyberu = vyber.isActive() && !vyber.IsEmpty();
    const MemTable& zdroj = zVyberu ? vyber : r;
    // The item and warehouse are copied out now, because OpenPol later rebuilds the picker and
    // they are needed to find the same row again.
    const QString cislo = txtPoleT(zdroj, "CISLO");
    const int sklad = txtPoleT(zdroj, "SKLAD").toInt();
    // Goes in as the mode, the kind of work plus 20, and comes back as the result: the comparison
    // below reads the same variable.
    int eb = stav.DruhZap + 20;
    stock::RezervaceZbozi(eb, sklad, cislo, txtPoleT(zdroj, "NAZEV"), txtPoleT(zdroj, "POPIS"), txtPoleT(zdroj, "MJ"),
                          txtPoleT(h, "NAZEVDO"), stav.S003, dotazy);
    if (eb == stock::kRezervaceKProdeji) {
        // A reservation sold: the sale on invoice of its customer.
        stav.idRez = stav.S003.IDrez;
        // The movement type is set before its exit handler is called, just as if the user had
        // typed it and left the field. The customer follows only afterwards, with an exit call of
        // its own.
        nastavPoleT(h, "DP", QStringLiteral("51"));
        nastavPoleT(h, "FORMAUHR", QStringLiteral("D"));
        value1.clear();
        DBEditExit(QStringLiteral("DP"), QStringLiteral("DBEdit2"));
        // The movement type's defaults do not take the invoice payment away.
        nastavPoleT(h, "FORMAUHR", QStringLiteral("D"));
        nastavPoleT(h, "NAZEVDO", stav.S003.NazDO.str().trimmed());
        value1.clear();
        DBEditExit(QStringLiteral("NAZEVDO"), QStringLiteral("DBEdit5"));
        if (r.state() == MemTable::State::Browse) r.Append();
        NaplnPol();
        // Written after NaplnPol so that the reserved quantity is not overwritten. The sold and
        // the reserved quantity start equal, and CISLOOBJ with RADEKOBJ tie the line to the
        // reservation it comes from.
        nastavPoleT(r, "MNOZ", QVariant::fromValue(stav.S003.MnozR));
        nastavPoleT(r, "MNOZREZ", QVariant::fromValue(stav.S003.MnozR));
        nastavPoleT(r, "CISLOOBJ", QString::number(stav.S003.EvidC));
        nastavPoleT(r, "RADEKOBJ", QString::number(stav.S003.IDrez));
        ulozRadekT(r);
        ZobrazHlavu();
        const int c = ModelS092->columnOf(QStringLiteral("MNOZ"));
        if (stav.pprodej && PageControl1->currentIndex() == 1) {
            DBGrid1->setFocus();
            if (c >= 0) DBGrid1->setCurrentIndex(ModelS092->index(std::max(0, r.shownCurrentRow()), c));
        } else if (QLineEdit* e = pole.value(QStringLiteral("NAZEVDO"))) {
            e->setFocus();
        }
    } else if (stav.vyber.ukazPolx == 1) {
        DBGrid1->setFocus();
    } else {
        DBGrid2->setFocus();
    }
    // The picker again, on the same item.
    if (zVyberu) {
        // Source 0 lists items by warehouse, so one item number may appear in several rows and
        // both columns are needed to find the right one; the other sources are searched by number
        // alone. This is read before OpenPol rebuilds the picker.
        const bool karty = vyber.hasField(QStringLiteral("SKLAD")) && ZdrojVyberu() == 0;
        OpenPol();
        if (vyber.isActive() && !vyber.IsEmpty()) {
            if (karty) vyber.Locate(QStringLiteral("SKLAD;CISLO"), QVariantList{sklad, cislo});
            else vyber.Locate(QStringLiteral("CISLO"), cislo);
        }
    }
}

namespace {

// "Aut.naplní položky" of a transfer: the proposal of what to move from the
// document's warehouse to the branch fills the lines. The dialog stays with
// the window for its next use.
void naplnPrevodkuT(TFormS21& o)
{
    MemTable& r = o.pamet.S092;
    ulozRadekT(r);
    auto* d = o.findChild<TFormSD5*>(QStringLiteral("FormSD5"));
    if (!d) d = new TFormSD5(&o);
    // Text that is not a number, an empty one included, gives warehouse 1. A zero that was really
    // entered stays 0.
    const auto sklad = [&](const char* pole) {
        bool ok = false;
        const int s = txtPoleT(o.pamet.S091, pole).toInt(&ok);
        return ok ? s : 1;
    };
    // The dialog object is kept between uses, so its inputs have to be set anew each time, or it
    // would work with those of the previous document.
    d->rezim = 2;
    d->radky = &r;
    d->zdrojSklad = sklad("SKLAD");
    d->cilSklad = sklad("PSKL");
    d->sDph = TypCenySDPH(TypyCenSDPH, o.stav.S003.TypCeny.str());
    const int v = SpustDialog(*d);
    // The dialog may leave the cursor anywhere in the lines, so it returns to the first line even
    // when the user cancels.
    r.First();
    if (v != TFormSD5::Vybrano) return;
    o.VypocetSouctu(0);
    o.S092AfterPost();
    o.UkazSloupecPoznamky(QStringLiteral(" Skl1 Skl4 R4 ObjV"));
    UkazPrubeh(QStringLiteral("Vybráno %1 položek").arg(r.RecordCount()));
}

} // namespace

// The movement type decides the job: NA links the receipt's lines to supplier orders, PV proposes
// a transfer and PR opens the closing of the till. With other types the button does nothing.
void TFormS21::btnAF9Click()
{
    const QString typ = QString(stav.S003.Typ).trimmed();
    if (typ == QLatin1String("NA")) {
        // Shift is read while the click is being handled. The key only comes through as Alt alone,
        // so on that path this is false and Shift takes effect with the mouse.
        shift1 = QApplication::keyboardModifiers() & Qt::ShiftModifier;
        // The receipt's lines linked to the supplier's open order lines, in memory only.
        stock::pohyb::VolbyPokryti v;
        v.rozdel = TS001.ObjVRozdel;
        v.vyber = TS001.ObjVVyber;
        v.oprava = stav.oprava;
        v.shift = shift1;
        const QString dodavatel = txtPoleT(pamet.S091, "NAZEVDO");
        // A failure is reported and the method goes on, so the grid and the note column show the
        // lines in the state they were left in.
        try {
            stock::pohyb::PokryjObjV(DataModule1->pFIBDBData, pamet.S092, dodavatel, v);
        } catch (const std::exception& e) {
            dotazy.Oznameni(txtS21t("Položky se nepodařilo pokrýt objednávkami !\r") + QString::fromUtf8(e.what()));
        }
        if (DBGrid1->isVisible()) DBGrid1->setFocus();
        UkazSloupecPoznamky(txtS21t("Objednávka"));
    } else if (typ == QLatin1String("PV")) {
        naplnPrevodkuT(*this);
    } else if (typ == QLatin1String("PR")) {
        stock::PoklUzaverka(1, dotazy);
    }
}

namespace {

// The warehouse and item a card or item button works on: the current line's
// when the lines grid is in use and the line has an item, else the picker's row.
struct PolozkaTlacitkaT {
    // An empty cislo means that neither the lines nor the picker offered an item; callers have to
    // test it before they use the warehouse.
    int sklad = 0;
    QString cislo;
};

} // namespace

static PolozkaTlacitkaT polozkaTlacitkaT(TFormS21& o, bool skladVyberu)
{
    // The warehouse starts as the head's, or as TS001.SkladNP when the head holds no number. With
    // 3 in the head, a line whose SKLAD is 5 changes it to 5, while a line with 0 leaves 3.
    PolozkaTlacitkaT p;
    const QString skl = txtPoleT(o.pamet.S091, "SKLAD");
    bool ok = false;
    p.sklad = skl.toInt(&ok);
    if (!ok) p.sklad = TS001.SkladNP;
    MemTable& r = o.pamet.S092;
    if (o.stav.vyber.ukazPolx != 2) {
        // The line is posted first because the card or item window opens over it; a line the rules
        // refuse is still read from its edit buffer.
        ulozRadekT(r);
        if (!txtPoleT(r, "CISLO").isEmpty()) {
            p.cislo = txtPoleT(r, "CISLO");
            const int s = txtPoleT(r, "SKLAD").toInt();
            if (s > 0) p.sklad = s;
            return p;
        }
    }
    if (o.vyber.isActive() && !o.vyber.IsEmpty()) {
        p.cislo = txtPoleT(o.vyber, "CISLO");
        // The item button wants the warehouse of the picker's row, the card button keeps the
        // head's, and this parameter is the only difference between the two.
        if (skladVyberu) {
            const int s = txtPoleT(o.vyber, "SKLAD").toInt();
            if (s > 0) p.sklad = s;
        }
    }
    return p;
}

void TFormS21::btnUkazKartuClick()
{
    // isHidden() is true only for a button hidden on purpose. isVisible() would also be false when
    // merely its panel is not shown, and would then refuse a user who has the right.
    if (btnUkazKartu->isHidden() || !btnUkazKartu->isEnabled()) {
        dotazy.Oznameni(txtS21t("Nemáte oprávnění prohlížet skladové karty !"));
        return;
    }
    const PolozkaTlacitkaT p = polozkaTlacitkaT(*this, false);
    if (p.cislo.isEmpty()) {
        dotazy.Oznameni(txtS21t("Není zadána položka !"));
        return;
    }
    if (FormS01) {
        const MemTable& h = pamet.S091;
        // The rate falls back to 1 when there is no head row or no such column, so amounts in the
        // card are then taken without conversion.
        const Currency kurz = h.hasField(QStringLiteral("KURZ")) && h.isActive() && !h.IsEmpty()
                                  ? h.FieldByName(QStringLiteral("KURZ")).AsCurrency()
                                  : Currency::fromInt(1);
        FormS01->UkazSklKar(p.sklad, p.cislo, txtPoleT(h, "MENA"), kurz, txtPoleT(h, "NAZEVDO"), 1);
        // The supplier offers ordered in the card go to a new order issued.
        const MemTable& obj = DatObjKarty();
        // Looked at only after the card call has returned, since the offers are gathered while the
        // card is being used.
        if (obj.isActive() && !obj.IsEmpty()) VystavObjZKarty();
    }
    if (PageControl1->currentIndex() == 0) {
        if (stav.vyber.ukazPolx == 2) DBGrid2->setFocus();
        else DBGrid1->setFocus();
    } else if (PageControl1->currentIndex() == 2 && QString(stav.S003.Typ).trimmed() == QLatin1String("NA")) {
        DBGridCeny->setFocus();
    }
}

void TFormS21::btnUkazPolClick()
{
    // Shift+F9 calls this method without going through the button, so the button's state has to be
    // tested here for the key to obey the same right.
    if (btnUkazPol->isHidden() || !btnUkazPol->isEnabled()) {
        dotazy.Oznameni(txtS21t("Nemáte oprávnění prohlížet položky !"));
        return;
    }
    const PolozkaTlacitkaT p = polozkaTlacitkaT(*this, true);
    if (p.cislo.isEmpty()) {
        dotazy.Oznameni(txtS21t("Není zadána položka !"));
        return;
    }
    // Only the result 1 leads to a refresh of the item in this window; after any other result
    // there is nothing new to show.
    if (FormS01 && FormS01->ZapisSklPol(3, p.cislo, QString(), p.sklad, 0, QString(), QString()) == 1)
        AktualizujPol(p.cislo);
    if (PageControl1->currentIndex() == 0) {
        if (stav.vyber.ukazPolx == 2) DBGrid2->setFocus();
        else DBGrid1->setFocus();
    } else if (PageControl1->currentIndex() == 1 && QString(stav.S003.Typ).trimmed() == QLatin1String("NA")) {
        DBGridNaklady->setFocus();
    }
}

// Pairs the current line by hand with a supplier order line chosen in a dialog, which gets the
// line's values as its search terms.
void TFormS21::mnuS092_4Click()
{
    MemTable& r = pamet.S092;
    TFormSE6 d(this);
    d.nazevDO = txtPoleT(pamet.S091, "NAZEVDO");
    d.cislo = txtPoleT(r, "CISLO");
    d.nazev = txtPoleT(r, "NAZEV");
    d.popis = txtPoleT(r, "POPIS");
    d.mj = txtPoleT(r, "MJ");
    // Guarded in the same way as txtPoleT, but for an amount: a missing row or column gives zero
    // instead of a failing read.
    d.mnoz = r.isActive() && r.hasField(QStringLiteral("MNOZ")) && (r.state() != MemTable::State::Browse || !r.IsEmpty())
                 ? r.FieldByName(QStringLiteral("MNOZ")).AsCurrency()
                 : Currency();
    // Has to come after the fields above are set, because the dialog's list is filled according to
    // them.
    d.NaplnP044();
    if (SpustDialog(d) != QDialog::Accepted || !d.Vybrano()) return;
    const int64_t evidCis = d.P044.FieldByName(QStringLiteral("EVIDCIS")).AsInt64();
    const int64_t id = d.P044.FieldByName(QStringLiteral("ID")).AsInt64();
    const int radek = d.P044.FieldByName(QStringLiteral("RADEK")).AsInteger();
    // The line stays in editing: the pairing is written with the document.
    if (r.state() == MemTable::State::Browse && !r.IsEmpty()) r.Edit();
    // Still browsing after the attempt to edit means there is no line to write to, so the choice
    // is dropped.
    if (r.state() == MemTable::State::Browse) return;
    // RADEKOBJ holds the ID of the order line, not its line number. The line number RADEK appears
    // only in the note text, so the two must not be exchanged.
    nastavPoleT(r, "CISLOOBJ", QString::number(evidCis));
    nastavPoleT(r, "RADEKOBJ", QString::number(id));
    nastavPoleT(r, "POZNAMKA2", stock::objednavkyv::PoznamkaParovani(evidCis, radek));
    UkazSloupecPoznamky(txtS21t("Objednávka"));
}

void TFormS21::VystavObjZKarty()
{
    if (TFormS32* kniha = TFormS32::ObjednavkaZKaret(dotazy)) kniha->NaplnDatObj();
}

// Has two jobs. On a sale it marks an invoicing line as a payment received, in one character of
// TISKPARAM; on other movement types it lists the earlier receipts of the line's item.
void TFormS21::btnOdecetClick()
{
    MemTable& r = pamet.S092;
    if (!r.isActive() || r.IsEmpty()) return;
    if (QString(stav.S003.Typ).trimmed() == QLatin1String("PR")) {
        const QString druh = txtPoleT(r, "DRUH");
        if (druh != QLatin1String("9") && druh != QLatin1String("A")) {
            dotazy.Oznameni(txtS21t("Lze použít jen u fakturačních položek (Druh=9)"));
            return;
        }
        const bool odecet = dotazy.Otazka(txtS21t("Označit jako přijatou platbu (odečet) ?"), false);
        QString tisk = r.FieldByName(QStringLiteral("TISKPARAM")).AsString();
        // The text is padded with zeros, or cut, to exactly 10 characters, so index 3 exists even
        // for an empty field. For example, 12 becomes 1200000000 and with the deduction marked
        // 120A000000.
        tisk = tisk.leftJustified(10, QLatin1Char('0'), true);
        tisk[3] = odecet ? QLatin1Char('A') : QLatin1Char('0');
        // Remembered before nastavPoleT switches the line to editing: a line that was only browsed
        // is posted again at once, one the user was already editing stays open for him to finish.
        const bool prohlizena = r.state() == MemTable::State::Browse;
        nastavPoleT(r, "TISKPARAM", tisk);
        if (prohlizena) ulozRadekT(r);
        return;
    }
    const QString cislo = txtPoleT(r, "CISLO");
    try {
        if (NaplnPrijemkyPolozky(pamet.S099, cislo, QString(stav.S003.Typ).trimmed()) == 0) {
            dotazy.Oznameni(txtS21t("Nebyly nalezeny žádné příjemky !"));
            return;
        }
    } catch (const std::exception& x) {
        // The user gets the same message as when there are no receipts; the real cause is found
        // only in the log.
        ZapisLog(QStringLiteral("TFormS21.btnOdecetClick: ") + QString::fromUtf8(x.what()));
        dotazy.Oznameni(txtS21t("Nebyly nalezeny žádné příjemky !"));
        return;
    }
    // the earlier receipts in the info window, in columns of their own
    MemTable& t = pamet.S099;
    t.First();
    TFormHD4 info(this);
    info.setObjectName(QStringLiteral("PrehledPrijemek"));
    info.setWindowTitle(txtS21t("Přehled příjemek položky ") + cislo);
    info.btnOK->hide();
    info.NastavPolozky(&t);
    if (auto* m = qobject_cast<MemTableModel*>(info.DBGrid1->model())) {
        const struct {
            const char *pole, *titulek;
            int sirka;
        } sloupce[] = {{"DATUM", "Datum", 80},       {"DOKLAD", "Doklad", 80}, {"NAZEVDO", "Dodavatel", 150},
                       {"FAKTURA", "Faktura", 80},    {"DODLIST", "Dodací list", 80}, {"SKLAD", "Sklad", 45},
                       {"MNOZ", "Množství", 80},      {"CENA", "Cena Kč", 90}, {"MENA", "Měna", 40},
                       {"CENACM", "Cena v měně", 90}};
        QStringList jmena;
        for (const auto& c : sloupce) jmena << QString::fromLatin1(c.pole);
        // The columns are set first because columnOf() gives positions in the new arrangement. A
        // column the table does not have comes back negative and gets neither a title nor a width.
        m->setColumns(jmena);
        for (const auto& c : sloupce)
            if (const int i = m->columnOf(QLatin1String(c.pole)); i >= 0) {
                m->setHeaderData(i, Qt::Horizontal, txtS21t(c.titulek), Qt::DisplayRole);
                info.DBGrid1->setColumnWidth(i, c.sirka);
            }
    }
    info.TiskInit(QStringLiteral("TPROBJ31"), info.windowTitle());
    // The grid's page is made current before tab 0 is hidden, so that the choice of page is not
    // left to the tab widget.
    info.PageControl1->setCurrentWidget(info.DBGrid1);
    info.PageControl1->setTabVisible(0, false);
    SpustDialog(info);
    // pamet.S099 outlives this dialog, so the two are parted before the dialog is destroyed at the
    // end of the method.
    info.NastavPolozky(nullptr);
}

void TFormS21::btnAresClick()
{
    MemTable& h = pamet.S091;
    // An empty table is acceptable only during an insert, when the row being typed is not yet
    // counted.
    if (!h.isActive() || (h.IsEmpty() && h.state() != MemTable::State::Insert)) return;
    const QString ico = TextHlavy(h, QStringLiteral("ICO"));
    if (ico.isEmpty()) {
        dotazy.Oznameni(txtS21t("Není zadáno IČO subjektu !"));
        return;
    }
    // The extract can be looked at in any state, but its data is taken over only if the head was
    // already being edited; unlike other buttons this one does not start the editing itself.
    const bool upravy = h.state() == MemTable::State::Edit || h.state() == MemTable::State::Insert;
    registr::VypisRegistru v;
    if (!UkazVypisRegistru(this, ico, TextHlavy(h, QStringLiteral("ZEME")), TextHlavy(h, QStringLiteral("KODZEME")), true, v) ||
        !upravy)
        return;
    const QString zeme = v.Zeme.trimmed().toUpper();
    // The registered name goes into three fields, and the second name lines are set to empty on
    // purpose: otherwise the second line of the previous partner would remain under the new name.
    for (const auto& [pole, hodnota] : std::initializer_list<std::pair<const char*, QString>>{
             {"NAZEVDO", v.Nazev1}, {"NAZEV1", v.Nazev1}, {"NAZEV2", QString()}, {"ULICE", v.Ulice}, {"MISTO", v.Misto},
             {"PSC", v.PSC}, {"ZEME", zeme}, {"ICO", v.ICO}, {"DIC", v.DIC}, {"ADRNAZEV1", v.Nazev1},
             {"ADRNAZEV2", QString()}, {"ADRULICE", v.Ulice}, {"ADRMISTO", v.Misto}, {"ADRPSC", v.PSC}, {"ADRZEME", zeme}}) {
        const QString n = QString::fromLatin1(pole);
        if (!h.hasField(n)) continue;
        // Values are cut to the column's declared size: with size 30 a name of 42 letters keeps
        // its first 30. A size of 0 means no declared limit and the value goes in whole.
        const int sirka = h.FieldByName(n).def().size;
        ZapisHlavy(h, n, sirka > 0 ? hodnota.left(sirka) : hodnota);
    }
    ZobrazHlavu();
}

void TFormS21::btnFirmaInfoClick()
{
    if (QApplication::keyboardModifiers() & Qt::ControlModifier) {
        btnKontrolaVIESClick();
        return;
    }
    // On input 1 asks KontrolaUveru to work out the debt as well; the same variable comes back
    // with the card's result, which is not used here.
    int druhy = 1;
    KontrolaUveru(-1, druhy);   // asked for: the card shows whatever the firm has
    if (!stav.pprodej)
        if (QLineEdit* e = pole.value(QStringLiteral("NAZEVDO")); e && e->isEnabled() && !e->isReadOnly()) e->setFocus();
}

void TFormS21::btnPostAdresaClick()
{
    MemTable& h = pamet.S091;
    // Stays without a value when the lookup fails, and is then handled like a firm with no postal
    // address: the head keeps what it has.
    std::optional<QStringList> a;
    try {
        a = PostovniAdresaFirmy(txtPoleT(h, "NAZEVDO"));
    } catch (const std::exception& x) {
        ZapisLog(QStringLiteral("TFormS21.btnPostAdresaClick: ") + QString::fromUtf8(x.what()));
    }
    if (!a || a->size() < 6) return;
    // The order of these names must match the order of the six parts in the list, as they are
    // paired by index.
    const char* cil[] = {"ADRNAZEV1", "ADRNAZEV2", "ADRULICE", "ADRMISTO", "ADRPSC", "ADRZEME"};
    for (int i = 0; i < 6; ++i) nastavPoleT(h, cil[i], a->at(i));
    ZobrazHlavu();
}

void TFormS21::btnVymazAdresuClick()
{
    VymazPostAdresu();
    ZobrazHlavu();
    if (QLineEdit* e = pole.value(QStringLiteral("ADRNAZEV1"))) e->setFocus();
}

// ============================================================================ credit check

void TFormS21::KontrolaUveru(int prvni, int& druhy)
{
    // druhy works both ways: 1 on input asks for the debt to be read, on output it is the card's
    // answer, 0 when no card was shown. It is cleared at once, so each early return gives back 0.
    const bool spocitat = druhy == 1;
    druhy = 0;
    // -1: the user asked for the card ("Firma", F7); otherwise as the head's exit calls it
    const bool vyzadano = prvni < 0;
    if (vyzadano) prvni = 0;
    if (!KontrolaUveruPlati(stav.pprodej, TS002.ProdDp.str())) return;
    TS003Rec& s = stav.S003;
    const QString nazev = txtPoleT(pamet.S091, "NAZEVDO");
    // With no name in the head the record keeps the firm it already had, and the card then shows
    // that one.
    if (!nazev.isEmpty()) s.NazevDO = nazev;
    Currency dluh;
    int pobocek = 0;
    try {
        // When the debt was not asked for or the name is empty, dluh stays zero and cannot bring
        // up the card by itself.
        if (spocitat && !nazev.isEmpty()) {
            NactiUverPartnera(s);
            dluh = TS002.NeuhrFa > 1 ? s.KcPoSplat : s.KcNezapl;
        }
        // Branches count only on a call with prvni above zero. There, with no debt and no
        // branches, the card stays closed, while prvni = 0, which the user's request is turned
        // into, always opens it.
        if (prvni > 0) pobocek = PocetPobocek(nazev);
    } catch (const std::exception& x) {
        // A failed read is only logged and the amounts read so far are used, so the user can go on
        // working with the head.
        ZapisLog(QStringLiteral("TFormS21.KontrolaUveru: ") + QString::fromUtf8(x.what()));
    }
    // The firm card, where the address book supplies it.
    // Asked for, the card shows whatever the firm has; from the head's exit
    // it comes up where the firm has branches to choose the delivery from.
    if (dluh > Currency() || prvni == 0 || pobocek > 0) druhy = obchod::UkazInfoFirmyDokladu(s, vyzadano ? 0 : 1).value_or(0);

    if (stav.DruhZap == RezimZapis) {
        // Over the limit the sale is only told here; the write refuses it
        // when the firm allows no such sale.
        const QString zprava = KontrolaUveruPodminek(s, txtPoleT(pamet.S091, "MENA"), TS001.KontrUver != 0);
        if (!zprava.isEmpty()) dotazy.Oznameni(zprava);
    }

    // 21 is the card's answer that brings a delivery address; it was left in stav.S003 and is
    // copied from there into the head.
    if (druhy == 21) {
        MemTable& h = pamet.S091;
        const QString dod[] = {s.DodNazev1.str(), s.DodNazev2.str(), s.DodUlice.str(),
                               s.DodMisto.str(),  s.DodPSC.str(),    s.DodZeme.str()};
        const char* cil[] = {"DODNAZEV1", "DODNAZEV2", "DODULICE", "DODMISTO", "DODPSC", "DODZEME"};
        for (int i = 0; i < 6; ++i) nastavPoleT(h, cil[i], dod[i].trimmed());
        nastavPoleT(h, "EMAIL", s.MailAdr.trimmed());
        // Comes after the loop, so that the postal address is taken from the delivery address just
        // written. The offer-price sale and the setting 3 of NaplnitDodAdr leave the postal
        // address as it is.
        if (!Volby.ProdejPLN && TS001.NaplnitDodAdr != 3) NaplnPostAdresuDod();
        ZobrazHlavu();
    }
}

// The stock-movement window: returns of sold goods into a corrective tax
// document ("Vratka zboží  (SF6)"), the text that "Opravný daň.doklad"
// prepares, and the purchase price at which returned goods come back to stock.
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextCursor>
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "stock/pohyb/formsdx.h"
#include "stock/pohyb/formsec.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/polehlavy.h"
#include "stock/pohyb/vratky.h"
#include "stock/sluzby/ceny.h"
#include "platform/programtime.h"

using namespace stock::pohyb;

namespace {

QString txtVr(const char* t) { return QString::fromUtf8(t); }

// Key under which VraceniZbozi keeps the cashier's last "return to warehouse" choice for
// TH002.LanCisloPC, stored as "A" or "N".
const QString kParamVratky = QStringLiteral("SKLADVRAT1");

// Posts a line left in editing before another is appended. A refused post raises nothing here; it
// shows as a state other than Browse, so the caller must test the state before going on.
void ulozVratku(MemTable& r)
{
    try {
        if (r.state() != MemTable::State::Browse) r.Post();
    } catch (const std::exception&) {
    }
}

} // namespace

void TFormS21::PostavVratky()
{
    btnVratka = new QPushButton(txtVr("Vratka zboží  (SF6)"));
    btnVratka->setObjectName(QStringLiteral("btnVratka"));
    // btnVratkaClick reads the item number from whichever grid has the focus, so the button must
    // not take the focus when it is clicked.
    btnVratka->setFocusPolicy(Qt::NoFocus);
    if (auto* panel = findChild<QWidget*>(QStringLiteral("PanelTlacitek")))
        if (auto* g = qobject_cast<QGridLayout*>(panel->layout())) g->addWidget(btnVratka, 4, 0);
    connect(btnVratka, &QPushButton::clicked, this, [this] { btnVratkaClick(); });
    // Bound to clicked, which setChecked does not emit; VraceniZbozi ticks the box from code and
    // then calls the handler itself, so it runs once.
    connect(CheckBoxOpravnyDD, &QCheckBox::clicked, this, [this] { CheckBoxOpravnyDDClick(); });
}

void TFormS21::btnVratkaClick()
{
    QString cislo;
    const QWidget* f = QApplication::focusWidget();
    // The focus often sits in a child of the grid, such as its viewport, so descendants count too.
    // With the focus in an empty picker the number stays empty and the current line is not
    // consulted.
    const bool vyberMaFokus = f && DBGrid2 && (f == DBGrid2 || DBGrid2->isAncestorOf(f));
    if (vyberMaFokus) {
        if (vyber.isActive() && !vyber.IsEmpty()) cislo = TextHlavy(vyber, QStringLiteral("CISLO"));
    } else if (pamet.S092.isActive() && (pamet.S092.state() != MemTable::State::Browse || !pamet.S092.IsEmpty())) {
        cislo = TextHlavy(pamet.S092, QStringLiteral("CISLO"));
    }
    VraceniZbozi(cislo);
}

// Runs the dialog of sold rows, then adds one line to the document per chosen row and gathers the
// text for the corrective document. The dialog's results are copied out and the dialog is gone
// before the first line is touched; a cancelled dialog and an empty choice both show as an empty
// vybrane.
void TFormS21::VraceniZbozi(const QString& cislo)
{
    MemTable& h = pamet.S091;
    MemTable& r = pamet.S092;
    const QString skladHlavy = TextHlavy(h, QStringLiteral("SKLAD"));
    bool naSklad = false;
    std::vector<ProdanyRadek> vybrane;
    QString odberatel;
    {
        TFormSEC d(this);
        d.EditNazevDO->setText(TextHlavy(h, QStringLiteral("NAZEVDO")));
        const QDate dnes = programtime::today();
        d.NastavDatumy(dnes.addDays(-365), dnes);
        d.EditCislo1->setText(cislo);
        d.CheckBox1->setText(txtVr("Vrátit na sklad ") + skladHlavy);
        // The remembered choice is a convenience: if it cannot be read, the failure is logged and
        // the dialog opens with the box as it was built.
        try {
            d.CheckBox1->setChecked(VratParam(TH002.LanCisloPC, kParamVratky).trimmed() == QLatin1String("A"));
        } catch (const std::exception& x) {
            ZapisLog(QStringLiteral("TFormS21.VraceniZbozi: ") + QString::fromUtf8(x.what()));
        }
        const bool ok = SpustDialog(d) == QDialog::Accepted;
        if (ok) {
            naSklad = d.CheckBox1->isChecked();
            vybrane = d.Vybrane();
            odberatel = d.EditNazevDO->text().trimmed();
        }
    }
    const auto naRadky = [this] {
        PageControl1->setCurrentIndex(0);
        const int c = ModelS092->columnOf(QStringLiteral("MNOZ"));
        if (c >= 0 && pamet.S092.isActive())
            DBGrid1->setCurrentIndex(ModelS092->index(std::max(0, pamet.S092.shownCurrentRow()), c));
        DBGrid1->setFocus();
    };
    if (vybrane.empty()) {
        naRadky();
        return;
    }
    // Reached just when rows were chosen, so a cancelled dialog does not change the remembered
    // choice.
    ZapisParam(TH002.LanCisloPC, kParamVratky, naSklad ? QStringLiteral("A") : QStringLiteral("N"));

    // A head without a customer takes the one from the dialog, passed through the field's exit
    // handling as if it had been typed.
    if (TextHlavy(h, QStringLiteral("NAZEVDO")).isEmpty() && !odberatel.isEmpty()) {
        ZapisHlavy(h, QStringLiteral("NAZEVDO"), odberatel);
        ZobrazHlavu();
        value1.clear();
        DBEditExit(QStringLiteral("NAZEVDO"), QStringLiteral("DBEdit5"));
        ZobrazHlavu();
    }
    // Read again after the exit handling, so the comparison uses the name the head really ended up
    // with. A difference warns and the return goes on.
    const QString hlavni = TextHlavy(h, QStringLiteral("NAZEVDO"));
    if (!odberatel.isEmpty() && hlavni != odberatel)
        dotazy.Oznameni(txtVr("POZOR ! Nesouhlasí odběratel ") + hlavni + QStringLiteral("\r")
                        + txtVr("s odběratelem vráceného zboží ") + odberatel);

    const bool cenySDph = stock::CenaSDPH(stav.S003.TypCeny.str());
    QString text = Memo1->toPlainText();
    for (const ProdanyRadek& p : vybrane) {
        try {
            // a new line being typed without an item takes the return
            if (r.state() == MemTable::State::Insert && TextHlavy(r, QStringLiteral("CISLO")).isEmpty()) {
            } else {
                ulozVratku(r);
                // The line already in the grid could not be posted; it is kept as typed and this
                // returned row is skipped, its documents left out of the text.
                if (r.state() != MemTable::State::Browse) continue;
                r.Append();
            }
            // With the box ticked and 5 in the head, goods sold from warehouse 2 come back to 5;
            // unticked, or with no warehouse in the head, they come back to 2.
            const QString sklad = naSklad && !skladHlavy.isEmpty() ? skladHlavy : QString::number(p.sklad);
            NaplnPol2(sklad, p.cislo, 0);
            if (r.state() == MemTable::State::Browse) r.Edit();
            // an item without a card in the warehouse still returns as it was sold
            if (TextHlavy(r, QStringLiteral("CISLO")).isEmpty()) {
                ZapisHlavy(r, QStringLiteral("CISLO"), p.cislo);
                ZapisHlavy(r, QStringLiteral("NAZEV"), p.nazev);
                ZapisHlavy(r, QStringLiteral("POPIS"), p.popis);
                ZapisHlavy(r, QStringLiteral("MJ"), p.mj);
            }
            ZapisHlavy(r, QStringLiteral("SKLAD"), sklad.toInt());
            // Comes after NaplnPol2 so that the quantity and price of the sale replace what the
            // item's card filled in.
            const RadekVratky v = RadekZProdeje(p, cenySDph);
            r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(v.mnoz);
            r.FieldByName(QStringLiteral("PCENA")).setAsCurrency(v.pcena);
            ZapisHlavy(r, QStringLiteral("CISLOOBJ"), v.cisloObj);
            ZapisHlavy(r, QStringLiteral("RADEKOBJ"), v.radekObj);
            ZapisHlavy(r, QStringLiteral("MNOZREZ"), QVariant::fromValue(v.mnozRez));
            // "V" marks a return line: KontrolaMnozstvi then holds its quantity against MNOZREZ,
            // set just above.
            ZapisHlavy(r, QStringLiteral("ZMENA"), QStringLiteral("V"));
            r.Post();
        } catch (const std::exception& x) {
            // a line that cannot be posted is left out; the other rows still return
            ZapisLog(QStringLiteral("TFormS21.VraceniZbozi: ") + QString::fromUtf8(x.what()));
            // Dropping the half-filled line brings the table back to Browse for the next row.
            if (r.state() != MemTable::State::Browse) r.Cancel();
            continue;
        }
        text = TextSVratkou(text, p.faktura, p.dodList);
    }
    // The handler called below reads Memo1, so the gathered text has to be there first.
    Memo1->setPlainText(text);
    S092AfterPost();
    CheckBoxOpravnyDD->setChecked(true);
    CheckBoxOpravnyDDClick();
    naRadky();
}

void TFormS21::CheckBoxOpravnyDDClick()
{
    MemTable& h = pamet.S091;
    if (!CheckBoxOpravnyDD->isChecked() || !h.isActive() || (h.IsEmpty() && h.state() != MemTable::State::Insert))
        return;
    // The original invoice number is passed on just when stav.f2opravnyDD is set, otherwise 0. An
    // empty result means nothing to change: the memo, the page and the cursor stay.
    const QString novy = TextOpravnehoDokladu(Memo1->toPlainText(), stav.f2opravnyDD ? stav.puvFaktura : 0);
    if (novy.isEmpty()) return;
    Memo1->setPlainText(novy);
    PrepniNaText();
    dotazy.Oznameni(txtVr("Nezapomeňte vyplnit číslo původního daňového dokladu\r"
                          "a důvod opravného daňového dokladu !"));
    QTextCursor c = Memo1->textCursor();
    const int delka = int(Memo1->toPlainText().size());
    const bool cislo = stav.f2opravnyDD && stav.puvFaktura > 0;
    // With the invoice number known the cursor goes to the end, otherwise to position 23, or to
    // the end of a shorter text: 10 characters give 10.
    c.setPosition(cislo ? delka : std::min(23, delka));
    Memo1->setTextCursor(c);
    Memo1->setFocus();
}

// Called from PotvrzeniSloupce once a quantity is confirmed; vynutit carries Shift. The price
// comes either straight from the proposal or from the dialog, and a cancelled dialog leaves CENA
// and TISKPARAM alone. The line is left in editing, not posted here.
void TFormS21::ZadejCenuVratky(bool vynutit)
{
    MemTable& r = pamet.S092;
    if (!r.isActive() || (r.IsEmpty() && r.state() != MemTable::State::Insert)) return;
    const QString cislo = TextHlavy(r, QStringLiteral("CISLO"));
    if (cislo.isEmpty()) return;
    CenyVratky c;
    try {
        c = NactiCenyVratky(TextHlavy(r, QStringLiteral("SKLAD")).toInt(), cislo);
    } catch (const std::exception& x) {
        ZapisLog(QStringLiteral("TFormS21.ZadejCenuVratky: ") + QString::fromUtf8(x.what()));
        return;
    }
    const Currency cenaRadku = r.CastkaPole(QStringLiteral("CENA"));
    const Currency navrh = NavrhCenyVratky(c, cenaRadku, stav.DruhZap == RezimOprava);
    std::optional<Currency> cena;
    if (CenaVratkyBezDotazu(c, navrh, vynutit)) {
        cena = navrh;
    } else {
        TFormSDX d(this);
        d.Nastav(c, navrh);
        if (SpustDialog(d) == QDialog::Accepted) cena = d.Cena();
    }
    if (!cena) return;
    if (r.state() == MemTable::State::Browse) r.Edit();
    r.FieldByName(QStringLiteral("CENA")).setAsCurrency(*cena);
    ZapisHlavy(r, QStringLiteral("TISKPARAM"), TiskParamCenyVratky(r.TextPole(QStringLiteral("TISKPARAM"))));
}

// The job book's page "Služby": the selection of service lines, their entry
// and correction, and their invoicing.
#include "production/formv11.h"
#include "production/formv11_p.h"
#include "production/fakturacesluzeb.h"
#include "books/popisknihy.h"
#include "books/dotazyoknem.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "books/vyber.h"
#include "platform/ui.h"
#include "production/tv001.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "platform/programtime.h"

using namespace zakazkyokno;

// Builds the service page and runs it through its three uses: selecting stored lines, invoicing
// them, and entering or correcting them in the same grid. A selection leaves the shown rows in
// vybraneSluzby_ and the ids open to invoicing or correction in kliceSluzeb_, and a later step
// relies on both coming from the same run. During an edit a changed cell goes through zmenaSluzby,
// which looks up jobs and items, recalculates prices and appends the next row. Code that writes
// cells itself raises zobrazuji_ first, so its own writes do not come back as user changes.
// prevezmiSluzby finally turns the grid back into records for the check and the write.
void TFormV11::postavSluzby()
{
    TabSluzby = new QWidget;
    TabSluzby->setObjectName(QStringLiteral("TabSluzby"));
    PageControl1->addTab(TabSluzby, txtV("Služby"));
    auto* l = new QVBoxLayout(TabSluzby);
    auto* g = new QGridLayout;
    l->addLayout(g);
    auto edit = [&](const char* jmeno) {
        auto* e = new QLineEdit(TabSluzby);
        e->setObjectName(QLatin1String(jmeno));
        return e;
    };
    EditZakazka1 = edit("EditZakazka1");
    EditZakazka2 = edit("EditZakazka2");
    EditDatum1 = edit("EditDatum1");
    EditDatum2 = edit("EditDatum2");
    g->addWidget(new QLabel(txtV("Zakázka:"), TabSluzby), 0, 0);
    g->addWidget(EditZakazka1, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("-"), TabSluzby), 0, 2);
    g->addWidget(EditZakazka2, 0, 3);
    g->addWidget(new QLabel(txtV("Datum:"), TabSluzby), 1, 0);
    g->addWidget(EditDatum1, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("-"), TabSluzby), 1, 2);
    g->addWidget(EditDatum2, 1, 3);
    CheckNevyfakturovane = new QCheckBox(txtV("Nevyfakturované"), TabSluzby);
    CheckNevyfakturovane->setObjectName(QStringLiteral("CheckNevyfakturovane"));
    // Ticked from the start, so the first selection asks for uninvoiced lines only unless the user
    // clears it.
    CheckNevyfakturovane->setChecked(true);
    g->addWidget(CheckNevyfakturovane, 2, 1);
    btnVyberDat = new QPushButton(txtV("Výběr dat"), TabSluzby);
    btnVyberDat->setObjectName(QStringLiteral("btnVyberDat"));
    g->addWidget(btnVyberDat, 2, 3);
    connect(btnVyberDat, &QPushButton::clicked, this, [this] { btnVyberDatClick(); });
    EditDatVyst = edit("EditDatVyst");
    EditDatDPH = edit("EditDatDPH");
    EditKniha = edit("EditKniha");
    g->addWidget(new QLabel(txtV("Datum vystavení"), TabSluzby), 0, 4);
    g->addWidget(EditDatVyst, 0, 5);
    g->addWidget(new QLabel(txtV("Datum DPH"), TabSluzby), 1, 4);
    g->addWidget(EditDatDPH, 1, 5);
    g->addWidget(new QLabel(txtV("Kniha faktur"), TabSluzby), 2, 4);
    g->addWidget(EditKniha, 2, 5);
    // enabled while the selection holds lines not yet invoiced
    btnFakturaceSluzeb = new QPushButton(txtV("Fakturace služeb"), TabSluzby);
    btnFakturaceSluzeb->setObjectName(QStringLiteral("btnFakturaceSluzeb"));
    btnFakturaceSluzeb->setEnabled(false);
    g->addWidget(btnFakturaceSluzeb, 3, 5);
    connect(btnFakturaceSluzeb, &QPushButton::clicked, this, [this] { btnFakturaceSluzebClick(); });
    // The column count, the order of these twelve headings and the text arrays in zobrazSluzby and
    // pridejRadekSluzby belong together. Both methods index their array by column number, so a new
    // column has to be added in all of these places.
    GridSluzby = new QTableWidget(0, PocetSloupcuSluzeb, TabSluzby);
    GridSluzby->setObjectName(QStringLiteral("GridSluzby"));
    GridSluzby->setHorizontalHeaderLabels({txtV("Datum provedení"), txtV("Zakázka"), txtV("Zákazník"), txtV("Číslo položky"),
                                           txtV("Název"), txtV("Popis"), txtV("Množství"), txtV("Cena bez DPH"), txtV("Celkem"),
                                           txtV("DPH"), txtV("Cena s DPH"), txtV("MJ")});
    // Locked until startSluzeb opens it. StartProhlizeni reads this same setting to tell whether
    // an edit has just ended, so it serves as state as well as protection.
    GridSluzby->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Qt sends cellChanged for writes made by code too. The handler therefore acts only when no
    // method is filling the grid, an entry or correction is running and this page is in front.
    connect(GridSluzby, &QTableWidget::cellChanged, this, [this](int r, int c) {
        if (!zobrazuji_ && upravy() && naSluzbach()) zmenaSluzby(r, c);
    });
    GridSluzby->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->addWidget(GridSluzby);
    LabelSoucet = new QLabel(TabSluzby);
    LabelSoucet->setObjectName(QStringLiteral("LabelSoucet"));
    l->addWidget(LabelSoucet);
}

// Fills the page's edits with starting values once in the life of the window. The flag drops
// before anything else happens, so later calls leave alone whatever the user has typed since.
void TFormV11::prvniSluzby()
{
    if (!sluzbyPoprve_) return;
    sluzbyPoprve_ = false;
    const auto [od, po] = zakazky::ObdobiSluzeb(programtime::today());
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    const auto [z1, z2] = zakazky::OtevreneZakazky(tr);
    EditZakazka1->setText(QString::number(z1));
    EditZakazka2->setText(QString::number(z2));
    EditDatum1->setText(od.toString(QStringLiteral("dd.MM.yyyy")));
    EditDatum2->setText(po.toString(QStringLiteral("dd.MM.yyyy")));
    const QString dnes = programtime::today().toString(QStringLiteral("dd.MM.yyyy"));
    EditDatVyst->setText(dnes);
    EditDatDPH->setText(dnes);
    // Only a preset: btnFakturaceSluzebClick reads the book number from the edit, so a number
    // typed over it is the one that counts.
    EditKniha->setText(QString::number(TV001.Zak_KnihaF));
}

// Reads the conditions, runs the selection and replaces the page's state with the result. Both
// refusals return before any member is changed, so the previous selection stays on show and
// usable.
void TFormV11::btnVyberDatClick()
{
    zakazky::VyberSluzeb v;
    for (const auto& [e, cil] : {std::pair{EditZakazka1, &v.zakazka1}, std::pair{EditZakazka2, &v.zakazka2}}) {
        const QString t = e->text().trimmed();
        // An empty edit passes as 0. Otherwise the text must convert and stay within range: "12a"
        // fails the conversion, "-5" fails the sign test, and "00000000012" converts to 12 but is
        // refused for its 11 characters.
        bool ok = t.isEmpty();
        const qint64 c = t.isEmpty() ? 0 : t.toLongLong(&ok);
        if (!ok || c < 0 || c > zakazky::NejvyssiCislo || t.size() > 10) {
            ui::ShowMessage(txtV("Číslo zakázky musí být 1 až %1 !").arg(zakazky::NejvyssiCislo));
            e->setFocus();
            return;
        }
        *cil = c;
    }
    v.datum1 = datumZTextu(EditDatum1->text());
    v.datum2 = datumZTextu(EditDatum2->text());
    v.nevyfakturovane = CheckNevyfakturovane->isChecked();
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    const zakazky::VysledekSluzeb r = zakazky::VyberSluzby(tr, v);
    if (!r.chyba.isEmpty()) {
        ui::ShowMessage(r.chyba);
        return;
    }
    // The selection hands back the end date it worked with. It must be in the edit before the VAT
    // date is copied from there below, and invoicing later reads the period from the same edits.
    EditDatum2->setText(r.datum2.toString(QStringLiteral("dd.MM.yyyy")));
    // The keys are kept apart from the rows because the grid may show lines that are not open to
    // invoicing. An empty key list blocks both the invoicing and btnOpravitClick, even when rows
    // are visible.
    kliceSluzeb_ = r.klice;
    vybraneSluzby_ = r.radky;
    zobrazSluzby(r.radky);
    btnFakturaceSluzeb->setEnabled(!kliceSluzeb_.empty());
    // the supply falls on the period's end for a VAT payer
    EditDatDPH->setText(TH002.PlatceDPH.str() != QLatin1String("N") ? EditDatum2->text() : QString());
}

// Collects the parameters from the edits, checks them, invoices the permitted lines and then opens
// the invoice book on the result. Every refusal before the button is disabled leaves the selection
// intact, so the user can correct a value and click again.
void TFormV11::btnFakturaceSluzebClick()
{
    if (upravy() || kliceSluzeb_.empty()) return;
    fakturace::ParametrySluzeb p;
    bool ok = false;
    // An empty text does not convert, so ok stays false and a blank book number is refused along
    // with 0 and 10000.
    p.kniha = EditKniha->text().trimmed().toInt(&ok);
    if (!ok || p.kniha < 1 || p.kniha > 9999) return ui::ShowMessage(txtV("Není nastavena kniha - číselná řada - pro fakturaci !"));
    p.datVyst = datumZTextu(EditDatVyst->text());
    p.datDPH = datumZTextu(EditDatDPH->text());
    p.datum1 = datumZTextu(EditDatum1->text());
    p.datum2 = datumZTextu(EditDatum2->text());
    p.cu = TH002.CU;
    p.platceDPH = TH002.PlatceDPH.str() != QLatin1String("N");
    if (const QString chyba = fakturace::ChybaParametru(p, TH002.Rok.str().toInt()); !chyba.isEmpty()) return ui::ShowMessage(chyba);
    // only the lines the selection may invoice
    std::vector<zakazky::RadekSluzby> radky;
    // Keeps the order of the selection. With rows 5, 6 and 7 selected and keys 5 and 7, the rows
    // passed on are 5 and 7.
    for (const zakazky::RadekSluzby& r : vybraneSluzby_)
        if (std::find(kliceSluzeb_.begin(), kliceSluzeb_.end(), r.id) != kliceSluzeb_.end()) radky.push_back(r);
    // Switched off before the work begins, and only a new selection with keys switches it on
    // again, so a second click cannot invoice the same rows.
    btnFakturaceSluzeb->setEnabled(false);
    TDotazyOknem dotazy;
    QStringList faktury;
    const TVysledekUkonu v = fakturace::FakturaceSluzeb(DataModule1->pFIBDBData, radky, p, dotazy, faktury);
    // the selection is used up whatever came of it
    kliceSluzeb_.clear();
    vybraneSluzby_.clear();
    zobrazSluzby({});
    if (!v.hotovo()) return ui::ShowMessage(v.zprava);
    // Work that finished without issuing an invoice ends here quietly, with the page already
    // emptied.
    if (faktury.isEmpty()) return;
    ui::ShowMessage(txtV("Byly vystaveny faktury (%1) !").arg(faktury.size()));
    // the invoice book lists just the new invoices
    if (!SpustPrikazKnihy(QStringLiteral("mnuPoh"))) return;
    // Several book windows may be open on the desktop. Only those over table H023 are touched, and
    // one in the middle of an entry (bF2) or a correction (bF9) is left alone.
    for (TFormH90* okno : PlochaOken()->findChildren<TFormH90*>())
        if (okno->Tabulka == QLatin1String("H023") && !okno->bF2 && !okno->bF9) {
            okno->RadioGroup1Click(0);
            // The keys are replaced and sorted between the two calls, so the call with 1 already
            // finds the new invoices in f5key.
            okno->f5key = faktury;
            okno->f5key.sort();
            okno->RadioGroup1Click(1);
        }
}

// Writes one cell and sets whether it can be edited, creating the item on first use. An existing
// item is reused, which keeps the line id stored on the date cell. Both setText and setFlags raise
// cellChanged, so callers hold zobrazuji_ while they use it.
void TFormV11::nastavBunkuSluzby(int radek, int sloupec, const QString& text, bool upravitelna)
{
    QTableWidgetItem* i = GridSluzby->item(radek, sloupec);
    if (!i) GridSluzby->setItem(radek, sloupec, i = new QTableWidgetItem);
    i->setText(text);
    // Only the editable bit changes; the item's other flags, such as being selectable, stay as
    // they were.
    i->setFlags(upravitelna ? i->flags() | Qt::ItemIsEditable : i->flags() & ~Qt::ItemIsEditable);
}

// Rebuilds the grid and the total from the given rows; an empty list clears the page and shows a
// zero total. It does not touch kliceSluzeb_ or vybraneSluzby_, which remain the caller's concern.
void TFormV11::zobrazSluzby(const std::vector<zakazky::RadekSluzby>& radky)
{
    // The earlier value is saved and put back instead of a plain false, so a call made while a
    // caller already holds the flag does not release it too soon.
    const bool z = zobrazuji_;
    zobrazuji_ = true;
    GridSluzby->setRowCount(0);
    Currency soucet;
    for (const zakazky::RadekSluzby& x : radky) {
        const int i = GridSluzby->rowCount();
        GridSluzby->insertRow(i);
        const QString t[] = {x.datumR.toString(QStringLiteral("dd.MM.yyyy")), QString::number(x.zakazka), x.nazevDO, x.cislo,
                             x.nazev, x.popis, x.mnoz.toString(3, QLatin1Char(',')), textCastky(x.pcena), textCastky(x.kcbd),
                             x.typd, textCastky(x.pcenad), x.mj};
        for (int c = 0; c < PocetSloupcuSluzeb; ++c) nastavBunkuSluzby(i, c, t[c], false);
        // The database id travels on the date cell, out of sight. prevezmiSluzby reads it back
        // from there to tell a stored line from a new one, whose id is 0.
        GridSluzby->item(i, vDatumR)->setData(Qt::UserRole, qlonglong(x.id));
        soucet += x.kcbd;
    }
    LabelSoucet->setText(txtV("Celkem: %1").arg(textCastky(soucet)));
    zobrazuji_ = z;
}

// The pointer test makes this false, not a crash, when it is asked before postavSluzby has created
// the page.
bool TFormV11::naSluzbach() const { return TabSluzby && PageControl1->currentWidget() == TabSluzby; }

// Opens the grid for a new entry (bF2) or a correction. Either way the grid ends with a blank row,
// which is where the cursor lands.
void TFormV11::startSluzeb()
{
    prvniSluzby();
    // The date of the last valid entry in this window is kept, so a second round of entry goes on
    // with it; today is used only the first time.
    if (!datumRNove_.isValid()) datumRNove_ = programtime::today();
    if (bF2) {
        // a new entry starts from an empty buffer; its lines are the page's only
        kliceSluzeb_.clear();
        zobrazSluzby({});
        pridejRadekSluzby();
    } else {
        // the correction edits the selected lines not yet invoiced, and may add more
        for (int r = 0; r < GridSluzby->rowCount(); ++r)
            for (int c : {vDatumR, vZakazka, vCislo, vNazev, vPopis, vMnoz, vTypD, vMJ, TV001.Zak_PCeny == 1 ? vCenaD : vCena})
                if (QTableWidgetItem* i = GridSluzby->item(r, c)) i->setFlags(i->flags() | Qt::ItemIsEditable);
        // In a correction the blank row is added after the stored ones, so lines can be appended
        // in the same step; it carries id 0 while the others keep theirs.
        pridejRadekSluzby();
    }
    GridSluzby->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                                | QAbstractItemView::DoubleClicked);
    GridSluzby->setFocus();
    GridSluzby->setCurrentCell(GridSluzby->rowCount() - 1, vZakazka);
}

// Appends a row that starts with the last used date, job and customer and with type "9". Repeated
// entries for one job therefore need only the item and the quantity.
void TFormV11::pridejRadekSluzby()
{
    const bool z = zobrazuji_;
    zobrazuji_ = true;
    const int r = GridSluzby->rowCount();
    GridSluzby->insertRow(r);
    // A job number of 0 means that none has been chosen yet and gives an empty cell, not a "0" the
    // user would have to delete.
    const QString t[] = {datumRNove_.toString(QStringLiteral("dd.MM.yyyy")), zakazkaNova_ ? QString::number(zakazkaNova_) : QString(),
                         nazevDONovy_, {}, {}, {}, {}, {}, {}, QStringLiteral("9"), {}, {}};
    // Just one price is typed and the other is calculated. With Zak_PCeny equal to 1 the price
    // with VAT is open and the one without is locked; with other values it is the reverse. The
    // line total is locked in both cases.
    const int zadana = TV001.Zak_PCeny == 1 ? vCenaD : vCena;
    for (int c = 0; c < PocetSloupcuSluzeb; ++c)
        nastavBunkuSluzby(r, c, t[c], c != vKcbd && (c == zadana || (c != vCena && c != vCenaD)));
    GridSluzby->item(r, vDatumR)->setData(Qt::UserRole, qlonglong(0));
    zobrazuji_ = z;
}

// Derives the second price and the line total from the quantity, the typed price and the rate of
// the row's type, then sums the page again. It runs after a change of any of these inputs and
// after an item is picked.
void TFormV11::prepoctiSluzbu(int radek)
{
    const std::optional<Currency> m = castkaZTextu(bunka(GridSluzby, radek, vMnoz));
    const bool sDph = TV001.Zak_PCeny == 1;
    const std::optional<Currency> c = castkaZTextu(bunka(GridSluzby, radek, sDph ? vCenaD : vCena));
    // A row whose quantity or price cannot be read keeps its old results while the user is still
    // typing; prevezmiSluzby refuses such a row with a message when it is written.
    if (!m || !c) return;
    zakazky::RadekSluzby x;
    x.mnoz = *m;
    (sDph ? x.pcenad : x.pcena) = *c;
    const Currency s1 = Currency::fromDouble(TH002.DPH1), s2 = Currency::fromDouble(TH002.DPH2);
    // A failed calculation is passed over silently here. The same call in prevezmiSluzby reports
    // it by row number.
    if (!zakazky::DoplnCenySluzby(x, sDph, zakazky::SazbaTypu(bunka(GridSluzby, radek, vTypD), s1, s2))) return;
    const bool z = zobrazuji_;
    zobrazuji_ = true;
    // Only the calculated price is rewritten; the typed one stays exactly as the user left it.
    GridSluzby->item(radek, sDph ? vCena : vCenaD)->setText(textCastky(sDph ? x.pcena : x.pcenad));
    GridSluzby->item(radek, vKcbd)->setText(textCastky(x.kcbd));
    zobrazuji_ = z;
    Currency soucet;
    // The total is added up from the cell texts, and a cell that cannot be read counts as zero:
    // 100, an unreadable text and 50 give 150.
    for (int r = 0; r < GridSluzby->rowCount(); ++r) soucet += castkaZTextu(bunka(GridSluzby, r, vKcbd)).value_or(Currency());
    LabelSoucet->setText(txtV("Celkem: %1").arg(textCastky(soucet)));
}

// Reacts to one cell the user has changed, by column. Each branch writes further cells under
// zobrazuji_, so one change does not set off another, and where prices depend on the result they
// are recalculated explicitly.
void TFormV11::zmenaSluzby(int radek, int sloupec)
{
    if (sloupec == vZakazka) {
        const QString t = bunka(GridSluzby, radek, vZakazka);
        bool ok = false;
        const qint64 c = t.toLongLong(&ok);
        std::optional<QString> nazev;
        // The text is checked before the database is asked. A text that is no valid number leaves
        // nazev unset and so takes the same path as an unknown job, while an emptied cell clears
        // the customer without a message.
        if (ok && c > 0 && c <= zakazky::NejvyssiCislo && t.size() <= 10) {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            nazev = zakazky::NazevZakazky(tr, c);
        }
        const bool z = zobrazuji_;
        zobrazuji_ = true;
        if (!nazev) {
            if (!t.isEmpty()) ui::ShowMessage(txtV("Zakázka „%1“ neexistuje !").arg(t.left(20)));
            GridSluzby->item(radek, vZakazka)->setText(QString());
            GridSluzby->item(radek, vNazevDO)->setText(QString());
        } else {
            GridSluzby->item(radek, vNazevDO)->setText(*nazev);
            // Remembered only for a job that was found, so the next blank row never inherits a
            // mistyped number.
            zakazkaNova_ = c;
            nazevDONovy_ = *nazev;
        }
        zobrazuji_ = z;
    } else if (sloupec == vNazevDO && !bunka(GridSluzby, radek, vNazevDO).isEmpty()) {
        // the customer's name finds the open jobs whose name holds it
        const QString text = bunka(GridSluzby, radek, vNazevDO);
        const TVybranaHodnota v = VyberHodnotu(text, QStringLiteral("NAZEV"), QStringLiteral("V021"),
                                               QStringLiteral("#") + text.left(19), false);
        const bool z = zobrazuji_;
        zobrazuji_ = true;
        // An accepted choice sets both the job and the customer and becomes the preset of the next
        // row. Without one only the customer cell is emptied.
        if (v.prijato && !v.radek.isEmpty()) {
            zakazkaNova_ = v.radek.value(QStringLiteral("ZAKAZKA")).toLongLong();
            nazevDONovy_ = v.radek.value(QStringLiteral("NAZEV")).toString().trimmed();
            GridSluzby->item(radek, vZakazka)->setText(QString::number(zakazkaNova_));
            GridSluzby->item(radek, vNazevDO)->setText(nazevDONovy_);
        } else
            GridSluzby->item(radek, vNazevDO)->setText(QString());
        zobrazuji_ = z;
    } else if ((sloupec == vCislo || sloupec == vNazev || sloupec == vPopis) && !bunka(GridSluzby, radek, sloupec).isEmpty()
               && (sloupec == vCislo || bunka(GridSluzby, radek, vCislo).isEmpty())) {
        // The item number always starts the search. The name and the description do so only while
        // the number is empty, so the texts of a picked item can be reworded without the list
        // opening again.
        vyberPolozkuSluzby(radek, sloupec);
    } else if (sloupec == vDatumR) {
        // An unreadable date leaves the remembered one in force for the next row.
        if (const QDate d = datumZTextu(bunka(GridSluzby, radek, vDatumR)); d.isValid()) datumRNove_ = d;
    } else if (sloupec == vMnoz || sloupec == vCena || sloupec == vCenaD || sloupec == vTypD)
        prepoctiSluzbu(radek);
    // a posted last line opens the next one with its job and date
    if (radek == GridSluzby->rowCount() - 1 && !bunka(GridSluzby, radek, vZakazka).isEmpty()
        && !bunka(GridSluzby, radek, vPopis).isEmpty())
        pridejRadekSluzby();
}

// Offers the service items that match the typed text and copies the chosen one into the row. When
// the text may not be searched or nothing is chosen, the row keeps what was typed, so a line can
// also be free text.
void TFormV11::vyberPolozkuSluzby(int radek, int sloupec)
{
    QString text = bunka(GridSluzby, radek, sloupec);
    // A leading asterisk is a switch and not part of the text: "*olej" searches for "olej" with
    // uvnitr set, which changes the query built below.
    const bool uvnitr = text.startsWith(QLatin1Char('*'));
    if (uvnitr) text = text.mid(1);
    const QString podle = sloupec == vNazev ? QStringLiteral("NAZEV") : sloupec == vPopis ? QStringLiteral("POPIS") : QStringLiteral("CISLO");
    if (!zakazky::LzeHledatPolozku(podle, text)) return;
    const TVybranaHodnota v = VyberHodnotu(text, podle, QStringLiteral("S010"), zakazky::DotazSluzebnychPolozek(uvnitr, podle), false,
                                           {{QStringLiteral("S"), text.trimmed().toUpper()}});
    if (!v.prijato || v.radek.isEmpty()) return;
    const bool z = zobrazuji_;
    zobrazuji_ = true;
    auto t = [&](const char* c) { return v.radek.value(QLatin1String(c)).toString().trimmed(); };
    // A column that is absent or does not convert to an amount comes out as zero.
    auto c = [&](const char* n) {
        const QVariant x = v.radek.value(QLatin1String(n));
        return textCastky(x.canConvert<Currency>() ? x.value<Currency>() : Currency());
    };
    GridSluzby->item(radek, vCislo)->setText(t("CISLO"));
    GridSluzby->item(radek, vNazev)->setText(t("NAZEV"));
    GridSluzby->item(radek, vPopis)->setText(t("POPIS"));
    GridSluzby->item(radek, vMJ)->setText(t("MJ"));
    GridSluzby->item(radek, vTypD)->setText(t("TYPD").isEmpty() ? QStringLiteral("9") : t("TYPD"));
    GridSluzby->item(radek, vCena)->setText(c("PCENA"));
    GridSluzby->item(radek, vCenaD)->setText(c("PCENAD"));
    const std::optional<Currency> m = castkaZTextu(bunka(GridSluzby, radek, vMnoz));
    // The quantity becomes 1 only if it is zero or unreadable, so a quantity typed before the item
    // was chosen survives.
    if (!m || *m == Currency()) GridSluzby->item(radek, vMnoz)->setText(QStringLiteral("1"));
    zobrazuji_ = z;
    // Has to be called by hand, because the writes above were made under zobrazuji_ and did not
    // reach zmenaSluzby.
    prepoctiSluzbu(radek);
    GridSluzby->setCurrentCell(radek, vMJ);
}

// Reads the grid into records and returns an empty text, or the message for the first row it
// refuses. On a refusal radky may already hold the rows before it, so callers must discard the
// list.
QString TFormV11::prevezmiSluzby(std::vector<zakazky::RadekSluzby>& radky) const
{
    const bool sDph = TV001.Zak_PCeny == 1;
    const Currency s1 = Currency::fromDouble(TH002.DPH1), s2 = Currency::fromDouble(TH002.DPH2);
    for (int i = 0; i < GridSluzby->rowCount(); ++i) {
        zakazky::RadekSluzby x;
        x.id = GridSluzby->item(i, vDatumR) ? GridSluzby->item(i, vDatumR)->data(Qt::UserRole).toLongLong() : 0;
        const QString dat = bunka(GridSluzby, i, vDatumR);
        x.datumR = datumZTextu(dat);
        // An empty date is let through and only a text that is not a date is refused. Rows are
        // counted from 1 in the message, as the user sees them.
        if (!dat.isEmpty() && !x.datumR.isValid()) return txtV("Řádek %1: „%2“ není datum !").arg(i + 1).arg(dat.left(20));
        const QString zak = bunka(GridSluzby, i, vZakazka);
        bool ok = zak.isEmpty();
        x.zakazka = zak.isEmpty() ? 0 : zak.toLongLong(&ok);
        if (!ok || x.zakazka < 0 || x.zakazka > zakazky::NejvyssiCislo || zak.size() > 10)
            return txtV("Číslo zakázky musí být 1 až %1 !").arg(zakazky::NejvyssiCislo);
        x.nazevDO = bunka(GridSluzby, i, vNazevDO);
        x.cislo = bunka(GridSluzby, i, vCislo);
        x.nazev = bunka(GridSluzby, i, vNazev);
        x.popis = bunka(GridSluzby, i, vPopis);
        x.mj = bunka(GridSluzby, i, vMJ);
        x.typd = bunka(GridSluzby, i, vTypD).isEmpty() ? QStringLiteral("9") : bunka(GridSluzby, i, vTypD);
        const std::optional<Currency> m = castkaZTextu(bunka(GridSluzby, i, vMnoz));
        const std::optional<Currency> c = castkaZTextu(bunka(GridSluzby, i, sDph ? vCenaD : vCena));
        if (!m || !c) return txtV("Řádek %1: množství a cena musí být čísla !").arg(i + 1);
        x.mnoz = *m;
        (sDph ? x.pcenad : x.pcena) = *c;
        // A new row that does not qualify as a service line, such as the blank one at the end, is
        // dropped. A stored row is kept even when it no longer qualifies, so the write still
        // learns of its id.
        if (!zakazky::JeRadekSluzby(x) && x.id == 0) continue;
        // The calculated cells are not read back; the second price and the total are worked out
        // again from the quantity and the typed price.
        if (!zakazky::DoplnCenySluzby(x, sDph, zakazky::SazbaTypu(x.typd, s1, s2)))
            return txtV("Řádek %1: cena je mimo rozsah !").arg(i + 1);
        radky.push_back(x);
    }
    return {};
}

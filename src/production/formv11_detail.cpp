// The job book's detail page: the header, the pages of the job types, the
// lines and the notes, and the rules of the header's edits.
#include "production/formv11.h"
#include "production/formv11_p.h"
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include "books/vyber.h"
#include "platform/ui.h"
#include "production/tv001.h"
#include "shared/context/datamodule1.h"

namespace {

// The position of a text is the number of the job type, and postavStranyTypu adds its pages in the
// same order, so 2 is the car service and 3 the tyre storage wherever StranaTypu's index is
// tested. A type put in the middle would shift those tests and the pages alike.
const char* const kTypy[] = {"Obecná zakázka", "Elektro servis", "Auto servis", "Skladování PNEU", "Výroba"};

} // namespace

using namespace zakazkyokno;

// The three parts put their edits into `pole`, and napojPoleZakazky then walks that hash, so it
// must run after them: an edit created later would get neither the event filter nor its column's
// rules. The order of the calls is also the order of the parts on the page.
void TFormV11::postavDetail(QWidget* stranka)
{
    auto* obal = new QVBoxLayout(stranka);
    postavHlavickuZakazky(stranka, obal);
    postavStranyTypu(stranka, obal);
    postavPolozkyZakazky(stranka, obal);
    napojPoleZakazky();
    nastavPristup();
}

// The header's edits in two columns, and who took the job.
void TFormV11::postavHlavickuZakazky(QWidget* stranka, QVBoxLayout* obal)
{
    auto* g = new QGridLayout;
    obal->addLayout(g);
    int radek = 0;
    // Each edit is entered in `pole` under its column, which is how the rest of the window finds
    // it. The row is the captured `radek`, so the increments between the calls move the edits
    // down; `sl` 0 takes grid columns 0 and 1 for label and edit, `sl` 1 takes columns 2 and 3.
    auto edit = [&](const char* sloupec, const char* popis, int sl) {
        auto* e = new QLineEdit(stranka);
        e->setObjectName(QStringLiteral("DBEdit") + QLatin1String(sloupec));
        pole.insert(QLatin1String(sloupec), e);
        auto* lb = new QLabel(txtV(popis), stranka);
        lb->setBuddy(e);
        g->addWidget(lb, radek, sl * 2);
        g->addWidget(e, radek, sl * 2 + 1);
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
        return e;
    };
    edit("KNIHA", "Kniha zakázek", 0);
    edit("ZAKAZKA", "Číslo zakázky", 1);
    ++radek;
    edit("DATPRI", "Datum", 0);
    ComboTyp = new QComboBox(stranka);
    ComboTyp->setObjectName(QStringLiteral("ComboTyp"));
    for (const char* t : kTypy) ComboTyp->addItem(txtV(t));
    auto* lt = new QLabel(txtV("Typ zakázky"), stranka);
    lt->setBuddy(ComboTyp);
    g->addWidget(lt, radek, 2);
    g->addWidget(ComboTyp, radek, 3);
    // Connected only when the texts are in: the first addItem makes index 0 current and emits the
    // signal, and the type pages do not exist yet at that point. A job being shown also sets the
    // combo, and `zobrazuji_` keeps that from counting as a choice of the user.
    connect(ComboTyp, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!zobrazuji_) NastavTypZakazky(i);
    });
    ++radek;
    edit("NAZEV", "Název firmy - jméno", 0);
    edit("NAZEVZAK", "Název zakázky", 1);
    ++radek;
    edit("NAZEV2", "Dodatek názvu", 0);
    edit("DATDOH", "Předběžný termín", 1);
    ++radek;
    edit("ULICE", "Adresa - ulice", 0);
    edit("KCZAK", "Předpokládaná cena", 1);
    ++radek;
    edit("MISTO", "Adresa - místo", 0);
    edit("ZALOHAKC", "Záloha", 1);
    ++radek;
    edit("PSC", "PSČ", 0);
    edit("TECHNIK", "Servisní technik", 1);
    ++radek;
    edit("JMENO", "Jméno", 0);
    edit("TEL1", "Telefon", 1);
    ++radek;
    edit("EMAIL", "Email", 0);
    edit("CISLOOP", "Číslo dokladu - OP", 1);
    ++radek;
    LabelUzivatel = new QLabel(stranka);
    LabelUzivatel->setObjectName(QStringLiteral("LabelUzivatel"));
    g->addWidget(new QLabel(txtV("Zakázku přijal"), stranka), radek, 0);
    g->addWidget(LabelUzivatel, radek, 1);
    ++radek;
}

// A page's index comes from the order of the `strana` calls below: 0 general, 1 electrical, 2 car,
// 3 tyres, 4 production. The general and production pages are empty but must stay, as they hold
// their places in the numbering.
void TFormV11::postavStranyTypu(QWidget* stranka, QVBoxLayout* obal)
{
    // The pages of the types: the general and production jobs show their lines only.
    StranaTypu = new QStackedWidget(stranka);
    StranaTypu->setObjectName(QStringLiteral("StranaTypu"));
    // A column may stand on several pages, as ZNACKA does on the electrical, car and tyre pages,
    // so the object name ends with the page's name and `pole` holds one edit for each. A plain
    // pole.value() then gives just the edit inserted last; code that means a certain page has to
    // check which page the edit lies on.
    auto strana = [&](const char* jmeno, std::initializer_list<std::pair<const char*, const char*>> pole_) {
        auto* w = new QWidget;
        w->setObjectName(QLatin1String(jmeno));
        auto* gl = new QGridLayout(w);
        int r = 0;
        for (const auto& [sloupec, popis] : pole_) {
            auto* e = new QLineEdit(w);
            e->setObjectName(QStringLiteral("DBEdit") + QLatin1String(sloupec) + QLatin1Char('_') + QLatin1String(jmeno));
            pole.insert(QLatin1String(sloupec), e);
            auto* lb = new QLabel(txtV(popis), w);
            lb->setBuddy(e);
            // Two fields share a grid row: field 2 goes to row 1, columns 0 and 1, field 3 to row
            // 1, columns 2 and 3. The thirteen fields of the car page thus end in row 6 and leave
            // rows 10 and 11 free for its combos and boxes.
            gl->addWidget(lb, r / 2, (r % 2) * 2);
            gl->addWidget(e, r / 2, (r % 2) * 2 + 1);
            ++r;
        }
        StranaTypu->addWidget(w);
        return gl;
    };
    // The same column has another meaning on each page: P1 is the mains cable on the electrical
    // page and the first-aid kit on the car page. Both boxes are kept under the one key, so the
    // job's type decides which of them counts.
    auto znak = [&](QGridLayout* gl, const char* strana_, const char* sloupec, const char* popis, int r) {
        // No parent is given here; `gl` is already the layout of its page, so addWidget makes the
        // page the owner of the box.
        auto* c = new QCheckBox(txtV(popis));
        c->setObjectName(QStringLiteral("Check") + QLatin1String(sloupec) + QLatin1Char('_') + QLatin1String(strana_));
        prislusenstvi.insert(QLatin1String(sloupec), c);
        gl->addWidget(c, r, 3);
    };
    strana("TabBezna", {});
    QGridLayout* elektroL = strana("TabElektro", {{"ZNACKA", "Typové označení"}, {"VIN", "Výrobní číslo"}, {"ROKVYR", "Rok výroby"}});
    elektroL->addWidget(new QLabel(txtV("Příslušenství")), 10, 2);
    znak(elektroL, "TabElektro", "P1", "Napájecí kabel (230V)", 10);
    znak(elektroL, "TabElektro", "P2", "Napájecí adaptér", 11);
    znak(elektroL, "TabElektro", "P3", "Dálkové ovládání", 12);
    QGridLayout* autoL = strana("TabAuto", {{"RZ", "Reg. značka"}, {"ZNACKA", "Značka"}, {"TYPVOZ", "Typ vozidla"}, {"ROKVYR", "Rok výroby"},
                       {"STAVKM", "Stav km"}, {"VIN", "Výr.číslo VIN"}, {"STAVPHM", "Stav paliva"},
                       {"VCISMOTORU", "Výr. číslo motoru"}, {"TYPMOTORU", "Typ"}, {"OBJEMMOT", "Objem (ccm)"},
                       {"VYKONMOT", "Výkon (kW)"}, {"STK", "STK"}, {"EMISE", "Emise"}});
    // Bound to the car page through `autoL`. The first text is current from the start, so a combo
    // nobody touched stands at "Osobní" or "Benzin" and is never without a choice.
    auto kombo = [&](const char* jmeno, const char* popis, std::initializer_list<const char*> texty, int r) {
        auto* c = new QComboBox;
        c->setObjectName(QLatin1String(jmeno));
        for (const char* t : texty) c->addItem(txtV(t));
        auto* lb = new QLabel(txtV(popis));
        lb->setBuddy(c);
        autoL->addWidget(lb, r, 0);
        autoL->addWidget(c, r, 1);
        return c;
    };
    ComboDruhVoz = kombo("ComboDruhVoz", "Druh vozidla",
                         {"Osobní", "Kombi", "SUV", "Pick-up", "Dodávka", "Nákladní", "Přívěs", "Návěs"}, 10);
    ComboPalivo = kombo("ComboPalivo", "Palivo (druh)", {"Benzin", "Nafta"}, 11);
    autoL->addWidget(new QLabel(txtV("Příslušenství")), 10, 2);
    znak(autoL, "TabAuto", "P1", "Lékárnička", 10);
    znak(autoL, "TabAuto", "P2", "Výstražný trojúhleník", 11);
    QGridLayout* pneuL = strana("TabPneu", {{"RZ", "Reg. značka"}, {"ZNACKA", "Značka"}, {"TYPVOZ", "Typ vozidla"},
                                            {"SAZBA", "Sazba Kč / den / ks:"}, {"UMISTENI", "Umístění"}});
    // The five fields of the tyre page fill grid rows 0 to 2, so the count goes to row 3 and the
    // tyres to row 4, across all four columns. Another pair of fields above would need these rows
    // moved down.
    postavStranuPneu(pneuL);
    strana("TabVyroba", {});
    obal->addWidget(StranaTypu);
}

// The tyre-storage page's count of tyres and their grid.
void TFormV11::postavStranuPneu(QGridLayout* pneuL)
{
    PocetPneu = new QSpinBox;
    PocetPneu->setObjectName(QStringLiteral("PocetPneu"));
    PocetPneu->setRange(1, 7);
    // Set before the signal is connected, so the starting count neither builds rows nor computes a
    // charge.
    PocetPneu->setValue(4);
    pneuL->addWidget(new QLabel(txtV("Počet PNEU")), 3, 0);
    pneuL->addWidget(PocetPneu, 3, 1);
    GridPneu = new QTableWidget(0, PocetSloupcuPneu);
    GridPneu->setObjectName(QStringLiteral("GridPneu"));
    GridPneu->setHorizontalHeaderLabels({txtV("Poloha"), txtV("Typ"), txtV("Rozměr"), txtV("Ráfek"), txtV("Vzorek"), txtV("Stav")});
    pneuL->addWidget(GridPneu, 4, 0, 1, 4);
    // A new count rebuilds the list: the rows are read from the grid, so that what was typed is
    // not lost, the list is brought to `n` tyres, stored in the job and shown again. Outside an
    // entry, or while a job is being shown, the count changes nothing.
    connect(PocetPneu, &QSpinBox::valueChanged, this, [this](int n) {
        if (zobrazuji_ || !upravy()) return;
        std::vector<PneuZakazky> p;
        for (int r = 0; r < GridPneu->rowCount(); ++r) {
            // The members are filled in the order of the structure, where Stav comes before
            // Vzorek, while the grid has the two columns the other way round. The tread depth is
            // left empty here and set below only when the cell holds a number.
            PneuZakazky x{bunka(GridPneu, r, pPoloha), bunka(GridPneu, r, pTyp), bunka(GridPneu, r, pRozmer),
                          bunka(GridPneu, r, pRafek), bunka(GridPneu, r, pStav), std::nullopt};
            // castkaZTextu gives zero for an empty text, so the cell is tested for emptiness as
            // well; without that a tyre with no measured tread would be stored with depth 0. A
            // text that is no number also leaves the depth empty.
            if (auto c = castkaZTextu(bunka(GridPneu, r, pVzorek)); c && !bunka(GridPneu, r, pVzorek).isEmpty()) x.Vzorek = c;
            p.push_back(x);
        }
        // With no rows yet, the list starts with one left front tyre whose type follows from the
        // job's date, so the count is applied to a list that has at least one tyre.
        if (p.empty())
            p.push_back({QStringLiteral("LP"), zakazky::TypPneu(datumZTextu(pole.value(QStringLiteral("DATPRI"))->text())), {}, {}, {},
                         std::nullopt});
        zakazky::NastavPocetPneu(p, n);
        zakazka_.pneu = p;
        Zakazka z = zakazka_;
        // Filling the cells emits itemChanged for each of them; the flag keeps the rebuild from
        // being taken for typing.
        zobrazuji_ = true;
        GridPneu->setRowCount(0);
        for (const PneuZakazky& x : p) {
            const int r = GridPneu->rowCount();
            GridPneu->insertRow(r);
            // The texts stand in the order of the grid's columns. The depth gets one decimal and a
            // comma, so 6.5 shows as "6,5", a form castkaZTextu reads back at the next change of
            // the count.
            const QString t[] = {x.Poloha, x.Typ, x.Rozmer, x.Rafek, x.Vzorek ? x.Vzorek->toString(1, QLatin1Char(',')) : QString(), x.Stav};
            for (int c = 0; c < PocetSloupcuPneu; ++c) GridPneu->setItem(r, c, new QTableWidgetItem(t[c]));
        }
        zobrazuji_ = false;
        // The count is part of the storage charge, so the charge follows each change of it; a
        // changed rate or end date does the same in zmenaPoleZakazky.
        SpocitejSkladovne();
    });
    connect(GridPneu, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
        // a size typed fills an empty rim
        if (zobrazuji_ || !upravy() || i->column() != pRozmer || !bunka(GridPneu, i->row(), pRafek).isEmpty()) return;
        zobrazuji_ = true;
        // A cell never filled has no item, and item() would give null for it.
        if (!GridPneu->item(i->row(), pRafek)) GridPneu->setItem(i->row(), pRafek, new QTableWidgetItem);
        GridPneu->item(i->row(), pRafek)->setText(zakazky::RafekZRozmeru(i->text()));
        zobrazuji_ = false;
    });
}

// The job's lines by the tabs of their kinds, their sums and the notes.
void TFormV11::postavPolozkyZakazky(QWidget* stranka, QVBoxLayout* obal)
{
    GridPolozky = new QTableWidget(0, PocetSloupcu, stranka);
    GridPolozky->setObjectName(QStringLiteral("GridPolozky"));
    // The labels follow the order of SloupecRadku. The date cell does more than show the date: its
    // user data holds the kind of the line, by which the tabs pick their rows.
    GridPolozky->setHorizontalHeaderLabels({txtV("Datum provedení"), txtV("Číslo položky"), txtV("Název"), txtV("Popis"),
                                            txtV("MJ"), txtV("Množství"), txtV("Cena"), txtV("Typ DPH"), txtV("Celkem"), txtV("Datum dokladu"), txtV("Zdroj"), txtV("Doklad")});
    GridPolozky->horizontalHeader()->setStretchLastSection(true);
    connect(GridPolozky, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
        if (zobrazuji_ || !upravy()) return;
        // The cell is stored before anything else: prevezmiBunku shows the row again from the
        // document, so the tests that follow see the text the document kept and not one it
        // refused.
        prevezmiBunku(i->row(), i->column());
        // A number typed starts a search each time. A name or description does so only while the
        // number is empty, so the wording of a line that has its item can be changed without the
        // picker opening.
        if (i->column() == sCislo && !i->text().trimmed().isEmpty()) vyberPolozku(i->row(), sCislo);
        // a name or description typed on a line without an item searches the items by it
        else if ((i->column() == sNazev || i->column() == sPopis) && !i->text().trimmed().isEmpty()
                 && bunka(GridPolozky, i->row(), sCislo).isEmpty())
            vyberPolozku(i->row(), i->column());
        // the last column of the last line typed: a new line below, its first column current
        if (i->column() == sTypD && i->row() == GridPolozky->rowCount() - 1) {
            // pridejRadek puts back the flag as it found it, so with the flag raised here the
            // cells of the new row do not come back into this handler as typed.
            zobrazuji_ = true;
            pridejRadek();
            zobrazuji_ = false;
            GridPolozky->setCurrentCell(GridPolozky->rowCount() - 1, sDatumR);
        }
    });
    // The tabs of the lines by their kind; only the service lines are entered in the book.
    ZalozkyPolozek = new QTabBar(stranka);
    ZalozkyPolozek->setObjectName(QStringLiteral("ZalozkyPolozek"));
    // The position of a tab is the number naZalozce switches on, from 0 for the services to 7 for
    // the cash documents. The order here and the cases there must change together.
    for (const char* t : {"Služby", "Spotřeba materiálu", "Vydané úhrady", "Přijaté úhrady", "Účetní doklady",
                          "Přijaté faktury", "Vystavené faktury", "Pokladní doklady"})
        ZalozkyPolozek->addTab(txtV(t));
    // Connected after the tabs are in, since adding the first one makes it current and emits the
    // signal.
    connect(ZalozkyPolozek, &QTabBar::currentChanged, this, [this](int) { ukazZalozkuPolozek(); });
    obal->addWidget(ZalozkyPolozek);
    obal->addWidget(GridPolozky);
    LabelSouctyPolozek = new QLabel(stranka);
    LabelSouctyPolozek->setObjectName(QStringLiteral("LabelSouctyPolozek"));
    LabelSouctyPolozek->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    obal->addWidget(LabelSouctyPolozek);
    auto* memo = new QGridLayout;
    MemoPoznamka = new QPlainTextEdit(stranka);
    MemoPoznamka->setObjectName(QStringLiteral("MemoPoznamka"));
    MemoProvZak = new QPlainTextEdit(stranka);
    MemoProvZak->setObjectName(QStringLiteral("MemoProvZak"));
    memo->addWidget(new QLabel(txtV("Poznámka"), stranka), 0, 0);
    memo->addWidget(new QLabel(txtV("Popis provedení zakázky"), stranka), 0, 1);
    memo->addWidget(MemoPoznamka, 1, 0);
    memo->addWidget(MemoProvZak, 1, 1);
    obal->addLayout(memo);
}

// Covers the edits of the header and of the type pages alike, since both are in `pole`. To be run
// once: a second run would connect each edit again and its rules would run twice.
void TFormV11::napojPoleZakazky()
{
    for (QLineEdit* e : pole) {
        e->installEventFilter(this);
        connect(e, &QLineEdit::editingFinished, this, [this, e] { zmenaPoleZakazky(e); });
    }
}

// An edit of the header or of a type page left: the rules of its column.
void TFormV11::zmenaPoleZakazky(QLineEdit* e)
{
    // Values set while a job is being shown are not the user's, and outside an entry leaving an
    // edit has no consequences.
    if (zobrazuji_ || !upravy()) return;
    // Each edit was inserted under a single column, so the search by value has one answer even
    // where the column has several edits.
    const QString n = pole.key(e);
    const bool zmena = naVstupu_.value(e) != e->text();
    // Remembered at once, because Enter and the loss of focus both end an edit: the second signal
    // with the same text then counts as no change and does not open a picker again.
    naVstupu_.insert(e, e->text());
    if (n == u"DATDOH" || n == u"SAZBA") SpocitejSkladovne();
    if (n == u"RZ") e->setText(e->text().toUpper());
    // a tyre-storage job is titled by its vehicle
    if (StranaTypu->currentIndex() == 3 && StranaTypu->currentWidget()->isAncestorOf(e)
        && (n == u"RZ" || n == u"ZNACKA" || n == u"TYPVOZ")) {
        // RZ, ZNACKA and TYPVOZ stand on the car page too, so the edit is chosen by the page that
        // is visible. Values typed on another page do not get into the title.
        auto naStrane = [this](const char* c) {
            for (QLineEdit* x : pole.values(QLatin1String(c)))
                if (StranaTypu->currentWidget()->isAncestorOf(x)) return x->text();
            return QString();
        };
        pole.value(QStringLiteral("NAZEVZAK"))->setText(zakazky::NazevUschovy(naStrane("RZ"), naStrane("ZNACKA"), naStrane("TYPVOZ")));
    }
    // a new job's book changed: the number its series gives next is shown, not reserved
    if (n == u"KNIHA" && bF2 && zmena) {
        // the book is one of the list of job books; the picker offers them for a book it does not know
        const TVybranaHodnota v = VyberHodnotu(e->text(), QStringLiteral("KOD"), QStringLiteral("H015ZK"), QString(), true);
        // The book the job holds now, which is the last one accepted; a picker left without a
        // choice returns the edit to it.
        const QString puvodni = QString::number(zakazka_.hlava.value(QStringLiteral("KNIHA")).toInt());
        zobrazuji_ = true;
        e->setText(v.prijato ? v.hodnota : puvodni);
        naVstupu_.insert(e, e->text());
        zobrazuji_ = false;
        if (!v.prijato) {
            e->setFocus();
            return;
        }
        bool ok = false;
        const int kniha = e->text().trimmed().toInt(&ok);
        int64_t dalsi = 0;
        // A text that is no positive number leaves `dalsi` at 0 and ends in the same message as a
        // book without a series.
        if (ok && kniha > 0) {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            dalsi = zakazky::NahledCisla(tr, kniha);
        }
        if (dalsi <= 0) {
            ui::ShowMessage(txtV("Kniha zakázek „%1“ nemá číselnou řadu zakázek !").arg(e->text().trimmed().left(20)));
            zobrazuji_ = true;
            e->setText(QString::number(zakazka_.hlava.value(QStringLiteral("KNIHA")).toInt()));
            naVstupu_.insert(e, e->text());
            zobrazuji_ = false;
            e->setFocus();
            return;
        }
        // The book goes into the job only here, after its series gave a number, because both
        // refusals above restore the edit from this value. With book 1 held and a book 7 without a
        // series typed, the edit goes back to 1 and the job still has 1.
        zakazka_.hlava.insert(QStringLiteral("KNIHA"), kniha);
        if (!(TV001.Zak_ZadCisla != 0))
            if (QLineEdit* c = pole.value(QStringLiteral("ZAKAZKA"))) c->setText(QString::number(dalsi));
    }
    // a customer typed is looked up in the address book when the parameters say so, or with Shift
    if (n == u"NAZEV" && !e->text().trimmed().isEmpty()
        && (zmena || (QApplication::keyboardModifiers() & Qt::ShiftModifier))
        && (TV001.Zak_Adresar == 0 || (QApplication::keyboardModifiers() & Qt::ShiftModifier)))
        VyberZakaznika(e->text());
    // a car job offers the customer's vehicles, or the vehicle of a registration number
    if (StranaTypu->currentIndex() == 2 && zmena) {
        // The text is read from the edit again, as the customer lookup above may have put the
        // picked firm's name into it. `zmena` was decided on entry, so Shift on an unchanged name
        // repeats the customer lookup but offers no vehicles.
        if (n == u"NAZEV" && !e->text().trimmed().isEmpty()) VyberVozidlo(e->text(), {});
        else if (n == u"RZ" && !e->text().trimmed().isEmpty()) VyberVozidlo({}, e->text());
    }
}

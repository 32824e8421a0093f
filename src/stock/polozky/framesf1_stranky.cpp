// The item editor's pages: the edits bound to the item's columns, grouped as
// the user meets them, the code combos, the information area with the tyre
// panel and the variants, the texts page with its memos and buttons.
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include "stock/polozky/framesf1_p.h"

namespace {

// Builds the item editor's pages from tables that pair a column name with its caption.
// postavStranky lays out the basic data, then calls postavPopis for the texts and
// pridejAlternativni for the last page. Edits for the item's columns are made by pridejPole, which
// files them in d->pole under the column name; labels, memos and price edits go into maps of their
// own. The code that shows and reads the row finds the widgets through these maps and the combo
// pointers, so the pages must be built before a row is shown. Edits and memos start read-only and
// the combos disabled.
struct PoleStrankySF1 {
    const char* sloupec;
    // Captions hold Czech letters and are read with fromUtf8; the column names are plain ASCII and
    // go through fromLatin1.
    const char* popisek;
};

// The order of the entries is the order of the rows on the page. A column should stand in one
// table only, because d->pole keeps a single edit for a name and a second insert would replace the
// first.
const PoleStrankySF1 kPolozkaSF1[] = {
    {"CISLO", "Číslo položky"}, {"NAZEV", "Název"}, {"POPIS", "Popis"}, {"MJ", "MJ"},
    {"CARKOD", "Čárový kód"}, {"DCK", "Čárový kód / dopl."}, {"JK", "JK"}, {"URL1", "URL položky"},
    {"POZNAMKA1", "Poznámka"},
};
const PoleStrankySF1 kZarazeniSF1[] = {
    {"DRUH", "Druh položky"}, {"TYPC", "Typ ceny"}, {"TYP1", "Typ položky 1"}, {"TYP2", "Typ položky 2"},
    {"TYPD", "Sazba DPH"}, {"SK", "Účetní skupina"}, {"KATSLEV", "Kategorie slev"},
    {"STAT1", "Statist.skupina 1"}, {"STAT2", "Statist.skupina 2"}, {"STAT3", "Statist.skupina 3"},
    {"CISDOD", "Dodavatel"},
};
// PCENA1 to PCENA5 are recognised by their names in postavStranky and get a currency label; the
// other entries here get a plain edit.
const PoleStrankySF1 kCenySF1[] = {
    {"CENA", "Skladová cena"}, {"RABAT", "Rabat %"}, {"PCENA", "Prodejní cena"}, {"PCENAD", "Prod.cena s DPH"},
    {"PCENA1", "Prodejní cena 1"}, {"PCENA2", "Prodejní cena 2"}, {"PCENA3", "Prodejní cena 3"},
    {"PCENA4", "Prodejní cena 4"}, {"PCENA5", "Prodejní cena 5"}, {"PRUMCENA1", "Prům.cena / ČísKV"},
    {"CISKV", "ČísKV"}, {"CENACM", "Cena v cizí měně"}, {"KURZ", "Kurz"}, {"CENAFN", "Cena fixních nákladů"},
    {"RECPRI", "Rec. přísp."}, {"AUTPRI", "Aut. přísp."},
};
const PoleStrankySF1 kBaleniSF1[] = {
    {"VAHA", "Hmotnost kg/ brutto"}, {"NETTO", "Netto"}, {"OBJEM", "Objem/MJ"}, {"ALTMJ", "Alternativní MJ"},
    {"KOEFALTMJ", "Koef.alt.MJ"}, {"BALMJ", "MJ balení"}, {"KOEFMJ", "Počet MJ/balení"},
    {"KOEFMJ2", "Počet bal./paletu"}, {"ROZBAL", "Rozbal  (1-zákaz)"}, {"MINMNOZ", "Min.množství"},
    {"ZARUKA", "Záruka (měs.)"}, {"KOEFSD", "Koef.SD"}, {"POKROBJ", "Přibl.pokrytí"},
};
// These columns have no captions of their own; their labels start with the column name.
const char* const kInfoSF1[] = {"INFO1", "INFO2", "INFO3", "INFO4", "INFO5", "INFO6", "INFO7", "INFO8", "INFO9", "INFOA"};
const PoleStrankySF1 kPopisSF1[] = {
    {"OZNACENI", "Označení položky"}, {"UCETPOL", "Účet položky"}, {"UCETNAK", "Účet nákladů"},
    {"UCETVYN", "Účet výnosů"}, {"STRED", "Středisko"}, {"ANAL", "Analytika"}, {"VYKON", "Výkon"},
    {"TYPDPH", "Typ DPH fakt.položky"}, {"VIDEO", "Video"}, {"KODPP", "Kód předmětu plnění §92"},
    {"KODEET", "Kód vyjímky EET"}, {"NAZEVFOTO", "Foto"}, {"NAZEVFOTO2", "Foto 2"},
    {"SEO_TITLE", "SEO title"}, {"SEO_DESCRIPTION", "SEO description"}, {"SEO_KEYWORDS", "SEO keywords"},
};
const PoleStrankySF1 kMemoSF1[] = {
    {"POZNAMKA2", "Technický popis"}, {"POZNAMKA3", "Poznámka"}, {"POZNAMKA4", "Technický popis 2"},
};
// The rows follow the order of ComboBox5 to ComboBox9, and the items in a row must match the code
// strings in zobrazKody. Shorter rows are padded with null pointers, and the last one is left
// empty.
const char* const kPolozkyComboSF1[5][8] = {
    {"1 - Skladová položka", "2 - Výrobní položka", "4 - Předkontace banky", "5 - Položka závazku",
     "6 - Položka pokladny", "7 - Textová položka", "8 - Pořizovací náklady", "9 - Fakturační položka"},
    {"1 - Průměrná cena", "2 - Pevná cena", "3 - FIFO"},
    {"1 - Běžná položka", "2 - Sestava z komponent", "3 - Vratný obal", "4 - Položka se servisem"},
    {"1 - Běžná položka", "2 - Výrobní čísla", "3 - Evidenční čísla", "4 - Výrobní šarže (1)"},
    {},
};

// The layout is installed on the group box, which owns it from then on; postavStranky later gets
// it back through layout().
QFormLayout* formularSF1(QGroupBox* g)
{
    auto* l = new QFormLayout(g);
    l->setContentsMargins(6, 4, 6, 4);
    l->setVerticalSpacing(2);
    return l;
}

}   // namespace

QLineEdit* TFrameSF1::pridejPole(QWidget* rodic, const QString& sloupec)
{
    auto* e = new QLineEdit(rodic);
    e->setObjectName(sloupec);
    // PrevezmiPole recognises an item edit by this property and takes the column name from it.
    e->setProperty("sloupecPolozky", sloupec);
    // Stays read-only until nastavEditovatelnost opens it for an edit.
    e->setReadOnly(true);
    // The frame sees the edit's events before the edit itself does, so its eventFilter can react
    // to them.
    e->installEventFilter(this);
    d->pole.insert(sloupec, e);
    return e;
}

void TFrameSF1::postavStranky()
{
    auto* hlavni = new QVBoxLayout(this);
    hlavni->setContentsMargins(0, 0, 0, 0);
    PageControlSF1 = new QTabWidget(this);
    PageControlSF1->setObjectName(QStringLiteral("PageControlSF1"));
    hlavni->addWidget(PageControlSF1);

    // ---- page 0: the basic data
    auto* svitek = new QScrollArea;
    svitek->setWidgetResizable(true);
    d->stranka0 = new QWidget;
    svitek->setWidget(d->stranka0);
    auto* mriz = new QGridLayout(d->stranka0);
    // Addresses of the members, so that the loop below can store a new combo in the right one; the
    // order must be that of kKodoveSloupce.
    QComboBox** comba[] = {&ComboBox5, &ComboBox6, &ComboBox7, &ComboBox8, &ComboBox9};
    // Makes one titled group and places it in the grid. The row widget is chosen by the column
    // name: a price with its currency, a code with its combo, a code with a looked-up name, or the
    // edit alone.
    auto skupina = [&](const QString& titulek, const auto& pole, int radek, int sloupec) {
        auto* g = new QGroupBox(titulek, d->stranka0);
        auto* f = formularSF1(g);
        for (const PoleStrankySF1& p : pole) {
            const QString n = QString::fromLatin1(p.sloupec);
            QLineEdit* e = pridejPole(g, n);
            auto* popisek = new QLabel(QString::fromUtf8(p.popisek), g);
            d->popisky.insert(n, popisek);
            QWidget* radekPole = e;
            // Stays -1 for a column without a combo; otherwise it is the index shared by comba and
            // kPolozkyComboSF1.
            int kod = -1;
            for (int i = 0; i < 5; ++i)
                if (n == QLatin1String(stock::editor::kKodoveSloupce[i])) kod = i;
            const bool sNazvem = n == QLatin1String("KATSLEV") || n.startsWith(QLatin1String("STAT")) ||
                                 n == QLatin1String("CISDOD");
            // "PCENA3" gives 3. "PCENAD" has six characters too, but "D" does not convert and
            // gives 0, and "PCENA" is too short, so both stay ordinary edits.
            const int cena = n.size() == 6 && n.startsWith(QLatin1String("PCENA")) ? n.right(1).toInt() : 0;
            if (cena > 0) {
                // the further prices show their currency beside them
                radekPole = new QWidget(g);
                auto* h = new QHBoxLayout(radekPole);
                h->setContentsMargins(0, 0, 0, 0);
                h->addWidget(e, 1);
                // The digit counts from 1 and the array from 0: PCENA3 uses element 2 and the name
                // MenaPCena3.
                d->menaPCeny[cena - 1] = new QLabel(radekPole);
                d->menaPCeny[cena - 1]->setObjectName(QStringLiteral("MenaPCena%1").arg(cena));
                h->addWidget(d->menaPCeny[cena - 1]);
            } else if (kod >= 0 || sNazvem) {
                radekPole = new QWidget(g);
                auto* h = new QHBoxLayout(radekPole);
                h->setContentsMargins(0, 0, 0, 0);
                // Codes are short, so the edit is kept narrow and the combo or name takes the rest
                // of the row; the supplier number gets more room.
                e->setMaximumWidth(n == QLatin1String("CISDOD") ? 80 : 50);
                h->addWidget(e);
                if (kod >= 0) {
                    auto* c = new QComboBox(radekPole);
                    // Index 0 gives ComboBox5 and index 4 ComboBox9, matching the member that
                    // receives the pointer.
                    c->setObjectName(QStringLiteral("ComboBox%1").arg(5 + kod));
                    // The Tab key passes over the combo and goes from one edit to the next.
                    c->setFocusPolicy(Qt::ClickFocus);
                    // The null check skips the padding of the shorter rows.
                    for (const char* t : kPolozkyComboSF1[kod])
                        if (t) c->addItem(QString::fromUtf8(t));
                    // Adding the first item to an empty combo selects it, so the selection is
                    // taken back; otherwise the first code would appear before any row is shown.
                    c->setCurrentIndex(-1);
                    c->setEnabled(false);
                    *comba[kod] = c;
                    h->addWidget(c, 1);
                } else {
                    auto* nazev = new QLabel(radekPole);
                    nazev->setObjectName(QStringLiteral("Nazev") + n);
                    // zobrazNazvy and zobrazPolozku look the label up here by the column name and
                    // fill it.
                    d->nazvy.insert(n, nazev);
                    h->addWidget(nazev, 1);
                }
            }
            f->addRow(popisek, radekPole);
        }
        mriz->addWidget(g, radek, sloupec);
        return g;
    };
    skupina(QStringLiteral("Položka"), kPolozkaSF1, 0, 0);
    skupina(QStringLiteral("Zařazení"), kZarazeniSF1, 1, 0);
    QGroupBox* ceny = skupina(QStringLiteral("Ceny"), kCenySF1, 0, 1);
    // The markup and margin and the tyre prices of the price table, shown only.
    auto* fc = static_cast<QFormLayout*>(ceny->layout());
    const std::pair<const char*, const char*> poleCen[] = {{"PRIR1", "Přirážky[%]"}, {"PRIR2", "Marže[%]"},
                                                           {"PCENAVO", "Cena VO"}, {"PCENAMO", "Cena MO"}};
    for (const auto& [n, t] : poleCen) {
        // Made without pridejPole on purpose of the maps: kept out of d->pole, these edits are
        // never opened by nastavEditovatelnost, and zobrazPole fills them from Ceny instead of the
        // item row.
        auto* e = new QLineEdit(ceny);
        e->setObjectName(QString::fromLatin1(n));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        d->poleCen.insert(QString::fromLatin1(n), e);
        fc->addRow(QString::fromUtf8(t), e);
    }
    skupina(QStringLiteral("Balení a množství"), kBaleniSF1, 1, 1);
    // The information area: the ten information fields, the tyre panel over
    // them and the variants under it when the tyre layout is on.
    d->skupinaInfo = new QGroupBox(QStringLiteral("Informace"), d->stranka0);
    d->vrstvaInfo = new QVBoxLayout(d->skupinaInfo);
    auto* poleInfo = new QWidget(d->skupinaInfo);
    auto* fi = new QFormLayout(poleInfo);
    fi->setContentsMargins(0, 0, 0, 0);
    fi->setVerticalSpacing(2);
    // The bound must equal the number of names in kInfoSF1.
    for (int i = 0; i < 10; ++i) {
        const QString n = QString::fromLatin1(kInfoSF1[i]);
        QLineEdit* e = pridejPole(poleInfo, n);
        auto* popisek = new QLabel(n, poleInfo);
        // INFO1 gets Label81 and INFOA, the tenth, Label90.
        popisek->setObjectName(QStringLiteral("Label%1").arg(81 + i));
        d->popisky.insert(n, popisek);
        fi->addRow(popisek, e);
    }
    d->vrstvaInfo->addWidget(poleInfo);
    // Third column, spanning both rows of groups.
    mriz->addWidget(d->skupinaInfo, 0, 2, 2, 1);
    PageControlSF1->addTab(svitek, QStringLiteral("Základní údaje"));
    // The order of these calls fixes the tab indexes: the texts become page 1 and the alternative
    // items page 2, the index zobrazPolozku tests before loading them.
    postavPopis();
    // ---- page 2: the alternative items
    pridejAlternativni();
}

// Page 1: texts, accounts, pictures and memos.
void TFrameSF1::postavPopis()
{
    auto* stranka1 = new QWidget;
    auto* v1 = new QVBoxLayout(stranka1);
    // Repeats the item's number, name and description, filled by zobrazPole, because their edits
    // are on the first page and cannot be seen from here.
    d->hlavickaPopisu = new QLabel(stranka1);
    d->hlavickaPopisu->setObjectName(QStringLiteral("HlavickaPopisu"));
    v1->addWidget(d->hlavickaPopisu);
    auto* h1 = new QHBoxLayout;
    auto* gPopis = new QGroupBox(QStringLiteral("Popis položky"), stranka1);
    auto* fp = formularSF1(gPopis);
    for (const PoleStrankySF1& p : kPopisSF1) {
        const QString n = QString::fromLatin1(p.sloupec);
        QLineEdit* e = pridejPole(gPopis, n);
        auto* popisek = new QLabel(QString::fromUtf8(p.popisek), gPopis);
        d->popisky.insert(n, popisek);
        // The SEO texts get a counter of characters beside the edit.
        if (n.startsWith(QLatin1String("SEO_"))) {
            auto* w = new QWidget(gPopis);
            auto* h = new QHBoxLayout(w);
            h->setContentsMargins(0, 0, 0, 0);
            h->addWidget(e, 1);
            // Starts at zero because an edit that stays empty sends no textChanged.
            auto* delka = new QLabel(QStringLiteral("( 0)"), w);
            delka->setObjectName(QStringLiteral("Delka") + n);
            d->delkaSeo.insert(n, delka);
            h->addWidget(delka);
            // Follows both typing and a redraw, since setText also fires textChanged: "abc" shows
            // "( 3)". With the label as context, the connection ends when the label is destroyed.
            connect(e, &QLineEdit::textChanged, delka,
                    [delka](const QString& t) { delka->setText(QStringLiteral("( %1)").arg(t.size())); });
            fp->addRow(popisek, w);
        } else {
            fp->addRow(popisek, e);
        }
    }
    h1->addWidget(gPopis, 1);
    auto* gMemo = new QWidget(stranka1);
    auto* vm = new QVBoxLayout(gMemo);
    vm->setContentsMargins(0, 0, 0, 0);
    for (const PoleStrankySF1& p : kMemoSF1) {
        const QString n = QString::fromLatin1(p.sloupec);
        vm->addWidget(new QLabel(QString::fromUtf8(p.popisek), gMemo));
        auto* m = new QPlainTextEdit(gMemo);
        m->setObjectName(n);
        m->setReadOnly(true);
        // Tab leaves the memo like an edit instead of inserting a tab character into the text.
        m->setTabChangesFocus(true);
        d->memo.insert(n, m);
        vm->addWidget(m);
        // Memos are written to the row at each change, unlike the edits, whose text is checked and
        // taken over by prevezmiText. The name and pointer are captured by value because both are
        // local to the loop.
        connect(m, &QPlainTextEdit::textChanged, this, [this, n, m] {
            // Without the first test a redraw would store its own text back into the row; without
            // the second, a change outside an edit would try to write to a row that is not open
            // for it.
            if (d->zobrazuji || !Upravy()) return;
            if (S010.hasField(n)) S010.FieldByName(n).setAsString(m->toPlainText());
        });
    }
    auto* tlacitka = new QHBoxLayout;
    d->btnNactiFoto = new QPushButton(QStringLiteral("Načti foto"), stranka1);
    d->btnGalerie = new QPushButton(QStringLiteral("Galerie"), stranka1);
    d->btnAltCK = new QPushButton(QStringLiteral("Alt. čárové kódy"), stranka1);
    d->btnDokument = new QPushButton(QStringLiteral("Přidat dokument"), stranka1);
    for (QPushButton* b : {d->btnNactiFoto, d->btnGalerie, d->btnAltCK, d->btnDokument}) {
        // Left out of the Tab order, so the keyboard path runs through the texts only; a click
        // does move the focus to the button.
        b->setFocusPolicy(Qt::ClickFocus);
        tlacitka->addWidget(b);
    }
    vm->addLayout(tlacitka);
    h1->addWidget(gMemo, 1);
    v1->addLayout(h1, 1);
    PageControlSF1->addTab(stranka1, QStringLiteral("Popis položky"));
}

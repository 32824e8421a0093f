/*
 * Builds a tabbed form from three tables of column names and captions, and turns the ticked boxes
 * into a list of column values. The constructor passes each table to pridejStranku, which creates
 * a box and an edit for each entry and files them by column name in boxy_ and edity_, with their
 * order in poradi_; Hodnoty later walks these to give the caller the values. The dialog does no
 * database work itself: naAktualizovat does the update and its result decides whether the window
 * closes, so the opener has to set it before the button can have any effect on data.
 */
#include "stock/polozky/formsdr.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include "platform/ui.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"

namespace {

using SdrSloupce = std::vector<std::pair<QString, QString>>;   // column, caption

QString sdrU(const char* t) { return QString::fromUtf8(t); }

// Each name is both the key in the dialog's hashes and the column handed out by Hodnoty. It has to
// be upper case, because box() and edit() search with toUpper().
SdrSloupce sdrZakladni()
{
    return {{"BALMJ", sdrU("MJ balení")},
            {"VAHA", sdrU("Váha na MJ")},
            {"TYPD", sdrU("Typ DPH")},
            {"TYP2", sdrU("Typ položky 2")},
            {"TYP1", sdrU("Typ položky 1")},
            {"STAT3", sdrU("Statistická skupina 3")},
            {"STAT2", sdrU("Statistická skupina 2")},
            {"STAT1", sdrU("Statistická skupina 1")},
            {"SK", sdrU("Účetní skupina zásob")},
            {"ROZBAL", sdrU("Rozbal (zákaz = 1)")},
            {"RABAT", sdrU("Rabat - % přirážky")},
            {"OBJEM", sdrU("Objem na MJ")},
            {"NAZEV", sdrU("Název položky")},
            {"MJ", sdrU("Měrná jednotka")},
            {"KOEFSD", sdrU("Koef.spotřební daně")},
            {"KOEFMJ", sdrU("Množství MJ v balení")},
            {"KATSLEV", sdrU("Kategorie slev")},
            {"DRUH", sdrU("Druh položky")},
            {"POZNAMKA1", sdrU("Poznámka 1")},
            {"POKROBJ", sdrU("Pokrytí položky v objedn.")},
            {"MINMNOZ", sdrU("Min. dodací množství")}};
}

// The first ten captions are read from TS001 when the dialog is built; the others are fixed.
SdrSloupce sdrDalsi()
{
    const FixedText<20>* texty[] = {&TS001.TextInfo1, &TS001.TextInfo2, &TS001.TextInfo3, &TS001.TextInfo4,
                                    &TS001.TextInfo5, &TS001.TextInfo6, &TS001.TextInfo7, &TS001.TextInfo8,
                                    &TS001.TextInfo9, &TS001.TextInfoA};
    SdrSloupce s;
    for (int i = 0; i < 10; ++i) {
        // The tenth name leaves the numbering: i = 8 gives INFO9, i = 9 gives INFOA. The array
        // texty has to keep the same order, as the index alone joins a name to its caption.
        const QString n = i < 9 ? QStringLiteral("INFO%1").arg(i + 1) : QStringLiteral("INFOA");
        const QString t = texty[i]->str().trimmed();
        // A blank text falls back to the end of the name, so INFOA without a text is shown as
        // InfoA.
        s.push_back({n, t.isEmpty() ? QStringLiteral("Info") + n.mid(4) : t});
    }
    const SdrSloupce dalsi = {{"JK", sdrU("JK")},
                              {"OZNACENI", sdrU("Označení")},
                              {"CISDOD", sdrU("Číslo dodavatele")},
                              {"ZARUKA", sdrU("Záruka")},
                              {"CENA", sdrU("Cena pořízení")},
                              {"KOEFALTMJ", sdrU("Koeficient alternativní MJ")},
                              {"ALTMJ", sdrU("Altermativní MJ")},
                              {"TYPDPH", sdrU("Typ DPH")},
                              {"KODPP", sdrU("Kód předmětu plnění §92")},
                              {"KODEET", sdrU("Kód vyjímky EET")},
                              {"RECPRI", sdrU("Rec. příspěvek bez DPH")},
                              {"AUTPRI", sdrU("Aut. příspěvek bez DPH")},
                              {"KOEFMJ2", sdrU("Počet bal./paletu")}};
    s.insert(s.end(), dalsi.begin(), dalsi.end());
    return s;
}

SdrSloupce sdrTexty()
{
    SdrSloupce s = {{"NAZEVFOTO", sdrU("Název souboru obrázku")},
                    {"POZNAMKA2", sdrU("Technický popis")},
                    {"SEO_TITLE", sdrU("Text SEO - Title")},
                    {"SEO_DESCRIPTION", sdrU("Text SEO - Description")},
                    {"SEO_KEYWORDS", sdrU("Text SEO - Keywords")}};
    // With this option off INFOB to INFOM get no box at all: box() and edit() return null for them
    // and Hodnoty cannot return them.
    if (Volby.ObchodPneu) {
        const SdrSloupce pneu = {{"INFOB", sdrU("XL M+S 3PMSF")},     {"INFOC", sdrU("NVO")},
                                 {"INFOD", sdrU("Samo zacel.")},      {"INFOE", sdrU("Potlačení hluku")},
                                 {"INFOF", sdrU("Homologace")},       {"INFOG", sdrU("Run flat")},
                                 {"INFOH", sdrU("Ochrana ráfku")},    {"INFOI", sdrU("Ost. značení")},
                                 {"INFOJ", sdrU("DOT")},              {"INFOK", sdrU("EPREL")},
                                 {"INFOL", sdrU("Přiln. na sněhu")},  {"INFOM", sdrU("Přiln. na ledu")}};
        s.insert(s.end(), pneu.begin(), pneu.end());
    }
    return s;
}

}   // namespace

// The parameter only preselects the scope. The user can still switch it, and Vsechny reads the
// final choice.
TFormSDR::TFormSDR(bool jsouOznacene, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSDR"));
    setWindowTitle(QStringLiteral("Aktualizace údajů označených položek"));
    auto* l = new QVBoxLayout(this);
    auto* skupina = new QGroupBox(QStringLiteral("Aktualizovat"), this);
    auto* hs = new QHBoxLayout(skupina);
    rbOznacene = new QRadioButton(QStringLiteral("Označené položky"), skupina);
    rbOznacene->setObjectName(QStringLiteral("rbOznacene"));
    rbVsechny = new QRadioButton(QStringLiteral("Všechny položky"), skupina);
    rbVsechny->setObjectName(QStringLiteral("rbVsechny"));
    hs->addWidget(rbOznacene);
    hs->addWidget(rbVsechny);
    (jsouOznacene ? rbOznacene : rbVsechny)->setChecked(true);
    l->addWidget(skupina);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    l->addWidget(PageControl1);
    pridejStranku(QStringLiteral("Základní"), sdrZakladni());
    pridejStranku(QStringLiteral("Další údaje"), sdrDalsi());
    pridejStranku(QStringLiteral("Obrázek, texty"), sdrTexty());
    auto* h = new QHBoxLayout;
    btnAktualizovat = new QPushButton(QStringLiteral("Aktualizovat"), this);
    btnAktualizovat->setObjectName(QStringLiteral("btnAktualizovat"));
    btnKonec = new QPushButton(QStringLiteral("Konec (Esc)"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    // Enter in an edit must not press a button, and a click on a button leaves the focus in the
    // edit.
    for (auto* b : {btnAktualizovat, btnKonec}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        h->addWidget(b);
    }
    h->addStretch();
    l->addLayout(h);
    connect(btnKonec, &QPushButton::clicked, this, [this] { done(2); });
    // An unset naAktualizovat counts as success and closes with 1. When it returns false, the
    // dialog stays open for another try.
    connect(btnAktualizovat, &QPushButton::clicked, this, [this] {
        if (!naAktualizovat || naAktualizovat(*this)) done(1);
    });
    PageControl1->setCurrentIndex(0);
    resize(900, 620);
    // The lookup works only after the pages were added, since pridejStranku fills the hash.
    if (QWidget* n = edit(QStringLiteral("NAZEV"))) n->setFocus();
}

// A column may stand on one page only. The hashes hold one widget for a name, so a second insert
// would replace the first, while poradi_ would list the name twice and Hodnoty would return it
// twice.
void TFormSDR::pridejStranku(const QString& titulek, const SdrSloupce& sloupce)
{
    auto* obal = new QScrollArea;
    obal->setWidgetResizable(true);
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    int radek = 0;
    for (const auto& [sloupec, popisek] : sloupce) {
        auto* b = new QCheckBox(popisek, w);
        b->setObjectName(QStringLiteral("CheckBox") + sloupec);
        QWidget* e = nullptr;
        if (sloupec == QLatin1String("POZNAMKA2")) {
            auto* m = new QPlainTextEdit(w);
            connect(m, &QPlainTextEdit::textChanged, this, [b, m] {
                // textChanged also fires for text set by code, so the focus test limits the
                // ticking to what the user types. The line edit below needs no such test, because
                // textEdited fires only for the user's changes.
                if (m->hasFocus()) b->setChecked(!m->toPlainText().isEmpty());
            });
            m->setMaximumHeight(90);
            e = m;
        } else {
            auto* t = new QLineEdit(w);
            connect(t, &QLineEdit::textEdited, this, [b](const QString& s) { b->setChecked(!s.isEmpty()); });
            // Only the line edits get the filter; in the multi-line edit Enter stays a line break.
            t->installEventFilter(this);
            e = t;
        }
        e->setObjectName(QStringLiteral("Edit") + sloupec);
        g->addWidget(b, radek, 0);
        g->addWidget(e, radek, 1);
        ++radek;
        // QHash has no order of its own, so the order of display is kept here for Hodnoty.
        poradi_ << sloupec;
        boxy_.insert(sloupec, b);
        edity_.insert(sloupec, e);
    }
    // The empty row below takes the spare height and keeps the fields packed at the top.
    g->setRowStretch(radek, 1);
    obal->setWidget(w);
    PageControl1->addTab(obal, titulek);
}

bool TFormSDR::eventFilter(QObject* o, QEvent* e)
{
    return ui::EnterNaDalsiPole(this, o, e) || QDialog::eventFilter(o, e);
}

// The box decides, not the text: with VAHA ticked and a text in MJ whose box was unticked by hand,
// only VAHA is returned. Values are the raw texts, neither trimmed nor checked.
QList<stock::HodnotaSloupce> TFormSDR::Hodnoty() const
{
    QList<stock::HodnotaSloupce> h;
    for (const QString& s : poradi_) {
        if (!boxy_.value(s)->isChecked()) continue;
        QWidget* e = edity_.value(s);
        // The second cast is unchecked and relies on pridejStranku creating no third kind of edit.
        const QString text = qobject_cast<QLineEdit*>(e) ? static_cast<QLineEdit*>(e)->text()
                                                         : static_cast<QPlainTextEdit*>(e)->toPlainText();
        h.push_back({s, text});
    }
    return h;
}

bool TFormSDR::Vsechny() const { return rbVsechny->isChecked(); }

// An unknown column comes back as its own name, so a message still has something to show.
QString TFormSDR::Popisek(const QString& sloupec) const
{
    QCheckBox* b = box(sloupec);
    return b ? b->text() : sloupec;
}

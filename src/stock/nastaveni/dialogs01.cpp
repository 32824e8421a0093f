// The stock settings dialog: its tabs and edits built from the field table,
// their filling from the rows, the groups whose edits take the entry colour,
// what the node, book and terminal edits do when left, and the tab focus.
#include "stock/nastaveni/dialogs01.h"
#include <QPushButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include "shared/context/th002.h"
#include "shared/text/filtryklaves.h"
#include "stock/forms01.h"

namespace {

// Entered edits of these groups are trimmed and coloured.
constexpr const char* skupinyBarvy[] = {"Společné parametry", "Knihy - číselné řady", "Kniha pronájmu", "Zálohy",
                                        "Kniha komise"};

// The edit that takes the focus when its tab is chosen; "Nabídky" keeps the focus where it is.
const char* prvniEditZalozky(const QString& zalozka)
{
    static const QHash<QString, const char*> prvni = {
        {QStringLiteral("Společné"), "DBEditA01"},        {QStringLiteral("Zápis do knih"), "DBEdit201"},
        {QStringLiteral("Položky"), "DBEditC01"},         {QStringLiteral("Pohyb zásob"), "DBEditD01"},
        {QStringLiteral("Fakturace"), "DBEditE11"},       {QStringLiteral("Pokladní prodej"), "DBEditF01"},
        {QStringLiteral("Tisk dokladů"), "DBEditG01"},    {QStringLiteral("Objednávky"), "DBEditH01"},
    };
    return prvni.value(zalozka, nullptr);
}

bool jeKniha(const QString& sloupec)
{
    for (const KnihaNastaveni& k : KnihyNastaveniSkladu())
        if (sloupec == QLatin1String(k.sloupec)) return true;
    return false;
}

const ParamRow& radekPole(const PoleNastaveni& p)
{
    return p.tabulka == '1' ? FormS01->RadekS001 : FormS01->RadekS002;
}

} // namespace

TNastaveniSkladu::TNastaveniSkladu(QWidget* parent)
    : TDialogNastaveni(parent, QStringLiteral("FormS01"), QStringLiteral("Sklady - nastavení parametrů"))
{
    postavOkno(ZalozkyNastaveniSkladu(), PoleNastaveniSkladu().size(), Tlacitka::Dole);
}

QWidget* TNastaveniSkladu::vytvorZalozku(const char* zalozka)
{
    auto* obsah = new QWidget;
    auto* sloupec = new QVBoxLayout(obsah);
    QGroupBox* skupina = nullptr;
    QFormLayout* form = nullptr;
    const QString tab = QString::fromUtf8(zalozka);
    for (const PoleNastaveni& p : PoleNastaveniSkladu()) {
        if (tab != QString::fromUtf8(p.zalozka)) continue;
        const QString g = QString::fromUtf8(p.skupina);
        if (!skupina || skupina->title() != g) {
            if (form) pridejHodnotyPracoviste(zalozka, skupina->title(), form);
            skupina = new QGroupBox(g, obsah);
            form = new QFormLayout(skupina);
            sloupec->addWidget(skupina);
        }
        QWidget* w = vytvorEdit(p, QStringLiteral("DBEdit_S00"));
        auto* popis = new QLabel(QString::fromUtf8(p.popis).trimmed(), skupina);
        popis->setBuddy(w);
        const QString sl = QString::fromLatin1(p.sloupec);
        if (p.tabulka == '2' && (jeKniha(sl) || sl == QLatin1String("UZEL"))) {
            // a book row with the next number of its series beside it; the node with its name
            auto* radek = new QHBoxLayout;
            radek->addWidget(w);
            auto* vedle = new QLineEdit(skupina);
            vedle->setReadOnly(true);
            vedle->setFocusPolicy(Qt::NoFocus);
            radek->addWidget(vedle);
            if (sl == QLatin1String("UZEL")) {
                vedle->setObjectName(QStringLiteral("Edit231"));
                Edit231 = vedle;
            } else {
                vedle->setObjectName(QStringLiteral("Cislo_") + sl);
                cislaKnih_.insert(sl, vedle);
            }
            form->addRow(popis, radek);
        } else {
            form->addRow(popis, w);
        }
        if (p.priznaky & (Skryte | Pneu)) {
            const bool ukaz = !(p.priznaky & Skryte) && Volby.SezonniSlevy;
            w->setVisible(ukaz);
            popis->setVisible(ukaz);
            if (QLineEdit* c = cislaKnih_.value(QString::fromLatin1(p.sloupec))) c->setVisible(ukaz);
        }
    }
    if (form) pridejHodnotyPracoviste(zalozka, skupina->title(), form);
    sloupec->addStretch(1);
    return svitek(obsah);
}

// The workstation's own values stand in the groups of their windows; the
// window-size box closes the general group.
void TNastaveniSkladu::pridejHodnotyPracoviste(const char* zalozka, const QString& skupina, QFormLayout* form)
{
    const QString tab = QString::fromUtf8(zalozka);
    auto hodnoty = [&](QCheckBox*& check, QLineEdit*& por, QSpinBox*& s1, QSpinBox*& s2, QChar pismeno, const QString& okno) {
        check = new QCheckBox(QStringLiteral("Otevřít při startu"));
        check->setObjectName(QStringLiteral("CheckBox") + pismeno + QLatin1Char('1'));
        por = new QLineEdit;
        por->setObjectName(QStringLiteral("EditPor") + (pismeno == u'D' ? QLatin1Char('1') : QLatin1Char('2')));
        por->setMaxLength(2);
        por->installEventFilter(this);
        auto* radek = new QHBoxLayout;
        radek->addWidget(check);
        radek->addWidget(new QLabel(QStringLiteral("pořadí")));
        radek->addWidget(por);
        form->addRow(new QLabel(okno), radek);
        s1 = new QSpinBox;
        s2 = new QSpinBox;
        s1->setObjectName(QStringLiteral("SpinEdit") + pismeno + QLatin1Char('1'));
        s2->setObjectName(QStringLiteral("SpinEdit") + pismeno + QLatin1Char('2'));
        for (QSpinBox* s : {s1, s2}) {
            s->setRange(8, 20);
            s->setSingleStep(2);
            connect(s, &QSpinBox::valueChanged, this, [this] { zmena(nullptr); });
        }
        form->addRow(QStringLiteral("Velikost písma - doklad"), s1);
        form->addRow(QStringLiteral("Velikost písma - položky"), s2);
        connect(check, &QCheckBox::toggled, this, [this] { zmena(nullptr); });
        connect(por, &QLineEdit::textChanged, this, [this] { zmena(nullptr); });
    };
    if (tab == QStringLiteral("Pohyb zásob") && skupina == QStringLiteral("Pohyb zásob"))
        hodnoty(CheckBoxD1, EditPor1, SpinEditD1, SpinEditD2, u'D', QStringLiteral("Pohyb zásob"));
    else if (tab == QStringLiteral("Pokladní prodej") && skupina == QStringLiteral("Parametry pokladního prodeje"))
        hodnoty(CheckBoxF1, EditPor2, SpinEditF1, SpinEditF2, u'F', QStringLiteral("Pokladní prodej"));
    else if (tab == QStringLiteral("Společné") && skupina == QStringLiteral("Společné parametry")) {
        ComboBox1 = new QComboBox;
        ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
        ComboBox1->addItems({QStringLiteral("1024 x   768 (  750)"), QStringLiteral("1280 x   768 (  750)"),
                             QStringLiteral("1366 x   768 (  750)"), QStringLiteral("1440 x   900 (  880)"),
                             QStringLiteral("1280 x 1024 (1004)"), QStringLiteral("1980 x 1080 (1060)")});
        ComboBox1->setCurrentIndex(-1);
        connect(ComboBox1, &QComboBox::activated, this, [this](int i) { velikostOkna(i); });
        form->addRow(QStringLiteral("Velikost hlavního okna"), ComboBox1);
    }
}

QLineEdit* TNastaveniSkladu::cisloKnihy(const QString& sloupec) const { return cislaKnih_.value(sloupec.toUpper()); }

void TNastaveniSkladu::Nacti()
{
    zmenaTlacitek(false);
    btnZavrit->setEnabled(true);
    // the window-size box is the administrator's
    if (ComboBox1) ComboBox1->setVisible(TH002.CU == 0);
    naplnEdity();
    nactiHodnotyPracoviste();
    zmenaTlacitek(false);
    if (PageControl1->currentIndex() != 0) PageControl1->setCurrentIndex(0);
}

void TNastaveniSkladu::naplnEdity()
{
    nacitam_ = true;
    for (Edit& e : edity_) {
        const ParamRow& r = radekPole(*e.pole);
        e.nacteno = TextHodnoty(*e.pole, r);
        nastavTextEditu(e.widget, e.nacteno);
    }
    zobrazNazevUzlu();
    nacitam_ = false;
}

void TNastaveniSkladu::zmena(const PoleNastaveni* p)
{
    if (nacitam_) return;
    TDialogNastaveni::zmena(p);
    if (p && (p->priznaky & Koeficient)) FormS01->zmenaKoefMarze = true;
}

void TNastaveniSkladu::zmenaZalozky(int index)
{
    const QString tab = PageControl1->tabText(index);
    if (tab == QStringLiteral("Zápis do knih") && (!FormS01->AktCisla || !cislaNaplnena_)) {
        // the numbers are computed once; later only a left book edit refreshes its own
        obnovCislaKnih();
        FormS01->AktCisla = true;
        cislaNaplnena_ = true;
    }
    if (const char* jmeno = prvniEditZalozky(tab))
        if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(jmeno))) w->setFocus(Qt::TabFocusReason);
}

bool TNastaveniSkladu::eventFilter(QObject* o, QEvent* e)
{
    auto* edit = qobject_cast<QLineEdit*>(o);
    if (edit && (edit == EditPor1 || edit == EditPor2)) {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                focusNextChild();
                return true;
            }
            if (k->text().size() == 1) {
                QChar c = k->text().at(0);
                const QChar puvodni = c;
                FiltrujCele(c);
                if (VlozFiltrovanyZnak(edit, puvodni, c)) return true;
            }
        }
        return QDialog::eventFilter(o, e);
    }
    return TDialogNastaveni::eventFilter(o, e);
}

bool TNastaveniSkladu::barevnyVstup(const PoleNastaveni& p) const
{
    for (const char* g : skupinyBarvy)
        if (qstrcmp(g, p.skupina) == 0) return true;
    return false;
}

void TNastaveniSkladu::odchod(QLineEdit* edit, const PoleNastaveni& p)
{
    const QString sloupec = QString::fromLatin1(p.sloupec);
    if (p.tabulka == '2' && sloupec == QLatin1String("UZEL") && !edit->isReadOnly()) kontrolaUzlu(edit);
    if (p.tabulka == '2' && cislaKnih_.contains(sloupec)) obnovCisloKnihy(sloupec);
    if (p.tabulka == '2' && sloupec == QLatin1String("PPTERMZPUS")) vychoziTerminal(edit);
}

// The stock settings dialog: its tabs and edits built from the field table,
// their filling from the rows, and the editing aids (key filters, Enter to the
// next control, the entry colour, the locked edits, the tab focus).
#include "stock/nastaveni/dialogs01.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include "platform/format.h"
#include "shared/context/th002.h"
#include "shared/text/filtryklaves.h"
#include "stock/forms01.h"

namespace {

// Entered edits of these groups are trimmed and coloured.
constexpr const char* skupinyBarvy[] = {"Společné parametry", "Knihy - číselné řady", "Kniha pronájmu", "Zálohy",
                                        "Kniha komise"};
const QString BarvaVstupu = QStringLiteral("QLineEdit { background-color: #A6CAF0; }");   // sky blue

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

// The text an edit shows for the row's value.
QString textHodnoty(const PoleNastaveni& p, const ParamRow& r)
{
    const QString c = QString::fromLatin1(p.sloupec);
    if (r.isNull(c)) return {};
    switch (p.druh) {
    case DruhPole::Male:
    case DruhPole::Cele:
    case DruhPole::Velke: return QString::number(r.integer(c));
    case DruhPole::Desetinne: return format::currToStr(r.money(c));
    case DruhPole::Datum: return format::dateToStr(r.date(c));
    case DruhPole::Memo: return QString(r.text(c)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    default: return r.text(c);
    }
}

void nastavTextEditu(QWidget* w, const QString& s)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(s);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->setPlainText(s);
}

} // namespace

TNastaveniSkladu::TNastaveniSkladu(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormS01"));
    setWindowTitle(QStringLiteral("Sklady - nastavení parametrů"));
    setModal(true);
    resize(980, 700);
    auto* hlavni = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    hlavni->addWidget(PageControl1, 1);
    edity_.reserve(PoleNastaveniSkladu().size());
    for (const char* z : ZalozkyNastaveniSkladu()) PageControl1->addTab(vytvorZalozku(z), QString::fromUtf8(z));

    auto* tlacitka = new QHBoxLayout;
    btnUlozit = new QPushButton(QStringLiteral("Uložit změny"), this);
    btnZrusit = new QPushButton(QStringLiteral("Zrušit změny"), this);
    btnZavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    for (QPushButton* b : {btnUlozit, btnZrusit, btnZavrit}) {
        b->setAutoDefault(false);
        tlacitka->addWidget(b);
    }
    tlacitka->insertStretch(0);
    hlavni->addLayout(tlacitka);
    connect(btnUlozit, &QPushButton::clicked, this, [this] { Uloz(); });
    connect(btnZrusit, &QPushButton::clicked, this, [this] { Zrus(); });
    connect(btnZavrit, &QPushButton::clicked, this, [this] { reject(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) { zmenaZalozky(i); });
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
        QWidget* w = vytvorEdit(p);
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
    auto* svitek = new QScrollArea;
    svitek->setWidgetResizable(true);
    svitek->setFrameShape(QFrame::NoFrame);
    svitek->setWidget(obsah);
    return svitek;
}

QWidget* TNastaveniSkladu::vytvorEdit(const PoleNastaveni& p)
{
    QWidget* w = nullptr;
    if (p.druh == DruhPole::Memo) {
        auto* m = new QPlainTextEdit;
        m->setTabChangesFocus(true);
        m->setMinimumHeight(90);
        connect(m, &QPlainTextEdit::textChanged, this, [this, pp = &p] { zmena(pp); });
        w = m;
    } else {
        auto* e = new QLineEdit;
        if (p.priznaky & Zamcene) e->setReadOnly(true);
        connect(e, &QLineEdit::textChanged, this, [this, pp = &p] { zmena(pp); });
        w = e;
    }
    w->setObjectName(p.jmeno ? QString::fromLatin1(p.jmeno)
                             : QStringLiteral("DBEdit_S00") + QLatin1Char(p.tabulka) + QLatin1Char('_')
                                   + QString::fromLatin1(p.sloupec));
    w->setProperty("sloupec", QString::fromLatin1(p.sloupec));
    w->setProperty("tabulka", QString(QLatin1Char(p.tabulka)));
    w->installEventFilter(this);
    indexEditu_.insert(w, int(edity_.size()));
    edity_.push_back({&p, w, {}});
    return w;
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

QWidget* TNastaveniSkladu::editSloupce(char tabulka, const QString& sloupec) const
{
    for (const Edit& e : edity_)
        if (e.pole->tabulka == tabulka && sloupec.compare(QLatin1String(e.pole->sloupec), Qt::CaseInsensitive) == 0)
            return e.widget;
    return nullptr;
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
        e.nacteno = textHodnoty(*e.pole, r);
        nastavTextEditu(e.widget, e.nacteno);
    }
    zobrazNazevUzlu();
    nacitam_ = false;
}

void TNastaveniSkladu::zmena(const PoleNastaveni* p)
{
    if (nacitam_) return;
    zmenaTlacitek(true);
    if (p && (p->priznaky & Koeficient)) FormS01->zmenaKoefMarze = true;
}

void TNastaveniSkladu::zmenaTlacitek(bool zmeneno)
{
    btnUlozit->setEnabled(zmeneno);
    btnZrusit->setEnabled(zmeneno);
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

// Showing the dialog puts the focus as choosing its tab does.
void TNastaveniSkladu::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    zmenaZalozky(PageControl1->currentIndex());
}

bool TNastaveniSkladu::eventFilter(QObject* o, QEvent* e)
{
    auto* edit = qobject_cast<QLineEdit*>(o);
    if (!edit) return QDialog::eventFilter(o, e);
    if (edit == EditPor1 || edit == EditPor2) {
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
    const int i = indexEditu_.value(edit, -1);
    if (i < 0) return QDialog::eventFilter(o, e);
    const PoleNastaveni& p = *edity_[size_t(i)].pole;
    switch (e->type()) {
    case QEvent::KeyPress:
        if (klavesa(edit, p, static_cast<QKeyEvent*>(e))) return true;
        break;
    case QEvent::FocusIn: vstup(edit, p); break;
    case QEvent::FocusOut:
        if (isVisible()) odchod(edit, p);
        break;
    default: break;
    }
    return QDialog::eventFilter(o, e);
}

bool TNastaveniSkladu::klavesa(QLineEdit* edit, const PoleNastaveni& p, QKeyEvent* k)
{
    if (k->key() == Qt::Key_F9 && (k->modifiers() & Qt::ControlModifier)) {
        // the locked edits open to a deliberate Ctrl+F9
        if (p.priznaky & Zamcene) edit->setReadOnly(false);
        return true;
    }
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (enter) {
        QChar c(u'\r');
        // a date is completed first, and Enter moves on only when it is one
        if (p.druh == DruhPole::Datum) FiltrujDatum(edit, c);
        if (!c.isNull()) focusNextChild();
        return true;
    }
    if (k->text().size() != 1 || (k->modifiers() & Qt::ControlModifier)) return false;
    QChar c = k->text().at(0);
    const QChar puvodni = c;
    switch (p.druh) {
    case DruhPole::Male:
    case DruhPole::Cele:
    case DruhPole::Velke: FiltrujCele(c); break;
    case DruhPole::Desetinne: FiltrujDesetinne(c); break;
    case DruhPole::Datum: FiltrujDatum(edit, c); break;
    case DruhPole::Velka: c = c.toUpper(); break;
    default: return false;
    }
    return !edit->isReadOnly() && VlozFiltrovanyZnak(edit, puvodni, c);
}

void TNastaveniSkladu::vstup(QLineEdit* edit, const PoleNastaveni& p)
{
    bool barva = false;
    for (const char* g : skupinyBarvy)
        if (qstrcmp(g, p.skupina) == 0) barva = true;
    if (!barva || edit->isReadOnly()) return;
    const QString t = edit->text().trimmed();
    if (t != edit->text()) edit->setText(t);
    edit->setStyleSheet(BarvaVstupu);
}

void TNastaveniSkladu::odchod(QLineEdit* edit, const PoleNastaveni& p)
{
    edit->setStyleSheet(QString());
    const QString sloupec = QString::fromLatin1(p.sloupec);
    if (p.tabulka == '2' && sloupec == QLatin1String("UZEL") && !edit->isReadOnly()) kontrolaUzlu(edit);
    if (p.tabulka == '2' && cislaKnih_.contains(sloupec)) obnovCisloKnihy(sloupec);
    if (p.tabulka == '2' && sloupec == QLatin1String("PPTERMZPUS")) vychoziTerminal(edit);
    if (p.priznaky & Zamcene) edit->setReadOnly(true);
}

#include "admin/formhda.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"

namespace {

QString txtHDA(const char* t) { return QString::fromUtf8(t); }

const QString kBarvaVstupuHDA = QStringLiteral("QLineEdit { background-color: #A6CAF0; }");   // sky blue

// The grid's columns: title and what of the book it shows.
enum SloupecHDA { SKod, SNazev, SUcet, SUzel, SMin, SMax, SAkt, SPuv, SPocet };
constexpr const char* titulkyHDA[] = {"Kniha", "Název knihy", "Účet", "Uzel", "Minimum", "Maximum", "Aktuální", "Původní"};

int celeHDA(const QLineEdit* e, int chybi = 0)
{
    bool ok = false;
    const int v = e->text().trimmed().toInt(&ok);
    return ok ? v : chybi;
}

// The accounting year; the login year while the accounting settings are not read.
int rokUcetniHDA() { return TU001.Rok > 0 ? TU001.Rok : TH002.Rok.str().trimmed().toInt(); }

} // namespace

TFormHDA::TFormHDA(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormHDA"));
    setWindowTitle(txtHDA("Pomocník - nastavení číselných řad"));
    postav();
}

void TFormHDA::postav()
{
    auto* lay = new QVBoxLayout(this);
    auto* horni = new QGridLayout;
    const auto pole = [this](const char* jmeno, int delka) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(jmeno));
        e->setMaxLength(delka);
        e->installEventFilter(this);
        return e;
    };
    edNazev = pole("edNazev", 20);
    edNazev->setReadOnly(true);
    horni->addWidget(new QLabel(txtHDA("Druh číselné řady"), this), 0, 0);
    horni->addWidget(edNazev, 0, 1, 1, 3);

    auto* skupina = new QGroupBox(txtHDA("Číselné řady"), this);
    auto* g = new QGridLayout(skupina);
    const auto cast = [&](int radek, const char* popis, const char* jmeno, QCheckBox*& cb, QSpinBox*& se, int max,
                          QLineEdit*& ed, const char* jmenoPole, int delka) {
        cb = new QCheckBox(txtHDA(popis), skupina);
        cb->setObjectName(QLatin1String("cb") + QLatin1String(jmeno));
        cb->setChecked(true);
        se = new QSpinBox(skupina);
        se->setObjectName(QLatin1String("se") + QLatin1String(jmeno));
        se->setRange(1, max);
        ed = pole(jmenoPole, delka);
        g->addWidget(cb, radek, 0);
        g->addWidget(se, radek, 1);
        g->addWidget(ed, radek, 2);
        connect(cb, &QCheckBox::toggled, this, [this] { UkazVzor(); });
        connect(se, &QSpinBox::valueChanged, this, [this] { UkazVzor(); });
    };
    cast(0, "Označení roku", "Rok", cbRok, seRok, 4, edRok, "edRok", 4);
    cast(1, "Číslo knihy", "Kniha", cbKniha, seKniha, 2, edKniha, "edKniha", 5);
    cast(2, "Uzel - pobočka", "Uzel", cbUzel, seUzel, 2, edUzel, "edUzel", 5);
    cast(3, "Číslo PC v síti", "PC", cbPC, sePC, 2, edCisloPC, "edCisloPC", 5);
    cast(4, "Počítadlo", "Rada", cbRada, seRada, 10, edRada, "edRada", 10);
    // The counter is always part of the number.
    cbRada->setEnabled(false);
    edVzor = pole("edVzor", 10);
    edVzor->setReadOnly(true);
    g->addWidget(new QLabel(txtHDA("Ukázka číslování:"), skupina), 5, 0, 1, 2);
    g->addWidget(edVzor, 5, 2);
    horni->addWidget(skupina, 1, 0, 1, 2);

    auto* vpravo = new QGridLayout;
    rgCislovani = new QComboBox(this);
    rgCislovani->setObjectName(QStringLiteral("rgCislovani"));
    rgCislovani->addItems({txtHDA("Pořadové číslo"), txtHDA("Číslo uzlu"), txtHDA("Uzel + číslo PC"), txtHDA("Číslo PC")});
    rgVytvorit = new QComboBox(this);
    rgVytvorit->setObjectName(QStringLiteral("rgVytvorit"));
    rgVytvorit->addItems({txtHDA("Místní uzel"), txtHDA("Všechny uzly")});
    edPocetPC = pole("edPocetPC", 2);
    vpravo->addWidget(new QLabel(txtHDA("Číslování knih"), this), 0, 0);
    vpravo->addWidget(rgCislovani, 0, 1);
    vpravo->addWidget(new QLabel(txtHDA("Vytvořit pro"), this), 1, 0);
    vpravo->addWidget(rgVytvorit, 1, 1);
    vpravo->addWidget(new QLabel(txtHDA("Počet PC v síti:"), this), 2, 0);
    vpravo->addWidget(edPocetPC, 2, 1);
    vpravo->setRowStretch(3, 1);
    horni->addLayout(vpravo, 1, 2, 1, 2);
    lay->addLayout(horni);

    DBGrid1 = new QTableWidget(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setColumnCount(SPocet);
    QStringList t;
    for (const char* s : titulkyHDA) t << txtHDA(s);
    DBGrid1->setHorizontalHeaderLabels(t);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->verticalHeader()->setDefaultSectionSize(20);
    DBGrid1->setSortingEnabled(false);
    lay->addWidget(DBGrid1, 1);

    auto* tl = new QHBoxLayout;
    const auto tlacitko = [this, tl](const char* jmeno, const char* text) {
        auto* b = new QPushButton(txtHDA(text), this);
        b->setObjectName(QLatin1String(jmeno));
        b->setAutoDefault(false);
        tl->addWidget(b);
        return b;
    };
    btnVytvorit = tlacitko("btnVytvorit", "Vytvořit knihy - číselné řady");
    btnNoveCislovani = tlacitko("btnNoveCislovani", "Nové číslování");
    tl->addStretch(1);
    btnZapis = tlacitko("btnZapis", "Zapsat");
    btnKonec = tlacitko("btnKonec", "Konec");
    lay->addLayout(tl);
    connect(btnVytvorit, &QPushButton::clicked, this, [this] { btnVytvoritClick(); });
    connect(btnNoveCislovani, &QPushButton::clicked, this, [this] { btnNoveCislovaniClick(); });
    connect(btnZapis, &QPushButton::clicked, this, [this] {
        if (btnZapisClick()) accept();
    });
    connect(btnKonec, &QPushButton::clicked, this, [this] { reject(); });
    resize(760, 520);
}

void TFormHDA::NastavSirky(int rok, int kniha, int uzel, int pc, int rada)
{
    plneni_ = true;
    seRok->setValue(rok);
    seKniha->setValue(kniha);
    seUzel->setValue(uzel);
    sePC->setValue(pc);
    seRada->setValue(rada);
    plneni_ = false;
}

TCastiCisla TFormHDA::casti()
{
    TCastiCisla c;
    c.rok = cbRok->isChecked();
    c.kniha = cbKniha->isChecked();
    c.uzel = cbUzel->isChecked();
    c.pc = cbPC->isChecked();
    c.sRok = seRok->value();
    c.sKniha = seKniha->value();
    c.sUzel = seUzel->value();
    c.sPC = sePC->value();
    c.sRada = seRada->value();
    return c;
}

void TFormHDA::prevezmiCasti(const TCastiCisla& c)
{
    const bool b = plneni_;
    plneni_ = true;
    cbRok->setChecked(c.rok);
    cbKniha->setChecked(c.kniha);
    cbUzel->setChecked(c.uzel);
    cbPC->setChecked(c.pc);
    seRok->setValue(c.sRok);
    seKniha->setValue(c.sKniha);
    seUzel->setValue(c.sUzel);
    sePC->setValue(c.sPC);
    seRada->setValue(c.sRada);
    plneni_ = b;
}

void TFormHDA::prevezmiParam()
{
    param.rok = celeHDA(edRok);
    param.kniha = celeHDA(edKniha);
    param.uzel = celeHDA(edUzel);
    param.cisloPC = celeHDA(edCisloPC);
    bool ok = false;
    const qlonglong r = edRada->text().trimmed().toLongLong(&ok);
    // A counter that is no number counts as 1.
    param.rada = ok ? r : 1;
    param.pocetPC = celeHDA(edPocetPC);
}

QString TFormHDA::NoveCislo(int rok, int kniha, int uzel, int cisloPC, int64_t rada)
{
    TCastiCisla c = casti();
    const QString s = TSluzbaPomocnika::NoveCislo(c, param.typ, param.kniha, rok, kniha, uzel, cisloPC, rada);
    prevezmiCasti(c);
    return s;
}

void TFormHDA::UkazVzor()
{
    if (!zobrazeno_ || plneni_) return;
    prevezmiParam();
    edVzor->setText(NoveCislo(param.rok, param.kniha, param.uzel, param.cisloPC, param.rada).left(edVzor->maxLength()));
}

void TFormHDA::NastavPomocnika()
{
    TCastiCisla c = casti();
    const bool jsouKnihy = TSluzbaPomocnika::NastavPomocnika(c, param.typ, rokUcetniHDA(), knihy);
    btnVytvorit->setEnabled(!jsouKnihy);
    btnNoveCislovani->setEnabled(jsouKnihy && spravce);
    btnNoveCislovani->setToolTip(jsouKnihy && !spravce ? txtHDA("Nové číslování knih může provést jen správce") : QString());
    if (jsouKnihy) prevezmiCasti(c);
    plneni_ = true;
    edNazev->setText(param.nazev);
    edRok->setText(QString::number(param.rok));
    edKniha->setText(QString::number(param.kniha));
    edUzel->setText(QString::number(param.uzel));
    edCisloPC->setText(QString::number(param.cisloPC));
    edRada->setText(QString::number(param.rada));
    edPocetPC->setText(QString::number(param.pocetPC));
    plneni_ = false;
    ukazKnihy();
}

void TFormHDA::ukazKnihy()
{
    const QSignalBlocker b(DBGrid1);
    DBGrid1->setRowCount(0);
    for (const TKnihaPomocnika& k : std::as_const(knihy)) {
        const int r = DBGrid1->rowCount();
        DBGrid1->insertRow(r);
        const QStringList h{QString::number(k.kod), k.nazev, k.ucet, QString::number(k.uzel), QString::number(k.min),
                            QString::number(k.max), QString::number(k.akt), QString::number(k.puv)};
        for (int c = 0; c < SPocet; ++c) {
            auto* i = new QTableWidgetItem(h[c]);
            if (c == SPuv) i->setFlags(i->flags() & ~Qt::ItemIsEditable);
            DBGrid1->setItem(r, c, i);
        }
    }
}

// The rows as the user left them in the grid; a number column that is no
// number is named and nothing is taken over.
bool TFormHDA::prevezmiKnihy()
{
    QList<TKnihaPomocnika> l = knihy;
    for (int r = 0; r < DBGrid1->rowCount() && r < l.size(); ++r) {
        TKnihaPomocnika& k = l[r];
        const auto text = [&](int c) { return DBGrid1->item(r, c) ? DBGrid1->item(r, c)->text().trimmed() : QString(); };
        bool ok1 = false, ok2 = false, ok3 = false, ok4 = false, ok5 = false;
        const int kod = text(SKod).toInt(&ok1);
        const int uzel = text(SUzel).isEmpty() ? 0 : text(SUzel).toInt(&ok2);
        if (text(SUzel).isEmpty()) ok2 = true;
        const qlonglong min = text(SMin).toLongLong(&ok3), max = text(SMax).toLongLong(&ok4), akt = text(SAkt).toLongLong(&ok5);
        if (!(ok1 && ok2 && ok3 && ok4 && ok5)) {
            ui::ShowMessage(txtHDA("Kniha na řádku ") + QString::number(r + 1) + txtHDA(": údaj není celé číslo !"));
            return false;
        }
        k.kod = kod;
        k.nazev = text(SNazev);
        k.ucet = text(SUcet);
        k.uzel = uzel;
        k.min = min;
        k.max = max;
        k.akt = akt;
    }
    knihy = l;
    return true;
}

void TFormHDA::btnVytvoritClick()
{
    if (!btnVytvorit->isEnabled()) return;
    prevezmiParam();
    if (param.pocetPC > 99) {
        ui::ShowMessage(txtHDA("Počet PC v síti musí být v rozsahu 0 - 99 !"));
        return;
    }
    TCastiCisla c = casti();
    knihy = TSluzbaPomocnika::VytvorKnihy(c, param, TSluzbaPomocnika::Cislovani(rgCislovani->currentIndex()), TH002.Uzel,
                                          TH002.JU);
    prevezmiCasti(c);
    ukazKnihy();
}

void TFormHDA::btnNoveCislovaniClick()
{
    if (!btnNoveCislovani->isEnabled() || !prevezmiKnihy()) return;
    prevezmiParam();
    TCastiCisla c = casti();
    TSluzbaPomocnika::NoveCislovani(c, param, knihy);
    prevezmiCasti(c);
    ukazKnihy();
}

bool TFormHDA::btnZapisClick()
{
    if (!prevezmiKnihy()) return false;
    TSluzbaPomocnika sluzba(DataModule1->pFIBDBData);
    const TVysledekUkonu v = sluzba.Zapis(param, knihy, btnVytvorit->isEnabled(), spravce);
    if (!v) {
        ui::ShowMessage(v.zprava);
        return false;
    }
    return true;
}

void TFormHDA::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (zobrazeno_) return;
    NastavPomocnika();
    zobrazeno_ = true;
    UkazVzor();
}

bool TFormHDA::eventFilter(QObject* o, QEvent* e)
{
    if (auto* le = qobject_cast<QLineEdit*>(o); le && !le->isReadOnly()) {
        if (e->type() == QEvent::FocusIn) {
            le->setText(le->text().trimmed());
            le->setStyleSheet(kBarvaVstupuHDA);
        } else if (e->type() == QEvent::FocusOut) {
            le->setStyleSheet(QString());
            UkazVzor();
        }
    }
    if (ui::EnterNaDalsiPole(this, o, e)) return true;
    return QDialog::eventFilter(o, e);
}

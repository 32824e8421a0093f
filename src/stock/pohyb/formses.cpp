// The person dialog of an issue: the two card edits, the employee list of an
// assignment and the release of a receiver's card.
#include "stock/pohyb/formses.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QFocusEvent>
#include <algorithm>
#include "books/provadecukonu.h"
#include "shared/text/texts.h"

using stock::pohyb::KodKartyZKlavesnice;
using stock::pohyb::PlatnyKodKarty;

namespace {
QString txtSes(const char* t) { return QString::fromUtf8(t); }
} // namespace

TFormSES::TFormSES(db::Database& data, TDotazyUkonu& dotazy, bool pravoKaret, QWidget* parent)
    : QDialog(parent), data_(data), dotazy_(dotazy), pravo_(pravoKaret),
      karty_(std::make_unique<stock::pohyb::KartyOsob>(data))
{
    setObjectName(QStringLiteral("FormSES"));
    setWindowTitle(txtSes("Zadání osoby - vydal, převzal"));
    auto* hlavni = new QVBoxLayout(this);
    auto* panel = new QWidget(this);
    auto* g = new QGridLayout(panel);
    auto edit = [&](const char* jmeno, bool cteni) {
        auto* e = new QLineEdit(panel);
        e->setObjectName(QLatin1String(jmeno));
        e->setMaxLength(cteni ? 50 : 20);
        e->setReadOnly(cteni);
        if (cteni) e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    Karta1 = edit("Karta1", false);
    Jmeno1 = edit("Jmeno1", true);
    Karta2 = edit("Karta2", false);
    Jmeno2 = edit("Jmeno2", true);
    btnZrusKod = new QPushButton(QStringLiteral("X"), panel);
    btnZrusKod->setObjectName(QStringLiteral("btnZrusKod"));
    btnZrusKod->setFocusPolicy(Qt::NoFocus);
    g->addWidget(new QLabel(txtSes("Vydal"), panel), 0, 0);
    g->addWidget(Karta1, 0, 1);
    g->addWidget(Jmeno1, 0, 2);
    g->addWidget(new QLabel(txtSes("Převzal"), panel), 1, 0);
    g->addWidget(Karta2, 1, 1);
    g->addWidget(Jmeno2, 1, 2);
    g->addWidget(btnZrusKod, 1, 3);
    CheckBoxDoplnAut = new QCheckBox(txtSes("Doplnění automatu"), panel);
    CheckBoxDoplnAut->setObjectName(QStringLiteral("CheckBoxDoplnAut"));
    CheckBoxFrezky = new QCheckBox(txtSes("Broušení frézek"), panel);
    CheckBoxFrezky->setObjectName(QStringLiteral("CheckBoxFrezky"));
    // A ticked refill turns the issue into a transfer to the warehouse of
    // that point when the document is written.
    g->addWidget(CheckBoxDoplnAut, 2, 1);
    g->addWidget(CheckBoxFrezky, 2, 2);
    hlavni->addWidget(panel);

    auto* tlacitka = new QWidget(this);
    auto* t = new QHBoxLayout(tlacitka);
    btnOK = new QPushButton(QStringLiteral("OK"), tlacitka);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnKonec = new QPushButton(txtSes("Konec (Esc)"), tlacitka);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    btnOK->setAutoDefault(false);
    btnKonec->setAutoDefault(false);
    t->addStretch();
    t->addWidget(btnOK);
    t->addWidget(btnKonec);
    hlavni->addWidget(tlacitka);

    DBGrid1 = new QTableWidget(0, 4, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({txtSes("Číslo"), txtSes("Příjmení"), txtSes("Jméno"), txtSes("Narozen")});
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->hide();
    hlavni->addWidget(DBGrid1);

    btnOK->setEnabled(false);
    connect(btnOK, &QPushButton::clicked, this, [this] {
        if (btnOK->isEnabled()) accept();
    });
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnZrusKod, &QPushButton::clicked, this, [this] { btnZrusKodClick(); });
    connect(CheckBoxDoplnAut, &QCheckBox::clicked, this, [this](bool z) {
        if (z) CheckBoxFrezky->setChecked(false);
        Karta2->setFocus();
    });
    connect(CheckBoxFrezky, &QCheckBox::clicked, this, [this](bool z) {
        if (z) CheckBoxDoplnAut->setChecked(false);
        Karta2->setFocus();
    });
    // A card reader types on the Czech layout; the codes are the US keys.
    for (QLineEdit* e : {Karta1, Karta2}) {
        connect(e, &QLineEdit::textEdited, this, [e](const QString& s) {
            QString m;
            for (const QChar c : s) {
                const QChar p = PrevedZnakKlavesnice(c);
                if (!p.isNull()) m += p;
            }
            if (m != s) {
                const int kurzor = e->cursorPosition();
                e->setText(m);
                e->setCursorPosition(std::min(kurzor, int(m.size())));
            }
        });
        e->installEventFilter(this);
    }
    DBGrid1->installEventFilter(this);
}

TFormSES::~TFormSES() = default;

void TFormSES::NastavVydal(int kod, const QString& jmeno)
{
    Kod1 = kod;
    JmenoVydal = jmeno;
    Jmeno1->setText(jmeno);
}

int TFormSES::druhDoplneni() const
{
    if (CheckBoxDoplnAut->isChecked()) return 1;
    if (CheckBoxFrezky->isChecked()) return 2;
    return 0;
}

void TFormSES::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (Kod1 < 0) {
        Karta1->setFocus();
    } else {
        Karta1->setEnabled(false);
        Karta2->setFocus();
    }
    povolOK();
}

void TFormSES::NajdiKartu(const QString& kod)
{
    kod1_ = -1;
    cisOsoby_ = 0;
    jmeno1_.clear();
    QString chyba;
    const stock::pohyb::OsobaKarty o = karty_->Najdi(kod, chyba);
    if (!chyba.isEmpty()) {
        dotazy_.Oznameni(chyba);
        return;
    }
    if (o.znama()) {
        kod1_ = o.cu;
        cisOsoby_ = o.cisOsoby;
        jmeno1_ = o.jmeno;
        return;
    }
    if (doplnKartu > 0) ukazSeznam();
}

void TFormSES::ukazSeznam()
{
    if (!seznamNacten_) {
        pracovnici_ = karty_->Pracovnici();
        seznamNacten_ = true;
        DBGrid1->setRowCount(int(pracovnici_.size()));
        for (int i = 0; i < pracovnici_.size(); ++i) {
            const auto& p = pracovnici_[i];
            DBGrid1->setItem(i, 0, new QTableWidgetItem(QString::number(p.cPracov)));
            DBGrid1->setItem(i, 1, new QTableWidgetItem(p.prijmeni));
            DBGrid1->setItem(i, 2, new QTableWidgetItem(p.jmeno));
            DBGrid1->setItem(i, 3, new QTableWidgetItem(p.datNar.date().toString(QStringLiteral("dd.MM.yyyy"))));
        }
    }
    // Without employees there is no one to assign the card to.
    if (pracovnici_.isEmpty()) return;
    DBGrid1->show();
    DBGrid1->selectRow(0);
    DBGrid1->setFocus();
}

void TFormSES::skryjSeznam()
{
    DBGrid1->hide();
    adjustSize();
}

void TFormSES::opustKartu(QLineEdit* e)
{
    const QString kod = KodKartyZKlavesnice(e->text());
    if (kod.isEmpty()) {
        povolOK();
        return;
    }
    if (!PlatnyKodKarty(kod)) {
        // Garbage from the reader is no person: the code is refused and nothing is searched.
        dotazy_.Oznameni(txtSes("Neplatný kód přístupové karty !"));
        e->clear();
        povolOK();
        return;
    }
    if (e == Karta1) {
        druhKarty_ = 1;
        NajdiKartu(kod);
        if (kod1_ >= 0) {
            Kod1 = kod1_;
            JmenoVydal = jmeno1_;
            Jmeno1->setText(jmeno1_);
        }
    } else {
        druhKarty_ = 2;
        NajdiKartu(kod);
        if (kod1_ >= 0) {
            Kod2 = kod1_;
            JmenoPrevzal = jmeno1_;
            CisOsoby2 = cisOsoby_;
            Jmeno2->setText(jmeno1_);
            if (kartovyRezim) {
                povolOK();
                if (btnOK->isEnabled()) accept();
                return;
            }
        } else if (kartovyRezim) {
            // A card nobody owns is no receiver.
            dotazy_.Oznameni(txtSes("K tomuto kódu není přiřazen žádný pracovník !"));
        }
    }
    povolOK();
}

void TFormSES::povolOK() { btnOK->setEnabled(Kod1 >= 0 && !JmenoPrevzal.trimmed().isEmpty()); }

void TFormSES::ZapisNovyKod()
{
    const int r = DBGrid1->currentRow();
    if (r < 0 || r >= pracovnici_.size()) return;
    const stock::pohyb::PracovnikKarty& p = pracovnici_[r];
    const QString jmeno = (p.prijmeni + QStringLiteral(" ") + p.jmeno).trimmed();
    // Refused before anything is asked (the service refuses it as well).
    if (!pravo_) {
        dotazy_.Oznameni(karty_->Prirad(QString(), p, false));
        return;
    }
    if (!dotazy_.Otazka(txtSes("Přístupová karta bude přiřazena pracovníkovi:\r") + jmeno + txtSes(" - potvrďte zadání !"),
                        true))
        return;
    QLineEdit* e = druhKarty_ == 1 ? Karta1 : Karta2;
    const QString chyba = karty_->Prirad(KodKartyZKlavesnice(e->text()), p, pravo_);
    if (!chyba.isEmpty()) {
        dotazy_.Oznameni(chyba);
        return;
    }
    if (druhKarty_ == 1) {
        Kod1 = p.cu;
        JmenoVydal = jmeno;
        Jmeno1->setText(jmeno);
    } else {
        Kod2 = p.cu;
        JmenoPrevzal = jmeno;
        CisOsoby2 = p.cisOsoby;
        Jmeno2->setText(jmeno);
    }
    seznamNacten_ = false;   // the list shows the card rows as they are now
    skryjSeznam();
    (druhKarty_ == 1 ? Karta2 : static_cast<QWidget*>(btnOK))->setFocus();
    povolOK();
}

void TFormSES::btnZrusKodClick()
{
    const QString kod = KodKartyZKlavesnice(Karta2->text());
    if (kod.isEmpty()) {
        dotazy_.Oznameni(txtSes("Není zadán kód \"Převzal\""));
        return;
    }
    const stock::pohyb::OsobaKarty o = karty_->Prirazena(kod);
    if (!o.znama()) {
        dotazy_.Oznameni(txtSes("K tomuto kódu není přiřazen žádný pracovník !"));
        return;
    }
    if (!pravo_) {
        dotazy_.Oznameni(karty_->Uvolni(kod, false));
        return;
    }
    if (!dotazy_.Otazka(txtSes("Opravdu zrušit kód ") + kod + txtSes("\rpro pracovníka ") + o.jmeno + txtSes(" ?"), false))
        return;
    const QString chyba = karty_->Uvolni(kod, pravo_);
    if (!chyba.isEmpty()) {
        dotazy_.Oznameni(chyba);
        return;
    }
    Karta2->clear();
    Jmeno2->clear();
    JmenoPrevzal.clear();
    Kod2 = -1;
    CisOsoby2 = 0;
    dotazy_.Oznameni(txtSes("Kód ") + kod + txtSes(" byl smazán !\rZadejte znovu pracovníka k tomuto kódu !"));
    Karta2->setFocus();
    povolOK();
}

bool TFormSES::eventFilter(QObject* o, QEvent* e)
{
    if (o == DBGrid1 && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            ZapisNovyKod();
            return true;
        }
        if (k == Qt::Key_Escape) {
            skryjSeznam();
            (druhKarty_ == 1 ? Karta1 : Karta2)->setFocus();
            return true;
        }
    }
    if ((o == Karta1 || o == Karta2) && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    if ((o == Karta1 || o == Karta2) && e->type() == QEvent::FocusOut) {
        const bool r = QDialog::eventFilter(o, e);
        // Only a real leaving: the dialog's closing, or a message box over it, takes the focus away too.
        const Qt::FocusReason d = static_cast<QFocusEvent*>(e)->reason();
        if (isVisible() && d != Qt::ActiveWindowFocusReason && d != Qt::PopupFocusReason)
            opustKartu(static_cast<QLineEdit*>(o));
        return r;
    }
    return QDialog::eventFilter(o, e);
}

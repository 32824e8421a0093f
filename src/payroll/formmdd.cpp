/*
 * Works out a deduction for meal vouchers and a meal allowance while the clerk changes the count
 * and the two rates. Priprav() copies the caller's figures into stravenky and the edits;
 * Prepocet() reads the three changeable edits back, has mzdy::PrepocetStravenek() compute on the
 * same structure and shows the totals. Prepocet() runs when an edit is left and again before
 * either take-over button closes the dialog, so the caller can read the result from stravenky.
 */
#include "payroll/formmdd.h"
#include <QGridLayout>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormMDD::TFormMDD(QWidget* parent) : TDialogSrazky(parent)
{
    setObjectName(QStringLiteral("FormMDD"));
    setWindowTitle(QStringLiteral("Výpočet srážky za odebrané stravenky a stravenkového paušálu"));
    auto* hlavni = new QVBoxLayout(this);
    auto* m = new QGridLayout;
    hlavni->addLayout(m);
    int radek = 0;
    auto edit = [&](QLineEdit*& e, const char* jmeno, const QString& popis, int typ) {
        e = PridejPole(m, radek, jmeno, popis, typ);
        e->setAlignment(Qt::AlignRight);
    };
    edit(DBEditCPracov, "DBEditCPracov", QStringLiteral("Pracovník:"), 0);
    edit(DBEditJmenPrac, "DBEditJmenPrac", QString(), 0);
    DBEditCPracov->setAlignment(Qt::AlignLeft);
    DBEditJmenPrac->setAlignment(Qt::AlignLeft);
    // Of the edits from here on, the three that Prepocet() reads back are given type 1 or 2; the
    // days worked and both totals are given 0.
    edit(DBEditOdpracDny, "DBEditOdpracDny", QStringLiteral("Odpracované dny:"), 0);
    edit(DBEditPocStrav, "DBEditPocStrav", QStringLiteral("Počet stravenek:"), 1);
    edit(DBEditSazStrav, "DBEditSazStrav", QStringLiteral("Srážka za 1 stravenku:"), 2);
    edit(DBEditCelkStrav, "DBEditCelkStrav", QStringLiteral("Srážka celkem:"), 0);
    edit(DBEditSazStravPausal, "DBEditSazStravPausal", QStringLiteral("Stravenkový paušál za den:"), 2);
    edit(DBEditCelkStravPausal, "DBEditCelkStravPausal", QStringLiteral("Stravenkový paušál celkem:"), 0);

    auto* tl = new QHBoxLayout;
    hlavni->addLayout(tl);
    btnPrevzit = new QPushButton(QStringLiteral("Převzít do srážky"), this);
    btnPrevzit->setObjectName(QStringLiteral("btnPrevzit"));
    btnPausal = new QPushButton(QStringLiteral("Převzít paušál"), this);
    btnPausal->setObjectName(QStringLiteral("btnPausal"));
    btnKonec = new QPushButton(QStringLiteral("Konec (Esc)"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    tl->addStretch();
    for (QPushButton* b : {btnPrevzit, btnPausal, btnKonec}) {
        // QDialog would otherwise let Enter in an edit click one of these buttons, which could
        // close the dialog in the middle of the entry.
        b->setAutoDefault(false);
        tl->addWidget(b);
    }
    // What is typed in the edit being left counts, the rate too.
    connect(btnPrevzit, &QPushButton::clicked, this, [this] {
        Prepocet();
        done(VysledekSrazka);
    });
    connect(btnPausal, &QPushButton::clicked, this, [this] {
        Prepocet();
        done(VysledekPausal);
    });
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormMDD::Priprav(int cPracov, const QString& jmenPrac, const mzdy::Stravenky& s)
{
    // The whole structure is kept, since zobraz() takes the totals from it. Nothing is computed
    // here: until the first Prepocet() the totals are the ones the caller passed in.
    stravenky = s;
    DBEditCPracov->setText(QString::number(cPracov));
    DBEditJmenPrac->setText(jmenPrac);
    DBEditOdpracDny->setText(Castka(s.OdpracDny));
    DBEditPocStrav->setText(QString::number(s.PocStrav));
    DBEditSazStrav->setText(Castka(s.SazStrav));
    DBEditSazStravPausal->setText(Castka(s.SazStravPausal));
    zobraz();
}

void TFormMDD::Prepocet()
{
    stravenky.PocStrav = std::max(0, CtiCislo(DBEditPocStrav));   // a negative count is none
    stravenky.SazStrav = CtiCastku(DBEditSazStrav);
    stravenky.SazStravPausal = CtiCastku(DBEditSazStravPausal);
    mzdy::PrepocetStravenek(stravenky);
    zobraz();
}

void TFormMDD::zobraz()
{
    // Just the two totals are rewritten; the count and the rates keep the text the clerk typed.
    DBEditCelkStrav->setText(Castka(stravenky.CelkStrav));
    DBEditCelkStravPausal->setText(Castka(stravenky.CelkStravPausal));
}

void TFormMDD::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // With the count selected, the first digit typed replaces the proposed number.
    DBEditPocStrav->setFocus();
    DBEditPocStrav->selectAll();
}

/*
 * Lets the user settle the end of a rental on a private copy of the contract, held in s_. Leaving
 * a field parses its text, stores the value in s_, recounts what depends on it and calls ukaz,
 * which writes the whole copy back into the fields. Refused text gives a message and the stored
 * value returns to the field. On accept the date and the three amounts go through the same
 * handlers once more, and the caller then reads the result from smlouva() and tisk().
 */
#include "stock/pronajem/formse2.h"
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "platform/ui.h"
#include "shared/records/ts001.h"

using namespace stock::najem;

// uhradaPriPredani is kept in uhrada_ because the recounts after a changed end or count pass it on
// to SpoctiSoucty, long after construction.
TFormSE2::TFormSE2(const Smlouva& s, bool uhradaPriPredani, QWidget* parent) : QDialog(parent), s_(s), uhrada_(uhradaPriPredani)
{
    setObjectName(QStringLiteral("FormSE2"));
    setWindowTitle(QStringLiteral("Ukončení nájmu"));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    l->addLayout(f);
    auto edit = [&](const char* jmeno, bool jenCteni) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(jmeno));
        e->setReadOnly(jenCteni);
        return e;
    };
    EditDoklad = edit("DBEditDoklad", true);
    EditJmeno = edit("DBEditJmeno", true);
    EditDatum = edit("DBEditDatum", true);
    EditDatUkon = edit("DBEditDatUkon", false);
    EditDny = edit("DBEditDny", false);
    EditHod = edit("DBEditHod", false);
    EditKs = edit("DBEditKs", false);
    EditNajem = edit("DBEditNajem", false);
    EditSleva = edit("DBEditSleva", false);
    EditKauce = edit("DBEditKauce", false);
    EditCelkem = edit("DBEditCelkem", true);
    f->addRow(QStringLiteral("Nájemní smlouva číslo:"), EditDoklad);
    f->addRow(QStringLiteral("Jméno nájemce:"), EditJmeno);
    f->addRow(QStringLiteral("Datum zapůjčení :"), EditDatum);
    f->addRow(QStringLiteral("Nájem ukončen :"), EditDatUkon);
    auto* pocty = new QHBoxLayout;
    pocty->addWidget(EditDny);
    pocty->addWidget(EditHod);
    pocty->addWidget(EditKs);
    f->addRow(QStringLiteral("Dny / hod / ks :"), pocty);
    f->addRow(QStringLiteral("Nájem                           ( + ) :"), EditNajem);
    f->addRow(QStringLiteral("Sleva z nájmu             ( - ) :"), EditSleva);
    f->addRow(QStringLiteral("Vrácena kauce          ( - ) :"), EditKauce);
    LabelCelkem = new QLabel(QStringLiteral("Vyúčtování celkem   Kč :"), this);
    f->addRow(LabelCelkem, EditCelkem);
    ComboTisk = new QComboBox(this);
    ComboTisk->setObjectName(QStringLiteral("ComboTisk"));
    ComboTisk->addItems({QStringLiteral("Netisknout"), QStringLiteral("Prodejka"), QStringLiteral("Paragon")});
    // Rent paid at hand-over preselects "Netisknout" (0). Otherwise a TiskProdHo of 3 gives
    // "Paragon" (2) and any other value "Prodejka" (1), so the order of the items above must not
    // change alone.
    ComboTisk->setCurrentIndex(uhrada_ ? 0 : TS001.TiskProdHo == 3 ? 2 : 1);
    f->addRow(QStringLiteral("Tisk dokladu"), ComboTisk);
    // the rent paid at hand-over leaves nothing to settle here
    LabelCelkem->setVisible(!uhrada_);
    EditCelkem->setVisible(!uhrada_);
    ComboTisk->setVisible(!uhrada_);
    auto* b = new QHBoxLayout;
    l->addLayout(b);
    btnOK = new QPushButton(QStringLiteral("Provést ukončení nájmu"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnKonec = new QPushButton(QStringLiteral("Konec"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    // Dialog buttons are auto-default in Qt; without these two lines, Enter in a field could press
    // one of them instead of just finishing the field.
    btnOK->setAutoDefault(false);
    btnKonec->setAutoDefault(false);
    b->addWidget(btnOK);
    b->addWidget(btnKonec);
    connect(btnOK, &QPushButton::clicked, this, &TFormSE2::accept);
    connect(btnKonec, &QPushButton::clicked, this, &TFormSE2::reject);
    connect(EditDatUkon, &QLineEdit::editingFinished, this, [this] { datumOpusten(); });
    for (QLineEdit* e : {EditDny, EditHod, EditKs})
        connect(e, &QLineEdit::editingFinished, this, [this] { poctyOpusteny(); });
    const std::pair<QLineEdit*, Currency HlavaNajmu::*> castky[] = {
        {EditNajem, &HlavaNajmu::najem}, {EditSleva, &HlavaNajmu::sleva}, {EditKauce, &HlavaNajmu::kauce}};
    // The bindings are copied into named captures because the lambda outlives the loop. The member
    // pointer is applied to s_ only when the signal fires, so the handler writes straight into the
    // head.
    for (const auto& [e, pole] : castky)
        connect(e, &QLineEdit::editingFinished, this, [this, e = e, pole = pole] { castkaOpustena(e, s_.hlava.*pole); });
    ukaz();
    EditDatUkon->setFocus();
}

int TFormSE2::tisk() const { return ComboTisk->currentIndex(); }

// Safe to call from the field handlers: setText does not emit editingFinished, so refreshing the
// fields does not start another recount.
void TFormSE2::ukaz()
{
    const HlavaNajmu& h = s_.hlava;
    EditDoklad->setText(QString::number(h.doklad));
    EditJmeno->setText(h.jmeno);
    EditDatum->setText(TextCasu(h.datum));
    EditDatUkon->setText(TextCasu(h.datUkon));
    EditDny->setText(TextCeleho(h.dny));
    EditHod->setText(TextCeleho(h.hod));
    EditKs->setText(TextCeleho(h.ks));
    EditNajem->setText(TextKc(h.najem));
    EditSleva->setText(TextKc(h.sleva));
    EditKauce->setText(TextKc(h.kauce));
    EditCelkem->setText(TextKc(h.celkem));
}

// Takes over a typed end. The order matters: NaplnDnyHod reads the new datUkon, and SpoctiSoucty
// reads the days and hours it stored. The recount replaces a rent or deposit typed by hand with
// the sums of the lines.
void TFormSE2::datumOpusten()
{
    // A day typed without a time keeps the stored time: with an end at 16:30, a bare date means
    // that day at 16:30. With no end stored it means midnight.
    const auto d = CtiDatumCas(EditDatUkon->text(), s_.hlava.datUkon.isValid() ? s_.hlava.datUkon.time() : QTime(0, 0));
    if (!d) {
        ui::ShowMessage(QStringLiteral("Chybně zadané datum ukončení nájmu !"));
        EditDatUkon->setText(TextCasu(s_.hlava.datUkon));
        return;
    }
    // An unchanged end stops here, so merely passing through the field does not overwrite amounts
    // typed by hand.
    if (*d == s_.hlava.datUkon) return;
    s_.hlava.datUkon = *d;
    NaplnDnyHod(s_.hlava, true);
    SpoctiSoucty(s_, uhrada_);
    // the discount typed before stays in the total
    if (!uhrada_) s_.hlava.celkem = CelkemUkonceni(s_.hlava);
    ukaz();
}

// Reads days, hours and pieces together, whichever of them was left, since the rent depends on all
// three. As with a new end, the rent and deposit are counted afresh from the lines.
bool TFormSE2::poctyOpusteny()
{
    HlavaNajmu& h = s_.hlava;
    const std::pair<QLineEdit*, Currency*> pocty[] = {{EditDny, &h.dny}, {EditHod, &h.hod}, {EditKs, &h.ks}};
    for (const auto& [e, cil] : pocty) {
        bool ok = false;
        const int n = e->text().trimmed().toInt(&ok);
        // Only whole numbers from 0 to 100000 pass; an empty field fails toInt and is refused,
        // unlike an empty amount.
        if (!ok || n < 0 || n > 100000) {
            ui::ShowMessage(QStringLiteral("Chybně zadané množství !"));
            ukaz();
            return false;
        }
        *cil = Currency::fromInt(n);
    }
    SpoctiSoucty(s_, uhrada_);
    if (!uhrada_) h.celkem = CelkemUkonceni(h);
    ukaz();
    return true;
}

// cil refers to a field of s_.hlava, so storing into it is what the total below picks up. Rent
// 1000, discount 100 and deposit 500 give 400.
bool TFormSE2::castkaOpustena(QLineEdit* e, Currency& cil)
{
    const auto c = CtiCastku(e->text());
    // Only the deposit has to be zero or more; the rent and the discount may be negative. An empty
    // field reads as zero.
    if (!c || (e == EditKauce && *c < Currency())) {
        ui::ShowMessage(QStringLiteral("Chybně zadaná částka !"));
        ukaz();
        return false;
    }
    cil = *c;
    s_.hlava.celkem = CelkemUkonceni(s_.hlava);
    ukaz();
    return true;
}

void TFormSE2::accept()
{
    // what is typed but not yet left counts as left
    const QDateTime pred = s_.hlava.datUkon;
    // The date goes first because a changed end recounts the rent and deposit and rewrites their
    // fields, which are read further down.
    datumOpusten();
    if (!CtiDatumCas(EditDatUkon->text(), pred.time())) return;
    // An end equal to the start is accepted; only an earlier one is refused.
    if (!s_.hlava.datUkon.isValid() || s_.hlava.datUkon < s_.hlava.datum) {
        ui::ShowMessage(QStringLiteral("Chybně zadané datum ukončení nájmu !"));
        EditDatUkon->setFocus();
        return;
    }
    // The chain stops at the first refused amount, so the user gets one message and the dialog
    // stays open.
    if (!castkaOpustena(EditNajem, s_.hlava.najem) || !castkaOpustena(EditSleva, s_.hlava.sleva)
        || !castkaOpustena(EditKauce, s_.hlava.kauce))
        return;
    QDialog::accept();
}

/*
 * Takes one payment of an issued invoice in cash or by card, in CZK or in the invoice's own
 * currency. The opener loads the current invoice, warns about its state and shows the dialog with
 * the unpaid rest offered as the amount. Inside, the two amounts and the rate live in members that
 * are updated from the texts when a field is left and once more on confirmation. The received
 * amount is derived from them and from the chosen currency and method. After acceptance the opener
 * reads the result through the getters, writes the payment and returns the book to the same
 * invoice.
 */
#include "accounting/uhradyfaktur/formud6.h"
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include "accounting/uhradyfaktur/zapisuhrad.h"
#include "books/formh90.h"
#include "books/seznamknihy.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/text/filtryklaves.h"
#include "shared/text/rounding.h"
#include "stock/pokladna/uhrady.h"
#include "platform/programtime.h"

namespace {
QString penizeUD6(Currency c) { return format::formatN(c, 1).trimmed(); }
QString kurzTextUD6(Currency c) { return format::currToStrF(c, format::FloatFormat::Fixed, 15, 4).trimmed(); }
QLineEdit* poleUD6(QWidget* rodic, const char* jmeno, bool jenCteni)
{
    auto* e = new QLineEdit(rodic);
    e->setObjectName(QLatin1String(jmeno));
    e->setReadOnly(jenCteni);
    // Fields that only display a value are kept out of the focus chain, so moving through the form
    // stops just at those that can be edited.
    if (jenCteni) e->setFocusPolicy(Qt::NoFocus);
    return e;
}
}   // namespace

TFormUD6::TFormUD6(const FakturaKUhradeHotove& f, const QDate& den, QWidget* parent) : QDialog(parent), f_(f)
{
    setObjectName(QStringLiteral("FormUD6"));
    setWindowTitle(QStringLiteral("Úhrada faktury hotově - sklad"));
    auto* v = new QVBoxLayout(this);
    auto* fl = new QFormLayout;
    Nazev = poleUD6(this, "Nazev", true);
    fl->addRow(QStringLiteral("Název firmy"), Nazev);
    KcCelC = poleUD6(this, "KcCelC", true);
    FaktCelk = poleUD6(this, "FaktCelk", true);
    KcZapl = poleUD6(this, "KcZapl", true);
    CMZapl = poleUD6(this, "CMZapl", true);
    KcNezapl = poleUD6(this, "KcNezapl", true);
    CMNezapl = poleUD6(this, "CMNezapl", true);
    Datum = poleUD6(this, "Datum", false);
    Castka = poleUD6(this, "Castka", false);
    CastkaCM = poleUD6(this, "CastkaCM", false);
    Kurz = poleUD6(this, "Kurz", false);
    Prijato = poleUD6(this, "Prijato", true);
    Mena = poleUD6(this, "Mena", true);
    // For a CZK invoice the currency column, the rate and the currency choice are created and
    // filled all the same, but hidden. The other methods can therefore use these widgets without
    // testing for null.
    const bool cizi = f.cizi();
    auto dvojice = [&](const QString& popis, QLineEdit* kc, QLineEdit* cm) {
        auto* h = new QHBoxLayout;
        h->addWidget(kc);
        h->addWidget(cm);
        cm->setVisible(cizi);
        fl->addRow(popis, h);
    };
    auto* hlavicka = new QHBoxLayout;
    hlavicka->addWidget(new QLabel(QStringLiteral("CZK"), this));
    auto* menaSloupce = new QLabel(f.mena.trimmed().toUpper(), this);
    menaSloupce->setVisible(cizi);
    hlavicka->addWidget(menaSloupce);
    fl->addRow(QString(), hlavicka);
    dvojice(QStringLiteral("Celková částka"), KcCelC, FaktCelk);
    dvojice(QStringLiteral("Již uhrazeno"), KcZapl, CMZapl);
    dvojice(QStringLiteral("Zbývá k úhradě"), KcNezapl, CMNezapl);
    fl->addRow(QStringLiteral("Datum úhrady"), Datum);
    dvojice(QStringLiteral("Částka úhrady"), Castka, CastkaCM);
    fl->addRow(QStringLiteral("Kurz"), Kurz);
    Kurz->setVisible(cizi);
    // The form layout creates this label in addRow, so it can be fetched and hidden only after the
    // row exists.
    fl->labelForField(Kurz)->setVisible(cizi);
    auto* pr = new QHBoxLayout;
    pr->addWidget(Prijato);
    pr->addWidget(Mena);
    fl->addRow(QStringLiteral("Přijata částka"), pr);
    v->addLayout(fl);

    auto* skupiny = new QHBoxLayout;
    auto* gZpusob = new QGroupBox(QStringLiteral("Způsob úhrady"), this);
    auto* lz = new QVBoxLayout(gZpusob);
    // Radio buttons exclude each other within one parent. Separate group boxes let the method and
    // the currency be chosen independently.
    rbHotove = new QRadioButton(QStringLiteral("Hotově"), gZpusob);
    rbHotove->setObjectName(QStringLiteral("rbHotove"));
    rbKartou = new QRadioButton(QStringLiteral("Kartou"), gZpusob);
    rbKartou->setObjectName(QStringLiteral("rbKartou"));
    lz->addWidget(rbHotove);
    lz->addWidget(rbKartou);
    auto* gMena = new QGroupBox(QStringLiteral("Měna platby"), this);
    auto* lm = new QVBoxLayout(gMena);
    rbCZK = new QRadioButton(QStringLiteral("CZK"), gMena);
    rbCZK->setObjectName(QStringLiteral("rbCZK"));
    rbMena = new QRadioButton(f.mena.trimmed().toUpper(), gMena);
    rbMena->setObjectName(QStringLiteral("rbMena"));
    lm->addWidget(rbCZK);
    lm->addWidget(rbMena);
    rbMena->setVisible(cizi);
    skupiny->addWidget(gZpusob);
    skupiny->addWidget(gMena);
    v->addLayout(skupiny);
    auto* tl = new QDialogButtonBox(this);
    btnZapsat = tl->addButton(QStringLiteral("Zapsat úhradu"), QDialogButtonBox::AcceptRole);
    btnZapsat->setObjectName(QStringLiteral("btnZapsat"));
    btnZrusit = tl->addButton(QStringLiteral("Zrušit zápis"), QDialogButtonBox::RejectRole);
    btnZrusit->setObjectName(QStringLiteral("btnZrusit"));
    btnZapsat->setAutoDefault(false);
    btnZrusit->setAutoDefault(false);
    v->addWidget(tl);

    // With kcCelC 1000, krCM 20 and kcZapl 300 the rest is 720. UhradaHotoveKnihy tests the same
    // sum to tell a settled invoice, so the two must change together.
    const Currency kcNezapl = f.kcCelC + f.krCM - f.kcZapl;
    const Currency cmNezapl = f.faktCelk - f.cmZapl;
    Nazev->setText(f.nazev);
    KcCelC->setText(penizeUD6(f.kcCelC));
    KcZapl->setText(penizeUD6(f.kcZapl));
    KcNezapl->setText(penizeUD6(kcNezapl));
    FaktCelk->setText(penizeUD6(f.faktCelk));
    CMZapl->setText(penizeUD6(f.cmZapl));
    CMNezapl->setText(penizeUD6(cmNezapl));
    Datum->setText(format::dateToStr(den));
    // The whole rest is offered in both currencies. From here on the members hold the values and
    // the texts are read back into them.
    castkaKc_ = kcNezapl;
    castkaCM_ = cmNezapl;
    kurz_ = f.kurz;
    Castka->setText(penizeUD6(castkaKc_));
    CastkaCM->setText(penizeUD6(castkaCM_));
    Kurz->setText(kurzTextUD6(kurz_));
    rbHotove->setChecked(true);
    (cizi ? rbMena : rbCZK)->setChecked(true);
    // clicked is used rather than toggled: toggled would fire for both buttons of a pair on each
    // change, and setChecked above would count as well. The first calculation is therefore called
    // by hand at the end.
    for (QRadioButton* b : {rbHotove, rbKartou, rbCZK, rbMena}) connect(b, &QRadioButton::clicked, this, [this] { MenaPlatby(); });
    for (QLineEdit* e : {Datum, Castka, CastkaCM, Kurz}) e->installEventFilter(this);
    connect(btnZapsat, &QPushButton::clicked, this, [this] { btnZapsatClick(); });
    connect(btnZrusit, &QPushButton::clicked, this, &QDialog::reject);
    MenaPlatby();
}

// Enables the amount in the chosen currency, disables the other and recomputes the received
// amount. It also moves the focus to the enabled amount, so it suits a click or the final
// confirmation but not the handling of a field being left.
void TFormUD6::MenaPlatby()
{
    // The getters and the event filter repeat this condition. All of them have to agree, or the
    // amount, rate and currency written would not belong together.
    const bool cm = rbMena->isChecked() && f_.cizi();
    Castka->setEnabled(!cm);
    CastkaCM->setEnabled(cm);
    if (cm) {
        prijato_ = castkaCM_;
        Mena->setText(f_.mena.trimmed().toUpper());
        CastkaCM->setFocus();
    } else {
        // Only cash in CZK goes through Zaokrouhli. A card payment and a payment in foreign
        // currency are received exactly as entered.
        prijato_ = rbKartou->isChecked() ? castkaKc_ : Zaokrouhli(0, castkaKc_);
        Mena->setText(QStringLiteral("CZK"));
        Castka->setFocus();
    }
    Prijato->setText(penizeUD6(prijato_));
}

bool TFormUD6::eventFilter(QObject* o, QEvent* e)
{
    auto* ed = qobject_cast<QLineEdit*>(o);
    if (ed && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (!k->text().isEmpty() && k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) {
            QChar c = k->text().at(0);
            if (ed == Datum) FiltrujDatum(ed, c);
            else FiltrujDesetinne(c);
            if (c.isNull()) return true;
        }
    }
    if (ed && e->type() == QEvent::FocusOut) {
        // The amount left is taken at once: the received amount follows it.
        const auto c = uhradyfa::CastkaZTextu(ed->text());
        // Text that cannot be read leaves the last good value in place: after 500, leaving the
        // field with an unreadable amount keeps castkaKc_ at 500. The text stays as typed, and
        // btnZapsatClick refuses it later.
        if (ed == Castka && c) castkaKc_ = *c;
        if (ed == CastkaCM && c) castkaCM_ = *c;
        if (ed == Kurz && c) kurz_ = *c;
        if ((ed == Castka || ed == CastkaCM) && c) {
            // This is the calculation of MenaPlatby, repeated because calling that method would
            // pull the focus back into the amount just left. Both have to follow the same rounding
            // rule.
            prijato_ = rbMena->isChecked() && f_.cizi() ? castkaCM_ : rbKartou->isChecked() ? castkaKc_ : Zaokrouhli(0, castkaKc_);
            Prijato->setText(penizeUD6(prijato_));
        }
    }
    if (ui::EnterNaDalsiPole(this, o, e)) return true;
    return QDialog::eventFilter(o, e);
}

// An unreadable date becomes a null QDate, which btnZapsatClick detects with isValid().
QDate TFormUD6::datum() const { return format::strToDate(Datum->text().trimmed()).value_or(QDate()); }
Currency TFormUD6::castka() const { return rbMena->isChecked() && f_.cizi() ? castkaCM_ : castkaKc_; }
// CZK is paid at rate 1, whatever the rate field holds.
Currency TFormUD6::kurz() const { return rbMena->isChecked() && f_.cizi() ? kurz_ : Currency::fromInt(1); }
QString TFormUD6::mena() const { return rbMena->isChecked() && f_.cizi() ? f_.mena.trimmed().toUpper() : QStringLiteral("CZK"); }
// Converts a rate quoted for several units to one unit: 25 with koefKurzu 100 gives 0.25. A zero
// or negative koefKurzu leaves the rate unchanged, which also avoids a division by zero.
Currency TFormUD6::kurzJednotky() const
{
    const Currency k = kurz();
    return rbMena->isChecked() && f_.cizi() && f_.koefKurzu > Currency() ? k / f_.koefKurzu : k;
}
int TFormUD6::zpusob() const { return rbKartou->isChecked() ? 1 : 0; }

void TFormUD6::btnZapsatClick()
{
    // What was typed last counts, whether or not its field was left.
    for (QLineEdit* e : {Castka, CastkaCM, Kurz}) {
        // The amount in the currency not chosen is disabled and must not block the payment. The
        // rate is never disabled, so on a foreign invoice it has to be readable even when CZK is
        // paid.
        if (!e->isEnabled() || !e->isVisible()) continue;
        const auto c = uhradyfa::CastkaZTextu(e->text());
        // Both signs are compared with the limit, so the permitted range is symmetrical around
        // zero.
        if (!c || *c > uhradyfa::NejvyssiCastka() || -*c > uhradyfa::NejvyssiCastka()) {
            ui::ShowMessage(e == Kurz ? QStringLiteral("Chybně zadaný kurz !") : QStringLiteral("Chybně zadaná částka úhrady !"));
            e->setFocus();
            return;
        }
        if (e == Castka) castkaKc_ = *c;
        else if (e == CastkaCM) castkaCM_ = *c;
        else kurz_ = *c;
    }
    if (!datum().isValid()) {
        ui::ShowMessage(QStringLiteral("Chybně zadané datum úhrady !"));
        Datum->setFocus();
        return;
    }
    // A zero rate passes the range check above, so it is refused here, and only when the payment
    // really uses it.
    if (rbMena->isChecked() && f_.cizi() && kurz_ <= Currency()) {
        ui::ShowMessage(QStringLiteral("Chybně zadaný kurz !"));
        Kurz->setFocus();
        return;
    }
    // The loop may have changed an amount without its field being left, so the received amount is
    // recomputed before the opener reads it.
    MenaPlatby();
    accept();
}

void UhradaHotoveKnihy(TFormH90& kniha)
{
    const bool naRadku = kniha.pFIBDataSet1 && kniha.pFIBDataSet1->Active() && kniha.pFIBDataSet1->current() >= 0;
    if (!naRadku) return;
    const auto nactena = uhradyfa::NactiFakturuKUhradeHotove(
        DataModule1->pFIBDBData, kniha.pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")).toLongLong());
    if (!nactena) return;
    const FakturaKUhradeHotove& f = *nactena;
    // The messages only inform. The dialog opens after them in every case, even for a settled
    // invoice, where it offers a rest of zero.
    if ((f.kcCelC + f.krCM - f.kcZapl).isZero()) {
        ui::ShowMessage(QStringLiteral("POZOR !! Faktura je již uhrazena !"));
    } else {
        if (f.zaplaceno)
            ui::ShowMessage(QStringLiteral("POZOR !! Na fakturu již byla zapsána úhrada !\rZkontrolujte úhrady a historii faktury !"));
        if (f.znak == QLatin1String("ZAP"))
            ui::ShowMessage(QStringLiteral("POZOR !! Faktura byla navržena na zápočet !\rZkontrolujte úhrady a historii faktury !"));
    }
    const QDate dnes = programtime::today();
    // The offered date is the earlier of today and DatumZapis: with DatumZapis on the 10th, the
    // 12th becomes the 10th and the 8th stays. An invalid DatumZapis sets no limit.
    const QDate den = TH002.DatumZapis.isValid() && dnes > TH002.DatumZapis ? TH002.DatumZapis : dnes;
    TFormUD6 d(f, den, &kniha);
    if (SpustDialog(d) != QDialog::Accepted) return;
    // The user enters just a day, so the current time of day completes the moment of payment.
    QDateTime kdy(d.datum(), programtime::timeOfDay());
    // Both the amount settled and the amount received are passed, as they can differ by the cash
    // rounding. The rate goes in per single unit.
    const TVysledekUkonu v = stock::ZapisUhraduFV(f.faktura, kdy, d.castka(), d.prijato(), d.kurzJednotky(), d.mena(), d.zpusob());
    if (!v.zprava.isEmpty()) ui::ShowMessage(v.zprava);
    kniha.btnObnovitClick();
    // The refresh comes first and the search second, so that the cursor ends on the paid invoice
    // in the reloaded list.
    kniha.pFIBDataSet1->Locate(QStringLiteral("FAKTURA"), {QString::number(f.faktura)});
}

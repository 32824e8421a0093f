/*
 * Asks which unposted invoices are to go into the journal and with what date, period and accounts,
 * then runs the posting in one batch. The opener sets the table, the marked invoices and the title
 * first, because the first show reads them to load the firm's settings and decide which fields
 * take input. While the user types, an event filter screens keys and completes the account and the
 * period as fields are left. The posting button then checks each enabled field again and passes
 * the values on together with the same settings. The dialog is accepted after a successful run,
 * which tells the opener to refresh its list.
 */
#include "accounting/uhradyfaktur/formud5.h"
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "accounting/formu01.h"
#include "books/formh90.h"
#include "books/seznamknihy.h"
#include "books/vyber.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/text/dates.h"
#include "shared/text/filtryklaves.h"
#include "shared/text/texts.h"
#include "platform/programtime.h"

namespace {
QLineEdit* poleUD5(QWidget* rodic, const char* jmeno, int delka)
{
    auto* e = new QLineEdit(rodic);
    e->setObjectName(QLatin1String(jmeno));
    e->setMaxLength(delka);
    return e;
}
// A period typed as yyyymm with a month 1..12.
bool obdobiPlatneUD5(const QString& s, int32_t& obdobi)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    // The length test comes on top of the number test because a sign counts as a character:
    // "+20241" is six long but gives year 202 and is refused. "202405" splits into month 5 and
    // year 2024 and passes, "202413" fails on month 13. `obdobi` is written only on success.
    if (!ok || s.trimmed().size() != 6 || v % 100 < 1 || v % 100 > 12 || v / 100 < 1900) return false;
    obdobi = v;
    return true;
}
}   // namespace

TFormUD5::TFormUD5(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormUD5"));
    setWindowTitle(QStringLiteral("Zaúčtování faktur"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* f = new QFormLayout(this);
    // Eighteen digits fit into int64_t, so a number typed at full length does not overflow when it
    // is converted.
    FAKTURA1 = poleUD5(this, "FAKTURA1", 18);
    FAKTURA2 = poleUD5(this, "FAKTURA2", 18);
    auto* rozsah = new QHBoxLayout;
    rozsah->addWidget(FAKTURA1);
    rozsah->addWidget(new QLabel(QStringLiteral("-"), this));
    rozsah->addWidget(FAKTURA2);
    CheckBox1 = new QCheckBox(QStringLiteral("Označené"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    rozsah->addWidget(CheckBox1);
    f->addRow(QStringLiteral("Rozsah faktur"), rozsah);
    DatZauct = poleUD5(this, "DatZauct", 10);
    PoznamkaDatum = new QLabel(this);
    auto* rd = new QHBoxLayout;
    rd->addWidget(DatZauct);
    rd->addWidget(PoznamkaDatum);
    f->addRow(QStringLiteral("Datum zaúčtování"), rd);
    ObdZauct = poleUD5(this, "ObdZauct", 6);
    PoznamkaObdobi = new QLabel(this);
    auto* ro = new QHBoxLayout;
    ro->addWidget(ObdZauct);
    ro->addWidget(PoznamkaObdobi);
    f->addRow(QStringLiteral("Období zaúčtování"), ro);
    UcetNV = poleUD5(this, "UcetNV", 6);
    Label5 = new QLabel(QStringLiteral("Účet výnosů - tržeb"), this);
    f->addRow(Label5, UcetNV);
    Stred = poleUD5(this, "Stred", 4);
    Anal = poleUD5(this, "Anal", 4);
    auto* sa = new QHBoxLayout;
    sa->addWidget(Stred);
    sa->addWidget(Anal);
    f->addRow(QStringLiteral("Středisko, analytika"), sa);
    auto* tl = new QDialogButtonBox(this);
    // A click does not close the dialog by itself: btnZauctClick decides, and calls accept() only
    // after a successful run.
    btnZauct = tl->addButton(QStringLiteral("Zaúčtovat"), QDialogButtonBox::ActionRole);
    btnZauct->setObjectName(QStringLiteral("btnZauct"));
    btnZrusit = tl->addButton(QStringLiteral("Zrušit"), QDialogButtonBox::RejectRole);
    btnZrusit->setObjectName(QStringLiteral("btnZrusit"));
    // Enter moves between the fields here, so neither button may become the automatic default and
    // be pressed by it.
    btnZauct->setAutoDefault(false);
    btnZrusit->setAutoDefault(false);
    f->addRow(tl);
    connect(btnZauct, &QPushButton::clicked, this, [this] { btnZauctClick(); });
    connect(btnZrusit, &QPushButton::clicked, this, &QDialog::reject);
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    for (QLineEdit* e : {FAKTURA1, FAKTURA2, DatZauct, ObdZauct, UcetNV, Stred, Anal}) e->installEventFilter(this);
    CheckBox1->setChecked(false);
    // Called directly because setChecked(false) on a box that is already clear emits no toggled
    // signal.
    CheckBox1Click();
}

// A zero leaves its field empty, and an empty field does not pass the range check in
// btnZauctClick, so the user has to type a number or use the marked invoices.
void TFormUD5::NastavRozsah(int64_t od, int64_t po)
{
    FAKTURA1->setText(od ? QString::number(od) : QString());
    FAKTURA2->setText(po ? QString::number(po) : QString());
}

// The range is only disabled, not cleared, so its numbers are there again when the box is
// unticked.
void TFormUD5::CheckBox1Click()
{
    FAKTURA1->setEnabled(!CheckBox1->isChecked());
    FAKTURA2->setEnabled(!CheckBox1->isChecked());
}

void TFormUD5::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The setup runs on the first show only. A repeat would append the count of marked invoices to
    // the title again and overwrite a date or period already typed.
    if (zobrazeno_) return;
    zobrazeno_ = true;
    const bool vydane = tab1 != QLatin1String("H021");
    nastaveni = NastaveniDavkyZauct::ZTU001(vydane);
    setWindowTitle(windowTitle() + QStringLiteral(" (označeny faktury: ") + QString::number(seznamFa.size()) + QLatin1Char(')'));
    if (nastaveni.zpusZauc == 0) UcetNV->setText(nastaveni.ucetBD);
    Label5->setText(vydane ? QStringLiteral("Účet výnosů - tržeb") : QStringLiteral("Účet nákladů"));
    // Modes 1 and 2 take the value from each invoice, so the field is disabled and a note names
    // the source. Any other mode prefills today's value and leaves the field open. btnZauctClick
    // relies on this enabled state to know whether the field counts.
    auto mod = [](int m, QLineEdit* poleUD5, QLabel* poznamka, const QString& dnes, const QString& zadane) {
        if (m == 1 || m == 2) {
            poleUD5->setEnabled(false);
            poznamka->setText(m == 1 ? QStringLiteral("( podle datumu vystavení faktury )") : QStringLiteral("( podle datumu DPH faktury )"));
        } else {
            poleUD5->setText(dnes);
            poleUD5->setEnabled(true);
            poznamka->setText(zadane);
        }
    };
    const QDate dnes = programtime::today();
    mod(nastaveni.datUct, DatZauct, PoznamkaDatum, format::dateToStr(dnes), QStringLiteral("( podle zadaného datumu )"));
    mod(nastaveni.obdUct, ObdZauct, PoznamkaObdobi, dnes.toString(QStringLiteral("yyyyMM")), QStringLiteral("( podle zadaného období )"));
    if (!seznamFa.isEmpty()) {
        // Ticking the box fires CheckBox1Click, which disables the range, so the focus has to go
        // to the first of the other fields that still takes input.
        CheckBox1->setChecked(true);
        (DatZauct->isEnabled() ? DatZauct : ObdZauct->isEnabled() ? ObdZauct : UcetNV)->setFocus();
    } else {
        FAKTURA1->setFocus();
    }
}

bool TFormUD5::eventFilter(QObject* o, QEvent* e)
{
    auto* ed = qobject_cast<QLineEdit*>(o);
    if (!ed) return QDialog::eventFilter(o, e);
    // Leaving a field is only observed, never swallowed: the event goes on so that the line edit
    // handles its own loss of focus.
    if (e->type() == QEvent::FocusOut) poleOpusteno(ed);
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Return and Enter carry text too. They bypass the character filters so that they reach
        // EnterNaDalsiPole below.
        if (!k->text().isEmpty() && k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) {
            QChar c = k->text().at(0);
            if (ed == FAKTURA1 || ed == FAKTURA2 || ed == ObdZauct) FiltrujCele(c);
            else if (ed == DatZauct) FiltrujDatum(ed, c);
            // A filter rejects a character by nulling it, and returning true keeps the key from
            // the field. Pasted text does not pass through here by the mouse menu, so
            // btnZauctClick still has to parse everything.
            if (c.isNull()) return true;
        }
    }
    if (ui::EnterNaDalsiPole(this, o, e)) return true;
    return QDialog::eventFilter(o, e);
}

void TFormUD5::poleOpusteno(QLineEdit* e)
{
    if (e == UcetNV && !e->text().trimmed().isEmpty()) {
        // The account is one of the chart's: another opens the chart to choose from.
        e->setText(DoplnUcet(e->text().trimmed()));
        const TVybranaHodnota v = VyberHodnotu(e->text(), QStringLiteral("UCET"), QStringLiteral("HC01"), QString(), false);
        // A cancelled or empty choice leaves the account as DoplnUcet returned it.
        if (v.prijato && !v.hodnota.isEmpty()) e->setText(v.hodnota.trimmed());
    }
    // Leaving the date rewrites the period each time, so a period that should differ from the
    // date's has to be typed after it. An unreadable date leaves the period alone. The period may
    // be filled while disabled, which does no harm because btnZauctClick then ignores it.
    if (e == DatZauct) {
        if (const auto d = format::strToDate(e->text().trimmed()); d && d->isValid())
            ObdZauct->setText(QString::number(VratObdobiUc(*d)));
    }
}

// The checks run from the top of the form down. The first one that fails shows its message, puts
// the focus into its field and returns before anything is posted.
void TFormUD5::btnZauctClick()
{
    ZadaniDavkyZauct z;
    z.vydane = tab1 != QLatin1String("H021");
    z.oznacene = CheckBox1->isChecked();
    if (z.oznacene) {
        for (const QString& s : seznamFa) {
            bool ok = false;
            const qlonglong n = s.trimmed().toLongLong(&ok);
            // Marks that do not read as a number are left out of the batch.
            if (ok) z.faktury << n;
        }
    } else {
        bool ok1 = false, ok2 = false;
        z.od = FAKTURA1->text().trimmed().toLongLong(&ok1);
        z.po = FAKTURA2->text().trimmed().toLongLong(&ok2);
        // Both ends are required and inclusive order matters: 100 to 100 is accepted, 100 to 99 is
        // refused.
        if (!ok1 || !ok2 || z.od < 0 || z.po < z.od) {
            ui::ShowMessage(QStringLiteral("Chybně zadaný rozsah faktur !"));
            FAKTURA1->setFocus();
            return;
        }
    }
    // A disabled date is not read and z.datum keeps its default. The run also receives
    // `nastaveni`, which holds the mode that disabled the field.
    if (DatZauct->isEnabled()) {
        const auto d = format::strToDate(DatZauct->text().trimmed());
        if (!d || !d->isValid()) {
            ui::ShowMessage(QStringLiteral("Chybně zadané datum zaúčtování !"));
            DatZauct->setFocus();
            return;
        }
        z.datum = *d;
    }
    if (ObdZauct->isEnabled() && !obdobiPlatneUD5(ObdZauct->text(), z.obdobi)) {
        ui::ShowMessage(QStringLiteral("Chybně zadané období zaúčtování !"));
        ObdZauct->setFocus();
        return;
    }
    z.ucetNV = UcetNV->text().trimmed();
    z.stred = Stred->text().trimmed();
    z.anal = Anal->text().trimmed();
    // The outcome is kept in a member so that the opener can still read it after the dialog has
    // closed.
    vysledek = ZauctujDavkuFaktur(DataModule1->pFIBDBData, z, nastaveni);
    if (!vysledek.ukon.hotovo()) {
        // Nothing of the run stays; the dialog stays open for another try.
        ui::ShowMessage(vysledek.ukon.zprava);
        return;
    }
    for (const QString& s : vysledek.Zpravy()) ui::ShowMessage(s);
    // The received invoices' accounting vouchers, the skipped ones included, in a preview.
    if (!z.vydane && FormU01 && !vysledek.faktury.isEmpty()) {
        // The list belongs to the shared FormU01, so documents left from an earlier use must go
        // first. Invoice 1234 is then listed as "FP1234".
        FormU01->seznamDok.clear();
        for (const int64_t f : vysledek.faktury) FormU01->seznamDok << QStringLiteral("FP") + QString::number(f);
        FormU01->TiskUcDokl(QStringLiteral("FP"), 0, 0, 21, QStringLiteral("01"));
    }
    accept();
}

void ZauctovaniFakturKnihy(TFormH90& kniha)
{
    const QString tabulka = kniha.Tabulka.str();
    TFormUD5 d(&kniha);
    d.tab1 = tabulka;
    // The title has to be set before the dialog is shown, since showEvent appends the count of
    // marked invoices to it.
    d.setWindowTitle(tabulka == QLatin1String("H021") ? QStringLiteral("Zaúčtování přijatých faktur")
                                                      : QStringLiteral("Zaúčtování vystavených faktur"));
    // Without an open dataset standing on a row the number stays 0, and NastavRozsah turns that
    // into empty fields.
    const bool naRadku = kniha.pFIBDataSet1 && kniha.pFIBDataSet1->Active() && kniha.pFIBDataSet1->current() >= 0;
    const int64_t cislo = naRadku ? kniha.pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")).toLongLong() : 0;
    d.NastavRozsah(cislo, cislo);
    d.seznamFa = kniha.f5key;
    // A cancelled dialog leaves the book's list and its current row untouched.
    if (SpustDialog(d) == QDialog::Accepted) kniha.btnObnovitClick();
}

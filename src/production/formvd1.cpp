/*
 * Settles a job: loads its header and lines, shows them in a dialog with one optional extra
 * charge, then writes the settlement and opens its print previews. VyuctovaniZak drives the run,
 * and the dialog itself writes nothing to the database. Every price comes from VypoctiCenuZak,
 * which keeps its sums in ceny_ and its complaint about the extra charge in chybaPolozky_.
 * accept() recalculates and checks before closing, so Vysledek is to be read after an accepted
 * dialog.
 */
#include "production/formvd1.h"
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include "books/otazkaprodejce.h"
#include "books/vyber.h"
#include "documents/obchod/sluzbyucetnictvi.h"
#include "platform/db/database.h"
#include "production/tiskzakazek.h"
#include "shared/context/datamodule1.h"
#include "shared/printing/tisk.h"
#include "documents/dokladzakazky.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "production/tv001.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/text/dates.h"
#include "shared/text/rounding.h"
#include "platform/programtime.h"

namespace {

QString castka(Currency c) { return format::formatN(c, 0, 2).trimmed(); }

// A null or unreadable date gives an empty text, so the field stays blank.
QString datumText(const QVariant& v)
{
    const QDate d = v.toDate();
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// A money column of the job row, whether it came as an amount or as a number.
Currency penize(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<Currency>()) return v.value<Currency>();
    return Currency::fromDouble(v.toDouble());
}

// Reads a typed number. Plain and non-breaking spaces are dropped first, so "1 250" is parsed as
// "1250". An empty field means zero, while an empty optional means the text is no number; callers
// must keep the two apart.
std::optional<Currency> cislo(const QString& t)
{
    QString s = t.trimmed();
    s.remove(QLatin1Char(' '));
    s.remove(QChar(0xA0));
    if (s.isEmpty()) return Currency();
    return Currency::parse(s);
}

} // namespace

// The caller has already read the header and the lines, so no query runs here. The fields must
// exist before VypoctiCenuZak is called at the end, because it reads the charge fields and fills
// the price fields.
TFormVD1::TFormVD1(int64_t zakazka, const QVariantMap& hlava, std::vector<vyuctovani::PolozkaVyuctovani> radky,
                   QChar typVyuct, QWidget* parent)
    : QDialog(parent), zakazka_(zakazka), hlava_(hlava), radky_(std::move(radky))
{
    setObjectName(QStringLiteral("FormVD1"));
    setWindowTitle(QStringLiteral("Vyúčtování zakázky"));
    zaloha_ = penize(hlava_.value(QStringLiteral("ZALOHAKC")));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    l->addLayout(f);
    auto edit = [&](const char* jmeno, const QString& text, bool jenCteni) {
        auto* e = new QLineEdit(text, this);
        e->setObjectName(QLatin1String(jmeno));
        e->setReadOnly(jenCteni);
        // Read-only fields take focus by mouse alone, so Tab and the Return handling in
        // eventFilter skip them, yet their text can still be selected and copied.
        if (jenCteni) e->setFocusPolicy(Qt::ClickFocus);
        return e;
    };
    // Text of a header column; a column the header lacks gives an empty string.
    auto h = [&](const char* c) { return hlava_.value(QLatin1String(c)).toString().trimmed(); };
    EditZakazka = edit("EditZakazka", QString::number(zakazka), true);
    EditNazev = edit("EditNazev", h("NAZEV"), true);
    EditNazevZak = edit("EditNazevZak", h("NAZEVZAK"), true);
    EditDatPri = edit("EditDatPri", datumText(hlava_.value(QStringLiteral("DATPRI"))), true);
    EditKcZak = edit("EditKcZak", castka(penize(hlava_.value(QStringLiteral("KCZAK")))), true);
    EditDatDoh = edit("EditDatDoh", datumText(hlava_.value(QStringLiteral("DATDOH"))), true);
    EditZaloha = edit("EditZaloha", castka(zaloha_), true);
    EditDatPre = edit("EditDatPre", programtime::today().toString(QStringLiteral("dd.MM.yyyy")), false);
    auto* radekZak = new QHBoxLayout;
    radekZak->addWidget(EditZakazka);
    radekZak->addWidget(EditNazev);
    f->addRow(QStringLiteral("Zakázka"), radekZak);
    f->addRow(QStringLiteral("Název zakázky"), EditNazevZak);
    f->addRow(QStringLiteral("Datum přijetí zakázky"), EditDatPri);
    f->addRow(QStringLiteral("Předběžná cena"), EditKcZak);
    f->addRow(QStringLiteral("Předběžný termín"), EditDatDoh);
    f->addRow(QStringLiteral("Přijata záloha"), EditZaloha);
    f->addRow(QStringLiteral("Datum vyúčtování"), EditDatPre);

    // The same setting that picks this caption decides in VypoctiCenuZak whether the typed rate is
    // stored as the price with VAT or without it. The two tests must stay alike, or the caption
    // would lie about the rate.
    GroupPolozka = new QGroupBox(TV001.Zak_PCeny == 1 ? QStringLiteral("Sazba a ceny - včetně DPH")
                                                      : QStringLiteral("Sazba a ceny - bez DPH"), this);
    GroupPolozka->setObjectName(QStringLiteral("GroupPolozka"));
    auto* fp = new QFormLayout(GroupPolozka);
    EditPopis = edit("EditPopis", QString(), false);
    EditPopis->setMaxLength(40);
    EditMnoz = edit("EditMnoz", QStringLiteral("0"), false);
    EditMJ = edit("EditMJ", QStringLiteral("MJ"), false);
    EditMJ->setMaxLength(3);
    EditSazba = edit("EditSazba", castka(Currency()), false);
    fp->addRow(QStringLiteral("Text položky vyúčtování"), EditPopis);
    fp->addRow(QStringLiteral("Množství"), EditMnoz);
    fp->addRow(QStringLiteral("MJ"), EditMJ);
    fp->addRow(QStringLiteral("Sazba"), EditSazba);
    EditKcMater = edit("EditKcMater", QString(), true);
    EditKcPrace = edit("EditKcPrace", QString(), true);
    EditKcCelkem = edit("EditKcCelkem", QString(), true);
    EditKcSkut = edit("EditKcSkut", QString(), true);
    fp->addRow(QStringLiteral("Cena materiálu"), EditKcMater);
    fp->addRow(QStringLiteral("Cena služeb"), EditKcPrace);
    fp->addRow(QStringLiteral("Celková cena zakázky"), EditKcCelkem);
    fp->addRow(QStringLiteral("Konečná cena zakázky (včetně DPH):"), EditKcSkut);
    l->addWidget(GroupPolozka);
    // Return moves on through these four fields only; the quantity and the rate also recalculate
    // when left.
    for (QLineEdit* e : {EditPopis, EditMnoz, EditMJ, EditSazba}) e->installEventFilter(this);

    postavZpusobVyuctovani(l, typVyuct);

    MemoProvZak = new QPlainTextEdit(h("PROVZAK"), this);
    MemoProvZak->setObjectName(QStringLiteral("MemoProvZak"));
    MemoProvZak->setTabChangesFocus(true);
    EditTechnik = edit("EditTechnik", h("TECHNIK"), false);
    EditTechnik->setMaxLength(30);
    auto* f2 = new QFormLayout;
    f2->addRow(QStringLiteral("Popis provedení zakázky:"), MemoProvZak);
    f2->addRow(QStringLiteral("Servisní technik (jméno)"), EditTechnik);
    l->addLayout(f2);

    auto* b = new QHBoxLayout;
    btnZapis = new QPushButton(QStringLiteral("Vyúčtovat zakázku"), this);
    btnZapis->setObjectName(QStringLiteral("btnZapis"));
    btnKonec = new QPushButton(QStringLiteral("Konec"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    // Qt makes push buttons in a dialog auto-default, so Return in a line edit could press one.
    // Switching that off keeps Return in the date field from settling the job.
    btnZapis->setAutoDefault(false);
    btnKonec->setAutoDefault(false);
    b->addWidget(btnZapis);
    b->addWidget(btnKonec);
    l->addLayout(b);
    // a sale is written by its sums: the items' listing is an invoice's choice
    auto zpusob = [this] {
        // Leaving the invoice choice puts the listing back to sums, and returning to it does not
        // bring the detailed choice back.
        RadioGroupPol->setEnabled(rbFaktura->isChecked());
        if (!rbFaktura->isChecked()) rbSoucty->setChecked(true);
    };
    for (QRadioButton* r : {rbHotove, rbKarta, rbFaktura}) connect(r, &QRadioButton::toggled, this, zpusob);
    // The radio buttons were preset before the signals were connected, so the rule has to be
    // applied once by hand. A cash job with the detailed listing preset is put back to sums here.
    zpusob();
    connect(btnZapis, &QPushButton::clicked, this, &TFormVD1::accept);
    connect(btnKonec, &QPushButton::clicked, this, &TFormVD1::reject);
    // a tyre-storage job is charged its storage: tyres × rate a tyre and day over the whole days kept
    if (hlava_.value(QStringLiteral("TYPZAK")).toInt() == 3) {
        // raw() counts in units of 1/Scale, so the integer division leaves whole tyres and drops
        // any fraction.
        const int pocet = int(penize(hlava_.value(QStringLiteral("POCETPNEU"))).raw() / Currency::Scale);
        const QDateTime od = hlava_.value(QStringLiteral("DATPRI")).toDateTime();
        // Counts to the midnight that begins today and drops the unfinished day: received on the
        // 1st at 15:00 and settled on the 11th is 9 days and 9 hours, so 9. A job received today
        // gives 0, as does a missing date, and then no charge is added.
        const qint64 dny = od.isValid() ? qAbs(od.secsTo(QDateTime(programtime::today(), QTime(0, 0)))) / 86400 : 0;
        EditPopis->setText(QStringLiteral("skladování PNEU %1 ks").arg(pocet));
        EditMnoz->setText(QString::number(dny));
        EditMJ->setText(QStringLiteral("dnů"));
        // The tyre count goes into the rate and the days into the quantity: 8 tyres at 1.50 make a
        // rate of 12.00, and 9 days of it 108.00.
        EditSazba->setText(castka(penize(hlava_.value(QStringLiteral("SAZBA"))) * int64_t(pocet)));
    }
    // Setting texts from code raises no focus event, so the first calculation must be called
    // explicitly, after the storage charge is filled in.
    VypoctiCenuZak();
    MemoProvZak->setFocus();
}

// The way of the settlement (cash, card, invoice) and of its lines (sums or item by item).
void TFormVD1::postavZpusobVyuctovani(QVBoxLayout* l, QChar typVyuct)
{
    auto* skupiny = new QHBoxLayout;
    RadioGroupZV = new QGroupBox(QStringLiteral("Způsob vyúčtování"), this);
    RadioGroupZV->setObjectName(QStringLiteral("RadioGroupZV"));
    auto* zv = new QVBoxLayout(RadioGroupZV);
    // Radio buttons exclude each other among those with the same parent. Giving each set its own
    // group box keeps the payment choice and the listing choice independent.
    rbHotove = new QRadioButton(QStringLiteral("Za hotové"), RadioGroupZV);
    rbKarta = new QRadioButton(QStringLiteral("Platba kartou"), RadioGroupZV);
    rbFaktura = new QRadioButton(QStringLiteral("Faktura"), RadioGroupZV);
    rbHotove->setObjectName(QStringLiteral("rbHotove"));
    rbKarta->setObjectName(QStringLiteral("rbKarta"));
    rbFaktura->setObjectName(QStringLiteral("rbFaktura"));
    // any way other than card or invoice is cash
    (typVyuct == QLatin1Char('F') ? rbFaktura : typVyuct == QLatin1Char('K') ? rbKarta : rbHotove)->setChecked(true);
    for (QRadioButton* b : {rbHotove, rbKarta, rbFaktura}) zv->addWidget(b);
    RadioGroupPol = new QGroupBox(QStringLiteral("Položky zakázky"), this);
    RadioGroupPol->setObjectName(QStringLiteral("RadioGroupPol"));
    auto* pol = new QVBoxLayout(RadioGroupPol);
    rbSoucty = new QRadioButton(QStringLiteral("Jen součty"), RadioGroupPol);
    rbPodrobne = new QRadioButton(QStringLiteral("Podrobný zápis"), RadioGroupPol);
    rbSoucty->setObjectName(QStringLiteral("rbSoucty"));
    rbPodrobne->setObjectName(QStringLiteral("rbPodrobne"));
    (TV001.Zak_VyuctPol == 2 ? rbPodrobne : rbSoucty)->setChecked(true);
    pol->addWidget(rbSoucty);
    pol->addWidget(rbPodrobne);
    skupiny->addWidget(RadioGroupZV);
    skupiny->addWidget(RadioGroupPol);
    l->addLayout(skupiny);
}

// Watches the four charge fields. A focus loss is passed on after the recalculation, but Return is
// consumed, so it does not reach the dialog.
bool TFormVD1::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusOut && (o == EditMnoz || o == EditSazba)) VypoctiCenuZak();
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            // Recalculates before the focus moves. The focus loss that follows may do it again,
            // with the same result, since each run starts from the field texts.
            if (o == EditMnoz || o == EditSazba) VypoctiCenuZak();
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Starts from a fresh copy of radky_ on each call, so repeated runs do not pile up the extra
// charge. With an invalid charge the prices are still computed, from the job's own lines, and
// chybaPolozky_ makes accept() refuse.
void TFormVD1::VypoctiCenuZak()
{
    // the settlement item is one more basic-rate service line of the job: every
    // base keeps what the job's lines give it, so mixed rates stay right
    std::vector<vyuctovani::PolozkaVyuctovani> radky = radky_;
    chybaPolozky_.clear();
    const std::optional<Currency> mnoz = cislo(EditMnoz->text());
    const std::optional<Currency> sazba = cislo(EditSazba->text());
    // The quantity must lie strictly between minus and plus one billion, so it may be negative;
    // the rate runs from zero up to, but not including, the same limit. A zero in either is valid
    // and simply adds no line.
    const Currency mez = Currency::fromInt(1000000000LL);
    if (!mnoz || !sazba || *mnoz >= mez || *mnoz <= -mez || *sazba >= mez || *sazba < Currency())
        chybaPolozky_ = QStringLiteral("„%1“ není platné množství nebo sazba !")
                            .arg((!mnoz ? EditMnoz->text() : EditSazba->text()).trimmed().left(20));
    else if (!mnoz->isZero() && !sazba->isZero()) {
        const Currency dph2 = Currency::fromDouble(TH002.DPH2);
        RadekZakazky rz;
        (TV001.Zak_PCeny == 1 ? rz.PCenaD : rz.PCena) = *sazba;
        // Just one of the two prices has been set from the typed rate. The call is told which one
        // and gets the VAT rate; the line added below then carries both prices.
        doklad::DoplnCenyZakazky(rz, TV001.Zak_PCeny == 1, dph2);
        radky.push_back({QStringLiteral("3"), QStringLiteral("2"), *mnoz, rz.PCena, rz.PCenaD});
    }
    ceny_ = vyuctovani::SpoctiCeny(radky, Currency::fromDouble(TH002.DPH1), Currency::fromDouble(TH002.DPH2),
                                   TV001.Zak_Zaokr, TV001.Zak_PCeny != 0);
    EditKcMater->setText(castka(ceny_.kcMater));
    EditKcPrace->setText(castka(ceny_.kcPrace));
    EditKcCelkem->setText(castka(ceny_.kcCelkem));
    EditKcSkut->setText(castka(ceny_.kccelc));
}

// Commas are accepted as separators, so "5,3,2024" is read as "5.3.2024". Text that still does not
// fit after DoplnDatum gives an invalid date, which accept() tests for.
QDate TFormVD1::datum() const
{
    QString t = EditDatPre->text().trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return QDate::fromString(DoplnDatum(t), QStringLiteral("d.M.yyyy"));
}

// Collects the fields as they stand, but takes the prices from the last calculation, so it relies
// on accept() having run VypoctiCenuZak.
vyuctovani::Vyuctovani TFormVD1::Vysledek() const
{
    vyuctovani::Vyuctovani v;
    v.zakazka = zakazka_;
    v.hlava = hlava_;
    v.ceny = ceny_;
    v.zaloha = zaloha_;
    v.datPre = datum();
    // The VAT date is today even when the user types another settlement date.
    v.datDPH = programtime::today();
    v.provZak = MemoProvZak->toPlainText();
    v.technik = EditTechnik->text().trimmed();
    v.typVy = rbFaktura->isChecked() ? QLatin1Char('F') : rbKarta->isChecked() ? QLatin1Char('K') : QLatin1Char('H');
    // 2 asks for the item-by-item listing and is possible with an invoice alone; cash and card
    // give 1.
    v.vyuctPol = v.typVy == QLatin1Char('F') && rbPodrobne->isChecked() ? 2 : 1;
    v.kniha = TV001.Zak_KnihaF;
    v.cu = TH002.CU;
    v.typZak = hlava_.value(QStringLiteral("TYPZAK")).toInt();
    v.pocetPneu = int(penize(hlava_.value(QStringLiteral("POCETPNEU"))).raw() / Currency::Scale);
    v.polozkaPopis = EditPopis->text().trimmed();
    v.polozkaMJ = EditMJ->text().trimmed();
    // The zero fallback covers unreadable text, which accept() has already turned away.
    v.polozkaMnoz = cislo(EditMnoz->text()).value_or(Currency());
    v.polozkaSazba = cislo(EditSazba->text()).value_or(Currency());
    return v;
}

void TFormVD1::accept()
{
    // A field may still be in edit when the dialog is confirmed, so the prices are brought in line
    // with the texts before anything is checked.
    VypoctiCenuZak();
    if (!chybaPolozky_.isEmpty()) {
        ui::ShowMessage(chybaPolozky_);
        return;
    }
    if (!datum().isValid()) {
        ui::ShowMessage(QStringLiteral("„%1“ není datum !").arg(EditDatPre->text().trimmed().left(20)));
        EditDatPre->setFocus();
        return;
    }
    // With these two settings the seller must give a code of at least 1. A cancelled question, or
    // no question function at all, keeps the dialog open. The code serves as a gate here and is
    // not put into the result.
    if (TS001.PPKodProd == 1 || TS001.PPKodProd == 2) {
        const OtazkaProdejce& otazka = OtazkaKoduProdejce();
        const std::optional<KodProdejce> p = otazka ? otazka() : std::nullopt;
        if (!p || p->kod < 1) {
            ui::ShowMessage(QStringLiteral("Byl zadán neplatný kód prodávajícího !"));
            return;
        }
    }
    QDialog::accept();
}

// Returns the job number once the settlement is written, and 0 when the user cancels, a check
// refuses or the write fails.
int64_t VyuctovaniZak(int64_t cisZak, QChar typVyuct, QWidget* parent)
{
    // Without a job number the user picks one from the list of unsettled jobs.
    if (cisZak <= 0) {
        const TVybranaHodnota v = VyberHodnotu(QString(), QStringLiteral("ZAKAZKA"), QStringLiteral("V021"),
                                               vyuctovani::DotazNevyuctovanychZakazek(), true);
        if (!v.prijato) return 0;
        bool ok = false;
        cisZak = v.radek.value(QStringLiteral("ZAKAZKA"), v.hodnota).toString().trimmed().toLongLong(&ok);
        if (!ok || cisZak <= 0) return 0;
    }
    QVariantMap hlava;
    std::vector<vyuctovani::PolozkaVyuctovani> radky;
    {
        // Header and lines are read in one transaction, whose scope ends before the dialog opens,
        // so it is not held while the user types.
        db::Transaction tr(DataModule1->pFIBDBData);
        hlava = vyuctovani::HlavaZakazky(tr, cisZak);
        radky = vyuctovani::PolozkyZakazky(tr, cisZak);
    }
    if (hlava.isEmpty()) return 0;
    // The presence of the DATPRE key marks a closed job, whatever its value, so the header must
    // carry that key for closed jobs alone.
    if (hlava.contains(QStringLiteral("DATPRE"))) {
        ui::ShowMessage(QStringLiteral("Zakázka %1 je již uzavřena !").arg(cisZak));
        return 0;
    }
    TFormVD1 d(cisZak, hlava, std::move(radky), typVyuct, parent);
    if (SpustDialog(d) != QDialog::Accepted) return 0;
    // The dialog is closed but still alive on the stack, so its fields can be read.
    const vyuctovani::Vyuctovani v = d.Vysledek();
    if (const QString chyba = vyuctovani::ChybaVyuctovani(v, TH002.Rok.str().toInt()); !chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        return 0;
    }
    vyuctovani::DokladyVyuctovani doklady;
    const TVysledekUkonu r = vyuctovani::Vyuctuj(DataModule1->pFIBDBData, v, doklady);
    if (!r.hotovo()) {
        ui::ShowMessage(r.zprava);
        return 0;
    }
    // the settlement as the customer gets it, in preview
    if (QString zprava; !tiskzak::TiskVyuctZak(cisZak, v.typVy, TiskNahled, zprava)) ui::ShowMessage(zprava);
    // and the invoice it was settled by
    if (v.typVy == QLatin1Char('F') && doklady.faktura > 0)
        if (TSluzbyUcetnictvi* u = SluzbyUcetnictvi()) u->TiskFakt(QString::number(doklady.faktura), TiskNahled, QString(), 1);
    // Reached even if a preview failed: the settlement is already written by then, so the caller
    // must learn of it.
    return cisZak;
}

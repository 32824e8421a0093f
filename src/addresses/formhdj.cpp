/*
 * Collects the entries for creating next year's orders: a range of due dates, the target book and
 * two VAT rates. NactiParametry fills the edits from stored parameters or from the caller's
 * defaults, Zadani parses them, and UlozParametry stores them as text. Accepting the dialog does
 * not save by itself, so the caller has to call UlozParametry. UkazCislo keeps the displayed
 * number in step with the book.
 */
#include "addresses/formhdj.h"
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "addresses/prikazyadresare.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "platform/programtime.h"

namespace {

QString J(const char* t) { return QString::fromUtf8(t); }

// Two decimals with a decimal comma, so 21 is shown as 21,00.
QString sazba(float s) { return QString::number(double(s), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')); }

// Takes a decimal comma or point. Unreadable text gives the raw value -1, so a negative raw value
// tells a bad entry from a real zero rate.
Currency ctiSazbu(const QString& t)
{
    const auto c = Currency::parse(QString(t).replace(QLatin1Char(','), QLatin1Char('.')).trimmed());
    return c ? *c : Currency::fromRaw(-1);
}

}   // namespace

TFormHDJ::TFormHDJ(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormHDJ"));
    setWindowTitle(J("Tvorba objednávek na další rok"));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    auto edit = [this](const char* jmeno) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(jmeno));
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
        return e;
    };
    Termin1 = edit("Termin1");
    Termin2 = edit("Termin2");
    Kniha = edit("Kniha");
    AktCislo = edit("AktCislo");
    // The number is for display alone; without focus it is also passed over when Enter or Tab
    // moves from Kniha to the next edit.
    AktCislo->setReadOnly(true);
    AktCislo->setFocusPolicy(Qt::NoFocus);
    // The numbering runs against the order on the page: DPH2 is the basic rate and DPH1 the
    // reduced one.
    DPH2 = edit("DPH2");
    DPH1 = edit("DPH1");
    auto dvojice = [](QLineEdit* a, QLineEdit* b) {
        auto* h = new QHBoxLayout;
        h->addWidget(a);
        h->addWidget(b);
        return h;
    };
    f->addRow(J("Termín vzor.objednávek od - do"), dvojice(Termin1, Termin2));
    f->addRow(J("Kniha pro zápis / aktuální číslo"), dvojice(Kniha, AktCislo));
    f->addRow(J("Základní sazba DPH [%]"), DPH2);
    f->addRow(J("Snížená sazba DPH [%]"), DPH1);
    l->addLayout(f);
    CheckAktCeny = new QCheckBox(J("Aktualizovat prodejní ceny podle položek"), this);
    CheckAktCeny->setObjectName(QStringLiteral("CheckAktCeny"));
    l->addWidget(CheckAktCeny);
    auto* tl = new QHBoxLayout;
    btnOK = new QPushButton(J("Vytvořit objednávky"), this);
    btnKonec = new QPushButton(J("Konec"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    btnOK->setAutoDefault(false);
    tl->addStretch();
    tl->addWidget(btnOK);
    tl->addWidget(btnKonec);
    l->addLayout(tl);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    // editingFinished comes on Enter or when the edit loses focus, so the number is not looked up
    // at each keystroke.
    connect(Kniha, &QLineEdit::editingFinished, this, [this] { UkazCislo(); });
}

void TFormHDJ::NactiParametry(int vychoziKniha, float dph1, float dph2, int rok)
{
    const QDate dnes = programtime::today();
    // A stored date that is missing or unreadable gives way to the default. For rok 2025 the range
    // is then 01.01.2025 to 31.12.2025.
    auto datum = [&](const char* kod, const QDate& vychozi) {
        const QDate d = prikazyadresare::CtiDatum(VratParam(0, QLatin1String(kod)), dnes);
        return (d.isValid() ? d : vychozi).toString(QStringLiteral("dd.MM.yyyy"));
    };
    Termin1->setText(datum("ADROBJTER1", QDate(rok, 1, 1)));
    Termin2->setText(datum("ADROBJTER2", QDate(rok, 12, 31)));
    bool ok = false;
    const int kniha = VratParam(0, QStringLiteral("ADROBJKNI1")).trimmed().toInt(&ok);
    // A stored book that is not a positive number is replaced by the caller's default.
    Kniha->setText(QString::number(ok && kniha > 0 ? kniha : vychoziKniha));
    const QString s1 = VratParam(0, QStringLiteral("ADROBJDPH1")), s2 = VratParam(0, QStringLiteral("ADROBJDPH2"));
    // A stored rate is put back as it was typed; an empty, unreadable or negative one is replaced
    // by the caller's rate. The empty text is tested separately, so the result does not hang on
    // how parse treats it.
    DPH1->setText(ctiSazbu(s1).raw() >= 0 && !s1.trimmed().isEmpty() ? s1.trimmed() : sazba(dph1));
    DPH2->setText(ctiSazbu(s2).raw() >= 0 && !s2.trimmed().isEmpty() ? s2.trimmed() : sazba(dph2));
    CheckAktCeny->setChecked(VratParam(0, QStringLiteral("ADROBJAKTC")).trimmed() == QLatin1String("A"));
    // setText does not emit editingFinished, so the number has to be fetched here explicitly.
    UkazCislo();
}

// Writes the texts without checking them; NactiParametry tests dates, book and rates when it loads
// them. The keys must match the ones read there.
void TFormHDJ::UlozParametry() const
{
    ZapisParam(0, QStringLiteral("ADROBJTER1"), Termin1->text().trimmed());
    ZapisParam(0, QStringLiteral("ADROBJTER2"), Termin2->text().trimmed());
    ZapisParam(0, QStringLiteral("ADROBJKNI1"), Kniha->text().trimmed());
    ZapisParam(0, QStringLiteral("ADROBJDPH1"), DPH1->text().trimmed());
    ZapisParam(0, QStringLiteral("ADROBJDPH2"), DPH2->text().trimmed());
    ZapisParam(0, QStringLiteral("ADROBJAKTC"), CheckAktCeny->isChecked() ? QStringLiteral("A") : QStringLiteral("N"));
}

void TFormHDJ::UkazCislo()
{
    const int kniha = Kniha->text().trimmed().toInt();
    qint64 c = 0;
    // This also runs from a signal handler, and exceptions must not pass through Qt's event loop.
    // A failed lookup is logged and leaves the number empty, as do a book of 0 and a missing
    // DataModule1.
    try {
        if (kniha > 0 && DataModule1) c = objednavkydalsirok::AktualniCislo(DataModule1->pFIBDBData, kniha);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    AktCislo->setText(c > 0 ? QString::number(c) : QString());
}

// Nothing is refused here: a bad book becomes 0, a bad rate has the raw value -1 and a bad date is
// invalid, for the caller to test. CheckAktCeny is not included and is read from the dialog.
objednavkydalsirok::Zadani TFormHDJ::Zadani() const
{
    objednavkydalsirok::Zadani z;
    const QDate dnes = programtime::today();
    z.termin1 = prikazyadresare::CtiDatum(Termin1->text(), dnes);
    z.termin2 = prikazyadresare::CtiDatum(Termin2->text(), dnes);
    z.kniha = Kniha->text().trimmed().toInt();
    z.dph1 = ctiSazbu(DPH1->text());
    z.dph2 = ctiSazbu(DPH2->text());
    return z;
}

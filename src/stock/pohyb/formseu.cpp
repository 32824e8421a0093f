// The cash deposit and withdrawal dialog of the sales desk.
#include "stock/pohyb/formseu.h"
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include "books/formc01.h"
#include "books/vyber.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "stock/pohyb/vkladvyber.h"
#include "stock/pokladna/dialogypokladny.h"
#include "platform/programtime.h"

namespace {

QString castkaSEU(Currency c) { return format::currToStrF(c, format::FloatFormat::Number, 18, 2); }

} // namespace

TFormSEU::TFormSEU(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Vklad - výběr hotovosti"));
    auto* g = new QGridLayout(this);
    int r = 0;
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems(stock::DruhyVkladuVyberu());
    g->addWidget(ComboBox1, r, 0, 1, 2);
    LabelDruh = new QLabel(this);
    LabelDruh->setObjectName(QStringLiteral("LabelDruh"));
    g->addWidget(LabelDruh, r++, 2);
    const auto popisek = [&](const QString& text, QWidget* w) {
        g->addWidget(new QLabel(text, this), r, 0);
        g->addWidget(w, r++, 1, 1, 2);
    };
    Vypis = new QLabel(this);
    Vypis->setObjectName(QStringLiteral("Vypis"));
    popisek(QStringLiteral("Výpis"), Vypis);
    Faktura = new QLabel(this);
    Faktura->setObjectName(QStringLiteral("Faktura"));
    popisek(QStringLiteral("Doklad č."), Faktura);
    Datum = new QLabel(this);
    Datum->setObjectName(QStringLiteral("Datum"));
    popisek(QStringLiteral("Datum"), Datum);
    Poznamka = new QLineEdit(this);
    Poznamka->setObjectName(QStringLiteral("Poznamka"));
    Poznamka->setMaxLength(50);
    popisek(QStringLiteral("Poznámka"), Poznamka);
    Doklad = new QLineEdit(this);
    Doklad->setObjectName(QStringLiteral("Doklad"));
    Doklad->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,18}")), this));
    popisek(QStringLiteral("Faktura"), Doklad);
    Kc = new QLineEdit(this);
    Kc->setObjectName(QStringLiteral("Kc"));
    Kc->setAlignment(Qt::AlignRight);
    popisek(QStringLiteral("Částka Kč"), Kc);
    btnMincovka = new QPushButton(QStringLiteral("Mincovka (F8)"), this);
    btnZapsat = new QPushButton(QStringLiteral("Zapsat"), this);
    btnKonec = new QPushButton(QStringLiteral("Konec"), this);
    for (QPushButton* b : {btnMincovka, btnZapsat, btnKonec}) b->setAutoDefault(false);
    g->addWidget(btnMincovka, r, 0);
    g->addWidget(btnZapsat, r, 1);
    g->addWidget(btnKonec, r, 2);
    for (QWidget* w : {static_cast<QWidget*>(Poznamka), static_cast<QWidget*>(Doklad), static_cast<QWidget*>(Kc)})
        w->installEventFilter(this);

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(btnMincovka, &QPushButton::clicked, this, [this] { btnMincovkaClick(); });
    connect(btnZapsat, &QPushButton::clicked, this, [this] { btnZapsatClick(); });
    connect(btnKonec, &QPushButton::clicked, this, [this] { done(2); });

    const stock::CislaVkladu c = stock::NactiCislaVkladu();
    Vypis->setText(QString::number(c.vypis));
    Faktura->setText(QString::number(c.faktura));
    datum_ = programtime::now();
    Datum->setText(datum_.toString(QStringLiteral("dd.MM.yyyy hh:mm")));
    stock::DefinujMincovku(S018);
    P017.addField(QStringLiteral("POZNAMKA"), MemFieldType::String, 50);
    P017.addField(QStringLiteral("DOKLAD"), MemFieldType::String, 18);
    P017.Open();
    P017.Append();
    P017.Post();
    Kc->setText(castkaSEU(kc_));
    ComboBox1->setCurrentIndex(stock::VychoziDruhVkladu);
    ComboBox1Change();
}

void TFormSEU::ComboBox1Change()
{
    const stock::DruhVkladu d = stock::PopisDruhuVkladu(ComboBox1->currentIndex());
    if (d.typ == QLatin1String("OK")) {
        LabelDruh->setText(QStringLiteral("PLATBA KARTOU"));
        LabelDruh->setStyleSheet(QStringLiteral("color: blue"));
    } else if (d.vyber) {
        LabelDruh->setText(QStringLiteral("VÝBĚR HOTOVOSTI"));
        LabelDruh->setStyleSheet(QStringLiteral("color: red"));
    } else {
        LabelDruh->setText(QStringLiteral("VKLAD HOTOVOSTI"));
        LabelDruh->setStyleSheet(QStringLiteral("color: black"));
    }
    Doklad->setEnabled(d.faktura);
    if (!d.faktura) Doklad->clear();
}

void TFormSEU::PoznamkaExit()
{
    // the customer of an invoice payment is a firm of the address book; other notes are free text
    if (!stock::PopisDruhuVkladu(ComboBox1->currentIndex()).faktura) return;
    const QString nazev = Poznamka->text().trimmed().toUpper();
    if (nazev.isEmpty()) return;
    P017.Edit();
    P017.FieldByName(QStringLiteral("POZNAMKA")).setAsString(nazev);
    uint8_t stav = 9;
    try {
        VyberZCiselniku(P017, QStringLiteral("POZNAMKA"), QStringLiteral("NAZEV"), QStringLiteral("H031"),
                        stock::HledanaFirmaVkladu(nazev), false, stav);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
    }
    if (P017.state() != MemTable::State::Browse) P017.Post();
    Poznamka->setText(P017.FieldByName(QStringLiteral("POZNAMKA")).AsString().left(50));
}

void TFormSEU::DokladExit()
{
    if (!Doklad->isEnabled() || Doklad->text().trimmed().isEmpty()) return;
    P017.Edit();
    P017.FieldByName(QStringLiteral("DOKLAD")).setAsString(Doklad->text().trimmed());
    QVariantMap parametry;
    const QString dotaz = stock::DotazNeuhrazenychFaktur(Poznamka->text(), parametry);
    uint8_t stav = 9;
    try {
        VyberZCiselniku(P017, QStringLiteral("DOKLAD"), QStringLiteral("FAKTURA"), QStringLiteral("H023"), dotaz, false,
                        stav, parametry);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        stav = 9;
    }
    if (P017.state() != MemTable::State::Browse) P017.Post();
    const MemTable& seznam = FormC01().pFIBDataSetC;
    if (stav == 2) {
        // left without a choice: no invoice is paid
        Doklad->clear();
        return;
    }
    if (stav > 1 || !seznam.isActive() || seznam.IsEmpty()) {
        Doklad->clear();
        ui::WarningBox(QStringLiteral("Neuhrazená faktura nebyla nalezena !"));
        return;
    }
    const stock::NeuhrazenaFaktura f = stock::NeuhrazenaZeSeznamu(seznam);
    Doklad->setText(QString::number(f.faktura));
    Poznamka->setText(stock::PoznamkaUhradyFV(f));
    kc_ = f.nezaplaceno;
    Kc->setText(castkaSEU(kc_));
}

bool TFormSEU::KcExit()
{
    Currency c;
    if (!stock::CastkaVkladu(Kc->text(), c) || c < Currency{}) {
        // the amount before goes back first: the message takes the focus
        Kc->setText(castkaSEU(kc_));
        ui::WarningBox(QStringLiteral("Chybně zadaná částka !"));
        return false;
    }
    kc_ = c;
    Kc->setText(castkaSEU(kc_));
    return true;
}

void TFormSEU::btnMincovkaClick()
{
    S018.Edit();
    S018.FieldByName(QStringLiteral("KCELK")).setAsCurrency(Currency{});
    S018.Post();
    stock::UkazOknoMincovky(S018);
    const Currency celkem = S018.FieldByName(QStringLiteral("KCELK")).AsCurrency();
    if (celkem != Currency{}) {
        kc_ = celkem;
        Kc->setText(castkaSEU(kc_));
    }
    Kc->setFocus();
}

void TFormSEU::btnZapsatClick()
{
    // Ctrl+Enter in the number leaves no field: its check runs here
    if (Doklad->hasFocus()) DokladExit();
    if (!KcExit()) return;
    stock::VkladVyber v;
    v.druh = ComboBox1->currentIndex();
    v.doklad = Doklad->text().toLongLong();
    v.datum = datum_;
    v.kc = kc_;
    v.poznamka = Poznamka->text();
    v.mincovka = &S018;
    const QString chyba = stock::ChybaVkladu(v);
    if (!chyba.isEmpty()) {
        ui::WarningBox(chyba);
        return;
    }
    if (!ui::Question(stock::OtazkaVkladu(v.druh))) return;
    int64_t faktura = 0, vypis = 0;
    const TVysledekUkonu r = stock::ZapisVkladVyber(v, faktura, vypis);
    if (!r.hotovo()) {
        // the dialog stays open with what was typed
        if (!r.zprava.isEmpty()) ui::WarningBox(r.zprava);
        return;
    }
    zapsanaFaktura = faktura;
    Vypis->setText(QString::number(vypis));
    Faktura->setText(QString::number(faktura));
    const TVysledekUkonu po = stock::PoZapisuVkladu(v, faktura);
    if (!po.zprava.isEmpty()) ui::WarningBox(po.zprava);
    done(1);
}

bool TFormSEU::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusOut) {
        // a message or the picker over the dialog does not leave the field
        const Qt::FocusReason proc = static_cast<QFocusEvent*>(e)->reason();
        const bool odchod = proc != Qt::ActiveWindowFocusReason && proc != Qt::PopupFocusReason;
        if (o == Poznamka && isVisible() && odchod) PoznamkaExit();
        else if (o == Doklad && odchod) DokladExit();
        else if (o == Kc && isVisible()) KcExit();
    } else if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (enter && !(k->modifiers() & Qt::ControlModifier)) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TFormSEU::keyPressEvent(QKeyEvent* e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && (e->modifiers() & Qt::ControlModifier)) {
        btnZapsatClick();
        return;
    }
    switch (e->key()) {
    case Qt::Key_Escape: done(2); return;
    case Qt::Key_F8: btnMincovkaClick(); return;
    case Qt::Key_PageUp:
    case Qt::Key_Up:
        if (ComboBox1->currentIndex() > 0) ComboBox1->setCurrentIndex(ComboBox1->currentIndex() - 1);
        return;
    case Qt::Key_PageDown:
    case Qt::Key_Down:
        if (ComboBox1->currentIndex() < ComboBox1->count() - 1) ComboBox1->setCurrentIndex(ComboBox1->currentIndex() + 1);
        return;
    default: QDialog::keyPressEvent(e);
    }
}

void TFormSEU::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Poznamka->setFocus();
}

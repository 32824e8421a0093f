#include "documents/obchod/forms03.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "documents/obchod/sluzbyucetnictvi.h"
#include "platform/db/database.h"
#include "documents/obchod/sluzbaramce.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/records/fields.h"
#include "shared/text/dates.h"
#include "shared/text/filtryklaves.h"

namespace {

// A rate or amount as the edits show it: decimal comma, no trailing zeros.
QString textCisla(Currency c)
{
    QString s = c.toString();
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

std::optional<Currency> cteni(const QLineEdit* e)
{
    return Currency::parse(e->text().trimmed());
}

QPushButton* tlacitkoS03(QWidget* parent, const char* jmeno, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(jmeno));
    b->setAutoDefault(false);
    return b;
}

QLineEdit* editS03(QWidget* parent, const char* jmeno)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(jmeno));
    e->setFixedWidth(100);
    return e;
}

} // namespace

TFormS03::TFormS03(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormS03"));
    setWindowTitle(QStringLiteral("Přepočet cen"));
    vytvorOvladani();
    FormCreate();
}

TFormS03::~TFormS03() = default;

void TFormS03::vytvorOvladani()
{
    auto* l = new QGridLayout(this);
    int r = 0;
    auto radek = [&](const QString& popis, QLineEdit*& edit, const char* jmeno, QPushButton*& btn, const char* bjmeno,
                     const QString& btext) {
        l->addWidget(new QLabel(popis, this), r, 0);
        edit = editS03(this, jmeno);
        l->addWidget(edit, r, 1);
        btn = tlacitkoS03(this, bjmeno, btext);
        l->addWidget(btn, r, 2);
        ++r;
    };
    radek(QStringLiteral("Koeficient"), EditKoef, "EditKoef", btnKoef, "btnKoef", QStringLiteral("Násobit koeficientem"));
    radek(QStringLiteral("Procenta"), EditProc, "EditProc", btnProc, "btnProc", QStringLiteral("Odečíst procenta"));
    radek(QStringLiteral("Částka"), EditCastka, "EditCastka", btnCastka, "btnCastka", QStringLiteral("Přepočíst částkou"));
    btnC1pol = tlacitkoS03(this, "btnC1pol", QStringLiteral("1 pol."));
    l->addWidget(btnC1pol, r - 1, 3);
    radek(QStringLiteral("Kurz"), EditKurz, "EditKurz", btnKurz, "btnKurz", QStringLiteral("Přepočíst kurzem"));
    btn1x = tlacitkoS03(this, "btn1x", QStringLiteral("1/x"));
    l->addWidget(btn1x, r - 1, 3);
    l->addWidget(new QLabel(QStringLiteral("Měna:"), this), r, 0);
    ComboBoxMena = new QComboBox(this);
    ComboBoxMena->setObjectName(QStringLiteral("ComboBoxMena"));
    l->addWidget(ComboBoxMena, r, 1);
    btnCM = tlacitkoS03(this, "btnCM", QStringLiteral("Prodej v cizí měně"));
    l->addWidget(btnCM, r, 2);
    ++r;
    labelDatumKurz_ = new QLabel(QStringLiteral("Datum kurzu"), this);
    l->addWidget(labelDatumKurz_, r, 0);
    DBEdit1 = editS03(this, "DBEdit1");
    l->addWidget(DBEdit1, r, 1);
    btnNactiKurz = tlacitkoS03(this, "btnNactiKurz", QStringLiteral("Načíst kurz ke dni"));
    l->addWidget(btnNactiKurz, r, 2);
    ++r;
    radek(QStringLiteral("Sleva"), EditSleva, "EditSleva", btnSleva, "btnSleva", QStringLiteral("Sleva všech položek"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("Sleva [%] na celý doklad"), QStringLiteral("Přirážka k prům. nák. ceně"),
                         QStringLiteral("Přirážka k posl. nák. ceně")});
    l->addWidget(ComboBox1, r - 1, 3);
    btnDPH = tlacitkoS03(this, "btnDPH", QStringLiteral("Odečíst DPH"));
    l->addWidget(btnDPH, r++, 2);
    l->addWidget(new QLabel(QStringLiteral("Fakturace ve snížené sazbě DPH (montáž):"), this), r, 0, 1, 2);
    btnSnizena = tlacitkoS03(this, "btnSnizena", QStringLiteral("15%"));
    l->addWidget(btnSnizena, r, 2);
    Button5 = tlacitkoS03(this, "Button5", QStringLiteral("10%"));
    l->addWidget(Button5, r++, 3);
    vytvorRezimyDPH(l, r);
    CheckBoxOzn = new QCheckBox(QStringLiteral("Přepočíst jen označené položky"), this);
    CheckBoxOzn->setObjectName(QStringLiteral("CheckBoxOzn"));
    l->addWidget(CheckBoxOzn, r++, 0, 1, 3);
    Button2 = tlacitkoS03(this, "Button2", QStringLiteral("Konec - bez přepočtu (Esc)"));
    l->addWidget(Button2, r++, 0, 1, 4);

    const std::pair<QPushButton*, int> vysledky[] = {
        {btnKoef, 21}, {btnProc, 22}, {btnCastka, 23}, {btnKurz, 24}, {btnCM, 25}, {btnDPH, 27},
        {btnSnizena, 28}, {Button3, 29}, {btnDodEU, 31}, {btnVyvoz, 32}, {btnSluzby415, 33}, {btnOstatni440, 34},
        {Button4, 35}, {btnOSS, 36}, {btnZrusOsvob, 39}, {Button1, 41}, {btnSlevaCelk, 51}, {btnZaokr, 52},
        {Button5, 68}, {btnC1pol, 93}, {btn1x, 94}};
    for (const auto& [b, v] : vysledky) connect(b, &QPushButton::clicked, this, [this, v = v] { done(v); });
    connect(btnSleva, &QPushButton::clicked, this, [this] { done(vysledekSlevy_); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this,
            [this](int i) { vysledekSlevy_ = i == 1 ? 56 : i == 2 ? 57 : 26; });
    connect(ComboBoxMena, &QComboBox::activated, this, [this] { ComboBoxMenaChange(); });
    connect(btnNactiKurz, &QPushButton::clicked, this, [this] { btnNactiKurzClick(); });
    for (QLineEdit* e : {EditKoef, EditProc, EditCastka, EditKurz, EditSleva}) {
        e->installEventFilter(this);
        connect(e, &QLineEdit::textEdited, this, [this, e](const QString& t) {
            if (t.contains(QLatin1Char('.'))) {
                const int pos = e->cursorPosition();
                e->setText(QString(t).replace(QLatin1Char('.'), QLatin1Char(',')));
                e->setCursorPosition(pos);
            }
            NastavTlacitka();
        });
        connect(e, &QLineEdit::textChanged, this, [this] { NastavTlacitka(); });
    }
    DBEdit1->installEventFilter(this);
    connect(DBEdit1, &QLineEdit::textEdited, this, [this] { DBEdit1->setStyleSheet(QString()); });
}

void TFormS03::vytvorRezimyDPH(QGridLayout* l, int& r)
{
    auto rezim = [&](QPushButton*& b, const char* jmeno, const QString& text) {
        b = tlacitkoS03(this, jmeno, text);
        l->addWidget(b, r++, 0, 1, 3);
    };
    rezim(Button3, "Button3", QStringLiteral("Fakturace §92a"));
    rezim(btnDodEU, "btnDodEU", QStringLiteral("Dodání zboží do EU (§64 - ř.20)"));
    rezim(btnVyvoz, "btnVyvoz", QStringLiteral("Vývoz zboží mimo EU (§66 - ř.22)"));
    rezim(btnSluzby415, "btnSluzby415", QStringLiteral("Poskytnutí služeb s místem plnění v JČS (§102 - ř.21)"));
    rezim(btnOstatni440, "btnOstatni440", QStringLiteral("Ostatní osvob. plnění (ř.26)"));
    rezim(Button4, "Button4", QStringLiteral("Netýká se DPH (kód DPH = 009)"));
    rezim(btnOSS, "btnOSS", QStringLiteral("OSS - jednotné správní místo"));
    ComboBoxOSS = new QComboBox(this);
    ComboBoxOSS->setObjectName(QStringLiteral("ComboBoxOSS"));
    l->addWidget(ComboBoxOSS, r - 1, 3);
    rezim(btnZrusOsvob, "btnZrusOsvob", QStringLiteral("Zrušit osvobozené plnění"));
    rezim(Button1, "Button1", QStringLiteral("Obnovit původní ceny"));
    // A total discount is offered once it is settled how it spreads over the lines.
    rezim(btnSlevaCelk, "btnSlevaCelk", QStringLiteral("Celková sleva"));
    btnSlevaCelk->setVisible(false);
    btnSlevaCelk->setEnabled(false);
    l->addWidget(new QLabel(QStringLiteral("Zaokrouhlená částka:"), this), r, 0);
    DBEditFaktCelk = editS03(this, "DBEditFaktCelk");
    l->addWidget(DBEditFaktCelk, r, 1);
    btnZaokr = tlacitkoS03(this, "btnZaokr", QStringLiteral("Zaokrouhlit"));
    l->addWidget(btnZaokr, r++, 2);
}

void TFormS03::FormCreate()
{
    for (QLineEdit* e : {EditKoef, EditProc, EditCastka, EditKurz, EditSleva}) e->clear();
    btnDodEU->setEnabled(true);
    btnVyvoz->setEnabled(true);
    vysledekSlevy_ = 26;
    ComboBox1->setCurrentIndex(0);
    CheckBoxOzn->setChecked(false);
    ComboBoxMena->clear();
    ComboBoxOSS->clear();
    if (DataModule1 && DataModule1->pFIBDBData.connected()) {
        try {
            obchod::ramec::VeCteni(DataModule1->pFIBDBData, [&](db::Transaction& tr) {
                ComboBoxMena->addItems(obchod::ramec::Meny(tr));
                for (const auto& z : obchod::ramec::SazbyZemi(tr))
                    ComboBoxOSS->addItem(z.kodZeme + QStringLiteral(" - ") + textCisla(z.zakladni) + QLatin1Char('/') +
                                         textCisla(z.snizena) + QStringLiteral(" %"));
            });
        } catch (const std::exception&) {
            // Without the lists the rate and country choices stay empty.
        }
    }
    DatP1.clearFields();
    DatP1.addField(QStringLiteral("FaktCelk"), MemFieldType::Currency);
    DatP1.addField(QStringLiteral("DatumKurz"), MemFieldType::Date);
    DatP1.Open();
    NastavFormatyPoli(DatP1);
    DatP1.Append();
    DatP1.Post();
    NastavTlacitka();
}

void TFormS03::FormShow()
{
    CheckBoxOzn->setEnabled(CheckBoxOzn->isChecked());
    if (P003.Kurz != Currency::fromInt(1) && !P003.Kurz.isZero()) EditKurz->setText(textCisla(P003.Kurz));
    btnZrusOsvob->setEnabled(P003.TypDPH.str() != QLatin1String("000"));
    const int i = ComboBoxMena->findText(P003.Mena.str());
    if (i >= 0) ComboBoxMena->setCurrentIndex(i);
    NastavTlacitka();
    if (poklProdej && EditSleva->isEnabled()) EditSleva->setFocus();
    else EditKoef->setFocus();
    btnOSS->setEnabled(ComboBoxOSS->count() > 0);
    if (ComboBoxOSS->count() > 0) ComboBoxOSS->setCurrentIndex(0);
}

void TFormS03::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TFormS03::UkazCelkovouSlevu()
{
    celkovaSleva_ = true;
    btnSlevaCelk->setVisible(true);
    NastavTlacitka();
}

void TFormS03::KontrolaHodnotVolajicim()
{
    kontrolaVolajicim_ = true;
    NastavTlacitka();
}

void TFormS03::NastavTlacitka()
{
    const bool volajici = kontrolaVolajicim_;
    auto kladne = [volajici](const QLineEdit* e) {
        if (volajici) return !e->text().trimmed().isEmpty();
        const auto c = cteni(e);
        return c && *c > Currency();
    };
    auto nenulove = [volajici](const QLineEdit* e) {
        if (volajici) return !e->text().trimmed().isEmpty();
        const auto c = cteni(e);
        return c && !c->isZero();
    };
    btnKoef->setEnabled(kladne(EditKoef));
    btnKurz->setEnabled(kladne(EditKurz));
    btnProc->setEnabled(nenulove(EditProc));
    btnCastka->setEnabled(nenulove(EditCastka));
    btnSleva->setEnabled(nenulove(EditSleva));
    btnSlevaCelk->setEnabled(celkovaSleva_ && btnSleva->isEnabled());
    btnC1pol->setEnabled(btnCastka->isEnabled());
    btn1x->setEnabled(btnKurz->isEnabled());
    btnCM->setEnabled(btnKurz->isEnabled() && P003.Typ.str() == QLatin1String("PR"));
}

void TFormS03::ComboBoxMenaChange()
{
    if (!DataModule1) return;
    try {
        const auto kurz = obchod::ramec::VeCteni(DataModule1->pFIBDBData, [&](db::Transaction& tr) {
            return obchod::ramec::KurzMeny(tr, ComboBoxMena->currentText());
        });
        if (kurz) EditKurz->setText(textCisla(*kurz));
    } catch (const std::exception&) {
        // An unreadable rate leaves the edit as it was.
    }
}

void TFormS03::btnNactiKurzClick()
{
    QDate datum = QDate::fromString(DoplnDatum(DBEdit1->text()), QStringLiteral("d.M.yyyy"));
    TSluzbyUcetnictvi* ucetnictvi = SluzbyUcetnictvi();
    if (!datum.isValid() || !ucetnictvi) return;
    Currency kurz;
    ucetnictvi->NactiKurz(datum, ComboBoxMena->currentText().left(3), kurz);
    if (kurz > Currency()) {
        EditKurz->setText(textCisla(kurz));
        DBEdit1->setStyleSheet(QStringLiteral("color: red"));
    }
}

bool TFormS03::eventFilter(QObject* obj, QEvent* ev)
{
    if (ev->type() != QEvent::KeyPress) return QDialog::eventFilter(obj, ev);
    auto* k = static_cast<QKeyEvent*>(ev);
    if (obj == DBEdit1 && !k->text().isEmpty() && k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) {
        const QChar puvodni = k->text().at(0);
        QChar c = puvodni;
        FiltrujDatum(DBEdit1, c);
        return VlozFiltrovanyZnak(DBEdit1, puvodni, c);
    }
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return QDialog::eventFilter(obj, ev);
    if (obj == EditSleva && btnSleva->isEnabled()) {
        done(vysledekSlevy_);
        return true;
    }
    if (obj == DBEdit1) DBEdit1->setText(DoplnDatum(DBEdit1->text()));
    focusNextChild();
    return true;
}

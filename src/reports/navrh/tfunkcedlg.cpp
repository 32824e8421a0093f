/*
 * Lets the user edit the parameters of one report function, with the edits held in the controls
 * until they are confirmed. EditujFunkci drives the sequence: SetSestava hands over the context
 * for the expression editor, NactiFunkci copies the parameters into the controls, and after OK
 * UlozFunkci copies them back. A cancelled dialog therefore leaves the function as it was. The
 * positions in the lists and the index of the checked radio button are stored as the parameter
 * values themselves, so the order of the entries is part of the data.
 */
#include "reports/navrh/tfunkcedlg.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <limits>
#include "platform/ui.h"
#include "reports/navrh/tsestfneditvyraz.h"
#include "reports/tlistfunkci.h"
#include "reports/tradekfunkce.h"

namespace navrh_funkce {

QLineEdit* pole(QWidget* rodic, const char* jmeno)
{
    auto* e = new QLineEdit(rodic);
    e->setObjectName(QString::fromLatin1(jmeno));
    return e;
}

// A width or a count of decimals typed: a whole number within its bounds,
// else the old value (a width of millions would pad every printed value so).
int celeCislo(const QLineEdit* e, int stare, int nejvys)
{
    // toInt clears ok for empty text, for letters and for numbers too big for an int, so all of
    // these end in the old value. With a bound of 255, " 12 " gives 12 while "300" and "-1" give
    // stare.
    bool ok = false;
    const int v = e->text().trimmed().toInt(&ok);
    return ok && v >= 0 && v <= nejvys ? v : stare;
}

} // namespace navrh_funkce

TFunkceDlg::TFunkceDlg(QWidget* parent) : QDialog(parent)
{
    using navrh_funkce::pole;
    setWindowTitle(QStringLiteral("Nastavení parametrů funkce"));
    setObjectName(QStringLiteral("FunkceDlg"));
    auto* hlavni = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    EditFnNaz = pole(this, "EditFnNaz");
    form->addRow(QStringLiteral("Název:"), EditFnNaz);
    EditFnPop = pole(this, "EditFnPop");
    form->addRow(QStringLiteral("Popis:"), EditFnPop);
    CBFnTyp = new QComboBox(this);
    CBFnTyp->setObjectName(QStringLiteral("CBFnTyp"));
    CBFnTyp->addItems({QStringLiteral("Číselná"), QStringLiteral("Řetězcová")});
    form->addRow(QStringLiteral("Typ:"), CBFnTyp);
    EditFnVyr = pole(this, "EditFnVyr");
    // A QLineEdit otherwise stops at 32767 characters and would cut a longer expression on
    // loading.
    EditFnVyr->setMaxLength(std::numeric_limits<int>::max());
    auto* vyraz = new QHBoxLayout;
    vyraz->addWidget(EditFnVyr, 1);
    auto* tlVyraz = new QPushButton(QStringLiteral("…"), this);
    tlVyraz->setObjectName(QStringLiteral("SBFnVyr"));
    tlVyraz->setToolTip(QStringLiteral("Tvorba výrazu"));
    // Buttons in a QDialog are autoDefault by themselves; without this, Enter would open the
    // expression editor when this button has the focus, instead of confirming with OK.
    tlVyraz->setAutoDefault(false);
    connect(tlVyraz, &QPushButton::clicked, this, [this] { editujVyraz(); });
    vyraz->addWidget(tlVyraz);
    form->addRow(QStringLiteral("Výpočetní výraz:"), vyraz);
    EditFnPoh = pole(this, "EditFnPoh");
    form->addRow(QStringLiteral("Počáteční hodnota:"), EditFnPoh);
    CBFnPhn = new QComboBox(this);
    CBFnPhn->setObjectName(QStringLiteral("CBFnPhn"));
    CBFnPhn->addItems({QStringLiteral("Sestavy"), QStringLiteral("Stránky")});
    form->addRow(QStringLiteral("Nastavit na začátku"), CBFnPhn);
    hlavni->addLayout(form);

    PanelNumeric = new QWidget(this);
    PanelNumeric->setObjectName(QStringLiteral("PanelNumeric"));
    auto* num = new QHBoxLayout(PanelNumeric);
    num->setContentsMargins(0, 0, 0, 0);
    auto* zpr = new QGroupBox(QStringLiteral("Další zpracování:"), PanelNumeric);
    zpr->setObjectName(QStringLiteral("RGDalZpr"));
    auto* zprMrizka = new QGridLayout(zpr);
    auto* skupina = new QButtonGroup(this);
    const char* const druhy[8] = {"(Žádné)", "Počet",   "Součet",        "Průměr",
                                  "Minimum", "Maximum", "Směrodat.odch.", "Relat.sm.odch."};
    // The index is both the button's id and the aggregate kind that gets stored. The grid fills by
    // columns of four: index 5, "Maximum", lands in row 1 of column 1.
    for (int i = 0; i < 8; ++i) {
        RGDalZpr[i] = new QRadioButton(QString::fromUtf8(druhy[i]), zpr);
        RGDalZpr[i]->setObjectName(QStringLiteral("RGDalZpr%1").arg(i));
        skupina->addButton(RGDalZpr[i], i);
        zprMrizka->addWidget(RGDalZpr[i], i % 4, i / 4);
    }
    RGDalZpr[0]->setChecked(true);
    num->addWidget(zpr);
    auto* vystup = new QFormLayout;
    CbFnFrm = new QComboBox(PanelNumeric);
    CbFnFrm->setObjectName(QStringLiteral("CbFnFrm"));
    CbFnFrm->addItems({QStringLiteral("General"), QStringLiteral("Exponent"), QStringLiteral("Fixed"),
                       QStringLiteral("Number"), QStringLiteral("Currency")});
    vystup->addRow(QStringLiteral("Formát:"), CbFnFrm);
    EditFnSir = pole(PanelNumeric, "EditFnSir");
    vystup->addRow(QStringLiteral("Celkový počet znaků:"), EditFnSir);
    EditFnDes = pole(PanelNumeric, "EditFnDes");
    vystup->addRow(QStringLiteral("Počet desetinných míst:"), EditFnDes);
    num->addLayout(vystup);
    hlavni->addWidget(PanelNumeric);
    // The numeric settings apply to type 0 only. Hiding the panel does not clear its controls, so
    // UlozFunkci still writes their values for a text function.
    connect(CBFnTyp, &QComboBox::currentIndexChanged, this, [this](int i) { PanelNumeric->setVisible(i == 0); });

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    auto* ok = new QPushButton(QStringLiteral("O&K"), this);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    ok->setDefault(true);
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    storno->setObjectName(QStringLiteral("ButtonCancel"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    tlacitka->addWidget(ok);
    tlacitka->addWidget(storno);
    hlavni->addLayout(tlacitka);
    resize(517, 332);
}

void TFunkceDlg::SetSestava(TSestavaTyp* ASestava, TListFunkci* AFunkce, bool ASled)
{
    // The pointers are only kept for editujVyraz and are not deleted here, so both objects must
    // outlive the dialog.
    FSestava = ASestava;
    FFunkce = AFunkce;
    FSled = ASled;
}

void TFunkceDlg::NactiFunkci(const TRadekFunkce& f, int APocetSkupin)
{
    // The list already holds the report at 0 and the page at 1, so group n sits at index n + 1.
    // The groups must be added before the index is set below: with 3 groups a stored 4 selects
    // "Skupiny 3", but without them it would fall back to 0. Each call appends, so one dialog
    // loads one function.
    for (int n = 1; n <= APocetSkupin; ++n) CBFnPhn->addItem(QStringLiteral("Skupiny %1").arg(n));
    QString naz, pop, vyr, poh;
    int typ = 0, phn = 0, dzp = 0, sir = 0, des = 0, frm = 0;
    f.GetParametry(naz, pop, vyr, typ, poh, phn, dzp, sir, des, frm);
    EditFnNaz->setText(naz);
    EditFnPop->setText(pop);
    EditFnVyr->setText(vyr);
    CBFnTyp->setCurrentIndex(typ == 1 ? 1 : 0);
    EditFnPoh->setText(poh);
    CBFnPhn->setCurrentIndex(phn >= 0 && phn < CBFnPhn->count() ? phn : 0);
    RGDalZpr[dzp >= 0 && dzp < 8 ? dzp : 0]->setChecked(true);
    // A format outside the list falls back to 2, "Fixed", whereas the other choices fall back to
    // their first entry. After OK the fallback is what gets stored.
    CbFnFrm->setCurrentIndex(frm >= 0 && frm <= 4 ? frm : 2);
    EditFnSir->setText(QString::number(sir));
    EditFnDes->setText(QString::number(des));
    // Set directly, because currentIndexChanged stays silent when the loaded type equals the one
    // already selected.
    PanelNumeric->setVisible(CBFnTyp->currentIndex() == 0);
}

int TFunkceDlg::DalsiZpracovani() const
{
    for (int i = 0; i < 8; ++i)
        if (RGDalZpr[i]->isChecked()) return i;
    return 0;
}

void TFunkceDlg::UlozFunkci(TRadekFunkce& f) const
{
    QString naz, pop, vyr, poh;
    int typ = 0, phn = 0, dzp = 0, sir = 0, des = 0, frm = 0;
    // Read again only for the old width and decimals; the other values are replaced from the
    // controls. A stored width of 300 is over the bound of 255, yet it survives an untouched field
    // because the fallback is that same 300.
    f.GetParametry(naz, pop, vyr, typ, poh, phn, dzp, sir, des, frm);
    f.SetParametry(EditFnNaz->text(), EditFnPop->text(), EditFnVyr->text(), CBFnTyp->currentIndex(), EditFnPoh->text(),
                   CBFnPhn->currentIndex(), DalsiZpracovani(), navrh_funkce::celeCislo(EditFnSir, sir, 255),
                   navrh_funkce::celeCislo(EditFnDes, des, 18), CbFnFrm->currentIndex());
}

void TFunkceDlg::editujVyraz()
{
    TSest_FnEditVyraz d(this);
    d.setVyraz(EditFnVyr->text());
    d.Nastav(FSestava, FFunkce, FSled, false);
    // The accepted expression goes only into the edit field; the function itself gets it in
    // UlozFunkci, so Storno in this dialog still discards it.
    if (SpustDialog(d) == QDialog::Accepted) EditFnVyr->setText(d.Vyraz());
}

int EditujFunkci(QWidget* AOwner, TSestavaTyp* ASestava, TListFunkci* AFunkce, bool ASled, int APocetSkupin,
                 TRadekFunkce& ARadekFunkce)
{
    TFunkceDlg d(AOwner);
    d.SetSestava(ASestava, AFunkce, ASled);
    d.NactiFunkci(ARadekFunkce, APocetSkupin);
    if (SpustDialog(d) != QDialog::Accepted) return 2;
    d.UlozFunkci(ARadekFunkce);
    return 1;
}

/*
 * Builds a dialog with one row per price level, fills it from a settings file and turns the input
 * into a task for the price service. The constructor lays out the widgets through postav, then
 * copies the stored texts into them. From there the widgets hold the state, and nastaveni reads
 * them back when the calculation starts. btnVypocetClick saves that record, has it checked, adds
 * the range and tax rates and runs the operation. Only a finished run closes the dialog as
 * accepted. One flag, karty_, switches captions, file and service code between items and warehouse
 * cards.
 */
#include "stock/ceniky/formsdi.h"
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include "platform/safefile.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/ts001.h"
#include "stock/sluzby/chyba.h"

namespace cen = stock::ceniky;

namespace {

const QString kBarvaVstupuSDI = QStringLiteral("QLineEdit { background-color: #A6CAF0; }");   // sky blue

// The caption of a level's tick in the item dialog.
QString titulekUrovne(const QString& kod)
{
    if (kod == u"C0") return QStringLiteral("C0 základní cena bez DPH");
    if (kod == u"C8") return QStringLiteral("C8 základní cena s DPH");
    if (kod == u"CP") return QStringLiteral("CP průměrná cena 1");
    if (kod == u"CQ") return QStringLiteral("CQ průměrná cena 2");
    if (kod == u"CA") return QStringLiteral("CA - cena bez DPH");
    if (kod == u"C9") return QStringLiteral("C9 - cena s DPH");
    // toInt yields 0 for text that is not a number, so the range test in the next statements also
    // keeps such codes from indexing the array.
    const int i = kod.mid(1).toInt();
    const QString texty[] = {TS001.TextPCena1, TS001.TextPCena2, TS001.TextPCena3, TS001.TextPCena4, TS001.TextPCena5};
    const QString jmeno = i >= 1 && i <= 5 ? texty[i - 1].trimmed() : QString();
    if (!jmeno.isEmpty()) return kod + QLatin1Char(' ') + jmeno.left(23);
    return kod + QStringLiteral(" dealerská cena ") + QString::number(i);
}

} // namespace

// postav has to run before the settings are applied, because it creates the rows and limit fields
// that receive them. It reads karty_, which the initializer list has already set.
TFormSDI::TFormSDI(bool karty, const QStringList& oznacene, QWidget* parent)
    : QDialog(parent), karty_(karty), oznacene_(oznacene)
{
    setObjectName(karty ? QStringLiteral("FormSDU") : QStringLiteral("FormSDI"));
    soubor_ = cen::SouborTvorbyCen(DataModule1->workDir, karty);
    postav();
    const cen::TNastaveniTvorby n = cen::NactiNastaveniTvorby(soubor_, karty);
    // Rows and stored levels are matched by code, not by position. A stored level without a row is
    // passed over, and a row without a stored level keeps its empty fields.
    for (RadekUrovne& r : radky) {
        for (const cen::TUrovenTvorby& u : n.urovne)
            if (u.kod == r.kod) {
                r.zaklad->setText(u.zaklad);
                r.koeficient->setText(u.koeficient);
            }
        // The tick is not taken from the stored record, so each opening starts with no level
        // selected and the user has to choose what to recalculate.
        r.zapnout->setChecked(false);
    }
    EditZA0->setText(n.za0);
    EditZA1->setText(n.za1);
    EditZA2->setText(n.za2);
    setWindowTitle((karty ? QStringLiteral("Tvorba cen skladových karet - označeno ") : QStringLiteral("Tvorba cen - označeno "))
                   + QString::number(oznacene_.size()) + (karty ? QStringLiteral(" karet") : QStringLiteral(" položek")));
    // With nothing marked, the whole book is the only possible range, so it is preselected and
    // locked. With marks, neither button is preset and btnVypocetClick insists on a choice.
    if (oznacene_.isEmpty()) {
        rbVsechny->setChecked(true);
        RadioGroupRozsah->setEnabled(false);
    }
    // Clearing a box that is already clear emits no toggled signal, so the initial state of the
    // calculation button has to be set by a direct call.
    DBCheckBoxC0Click();
}

void TFormSDI::postav()
{
    auto* urovne = new QGroupBox(karty_ ? QStringLiteral("Ceny skladových karet") : QStringLiteral("Ceny položek"), this);
    auto* g = new QGridLayout(urovne);
    g->addWidget(new QLabel(QStringLiteral("Základ"), urovne), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Koeficient"), urovne), 0, 2);
    int i = 1;
    // The default settings decide which levels get a row and in what order; the stored file cannot
    // add or remove rows.
    for (const cen::TUrovenTvorby& u : cen::NoveNastaveniTvorby(karty_).urovne) {
        const QString kod = u.kod;
        RadekUrovne r;
        r.kod = kod;
        r.zapnout = new QCheckBox(titulekUrovne(kod), urovne);
        r.zapnout->setObjectName(QStringLiteral("DBCheckBox") + kod);
        r.zaklad = new QLineEdit(urovne);
        r.zaklad->setObjectName(QStringLiteral("DBEdit") + kod + QLatin1Char('Z'));
        r.zaklad->setMaxLength(2);
        r.koeficient = new QLineEdit(urovne);
        r.koeficient->setObjectName(QStringLiteral("DBEdit") + kod + QLatin1Char('K'));
        r.koeficient->setMaxLength(20);
        for (QLineEdit* e : {r.zaklad, r.koeficient}) e->installEventFilter(this);
        connect(r.zapnout, &QCheckBox::toggled, this, [this] { DBCheckBoxC0Click(); });
        g->addWidget(r.zapnout, i, 0);
        g->addWidget(r.zaklad, i, 1);
        g->addWidget(r.koeficient, i, 2);
        // The row holds plain pointers to widgets owned by their Qt parent, so copying it into the
        // vector is harmless and nothing here deletes them.
        radky.push_back(r);
        ++i;
    }
    auto* meze = new QGroupBox(QStringLiteral("Zaokrouhlení"), this);
    auto* m = new QGridLayout(meze);
    // The field is taken as a reference to the member pointer, so the helper can store the new
    // widget straight into EditZA0, EditZA1 or EditZA2.
    const auto mez = [&](QLineEdit*& e, const char* jmeno, const char* titulek, int radek) {
        e = new QLineEdit(meze);
        e->setObjectName(QLatin1String(jmeno));
        e->installEventFilter(this);
        m->addWidget(new QLabel(QString::fromUtf8(titulek), meze), radek, 0);
        m->addWidget(e, radek, 1);
    };
    mez(EditZA0, "EditZA0", "Minimum pro zaokrouhlení ceny na koruny", 0);
    mez(EditZA1, "EditZA1", "Minimum pro zaokrouhlení ceny na desetníky", 1);
    mez(EditZA2, "EditZA2", "Minimum pro zaokrouhlení ceny na haléře", 2);
    RadioGroupRozsah = new QGroupBox(QStringLiteral("Rozsah přepočtu"), this);
    auto* rh = new QHBoxLayout(RadioGroupRozsah);
    rbOznacene = new QRadioButton(karty_ ? QStringLiteral("Označené karty") : QStringLiteral("Označené položky"), RadioGroupRozsah);
    rbOznacene->setObjectName(QStringLiteral("rbOznacene"));
    rbVsechny = new QRadioButton(karty_ ? QStringLiteral("Všechny karty") : QStringLiteral("Všechny položky"), RadioGroupRozsah);
    rbVsechny->setObjectName(QStringLiteral("rbVsechny"));
    rh->addWidget(rbOznacene);
    rh->addWidget(rbVsechny);
    btnVypocet = new QPushButton(QStringLiteral("Přepočíst ceny"), this);
    btnVypocet->setObjectName(QStringLiteral("btnVypocet"));
    btnKonec = new QPushButton(QStringLiteral("Konec"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    // Push buttons in a QDialog are auto-default, so Enter in a field would press one of them.
    // Here Enter is handled by eventFilter instead.
    for (QPushButton* b : {btnVypocet, btnKonec}) b->setAutoDefault(false);
    auto* t = new QHBoxLayout;
    t->addWidget(btnVypocet);
    t->addWidget(btnKonec);
    auto* v = new QVBoxLayout(this);
    v->addWidget(urovne);
    v->addWidget(meze);
    v->addWidget(RadioGroupRozsah);
    v->addLayout(t);
    connect(btnVypocet, &QPushButton::clicked, this, [this] { btnVypocetClick(); });
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
}

// The pointer leads into the vector and stays valid only until radky is changed. An unknown code
// gives null.
TFormSDI::RadekUrovne* TFormSDI::radek(const QString& kod)
{
    for (RadekUrovne& r : radky)
        if (r.kod == kod) return &r;
    return nullptr;
}

// Connected to the tick of every row, not just C0: the calculation is available while at least one
// level is ticked.
void TFormSDI::DBCheckBoxC0Click()
{
    bool nektera = false;
    for (const RadekUrovne& r : radky) nektera = nektera || r.zapnout->isChecked();
    btnVypocet->setEnabled(nektera);
}

// Takes every row, ticked or not, so the texts of unticked levels are saved too. Base codes are
// normalised, for example " c0 " becomes "C0"; coefficients and limits stay as trimmed text.
cen::TNastaveniTvorby TFormSDI::nastaveni() const
{
    cen::TNastaveniTvorby n;
    for (const RadekUrovne& r : radky)
        n.urovne.push_back({r.kod, r.zapnout->isChecked(), r.zaklad->text().trimmed().toUpper(), r.koeficient->text().trimmed()});
    n.za0 = EditZA0->text().trimmed();
    n.za1 = EditZA1->text().trimmed();
    n.za2 = EditZA2->text().trimmed();
    return n;
}

void TFormSDI::btnVypocetClick()
{
    const cen::TNastaveniTvorby n = nastaveni();
    QString chyba;
    // Saving comes before the checks, so what was typed is kept even if it is then rejected. A
    // failed save is only logged and the calculation goes on.
    if (!safefile::writeReplace(cen::TextNastaveniTvorby(n), soubor_, &chyba)) ZapisLog(chyba);
    std::optional<cen::TZadaniTvorby> z = cen::ZadaniTvorby(n, karty_, chyba);
    if (!z) {
        ui::ShowMessage(chyba);
        return;
    }
    // A run over the marks needs the range chosen: without it nothing would change.
    if (!rbVsechny->isChecked() && !rbOznacene->isChecked()) {
        ui::ShowMessage(QStringLiteral("Není vybrán rozsah přepočtu cen !"));
        return;
    }
    // ZadaniTvorby knows only the record and the kind of book; the range, marked keys and tax
    // rates are added here, before the task is handed over.
    z->vsechny = rbVsechny->isChecked();
    z->oznacene = oznacene_;
    z->dph1 = Currency::fromDouble(TH002.DPH1);
    z->dph2 = Currency::fromDouble(TH002.DPH2);
    z->dph3 = Currency::fromDouble(TH002.DPH3);
    // True only for cards with Sync above 1: a value of 2 sets it, 1 does not, and the item dialog
    // never does.
    z->doPolozek = karty_ && TS001.Sync > 1;
    // The counter is shared with the operation, which is built before the run; its value is taken
    // over only after success.
    auto pocet = std::make_shared<int>(0);
    btnVypocet->setEnabled(false);
    const TVysledekUkonu v = stock::ProvedUkonSluzby(DataModule1->pFIBDBData, cen::UkonTvorbyCen(*z, pocet),
                                                     karty_ ? QStringLiteral("S011") : QStringLiteral("S010"));
    btnVypocet->setEnabled(true);
    // On failure the message falls back to the error text when the result has no message of its
    // own, and zapsano_ keeps its earlier value.
    if (!v.hotovo()) {
        // Nothing was written: the dialog stays for the input to be mended.
        ui::ErrorBox(v.zprava.isEmpty() ? v.chyba : v.zprava);
        return;
    }
    zapsano_ = *pocet;
    ui::ShowMessage(QStringLiteral("Přepočet cen byl proveden !"));
    accept();
}

// Installed on the row and limit fields. The colour follows the focus, and clearing the style
// sheet on leaving restores the normal look. The focus events are not swallowed here, so the field
// still processes them.
bool TFormSDI::eventFilter(QObject* o, QEvent* e)
{
    if (auto* edit = qobject_cast<QLineEdit*>(o)) {
        if (e->type() == QEvent::FocusIn) edit->setStyleSheet(kBarvaVstupuSDI);
        else if (e->type() == QEvent::FocusOut) edit->setStyleSheet(QString());
    }
    if (ui::EnterNaDalsiPole(this, o, e)) return true;
    return QDialog::eventFilter(o, e);
}

void TFormSDI::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!radky.empty()) radky.front().zapnout->setFocus();
    // The flag is raised before the message, so a later show event, or one arriving while the
    // message is open, does not repeat it.
    if (oznacene_.isEmpty() && !uvitano_) {
        uvitano_ = true;
        ui::ShowMessage(karty_ ? QStringLiteral("Není označena žádná skladová karta !!!\nPřepočet cen bude proveden u všech karet !")
                               : QStringLiteral("Není označena žádná položka !!!\nPřepočet cen bude proveden u všech položek !"));
    }
}

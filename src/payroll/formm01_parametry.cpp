// The payroll parameter window: its pages and edits built from the field
// table, their filling from the rows, the yes/no key filter, the totals of
// the rates, the bank account of the prints, and the save, cancel and close.
#include "payroll/formm01_parametry.h"
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>
#include "books/popisknihy.h"
#include "books/vyber.h"
#include "payroll/formm01.h"
#include "payroll/formmc1.h"
#include "payroll/sluzbaparametrum.h"
#include "payroll/tm001.h"
#include "payroll/zakonnehodnoty.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "shared/context/hlavniokno.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/startup/formh02.h"

using namespace parametrym;

namespace {

// The office of district code `kod` from the list of districts (empty when
// the list has none); none when the list cannot be read (the log has why).
std::optional<QString> nazevOkresu(const QString& kod)
{
    try {
        return NazevOkresuOSSZ(kod);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormM01.Okres: ") + QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

// Whether the list names the office; a list that cannot be read opens no picker.
bool okresZnamy(const QString& kod)
{
    const std::optional<QString> n = nazevOkresu(kod);
    return !n || !n->isEmpty();
}

// The month is not padded, so March 2024 gives "MZDY 3/2024 - nastavení parametrů". Both the
// constructor and Nacti call this, because the period in TM001 can change between the two.
QString titulekOkna()
{
    return QStringLiteral("MZDY ") + QString::number(TM001.Mes) + QLatin1Char('/') + QString::number(TM001.Rok)
           + QStringLiteral(" - nastavení parametrů");
}

// Reads a rate as typed, before any check of it: "1 234,5" becomes "1234.5" and is then parsed. A
// missing edit, a widget that is no line edit or a text that does not parse gives a default
// Currency, so the totals can be shown while the user is still typing.
Currency castkaEditu(const QWidget* w)
{
    const auto* e = qobject_cast<const QLineEdit*>(w);
    if (!e) return {};
    const QString t = e->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).remove(QLatin1Char(' '));
    return Currency::parse(t).value_or(Currency());
}

// The refusal of a period whose statutory values the table lacks.
QString ZpravaChybejicichHodnotMezd()
{
    return ZpravaChybejicichHodnot(TM001.ObdobiMzdy, FormM01->ChybiZakonneHodnoty);
}

} // namespace

TNastaveniMezd::TNastaveniMezd(QWidget* parent)
    : TDialogNastaveni(parent, QStringLiteral("FormM01"), titulekOkna())
{
    // This runs in this constructor because virtual calls reach this class's overrides only once
    // the base part is built. The edits it leaves are still empty; Nacti must follow before the
    // window is shown.
    postavOkno(Zalozky(), Pole().size(), Tlacitka::Nahore);
}

// Builds one page from the rows of Pole() that name it, in table order. A new group box starts
// whenever the group differs from that of the previous row on the page, so rows of one group must
// stand together: groups A, A, B, A would make three boxes, two of them with the same title.
QWidget* TNastaveniMezd::vytvorZalozku(const char* zalozka)
{
    auto* obsah = new QWidget;
    auto* sloupec = new QVBoxLayout(obsah);
    const QString tab = QString::fromUtf8(zalozka);
    QString skupina;
    QFormLayout* form = nullptr;
    for (const PoleNastaveni& p : Pole()) {
        if (tab != QString::fromUtf8(p.zalozka)) continue;
        const QString g = QString::fromUtf8(p.skupina);
        // The test of `form` covers a first row with an empty group name: `skupina` is empty at
        // the start as well, and without the test the row would be added to a null layout.
        if (!form || skupina != g) {
            skupina = g;
            auto* box = new QGroupBox(g, obsah);
            form = new QFormLayout(box);
            sloupec->addWidget(box);
        }
        QWidget* w = vytvorEdit(p, QStringLiteral("DBEdit_M00"));
        if (auto* e = qobject_cast<QLineEdit*>(w); e && DelkaKodu(p) > 0) e->setMaxLength(DelkaKodu(p));
        auto* popis = new QLabel(QString::fromUtf8(p.popis), w->parentWidget());
        popis->setBuddy(w);
        const QString sl = QString::fromLatin1(p.sloupec);
        // These two codes get a label in the same row for the name behind the code. The pointers
        // stay null until their page is built, which is why obnovUcetTisku and obnovOkres test
        // them first.
        if (sl == QLatin1String("UCETTISK") || sl == QLatin1String("DEP")) {
            auto* radek = new QHBoxLayout;
            radek->addWidget(w);
            auto* l = new QLabel;
            radek->addWidget(l, 1);
            if (sl == QLatin1String("UCETTISK")) {
                lblUcetTisk = l;
                l->setObjectName(QStringLiteral("lblUcetTisk"));
            } else {
                lblOkres = l;
                l->setObjectName(QStringLiteral("lblOkres"));
            }
            form->addRow(popis, radek);
        } else {
            form->addRow(popis, w);
        }
        // The edit and its caption are separate widgets in the row, so both must be hidden. They
        // are still created, which keeps the page the same whichever way the option is set.
        if (p.priznaky & DruhaSazba) {
            w->setVisible(Volby.DruhaSadaSazeb);
            popis->setVisible(Volby.DruhaSadaSazeb);
        }
    }
    // The page is recognised by its title, and zmena compares the same text, so renaming the page
    // means changing the field table and both places together.
    if (tab == QStringLiteral("Sociální pojištění")) {
        auto* box = new QGroupBox(QStringLiteral("C E L K E M"), obsah);
        box->setObjectName(QStringLiteral("GroupCelkem"));
        auto* f = new QFormLayout(box);
        static const char* const popisy[6] = {"Zaměstnanec", "Zaměstnanec / 2.pilíř", "Firma", "Celkem",
                                              "Celkem / 2.pilíř", "Důchodové pojištění zaměstnance / 2.pilíř"};
        // The position in `popisy` ties a caption to its total: obnovCelkem writes its six values
        // in this same order.
        for (size_t i = 0; i < lblCelkem.size(); ++i) {
            lblCelkem[i] = new QLabel(box);
            lblCelkem[i]->setObjectName(QStringLiteral("lblCelkem") + QString::number(i + 1));
            f->addRow(QString::fromUtf8(popisy[i]), lblCelkem[i]);
        }
        sloupec->addWidget(box);
    }
    sloupec->addStretch(1);
    return svitek(obsah);
}

// ZajistiParametry comes first because the caption reads TM001 and the edits read the rows of
// FormM01. Uloz ends with this method too, so after a save the window shows what was read back,
// not what was typed.
void TNastaveniMezd::Nacti()
{
    // The rows shown are those of the loaded payroll.
    if (FormM01) FormM01->ZajistiParametry();
    setWindowTitle(titulekOkna());
    naplnEdity();
    zmenaTlacitek(false);
    btnZavrit->setEnabled(true);
    if (PageControl1->currentIndex() != 0) PageControl1->setCurrentIndex(0);
}

// `nacteno` keeps the text put into each edit, and Uloz later finds the changed edits by comparing
// with it. The totals and the two names are refreshed after the loop, since they need the edits
// already filled. `nacitam_` marks the changes made here as loading.
void TNastaveniMezd::naplnEdity()
{
    nacitam_ = true;
    for (Edit& e : edity_) {
        const ParamRow& r = e.pole->tabulka == '1' ? FormM01->DatM001 : FormM01->DatM002;
        e.nacteno = TextHodnoty(*e.pole, r);
        nastavTextEditu(e.widget, e.nacteno);
        if (auto* l = qobject_cast<QLineEdit*>(e.widget); l && (e.pole->priznaky & Zamcene)) l->setReadOnly(true);
    }
    nacitam_ = false;
    obnovCelkem();
    obnovUcetTisku();
    obnovOkres();
}

void TNastaveniMezd::zmenaZalozky(int index)
{
    if (index != 0) return;
    // The Tab reason makes a line edit select its whole text, so typing replaces the value at
    // once.
    if (QWidget* w = editSloupce('1', QStringLiteral("UCTOINSTAL"))) w->setFocus(Qt::TabFocusReason);
}

bool TNastaveniMezd::barevnyVstup(const PoleNastaveni& p) const { return p.druh != DruhPole::Memo; }

// Returning true means the key is used up here. The district is looked up only after its code has
// passed ChybaKodu, and a read-only edit skips both checks, so a locked value cannot hold the
// focus. In a yes/no edit, keys without a text (arrows) and Ctrl combinations still go to the
// base.
bool TNastaveniMezd::klavesa(QLineEdit* edit, const PoleNastaveni& p, QKeyEvent* k)
{
    // a value the authorities' forms cannot take is refused at its edit, before it is left
    // by Enter or Tab, with the reason; the focus stays in it
    const bool dal = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Tab
                     || k->key() == Qt::Key_Backtab;
    if (dal && OmezenePole(p) && !edit->isReadOnly()) {
        if (const QString chyba = ChybaKodu(p, edit->text()); !chyba.isEmpty()) {
            ui::ShowMessage(chyba);
            edit->setFocus();
            edit->selectAll();
            return true;
        }
        // a district the list does not know opens the list; a pick replaces
        // the code, a cancel keeps it as typed (a new office is not refused)
        if (qstrcmp(p.sloupec, "DEP") == 0 && !edit->text().trimmed().isEmpty() && !okresZnamy(edit->text())) {
            const TVybranaHodnota v = VyberHodnotu(edit->text().trimmed(), QStringLiteral("OKRES"), QStringLiteral("MS13"), QString(), false);
            if (v.prijato && !v.radek.value(QStringLiteral("OKRES")).toString().isEmpty())
                edit->setText(v.radek.value(QStringLiteral("OKRES")).toString().trimmed());
            obnovOkres();
        }
    }
    // a yes/no edit takes A or N and the editing keys, nothing else
    if ((p.priznaky & AnoNe) && k->text().size() == 1 && !(k->modifiers() & Qt::ControlModifier)
        && !KlavesaAnoNe(k->text().at(0)))
        return true;
    return TDialogNastaveni::klavesa(edit, p, k);
}

// The names are looked up when the edit is left, not at each keystroke, so a half-typed code
// starts no lookup.
void TNastaveniMezd::odchod(QLineEdit*, const PoleNastaveni& p)
{
    if (qstrcmp(p.sloupec, "UCETTISK") == 0) obnovUcetTisku();
    if (qstrcmp(p.sloupec, "DEP") == 0) obnovOkres();
}

// `p` may be null, hence the test before it is used. Only decimal fields of the insurance page
// recompute the totals.
void TNastaveniMezd::zmena(const PoleNastaveni* p)
{
    TDialogNastaveni::zmena(p);
    if (p && p->druh == DruhPole::Desetinne && qstrcmp(p->zalozka, "Sociální pojištění") == 0) obnovCelkem();
}

// The totals come from the eight rates as they stand in the edits, saved or not, and SectiSazby
// does the adding. The order of `hodnoty` must match the captions made in vytvorZalozku.
void TNastaveniMezd::obnovCelkem()
{
    auto c = [this](const char* s) { return castkaEditu(editSloupce('1', QLatin1String(s))); };
    const SouctySazeb s = SectiSazby(c("ZP1"), c("SZN1"), c("SZD1"), c("SZZ1"), c("ZP2"), c("SZN2"), c("SZD2"), c("SZZ2"));
    const Currency hodnoty[6] = {s.zamestnanec, s.zamestnanecSpor, s.firma, s.celkem, s.celkemSpor, s.szd1a};
    for (size_t i = 0; i < lblCelkem.size(); ++i)
        if (lblCelkem[i]) lblCelkem[i]->setText(format::formatN(hodnoty[i], 8, 2));
}

// A text that is not a number is looked up as 0. A failed lookup is logged and leaves the label
// empty, so it does not stop the user from leaving the edit or the window from loading.
void TNastaveniMezd::obnovUcetTisku()
{
    if (!lblUcetTisk) return;
    auto* e = qobject_cast<QLineEdit*>(editSloupce('1', QStringLiteral("UCETTISK")));
    try {
        lblUcetTisk->setText(e ? TextUctuTisku(e->text().trimmed().toInt()) : QString());
    } catch (const std::exception& ex) {
        lblUcetTisk->clear();
        ZapisLog(QStringLiteral("TFormM01.UcetTisk: ") + QString::fromUtf8(ex.what()));
    }
}

// An unknown district and a list that could not be read look alike here: the label is empty. Only
// the log tells them apart.
void TNastaveniMezd::obnovOkres()
{
    if (!lblOkres) return;
    auto* e = qobject_cast<QLineEdit*>(editSloupce('1', QStringLiteral("DEP")));
    lblOkres->setText(e ? nazevOkresu(e->text()).value_or(QString()) : QString());
}

// Both tables need the F9 right, as one save writes both. The typed values go into copies of the
// rows, so a value refused by PrevezmiZmeny leaves FormM01 untouched; the window then shows the
// edit at fault and stays open for a correction.
bool TNastaveniMezd::Uloz()
{
    if (FormH02 && (!FormH02->PravoTab(QStringLiteral("M001"), QStringLiteral("F9"))
                    || !FormH02->PravoTab(QStringLiteral("M002"), QStringLiteral("F9")))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro opravy !"));
        return false;
    }
    ParamRow m001 = FormM01->DatM001, m002 = FormM01->DatM002;
    // Taken before the typed values are applied: the row of M001 is found by the month it was
    // loaded with, and `m001` may hold another month afterwards.
    const QVariant mes = m001.value(QStringLiteral("MES"));
    QList<Zmena> zmeny;
    for (const Edit& e : edity_) {
        const QString t = textEditu(e.widget);
        // Only texts that differ from the loaded ones are converted, so an edit retyped to its old
        // text counts as unchanged.
        if (t != e.nacteno) zmeny.push_back({e.pole, t});
    }
    const ChybaHodnoty chyba = PrevezmiZmeny(zmeny, m001, m002);
    if (chyba) {
        if (QWidget* w = editSloupce(chyba.pole->tabulka, QString::fromLatin1(chyba.pole->sloupec))) ukazEdit(w);
        ui::ShowMessage(chyba.zprava);
        return false;
    }
    // The workstation's row is written at every save: it carries the archive period.
    const TVysledekUkonu v1 = FormM01->ZapisM001(mes, m001);
    // M002 is attempted only once M001 is written; otherwise `v2` repeats the failure of `v1`, and
    // the message below shows the reason of the step that failed.
    const TVysledekUkonu v2 = v1.hotovo() ? FormM01->ZapisM002(m002) : v1;
    if (!v1.hotovo() || !v2.hotovo()) {
        ui::ShowMessage(v1.hotovo() ? v2.zprava : v1.zprava);
        return false;
    }
    // Sent after both writes, when the records already hold the new values for the windows that
    // listen.
    emit FormM01->ParametryZmeneny();
    // the menu items that follow the parameters (the wage entry) follow them now
    if (FormH02) FormH02->NastavPravaMenu();
    if (!FormM01->ChybiZakonneHodnoty.isEmpty())
        ui::ShowMessage(ZpravaChybejicichHodnotMezd());
    Nacti();
    return true;
}

// Nothing is read from the database. The totals are recomputed after the edits are put back,
// because they are taken from the edits.
void TNastaveniMezd::Zrus()
{
    vratNactene();
    obnovCelkem();
    zmenaTlacitek(false);
}

void EditM001()
{
    if (!FormM01) return;
    // M001 must be read before M002: a missing row of M002 is created with its period taken from
    // the TM001 just loaded. If either read fails, no window opens.
    if (!FormM01->NactiM001(true) || !FormM01->NactiM002(true)) return;
    if (FormM01->ChybiMesicKalendare > 0)
        ui::ShowMessage(QStringLiteral("V kalendáři mezd chybí měsíc %1/%2 a vzor kalendáře roku %2 nebyl nalezen !\r"
                                       "Doplňte kalendář v číselnících mezd.")
                            .arg(FormM01->ChybiMesicKalendare)
                            .arg(TM001.Rok));
    if (!FormM01->ChybiZakonneHodnoty.isEmpty()) ui::ShowMessage(ZpravaChybejicichHodnotMezd());
    QWidget* hlavni = hlavniOkno() ? hlavniOkno()->okno() : nullptr;
    TNastaveniMezd d(hlavni);
    d.Nacti();
    // Centres the window over the main one: with the main window at left 100 and 1200 wide, a
    // dialog 800 wide goes to 100 + (1200 - 800) / 2 = 300.
    if (hlavni) {
        const QRect h = hlavni->geometry();
        d.move(h.left() + (h.width() - d.width()) / 2, h.top() + (h.height() - d.height()) / 2);
    }
    SpustDialog(d);
    // the records hold what the database holds
    FormM01->NactiM001(true);
    FormM01->NactiM002(true);
}

// The parameter window is registered with a plain function, because EditM001 has to read the rows
// before the window exists. The code lists are registered as a book, opened through the class's
// own opener.
void RegistrujOknaParametruMezd()
{
    RegistrujOknoBezKlicu(QStringLiteral("TFormM01"), QStringLiteral("mnuParamM"), QStringLiteral("Mzdy - nastavení parametrů"),
                          [] { EditM001(); });
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormMC1"),
        .prikaz = QStringLiteral("mnuCMzdy"),
        .titulek = QStringLiteral("Číselníky - mzdy"),
        .otevri = OtevreniOknaTridy<TFormMC1>(),
    });
}

/*
 * Builds the dialog that gathers the criteria for a sales print or a sales export, and turns its
 * fields into plain selection structures. The evaluation chosen in RadioGroup3 drives the rest:
 * its handler relabels, shows or hides the sort items and switches, then calls the sort handler,
 * which settles what depends on both choices. An event filter on the line edits offers code lists
 * and values of the book's current row, and value1_ carries an entry's text from the moment of
 * entering to the moment of leaving. vyber() and vyberExportu() read the widgets without changing
 * them, so they can be called repeatedly.
 */
#include "stock/knihadokladu/dialogysestav.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include "books/vyber.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "stock/knihadokladu/dialogysestav_p.h"

// Order matters here: the edits must exist before the event filter is spread over them, and the
// groups and switches before the closing RadioGroup3Click(0), which touches nearly all of them.
// Rows and check boxes appear in the order in which they are added.
TFormSDG::TFormSDG(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSDG"));
    setWindowTitle(QStringLiteral("Zadání tisku přehled prodeje"));
    auto* v = new QVBoxLayout(this);
    const dialogysestav::Horni h(this, v);
    h.obdobi(QStringLiteral("Datum vystavení"), Datum1, Datum2);
    DatDPH1 = dialogysestav::pole(this, "DatDPH1", 10);
    DatDPH2 = dialogysestav::pole(this, "DatDPH2", 10);
    DP1 = dialogysestav::pole(this, "DP1", 2);
    DP2 = dialogysestav::pole(this, "DP2", 2);
    Stred1 = dialogysestav::pole(this, "Stred1", 4);
    Stred2 = dialogysestav::pole(this, "Stred2", 4);
    Zeme = dialogysestav::pole(this, "Zeme", 30);
    KodOZ1 = dialogysestav::pole(this, "KodOZ1", 5);
    KodOZ2 = dialogysestav::pole(this, "KodOZ2", 5);
    Sklad1 = dialogysestav::pole(this, "Sklad1", 5);
    Sklad2 = dialogysestav::pole(this, "Sklad2", 5);
    Cislo1 = dialogysestav::pole(this, "Cislo1", 15);
    Cislo2 = dialogysestav::pole(this, "Cislo2", 15);
    Nazev = dialogysestav::pole(this, "Nazev", 15);
    NazevDO = dialogysestav::pole(this, "NazevDO", 40);
    Stat1 = dialogysestav::pole(this, "Stat1", 100);
    Stat2 = dialogysestav::pole(this, "Stat2", 100);
    Stat3 = dialogysestav::pole(this, "Stat3", 100);
    Pocet = dialogysestav::pole(this, "Pocet", 6);
    // Preset so that the count is already valid when its row first appears.
    Pocet->setText(QStringLiteral("100"));
    h.dvojice(QStringLiteral("Datum DPH"), DatDPH1, DatDPH2);
    h.dvojice(QStringLiteral("Druh pohybu"), DP1, DP2);
    // A form row takes at most two widgets, so the three fields are wrapped in one; the stretch
    // gives the spare width to the country.
    auto* stredZeme = new QWidget(this);
    {
        auto* l = new QHBoxLayout(stredZeme);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(Stred1);
        l->addWidget(Stred2);
        l->addWidget(Zeme, 2);
    }
    h.dvojice(QStringLiteral("Středisko / Země"), stredZeme);
    h.dvojice(QStringLiteral("Obchodní zástupce"), KodOZ1, KodOZ2);
    SK1 = dialogysestav::pole(this, "SK1", 2);
    SK2 = dialogysestav::pole(this, "SK2", 2);
    Zkratka = dialogysestav::pole(this, "Zkratka", 3);
    NazevDod = dialogysestav::pole(this, "NazevDod", 40);
    CisloDod = dialogysestav::pole(this, "CisloDod", 10);
    // Read-only to the user, but setText from the code still works: the number is written and
    // cleared along with NazevDod in DBEdit1Exit.
    CisloDod->setReadOnly(true);
    CisloDod->setToolTip(QStringLiteral("Číslo dodavatele vybraného podle názvu"));
    DatSplat1 = dialogysestav::pole(this, "DatSplat1", 10);
    // Two pairs in one row: the warehouses, then the accounting groups.
    auto radek = [this](std::initializer_list<QWidget*> w) {
        auto* r = new QWidget(this);
        auto* l = new QHBoxLayout(r);
        l->setContentsMargins(0, 0, 0, 0);
        for (QWidget* x : w) l->addWidget(x);
        return r;
    };
    h.dvojice(QStringLiteral("Sklad / účet.skupina"), radek({Sklad1, new QLabel(QStringLiteral("až"), this), Sklad2, SK1,
                                                             new QLabel(QStringLiteral("až"), this), SK2}));
    h.dvojice(QStringLiteral("Číslo položky"), Cislo1, Cislo2);
    h.dvojice(QStringLiteral("Název položky"), Nazev);
    h.dvojice(QStringLiteral("Název firmy / zkratka"), radek({NazevDO, Zkratka}));
    h.dvojice(QStringLiteral("Statist.skupina 1"), Stat1);
    h.dvojice(QStringLiteral("Statist.skupina 2"), Stat2);
    h.dvojice(QStringLiteral("Statist.skupina 3"), Stat3);
    h.dvojice(QStringLiteral("Počet položek"), Pocet);
    formular = h.pole;
    // The index of the row just added, the count of items. It must be taken before the supplier's
    // row follows, and a row inserted above it later on would shift it, so RadioGroup2Click would
    // hide the wrong one.
    radekPoctu = formular->rowCount() - 1;
    h.dvojice(QStringLiteral("Dodavatel / nákup od"), radek({NazevDod, CisloDod, DatSplat1}));
    // The search goes through nested widgets too, so it finds the edits moved into the combined
    // rows. It also finds the inner edits of the two date fields, which are left out by their
    // parent. An edit created after this loop would get neither the highlight nor the code list
    // check.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (!e->objectName().isEmpty() && !qobject_cast<QDateEdit*>(e->parentWidget())) e->installEventFilter(this);

    h.skupina(QString(), "RadioGroup1",
            {{0, QStringLiteral("Prodej na fakturu")}, {1, QStringLiteral("Prodej za hotové")}, {2, QStringLiteral("Prodej celkem")}},
            RadioGroup1);
    // The group maker checks the first button; here the default is the total sale instead.
    RadioGroup1->button(2)->setChecked(true);
    h.skupina(QStringLiteral("Způsob vyhodnocení"), "RadioGroup3",
            {{0, QStringLiteral("Prodejní ceny")}, {1, QStringLiteral("Výnosy a rabaty")}, {2, QStringLiteral("Přehled DPH")},
             {3, QStringLiteral("Obchodní zástupci")}, {4, QStringLiteral("Odběratelé")},
             {5, QStringLiteral("Podle sortimentu")}, {6, QStringLiteral("Podle stat.skupin")},
             {7, QStringLiteral("Podle objednávek")}},
            RadioGroup3);
    RadioGroup3->button(0)->setChecked(true);
    // Seven places; each evaluation names as many as it sorts by.
    GroupBox2 = h.skupina(QStringLiteral("Třídit podle"), "RadioGroup2",
            {{0, QString()}, {1, QString()}, {2, QString()}, {3, QString()}, {4, QString()}, {5, QString()}, {6, QString()}},
            RadioGroup2);
    auto zaskrtavatko = [&](const char* jmeno, const QString& text, bool zaskrtnuto) {
        auto* c = new QCheckBox(text, this);
        c->setObjectName(QString::fromLatin1(jmeno));
        c->setChecked(zaskrtnuto);
        h.prava->addWidget(c);
        return c;
    };
    CheckBoxFP1 = zaskrtavatko("CheckBoxFP1", QStringLiteral("Vynechat fakturační položky"), true);
    CheckBoxOZ1 = zaskrtavatko("CheckBoxOZ1", QStringLiteral("Jen součty"), false);
    CheckBoxPol = zaskrtavatko("CheckBoxPol", QStringLiteral("Včetně položek"), false);
    CheckBoxCP1 = zaskrtavatko("CheckBoxCP1", QStringLiteral("Tisk cen pořízení"), true);
    CheckBoxArch = zaskrtavatko("CheckBoxArch", QStringLiteral("Výběr dat i z achivu"), true);
    CheckBoxObaly = zaskrtavatko("CheckBoxObaly", QStringLiteral("Vynechat vratné obaly"), false);
    CheckBoxOznDok = zaskrtavatko("CheckBoxOznDok", QStringLiteral("Označené doklady"), false);
    // Disabled until someone enables it; vyber() counts the mark only while the box is enabled.
    CheckBoxOznDok->setEnabled(false);
    CheckBoxFIR1 = zaskrtavatko("CheckBoxFIR1", QStringLiteral("Označené firmy"), false);
    CheckBoxFIR1->setEnabled(false);   // the book enables it when the address book has marked firms
    CheckBoxFIR1->setToolTip(QStringLiteral("Jen firmy označené v otevřeném adresáři firem"));
    // The manufacturer's file names its manufacturer.
    const QString vyrobce = Volby.VyrobceNazev.trimmed();
    // The caption has three forms: without the manufacturer's option the plain one, with it but
    // with a blank name "výrobci", otherwise the name itself at the end.
    CheckBoxExport = zaskrtavatko("CheckBoxExport",
                                  !Volby.ExportProdejeVyrobci ? QStringLiteral("Export dat prodeje")
                                  : vyrobce.isEmpty()         ? QStringLiteral("Export dat prodeje výrobci")
                                                              : QStringLiteral("Export dat prodeje pro ") + vyrobce,
                                  false);
    // The same three options are tested again in exportZadan(); a new kind of export has to be
    // added in both places.
    CheckBoxExport->setVisible(Volby.ExportProdejeVyrobci || Volby.ExportStatistikyZakazek || Volby.ExportProdejeOdberatelu);
    h.prava->addStretch(1);
    // idClicked and clicked come from the user's clicks, not from setChecked. Code that changes a
    // choice must therefore call the handler itself, as the next call does for the initial state.
    connect(RadioGroup3, &QButtonGroup::idClicked, this, &TFormSDG::RadioGroup3Click);
    connect(RadioGroup2, &QButtonGroup::idClicked, this, &TFormSDG::RadioGroup2Click);
    connect(CheckBoxOZ1, &QCheckBox::clicked, this, &TFormSDG::CheckBoxOZ1Click);
    RadioGroup3Click(0);
    dialogysestav::tlacitka(this, v, QStringLiteral("Tisk podle zadání"), QStringLiteral("Konec"), btnTisk, btnKonec);
}

// Sets the dialog up for evaluation v. The texts gathered in the switch decide visibility as well:
// an empty list hides the whole sort group, an empty caption hides its check box. Switching the
// evaluation also resets the sort and both switches, so nothing ticked for one evaluation leaks
// into another.
void TFormSDG::RadioGroup3Click(int v)
{
    if (RadioGroup3->checkedId() != v) RadioGroup3->button(v)->setChecked(true);
    // The position in the list is the button's id and becomes trideni in vyber(), so reordering
    // the texts changes what is asked for. Id 4, the customers, is also relied on in
    // RadioGroup2Click and CheckBoxOZ1Click.
    const QStringList doklady = {QStringLiteral("Faktur / Prodejek"), QStringLiteral("Dokladů (výdejek)"),
                                 QStringLiteral("Datumu vystavení"),  QStringLiteral("Datumu DPH"),
                                 QStringLiteral("Odběratelů"),        QStringLiteral("Celkové ceny"),
                                 QStringLiteral("Obch.zástupců")};
    QStringList polozky;
    QString volba;
    QString polozkyText;
    switch (v) {
    case 7: polozky = {QStringLiteral("Objednávek"), QStringLiteral("Názvu odběratele"), QStringLiteral("Zák.čísel objednávek")}; break;
    case 6: polozky = {QStringLiteral("Stat.skupina 1"), QStringLiteral("Stat.skupina 2"), QStringLiteral("Stat.skupina 3")}; break;
    case 5:
        polozky = {QStringLiteral("Čísel položek"), QStringLiteral("Názvu a popisu"), QStringLiteral("Prodaného množství"),
                   QStringLiteral("EAN kódu položek")};
        volba = QStringLiteral("Tisk s aktuálním stavem");
        polozkyText = QStringLiteral("Označit položky");
        break;
    case 4: polozky = doklady; volba = QStringLiteral("Sčítat podle OZ"); break;
    case 3: polozky = doklady; volba = QStringLiteral("Jen součty"); break;
    // No sort items here: the group is hidden and its checked id stays as the previous evaluation
    // left it, so trideni carries that id.
    case 2: volba = QStringLiteral("Tisk názvu odběratele"); break;
    case 1: polozky = doklady; volba = QStringLiteral("Jen součty"); polozkyText = QStringLiteral("Včetně položek"); break;
    default: polozky = doklady; break;
    }
    for (int i = 0; i < 7; ++i) {
        QAbstractButton* b = RadioGroup2->button(i);
        b->setText(i < polozky.size() ? polozky[i] : QString());
        b->setVisible(i < polozky.size());
        b->setEnabled(true);
    }
    GroupBox2->setVisible(!polozky.isEmpty());
    // CheckBoxOZ1Click may have disabled the group under evaluation 3; without this it would stay
    // grey in the next one.
    GroupBox2->setEnabled(true);
    // The customers' evaluation starts sorted by customers, the others by their first item.
    if (!polozky.isEmpty()) RadioGroup2->button(v == 4 ? 4 : 0)->setChecked(true);
    CheckBoxOZ1->setText(volba);
    CheckBoxOZ1->setChecked(false);
    // For evaluation 1 the switch depends on the sort as well, so showing it is left to
    // RadioGroup2Click.
    CheckBoxOZ1->setVisible(!volba.isEmpty() && v != 1);
    CheckBoxPol->setText(polozkyText);
    CheckBoxPol->setChecked(false);
    CheckBoxPol->setVisible(!polozkyText.isEmpty());
    CheckBoxCP1->setVisible(v == 5);
    CheckBoxArch->setVisible(true);
    // Last, because it needs the new evaluation and the new sort, and the setChecked above does
    // not trigger it.
    RadioGroup2Click(RadioGroup2->checkedId());
}

// Settles what depends on the evaluation and the sort together. The count row shows for evaluation
// 5 with sort 2, the sold quantity; evaluation 5 with sort 0 hides it again.
void TFormSDG::RadioGroup2Click(int i)
{
    const int v = RadioGroup3->checkedId();
    formular->setRowVisible(radekPoctu, v == 5 && i == 2);
    // The revenues sum per customer only when sorted by customers.
    if (v == 1) {
        CheckBoxOZ1->setVisible(i == 4);
        // Unticked as well as hidden, so that returning to the customers' sort starts without
        // totals.
        if (i != 4) CheckBoxOZ1->setChecked(false);
    }
}

// Ticking the totals of evaluation 3 moves the sort to the customers and locks the group.
// Unticking unlocks it but leaves the customers chosen; the earlier sort is not restored.
void TFormSDG::CheckBoxOZ1Click()
{
    // The sales reps' totals are per customer; the sort has no say.
    if (RadioGroup3->checkedId() != 3) return;
    if (CheckBoxOZ1->isChecked()) RadioGroup2->button(4)->setChecked(true);
    GroupBox2->setEnabled(!CheckBoxOZ1->isChecked());
}

// Fills the whole selection even when something is wrong. chyba is written on a mistake and never
// cleared, so it must come in empty to tell success from failure. With several mistakes the last
// one checked wins: a bad VAT date and a bad count report the count.
stock::sestavyknihy::VyberProdeje TFormSDG::vyber(QString& chyba) const
{
    stock::sestavyknihy::VyberProdeje v;
    v.vyhodnoceni = RadioGroup3->checkedId();
    v.druhProdeje = RadioGroup1->checkedId();
    v.trideni = RadioGroup2->checkedId();
    v.bezFakturacnich = CheckBoxFP1->isChecked();
    v.datum1 = Datum1->date();
    v.datum2 = Datum2->date();
    // Each edit is paired with the address of its target, so the parsed date lands directly in the
    // selection. A blank entry leaves the target untouched; "31.2.2024" gives an invalid date and
    // the message.
    for (auto [e, d] : {std::pair{DatDPH1, &v.datDph1}, std::pair{DatDPH2, &v.datDph2}}) {
        const QString t = e->text().trimmed();
        if (t.isEmpty()) continue;
        *d = QDate::fromString(t, QStringLiteral("d.M.yyyy"));
        if (!d->isValid()) chyba = QStringLiteral("Chybné zadání datumu !");
    }
    v.dp1 = DP1->text().trimmed();
    v.dp2 = DP2->text().trimmed();
    v.nazevDO = NazevDO->text().trimmed();
    // A warehouse beyond the small numbers of the lines would stop the statement: the largest one instead.
    v.sklad1 = qBound(0, Sklad1->text().trimmed().toInt(), 32767);
    v.sklad2 = qBound(0, Sklad2->text().trimmed().toInt(), 32767);
    v.cislo1 = Cislo1->text().trimmed();
    v.cislo2 = Cislo2->text().trimmed();
    v.nazev = Nazev->text().trimmed();
    v.stred1 = Stred1->text().trimmed();
    v.stred2 = Stred2->text().trimmed();
    v.zeme = Zeme->text().trimmed();
    v.kodOZ1 = KodOZ1->text().trimmed().toInt();
    v.kodOZ2 = KodOZ2->text().trimmed().toInt();
    v.sk1 = SK1->text().trimmed();
    v.sk2 = SK2->text().trimmed();
    v.zkratka = Zkratka->text().trimmed();
    v.nazevDod = NazevDod->text().trimmed();
    v.cisloDod = CisloDod->text().trimmed().toInt();
    if (!DatSplat1->text().trimmed().isEmpty()) {
        v.datSplat1 = QDate::fromString(DatSplat1->text().trimmed(), QStringLiteral("d.M.yyyy"));
        if (!v.datSplat1.isValid()) chyba = QStringLiteral("Chybné zadání datumu !");
    }
    v.jenOznaceneFirmy = CheckBoxFIR1->isEnabled() && CheckBoxFIR1->isChecked();
    QLineEdit* staty[] = {Stat1, Stat2, Stat3};
    // Each field may hold several codes parted by commas. Typed as ab, 'c d', 'o''k' it yields AB,
    // C D and O'K: blanks around a code go, the outer apostrophes are stripped, doubled ones
    // inside become single, and the result is in capitals.
    for (int i = 0; i < 3; ++i)
        for (const QString& k : staty[i]->text().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            // The picker puts a code with a blank in apostrophes.
            QString kod = k.trimmed();
            // The length test keeps a lone apostrophe, which both starts and ends with itself,
            // from being taken for a quoted code.
            if (kod.size() > 1 && kod.startsWith(QLatin1Char('\'')) && kod.endsWith(QLatin1Char('\'')))
                kod = kod.mid(1, kod.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
            if (!kod.isEmpty()) v.stat[i] << kod.toUpper();
        }
    // isVisibleTo asks whether the box would show if the dialog did, so the answer holds after the
    // dialog has closed too; isVisible would then be false.
    v.volba = CheckBoxOZ1->isVisibleTo(this) && CheckBoxOZ1->isChecked();
    v.polozky = CheckBoxPol->isChecked() && !CheckBoxPol->text().isEmpty();
    // Read whether the box is shown or not. It starts ticked and appears for evaluation 5 alone,
    // so other evaluations normally report true.
    v.cenyPorizeni = CheckBoxCP1->isChecked();
    v.archiv = CheckBoxArch->isChecked();
    v.bezObalu = CheckBoxObaly->isChecked();
    v.oznaceneDoklady = CheckBoxOznDok->isEnabled() && CheckBoxOznDok->isChecked();
    // The count is judged only while its row is in use; otherwise its text may be anything. Blank,
    // non-numeric and negative entries are refused, 0 passes.
    if (v.vyhodnoceni == 5 && v.trideni == 2) {
        bool ok = false;
        v.pocet = Pocet->text().trimmed().toInt(&ok);
        if (!ok || v.pocet < 0) chyba = QStringLiteral("Chybně zadaný počet položek !");
    }
    return v;
}

// Returning true swallows the event. Focus events are acted on and then passed on, because the
// edit needs them itself for its cursor and selection.
bool TFormSDG::eventFilter(QObject* o, QEvent* e)
{
    if (auto* edit = qobject_cast<QLineEdit*>(o)) {
        // "+" in a statistical group: the whole list at once, its marked codes written as a comma list.
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->text() == QLatin1String("+")
            && (edit == Stat1 || edit == Stat2 || edit == Stat3)) {
            // The group's number is the last character of the edit's name: Stat2 opens the list
            // SC092. Renaming the edits would break this.
            const QString druh = edit->objectName().right(1);
            const TVybranaHodnota v = VyberHodnotu(QString(), QStringLiteral("KOD"), QStringLiteral("SC09") + druh, QString(), true);
            if (v.prijato) edit->setText(v.hodnota.left(edit->maxLength()));
            value1_ = edit->text();   // taken from the list: nothing to check on leaving
            focusNextChild();
            return true;
        }
        // Does nothing special until hodnotaKnihy is set, nor on the read-only supplier's number;
        // the edit then handles the double click as usual.
        if (e->type() == QEvent::MouseButtonDblClick && hodnotaKnihy && !edit->isReadOnly()) {
            QString n = edit->objectName().toUpper();
            QString h = hodnotaKnihy(n);
            // The full name is tried first, then the name without its final digit, so both ends of
            // a range find one column: DATDPH1, then DATDPH.
            if (h.trimmed().isEmpty() && n.size() > 1 && n.back().isDigit()) h = hodnotaKnihy(n.chopped(1));
            if (!h.trimmed().isEmpty()) {
                edit->setText(h.trimmed().left(edit->maxLength()));
                return true;
            }
        }
        if (e->type() == QEvent::FocusIn) {
            edit->setStyleSheet(QStringLiteral("background-color: #A6CAF0"));
            // One variable serves all the edits because a single one has the focus at a time, and
            // Qt reports the leaving of the old edit before the entering of the new one.
            value1_ = edit->text();
        } else if (e->type() == QEvent::FocusOut) {
            DBEdit1Exit(edit);
        }
    }
    return QDialog::eventFilter(o, e);
}

void TFormSDG::DBEdit1Exit(QLineEdit* e)
{
    e->setStyleSheet(QString());
    const QString byla = value1_;
    value1_.clear();
    // An entry left as it was found is not looked up again. One that was blank goes on even when
    // still blank, so that an empty supplier's name clears its number. The visibility test keeps a
    // picker from opening while the dialog is closing.
    if (!isVisible() || (e->text() == byla && !byla.trimmed().isEmpty())) return;
    const QString jmeno = e->objectName().toUpper();
    TVyberRadkuDialog::Ciselnik c;
    // The edits are told apart by their names in capitals. Those matching no branch, such as the
    // item numbers, the country or the dates, leave c empty and are not checked.
    if (jmeno.startsWith(QLatin1String("KODOZ"))) {
        if (!e->text().trimmed().isEmpty()) c = {QStringLiteral("SC08"), QStringLiteral("KOD"), QString()};
    } else if (jmeno == QLatin1String("NAZEVDOD")) {
        // The supplier is found as a customer is; without a name it has no number.
        if (e->text().trimmed().isEmpty()) CisloDod->clear();
        else c = TVyberRadkuDialog::CiselnikPole(QStringLiteral("NAZEVDO"), e->text());
    } else if (jmeno.startsWith(QLatin1String("DP")) || jmeno == QLatin1String("NAZEVDO") || jmeno.startsWith(QLatin1String("STRED"))
               || jmeno.startsWith(QLatin1String("SKLAD")) || jmeno == QLatin1String("NAZEV") || jmeno.startsWith(QLatin1String("STAT"))) {
        c = TVyberRadkuDialog::CiselnikPole(jmeno, e->text());
    }
    if (c.tabulka.isEmpty()) return;
    const TVybranaHodnota v = VyberHodnotu(e->text(), c.klic, c.tabulka, c.dotaz, false);
    // A declined picker or an empty choice leaves the typed text standing.
    if (!v.prijato || v.hodnota.isEmpty()) return;
    e->setText(v.hodnota.left(e->maxLength()));
    // The number comes from the row the picker returned, so it belongs to the name just written.
    if (e == NazevDod) CisloDod->setText(v.radek.value(QStringLiteral("CISLO")).toString());
}

bool TFormSDG::exportZadan() const
{
    return CheckBoxExport->isChecked()
        && (Volby.ExportProdejeVyrobci || Volby.ExportStatistikyZakazek || Volby.ExportProdejeOdberatelu);
}

// Passes on only part of the dialog: the issue dates, warehouses, movement types, item name and
// the invoicing items' switch. The partner, cost centres, VAT dates and the evaluation do not
// reach the export, and there is no message for a mistyped entry.
stock::exportyprodeje::VyberExportu TFormSDG::vyberExportu() const
{
    stock::exportyprodeje::VyberExportu v;
    v.datum1 = Datum1->date();
    v.datum2 = Datum2->date();
    // No number: not given; the warehouses are small numbers.
    v.sklad1 = qBound(0, Sklad1->text().trimmed().toInt(), 32767);
    v.sklad2 = qBound(0, Sklad2->text().trimmed().toInt(), 32767);
    v.dp1 = DP1->text().trimmed();
    v.dp2 = DP2->text().trimmed();
    v.nazev = Nazev->text().trimmed();
    v.bezFakturacnich = CheckBoxFP1->isChecked();
    return v;
}

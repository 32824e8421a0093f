/*
 * Shows a dispatch note before printing: the customer and the note can be edited, the lines are
 * only displayed. The head is the first record of vl1, which the dialog writes to directly; vl2
 * feeds the grid. Leaving a changed customer field looks the typed name up among the firms and
 * copies the chosen firm's data into the head. Both print choices go through zvol(), which stores
 * the edits, posts the head and ends the dialog with a result code for the caller.
 */
#include "stock/karty/formseo.h"
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "books/formc01.h"
#include "books/vyber.h"
#include "shared/records/ts002.h"

// vl1 is kept by reference and vl2 is used by the grid's model, so both tables must outlive the
// dialog.
TFormSEO::TFormSEO(MemTable& vl1, MemTable& vl2, QWidget* parent) : QDialog(parent), vl1_(vl1)
{
    setObjectName(QStringLiteral("FormSEO"));
    setWindowTitle(QStringLiteral("Vystavení výdejního listu"));
    auto* v = new QVBoxLayout(this);
    auto* hlava = new QHBoxLayout;
    vl1.First();
    const auto edit = [&](const char* jmeno, const QString& popis, const char* pole, int delka) {
        hlava->addWidget(new QLabel(popis, this));
        auto* e = new QLineEdit(vl1.hasField(QLatin1String(pole)) ? vl1.FieldByName(QLatin1String(pole)).AsString() : QString(), this);
        e->setObjectName(QLatin1String(jmeno));
        e->setMaxLength(delka);
        hlava->addWidget(e, 1);
        return e;
    };
    EditNazevDO = edit("EditNazevDO", QStringLiteral("Odběratel:"), "NAZEVDO", 40);
    EditPoznamka = edit("EditPoznamka", QStringLiteral("Poznámka:"), "POZNAMKA", 80);
    v->addLayout(hlava);
    DBGridVL2 = new QTableView(this);
    DBGridVL2->setObjectName(QStringLiteral("DBGridVL2"));
    auto* model = new MemTableModel(&vl2, DBGridVL2);
    model->setColumns({QStringLiteral("RADEK"), QStringLiteral("SKLAD"), QStringLiteral("CISLO"), QStringLiteral("NAZEV"),
                       QStringLiteral("POPIS"), QStringLiteral("MJ"), QStringLiteral("MNOZ"), QStringLiteral("PCENAPD")});
    DBGridVL2->setModel(model);
    DBGridVL2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridVL2->verticalHeader()->hide();
    v->addWidget(DBGridVL2, 1);
    auto* tlacitka = new QHBoxLayout;
    const auto tlacitko = [&](const char* jmeno, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(jmeno));
        b->setAutoDefault(false);
        tlacitka->addWidget(b);
        return b;
    };
    btnTiskA4 = tlacitko("btnTiskA4", QStringLiteral("Tisk A4         (F6)"));
    btnParagon = tlacitko("btnParagon", QStringLiteral("Tisk paragon  (F7)"));
    btnZapsat = tlacitko("btnZapsat", QStringLiteral("Zapsat výdejní list"));
    tlacitka->addStretch();
    btnKonec = tlacitko("btnKonec", QStringLiteral("Konec   (Esc)"));
    v->addLayout(tlacitka);
    // The receipt goes to the workstation's receipt printer only.
    btnParagon->setEnabled(TS002.TypProdPP > 10);
    if (!btnParagon->isEnabled()) btnParagon->setToolTip(QStringLiteral("Stanice nemá pokladní tiskárnu"));
    btnZapsat->setEnabled(false);
    btnZapsat->setToolTip(QStringLiteral("Zápis výdejního listu jako skladového dokladu přijde s dalším vydáním"));
    // clicked() carries no key modifiers, so they are read from the application; F6 and F7 take
    // them from their event.
    connect(btnTiskA4, &QPushButton::clicked, this, [this] { zvol(TiskA4, QGuiApplication::keyboardModifiers()); });
    connect(btnParagon, &QPushButton::clicked, this, [this] { zvol(TiskParagon, QGuiApplication::keyboardModifiers()); });
    connect(btnKonec, &QPushButton::clicked, this, [this] { done(Konec); });
    // The name last dealt with: leaving the field unchanged must not open the picker.
    zakaznik_ = EditNazevDO->text().trimmed();
    connect(EditNazevDO, &QLineEdit::editingFinished, this, [this] { OdchodZakaznika(); });
    resize(760, 360);
}

void TFormSEO::OdchodZakaznika()
{
    const QString napsano = EditNazevDO->text().trimmed();
    if (napsano == zakaznik_ || !vl1_.isActive() || !vl1_.hasField(QStringLiteral("NAZEVDO"))) return;
    // Remembered before the picker opens, so that if the field loses its focus to it, the second
    // call ends at the comparison above.
    zakaznik_ = napsano;
    if (napsano.isEmpty()) return;
    // The picker takes a short text behind "$" (the names starting with it)
    // and a longer one behind "#" (the names holding it); "+1" is "$+1".
    const QString velke = napsano.toUpper();
    // Two characters "AB" give "$AB", three characters "ABC" give "#ABC".
    const QString hledany = (velke.size() < 3 ? QStringLiteral("$") : QStringLiteral("#")) + velke;
    if (vl1_.state() == MemTable::State::Browse) vl1_.Edit();
    // The table holds the upper-cased text during the picking, which is why the name as typed is
    // put back below when no firm is chosen.
    vl1_.FieldByName(QStringLiteral("NAZEVDO")).setAsString(velke);
    // 9 lies in the range taken below as no choice, so a stav left untouched counts as none.
    uint8_t stav = 9;
    VyberZCiselniku(vl1_, QStringLiteral("NAZEVDO"), QStringLiteral("NAZEV"), QStringLiteral("H031"), hledany, false, stav);
    // The picker was given vl1_ and may have left it in another state, so the state is checked
    // again before the fields are set.
    if (vl1_.state() == MemTable::State::Browse) vl1_.Edit();
    if (stav >= 2) {
        // No firm chosen: the customer stays as typed.
        vl1_.FieldByName(QStringLiteral("NAZEVDO")).setAsString(napsano);
        return;
    }
    MemTable& f = FormC01().pFIBDataSetC;
    const auto firma = [&f](const char* pole) {
        return f.hasField(QLatin1String(pole)) ? f.FieldByName(QLatin1String(pole)).AsString().trimmed() : QString();
    };
    const auto nastav = [this](const char* pole, const QString& v) {
        if (vl1_.hasField(QLatin1String(pole))) vl1_.FieldByName(QLatin1String(pole)).setAsString(v);
    };
    if (!firma("NAZEV").isEmpty()) nastav("NAZEVDO", firma("NAZEV"));
    // Blank values are copied too, so nothing of a previously chosen firm remains in these fields;
    // only the name above is left alone when the firm has none.
    for (const char* pole : {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME", "ICO", "DIC"}) nastav(pole, firma(pole));
    nastav("TEL1", firma("TELEFON1"));
    // The postal address: the firm's own when it has one, else its seat.
    const bool postovni = !firma("ADRNAZEV1").isEmpty();
    const std::pair<const char*, const char*> adresa[] = {{"ADRNAZEV1", "NAZEV1"}, {"ADRNAZEV2", "NAZEV2"},
                                                         {"ADRULICE", "ULICE"},    {"ADRMISTO", "MISTO"},
                                                         {"ADRPSC", "PSC"},        {"ADRZEME", "ZEME"}};
    // The address comes whole from one source, decided by ADRNAZEV1 alone: if that is blank,
    // ADRMISTO takes MISTO even when the firm has an ADRMISTO.
    for (const auto& [cil, sidlo] : adresa) nastav(cil, firma(postovni ? cil : sidlo));
    // The final name is taken back from the table, so leaving the field again does not repeat the
    // search.
    zakaznik_ = vl1_.FieldByName(QStringLiteral("NAZEVDO")).AsString().trimmed();
    EditNazevDO->setText(zakaznik_);
}

void TFormSEO::zvol(int vysledek, Qt::KeyboardModifiers klavesy)
{
    shift1 = klavesy;
    if (vl1_.state() == MemTable::State::Browse) vl1_.Edit();
    // F6 and F7 can arrive while the cursor is still in the customer field, before
    // editingFinished, so the lookup is run here; for a name already dealt with it returns at
    // once.
    OdchodZakaznika();
    if (vl1_.state() == MemTable::State::Browse) vl1_.Edit();
    if (vl1_.hasField(QStringLiteral("NAZEVDO"))) vl1_.FieldByName(QStringLiteral("NAZEVDO")).setAsString(EditNazevDO->text().trimmed());
    if (vl1_.hasField(QStringLiteral("POZNAMKA"))) vl1_.FieldByName(QStringLiteral("POZNAMKA")).setAsString(EditPoznamka->text().trimmed());
    vl1_.Post();
    done(vysledek);
}

void TFormSEO::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_F6: return zvol(TiskA4, e->modifiers());
    case Qt::Key_F7:
        // While the button is disabled its key does nothing either; F7 is then swallowed.
        if (btnParagon->isEnabled()) zvol(TiskParagon, e->modifiers());
        return;
    // QDialog's own handling of Escape would end with Rejected; here the result must be the same
    // Konec as the button gives.
    case Qt::Key_Escape: return done(Konec);
    default: QDialog::keyPressEvent(e);
    }
}

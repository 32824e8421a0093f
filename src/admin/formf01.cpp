/*
 * Runs the dialog in which firms are listed, viewed, entered, corrected and deleted. The service
 * sluzba_ reads the firms into firmy_, the grid shows them by number, and zobraz copies the
 * current one into upravovana_ and the fields of the detail page. The mode rezim_ decides whether
 * moving in the grid may replace that copy and whether the fields accept typing, so it is set
 * before nastavTlacitka or a new list fill. On saving, the typed texts are laid over upravovana_,
 * which already holds the pictures and colour, then checked, written, and the list is read again.
 */
#include "admin/formf01.h"
#include "addresses/vypisregistru.h"
#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include "books/sloupce.h"
#include "platform/db/dberror.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/statusbar.h"
#include "shared/journal/denik.h"
#include "shared/startup/formh02.h"
#include "platform/ui.h"
#include "platform/programtime.h"

namespace {

QString txtF01(const char* t) { return QString::fromUtf8(t); }

const QString kBarvaTitulkuF01 = QStringLiteral("QHeaderView::section { background-color: #A6CAF0; }");   // sky blue
// Shown when a firm's colour is 0, which here means that none was chosen. It is only displayed:
// the firm keeps its 0 until the user picks a colour.
constexpr int kVychoziBarvaF01 = 15987633;
// Positions in seznamF01 below; if columns move there, these must follow. The number column also
// carries the firm's number as item data, by which rows are matched to firms.
constexpr int kCisloF01 = 0, kNazevF01 = 1;

// The list's columns: title and the firm's column.
struct SloupecSeznamu {
    const char* titulek;
    // Null for the first column, whose text is the firm's number and not one of its named columns.
    const char* pole;
};
constexpr SloupecSeznamu seznamF01[] = {
    {"Číslo firmy", nullptr},         {"Název firmy", "NAZEV"}, {"Sídlo firmy - místo", "MISTO"},
    {"Sídlo firmy - ulice", "ULICE"}, {"Typ", "TYPORG"},        {"DE", "JU"},
};

// The detail page: label and column, in the order Enter walks them.
struct PoleDetailu {
    // An empty label keeps the field on the line of the one before it, as PSC beside MISTO.
    const char* popis;
    const char* pole;
};
// The column names serve as widget names, as keys of the form's pole and as keys of the firm's own
// pole. A name changed here would show an empty field and be saved under the new key.
constexpr PoleDetailu detailF01[] = {
    {"Název firmy", "NAZEV"},
    {"Dodatek názvu", "JMENO"},
    {"Ulice", "ULICE"},
    {"Místo / PSČ", "MISTO"},
    {"", "PSC"},
    {"IČO / DIČ", "ICO"},
    {"", "DIC"},
    {"Zápis OR1", "ZAPISOR1"},
    {"Plátce / perioda KH", "PLATCEDPH"},
    {"", "PERIODAKH"},
    {"Zastoupení", "ZASTOUPENI"},
    {"Telefon 1", "TELEFON1"},
    {"Telefon 2 / Telefax", "TELEFON2"},
    {"", "TELEFAX"},
    {"Adresa WWW", "ADRESAWWW"},
    {"E-mail", "ADRESAEMAIL"},
    {"Snížená:", "DPH1"},
    {"Základní:", "DPH2"},
    {"Třetí:", "DPH3"},
    {"Účetní rok", "ROK"},
    {"Daňová evidence", "JU"},
    {"Typ organizace", "TYPORG"},
    {"Osvobozená plnění", "OSVOB"},
    {"Provoz", "PROVOZ"},
    {"Konstantní symbol", "KSYM"},
    {"DIČ - SK", "DICSK"},
    {"Podpis faktury - jméno", "PODPISJMENO"},
    {"- email", "PODPISEMAIL"},
    {"- telefon", "PODPISTEL"},
    {"ID datové schránky", "IDDS"},
    {"Zaokrouhlení DPH", "ZAOKDPH"},
};

QColor barvaF01(int v) { return BarvaZHodnoty(v); }

} // namespace

void OtevriFirmy()
{
    UkazInfoStav(txtF01("Prohlížení, opravy a zařazení firem"));
    TFormF01 okno;
    SpustDialog(okno);
}

// Both pages and the buttons must exist before the first list is read, because filling the grid
// also shows the current firm on the detail page, and nastavTlacitka touches the buttons and
// fields.
TFormF01::TFormF01(QWidget* parent) : QDialog(parent), sluzba_(DataModule1->pFIBDBSys)
{
    setObjectName(QStringLiteral("FormF01"));
    setWindowTitle(txtF01("Prohližení, opravy a zařazení firem"));
    auto* lay = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* seznam = new QWidget(PageControl1);
    seznam->setObjectName(QStringLiteral("TabSeznam"));
    auto* detail = new QWidget(PageControl1);
    detail->setObjectName(QStringLiteral("TabDetail"));
    PageControl1->addTab(seznam, txtF01("Seznam"));
    PageControl1->addTab(detail, txtF01("Detail"));
    postavSeznam(seznam);
    postavDetail(detail);
    lay->addWidget(PageControl1, 1);

    auto* tlacitka = new QHBoxLayout;
    const auto tlacitko = [this, tlacitka](const char* jmeno, const char* text) {
        auto* b = new QPushButton(txtF01(text), this);
        b->setObjectName(QLatin1String(jmeno));
        // Without this, Enter in a dialog presses an auto-default button; here Enter is meant to
        // walk the fields and open the detail.
        b->setAutoDefault(false);
        tlacitka->addWidget(b);
        return b;
    };
    btnNova = tlacitko("btnNova", "Nová firma");
    btnOpravit = tlacitko("btnOpravit", "Opravit");
    btnUlozit = tlacitko("btnUlozit", "Uložit");
    btnZrusit = tlacitko("btnZrusit", "Zrušit");
    btnAres = tlacitko("btnAres", "ARES");
    tlacitka->addStretch(1);
    btnZavrit = tlacitko("btnZavrit", "Zavřít");
    lay->addLayout(tlacitka);
    connect(btnAres, &QPushButton::clicked, this, [this] { btnAresClick(); });

    connect(btnNova, &QPushButton::clicked, this, [this] { btnNovaClick(); });
    connect(btnOpravit, &QPushButton::clicked, this, [this] { btnOpravitClick(); });
    connect(btnUlozit, &QPushButton::clicked, this, [this] { btnUlozitClick(); });
    connect(btnZrusit, &QPushButton::clicked, this, [this] { btnZrusitClick(); });
    connect(btnZavrit, &QPushButton::clicked, this, [this] { reject(); });
    resize(760, 560);

    try {
        // Starts on the firm that is open in the program. A failed read is reported and the window
        // still opens, with an empty list.
        nactiSeznam(TH002.CisloFirmy);
    } catch (const db::DbError& e) {
        HlasChybu(QStringLiteral("H003"), QString(), QStringLiteral("TFormF01.FormCreate"),
                  txtF01("Nelze otevřít seznam firem"), e.text());
    } catch (const std::exception& e) {
        HlasChybu(QStringLiteral("H003"), QString(), QStringLiteral("TFormF01.FormCreate"),
                  txtF01("Nelze otevřít seznam firem"), QString::fromUtf8(e.what()));
    }
    nastavTlacitka();
    PageControl1->setCurrentIndex(0);
    EditHledej->clear();
    EditHledej->setFocus();
}

TFormF01::~TFormF01() = default;

void TFormF01::postavSeznam(QWidget* strana)
{
    auto* l = new QVBoxLayout(strana);
    auto* radek = new QHBoxLayout;
    auto* popis = new QLabel(txtF01("Název firmy"), strana);
    EditHledej = new QLineEdit(strana);
    EditHledej->setObjectName(QStringLiteral("EditHledej"));
    popis->setBuddy(EditHledej);
    CheckBoxNazev = new QCheckBox(txtF01("Podle názvu"), strana);
    CheckBoxNazev->setObjectName(QStringLiteral("CheckBoxNazev"));
    radek->addWidget(popis);
    radek->addWidget(EditHledej, 1);
    radek->addWidget(CheckBoxNazev);
    l->addLayout(radek);
    DBGrid1 = new QTableWidget(strana);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setColumnCount(int(std::size(seznamF01)));
    QStringList titulky;
    for (const auto& s : seznamF01) titulky << txtF01(s.titulek);
    DBGrid1->setHorizontalHeaderLabels(titulky);
    DBGrid1->horizontalHeader()->setStyleSheet(kBarvaTitulkuF01);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->setDefaultSectionSize(20);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->setColumnWidth(kNazevF01, 260);
    l->addWidget(DBGrid1, 1);
    EditHledej->installEventFilter(this);
    DBGrid1->installEventFilter(this);
    connect(EditHledej, &QLineEdit::textChanged, this, [this](const QString& t) { Hledej(t); });
    connect(CheckBoxNazev, &QCheckBox::toggled, this, [this] {
        // The current firm is remembered by number, so the reordered grid returns to it. With no
        // current firm, -1 matches nothing and the first row is taken.
        const TFirma* f = aktualni();
        naplnMrizku(f ? f->cislo : -1);
    });
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this] {
        // During an entry or correction the user can still move in the list; showing another firm
        // then would overwrite what is being typed.
        if (rezim_ != Rezim::Prohlizeni) return;
        if (const TFirma* f = aktualni()) zobraz(*f);
    });
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { PageControl1->setCurrentIndex(1); });
}

void TFormF01::postavDetail(QWidget* strana)
{
    auto* g = new QGridLayout(strana);
    auto* cislo = new QLabel(txtF01("Číslo firmy"), strana);
    LabelCislo = new QLabel(strana);
    LabelCislo->setObjectName(QStringLiteral("LabelCislo"));
    g->addWidget(cislo, 0, 0);
    g->addWidget(LabelCislo, 0, 1);
    int r = 1, c = 0;
    for (const PoleDetailu& p : detailF01) {
        const QString n = QLatin1String(p.pole);
        auto* e = new QLineEdit(strana);
        e->setObjectName(n);
        // The length limit comes from the service, and btnAresClick later reads it back from the
        // field to cut register texts.
        e->setMaxLength(TSluzbaFirem::DelkaPole(n));
        e->installEventFilter(this);
        pole[n] = e;
        if (*p.popis) {
            // A label opens a new line; an unlabelled field stands beside the one before it.
            ++r;
            c = 0;
            auto* l = new QLabel(txtF01(p.popis), strana);
            l->setBuddy(e);
            g->addWidget(l, r, 0);
        }
        // Column 0 belongs to the label. MISTO opens a line and takes column 1, then the
        // unlabelled PSC takes column 2 of the same line; the next label sets c back to 0.
        g->addWidget(e, r, 1 + c++);
    }
    ++r;
    g->addWidget(new QLabel(txtF01("(N-neplátce  M-měsíční  Q-čtvrtletní)"), strana), r++, 1, 1, 2);
    // The VAT rounding is kept but not shown.
    pole[QStringLiteral("ZAOKDPH")]->hide();
    // The label was not kept in a member, so it is found by the field it is buddy to. The hidden
    // field stays in pole, which lets the stored rounding pass through zobraz and prevezmi
    // unchanged.
    for (QLabel* l : strana->findChildren<QLabel*>())
        if (l->buddy() == pole[QStringLiteral("ZAOKDPH")]) l->hide();

    // Builds one picture line: preview, load button and remove button. The members are passed by
    // reference and get their widgets here, so names and signals can be set only after the call; r
    // is captured by reference too and moves on one line with each call.
    const auto obrazek = [&](const char* popis, QLabel*& nahled, QPushButton*& nacist, const char* textNacist,
                             QPushButton*& odstranit, const char* jmeno) {
        g->addWidget(new QLabel(txtF01(popis), strana), r, 0);
        nahled = new QLabel(strana);
        nahled->setObjectName(QLatin1String(jmeno));
        nahled->setFixedSize(160, 60);
        nahled->setFrameShape(QFrame::Box);
        nahled->setScaledContents(true);
        g->addWidget(nahled, r, 1);
        nacist = new QPushButton(txtF01(textNacist), strana);
        odstranit = new QPushButton(txtF01("Odstranit"), strana);
        nacist->setAutoDefault(false);
        odstranit->setAutoDefault(false);
        g->addWidget(nacist, r, 2);
        g->addWidget(odstranit, r, 3);
        ++r;
    };
    obrazek("Firemní logo pro tisk:", ImageLogo, btnLogo, "Načíst LOGO", btnLogoOdstranit, "ImageLogo");
    obrazek("Firemní razítko pro tisk:", ImageRazitko, btnRazitko, "Načíst razítko", btnRazitkoOdstranit, "ImageRazitko");
    btnLogo->setObjectName(QStringLiteral("btnLogo"));
    btnLogoOdstranit->setObjectName(QStringLiteral("btnLogoOdstranit"));
    btnRazitko->setObjectName(QStringLiteral("btnRazitko"));
    btnRazitkoOdstranit->setObjectName(QStringLiteral("btnRazitkoOdstranit"));
    g->addWidget(new QLabel(txtF01("Barva panelu"), strana), r, 0);
    btnBarva = new QPushButton(QStringLiteral("..."), strana);
    btnBarva->setObjectName(QStringLiteral("btnBarva"));
    btnBarva->setAutoDefault(false);
    PanelUkazka = new QLabel(txtF01("Ukázka"), strana);
    PanelUkazka->setObjectName(QStringLiteral("PanelUkazka"));
    // A label does not fill its background by default, so the colour that ukazBarvu puts in the
    // palette would not be seen.
    PanelUkazka->setAutoFillBackground(true);
    PanelUkazka->setAlignment(Qt::AlignCenter);
    g->addWidget(btnBarva, r, 1);
    g->addWidget(PanelUkazka, r, 2);
    g->setRowStretch(r + 1, 1);
    connect(btnLogo, &QPushButton::clicked, this, [this] { btnLogoClick(true); });
    connect(btnRazitko, &QPushButton::clicked, this, [this] { btnLogoClick(false); });
    connect(btnLogoOdstranit, &QPushButton::clicked, this, [this] { OdstranObrazek(true); });
    connect(btnRazitkoOdstranit, &QPushButton::clicked, this, [this] { OdstranObrazek(false); });
    connect(btnBarva, &QPushButton::clicked, this, [this] { btnBarvaClick(); });
}

// Replaces firmy_, which makes any pointer from aktualni() invalid; callers pass or keep the
// firm's number instead. If the service throws, the old list and grid stay as they were.
void TFormF01::nactiSeznam(int naCislo)
{
    firmy_ = sluzba_.Seznam();
    naplnMrizku(naCislo);
}

void TFormF01::naplnMrizku(int naCislo)
{
    // Sorting works on a copy, so firmy_ keeps the order in which the service returned it. The
    // sort is stable: firms of equal name stay in that order among themselves.
    QList<TFirma> poradi = firmy_;
    if (CheckBoxNazev && CheckBoxNazev->isChecked())
        std::stable_sort(poradi.begin(), poradi.end(), [](const TFirma& a, const TFirma& b) {
            return QString::localeAwareCompare(a.text("NAZEV"), b.text("NAZEV")) < 0;
        });
    // Removing and adding rows would otherwise report changes of the current cell and show firms
    // halfway through the fill. As the signal is blocked, the current firm is shown explicitly at
    // the end.
    const QSignalBlocker blok(DBGrid1);
    DBGrid1->setRowCount(0);
    // The first row is the fallback when naCislo is not in the list, as after a deletion, which
    // passes -1; an empty list leaves no row to select.
    int radek = poradi.isEmpty() ? -1 : 0;
    for (const TFirma& f : poradi) {
        const int r = DBGrid1->rowCount();
        DBGrid1->insertRow(r);
        for (int c = 0; c < int(std::size(seznamF01)); ++c) {
            const QString t = seznamF01[c].pole ? f.text(seznamF01[c].pole) : QString::number(f.cislo);
            auto* item = new QTableWidgetItem(t);
            if (c == kCisloF01) item->setData(Qt::UserRole, f.cislo);
            if (c == kNazevF01) item->setBackground(QColor(255, 251, 240));   // cream
            DBGrid1->setItem(r, c, item);
        }
        if (f.cislo == naCislo) radek = r;
    }
    if (radek >= 0) DBGrid1->setCurrentCell(radek, kNazevF01);
    // A list read again keeps the search the user typed.
    if (EditHledej && !EditHledej->text().trimmed().isEmpty()) Hledej(EditHledej->text());
    if (rezim_ == Rezim::Prohlizeni) {
        if (const TFirma* f = aktualni()) zobraz(*f);
    }
}

// Goes from the row to the firm by its number, because the grid may be sorted by name while firmy_
// is not. Null when there is no current row. The pointer leads into firmy_ and lasts until the
// list is read again.
const TFirma* TFormF01::aktualni() const
{
    const int r = DBGrid1 ? DBGrid1->currentRow() : -1;
    if (r < 0 || !DBGrid1->item(r, kCisloF01)) return nullptr;
    const int cislo = DBGrid1->item(r, kCisloF01)->data(Qt::UserRole).toInt();
    for (const TFirma& f : firmy_)
        if (f.cislo == cislo) return &f;
    return nullptr;
}

// Discards the former working copy and takes a new one, including the parts that have no text
// field: number, pictures and colour. Cancelling an edit relies on this to bring back the values
// from the list.
void TFormF01::zobraz(const TFirma& f)
{
    upravovana_ = f;
    LabelCislo->setText(QString::number(f.cislo));
    for (auto it = pole.begin(); it != pole.end(); ++it) it.value()->setText(f.pole.value(it.key()));
    ukazObrazky();
    ukazBarvu(f.barva);
}

// Lays the field texts over f and leaves its other parts alone, so f must start as a copy of
// upravovana_.
void TFormF01::prevezmi(TFirma& f) const
{
    for (auto it = pole.begin(); it != pole.end(); ++it) {
        QString t = it.value()->text().trimmed();
        // Upper case is applied again here because a text set by the program, as in btnAresClick,
        // has not passed through opustPole.
        if (TSluzbaFirem::VelkymiPismeny(it.key())) t = t.toUpper();
        f.pole[it.key()] = t;
    }
}

void TFormF01::ukazObrazky()
{
    const auto ukaz = [](QLabel* l, const QByteArray& b) {
        QPixmap p;
        // Empty or unreadable data leaves the pixmap null, which clears the preview of the firm
        // shown before.
        if (!b.isEmpty()) p.loadFromData(b);
        l->setPixmap(p);
    };
    ukaz(ImageLogo, upravovana_.logo);
    ukaz(ImageRazitko, upravovana_.razitko);
}

void TFormF01::ukazBarvu(int barva)
{
    QPalette p = PanelUkazka->palette();
    p.setColor(QPalette::Window, barvaF01(barva != 0 ? barva : kVychoziBarvaF01));
    PanelUkazka->setPalette(p);
}

void TFormF01::nastavTlacitka()
{
    const bool upravy = rezim_ != Rezim::Prohlizeni;
    btnNova->setEnabled(!upravy);
    btnOpravit->setEnabled(!upravy);
    btnUlozit->setEnabled(upravy);
    // Enabled in every mode because the button has two jobs: it drops an open entry, and in
    // browsing it deletes the current firm.
    btnZrusit->setEnabled(true);
    btnBarva->setEnabled(upravy);
    // Read-only fields can still take the focus, so Enter walks them in browsing as well. The
    // picture buttons are not switched here; their handlers refuse with a message instead.
    for (QLineEdit* e : std::as_const(pole)) e->setReadOnly(!upravy);
}

// A short number jumps to a firm without hiding others, another text filters the rows by name or
// ICO, and an empty text shows the whole list.
void TFormF01::Hledej(const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    const int cislo = t.toInt(&ok);
    // The range separates a firm number from a piece of an ICO: "25" goes to firm 25, while "2512"
    // shows the firms with 2512 in their ICO or name.
    const bool naCislo = ok && cislo >= 1 && cislo <= 999;
    for (int r = 0; r < DBGrid1->rowCount(); ++r) {
        bool vidi = true;
        if (!t.isEmpty() && !naCislo) {
            const QString nazev = DBGrid1->item(r, kNazevF01)->text().toUpper();
            const int c = DBGrid1->item(r, kCisloF01)->data(Qt::UserRole).toInt();
            QString ico;
            for (const TFirma& f : std::as_const(firmy_))
                if (f.cislo == c) ico = f.text("ICO");
            // Names are compared without regard to case by raising both sides; ICO is compared as
            // typed.
            vidi = nazev.contains(t.toUpper()) || ico.contains(t);
        }
        DBGrid1->setRowHidden(r, !vidi);
    }
    // When no firm has the number, the current row stays where it is.
    if (naCislo) {
        for (int r = 0; r < DBGrid1->rowCount(); ++r)
            if (DBGrid1->item(r, kCisloF01)->data(Qt::UserRole).toInt() == cislo) {
                DBGrid1->setCurrentCell(r, kNazevF01);
                return;
            }
        return;
    }
    // The current row stays on a firm that is shown.
    const int r = DBGrid1->currentRow();
    // Without this, a filter could leave the detail page on a firm that is no longer visible.
    // Moving the cell also shows the new firm, through the grid's signal, when the window is
    // browsing.
    if (r < 0 || DBGrid1->isRowHidden(r)) {
        for (int i = 0; i < DBGrid1->rowCount(); ++i)
            if (!DBGrid1->isRowHidden(i)) {
                DBGrid1->setCurrentCell(i, kNazevF01);
                break;
            }
    }
}

void TFormF01::btnNovaClick()
{
    // The mode goes first because nastavTlacitka reads it to unlock the fields.
    rezim_ = Rezim::Nova;
    nastavTlacitka();
    PageControl1->setCurrentIndex(1);
    QList<int> obsazena;
    // The numbers already in use are handed to the service, which prepares the new firm from them.
    for (const TFirma& f : std::as_const(firmy_)) obsazena << f.cislo;
    zobraz(TSluzbaFirem::NovaFirma(obsazena, programtime::today()));
    pole[QStringLiteral("NAZEV")]->setFocus();
}

void TFormF01::btnOpravitClick()
{
    const TFirma* f = aktualni();
    if (!f) return;
    rezim_ = Rezim::Oprava;
    nastavTlacitka();
    PageControl1->setCurrentIndex(1);
    // Takes a new copy from the list, so a correction starts from the values last read and not
    // from anything left in the fields.
    zobraz(*f);
    pole[QStringLiteral("NAZEV")]->setFocus();
}

// Works on a copy, so after a failed check or write upravovana_ and the mode are unchanged and the
// user can go on and save again.
void TFormF01::btnUlozitClick()
{
    if (rezim_ == Rezim::Prohlizeni) return;
    TFirma f = upravovana_;
    prevezmi(f);
    const bool nova = rezim_ == Rezim::Nova;
    // What was typed wrong is shown at its field, before any write.
    QList<int> obsazena;
    // Only a new firm is checked with the taken numbers; the number of a corrected firm is in
    // firmy_ already.
    if (nova)
        for (const TFirma& x : std::as_const(firmy_)) obsazena << x.cislo;
    QString sloupec;
    const QString zprava = TSluzbaFirem::Kontrola(f, nova, obsazena, &sloupec);
    if (!zprava.isEmpty()) {
        // The service names the column at fault. When it has no field on the form, just the
        // message appears.
        if (QLineEdit* e = pole.value(sloupec)) {
            PageControl1->setCurrentIndex(1);
            e->setFocus();
            e->selectAll();
        }
        ui::ShowMessage(zprava);
        return;
    }
    const TVysledekUkonu v = sluzba_.Zapis(f, nova);
    if (!v) {
        // The entry stays open for the user to put right.
        ui::ShowMessage(v.zprava);
        return;
    }
    // The mode must change before the list is read, since naplnMrizku shows the current firm only
    // in browsing. It also holds if that reading fails: the write has already succeeded, and the
    // failure is merely reported.
    rezim_ = Rezim::Prohlizeni;
    // The firm open now takes its new identity at once: the next print
    // carries it without a restart.
    if (f.cislo == TH002.CisloFirmy && FormH02) FormH02->ObnovFirmu();
    try {
        nactiSeznam(f.cislo);
    } catch (const std::exception& e) {
        HlasChybu(QStringLiteral("H003"), QString(), QStringLiteral("TFormF01.btnUlozitClick"),
                  txtF01("Nelze otevřít seznam firem"), QString::fromUtf8(e.what()));
    }
    nastavTlacitka();
    pole[QStringLiteral("NAZEV")]->setFocus();
}

void TFormF01::btnZrusitClick()
{
    if (rezim_ != Rezim::Prohlizeni) {
        // The entry or correction is dropped.
        rezim_ = Rezim::Prohlizeni;
        nastavTlacitka();
        // Showing the current firm replaces the working copy, so loaded pictures and a chosen
        // colour are dropped along with the typed texts.
        if (const TFirma* f = aktualni()) zobraz(*f);
    } else if (const TFirma* f = aktualni()) {
        // The number is copied out because reading the list again below invalidates f.
        const int cislo = f->cislo;
        // A non-empty text is the reason why this firm may not be deleted; it is shown in place of
        // the question.
        const QString duvod = TSluzbaFirem::DuvodNezrusit(cislo, TH002.CisloFirmy);
        if (!duvod.isEmpty()) {
            ui::ShowMessage(duvod);
        } else if (ui::Question(txtF01("Zrušit firmu ?"))) {
            const TVysledekUkonu v = sluzba_.Zrus(cislo, TH002.CisloFirmy);
            if (!v) ui::ShowMessage(v.zprava);
            try {
                // The list is read again even when the deletion failed, and -1 puts the grid on
                // its first row.
                nactiSeznam(-1);
            } catch (const std::exception& e) {
                HlasChybu(QStringLiteral("H003"), QString(), QStringLiteral("TFormF01.btnZrusitClick"),
                          txtF01("Nelze otevřít seznam firem"), QString::fromUtf8(e.what()));
            }
        }
    }
    if (PageControl1->currentIndex() == 1) pole[QStringLiteral("NAZEV")]->setFocus();
    else DBGrid1->setFocus();
}

// Checks the mode itself, although btnLogoClick has done so, because it changes the working copy
// and can be called with a file name directly.
void TFormF01::NactiObrazek(bool logo, const QString& soubor)
{
    if (rezim_ == Rezim::Prohlizeni) {
        ui::ShowMessage(txtF01("Nelze načíst obrázek - režim prohlížení údajů !"));
        return;
    }
    // An empty name means that no file was chosen, so the present picture stays.
    if (soubor.isEmpty()) return;
    QByteArray b;
    QString zprava;
    // The file is read into a local buffer, and the working copy takes it only on success. The
    // firm itself changes when it is saved.
    if (!TSluzbaFirem::NactiObrazek(soubor, b, zprava)) {
        ui::ShowMessage(zprava);
        return;
    }
    (logo ? upravovana_.logo : upravovana_.razitko) = b;
    ukazObrazky();
}

void TFormF01::btnLogoClick(bool logo)
{
    // Asked before the file dialog, so the user does not pick a file only to be refused.
    if (rezim_ == Rezim::Prohlizeni) {
        ui::ShowMessage(txtF01("Nelze načíst obrázek - režim prohlížení údajů !"));
        return;
    }
    const QString soubor = ui::ChooseFile(
        logo ? txtF01("Načíst LOGO pro tiskové sestavy") : txtF01("Načíst razítko pro tisk dokladů"),
        FormH02 ? FormH02->programDir : QString(), txtF01("Obrázky JPEG (*.jpg);;Obrázky bitmap (*.bmp)"));
    NactiObrazek(logo, soubor);
}

void TFormF01::OdstranObrazek(bool logo)
{
    if (rezim_ == Rezim::Prohlizeni) {
        ui::ShowMessage(txtF01("Nelze smazat obrázek - režim prohlížení údajů !"));
        return;
    }
    (logo ? upravovana_.logo : upravovana_.razitko).clear();
    ukazObrazky();
}

void TFormF01::btnBarvaClick()
{
    if (rezim_ == Rezim::Prohlizeni) return;
    QColorDialog d(barvaF01(upravovana_.barva != 0 ? upravovana_.barva : kVychoziBarvaF01), this);
    if (SpustDialog(d) != QDialog::Accepted) return;
    // The selected colour may be invalid even though the dialog was accepted; the colour last
    // current in it is used then. Like the pictures, it waits in the working copy for saving.
    upravovana_.barva = HodnotaBarvy(d.selectedColor().isValid() ? d.selectedColor() : d.currentColor());
    ukazBarvu(upravovana_.barva);
}

// Puts a field's text into its final form when the user leaves it, by Enter or by a change of
// focus. In browsing it does nothing, so merely passing through a firm's fields never alters them.
void TFormF01::opustPole(const QString& nazev)
{
    if (rezim_ == Rezim::Prohlizeni) return;
    QLineEdit* e = pole.value(nazev);
    if (!e) return;
    if (nazev == QLatin1String("PLATCEDPH")) {
        e->setText(TSluzbaFirem::PlatceDph(e->text()));
    } else if (nazev == QLatin1String("PERIODAKH")) {
        // A period that is none of N, M, Q is dropped; the payer status it
        // stands beside stays as typed.
        const QString t = e->text().trimmed().toUpper();
        // PlatceDph serves as the test here: a text that it would change is not a valid period.
        // The text is trimmed and raised first, so "m" is kept as "M".
        if (!t.isEmpty() && TSluzbaFirem::PlatceDph(t) != t) e->clear();
        else e->setText(t);
    } else if (TSluzbaFirem::VelkymiPismeny(nazev)) {
        e->setText(e->text().toUpper());
    }
}

// Watches the search box, the grid and the detail fields. Returning true swallows a key before the
// widget or the dialog sees it.
bool TFormF01::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusOut) {
        // The lookup by name tells a detail field from the search box, which is a line edit under
        // the same filter. The event still goes on, as the field needs it for its own handling of
        // lost focus.
        if (auto* le = qobject_cast<QLineEdit*>(o); le && pole.value(le->objectName()) == le) opustPole(le->objectName());
        return QDialog::eventFilter(o, e);
    }
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (o == EditHledej) {
        if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
            int r = DBGrid1->currentRow();
            const int krok = k->key() == Qt::Key_Up ? -1 : 1;
            // Arrows move the grid's row while the focus stays in the search box, stepping over
            // rows hidden by the filter. With rows 3 and 4 hidden, Down on row 2 goes to row 5. At
            // the end of the list the key is swallowed with no move.
            for (int i = r + krok; i >= 0 && i < DBGrid1->rowCount(); i += krok)
                if (!DBGrid1->isRowHidden(i)) {
                    DBGrid1->setCurrentCell(i, kNazevF01);
                    break;
                }
            return true;
        }
        if (enter) {
            PageControl1->setCurrentIndex(1);
            return true;
        }
        // Clears the search, which shows the rows again through Hledej; passed on, Escape would
        // close the dialog.
        if (k->key() == Qt::Key_Escape) {
            EditHledej->clear();
            return true;
        }
        return false;
    }
    if (o == DBGrid1 && enter) {
        PageControl1->setCurrentIndex(1);
        return true;
    }
    if (auto* le = qobject_cast<QLineEdit*>(o); le && pole.value(le->objectName()) == le) {
        if (enter) {
            // The text is put in order before the focus moves on to the next field.
            opustPole(le->objectName());
            focusNextChild();
            return true;
        }
        // In browsing Escape returns to the list. During an entry it is swallowed without effect,
        // as the dialog would otherwise close and lose what was typed.
        if (k->key() == Qt::Key_Escape) {
            if (rezim_ == Rezim::Prohlizeni) {
                PageControl1->setCurrentIndex(0);
                DBGrid1->setFocus();
            }
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// The firm's name, seat, IDs and registration from the business register.
void TFormF01::btnAresClick()
{
    const QString ico = pole.value(QStringLiteral("ICO")) ? pole.value(QStringLiteral("ICO"))->text().trimmed() : QString();
    if (ico.isEmpty()) {
        ui::ShowMessage(txtF01("Není zadáno IČO subjektu !"));
        return;
    }
    // The save button is enabled exactly in an entry or correction, so its state stands for the
    // mode. In browsing the register extract can be viewed, but nothing is taken over.
    const bool upravy = btnUlozit->isEnabled();
    registr::VypisRegistru v;
    if (UkazVypisRegistru(this, ico, QString(), QString(), upravy, v) && upravy) {
        // Fills just the form's fields, cut to their length; the firm is stored when the user
        // saves. The values pass the same checks there as typed ones.
        auto nastav = [this](const char* j, const QString& h) {
            if (QLineEdit* e = pole.value(QLatin1String(j))) {
                e->setText(e->maxLength() > 0 ? h.left(e->maxLength()) : h);
                e->setModified(true);
            }
        };
        nastav("NAZEV", v.Nazev1);
        nastav("ULICE", v.Ulice);
        nastav("MISTO", v.Misto);
        nastav("PSC", v.PSC);
        nastav("ICO", v.ICO);
        nastav("DIC", v.DIC);
        if (v.zapsanoOR) {
            QString ov = v.RegOV;
            // "C 1234" is read as section C, insert 1234
            if (ov.indexOf(QLatin1Char(' ')) == 1)
                ov = txtF01("oddíl ") + ov.left(1) + txtF01(", vložka ") + ov.mid(2);
            nastav("ZAPISOR1", v.RegZapis + QStringLiteral(", ") + ov);
        } else if (v.zivnostUrad) {
            nastav("ZAPISOR1", txtF01("Registrace u ŽÚ - ") + v.NazZU);
        }
    }
    if (QLineEdit* e = pole.value(QStringLiteral("NAZEV"))) e->setFocus();
}

#include "stock/ceniky/forms35.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "books/dotazyoknem.h"
#include "books/formc01.h"
#include "books/seznamknihy.h"
#include "books/vyber.h"
#include "platform/db/database.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/secrets.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/statusbar.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"
#include "platform/sftp.h"
#include "shared/context/globaly.h"
#include "stock/ceniky/behyceniku.h"
#include "stock/ceniky/definiceceniku.h"
#include "stock/ceniky/formse3.h"
#include "stock/ceniky/sluzbaceniku.h"

namespace cen = stock::ceniky;

namespace {

db::Database& databaze() { return DataModule1->pFIBDBData; }

QString text(const MemTable& t, const char* pole)
{
    return t.isActive() && !t.IsEmpty() && t.hasField(QLatin1String(pole)) ? t.FieldByName(QLatin1String(pole)).AsString() : QString();
}

int cislo(const MemTable& t, const char* pole)
{
    return t.isActive() && !t.IsEmpty() && t.hasField(QLatin1String(pole)) ? t.FieldByName(QLatin1String(pole)).AsInteger() : 0;
}

QLabel* popisek(QWidget* rodic, const QString& t)
{
    auto* l = new QLabel(t, rodic);
    return l;
}

QLineEdit* edit(QWidget* rodic, const char* jmeno, bool jenCteni = false)
{
    auto* e = new QLineEdit(rodic);
    e->setObjectName(QLatin1String(jmeno));
    e->setReadOnly(jenCteni);
    return e;
}

QComboBox* seznam(QWidget* rodic, const char* jmeno, const QStringList& polozky)
{
    auto* c = new QComboBox(rodic);
    c->setObjectName(QLatin1String(jmeno));
    c->addItems(polozky);
    return c;
}

} // namespace

// ============================================================================ creation

TFormS35::TFormS35(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormS35"));
    setWindowTitle(QStringLiteral("Ceníky"));
    Tabulka = "S121";
    textZap = QStringLiteral("ceník");
    // The write replaces the document's rows: nothing of the list row is kept
    // to compare with.
    hlidejRadekOpravy = false;
    try {
        db::Transaction tr(databaze());
        db::TransactionGuard g(tr);
        cen::PripravTabulkyCeniku(tr, S121, S122);
        cen::PripravTabulkyDefinice(tr, S125, S126, S129);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS35: ") + QString::fromUtf8(e.what()));
    }
    postavCenik();
    postavStav();
    postavNastaveni();
    postavHistorii();
    CheckBoxAktivni->setChecked(VratParam(TH002.CU, QStringLiteral("S125CBA421")) == QLatin1String("A"));
    CheckBoxEmail->setChecked(VratParam(TH002.CU, QStringLiteral("S125CBA422")) == QLatin1String("A"));
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this](int) {
        if (PageControl1->currentIndex() == StrankaCenik && !bF2 && !bF9) ukazCenik();
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) { NastavTlacitka(); });
    StartProhlizeni();
}

TFormS35::~TFormS35()
{
    ZapisParam(TH002.CU, QStringLiteral("S125CBA421"), CheckBoxAktivni->isChecked() ? QStringLiteral("A") : QStringLiteral("N"));
    ZapisParam(TH002.CU, QStringLiteral("S125CBA422"), CheckBoxEmail->isChecked() ? QStringLiteral("A") : QStringLiteral("N"));
    for (MemTable* t : {&S121, &S122, &S123, &S125, &S126, &S129, &S125L, &S127, &S128}) t->ZrusUdalosti();
}

QTableView* TFormS35::mrizka(QWidget* rodic, const char* jmeno, MemTable& t, MemTableModel*& model)
{
    auto* g = new QTableView(rodic);
    g->setObjectName(QLatin1String(jmeno));
    if (!t.isActive()) t.Open();
    model = new MemTableModel(&t, g);
    model->setReadOnly(true);
    g->setModel(model);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setDefaultSectionSize(20);
    g->installEventFilter(this);
    return g;
}

void TFormS35::navazPole(QLineEdit* e, MemTable& t, const char* pole)
{
    vazby_.push_back({e, &t, QString::fromLatin1(pole)});
    // A field typed during entry goes into its row at once.
    connect(e, &QLineEdit::textEdited, this, [this, e, &t, p = QString::fromLatin1(pole)](const QString& s) {
        if (nacitam_ || !(bF2 || bF9) || !t.isActive() || t.IsEmpty() || !t.hasField(p)) return;
        try {
            if (t.state() == MemTable::State::Browse) t.Edit();
            if (s.trimmed().isEmpty()) t.FieldByName(p).Clear();
            else t.FieldByName(p).setAsString(s);
        } catch (const std::exception&) {
            // a text that is no value of the field (letters in a number) is left out
        }
        (void)e;
    });
}

void TFormS35::ukazPole()
{
    nacitam_ = true;
    for (const Vazba& v : vazby_) {
        QString s = text(*v.tabulka, v.pole.toLatin1().constData());
        if (v.tabulka->isActive() && !v.tabulka->IsEmpty() && v.tabulka->hasField(v.pole)) {
            const MemField f = v.tabulka->FieldByName(v.pole);
            if (f.type() == MemFieldType::DateTime && !f.isNull()) s = f.AsDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
            else if (f.type() == MemFieldType::Date && !f.isNull()) s = f.AsDate().toString(QStringLiteral("d.M.yyyy"));
        }
        v.edit->setText(s);
    }
    nacitam_ = false;
}

void TFormS35::prevezmiPole()
{
    for (MemTable* t : {&S121, &S125, &S122, &S126, &S129}) {
        if (t->isActive() && t->state() != MemTable::State::Browse) {
            try {
                t->Post();
            } catch (const std::exception& e) {
                ZapisLog(QString::fromUtf8(e.what()));
            }
        }
    }
}

void TFormS35::postavCenik()
{
    auto* l = new QVBoxLayout(TabList2);
    auto* hlava = new QWidget(TabList2);
    auto* g = new QGridLayout(hlava);
    DBEditEvidCis = edit(hlava, "DBEditEvidCis", true);
    DBEditDatum = edit(hlava, "DBEditDatum");
    DBEditNazevDO = edit(hlava, "DBEditNazevDO");
    ComboBoxTyp = seznam(hlava, "ComboBoxTyp", cen::TypyCeniku());
    ComboBoxZdroj = seznam(hlava, "ComboBoxZdroj", cen::ZdrojeCeniku());
    DBEditNazevS = edit(hlava, "DBEditNazevS");
    DBEditMena = edit(hlava, "DBEditMena", true);
    DBEditUzivatel = edit(hlava, "DBEditUzivatel", true);
    DBEditDatZapis = edit(hlava, "DBEditDatZapis", true);
    btnImpCenik = new QPushButton(QStringLiteral("Import ceníku"), hlava);
    btnImpCenik->setObjectName(QStringLiteral("btnImpCenik"));
    CheckBoxUlozit = new QCheckBox(QStringLiteral("Uložit ceník"), hlava);
    CheckBoxUlozit->setObjectName(QStringLiteral("CheckBoxUlozit"));
    DBMemoPoznamka = new QPlainTextEdit(hlava);
    DBMemoPoznamka->setObjectName(QStringLiteral("DBMemoPoznamka"));
    DBMemoPoznamka->setMaximumHeight(50);
    int r = 0;
    g->addWidget(popisek(hlava, QStringLiteral("Evidenční číslo")), r, 0);
    g->addWidget(DBEditEvidCis, r, 1);
    g->addWidget(popisek(hlava, QStringLiteral("Datum ceníku")), r, 2);
    g->addWidget(DBEditDatum, r++, 3);
    g->addWidget(popisek(hlava, QStringLiteral("Dodavatel")), r, 0);
    g->addWidget(DBEditNazevDO, r, 1);
    g->addWidget(popisek(hlava, QStringLiteral("Měna ceníku")), r, 2);
    g->addWidget(DBEditMena, r++, 3);
    g->addWidget(popisek(hlava, QStringLiteral("Typ ceníku")), r, 0);
    g->addWidget(ComboBoxTyp, r, 1);
    g->addWidget(popisek(hlava, QStringLiteral("Zdroj ceníku")), r, 2);
    g->addWidget(ComboBoxZdroj, r++, 3);
    g->addWidget(popisek(hlava, QStringLiteral("Název souboru")), r, 0);
    g->addWidget(DBEditNazevS, r, 1);
    g->addWidget(btnImpCenik, r, 2);
    g->addWidget(CheckBoxUlozit, r++, 3);
    g->addWidget(popisek(hlava, QStringLiteral("Zpracoval")), r, 0);
    g->addWidget(DBEditUzivatel, r, 1);
    g->addWidget(DBEditDatZapis, r++, 2);
    g->addWidget(popisek(hlava, QStringLiteral("Poznámka")), r, 0);
    g->addWidget(DBMemoPoznamka, r++, 1, 1, 3);
    l->addWidget(hlava);
    auto* pol = new QTabWidget(TabList2);
    pol->setObjectName(QStringLiteral("PageControlCenik"));
    DBGridS122 = mrizka(pol, "DBGridS122", S122, modelS122_);
    pol->addTab(DBGridS122, QStringLiteral("Položky"));
    l->addWidget(pol, 1);

    navazPole(DBEditEvidCis, S121, "EVIDCIS");
    navazPole(DBEditDatum, S121, "DATUM");
    navazPole(DBEditNazevDO, S121, "NAZEVDO");
    navazPole(DBEditNazevS, S121, "NAZEVS");
    navazPole(DBEditMena, S121, "MENA");
    navazPole(DBEditUzivatel, S121, "UZIVATEL");
    navazPole(DBEditDatZapis, S121, "DATZAPIS");
    connect(DBEditNazevDO, &QLineEdit::editingFinished, this, [this] {
        if ((bF2 || bF9) && !naNastaveni()) dodavatelZAdresare(S121, DBEditNazevDO);
    });
    connect(btnImpCenik, &QPushButton::clicked, this, [this] { btnImpCenikClick(); });
    for (QLineEdit* e : {DBEditEvidCis, DBEditDatum, DBEditNazevDO, DBEditNazevS})
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
}

void TFormS35::postavStav()
{
    auto* w = new QWidget(PageControl1);
    auto* l = new QVBoxLayout(w);
    DBGridS123 = mrizka(w, "DBGridS123", S123, modelS123_);
    l->addWidget(DBGridS123);
    PageControl1->addTab(w, QStringLiteral("Aktuální stav"));
}

void TFormS35::postavNastaveni()
{
    auto* w = new QWidget(PageControl1);
    auto* hl = new QHBoxLayout(w);
    auto* vlevo = new QWidget(w);
    auto* lv = new QVBoxLayout(vlevo);
    CheckBoxEmail = new QCheckBox(QStringLiteral("Ceníky s e-mail zdrojem "), vlevo);
    CheckBoxEmail->setObjectName(QStringLiteral("CheckBoxEmail"));
    CheckBoxAktivni = new QCheckBox(QStringLiteral("Jen aktivní ceníky"), vlevo);
    CheckBoxAktivni->setObjectName(QStringLiteral("CheckBoxAktivni"));
    lv->addWidget(CheckBoxEmail);
    lv->addWidget(CheckBoxAktivni);
    DBGridS125 = mrizka(vlevo, "DBGridS125", S125L, modelS125L_);
    lv->addWidget(DBGridS125, 1);
    hl->addWidget(vlevo, 1);

    auto* vpravo = new QWidget(w);
    auto* g = new QGridLayout(vpravo);
    DBEditDodavatel = edit(vpravo, "DBEditDodavatel");
    DBEditNazevCeniku = edit(vpravo, "DBEditNazevCeniku");
    DBEditZpus = edit(vpravo, "DBEditZpus");
    ComboBoxTypDef = seznam(vpravo, "ComboBoxTypDef", cen::TypyCeniku());
    ComboBoxZdrojDef = seznam(vpravo, "ComboBoxZdrojDef", cen::ZdrojeCeniku());
    DBEditSoubor = edit(vpravo, "DBEditSoubor");
    DBEditPrip = edit(vpravo, "DBEditPrip");
    DBEditSlozka = edit(vpravo, "DBEditSlozka");
    DBEditMenaDef = edit(vpravo, "DBEditMenaDef");
    DBEditCSVHead = edit(vpravo, "DBEditCSVHead");
    DBEditCSVData = edit(vpravo, "DBEditCSVData");
    DBEditFTPHost = edit(vpravo, "DBEditFTPHost");
    DBEditFTPDir = edit(vpravo, "DBEditFTPDir");
    DBEditFTPUser = edit(vpravo, "DBEditFTPUser");
    // The password is typed masked and never shown back: a stored one shows
    // as a mark only, and leaving the box untouched keeps it.
    EditFTPPass = edit(vpravo, "EditFTPPass");
    EditFTPPass->setEchoMode(QLineEdit::Password);
    DBEditPartyID = edit(vpravo, "DBEditPartyID");
    DBEditHTTPUrl = edit(vpravo, "DBEditHTTPUrl");
    DBEditZpracSoubor = edit(vpravo, "DBEditZpracSoubor", true);
    DBEditZpracDatum = edit(vpravo, "DBEditZpracDatum", true);
    DBEditDatZapisDef = edit(vpravo, "DBEditDatZapisDef", true);
    ComboBoxProtZapis = seznam(vpravo, "ComboBoxProtZapis", cen::HistorieZprac());
    ComboBoxProtZpus = seznam(vpravo, "ComboBoxProtZpus", cen::ProtokolZprac());
    int r = 0;
    auto radek = [&](const QString& t, std::initializer_list<QWidget*> w2) {
        g->addWidget(popisek(vpravo, t), r, 0);
        int c = 1;
        for (QWidget* x : w2) g->addWidget(x, r, c++);
        ++r;
    };
    radek(QStringLiteral("Dodavatel"), {DBEditDodavatel});
    radek(QStringLiteral("Název ceníku"), {DBEditNazevCeniku, popisek(vpravo, QStringLiteral("Stav")), DBEditZpus});
    radek(QStringLiteral("Typ ceníku"), {ComboBoxTypDef, popisek(vpravo, QStringLiteral("Zdroj ceníku")), ComboBoxZdrojDef});
    radek(QStringLiteral("Název souboru"), {DBEditSoubor, popisek(vpravo, QStringLiteral("Typ")), DBEditPrip});
    radek(QStringLiteral("Složka umístění"), {DBEditSlozka});
    radek(QStringLiteral("Měna ceníku"), {DBEditMenaDef, popisek(vpravo, QStringLiteral("Řádek záhlaví")), DBEditCSVHead,
                                           popisek(vpravo, QStringLiteral("1. řádek dat")), DBEditCSVData});
    radek(QStringLiteral("FTP host / dir"), {DBEditFTPHost, DBEditFTPDir});
    radek(QStringLiteral("Login/heslo/ID"), {DBEditFTPUser, EditFTPPass, DBEditPartyID});
    radek(QStringLiteral("URL pro http-get"), {DBEditHTTPUrl});
    radek(QStringLiteral("Zprac. soubor"), {DBEditZpracSoubor});
    radek(QStringLiteral("Dat.stavu/zprac."), {DBEditZpracDatum, DBEditDatZapisDef});
    radek(QStringLiteral("Historie zprac."), {ComboBoxProtZapis, popisek(vpravo, QStringLiteral("Protokol zprac.")), ComboBoxProtZpus});
    PageControlDef = new QTabWidget(vpravo);
    PageControlDef->setObjectName(QStringLiteral("PageControlDef"));
    DBGridS126 = mrizka(PageControlDef, "DBGridS126", S126, modelS126_);
    PageControlDef->addTab(DBGridS126, QStringLiteral("Mapování údajů"));
    DBMemoReqHead = new QPlainTextEdit(PageControlDef);
    DBMemoReqHead->setObjectName(QStringLiteral("DBMemoReqHead"));
    PageControlDef->addTab(DBMemoReqHead, QStringLiteral("Záhlaví dotazu"));
    DBMemoReqLine = new QPlainTextEdit(PageControlDef);
    DBMemoReqLine->setObjectName(QStringLiteral("DBMemoReqLine"));
    PageControlDef->addTab(DBMemoReqLine, QStringLiteral("Položka dotazu"));
    DBGridS129 = mrizka(PageControlDef, "DBGridS129", S129, modelS129_);
    PageControlDef->addTab(DBGridS129, QStringLiteral("Plán zpracování"));
    g->addWidget(PageControlDef, r++, 0, 1, 6);
    auto* tl = new QHBoxLayout();
    auto tlacitko = [&](QPushButton*& b, const char* jmeno, const QString& t) {
        b = new QPushButton(t, vpravo);
        b->setObjectName(QLatin1String(jmeno));
        tl->addWidget(b);
    };
    tlacitko(btnNactiCenik, "btnNactiCenik", QStringLiteral("Načti ceník"));
    tlacitko(btnNactiNabidku, "btnNactiNabidku", QStringLiteral("Načti nabídku"));
    tlacitko(btnNactiStavy, "btnNactiStavy", QStringLiteral("Načti stavy"));
    tlacitko(btnVymazCen, "btnVymazCen", QStringLiteral("Vymaž ceník"));
    tlacitko(btnVymazNab, "btnVymazNab", QStringLiteral("Vymaž nabídku"));
    g->addLayout(tl, r++, 0, 1, 6);
    hl->addWidget(vpravo, 2);
    PageControl1->addTab(w, QStringLiteral("Nastavení"));

    navazPole(DBEditDodavatel, S125, "NAZEVDO");
    navazPole(DBEditNazevCeniku, S125, "NAZEVCENIKU");
    navazPole(DBEditZpus, S125, "ZPUS");
    navazPole(DBEditSoubor, S125, "NAZEVS");
    navazPole(DBEditPrip, S125, "PRIP");
    navazPole(DBEditSlozka, S125, "SLOZKA");
    navazPole(DBEditMenaDef, S125, "MENA");
    navazPole(DBEditCSVHead, S125, "CSV_HEAD");
    navazPole(DBEditCSVData, S125, "CSV_DATA");
    navazPole(DBEditFTPHost, S125, "FTP_HOST");
    navazPole(DBEditFTPDir, S125, "FTP_DDIR");
    navazPole(DBEditFTPUser, S125, "FTP_USER");
    navazPole(DBEditPartyID, S125, "PARTYID");
    navazPole(DBEditHTTPUrl, S125, "HTTP_URL");
    navazPole(DBEditZpracSoubor, S125, "ZPRACSOUBOR");
    navazPole(DBEditZpracDatum, S125, "ZPRACDATUM");
    navazPole(DBEditDatZapisDef, S125, "DATZAPIS");
    connect(EditFTPPass, &QLineEdit::textEdited, this, [this](const QString&) {
        if (bF2 || bF9) hesloZmeneno_ = true;
    });
    connect(DBEditDodavatel, &QLineEdit::editingFinished, this, [this] {
        if ((bF2 || bF9) && naNastaveni()) dodavatelZAdresare(S125, DBEditDodavatel);
    });
    connect(CheckBoxEmail, &QCheckBox::toggled, this, [this](bool) { filtrujDefinice(); });
    connect(CheckBoxAktivni, &QCheckBox::toggled, this, [this](bool) { filtrujDefinice(); });
    connect(modelS125L_, &MemTableModel::currentRowChanged, this, [this](int) {
        if (!bF2 && !bF9 && naNastaveni()) ukazDefinici();
    });
    connect(DBGridS125->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i, const QModelIndex&) {
                if (bF2 || bF9 || !i.isValid()) return;
                S125L.setRecNo(i.row() + 1);
                NastavTlacitka();
                ukazDefinici();
            });
    // A click on a title sorts the list by that column (Ctrl: descending;
    // Shift: added to the order), the titles of the order coloured.
    DBGridS125->horizontalHeader()->setSectionsClickable(true);
    connect(DBGridS125->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sloupec) {
        const QString pole = modelS125L_->fieldName(sloupec);
        if (pole.isEmpty() || bF2 || bF9) return;
        const Qt::KeyboardModifiers m = QApplication::keyboardModifiers();
        PridejTrideni(pole, m & Qt::ShiftModifier, (m & Qt::ControlModifier) ? 1 : 0, smeryDefinic_, trideniDefinic_);
        QStringList klice;
        for (int i = 0; i < trideniDefinic_.size(); ++i)
            klice << trideniDefinic_[i] + (smeryDefinic_.value(i) == 1 ? QStringLiteral(" DESC") : QString());
        const int puvodni = vybranaDefinice();
        S125L.setIndexFieldNames(klice.join(QLatin1Char(';')));
        ObarviTitulky(*modelS125L_, trideniDefinic_.join(QLatin1Char(';')));
        if (puvodni > 0) S125L.Locate(QStringLiteral("CISDEF"), puvodni);
    });
    connect(btnVymazCen, &QPushButton::clicked, this, [this] { btnVymazCenClick(); });
    // All three run the selected definition by its own purpose.
    for (QPushButton* b : {btnNactiCenik, btnNactiNabidku, btnNactiStavy})
        connect(b, &QPushButton::clicked, this, [this] { btnNactiClick(); });
    connect(btnVymazNab, &QPushButton::clicked, this, [this] { btnVymazNabClick(); });
}

void TFormS35::postavHistorii()
{
    auto* w = new QWidget(PageControl1);
    auto* l = new QVBoxLayout(w);
    ComboBoxHistorie = new QComboBox(w);
    ComboBoxHistorie->setObjectName(QStringLiteral("ComboBoxHistorie"));
    l->addWidget(ComboBoxHistorie);
    auto* s = new QSplitter(Qt::Vertical, w);
    DBGridS127 = mrizka(s, "DBGridS127", S127, modelS127_);
    DBGridS128 = mrizka(s, "DBGridS128", S128, modelS128_);
    s->addWidget(DBGridS127);
    s->addWidget(DBGridS128);
    l->addWidget(s, 1);
    PageControl1->addTab(w, QStringLiteral("Historie"));
    connect(ComboBoxHistorie, &QComboBox::currentIndexChanged, this, [this](int) {
        if (historieNaplnena_) otevriHistorii();
    });
    connect(DBGridS127->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i, const QModelIndex&) {
                if (!i.isValid()) return;
                S127.setRecNo(i.row() + 1);
                try {
                    db::Transaction tr(databaze());
                    db::TransactionGuard g(tr);
                    cen::NactiProtokol(tr, cislo(S127, "CISPROT"), S128);
                } catch (const std::exception& e) {
                    ZapisLog(QString::fromUtf8(e.what()));
                }
            });
}

// ============================================================================ pages

bool TFormS35::naNastaveni() const { return PageControl1->currentIndex() == StrankaNastaveni; }

void TFormS35::NastavTlacitka()
{
    const bool prohlizi = !bF2 && !bF9;
    const int stranka = PageControl1->currentIndex();
    // "Vymaž ceník" and "Vymaž nabídku" work on the selected definition's supplier.
    const bool definice = prohlizi && stranka == StrankaNastaveni && S125L.isActive() && !S125L.IsEmpty();
    btnVymazCen->setEnabled(definice);
    // A definition whose source is EDI is run by the EDI exchange, which does
    // not come with this window yet: its runs stay disabled.
    const bool edi = definice && cislo(S125L, "ZDROJ") == 2;
    for (QPushButton* b : {btnNactiCenik, btnNactiNabidku, btnNactiStavy}) {
        b->setEnabled(definice && !edi);
        b->setToolTip(edi ? QStringLiteral("Načtení z EDI bude doplněno v další verzi programu.") : QString());
    }
    btnVymazNab->setEnabled(definice);
    btnImpCenik->setEnabled(!prohlizi && stranka == StrankaCenik);
}

void TFormS35::DetailSetFocus()
{
    switch (PageControl1->currentIndex()) {
    case StrankaCenik:
        if (!bF2 && !bF9) ukazCenik();
        DBEditNazevDO->setFocus();
        break;
    case StrankaStav: otevriStavy(); DBGridS123->setFocus(); break;
    case StrankaNastaveni:
        if (!bF2 && !bF9) otevriDefinice();
        DBGridS125->setFocus();
        break;
    case StrankaHistorie: otevriHistorii(); DBGridS127->setFocus(); break;
    default: break;
    }
    NastavTlacitka();
}

void TFormS35::ukazCenik()
{
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) {
        for (MemTable* t : {&S121, &S122})
            if (t->isActive()) t->EmptyTable();
        ukazPole();
        return;
    }
    try {
        db::Transaction tr(databaze());
        db::TransactionGuard g(tr);
        cen::NactiCenik(tr, pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).toLongLong(), S121, S122);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    const QSignalBlocker b1(ComboBoxTyp), b2(ComboBoxZdroj);
    ComboBoxTyp->setCurrentIndex(qBound(0, cislo(S121, "TYP"), ComboBoxTyp->count() - 1));
    ComboBoxZdroj->setCurrentIndex(qBound(0, cislo(S121, "ZDROJ"), ComboBoxZdroj->count() - 1));
    DBMemoPoznamka->setPlainText(text(S121, "POZNAMKA"));
    ukazPole();
}

void TFormS35::otevriStavy()
{
    try {
        db::Transaction tr(databaze());
        db::TransactionGuard g(tr);
        cen::NactiStavyDodavatelu(tr, S123);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
}

void TFormS35::otevriDefinice()
{
    const int puvodni = vybranaDefinice();
    try {
        db::Transaction tr(databaze());
        db::TransactionGuard g(tr);
        cen::NactiSeznamDefinic(tr, S125L);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    filtrujDefinice();
    if (puvodni > 0) S125L.Locate(QStringLiteral("CISDEF"), puvodni);
    if (!S125L.IsEmpty()) DBGridS125->selectRow(S125L.RecNo() - 1);
    ukazDefinici();
}

void TFormS35::filtrujDefinice()
{
    if (!S125L.isActive()) return;
    const bool aktivni = CheckBoxAktivni->isChecked(), email = CheckBoxEmail->isChecked();
    if (!aktivni && !email) {
        S125L.clearFilter();
    } else {
        S125L.setFilter([aktivni, email](const MemTable& t) {
            return (!aktivni || t.FieldByName(QStringLiteral("ZPUS")).AsInteger() == 1)
                   && (!email || t.FieldByName(QStringLiteral("ZDROJ")).AsInteger() == 0);
        });
    }
    S125L.First();
    NastavTlacitka();
}

int TFormS35::vybranaDefinice() const { return cislo(S125L, "CISDEF"); }

void TFormS35::ukazDefinici()
{
    try {
        db::Transaction tr(databaze());
        db::TransactionGuard g(tr);
        cen::NactiDoTabulek(tr, vybranaDefinice(), S125, S126, S129);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    const QSignalBlocker b1(ComboBoxTypDef), b2(ComboBoxZdrojDef), b3(ComboBoxProtZapis), b4(ComboBoxProtZpus);
    ComboBoxTypDef->setCurrentIndex(qBound(0, cislo(S125, "TYP"), ComboBoxTypDef->count() - 1));
    ComboBoxZdrojDef->setCurrentIndex(qBound(0, cislo(S125, "ZDROJ"), ComboBoxZdrojDef->count() - 1));
    ComboBoxProtZapis->setCurrentIndex(qBound(0, cislo(S125, "PROTZAPIS"), ComboBoxProtZapis->count() - 1));
    ComboBoxProtZpus->setCurrentIndex(qBound(0, cislo(S125, "PROTZPUS"), ComboBoxProtZpus->count() - 1));
    DBMemoReqHead->setPlainText(text(S125, "REQHEAD"));
    DBMemoReqLine->setPlainText(text(S125, "REQLINE"));
    EditFTPPass->clear();
    EditFTPPass->setPlaceholderText(QString());
    hesloZmeneno_ = false;
    ukazPole();
}

void TFormS35::otevriHistorii()
{
    if (!historieNaplnena_) {
        const QSignalBlocker b(ComboBoxHistorie);
        ComboBoxHistorie->clear();
        ComboBoxHistorie->addItem(QStringLiteral("--- všechny ---"));
        try {
            db::Transaction tr(databaze());
            db::TransactionGuard g(tr);
            ComboBoxHistorie->addItems(cen::NazvyCenikuHistorie(tr));
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
        historieNaplnena_ = true;
    }
    const QString nazev = ComboBoxHistorie->currentIndex() > 0 ? ComboBoxHistorie->currentText().trimmed() : QString();
    try {
        db::Transaction tr(databaze());
        db::TransactionGuard g(tr);
        cen::NactiHistorii(tr, nazev, S127);
        cen::NactiProtokol(tr, cislo(S127, "CISPROT"), S128);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
}

// ============================================================================ entry

void TFormS35::StartProhlizeni()
{
    for (QTableView* g : {DBGridS122, DBGridS126, DBGridS129}) {
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    for (MemTableModel* m : {modelS122_, modelS126_, modelS129_}) m->setReadOnly(true);
    for (QComboBox* c : {ComboBoxTyp, ComboBoxZdroj, ComboBoxTypDef, ComboBoxZdrojDef, ComboBoxProtZapis, ComboBoxProtZpus})
        c->setEnabled(false);
    for (const Vazba& v : vazby_) v.edit->setReadOnly(true);
    EditFTPPass->setReadOnly(true);
    for (QPlainTextEdit* m : {DBMemoPoznamka, DBMemoReqHead, DBMemoReqLine}) m->setReadOnly(true);
    CheckBoxUlozit->setEnabled(false);
    DBGridS125->setEnabled(true);
    NastavTlacitka();
    if (naNastaveni()) DBGridS125->setFocus();
}

void TFormS35::StartPorizeni()
{
    for (QTableView* g : {DBGridS122, DBGridS126, DBGridS129}) {
        g->setSelectionBehavior(QAbstractItemView::SelectItems);
        g->setEditTriggers(QAbstractItemView::AllEditTriggers);
    }
    for (MemTableModel* m : {modelS122_, modelS126_, modelS129_}) m->setReadOnly(false);
    if (naNastaveni()) {
        DBGridS125->setEnabled(false);
        if (bF2) {
            cen::NovaDefinice(S125, S126, S129);
            ukazPole();
            EditFTPPass->clear();
            hesloZmeneno_ = false;
            DBMemoReqHead->clear();
            DBMemoReqLine->clear();
        } else {
            ukazDefinici();
            // Nothing to correct: the entry starts a new definition.
            if (S125.IsEmpty()) cen::NovaDefinice(S125, S126, S129);
        }
        // The type and source start on their first entry; history and protocol keep theirs.
        ComboBoxTypDef->setCurrentIndex(bF2 ? 0 : ComboBoxTypDef->currentIndex());
        ComboBoxZdrojDef->setCurrentIndex(bF2 ? 0 : ComboBoxZdrojDef->currentIndex());
        for (QComboBox* c : {ComboBoxTypDef, ComboBoxZdrojDef, ComboBoxProtZapis, ComboBoxProtZpus}) c->setEnabled(true);
        for (const Vazba& v : vazby_)
            if (v.tabulka == &S125) v.edit->setReadOnly(v.edit == DBEditZpracSoubor || v.edit == DBEditZpracDatum || v.edit == DBEditDatZapisDef);
        EditFTPPass->setReadOnly(false);
        DBMemoReqHead->setReadOnly(false);
        DBMemoReqLine->setReadOnly(false);
        S125.Edit();
        DBEditDodavatel->setFocus();
    } else {
        if (bF2) {
            int64_t navrh = 0;
            try {
                db::Transaction tr(databaze());
                db::TransactionGuard g(tr);
                navrh = cen::NavrhCislaCeniku(tr);
            } catch (const std::exception& e) {
                ZapisLog(QString::fromUtf8(e.what()));
            }
            cen::NovyCenik(S121, S122, navrh, TH002.Uzivatel.str().trimmed());
            DBMemoPoznamka->clear();
            souborImportu.clear();
        } else {
            ukazCenik();
            if (S121.IsEmpty()) cen::NovyCenik(S121, S122, 0, TH002.Uzivatel.str().trimmed());
        }
        {
            const QSignalBlocker b1(ComboBoxTyp), b2(ComboBoxZdroj);
            ComboBoxTyp->setCurrentIndex(bF2 ? 0 : ComboBoxTyp->currentIndex());
            ComboBoxZdroj->setCurrentIndex(bF2 ? 0 : ComboBoxZdroj->currentIndex());
        }
        ComboBoxTyp->setEnabled(true);
        ComboBoxZdroj->setEnabled(true);
        for (const Vazba& v : vazby_)
            if (v.tabulka == &S121)
                v.edit->setReadOnly(v.edit == DBEditEvidCis || v.edit == DBEditMena || v.edit == DBEditUzivatel || v.edit == DBEditDatZapis);
        DBMemoPoznamka->setReadOnly(false);
        CheckBoxUlozit->setChecked(false);
        CheckBoxUlozit->setEnabled(true);
        ukazPole();
        S121.Edit();
        DBEditNazevDO->setFocus();
    }
    NastavTlacitka();
}

void TFormS35::dodavatelZAdresare(MemTable& t, QLineEdit* e)
{
    if (!t.isActive() || t.IsEmpty()) return;
    QString napsano = e->text();
    if (napsano.trimmed().isEmpty()) return;
    if (t.state() == MemTable::State::Browse) t.Edit();
    t.FieldByName(QStringLiteral("NAZEVDO")).setAsString(napsano);
    // A name typed with "+" goes to the picker as it is; otherwise the names
    // starting with a short text, or holding a longer one.
    const QString hledany = napsano.startsWith(QLatin1Char('+'))
                                ? (napsano.size() < 3 ? QStringLiteral("$") : QStringLiteral("#")) + napsano.mid(1)
                                : (napsano.size() < 3 ? QStringLiteral("$") : QStringLiteral("#")) + napsano.toUpper();
    uint8_t stav = 9;
    VyberZCiselniku(t, QStringLiteral("NAZEVDO"), QStringLiteral("NAZEV"), QStringLiteral("H031"), hledany, false, stav);
    if (stav < 2) {
        MemTable& vybrany = FormC01().pFIBDataSetC;
        if (t.state() == MemTable::State::Browse) t.Edit();
        if (vybrany.hasField(QStringLiteral("CISLO")))
            t.FieldByName(QStringLiteral("CISDOD")).setAsInteger(vybrany.FieldByName(QStringLiteral("CISLO")).AsInteger());
        if (vybrany.hasField(QStringLiteral("NAZEV")))
            t.FieldByName(QStringLiteral("NAZEVDO")).setAsString(vybrany.FieldByName(QStringLiteral("NAZEV")).AsString());
    }
    nacitam_ = true;
    e->setText(t.FieldByName(QStringLiteral("NAZEVDO")).AsString());
    nacitam_ = false;
}

void TFormS35::pridejRadek(MemTable& t)
{
    if (!(bF2 || bF9)) return;
    prevezmiPole();
    int radek = 0;
    for (t.First(); !t.Eof(); t.Next()) radek = qMax(radek, t.FieldByName(QStringLiteral("RADEK")).AsInteger());
    t.Append();
    t.FieldByName(QStringLiteral("RADEK")).setAsInteger(radek + 1);
    t.Post();
}

bool TFormS35::eventFilter(QObject* o, QEvent* e)
{
    // Insert, or Down on the last line, adds a line to the grid being edited.
    if (e->type() == QEvent::KeyPress && (bF2 || bF9)) {
        auto* k = static_cast<QKeyEvent*>(e);
        const std::pair<QTableView*, MemTable*> mrizky[] = {{DBGridS122, &S122}, {DBGridS126, &S126}, {DBGridS129, &S129}};
        for (const auto& [g, t] : mrizky) {
            if (o != g) continue;
            const bool posledni = !g->currentIndex().isValid() || g->currentIndex().row() >= t->RecordCount() - 1;
            if (k->key() == Qt::Key_Insert || (k->key() == Qt::Key_Down && posledni)) {
                pridejRadek(*t);
                const int sloupec = qMax(0, g->currentIndex().column());
                g->setCurrentIndex(g->model()->index(t->RecordCount() - 1, sloupec));
                return true;
            }
        }
    }
    return TFormH90::eventFilter(o, e);
}

// ============================================================================ writes

void TFormS35::btnZapsatClick(QObject*)
{
    UkonciUpravuBunky();
    prevezmiPole();
    if (naNastaveni()) zapisDefinici();
    else zapisCenik();
}

void TFormS35::zapisCenik()
{
    MemTable& h = S121;
    if (h.state() == MemTable::State::Browse) h.Edit();
    h.FieldByName(QStringLiteral("POZNAMKA")).setAsString(DBMemoPoznamka->toPlainText());
    h.Post();
    const bool nova = bF2;
    cen::TZapisCeniku z;
    z.typ = ComboBoxTyp->currentIndex();
    z.zdroj = ComboBoxZdroj->currentIndex();
    z.prubeh = [](int radek, int celkem) { UkazPrubeh(QStringLiteral("Zápis ceníku %1 / %2").arg(radek).arg(celkem)); };
    // What the write changes in the tables (a new number) goes back with a failure.
    const QByteArray hlava = h.saveData(), radky = S122.saveData();
    int64_t zapsano = 0;
    TUkonKnihy u;
    u.zmena = nova ? QStringLiteral("Nový ceník") : QStringLiteral("Oprava ceníku");
    u.popis = text(h, "NAZEVDO");
    u.rutina = QStringLiteral("TFormS35.ZapisData");
    u.tabulkaChyby = QStringLiteral("S121");
    u.zprava = QStringLiteral("Při zápisu ceníku došlo k chybě !");
    u.kliceChyby = [this] { return text(S121, "EVIDCIS"); };
    u.klicePoPraci = [&zapsano] { return QString::number(zapsano); };
    u.prace = [&](TTransakceKnihy& t) { zapsano = cen::ZapisCenik(t.rok, S121, S122, z); };
    btnZapsat->setEnabled(false);
    if (!ProvedUkon(u)) {
        // The typed document stays as it was, for the user to mend or give up.
        S121.loadData(hlava);
        S122.loadData(radky);
        ukazPole();
        btnZapsat->setEnabled(true);
        return;
    }
    // The copy of the imported file, when asked for.
    if (CheckBoxUlozit->isChecked()) {
        QString duvod;
        cen::UlozSouborCeniku(TS001.CestaCen, souborImportu, text(S121, "NAZEVS"), duvod);
        if (!duvod.isEmpty()) ui::ShowMessage(duvod);
    }
    klic1 = QString::number(zapsano);
    TFormH90::btnZrusitClick(nullptr);
    bF2 = false;
    bF9 = false;
    if (nova) ++PocetVet1;
    OpenDS1();
    try {
        pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {QString::number(zapsano)});
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    PageControl1->setCurrentIndex(StrankaCenik);
    ukazCenik();
    StartProhlizeni();
}

void TFormS35::zapisDefinici()
{
    MemTable& d = S125;
    if (d.state() == MemTable::State::Browse) d.Edit();
    d.FieldByName(QStringLiteral("REQHEAD")).setAsString(DBMemoReqHead->toPlainText());
    d.FieldByName(QStringLiteral("REQLINE")).setAsString(DBMemoReqLine->toPlainText());
    d.Post();
    cen::TZapisDefinice z;
    z.typ = ComboBoxTypDef->currentIndex();
    z.zdroj = ComboBoxZdrojDef->currentIndex();
    z.protZapis = ComboBoxProtZapis->currentIndex();
    z.protZpus = ComboBoxProtZpus->currentIndex();
    if (hesloZmeneno_) z.heslo = EditFTPPass->text();
    const QByteArray puvodni = d.saveData(), mapa = S126.saveData(), plan = S129.saveData();
    int zapsano = 0;
    TUkonKnihy u;
    u.zmena = bF2 ? QStringLiteral("Nové nastavení ceníku") : QStringLiteral("Oprava nastavení ceníku");
    u.popis = text(d, "NAZEVCENIKU");
    u.rutina = QStringLiteral("TFormS35.ZapisData");
    u.tabulkaChyby = QStringLiteral("S121");
    u.zprava = QStringLiteral("Při zápisu ceníku došlo k chybě !");
    u.kliceChyby = [this] { return text(S125, "CISDEF"); };
    u.klicePoPraci = [&zapsano] { return QString::number(zapsano); };
    u.prace = [&](TTransakceKnihy& t) {
        try {
            zapsano = cen::ZapisDefinici(t.rok, S125, S126, S129, z);
        } catch (const secrets::KeyError& e) {
            throw TChybaKnihy(QString::fromUtf8(e.what()), QString::fromUtf8(e.what()));
        }
    };
    btnZapsat->setEnabled(false);
    if (!ProvedUkon(u)) {
        S125.loadData(puvodni);
        S126.loadData(mapa);
        S129.loadData(plan);
        ukazPole();
        btnZapsat->setEnabled(true);
        return;
    }
    TFormH90::btnZrusitClick(nullptr);
    bF2 = false;
    bF9 = false;
    PageControl1->setCurrentIndex(StrankaNastaveni);
    try {
        db::Transaction tr(databaze());
        db::TransactionGuard g(tr);
        cen::NactiSeznamDefinic(tr, S125L);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    filtrujDefinice();
    S125L.Locate(QStringLiteral("CISDEF"), zapsano);
    if (!S125L.IsEmpty()) DBGridS125->selectRow(S125L.RecNo() - 1);
    ukazDefinici();
    StartProhlizeni();
}

void TFormS35::TestZrusit(bool& zrusit)
{
    zrusit = false;
    if (!naNastaveni() || !S125L.isActive() || S125L.IsEmpty()) return;
    const int cisDef = vybranaDefinice();
    if (!ui::QuestionDefaultNo(text(S125L, "NAZEVCENIKU") + QStringLiteral("\rProvést výmaz nastavení ?"))) return;
    TUkonKnihy u;
    u.zmena = QStringLiteral("Výmaz nastavení ceníku");
    u.klice = QString::number(cisDef);
    u.popis = text(S125L, "NAZEVCENIKU");
    u.rutina = QStringLiteral("TFormS35.TestZrusit");
    u.tabulkaChyby = QStringLiteral("S121");
    u.zprava = QStringLiteral("Při výmazu nastavení ceníku došlo k chybě !");
    u.kliceChyby = [cisDef] { return QString::number(cisDef); };
    u.prace = [cisDef](TTransakceKnihy& t) { cen::SmazDefinici(t.rok, cisDef); };
    if (!ProvedUkon(u)) return;
    otevriDefinice();
    ui::ShowMessage(QStringLiteral("Nastavení ceníku bylo vymazáno !"));
}

void TFormS35::btnVymazCenClick()
{
    vymazOdDodavatele(QStringLiteral("ceník"), QStringLiteral("Výmaz ceníku dodavatele"), QStringLiteral("TFormS35.btnVymazCen"),
                      QStringLiteral("Při výmazu ceníku došlo k chybě !"), QStringLiteral("Ceník byl vymazán !"),
                      cen::VymazCenikDodavatele);
}

void TFormS35::btnVymazNabClick()
{
    vymazOdDodavatele(QStringLiteral("nabídku"), QStringLiteral("Výmaz nabídky dodavatele"),
                      QStringLiteral("TFormS35.btnVymazNab"), QStringLiteral("Při výmazu cenové nabídky došlo k chybě !"),
                      QStringLiteral("Nabídka byla vymazána !"), cen::VymazNabidkuDodavatele);
}

// Clearing what the current supplier's runs brought (their price list or their
// offer): asked first, one piece of work, its message after it.
void TFormS35::vymazOdDodavatele(const QString& co, const QString& zmena, const QString& rutina, const QString& chyba,
                                 const QString& hotovo, void (*vymaz)(db::Transaction&, int))
{
    if (!S125L.isActive() || S125L.IsEmpty()) return;
    const int cisDod = cislo(S125L, "CISDOD");
    const QString nazev = text(S125L, "NAZEVDO");
    if (!ui::Question(QStringLiteral("Opravdu vymazat %1 dodavatele\r").arg(co) + nazev)) return;
    TUkonKnihy u;
    u.zmena = zmena;
    u.klice = QString::number(cisDod);
    u.popis = nazev;
    u.rutina = rutina;
    u.tabulkaChyby = QStringLiteral("S121");
    u.zprava = chyba;
    u.kliceChyby = [cisDod] { return QString::number(cisDod); };
    u.prace = [cisDod, vymaz](TTransakceKnihy& t) { vymaz(t.rok, cisDod); };
    if (ProvedUkon(u)) ui::ShowMessage(hotovo);
}

void TFormS35::btnImpCenikClick()
{
    if (!(bF2 || bF9) || naNastaveni()) return;
    prevezmiPole();
    TFormSE3 d(this);
    d.NastavPrevzeti();
    if (SpustDialog(d) != QDialog::Accepted) return;
    if (S122.RecordCount() > 0) {
        if (!ui::QuestionDefaultNo(QStringLiteral("Ceník již obsahuje položky (%1) !\rPřepsat položky ceníku ?").arg(S122.RecordCount())))
            return;
        S122.EmptyTable();
    }
    cen::PrevezmiRadkyImportu(d.Cen2, S122);
    souborImportu = d.NazevSouboru();
    if (S121.state() == MemTable::State::Browse) S121.Edit();
    S121.FieldByName(QStringLiteral("NAZEVS")).setAsString(QFileInfo(souborImportu).fileName());
    ukazPole();
}

void TFormS35::btnObnovitClick(QObject* sender)
{
    TFormH90::btnObnovitClick(sender);
    if (PageControl1->currentIndex() == StrankaHistorie) otevriHistorii();
}

void TFormS35::PripravDataTisk(int, const QString&, bool& konecTisk)
{
    konecTisk = false;
}

void TFormS35::btnNactiClick()
{
    if (!S125L.isActive() || S125L.IsEmpty()) return;
    const int cisDef = vybranaDefinice();
    std::optional<cen::TDefiniceCeniku> d;
    try {
        db::Transaction tr(databaze());
        db::TransactionGuard g(tr);
        d = cen::NactiDefinici(tr, cisDef);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    if (!d) return;
    if (!ui::Question(QStringLiteral("Načíst ") + d->NazevCeniku + QStringLiteral(" ?"))) return;
    NactiSoubor(*d);
    otevriDefinice();
    NastavTlacitka();
}

void TFormS35::NactiSoubor(const cen::TDefiniceCeniku& d)
{
    cen::TOdpovediBehu o;
    o.vyberSoubor = [](const cen::TDefiniceCeniku& def) {
        return ui::ChooseFile(QStringLiteral("Načtení souboru stavu skladu dodavatele"), def.Slozka,
                              QStringLiteral("CSV soubor (*.CSV *.csv);;XML soubor (*.XML *.xml);;Textové soubory (*.TXT *.txt);;"
                                             "Excel soubory (*.xls *.xlsx);;Všechny soubory (*)"));
    };
    o.otazka = [](const QString& t) { return ui::Question(t); };
    if (DataModule3) {
        o.knownHosts = DataModule3->knownHostsFile;
        o.potvrdKlic = DataModule3->potvrdKlic;
    }
    const QString pracovni = DataModule1 ? DataModule1->workDir : QDir::tempPath();
    const cen::TZiskanySoubor s = cen::ZiskejSoubor(d, pracovni.isEmpty() ? QDir::tempPath() : pracovni, o);
    if (!s.zprava.isEmpty()) ui::ShowMessage(s.zprava);
    if (!s.cist) return;
    struct Uklid {
        const cen::TZiskanySoubor& s;
        ~Uklid() { if (s.docasny) QFile::remove(s.mistni); }
    } uklid{s};
    const cen::TCtenar c = cen::CtenarDefinice(d);
    if (c == cen::TCtenar::Zadny) return;   // fetched, no reader for the kind
    if (c == cen::TCtenar::StavyCSV || c == cen::TCtenar::CenikCSV || c == cen::TCtenar::NabidkaCSV) {
        const QString prazdny = cen::PrazdnySoubor(s.mistni);
        if (!prazdny.isEmpty()) {
            ui::ShowMessage(prazdny);
            return;
        }
    }
    cen::TVysledekBehu v;
    TUkonKnihy u;
    u.rutina = cen::RutinaCtenare(c);
    u.tabulkaChyby = QStringLiteral("S121");
    u.zprava = cen::ChybaCtenare(c);
    u.kliceChyby = [cisDef = d.CisDef] { return QString::number(cisDef); };
    const cen::TNastaveniBehu n = cen::TNastaveniBehu::Aktualni();
    u.prace = [&](TTransakceKnihy& t) {
        v = cen::ProvedCtenare(t.rok, c, d, s, n, [](int radek, int celkem) {
            // A delimited file knows its lines; an XML file steps per item.
            if (radek == 1) UkazProgres(true, celkem > 0 ? celkem : 0, 1);
            KrokProgres();
        });
    };
    const bool ok = ProvedUkon(u);
    UkazProgres(false, 0, 0);
    if (!ok) return;
    if (!v.varovani.isEmpty()) ui::ShowMessage(v.varovani);
    ui::ShowMessage(v.zprava);
}

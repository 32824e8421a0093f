#include "production/formv11.h"
#include "production/tiskzakazek.h"
#include "production/fakturacesluzeb.h"
#include "production/formvd6.h"
#include "production/formvd7.h"
#include "production/rozesilani.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "platform/memtable/memtable.h"
#include "books/popisknihy.h"
#include "books/dotazyoknem.h"
#include "shared/context/seznamoken.h"
#include "shared/printing/tisk.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QInputDialog>
#include <QMenu>
#include <QPointer>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include "books/otazkaprodejce.h"
#include "books/seznamknihy.h"
#include "books/vyber.h"
#include "documents/dokladzakazky.h"
#include "documents/obchod/sluzbyskladu.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "production/formvd1.h"
#include "production/formvd8.h"
#include "production/formvdb.h"
#include "production/tv001.h"
#include "production/vyuctovani.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "shared/records/ts001.h"
#include "shared/text/dates.h"
#include "platform/programtime.h"

namespace {

QString txtV(const char* t) { return QString::fromUtf8(t); }

// The columns of the service-line grid.
// The line's value (in the kind its price is entered) is never typed into; the document date, source
// and document number of the lines other modules wrote (and of the journal's) are shown outside an edit.
enum SloupecRadku { sDatumR, sCislo, sNazev, sPopis, sMJ, sMnoz, sCena, sTypD, sHodnota, sDatum, sZdroj, sDoklad, PocetSloupcu };
// The columns of the page "Služby": the first nine as the selection shows them, then the entry's own.
enum SloupecSluzby { vDatumR, vZakazka, vNazevDO, vCislo, vNazev, vPopis, vMnoz, vCena, vKcbd, vTypD, vCenaD, vMJ, PocetSloupcuSluzeb };
enum SloupecPneu { pPoloha, pTyp, pRozmer, pRafek, pVzorek, pStav, PocetSloupcuPneu };

const char* const kTypy[] = {"Obecná zakázka", "Elektro servis", "Auto servis", "Skladování PNEU", "Výroba"};

bool jeCastka(const QString& n) { return n == u"KCZAK" || n == u"ZALOHAKC" || n == u"SAZBA"; }
bool jeDatum(const QString& n) { return n == u"DATPRI" || n == u"DATDOH"; }

QDate datumZTextu(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty()) return {};
    return QDate::fromString(DoplnDatum(t), QStringLiteral("d.M.yyyy"));
}

std::optional<Currency> castkaZTextu(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(' '));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty()) return Currency();
    return Currency::parse(t);
}

// A combo shows a stored text; one it does not offer is added, so that it is kept; none its first entry.
void nastavKombo(QComboBox* c, const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return c->setCurrentIndex(0);
    if (c->findText(t) < 0) c->addItem(t);
    c->setCurrentIndex(c->findText(t));
}

QString textCastky(Currency c) { return c.toString(2, QLatin1Char(',')); }
// A quantity to thousandths without the zeros that carry nothing ("1", "2,5").
QString textMnozstvi(Currency c)
{
    QString t = c.toString(3, QLatin1Char(','));
    while (t.contains(QLatin1Char(',')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char(',')))) t.chop(1);
    return t;
}
// A sum as the book shows it: thousands grouped, two decimals.
QString castkaSouctu(Currency c) { return format::formatCurrency(QStringLiteral("#,##0.00"), c); }

QString bunka(const QTableWidget* g, int r, int c)
{
    const QTableWidgetItem* i = g->item(r, c);
    return i ? i->text().trimmed() : QString();
}

} // namespace

void OtevriKnihuZakazek(const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3)
{
    OtevriKnihu<TFormV11>(aText, aKlic1, aKlic2, aKlic3);
}

TFormV11::TFormV11(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormV11"));
    Tabulka = "V021";
    DokladZakazky = new doklad::TDokladZakazky({}, this);
    connect(DokladZakazky, &doklad::TDokladZakazky::zmenen, this, [this] { ukazSoucty(); });
    postavDetail(TabList2);
    postavSluzby();
    // The settlement, the invoicing through a stock document and the photos come with their own work.
    auto* l = qobject_cast<QBoxLayout*>(Panel2 ? Panel2->layout() : nullptr);
    auto tlacitko = [&](const char* jmeno, const char* text, const char* pozdeji) {
        QWidget* rodic = Panel2 ? static_cast<QWidget*>(Panel2) : TabList1;
        return pozdeji ? ui::TlacitkoPozdeji(rodic, l, QLatin1String(jmeno), txtV(text), txtV(pozdeji))
                       : ui::Tlacitko(rodic, l, QLatin1String(jmeno), txtV(text));
    };
    btnVyuctovani = tlacitko("btnVyuctovani", "Vyúčtování", nullptr);
    connect(btnVyuctovani, &QPushButton::clicked, this, [this] { VyuctovaniZak(); });
    btnVyuctovatPres = tlacitko("btnVyuctovatPres", "Vyúčtovat přes", nullptr);
    btnVyuctovatPres->setToolTip(txtV("Vyúčtování zakázky skladovým dokladem v pohybu zásob nebo v pokladním prodeji"));
    auto* pres = new QMenu(btnVyuctovatPres);
    mnuPresPohyb = pres->addAction(txtV("Pohyb zásob"));
    mnuPresPokladna = pres->addAction(txtV("Pokl. prodej"));
    btnVyuctovatPres->setMenu(pres);
    connect(mnuPresPohyb, &QAction::triggered, this, [this] { VyuctujPresSklad(false); });
    connect(mnuPresPokladna, &QAction::triggered, this, [this] { VyuctujPresSklad(true); });
    btnFoto = tlacitko("btnFoto", "Foto dokumentace", "Foto dokumentace zakázky přijde s galerií fotografií zakázek.");
    btnServis = tlacitko("btnServis", "Servis zakázky", nullptr);
    connect(btnServis, &QPushButton::clicked, this, [this] { btnServisZak(); });
    btnPodlePuvodu = tlacitko("btnPodlePuvodu", "Podle původu", nullptr);
    auto* puvod = new QMenu(btnPodlePuvodu);
    mnuVsechny = puvod->addAction(txtV("Všechny"));
    mnuJenMistni = puvod->addAction(txtV("Jen místní"));
    for (QAction* a : {mnuVsechny, mnuJenMistni}) a->setCheckable(true);
    mnuVsechny->setChecked(true);
    btnPodlePuvodu->setMenu(puvod);
    connect(mnuVsechny, &QAction::triggered, this, [this] { PodlePuvodu(false); });
    connect(mnuJenMistni, &QAction::triggered, this, [this] { PodlePuvodu(true); });
    mnuDatumPredani = MenuF8->addAction(txtV("Nastavit datum předání"));
    mnuTextProvedeni = MenuF8->addAction(txtV("Naplnit text provedení zakázky"));
    connect(mnuDatumPredani, &QAction::triggered, this, [this] { NastavDatumPredani(); });
    connect(mnuTextProvedeni, &QAction::triggered, this, [this] { NaplnTextProvedeni(); });
}

void TFormV11::PodlePuvodu(bool jenMistni)
{
    if (upravy()) return;
    mnuVsechny->setChecked(!jenMistni);
    mnuJenMistni->setChecked(jenMistni);
    if (!puvodniPodminka_) puvodniPodminka_ = Q1where;
    // the jobs made at this node of the firm's network (the login context's node)
    const QString mistni = QStringLiteral("(UZEL = %1)").arg(int(TH002.Uzel));
    Q1where = !jenMistni ? *puvodniPodminka_
              : puvodniPodminka_->isEmpty() ? mistni
                                            : QStringLiteral("(") + *puvodniPodminka_ + QStringLiteral(") and ") + mistni;
    const QString cislo = pFIBDataSet1 && !pFIBDataSet1->IsEmpty() ? pFIBDataSet1->FieldText(QStringLiteral("ZAKAZKA")) : QString();
    if (!cislo.isEmpty()) klic1 = cislo;
    btnObnovitClick();
    if (pFIBDataSet1) pFIBDataSet1->FetchAll();
}

void TFormV11::NastavDatumPredani()
{
    if (upravy() || !pFIBDataSet1 || pFIBDataSet1->IsEmpty()) return;
    const qint64 cislo = pFIBDataSet1->FieldText(QStringLiteral("ZAKAZKA")).toLongLong();
    const bool predano = !pFIBDataSet1->FieldText(QStringLiteral("DATPRE")).trimmed().isEmpty();
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("DialogDatumPredani"));
    d.setWindowTitle(txtV("Nastavení datumu předání zakázky"));
    d.setLabelText(txtV("Zadej datum předání: "));
    d.setTextValue(programtime::today().toString(QStringLiteral("dd.MM.yyyy")));
    // a cancelled box keeps the proposed text
    const QString text = SpustDialog(d) == QDialog::Accepted ? d.textValue() : programtime::today().toString(QStringLiteral("dd.MM.yyyy"));
    const QDate datum = datumZTextu(text);
    std::optional<QDate> nove;
    if (datum.isValid() && datum > QDate(1900, 1, 1)) nove = datum;
    else if (!predano || !ui::Question(txtV("Opravdu vynulovat datum předání ?"))) return;
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = zakazky::ZapisDatumPredani(provadec, cislo, nove);
    if (!v.hotovo()) return ui::ShowMessage(v.zprava);
    klic1 = QString::number(cislo);
    btnObnovitClick();
}

void TFormV11::NaplnTextProvedeni()
{
    if (upravy() || !pFIBDataSet1 || pFIBDataSet1->IsEmpty()) return;
    const qint64 cislo = pFIBDataSet1->FieldText(QStringLiteral("ZAKAZKA")).toLongLong();
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("DialogPoznamka"));
    d.setWindowTitle(txtV("Poznámka"));
    d.setLabelText(txtV("Popis provedení zakázky"));
    d.setOption(QInputDialog::UsePlainTextEditForTextInput);
    d.setTextValue(pFIBDataSet1->FieldText(QStringLiteral("PROVZAK")));
    if (SpustDialog(d) != QDialog::Accepted) return;
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = zakazky::ZapisProvedeni(provadec, cislo, d.textValue());
    if (!v.hotovo()) return ui::ShowMessage(v.zprava);
    klic1 = QString::number(cislo);
    btnObnovitClick();
}

void TFormV11::VyuctovaniZak()
{
    if (upravy() || !pFIBDataSet1 || pFIBDataSet1->IsEmpty()) return;
    const qint64 cislo = pFIBDataSet1->FieldText(QStringLiteral("ZAKAZKA")).toLongLong();
    if (cislo <= 0) return;
    // the book settles for cash unless the user picks another way
    if (::VyuctovaniZak(cislo, QLatin1Char('H'), this) <= 0) return;
    klic1 = QString::number(cislo);
    btnObnovitClick();
}

void TFormV11::VyuctujPresSklad(bool pokladni)
{
    if (upravy() || !pFIBDataSet1 || pFIBDataSet1->IsEmpty()) return;
    const qint64 cislo = pFIBDataSet1->FieldText(QStringLiteral("ZAKAZKA")).toLongLong();
    if (cislo <= 0) return;
    QVariantMap hlava;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        hlava = vyuctovani::HlavaZakazky(tr, cislo);
    }
    if (hlava.isEmpty()) return;
    // a settled job is not invoiced again
    if (const QVariant pre = hlava.value(QStringLiteral("DATPRE")); pre.isValid() && !pre.isNull())
        return ui::ShowMessage(txtV("Zakázka %1 je již uzavřena !").arg(cislo));
    const auto& fakturuj = obchod::SluzbySkladu().fakturaceZakazky;
    if (!fakturuj) return;
    // the settlement items the stock document may take, made where the item
    // master lacks them (the parameters name them from the first start on)
    if (vyuctovani::ChybiPolozkyVyuctovani(DataModule1->pFIBDBData)) {
        if (const TVysledekUkonu v = vyuctovani::ZajistiPolozkyVyuctovani(DataModule1->pFIBDBData); !v.hotovo())
            return ui::ShowMessage(v.zprava);
    }
    TDotazyOknem dotazy;
    fakturuj(cislo, hlava.value(QStringLiteral("TYPZAK")).toString().trimmed().toInt(), pokladni, dotazy);
}

void TFormV11::vyberPolozku(int radek, int sloupec)
{
    // The typed text is bound as the search's parameter: STARTING, or CONTAINING after a "*".
    QString text = bunka(GridPolozky, radek, sloupec);
    const bool uvnitr = text.startsWith(QLatin1Char('*'));
    if (uvnitr) text = text.mid(1);
    const QString podle = sloupec == sNazev ? QStringLiteral("NAZEV") : sloupec == sPopis ? QStringLiteral("POPIS") : QStringLiteral("CISLO");
    if (!zakazky::LzeHledatPolozku(podle, text)) return;
    const QString dotaz = zakazky::DotazSluzebnychPolozek(uvnitr, podle);
    const TVybranaHodnota v = VyberHodnotu(text, podle, QStringLiteral("S010"), dotaz, false,
                                           {{QStringLiteral("S"), text.trimmed().toUpper()}});
    if (!v.prijato || v.radek.isEmpty()) return;
    zobrazuji_ = true;
    auto nastav = [&](int c, const QString& t) {
        if (!GridPolozky->item(radek, c)) GridPolozky->setItem(radek, c, new QTableWidgetItem);
        GridPolozky->item(radek, c)->setText(t);
    };
    nastav(sCislo, v.radek.value(QStringLiteral("CISLO")).toString().trimmed());
    nastav(sNazev, v.radek.value(QStringLiteral("NAZEV")).toString().trimmed());
    nastav(sPopis, v.radek.value(QStringLiteral("POPIS")).toString().trimmed());
    nastav(sMJ, v.radek.value(QStringLiteral("MJ")).toString().trimmed());
    const QVariant cena = v.radek.value(TV001.Zak_PCeny == 1 ? QStringLiteral("PCENAD") : QStringLiteral("PCENA"));
    nastav(sCena, textCastky(cena.canConvert<Currency>() ? cena.value<Currency>() : Currency()));
    const QString typD = v.radek.value(QStringLiteral("TYPD")).toString().trimmed();
    nastav(sTypD, typD.isEmpty() ? QStringLiteral("9") : typD);
    const std::optional<Currency> m = castkaZTextu(bunka(GridPolozky, radek, sMnoz));
    if (!m || *m == Currency()) nastav(sMnoz, QStringLiteral("1"));
    zobrazuji_ = false;
    prevezmiRadek(radek);
    GridPolozky->setCurrentCell(radek, sMJ);
}

bool TFormV11::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn)
        if (auto* l = qobject_cast<QLineEdit*>(o); l && pole.key(l, QString()) != QString()) naVstupu_.insert(l, l->text());
    return TFormH90::eventFilter(o, e);
}

void TFormV11::VyberVozidlo(const QString& nazevDO, const QString& rz)
{
    std::vector<QVariantMap> vozidla;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        vozidla = zakazky::NactiVozidla(tr, nazevDO, rz);
    }
    if (vozidla.empty()) return;
    const QString zahlavi = rz.isEmpty() ? nazevDO : vozidla.front().value(QStringLiteral("NAZEV")).toString() + QStringLiteral(", ")
                                                         + vozidla.front().value(QStringLiteral("MISTO")).toString();
    TFormVDB d(std::move(vozidla), zahlavi, this, [](const QString& znacka) {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        return zakazky::NactiHistoriiVozidla(tr, znacka);
    });
    if (SpustDialog(d) != QDialog::Accepted) return;
    const QVariantMap v = d.Vybrane();
    if (v.isEmpty()) return;
    zobrazuji_ = true;
    nastavKombo(ComboDruhVoz, v.value(QStringLiteral("DRUHVOZ")).toString());
    nastavKombo(ComboPalivo, v.value(QStringLiteral("PALIVO")).toString());
    for (const QString& s : zakazky::SloupceVozidla(!rz.isEmpty())) {
        zakazka_.hlava.insert(s, v.value(s));
        for (QLineEdit* e : pole.values(s)) {
            e->setText(v.value(s).toString());
            naVstupu_.insert(e, e->text());
        }
    }
    zobrazuji_ = false;
}

bool TFormV11::VyberZakaznika(const QString& nazev)
{
    const TVybranaHodnota v = VyberHodnotu(nazev.trimmed(), QStringLiteral("NAZEV"), QStringLiteral("H031"),
                                           zakazky::HledaniVAdresari(nazev), false);
    if (!v.prijato) return false;
    if (v.radek.isEmpty()) return true;
    const QVariantMap h = zakazky::SloupceZAdresare(v.radek);
    zobrazuji_ = true;
    for (auto it = h.cbegin(); it != h.cend(); ++it) {
        zakazka_.hlava.insert(it.key(), it.value());
        for (QLineEdit* e : pole.values(it.key())) {
            e->setText(it.value().toString());
            naVstupu_.insert(e, e->text());
        }
    }
    zobrazuji_ = false;
    if (QLineEdit* j = pole.value(QStringLiteral("JMENO"))) j->setFocus();
    return true;
}

void TFormV11::btnServisZak()
{
    if (upravy() || !pFIBDataSet1 || pFIBDataSet1->IsEmpty()) return;
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("V021"), QStringLiteral("F2"))) {
        ui::ShowMessage(txtV("Nemáte oprávnění pro zápis zakázek"));
        return;
    }
    const qint64 cislo = pFIBDataSet1->FieldText(QStringLiteral("ZAKAZKA")).toLongLong();
    TFormVD8 d(cislo, pFIBDataSet1->FieldText(QStringLiteral("NAZEV")), pFIBDataSet1->FieldText(QStringLiteral("NAZEVZAK")), this);
    if (SpustDialog(d) != QDialog::Accepted) return;
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = zakazky::ZapisServisu(provadec, cislo, d.Datum(), d.Popis(), d.Poznamka());
    if (!v.hotovo()) {
        ui::ShowMessage(v.zprava);
        return;
    }
    klic1 = QString::number(cislo);
    btnObnovitClick();
    if (PageControl1->currentIndex() == 1) nactiZakazku(false);
    ui::ShowMessage(txtV("Zapsán záznam o servisu zakázky !"));
}

TFormV11::~TFormV11() = default;

void TFormV11::postavDetail(QWidget* stranka)
{
    auto* obal = new QVBoxLayout(stranka);
    auto* g = new QGridLayout;
    obal->addLayout(g);
    int radek = 0;
    auto edit = [&](const char* sloupec, const char* popis, int sl) {
        auto* e = new QLineEdit(stranka);
        e->setObjectName(QStringLiteral("DBEdit") + QLatin1String(sloupec));
        pole.insert(QLatin1String(sloupec), e);
        auto* lb = new QLabel(txtV(popis), stranka);
        lb->setBuddy(e);
        g->addWidget(lb, radek, sl * 2);
        g->addWidget(e, radek, sl * 2 + 1);
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
        return e;
    };
    edit("KNIHA", "Kniha zakázek", 0);
    edit("ZAKAZKA", "Číslo zakázky", 1);
    ++radek;
    edit("DATPRI", "Datum", 0);
    ComboTyp = new QComboBox(stranka);
    ComboTyp->setObjectName(QStringLiteral("ComboTyp"));
    for (const char* t : kTypy) ComboTyp->addItem(txtV(t));
    auto* lt = new QLabel(txtV("Typ zakázky"), stranka);
    lt->setBuddy(ComboTyp);
    g->addWidget(lt, radek, 2);
    g->addWidget(ComboTyp, radek, 3);
    connect(ComboTyp, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!zobrazuji_) NastavTypZakazky(i);
    });
    ++radek;
    edit("NAZEV", "Název firmy - jméno", 0);
    edit("NAZEVZAK", "Název zakázky", 1);
    ++radek;
    edit("NAZEV2", "Dodatek názvu", 0);
    edit("DATDOH", "Předběžný termín", 1);
    ++radek;
    edit("ULICE", "Adresa - ulice", 0);
    edit("KCZAK", "Předpokládaná cena", 1);
    ++radek;
    edit("MISTO", "Adresa - místo", 0);
    edit("ZALOHAKC", "Záloha", 1);
    ++radek;
    edit("PSC", "PSČ", 0);
    edit("TECHNIK", "Servisní technik", 1);
    ++radek;
    edit("JMENO", "Jméno", 0);
    edit("TEL1", "Telefon", 1);
    ++radek;
    edit("EMAIL", "Email", 0);
    edit("CISLOOP", "Číslo dokladu - OP", 1);
    ++radek;
    LabelUzivatel = new QLabel(stranka);
    LabelUzivatel->setObjectName(QStringLiteral("LabelUzivatel"));
    g->addWidget(new QLabel(txtV("Zakázku přijal"), stranka), radek, 0);
    g->addWidget(LabelUzivatel, radek, 1);
    ++radek;

    // The pages of the types: the general and production jobs show their lines only.
    StranaTypu = new QStackedWidget(stranka);
    StranaTypu->setObjectName(QStringLiteral("StranaTypu"));
    auto strana = [&](const char* jmeno, std::initializer_list<std::pair<const char*, const char*>> pole_) {
        auto* w = new QWidget;
        w->setObjectName(QLatin1String(jmeno));
        auto* gl = new QGridLayout(w);
        int r = 0;
        for (const auto& [sloupec, popis] : pole_) {
            auto* e = new QLineEdit(w);
            e->setObjectName(QStringLiteral("DBEdit") + QLatin1String(sloupec) + QLatin1Char('_') + QLatin1String(jmeno));
            pole.insert(QLatin1String(sloupec), e);
            auto* lb = new QLabel(txtV(popis), w);
            lb->setBuddy(e);
            gl->addWidget(lb, r / 2, (r % 2) * 2);
            gl->addWidget(e, r / 2, (r % 2) * 2 + 1);
            ++r;
        }
        StranaTypu->addWidget(w);
        return gl;
    };
    auto znak = [&](QGridLayout* gl, const char* strana_, const char* sloupec, const char* popis, int r) {
        auto* c = new QCheckBox(txtV(popis));
        c->setObjectName(QStringLiteral("Check") + QLatin1String(sloupec) + QLatin1Char('_') + QLatin1String(strana_));
        prislusenstvi.insert(QLatin1String(sloupec), c);
        gl->addWidget(c, r, 3);
    };
    strana("TabBezna", {});
    QGridLayout* elektroL = strana("TabElektro", {{"ZNACKA", "Typové označení"}, {"VIN", "Výrobní číslo"}, {"ROKVYR", "Rok výroby"}});
    elektroL->addWidget(new QLabel(txtV("Příslušenství")), 10, 2);
    znak(elektroL, "TabElektro", "P1", "Napájecí kabel (230V)", 10);
    znak(elektroL, "TabElektro", "P2", "Napájecí adaptér", 11);
    znak(elektroL, "TabElektro", "P3", "Dálkové ovládání", 12);
    QGridLayout* autoL = strana("TabAuto", {{"RZ", "Reg. značka"}, {"ZNACKA", "Značka"}, {"TYPVOZ", "Typ vozidla"}, {"ROKVYR", "Rok výroby"},
                       {"STAVKM", "Stav km"}, {"VIN", "Výr.číslo VIN"}, {"STAVPHM", "Stav paliva"},
                       {"VCISMOTORU", "Výr. číslo motoru"}, {"TYPMOTORU", "Typ"}, {"OBJEMMOT", "Objem (ccm)"},
                       {"VYKONMOT", "Výkon (kW)"}, {"STK", "STK"}, {"EMISE", "Emise"}});
    auto kombo = [&](const char* jmeno, const char* popis, std::initializer_list<const char*> texty, int r) {
        auto* c = new QComboBox;
        c->setObjectName(QLatin1String(jmeno));
        for (const char* t : texty) c->addItem(txtV(t));
        auto* lb = new QLabel(txtV(popis));
        lb->setBuddy(c);
        autoL->addWidget(lb, r, 0);
        autoL->addWidget(c, r, 1);
        return c;
    };
    ComboDruhVoz = kombo("ComboDruhVoz", "Druh vozidla",
                         {"Osobní", "Kombi", "SUV", "Pick-up", "Dodávka", "Nákladní", "Přívěs", "Návěs"}, 10);
    ComboPalivo = kombo("ComboPalivo", "Palivo (druh)", {"Benzin", "Nafta"}, 11);
    autoL->addWidget(new QLabel(txtV("Příslušenství")), 10, 2);
    znak(autoL, "TabAuto", "P1", "Lékárnička", 10);
    znak(autoL, "TabAuto", "P2", "Výstražný trojúhleník", 11);
    QGridLayout* pneuL = strana("TabPneu", {{"RZ", "Reg. značka"}, {"ZNACKA", "Značka"}, {"TYPVOZ", "Typ vozidla"},
                                            {"SAZBA", "Sazba Kč / den / ks:"}, {"UMISTENI", "Umístění"}});
    PocetPneu = new QSpinBox;
    PocetPneu->setObjectName(QStringLiteral("PocetPneu"));
    PocetPneu->setRange(1, 7);
    PocetPneu->setValue(4);
    pneuL->addWidget(new QLabel(txtV("Počet PNEU")), 3, 0);
    pneuL->addWidget(PocetPneu, 3, 1);
    GridPneu = new QTableWidget(0, PocetSloupcuPneu);
    GridPneu->setObjectName(QStringLiteral("GridPneu"));
    GridPneu->setHorizontalHeaderLabels({txtV("Poloha"), txtV("Typ"), txtV("Rozměr"), txtV("Ráfek"), txtV("Vzorek"), txtV("Stav")});
    pneuL->addWidget(GridPneu, 4, 0, 1, 4);
    connect(PocetPneu, &QSpinBox::valueChanged, this, [this](int n) {
        if (zobrazuji_ || !upravy()) return;
        std::vector<PneuZakazky> p;
        for (int r = 0; r < GridPneu->rowCount(); ++r) {
            PneuZakazky x{bunka(GridPneu, r, pPoloha), bunka(GridPneu, r, pTyp), bunka(GridPneu, r, pRozmer),
                          bunka(GridPneu, r, pRafek), bunka(GridPneu, r, pStav), std::nullopt};
            if (auto c = castkaZTextu(bunka(GridPneu, r, pVzorek)); c && !bunka(GridPneu, r, pVzorek).isEmpty()) x.Vzorek = c;
            p.push_back(x);
        }
        if (p.empty())
            p.push_back({QStringLiteral("LP"), zakazky::TypPneu(datumZTextu(pole.value(QStringLiteral("DATPRI"))->text())), {}, {}, {},
                         std::nullopt});
        zakazky::NastavPocetPneu(p, n);
        zakazka_.pneu = p;
        Zakazka z = zakazka_;
        zobrazuji_ = true;
        GridPneu->setRowCount(0);
        for (const PneuZakazky& x : p) {
            const int r = GridPneu->rowCount();
            GridPneu->insertRow(r);
            const QString t[] = {x.Poloha, x.Typ, x.Rozmer, x.Rafek, x.Vzorek ? x.Vzorek->toString(1, QLatin1Char(',')) : QString(), x.Stav};
            for (int c = 0; c < PocetSloupcuPneu; ++c) GridPneu->setItem(r, c, new QTableWidgetItem(t[c]));
        }
        zobrazuji_ = false;
        SpocitejSkladovne();
    });
    connect(GridPneu, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
        // a size typed fills an empty rim
        if (zobrazuji_ || !upravy() || i->column() != pRozmer || !bunka(GridPneu, i->row(), pRafek).isEmpty()) return;
        zobrazuji_ = true;
        if (!GridPneu->item(i->row(), pRafek)) GridPneu->setItem(i->row(), pRafek, new QTableWidgetItem);
        GridPneu->item(i->row(), pRafek)->setText(zakazky::RafekZRozmeru(i->text()));
        zobrazuji_ = false;
    });
    strana("TabVyroba", {});
    obal->addWidget(StranaTypu);

    GridPolozky = new QTableWidget(0, PocetSloupcu, stranka);
    GridPolozky->setObjectName(QStringLiteral("GridPolozky"));
    GridPolozky->setHorizontalHeaderLabels({txtV("Datum provedení"), txtV("Číslo položky"), txtV("Název"), txtV("Popis"),
                                            txtV("MJ"), txtV("Množství"), txtV("Cena"), txtV("Typ DPH"), txtV("Celkem"), txtV("Datum dokladu"), txtV("Zdroj"), txtV("Doklad")});
    GridPolozky->horizontalHeader()->setStretchLastSection(true);
    connect(GridPolozky, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
        if (zobrazuji_ || !upravy()) return;
        prevezmiBunku(i->row(), i->column());
        if (i->column() == sCislo && !i->text().trimmed().isEmpty()) vyberPolozku(i->row(), sCislo);
        // a name or description typed on a line without an item searches the items by it
        else if ((i->column() == sNazev || i->column() == sPopis) && !i->text().trimmed().isEmpty()
                 && bunka(GridPolozky, i->row(), sCislo).isEmpty())
            vyberPolozku(i->row(), i->column());
        // the last column of the last line typed: a new line below, its first column current
        if (i->column() == sTypD && i->row() == GridPolozky->rowCount() - 1) {
            zobrazuji_ = true;
            pridejRadek();
            zobrazuji_ = false;
            GridPolozky->setCurrentCell(GridPolozky->rowCount() - 1, sDatumR);
        }
    });
    // The tabs of the lines by their kind; only the service lines are entered in the book.
    ZalozkyPolozek = new QTabBar(stranka);
    ZalozkyPolozek->setObjectName(QStringLiteral("ZalozkyPolozek"));
    for (const char* t : {"Služby", "Spotřeba materiálu", "Vydané úhrady", "Přijaté úhrady", "Účetní doklady",
                          "Přijaté faktury", "Vystavené faktury", "Pokladní doklady"})
        ZalozkyPolozek->addTab(txtV(t));
    connect(ZalozkyPolozek, &QTabBar::currentChanged, this, [this](int) { ukazZalozkuPolozek(); });
    obal->addWidget(ZalozkyPolozek);
    obal->addWidget(GridPolozky);
    LabelSouctyPolozek = new QLabel(stranka);
    LabelSouctyPolozek->setObjectName(QStringLiteral("LabelSouctyPolozek"));
    LabelSouctyPolozek->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    obal->addWidget(LabelSouctyPolozek);
    auto* memo = new QGridLayout;
    MemoPoznamka = new QPlainTextEdit(stranka);
    MemoPoznamka->setObjectName(QStringLiteral("MemoPoznamka"));
    MemoProvZak = new QPlainTextEdit(stranka);
    MemoProvZak->setObjectName(QStringLiteral("MemoProvZak"));
    memo->addWidget(new QLabel(txtV("Poznámka"), stranka), 0, 0);
    memo->addWidget(new QLabel(txtV("Popis provedení zakázky"), stranka), 0, 1);
    memo->addWidget(MemoPoznamka, 1, 0);
    memo->addWidget(MemoProvZak, 1, 1);
    obal->addLayout(memo);
    for (QLineEdit* e : pole) {
        e->installEventFilter(this);
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            if (zobrazuji_ || !upravy()) return;
            const QString n = pole.key(e);
            const bool zmena = naVstupu_.value(e) != e->text();
            naVstupu_.insert(e, e->text());
            if (n == u"DATDOH" || n == u"SAZBA") SpocitejSkladovne();
            if (n == u"RZ") e->setText(e->text().toUpper());
            // a tyre-storage job is titled by its vehicle
            if (StranaTypu->currentIndex() == 3 && StranaTypu->currentWidget()->isAncestorOf(e)
                && (n == u"RZ" || n == u"ZNACKA" || n == u"TYPVOZ")) {
                auto naStrane = [this](const char* c) {
                    for (QLineEdit* x : pole.values(QLatin1String(c)))
                        if (StranaTypu->currentWidget()->isAncestorOf(x)) return x->text();
                    return QString();
                };
                pole.value(QStringLiteral("NAZEVZAK"))->setText(zakazky::NazevUschovy(naStrane("RZ"), naStrane("ZNACKA"), naStrane("TYPVOZ")));
            }
            // a new job's book changed: the number its series gives next is shown, not reserved
            if (n == u"KNIHA" && bF2 && zmena) {
                // the book is one of the list of job books; the picker offers them for a book it does not know
                const TVybranaHodnota v = VyberHodnotu(e->text(), QStringLiteral("KOD"), QStringLiteral("H015ZK"), QString(), true);
                const QString puvodni = QString::number(zakazka_.hlava.value(QStringLiteral("KNIHA")).toInt());
                zobrazuji_ = true;
                e->setText(v.prijato ? v.hodnota : puvodni);
                naVstupu_.insert(e, e->text());
                zobrazuji_ = false;
                if (!v.prijato) {
                    e->setFocus();
                    return;
                }
                bool ok = false;
                const int kniha = e->text().trimmed().toInt(&ok);
                int64_t dalsi = 0;
                if (ok && kniha > 0) {
                    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
                    tr.start();
                    dalsi = zakazky::NahledCisla(tr, kniha);
                }
                if (dalsi <= 0) {
                    ui::ShowMessage(txtV("Kniha zakázek „%1“ nemá číselnou řadu zakázek !").arg(e->text().trimmed().left(20)));
                    zobrazuji_ = true;
                    e->setText(QString::number(zakazka_.hlava.value(QStringLiteral("KNIHA")).toInt()));
                    naVstupu_.insert(e, e->text());
                    zobrazuji_ = false;
                    e->setFocus();
                    return;
                }
                zakazka_.hlava.insert(QStringLiteral("KNIHA"), kniha);
                if (!(TV001.Zak_ZadCisla != 0))
                    if (QLineEdit* c = pole.value(QStringLiteral("ZAKAZKA"))) c->setText(QString::number(dalsi));
            }
            // a customer typed is looked up in the address book when the parameters say so, or with Shift
            if (n == u"NAZEV" && !e->text().trimmed().isEmpty()
                && (zmena || (QApplication::keyboardModifiers() & Qt::ShiftModifier))
                && (TV001.Zak_Adresar == 0 || (QApplication::keyboardModifiers() & Qt::ShiftModifier)))
                VyberZakaznika(e->text());
            // a car job offers the customer's vehicles, or the vehicle of a registration number
            if (StranaTypu->currentIndex() == 2 && zmena) {
                if (n == u"NAZEV" && !e->text().trimmed().isEmpty()) VyberVozidlo(e->text(), {});
                else if (n == u"RZ" && !e->text().trimmed().isEmpty()) VyberVozidlo({}, e->text());
            }
        });
    }
    nastavPristup();
}

void TFormV11::nastavPristup()
{
    const bool u = upravy();
    for (auto it = pole.begin(); it != pole.end(); ++it) {
        bool lze = u;
        if (it.key() == u"ZAKAZKA") lze = bF2 && TV001.Zak_ZadCisla != 0;
        if (it.key() == u"KNIHA") lze = bF2;
        it.value()->setReadOnly(!lze);
    }
    ComboTyp->setEnabled(bF2);
    ComboDruhVoz->setEnabled(u);
    ComboPalivo->setEnabled(u);
    for (QCheckBox* c : prislusenstvi) c->setEnabled(u);
    MemoPoznamka->setReadOnly(!u);
    MemoProvZak->setReadOnly(!u);
    PocetPneu->setEnabled(u);
    GridPolozky->setEditTriggers(u ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    GridPneu->setEditTriggers(u ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    if (u) ZalozkyPolozek->setCurrentIndex(0);
    ZalozkyPolozek->setEnabled(!u);
    GridPolozky->horizontalHeaderItem(sCena)->setText(TV001.Zak_PCeny == 1 ? txtV("Cena s DPH") : txtV("Cena bez DPH"));
    for (int c : {sDatum, sZdroj, sDoklad}) GridPolozky->setColumnHidden(c, u);
}

void TFormV11::NastavTypZakazky(int typ)
{
    if (typ < 0 || typ > 4) typ = 0;
    StranaTypu->setCurrentIndex(typ);
    if (upravy()) {
        zakazka_.hlava.insert(QStringLiteral("TYPZAK"), QString::number(typ));
        const Currency sazba = typ == 3 ? TV001.Zak_SazbaSP : TV001.Zak_Sazba;
        for (QLineEdit* e : pole.values(QStringLiteral("SAZBA"))) e->setText(textCastky(sazba));
        // a line not yet filled takes the kind of the new type: an item of a
        // production job, a service of the others
        for (int r = 0; r < GridPolozky->rowCount(); ++r) {
            QTableWidgetItem* i = GridPolozky->item(r, sDatumR);
            if (!i || !bunka(GridPolozky, r, sCislo).isEmpty() || !bunka(GridPolozky, r, sNazev).isEmpty()
                || !bunka(GridPolozky, r, sPopis).isEmpty())
                continue;
            const QString druh = typ == 4 ? QStringLiteral("1") : QStringLiteral("9");
            i->setData(Qt::UserRole, druh);
            if (r >= DokladZakazky->pocetRadku()) continue;
            RadekZakazky x = DokladZakazky->radek(r);
            x.TypPol = druh;
            QString zprava;
            DokladZakazky->UlozRadek(r, x, zprava);
        }
    }
}

void TFormV11::SpocitejSkladovne()
{
    if (StranaTypu->currentIndex() != 3) return;
    const QDate od = datumZTextu(pole.value(QStringLiteral("DATPRI"))->text());
    const QDate po = datumZTextu(pole.value(QStringLiteral("DATDOH"))->text());
    const zakazky::Skladne s = zakazky::SpocitejSkladne(PocetPneu->value(), TV001.Zak_SazbaSP, od, po);
    pole.value(QStringLiteral("KCZAK"))->setText(textCastky(s.kc));
}

void TFormV11::zobraz(const Zakazka& z)
{
    zobrazuji_ = true;
    for (auto it = pole.begin(); it != pole.end(); ++it) {
        const QVariant v = z.hlava.value(it.key());
        QString t;
        if (!v.isValid() || v.isNull()) t.clear();
        else if (jeDatum(it.key())) t = v.toDate().isValid() ? v.toDate().toString(QStringLiteral("dd.MM.yyyy")) : QString();
        else if (jeCastka(it.key())) t = textCastky(v.canConvert<Currency>() ? v.value<Currency>() : Currency());
        else t = v.toString().trimmed();
        it.value()->setText(t);
    }
    const int typ = z.hlava.value(QStringLiteral("TYPZAK")).toInt();
    ComboTyp->setCurrentIndex(typ >= 0 && typ <= 4 ? typ : 0);
    StranaTypu->setCurrentIndex(ComboTyp->currentIndex());
    for (auto it = prislusenstvi.begin(); it != prislusenstvi.end(); ++it)
        it.value()->setChecked(z.hlava.value(it.key()).toString().trimmed() == u"A");
    nastavKombo(ComboDruhVoz, z.hlava.value(QStringLiteral("DRUHVOZ")).toString());
    nastavKombo(ComboPalivo, z.hlava.value(QStringLiteral("PALIVO")).toString());
    MemoPoznamka->setPlainText(z.hlava.value(QStringLiteral("POZNAMKA")).toString());
    MemoProvZak->setPlainText(z.hlava.value(QStringLiteral("PROVZAK")).toString());
    nastavDokladZakazky();
    GridPolozky->setRowCount(0);
    DokladZakazky->Nacti(z.radky);
    for (int i = 0; i < DokladZakazky->pocetRadku(); ++i) {
        GridPolozky->insertRow(i);
        ukazRadek(i);
    }
    ukazZalozkuPolozek();
    GridPneu->setRowCount(0);
    for (const PneuZakazky& x : z.pneu) {
        const int r = GridPneu->rowCount();
        GridPneu->insertRow(r);
        const QString t[] = {x.Poloha, x.Typ, x.Rozmer, x.Rafek, x.Vzorek ? x.Vzorek->toString(1, QLatin1Char(',')) : QString(), x.Stav};
        for (int c = 0; c < PocetSloupcuPneu; ++c) GridPneu->setItem(r, c, new QTableWidgetItem(t[c]));
    }
    PocetPneu->setValue(std::clamp(int(z.hlava.value(QStringLiteral("POCETPNEU")).toDouble()), 1, 7));
    zobrazuji_ = false;
}

void TFormV11::nactiZakazku(bool proUpravy)
{
    zakazka_ = {};
    bool ok = false;
    const qint64 cislo = pFIBDataSet1 ? pFIBDataSet1->FieldText(QStringLiteral("ZAKAZKA")).toLongLong(&ok) : 0;
    if (ok && cislo > 0) {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        const int typ = pFIBDataSet1->FieldText(QStringLiteral("TYPZAK")).toInt();
        if (std::optional<Zakazka> z = zakazky::NactiZakazku(tr, cislo, proUpravy && typ < 4)) zakazka_ = std::move(*z);
        // an edit works on the job's own lines; the journal's are shown, not edited
        if (proUpravy)
            std::erase_if(zakazka_.radky, [](const RadekZakazky& r) { return r.TypPol == zakazky::DruhUcetni; });
    }
    zobraz(zakazka_);
}

void TFormV11::DetailSetFocus()
{
    if (PageControl1->currentWidget() == TabSluzby) return prvniSluzby();
    if (!upravy()) nactiZakazku(false);
}

void TFormV11::postavSluzby()
{
    TabSluzby = new QWidget;
    TabSluzby->setObjectName(QStringLiteral("TabSluzby"));
    PageControl1->addTab(TabSluzby, txtV("Služby"));
    auto* l = new QVBoxLayout(TabSluzby);
    auto* g = new QGridLayout;
    l->addLayout(g);
    auto edit = [&](const char* jmeno) {
        auto* e = new QLineEdit(TabSluzby);
        e->setObjectName(QLatin1String(jmeno));
        return e;
    };
    EditZakazka1 = edit("EditZakazka1");
    EditZakazka2 = edit("EditZakazka2");
    EditDatum1 = edit("EditDatum1");
    EditDatum2 = edit("EditDatum2");
    g->addWidget(new QLabel(txtV("Zakázka:"), TabSluzby), 0, 0);
    g->addWidget(EditZakazka1, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("-"), TabSluzby), 0, 2);
    g->addWidget(EditZakazka2, 0, 3);
    g->addWidget(new QLabel(txtV("Datum:"), TabSluzby), 1, 0);
    g->addWidget(EditDatum1, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("-"), TabSluzby), 1, 2);
    g->addWidget(EditDatum2, 1, 3);
    CheckNevyfakturovane = new QCheckBox(txtV("Nevyfakturované"), TabSluzby);
    CheckNevyfakturovane->setObjectName(QStringLiteral("CheckNevyfakturovane"));
    CheckNevyfakturovane->setChecked(true);
    g->addWidget(CheckNevyfakturovane, 2, 1);
    btnVyberDat = new QPushButton(txtV("Výběr dat"), TabSluzby);
    btnVyberDat->setObjectName(QStringLiteral("btnVyberDat"));
    g->addWidget(btnVyberDat, 2, 3);
    connect(btnVyberDat, &QPushButton::clicked, this, [this] { btnVyberDatClick(); });
    EditDatVyst = edit("EditDatVyst");
    EditDatDPH = edit("EditDatDPH");
    EditKniha = edit("EditKniha");
    g->addWidget(new QLabel(txtV("Datum vystavení"), TabSluzby), 0, 4);
    g->addWidget(EditDatVyst, 0, 5);
    g->addWidget(new QLabel(txtV("Datum DPH"), TabSluzby), 1, 4);
    g->addWidget(EditDatDPH, 1, 5);
    g->addWidget(new QLabel(txtV("Kniha faktur"), TabSluzby), 2, 4);
    g->addWidget(EditKniha, 2, 5);
    // enabled while the selection holds lines not yet invoiced
    btnFakturaceSluzeb = new QPushButton(txtV("Fakturace služeb"), TabSluzby);
    btnFakturaceSluzeb->setObjectName(QStringLiteral("btnFakturaceSluzeb"));
    btnFakturaceSluzeb->setEnabled(false);
    g->addWidget(btnFakturaceSluzeb, 3, 5);
    connect(btnFakturaceSluzeb, &QPushButton::clicked, this, [this] { btnFakturaceSluzebClick(); });
    GridSluzby = new QTableWidget(0, PocetSloupcuSluzeb, TabSluzby);
    GridSluzby->setObjectName(QStringLiteral("GridSluzby"));
    GridSluzby->setHorizontalHeaderLabels({txtV("Datum provedení"), txtV("Zakázka"), txtV("Zákazník"), txtV("Číslo položky"),
                                           txtV("Název"), txtV("Popis"), txtV("Množství"), txtV("Cena bez DPH"), txtV("Celkem"),
                                           txtV("DPH"), txtV("Cena s DPH"), txtV("MJ")});
    GridSluzby->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(GridSluzby, &QTableWidget::cellChanged, this, [this](int r, int c) {
        if (!zobrazuji_ && upravy() && naSluzbach()) zmenaSluzby(r, c);
    });
    GridSluzby->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->addWidget(GridSluzby);
    LabelSoucet = new QLabel(TabSluzby);
    LabelSoucet->setObjectName(QStringLiteral("LabelSoucet"));
    l->addWidget(LabelSoucet);
}

void TFormV11::prvniSluzby()
{
    if (!sluzbyPoprve_) return;
    sluzbyPoprve_ = false;
    const auto [od, po] = zakazky::ObdobiSluzeb(programtime::today());
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    const auto [z1, z2] = zakazky::OtevreneZakazky(tr);
    EditZakazka1->setText(QString::number(z1));
    EditZakazka2->setText(QString::number(z2));
    EditDatum1->setText(od.toString(QStringLiteral("dd.MM.yyyy")));
    EditDatum2->setText(po.toString(QStringLiteral("dd.MM.yyyy")));
    const QString dnes = programtime::today().toString(QStringLiteral("dd.MM.yyyy"));
    EditDatVyst->setText(dnes);
    EditDatDPH->setText(dnes);
    EditKniha->setText(QString::number(TV001.Zak_KnihaF));
}

void TFormV11::btnVyberDatClick()
{
    zakazky::VyberSluzeb v;
    for (const auto& [e, cil] : {std::pair{EditZakazka1, &v.zakazka1}, std::pair{EditZakazka2, &v.zakazka2}}) {
        const QString t = e->text().trimmed();
        bool ok = t.isEmpty();
        const qint64 c = t.isEmpty() ? 0 : t.toLongLong(&ok);
        if (!ok || c < 0 || c > zakazky::NejvyssiCislo || t.size() > 10) {
            ui::ShowMessage(txtV("Číslo zakázky musí být 1 až %1 !").arg(zakazky::NejvyssiCislo));
            e->setFocus();
            return;
        }
        *cil = c;
    }
    v.datum1 = datumZTextu(EditDatum1->text());
    v.datum2 = datumZTextu(EditDatum2->text());
    v.nevyfakturovane = CheckNevyfakturovane->isChecked();
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    const zakazky::VysledekSluzeb r = zakazky::VyberSluzby(tr, v);
    if (!r.chyba.isEmpty()) {
        ui::ShowMessage(r.chyba);
        return;
    }
    EditDatum2->setText(r.datum2.toString(QStringLiteral("dd.MM.yyyy")));
    kliceSluzeb_ = r.klice;
    vybraneSluzby_ = r.radky;
    zobrazSluzby(r.radky);
    btnFakturaceSluzeb->setEnabled(!kliceSluzeb_.empty());
    // the supply falls on the period's end for a VAT payer
    EditDatDPH->setText(TH002.PlatceDPH.str() != QLatin1String("N") ? EditDatum2->text() : QString());
}

void TFormV11::btnFakturaceSluzebClick()
{
    if (upravy() || kliceSluzeb_.empty()) return;
    fakturace::ParametrySluzeb p;
    bool ok = false;
    p.kniha = EditKniha->text().trimmed().toInt(&ok);
    if (!ok || p.kniha < 1 || p.kniha > 9999) return ui::ShowMessage(txtV("Není nastavena kniha - číselná řada - pro fakturaci !"));
    p.datVyst = datumZTextu(EditDatVyst->text());
    p.datDPH = datumZTextu(EditDatDPH->text());
    p.datum1 = datumZTextu(EditDatum1->text());
    p.datum2 = datumZTextu(EditDatum2->text());
    p.cu = TH002.CU;
    p.platceDPH = TH002.PlatceDPH.str() != QLatin1String("N");
    if (const QString chyba = fakturace::ChybaParametru(p, TH002.Rok.str().toInt()); !chyba.isEmpty()) return ui::ShowMessage(chyba);
    // only the lines the selection may invoice
    std::vector<zakazky::RadekSluzby> radky;
    for (const zakazky::RadekSluzby& r : vybraneSluzby_)
        if (std::find(kliceSluzeb_.begin(), kliceSluzeb_.end(), r.id) != kliceSluzeb_.end()) radky.push_back(r);
    btnFakturaceSluzeb->setEnabled(false);
    TDotazyOknem dotazy;
    QStringList faktury;
    const TVysledekUkonu v = fakturace::FakturaceSluzeb(DataModule1->pFIBDBData, radky, p, dotazy, faktury);
    // the selection is used up whatever came of it
    kliceSluzeb_.clear();
    vybraneSluzby_.clear();
    zobrazSluzby({});
    if (!v.hotovo()) return ui::ShowMessage(v.zprava);
    if (faktury.isEmpty()) return;
    ui::ShowMessage(txtV("Byly vystaveny faktury (%1) !").arg(faktury.size()));
    // the invoice book lists just the new invoices
    if (!SpustPrikazKnihy(QStringLiteral("mnuPoh"))) return;
    for (TFormH90* okno : PlochaOken()->findChildren<TFormH90*>())
        if (okno->Tabulka == QLatin1String("H023") && !okno->bF2 && !okno->bF9) {
            okno->RadioGroup1Click(0);
            okno->f5key = faktury;
            okno->f5key.sort();
            okno->RadioGroup1Click(1);
        }
}

void TFormV11::nastavBunkuSluzby(int radek, int sloupec, const QString& text, bool upravitelna)
{
    QTableWidgetItem* i = GridSluzby->item(radek, sloupec);
    if (!i) GridSluzby->setItem(radek, sloupec, i = new QTableWidgetItem);
    i->setText(text);
    i->setFlags(upravitelna ? i->flags() | Qt::ItemIsEditable : i->flags() & ~Qt::ItemIsEditable);
}

void TFormV11::zobrazSluzby(const std::vector<zakazky::RadekSluzby>& radky)
{
    const bool z = zobrazuji_;
    zobrazuji_ = true;
    GridSluzby->setRowCount(0);
    Currency soucet;
    for (const zakazky::RadekSluzby& x : radky) {
        const int i = GridSluzby->rowCount();
        GridSluzby->insertRow(i);
        const QString t[] = {x.datumR.toString(QStringLiteral("dd.MM.yyyy")), QString::number(x.zakazka), x.nazevDO, x.cislo,
                             x.nazev, x.popis, x.mnoz.toString(3, QLatin1Char(',')), textCastky(x.pcena), textCastky(x.kcbd),
                             x.typd, textCastky(x.pcenad), x.mj};
        for (int c = 0; c < PocetSloupcuSluzeb; ++c) nastavBunkuSluzby(i, c, t[c], false);
        GridSluzby->item(i, vDatumR)->setData(Qt::UserRole, qlonglong(x.id));
        soucet += x.kcbd;
    }
    LabelSoucet->setText(txtV("Celkem: %1").arg(textCastky(soucet)));
    zobrazuji_ = z;
}

bool TFormV11::naSluzbach() const { return TabSluzby && PageControl1->currentWidget() == TabSluzby; }

void TFormV11::startSluzeb()
{
    prvniSluzby();
    if (!datumRNove_.isValid()) datumRNove_ = programtime::today();
    if (bF2) {
        // a new entry starts from an empty buffer; its lines are the page's only
        kliceSluzeb_.clear();
        zobrazSluzby({});
        pridejRadekSluzby();
    } else {
        // the correction edits the selected lines not yet invoiced, and may add more
        for (int r = 0; r < GridSluzby->rowCount(); ++r)
            for (int c : {vDatumR, vZakazka, vCislo, vNazev, vPopis, vMnoz, vTypD, vMJ, TV001.Zak_PCeny == 1 ? vCenaD : vCena})
                if (QTableWidgetItem* i = GridSluzby->item(r, c)) i->setFlags(i->flags() | Qt::ItemIsEditable);
        pridejRadekSluzby();
    }
    GridSluzby->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                                | QAbstractItemView::DoubleClicked);
    GridSluzby->setFocus();
    GridSluzby->setCurrentCell(GridSluzby->rowCount() - 1, vZakazka);
}

void TFormV11::pridejRadekSluzby()
{
    const bool z = zobrazuji_;
    zobrazuji_ = true;
    const int r = GridSluzby->rowCount();
    GridSluzby->insertRow(r);
    const QString t[] = {datumRNove_.toString(QStringLiteral("dd.MM.yyyy")), zakazkaNova_ ? QString::number(zakazkaNova_) : QString(),
                         nazevDONovy_, {}, {}, {}, {}, {}, {}, QStringLiteral("9"), {}, {}};
    const int zadana = TV001.Zak_PCeny == 1 ? vCenaD : vCena;
    for (int c = 0; c < PocetSloupcuSluzeb; ++c)
        nastavBunkuSluzby(r, c, t[c], c != vKcbd && (c == zadana || (c != vCena && c != vCenaD)));
    GridSluzby->item(r, vDatumR)->setData(Qt::UserRole, qlonglong(0));
    zobrazuji_ = z;
}

void TFormV11::prepoctiSluzbu(int radek)
{
    const std::optional<Currency> m = castkaZTextu(bunka(GridSluzby, radek, vMnoz));
    const bool sDph = TV001.Zak_PCeny == 1;
    const std::optional<Currency> c = castkaZTextu(bunka(GridSluzby, radek, sDph ? vCenaD : vCena));
    if (!m || !c) return;
    zakazky::RadekSluzby x;
    x.mnoz = *m;
    (sDph ? x.pcenad : x.pcena) = *c;
    const Currency s1 = Currency::fromDouble(TH002.DPH1), s2 = Currency::fromDouble(TH002.DPH2);
    if (!zakazky::DoplnCenySluzby(x, sDph, zakazky::SazbaTypu(bunka(GridSluzby, radek, vTypD), s1, s2))) return;
    const bool z = zobrazuji_;
    zobrazuji_ = true;
    GridSluzby->item(radek, sDph ? vCena : vCenaD)->setText(textCastky(sDph ? x.pcena : x.pcenad));
    GridSluzby->item(radek, vKcbd)->setText(textCastky(x.kcbd));
    zobrazuji_ = z;
    Currency soucet;
    for (int r = 0; r < GridSluzby->rowCount(); ++r) soucet += castkaZTextu(bunka(GridSluzby, r, vKcbd)).value_or(Currency());
    LabelSoucet->setText(txtV("Celkem: %1").arg(textCastky(soucet)));
}

void TFormV11::zmenaSluzby(int radek, int sloupec)
{
    if (sloupec == vZakazka) {
        const QString t = bunka(GridSluzby, radek, vZakazka);
        bool ok = false;
        const qint64 c = t.toLongLong(&ok);
        std::optional<QString> nazev;
        if (ok && c > 0 && c <= zakazky::NejvyssiCislo && t.size() <= 10) {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            nazev = zakazky::NazevZakazky(tr, c);
        }
        const bool z = zobrazuji_;
        zobrazuji_ = true;
        if (!nazev) {
            if (!t.isEmpty()) ui::ShowMessage(txtV("Zakázka „%1“ neexistuje !").arg(t.left(20)));
            GridSluzby->item(radek, vZakazka)->setText(QString());
            GridSluzby->item(radek, vNazevDO)->setText(QString());
        } else {
            GridSluzby->item(radek, vNazevDO)->setText(*nazev);
            zakazkaNova_ = c;
            nazevDONovy_ = *nazev;
        }
        zobrazuji_ = z;
    } else if (sloupec == vNazevDO && !bunka(GridSluzby, radek, vNazevDO).isEmpty()) {
        // the customer's name finds the open jobs whose name holds it
        const QString text = bunka(GridSluzby, radek, vNazevDO);
        const TVybranaHodnota v = VyberHodnotu(text, QStringLiteral("NAZEV"), QStringLiteral("V021"),
                                               QStringLiteral("#") + text.left(19), false);
        const bool z = zobrazuji_;
        zobrazuji_ = true;
        if (v.prijato && !v.radek.isEmpty()) {
            zakazkaNova_ = v.radek.value(QStringLiteral("ZAKAZKA")).toLongLong();
            nazevDONovy_ = v.radek.value(QStringLiteral("NAZEV")).toString().trimmed();
            GridSluzby->item(radek, vZakazka)->setText(QString::number(zakazkaNova_));
            GridSluzby->item(radek, vNazevDO)->setText(nazevDONovy_);
        } else
            GridSluzby->item(radek, vNazevDO)->setText(QString());
        zobrazuji_ = z;
    } else if ((sloupec == vCislo || sloupec == vNazev || sloupec == vPopis) && !bunka(GridSluzby, radek, sloupec).isEmpty()
               && (sloupec == vCislo || bunka(GridSluzby, radek, vCislo).isEmpty())) {
        vyberPolozkuSluzby(radek, sloupec);
    } else if (sloupec == vDatumR) {
        if (const QDate d = datumZTextu(bunka(GridSluzby, radek, vDatumR)); d.isValid()) datumRNove_ = d;
    } else if (sloupec == vMnoz || sloupec == vCena || sloupec == vCenaD || sloupec == vTypD)
        prepoctiSluzbu(radek);
    // a posted last line opens the next one with its job and date
    if (radek == GridSluzby->rowCount() - 1 && !bunka(GridSluzby, radek, vZakazka).isEmpty()
        && !bunka(GridSluzby, radek, vPopis).isEmpty())
        pridejRadekSluzby();
}

void TFormV11::vyberPolozkuSluzby(int radek, int sloupec)
{
    QString text = bunka(GridSluzby, radek, sloupec);
    const bool uvnitr = text.startsWith(QLatin1Char('*'));
    if (uvnitr) text = text.mid(1);
    const QString podle = sloupec == vNazev ? QStringLiteral("NAZEV") : sloupec == vPopis ? QStringLiteral("POPIS") : QStringLiteral("CISLO");
    if (!zakazky::LzeHledatPolozku(podle, text)) return;
    const TVybranaHodnota v = VyberHodnotu(text, podle, QStringLiteral("S010"), zakazky::DotazSluzebnychPolozek(uvnitr, podle), false,
                                           {{QStringLiteral("S"), text.trimmed().toUpper()}});
    if (!v.prijato || v.radek.isEmpty()) return;
    const bool z = zobrazuji_;
    zobrazuji_ = true;
    auto t = [&](const char* c) { return v.radek.value(QLatin1String(c)).toString().trimmed(); };
    auto c = [&](const char* n) {
        const QVariant x = v.radek.value(QLatin1String(n));
        return textCastky(x.canConvert<Currency>() ? x.value<Currency>() : Currency());
    };
    GridSluzby->item(radek, vCislo)->setText(t("CISLO"));
    GridSluzby->item(radek, vNazev)->setText(t("NAZEV"));
    GridSluzby->item(radek, vPopis)->setText(t("POPIS"));
    GridSluzby->item(radek, vMJ)->setText(t("MJ"));
    GridSluzby->item(radek, vTypD)->setText(t("TYPD").isEmpty() ? QStringLiteral("9") : t("TYPD"));
    GridSluzby->item(radek, vCena)->setText(c("PCENA"));
    GridSluzby->item(radek, vCenaD)->setText(c("PCENAD"));
    const std::optional<Currency> m = castkaZTextu(bunka(GridSluzby, radek, vMnoz));
    if (!m || *m == Currency()) GridSluzby->item(radek, vMnoz)->setText(QStringLiteral("1"));
    zobrazuji_ = z;
    prepoctiSluzbu(radek);
    GridSluzby->setCurrentCell(radek, vMJ);
}

QString TFormV11::prevezmiSluzby(std::vector<zakazky::RadekSluzby>& radky) const
{
    const bool sDph = TV001.Zak_PCeny == 1;
    const Currency s1 = Currency::fromDouble(TH002.DPH1), s2 = Currency::fromDouble(TH002.DPH2);
    for (int i = 0; i < GridSluzby->rowCount(); ++i) {
        zakazky::RadekSluzby x;
        x.id = GridSluzby->item(i, vDatumR) ? GridSluzby->item(i, vDatumR)->data(Qt::UserRole).toLongLong() : 0;
        const QString dat = bunka(GridSluzby, i, vDatumR);
        x.datumR = datumZTextu(dat);
        if (!dat.isEmpty() && !x.datumR.isValid()) return txtV("Řádek %1: „%2“ není datum !").arg(i + 1).arg(dat.left(20));
        const QString zak = bunka(GridSluzby, i, vZakazka);
        bool ok = zak.isEmpty();
        x.zakazka = zak.isEmpty() ? 0 : zak.toLongLong(&ok);
        if (!ok || x.zakazka < 0 || x.zakazka > zakazky::NejvyssiCislo || zak.size() > 10)
            return txtV("Číslo zakázky musí být 1 až %1 !").arg(zakazky::NejvyssiCislo);
        x.nazevDO = bunka(GridSluzby, i, vNazevDO);
        x.cislo = bunka(GridSluzby, i, vCislo);
        x.nazev = bunka(GridSluzby, i, vNazev);
        x.popis = bunka(GridSluzby, i, vPopis);
        x.mj = bunka(GridSluzby, i, vMJ);
        x.typd = bunka(GridSluzby, i, vTypD).isEmpty() ? QStringLiteral("9") : bunka(GridSluzby, i, vTypD);
        const std::optional<Currency> m = castkaZTextu(bunka(GridSluzby, i, vMnoz));
        const std::optional<Currency> c = castkaZTextu(bunka(GridSluzby, i, sDph ? vCenaD : vCena));
        if (!m || !c) return txtV("Řádek %1: množství a cena musí být čísla !").arg(i + 1);
        x.mnoz = *m;
        (sDph ? x.pcenad : x.pcena) = *c;
        if (!zakazky::JeRadekSluzby(x) && x.id == 0) continue;
        if (!zakazky::DoplnCenySluzby(x, sDph, zakazky::SazbaTypu(x.typd, s1, s2)))
            return txtV("Řádek %1: cena je mimo rozsah !").arg(i + 1);
        radky.push_back(x);
    }
    return {};
}


void TFormV11::StartProhlizeni()
{
    if (naSluzbach()) {
        // after an entry or correction the page shows its selection again
        if (GridSluzby->editTriggers() == QAbstractItemView::NoEditTriggers) return;
        GridSluzby->setEditTriggers(QAbstractItemView::NoEditTriggers);
        if (datumZTextu(EditDatum1->text()).isValid()) btnVyberDatClick();
        else zobrazSluzby({});
        return;
    }
    nastavPristup();
    if (PageControl1->currentIndex() == 1) nactiZakazku(false);
}

void TFormV11::btnOpravitClick(QObject* sender)
{
    if (naSluzbach()) {
        if (kliceSluzeb_.empty()) {
            ui::ShowMessage(GridSluzby->rowCount() > 0 ? txtV("Opravit lze pouze nevyfakturované položky !")
                                                       : txtV("Seznam položek pro opravu je prázdný !"));
            return;
        }
        return TFormH90::btnOpravitClick(sender);
    }
    if (!pFIBDataSet1 || pFIBDataSet1->IsEmpty()) return TFormH90::btnOpravitClick(sender);
    QVariantMap h;
    const QString pre = pFIBDataSet1->FieldText(QStringLiteral("DATPRE"));
    if (!pre.trimmed().isEmpty()) h.insert(QStringLiteral("DATPRE"), programtime::now());
    if (const QString d = zakazky::DuvodBezOpravy(h); !d.isEmpty()) {
        ui::ShowMessage(d);
        return;
    }
    TFormH90::btnOpravitClick(sender);
}

void TFormV11::StartPorizeni()
{
    if (naSluzbach()) return startSluzeb();
    if (bF2) {
        zakazka_ = {};
        // with Shift the header of the current job is the new one's start, without what belongs to that job alone
        if (f2shift && pFIBDataSet1 && !pFIBDataSet1->IsEmpty()) {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            if (std::optional<Zakazka> z = zakazky::NactiZakazku(tr, pFIBDataSet1->FieldText(QStringLiteral("ZAKAZKA")).toLongLong(), true))
                zakazka_.hlava = zakazky::HlavaKopie(z->hlava);
        }
        const int typ = TV001.Zak_Form >= 1 && TV001.Zak_Form <= 4 ? TV001.Zak_Form : 1;
        QVariantMap& h = zakazka_.hlava;
        h.insert(QStringLiteral("TYPZAK"), QString::number(typ));
        h.insert(QStringLiteral("KNIHA"), int(TV001.Zak_Kniha));
        h.insert(QStringLiteral("DATPRI"), programtime::today());
        if (typ == 2 || !h.contains(QStringLiteral("KAPALINA")))
            h.insert(QStringLiteral("KAPALINA"), typ == 2 ? QStringLiteral("A") : QStringLiteral("N"));
        for (int i = 1; i <= 8; ++i)
            if (!h.contains(QStringLiteral("P%1").arg(i))) h.insert(QStringLiteral("P%1").arg(i), QStringLiteral("N"));
        h.insert(QStringLiteral("POCETPNEU"), 4);
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        h.insert(QStringLiteral("ZAKAZKA"), qlonglong(zakazky::NahledCisla(tr, TV001.Zak_Kniha)));
        zobraz(zakazka_);
        NastavTypZakazky(typ);
    } else
        nactiZakazku(true);
    LabelUzivatel->setText(TH002.Uzivatel.str());
    nastavPristup();
    pridejRadek();
    QLineEdit* prvni = pole.value(TV001.Zak_ZadCisla != 0 && bF2 ? QStringLiteral("ZAKAZKA") : QStringLiteral("DATPRI"));
    if (prvni) prvni->setFocus();
}

void TFormV11::ukazZalozkuPolozek()
{
    // an entry shows the lines it writes
    const int z = upravy() ? 0 : ZalozkyPolozek->currentIndex();
    for (int r = 0; r < GridPolozky->rowCount(); ++r) {
        const QString druh = GridPolozky->item(r, sDatumR) ? GridPolozky->item(r, sDatumR)->data(Qt::UserRole).toString() : QString();
        GridPolozky->setRowHidden(r, !naZalozce(druh, z));
    }
    ukazSoucty();
}

bool TFormV11::naZalozce(const QString& druh, int zalozka) const
{
    if (druh.isEmpty() || (upravy() && StranaTypu->currentIndex() == 4)) return true;
    switch (zalozka) {
    case 0: return druh == u"9";
    case 1: return druh < QStringLiteral("4");
    case 2: return druh == u"5";
    case 3: return druh == u"6";
    case 4: return druh == u"U";
    case 5: return druh == u"Z";
    case 6: return druh == u"X";
    default: return druh == u"P";
    }
}

void TFormV11::nastavDokladZakazky()
{
    doklad::NastaveniZakazky n;
    n.cenySDph = TV001.Zak_PCeny == 1;
    n.sazba1 = Currency::fromDouble(TH002.DPH1);
    n.sazba2 = Currency::fromDouble(TH002.DPH2);
    DokladZakazky->NastavNastaveni(n);
}

void TFormV11::ukazRadek(int i)
{
    if (i < 0 || i >= DokladZakazky->pocetRadku() || i >= GridPolozky->rowCount()) return;
    const RadekZakazky& r = DokladZakazky->radek(i);
    const bool zobrazuji = zobrazuji_;
    zobrazuji_ = true;
    const QString t[] = {r.DatumR.isValid() ? r.DatumR.toString(QStringLiteral("dd.MM.yyyy")) : QString(), r.Cislo, r.Nazev,
                         r.Popis, r.MJ, textMnozstvi(r.Mnoz),
                         textCastky(DokladZakazky->nastaveni().cenySDph ? r.PCenaD : r.PCena), r.TypD, QString(),
                         r.Datum.isValid() ? r.Datum.toString(QStringLiteral("dd.MM.yyyy")) : QString(), r.Zdroj,
                         r.Doklad ? QString::number(r.Doklad) : QString()};
    for (int c = 0; c < PocetSloupcu; ++c) {
        // an empty cell of a blank line stays without an item, as a new row has it (the date cell carries the kind)
        if (!GridPolozky->item(i, c) && t[c].isEmpty() && c < sHodnota && c != sDatumR) continue;
        if (!GridPolozky->item(i, c)) GridPolozky->setItem(i, c, new QTableWidgetItem);
        if (c != sHodnota) GridPolozky->item(i, c)->setText(t[c]);
        // the value and the other modules' columns are shown, never typed into
        if (c >= sHodnota) GridPolozky->item(i, c)->setFlags(GridPolozky->item(i, c)->flags() & ~Qt::ItemIsEditable);
    }
    GridPolozky->item(i, sDatumR)->setData(Qt::UserRole, r.TypPol);
    zobrazuji_ = zobrazuji;
    ukazSoucty();
}

void TFormV11::ukazSoucty()
{
    if (!LabelSouctyPolozek || !GridPolozky) return;
    const bool sDph = DokladZakazky->nastaveni().cenySDph;
    const bool zobrazuji = zobrazuji_;
    zobrazuji_ = true;
    for (int i = 0; i < DokladZakazky->pocetRadku() && i < GridPolozky->rowCount(); ++i) {
        const std::optional<doklad::HodnotaRadkuZakazky> h = doklad::HodnotaRadku(DokladZakazky->radek(i));
        if (!GridPolozky->item(i, sHodnota)) continue;
        GridPolozky->item(i, sHodnota)->setText(h ? textCastky((sDph ? h->sDani : h->bezDane)) : QString());
    }
    zobrazuji_ = zobrazuji;
    const int z = upravy() ? 0 : ZalozkyPolozek->currentIndex();
    const doklad::SouctyZakazky s = DokladZakazky->Soucty([this, z](const RadekZakazky& r) { return naZalozce(r.TypPol, z); });
    LabelSouctyPolozek->setText(txtV("Celkem bez DPH: %1   DPH: %2   Celkem s DPH: %3")
                                    .arg(castkaSouctu(s.bezDane), castkaSouctu(s.dph), castkaSouctu(s.sDani)));
}

void TFormV11::prevezmiBunku(int i, int sloupec)
{
    if (i < 0 || i >= GridPolozky->rowCount() || sloupec >= sHodnota) return;
    QString zprava;
    const bool ok = ulozBunku(i, sloupec, zprava);
    if (!ok && !zprava.isEmpty()) ui::ShowMessage(zprava);
    ukazRadek(i);
}

bool TFormV11::ulozBunku(int i, int sloupec, QString& zprava)
{
    bool ok = true;
    if (sloupec == sMnoz || sloupec == sCena) {
        ok = DokladZakazky->ZadejCislo(i, sloupec == sMnoz ? doklad::PoleZakazky::MNOZ : doklad::PoleZakazky::CENA,
                                       bunka(GridPolozky, i, sloupec), zprava);
    } else {
        RadekZakazky r = i < DokladZakazky->pocetRadku() ? DokladZakazky->radek(i) : RadekZakazky{};
        const QString t = bunka(GridPolozky, i, sloupec);
        switch (sloupec) {
        case sDatumR:
            if (!t.isEmpty() && !datumZTextu(t).isValid()) {
                ok = false;
                zprava = txtV("„%1“ není datum !").arg(t.left(20));
            } else
                r.DatumR = datumZTextu(t);
            break;
        case sCislo: r.Cislo = t; break;
        case sNazev: r.Nazev = t; break;
        case sPopis: r.Popis = t; break;
        case sMJ: r.MJ = t; break;
        case sTypD: r.TypD = t.isEmpty() ? QStringLiteral("9") : t; break;
        default: break;
        }
        if (ok) ok = DokladZakazky->UlozRadek(i, r, zprava);
    }
    return ok;
}

void TFormV11::prevezmiRadek(int i)
{
    if (i < 0 || i >= GridPolozky->rowCount()) return;
    // every cell first, the line shown once: showing it between would put back what was not taken yet
    QStringList zpravy;
    for (int c : {sDatumR, sCislo, sNazev, sPopis, sMJ, sTypD, sMnoz, sCena})
        if (QString zprava; !ulozBunku(i, c, zprava) && !zprava.isEmpty()) zpravy << zprava;
    if (!zpravy.isEmpty()) ui::ShowMessage(zpravy.first());
    ukazRadek(i);
}

void TFormV11::pridejRadek()
{
    const bool zobrazuji = zobrazuji_;
    zobrazuji_ = true;
    const int r = GridPolozky->rowCount();
    GridPolozky->insertRow(r);
    GridPolozky->setItem(r, sDatumR, new QTableWidgetItem(programtime::today().toString(QStringLiteral("dd.MM.yyyy"))));
    GridPolozky->item(r, sDatumR)->setData(Qt::UserRole, StranaTypu->currentIndex() == 4 ? QStringLiteral("1") : QStringLiteral("9"));
    GridPolozky->setItem(r, sTypD, new QTableWidgetItem(QStringLiteral("9")));
    RadekZakazky x;
    x.TypPol = GridPolozky->item(r, sDatumR)->data(Qt::UserRole).toString();
    x.DatumR = programtime::today();
    QString zprava;
    while (DokladZakazky->pocetRadku() > r) DokladZakazky->SmazRadek(DokladZakazky->pocetRadku() - 1);
    DokladZakazky->UlozRadek(r, x, zprava);
    ukazRadek(r);
    zobrazuji_ = zobrazuji;
}

QString TFormV11::prevezmi(Zakazka& z) const
{
    QVariantMap h = z.hlava;
    const int typ = ComboTyp->currentIndex();
    h.insert(QStringLiteral("TYPZAK"), QString::number(typ));
    QHash<QString, QString> texty;
    for (auto it = pole.cbegin(); it != pole.cend(); ++it) {
        // of the edits of one column, the one on the job's page counts
        const QWidget* str = it.value()->parentWidget();
        const bool naStrance = StranaTypu->isAncestorOf(it.value());
        if (naStrance && str != StranaTypu->currentWidget()) continue;
        texty.insert(it.key(), it.value()->text());
    }
    for (auto it = texty.cbegin(); it != texty.cend(); ++it) {
        const QString& n = it.key();
        const QString t = it.value().trimmed();
        if (jeDatum(n)) {
            const QDate d = datumZTextu(t);
            if (!t.isEmpty() && !d.isValid()) return txtV("„%1“ není datum !").arg(t.left(20));
            h.insert(n, d.isValid() ? QVariant(d) : QVariant());
        } else if (jeCastka(n)) {
            const std::optional<Currency> c = castkaZTextu(t);
            if (!c) return txtV("„%1“ není částka !").arg(t.left(20));
            if (*c < Currency()) return txtV("Částka nemůže být záporná !");
            h.insert(n, QVariant::fromValue(*c));
        } else if (n == u"ZAKAZKA" || n == u"KNIHA") {
            bool ok = false;
            const qint64 c = t.toLongLong(&ok);
            if (!t.isEmpty() && (!ok || c < 0 || c > zakazky::NejvyssiCislo || t.size() > 10))
                return n == u"KNIHA" ? txtV("Kniha zakázek „%1“ není číslo !").arg(t.left(20))
                                     : txtV("Číslo zakázky musí být 1 až %1 !").arg(zakazky::NejvyssiCislo);
            h.insert(n, qlonglong(c));
        } else
            h.insert(n, t.isEmpty() ? QVariant() : QVariant(t));
    }
    // the accessory boxes of the job's page; a page without a box keeps the column as it was
    for (auto it = prislusenstvi.cbegin(); it != prislusenstvi.cend(); ++it)
        if (StranaTypu->currentWidget()->isAncestorOf(it.value()))
            h.insert(it.key(), it.value()->isChecked() ? QStringLiteral("A") : QStringLiteral("N"));
    if (typ == 2) {
        h.insert(QStringLiteral("DRUHVOZ"), ComboDruhVoz->currentText().left(30));
        h.insert(QStringLiteral("PALIVO"), ComboPalivo->currentText().left(10));
    }
    h.insert(QStringLiteral("POZNAMKA"), MemoPoznamka->toPlainText());
    h.insert(QStringLiteral("PROVZAK"), MemoProvZak->toPlainText());
    if (typ == 3) h.insert(QStringLiteral("POCETPNEU"), PocetPneu->value());
    // The grid holds the lines the write replaces: a job of a type below 4 its
    // service lines only (the rows other modules wrote stay in the database),
    // a production job every row with its kind.
    std::vector<RadekZakazky> radky;
    for (int i = 0; i < DokladZakazky->pocetRadku(); ++i) {
        RadekZakazky r = DokladZakazky->radek(i);
        if (r.TypPol == zakazky::DruhUcetni) continue;
        r.TypPol = typ < 4 ? QStringLiteral("9") : r.TypPol.isEmpty() ? QStringLiteral("1") : r.TypPol;
        if (r.Nazev.isEmpty() && r.Popis.isEmpty()) continue;
        r.Datum = programtime::today();
        radky.push_back(r);
    }
    if (QString chyba; !doklad::KontrolaRadkuZakazky(radky, DokladZakazky->nastaveni(), chyba)) return chyba;
    std::vector<PneuZakazky> pneu;
    if (typ == 3)
        for (int i = 0; i < GridPneu->rowCount(); ++i) {
            PneuZakazky p{bunka(GridPneu, i, pPoloha), bunka(GridPneu, i, pTyp), bunka(GridPneu, i, pRozmer),
                          bunka(GridPneu, i, pRafek), bunka(GridPneu, i, pStav), std::nullopt};
            const QString v = bunka(GridPneu, i, pVzorek);
            if (!v.isEmpty()) {
                const std::optional<Currency> c = castkaZTextu(v);
                if (!c) return txtV("Vzorek „%1“ není číslo !").arg(v.left(20));
                p.Vzorek = c;
            }
            pneu.push_back(p);
        }
    if (typ == 3) {
        const zakazky::Skladne s = zakazky::SpocitejSkladne(PocetPneu->value(), TV001.Zak_SazbaSP,
                                                            h.value(QStringLiteral("DATPRI")).toDate(),
                                                            h.value(QStringLiteral("DATDOH")).toDate());
        if (!s.chyba.isEmpty()) return s.chyba;
    }
    z.hlava = h;
    z.radky = radky;
    z.pneu = pneu;
    return {};
}

void TFormV11::KontrolaPredZap()
{
    TFormH90::KontrolaPredZap();
    if (chybaZap) return;
    if (naSluzbach()) {
        std::vector<zakazky::RadekSluzby> radky;
        if (const QString chyba = prevezmiSluzby(radky); !chyba.isEmpty()) {
            ui::ShowMessage(chyba);
            chybaZap = true;
        }
        return;
    }
    Zakazka z = zakazka_;
    if (const QString chyba = prevezmi(z); !chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        chybaZap = true;
        return;
    }
    // the stock settings may ask who sells: the seller's code first, the seller then writes the job
    prodejce_ = 0;
    if (TS001.PPKodProd > 0) {
        const OtazkaProdejce& otazka = OtazkaKoduProdejce();
        const std::optional<KodProdejce> p = otazka ? otazka() : std::nullopt;
        const int kod = p ? p->kod : 0;
        if (kod <= 0) {
            ui::ShowMessage(txtV("Byl zadán neplatný kód prodávajícího !"));
            chybaZap = true;
            return;
        }
        if (TS001.PPKodProd == 1) prodejce_ = kod;
    }
    // a number typed by hand that a job has: overwritten only when the user says so
    if (bF2 && TV001.Zak_ZadCisla != 0) {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        if (zakazky::ExistujeZakazka(tr, z.cislo())
            && !ui::Question(txtV("Zakázka č. %1 již existuje !\nPůvodní zakázka bude přepsána novou zakázkou !\n"
                                  "Opravdu chcete zakázku přepsat ?")
                                 .arg(z.cislo())))
            chybaZap = true;
    }
}

void TFormV11::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = false;
    if (naSluzbach()) {
        auto radky = std::make_shared<std::vector<zakazky::RadekSluzby>>();
        if (const QString chyba = prevezmiSluzby(*radky); !chyba.isEmpty()) {
            u.prace = [chyba](TTransakceKnihy&) { throw TOdmitnutiUkonu(chyba); };
            return;
        }
        u = zakazky::UkonZapisuSluzeb(radky, bF9 ? kliceSluzeb_ : std::vector<int64_t>{});
        auto prace = u.prace;
        u.prace = [prace, &dokoncit](TTransakceKnihy& t) {
            prace(t);
            dokoncit = true;
        };
        return;
    }
    auto z = std::make_shared<Zakazka>(zakazka_);
    if (const QString chyba = prevezmi(*z); !chyba.isEmpty()) {
        u.prace = [chyba](TTransakceKnihy&) { throw TOdmitnutiUkonu(chyba); };
        return;
    }
    const bool rucni = bF2 && TV001.Zak_ZadCisla != 0;
    u = zakazky::UkonZapisuZakazky(z, bF2, rucni, prodejce_ > 0 ? prodejce_ : int(TH002.CU), TH002.Uzel);
    auto prace = u.prace;
    stitkyPoZapisu_ = 0;
    listPoZapisu_ = 0;
    u.prace = [this, z, prace, &dokoncit](TTransakceKnihy& t) {
        prace(t);
        klic1 = QString::number(z->cislo());
        listPoZapisu_ = z->cislo();
        stitkyPoZapisu_ = z->hlava.value(QStringLiteral("TYPZAK")).toString().trimmed() == u"3" ? z->cislo() : 0;
        dokoncit = true;
    };
}

void TFormV11::btnZapsatClick(QObject* sender)
{
    stitkyPoZapisu_ = 0;
    listPoZapisu_ = 0;
    TFormH90::btnZapsatClick(sender);
    const qint64 list = std::exchange(listPoZapisu_, 0);
    const qint64 stitky = std::exchange(stitkyPoZapisu_, 0);
    if (bF2 || bF9) return;
    // the prints take the focus; the book gets it back after them
    const QPointer<QWidget> fokus = QApplication::focusWidget();
    struct Navrat {
        const QPointer<QWidget>& w;
        ~Navrat()
        {
            if (!w || QApplication::focusWidget()) return;
            w->window()->activateWindow();
            w->setFocus();
        }
    } navrat{fokus};
    // the job sheet once the job is in: a sheet form in preview, a slip form
    // on the receipt printer, asked first where the workstation wants it
    if (list > 0) {
        const bool paragon = TV001.Zak_Tisk > 10;
        if (!paragon || TS002.PPDotazTisk != 1 || ui::Question(txtV("Vytisknout zakázkový list ?"))) {
            QString zprava;
            if (!tiskzak::TiskZakList(list, paragon ? TiskTiskarna : TiskNahled, zprava)) ui::ShowMessage(zprava);
        }
    }
    // then the labels of the stored tyres
    if (stitky > 0) tiskzak::StitkySkladPneu(stitky, TiskNahled);
}

void TFormV11::TestZrusit(bool& zrusit)
{
    zrusit = false;
    if (PageControl1->currentIndex() != 0 || !pFIBDataSet1 || pFIBDataSet1->IsEmpty()) return;
    // the marked jobs, or the current one when none is marked
    QList<int64_t> cisla;
    for (const QString& k : std::as_const(f5key))
        if (const qint64 c = k.trimmed().toLongLong(); c > 0) cisla << c;
    const bool oznacene = !cisla.isEmpty();
    const qint64 cislo = pFIBDataSet1->FieldText(QStringLiteral("ZAKAZKA")).toLongLong();
    if (!oznacene) cisla << cislo;
    const QString otazka = oznacene ? txtV("Opravdu zrušit označené zakázky (%1) ?").arg(cisla.size())
                                    : txtV("Opravdu zrušit zakázku č.%1 ?").arg(cislo);
    if (!ui::Question(otazka)) return;
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = zakazky::ZrusZakazky(provadec, cisla);
    if (!v.hotovo()) {
        ui::ShowMessage(v.zprava);
        return;
    }
    if (oznacene) OznacKlice({});
    btnObnovitClick();
    ui::ShowMessage(oznacene ? txtV("Označené zakázky (%1) byly zrušeny !").arg(cisla.size())
                             : txtV("Zakázka č.%1 byla zrušena !").arg(cislo));
}

void TFormV11::tiskVyhodnoceni(bool spotreba, qint64 cislo, int zpus)
{
    TFormVD6 d(this);
    d.Nastav(TS001.Datum0101, TS001.Datum3112, cislo, cislo, !spotreba, spotreba);
    if (SpustDialog(d) != QDialog::Accepted) return;
    rozesilani::Obdobi o;
    bool chyba = false;
    o.zakazka1 = d.Zakazka(1, chyba);
    o.zakazka2 = spotreba ? d.Zakazka(2, chyba) : o.zakazka1;
    if (chyba) return ui::ShowMessage(txtV("Číslo zakázky musí být 1 až %1 !").arg(zakazky::NejvyssiCislo));
    o.datum1 = d.Datum1().isValid() ? d.Datum1() : QDate(1900, 1, 1);
    o.datum2 = d.Datum2().isValid() ? d.Datum2() : QDate(2999, 12, 31);
    if (spotreba && d.CheckBoxMail->isChecked()) {
        if (!ui::Question(txtV("Bude provedeno rozeslání přehledů zakázek\rna email zodpovědným pracovníkům. Souhlasíte ?"))) return;
        MemTable protokol(QStringLiteral("DatTisk"));
        const int n = rozesilani::RozesliPrehledy(o, zpus < TiskPredloha, protokol);
        ui::ShowMessage(txtV("Bylo provedeno rozeslání přehledů zakázek (%1)").arg(n));
        rozesilani::TiskProtokolu(protokol, zpus < TiskPredloha ? TiskNahled : zpus);
        return;
    }
    const bool vytisteno = spotreba ? rozesilani::TiskSpotreby(o, zpus) : rozesilani::TiskVyhodnoceni(cislo, o, zpus);
    if (!vytisteno) ui::ShowMessage(txtV("Sestava je prázdná !"));
}

void TFormV11::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    // every print of the book is done here
    konecTisk = true;
    const QString r = rname.trimmed().toUpper();
    QString zprava;
    bool ok = true;
    if (r.startsWith(QLatin1String("TZAKFAK1"))) {
        // the service lines of the page as they were selected
        if (!tiskzak::TiskSluzeb(vybraneSluzby_, {EditZakazka1->text().trimmed(), EditZakazka2->text().trimmed(),
                                                  EditDatum1->text().trimmed(), EditDatum2->text().trimmed()},
                                 zpus))
            ui::ShowMessage(txtV("Výběr položek - služeb - pro fakturaci je prázdný !"));
        return;
    }
    if (r.startsWith(QLatin1String("TZAKPRE"))) {
        // the marked jobs, or all of the list
        ok = tiskzak::TiskPrehledZak(f5key, QStringLiteral("ZAKAZKA"), zpus, zprava);
    } else if (r.startsWith(QLatin1String("TZAKSER1"))) {
        // the service jobs of a period the dialog chooses
        TFormVD7 d(this);
        d.Nastav(TS001.Datum0101, TS001.Datum3112);
        if (SpustDialog(d) != QDialog::Accepted) return;
        tiskzak::VyberServisu v;
        if (!d.Vyber(v, zprava)) return ui::ShowMessage(zprava);
        ok = tiskzak::TiskPrehledServisu(v, zpus, zprava);
    } else {
        if (!pFIBDataSet1 || pFIBDataSet1->IsEmpty()) return;
        const qint64 cislo = pFIBDataSet1->FieldText(QStringLiteral("ZAKAZKA")).toLongLong();
        if (r.startsWith(QLatin1String("TZAKLI"))) {
            ok = tiskzak::TiskZakList(cislo, zpus, zprava);
        } else if (r.startsWith(QLatin1String("TZAKVY0"))) {
            if (pFIBDataSet1->FieldText(QStringLiteral("DATPRE")).trimmed().isEmpty())
                return ui::ShowMessage(txtV("Zakázka %1 není vyúčtována !").arg(cislo));
            const QString typ = pFIBDataSet1->FieldText(QStringLiteral("TYPVY")).trimmed();
            ok = tiskzak::TiskVyuctZak(cislo, typ.isEmpty() ? QLatin1Char('H') : typ.at(0), zpus, zprava);
        } else if (r.startsWith(QLatin1String("TZAKSTI"))) {
            tiskzak::StitkySkladPneu(cislo, zpus);
        } else if (r.startsWith(QLatin1String("TZAKNDL"))) {
            // the customer's uninvoiced delivery notes; "2" only those of this job
            ok = tiskzak::TiskNevyfaktDL(cislo, r.mid(7, 1) == QLatin1String("2"), zpus, zprava);
        } else if (r.startsWith(QLatin1String("TZAKROZ1"))) {
            ok = tiskzak::TiskRozpisuMaterialu(cislo, zpus, zprava);
        } else if (r.startsWith(QLatin1String("TZAKVYH1")) || r.startsWith(QLatin1String("TZAKVYH2"))) {
            return tiskVyhodnoceni(r.startsWith(QLatin1String("TZAKVYH2")), cislo, zpus);
        }
    }
    if (!ok) ui::ShowMessage(zprava);
}

void TFormV11::btnF6Click(QObject* sender)
{
    // the prints stand disabled until they come; the key does what the button does
    if (btnF6 && btnF6->isEnabled()) TFormH90::btnF6Click(sender);
}

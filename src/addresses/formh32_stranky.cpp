// The address book's pages "INFO" and "Obchodní vztah", and the commands of
// its right-hand panel: e-mail, mailing, "INFO  (F8)" and the phone search.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include "books/seznamknihy.h"
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "addresses/formh32.h"
#include "books/kresleniseznamu.h"
#include "addresses/formh32_p.h"
#include "addresses/formhde.h"
#include "addresses/infofirmy.h"
#include "addresses/knihy.h"
#include "addresses/mailing.h"
#include "addresses/obchodnivztah.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "shared/records/ts001.h"
#include "shared/text/systemove.h"
#include "shared/transfer/posta.h"
#include "platform/programtime.h"

namespace {

QTableView* mrizka(QWidget* rodic, MemTable& t, const char* jmeno)
{
    auto* g = new QTableView(rodic);
    g->setObjectName(QString::fromLatin1(jmeno));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* m = new MemTableModel(&t, g);
    m->setReadOnly(true);
    g->setModel(m);
    return g;
}

// A firm whose processing is restricted is drawn struck out (the marks as the base draws them).
class KresleniFirem : public TKresleniSeznamu {
public:
    using TKresleniSeznamu::TKresleniSeznamu;
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        TKresleniSeznamu::initStyleOption(o, i);
        if (maPole("OMEZENIZPRAC") && text(i.row(), "OMEZENIZPRAC").trimmed() == QLatin1String("1")) o->font.setStrikeOut(true);
    }
};

} // namespace

void TFormH32::nastavKresleni()
{
    DBGrid1->setItemDelegate(new KresleniFirem(this));
}

void TFormH32::nastavKresleniUdalosti(MemTableModel* m)
{
    m->setCellStyle([this, m](int row, const QString& pole, int role) -> QVariant {
        MemTable* t = m->table();
        auto hodnota = [&](const char* j) {
            const int f = t->fieldIndex(QLatin1String(j));
            return f < 0 ? QVariant() : t->shownValueAt(row, f);
        };
        if (role == Qt::ForegroundRole && H034key.contains(hodnota("ID2").toString())) return QColor(Qt::red);
        if (pole.compare(QLatin1String("TERMIN"), Qt::CaseInsensitive) != 0) return {};
        const QVariant splneno = hodnota("SPLNENO");
        const QDate termin = hodnota("TERMIN").toDate();
        if ((splneno.isValid() && !splneno.isNull() && !splneno.toString().isEmpty()) || !termin.isValid()) return {};
        const QDate dnes = programtime::today();
        if (dnes > termin) {
            if (role == Qt::BackgroundRole) return QColor(Qt::red);
            if (role == Qt::ForegroundRole) return QColor(Qt::white);
        } else if (dnes.addDays(2) > termin) {
            if (role == Qt::BackgroundRole) return QColor(Qt::yellow);
            if (role == Qt::ForegroundRole) return QColor(Qt::black);
        }
        return {};
    });
}

// ============================================================================ the right-hand panel

void TFormH32::postavPanel()
{
    auto* l = qobject_cast<QVBoxLayout*>(Panel2->layout());
    if (!l) return;
    btnEmail = ui::Tlacitko(Panel2, l, QStringLiteral("btnEmail"), S("E-mail    "));
    btnMailing = ui::Tlacitko(Panel2, l, QStringLiteral("btnMailing"), S("Mailing   "));
    btnInfo = ui::Tlacitko(Panel2, l, QStringLiteral("btnInfo"), S("INFO  (F8)"));
    l->addWidget(new QLabel(S("telefon"), Panel2));
    EditTelefon = new QLineEdit(Panel2);
    EditTelefon->setObjectName(QStringLiteral("EditTelefon"));
    l->addWidget(EditTelefon);
    btnVyhledatTel = ui::Tlacitko(Panel2, l, QStringLiteral("btnVyhledatTel"), S("Vyhledat tel."));
    l->addWidget(new QLabel(S("firma"), Panel2));
    EditFirmaTel = new QLineEdit(Panel2);
    EditFirmaTel->setObjectName(QStringLiteral("EditFirmaTel"));
    EditFirmaTel->setReadOnly(true);
    l->addWidget(EditFirmaTel);
    connect(btnEmail, &QPushButton::clicked, this, [this] { btnEmailClick(); });
    connect(btnMailing, &QPushButton::clicked, this, [this] { btnMailingClick(); });
    connect(btnInfo, &QPushButton::clicked, this, [this] { btnInfoClick(); });
    connect(btnVyhledatTel, &QPushButton::clicked, this, [this] { btnVyhledatTelClick(); });
}

void TFormH32::btnEmailClick()
{
    const QString nazev = hodnotaFirmy("NAZEV").trimmed();
    if (nazev.isEmpty()) return;
    MailFirma = nazev;
    NovyMail(QStringLiteral("#") + nazev, QString(), QString(), QString());
}

void TFormH32::btnMailingClick()
{
    if (TH002.SMTP_host.str().trimmed().isEmpty()) {
        ui::ShowMessage(S("Nejsou nastaveny SMTP parametry pro odesílání mailu !\rNastavení se provádí v souboru KORVAN.INI"));
        return;
    }
    QStringList firmy = f5key;
    QString jake = S("označené");
    try {
        if (firmy.isEmpty()) {
            firmy = mailing::FirmyProMailing(DataModule1->pFIBDBData);
            OznacKlice(firmy);
            jake = S("vybrané");
        }
        if (firmy.isEmpty()) {
            ui::ShowMessage(S("Pro mailing nejsou označeny žádné firmy !"));
            return;
        }
        if (!ui::Question(S("Provést mailing pro ") + jake + QStringLiteral(" (") + QString::number(firmy.size()) +
                          S(") firmy ?")))
            return;
        TFormHDE d(this);
        if (SpustDialog(d) != QDialog::Accepted) return;
        const QList<QStringList> davky =
            mailing::Davky(DataModule1->pFIBDBData, firmy, d.UpDown2->value(), vidiOmezeneFirmy());
        mailing::Zprava z{d.Predmet(), SeznamPriloh(d.Prilohy()), d.Text(), d.CheckBoxBCC->isChecked()};
        const int pocet = mailing::Rozesli(z, davky);
        if (pocet >= 0)
            ui::ShowMessage(S("Zpráva byla rozeslána zvoleným adresátům (") + QString::number(pocet) + QStringLiteral(") !"));
    } catch (const db::DbError& e) {
        ui::ErrorBox(e.text());
    }
}

void TFormH32::btnVyhledatTelClick()
{
    QString cislo = EditTelefon->text();
    cislo.remove(QLatin1Char(' '));
    cislo.remove(QLatin1Char('+'));
    if (cislo.isEmpty()) return;
    NajdiFirmuPodleTelefonu(cislo);
    const QStringList nazvy = TH002.TelU_Nazvy.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EditFirmaTel->setText(TH002.TelU_Nazev.str().trimmed());
    OznacKlice(nazvy);
    if (nazvy.isEmpty()) {
        ui::ShowMessage(S("Podle telefonního čísla nebyla nalezena žádná firma !"));
        return;
    }
    rbOznacene->click();
}

// ============================================================================ page "INFO"

void TFormH32::postavInfo()
{
    auto* l = new QVBoxLayout(TabInfo);
    auto* hlava = new QHBoxLayout;
    for (const auto& [j, t] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Nazev", "Firma"}, {"Misto", "Místo"}, {"ZavCelkem", "Závazky celkem"}, {"PohCelkem", "Pohledávky celkem"}}) {
        hlava->addWidget(new QLabel(S(t), TabInfo));
        auto* e = new QLineEdit(TabInfo);
        e->setObjectName(QStringLiteral("Info") + QLatin1String(j));
        e->setReadOnly(true);
        poleInfo.insert(QString::fromLatin1(j), e);
        hlava->addWidget(e);
    }
    l->addLayout(hlava);
    l->addWidget(new QLabel(S("Neuhrazené přijaté faktury"), TabInfo));
    l->addWidget(CRDBGridA41 = mrizka(TabInfo, DatA41, "CRDBGridA41"), 1);
    l->addWidget(new QLabel(S("Neuhrazené vydané faktury"), TabInfo));
    l->addWidget(CRDBGridA42 = mrizka(TabInfo, DatA42, "CRDBGridA42"), 1);
    l->addWidget(new QLabel(S("Poslední nákup a prodej"), TabInfo));
    l->addWidget(CRDBGridA43 = mrizka(TabInfo, DatA43, "CRDBGridA43"));
    for (QTableView* g : {CRDBGridA41, CRDBGridA42}) g->setSortingEnabled(true);
}

void TFormH32::btnInfoClick()
{
    if (PageControl1->currentWidget() != TabInfo) PageControl1->setCurrentWidget(TabInfo);
    else NaplnInfo();
}

void TFormH32::NaplnInfo()
{
    QString nazev, misto;
    if (pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0) {
        nazev = pFIBDataSet1->FieldValue(QStringLiteral("NAZEV")).toString().trimmed();
        misto = pFIBDataSet1->FieldValue(QStringLiteral("MISTO")).toString().trimmed();
    }
    try {
        infofirmy::Napln(DataModule1->pFIBDBData, nazev, misto, TS001.Rok, DatA40, DatA41, DatA42, DatA43);
    } catch (const db::DbError& e) {
        ui::ErrorBox(e.text());
    }
    for (auto it = poleInfo.constBegin(); it != poleInfo.constEnd(); ++it) {
        if (DatA40.IsEmpty()) {
            it.value()->clear();
            continue;
        }
        const MemField f = DatA40.FieldByName(it.key());
        it.value()->setText(f.def().type == MemFieldType::Currency ? format::formatCurrency(QStringLiteral("#,##0.00"), f.AsCurrency())
                                                                   : f.AsString());
    }
}

// ============================================================================ page "Obchodní vztah"

void TFormH32::postavObchod()
{
    auto* l = new QVBoxLayout(TabObchod);
    auto* kriteria = new QHBoxLayout;
    auto* f = new QFormLayout;
    auto edit = [&](QFormLayout* fl, const char* j, const char* popis) {
        auto* e = new QLineEdit(TabObchod);
        e->setObjectName(QString::fromLatin1(j));
        poleVztahu.insert(QString::fromLatin1(j), e);
        fl->addRow(S(popis), e);
        return e;
    };
    auto* obdobi = new QHBoxLayout;
    for (const char* j : {"Datum1", "Datum2"}) {
        auto* e = new QLineEdit(TabObchod);
        e->setObjectName(QString::fromLatin1(j));
        poleVztahu.insert(QString::fromLatin1(j), e);
        obdobi->addWidget(e);
    }
    f->addRow(S("Období vyhodnocení"), obdobi);
    edit(f, "Castka", "Minimální částka");
    edit(f, "Mena", "Měna");
    edit(f, "Pocet", "Maximání počet");
    edit(f, "NazevDO", "Dodavatel - odběratel");
    kriteria->addLayout(f);
    auto* volby = new QFormLayout;
    ComboVyhodnotit = new QComboBox(TabObchod);
    ComboVyhodnotit->setObjectName(QStringLiteral("ComboVyhodnotit"));
    ComboVyhodnotit->addItems({S("Dodavatele"), S("Odběratele"), S("Nákup"), S("Prodej")});
    volby->addRow(S("Vyhodnotit"), ComboVyhodnotit);
    ComboNakupProdej = new QComboBox(TabObchod);
    ComboNakupProdej->setObjectName(QStringLiteral("ComboNakupProdej"));
    ComboNakupProdej->addItems({S("Položky celkem"), S("Položky detailně"), S("Po dokladech"), S("Po obdobích")});
    volby->addRow(S("Nákup - prodej"), ComboNakupProdej);
    CheckPodleSkladu = new QCheckBox(S("Podle skladu"), TabObchod);
    CheckPodleSkladu->setObjectName(QStringLiteral("CheckPodleSkladu"));
    CheckVynechat = new QCheckBox(S("Vynechat označené"), TabObchod);
    CheckVynechat->setObjectName(QStringLiteral("CheckVynechat"));
    volby->addRow(QString(), CheckPodleSkladu);
    volby->addRow(QString(), CheckVynechat);
    kriteria->addLayout(volby);
    auto* tlacitka = new QVBoxLayout;
    btnVypocetA51 = new QPushButton(S("Výpočet"), TabObchod);
    btnVypocetA51->setObjectName(QStringLiteral("btnVypocetA51"));
    btnOznacFirmy = new QPushButton(S("Označit firmy"), TabObchod);
    btnOznacFirmy->setObjectName(QStringLiteral("btnOznacFirmy"));
    tlacitka->addWidget(btnVypocetA51);
    tlacitka->addWidget(btnOznacFirmy);
    tlacitka->addStretch();
    kriteria->addLayout(tlacitka);
    l->addLayout(kriteria);
    obchodnivztah::DefinujVysledek(DatA51);
    CRDBGridA51 = mrizka(TabObchod, DatA51, "CRDBGridA51");
    // unselected rows alternate light grey and light cyan
    if (auto* m = qobject_cast<MemTableModel*>(CRDBGridA51->model()))
        m->setCellStyle([](int row, const QString&, int role) -> QVariant {
            if (role != Qt::BackgroundRole) return {};
            return (row + 1) % 2 ? QColor(0xDD, 0xDC, 0xDE) : QColor(0xC4, 0xF7, 0xFB);
        });
    l->addWidget(CRDBGridA51, 1);

    const int rok = TU001.Rok > 0 ? TU001.Rok : programtime::today().year();
    poleVztahu.value(QStringLiteral("Datum1"))->setText(QDate(rok, 1, 1).toString(QStringLiteral("dd.MM.yyyy")));
    poleVztahu.value(QStringLiteral("Datum2"))->setText(QDate(rok, 12, 31).toString(QStringLiteral("dd.MM.yyyy")));
    poleVztahu.value(QStringLiteral("Castka"))->setText(QStringLiteral("0"));
    poleVztahu.value(QStringLiteral("Pocet"))->setText(QStringLiteral("0"));
    connect(ComboVyhodnotit, &QComboBox::currentIndexChanged, this, [this] { VyhodnotitZmena(); });
    connect(btnVypocetA51, &QPushButton::clicked, this, [this] { btnVypocetA51Click(); });
    connect(btnOznacFirmy, &QPushButton::clicked, this, [this] { btnOznacFirmyClick(); });
    VyhodnotitZmena();
}

void TFormH32::TabSheet3Show()
{
    if (pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0)
        poleVztahu.value(QStringLiteral("NazevDO"))->setText(pFIBDataSet1->FieldValue(QStringLiteral("NAZEV")).toString().trimmed());
}

void TFormH32::VyhodnotitZmena()
{
    const int v = ComboVyhodnotit->currentIndex();
    CheckPodleSkladu->setEnabled(v == 1);
    if (v != 1) CheckPodleSkladu->setChecked(false);
    btnOznacFirmy->setEnabled(v <= 1);
    ComboNakupProdej->setEnabled(v >= 2);
}

void TFormH32::btnVypocetA51Click()
{
    obchodnivztah::Kriteria k;
    QString zprava;
    auto t = [this](const char* j) { return poleVztahu.value(QString::fromLatin1(j))->text(); };
    if (!obchodnivztah::CtiKriteria(t("Datum1"), t("Datum2"), t("Castka"), t("Mena"), t("Pocet"), k, zprava)) {
        ui::ShowMessage(zprava);
        return;
    }
    k.NazevDO = t("NazevDO").trimmed();
    k.vyhodnotit = obchodnivztah::Vyhodnotit(ComboVyhodnotit->currentIndex());
    k.rozpis = obchodnivztah::Rozpis(ComboNakupProdej->currentIndex());
    k.podleSkladu = CheckPodleSkladu->isChecked();
    k.vynechatOznacene = CheckVynechat->isChecked();
    CRDBGridA51->setUpdatesEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    parametryA51_.clear();
    try {
        obchodnivztah::Vyhodnot(DataModule1->pFIBDBData, k, f5key, DatA51);
        parametryA51_ = {k.vyhodnotit == obchodnivztah::Vyhodnotit::Dodavatele ? S("dodavatelé") : S("odběratelé"),
                         t("Datum1").trimmed(), t("Datum2").trimmed(), t("Castka").trimmed(), t("Mena").trimmed(),
                         t("Pocet").trimmed()};
    } catch (const db::DbError& e) {
        ui::ErrorBox(e.text());
    }
    CRDBGridA51->setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();
    CRDBGridA51->setFocus();
}

void TFormH32::btnOznacFirmyClick()
{
    rbVsechny->click();
    OznacKlice(obchodnivztah::FirmyVysledku(DatA51));
    ui::ShowMessage(S("Vybrané firmy byly v seznamu adresáře označeny !"));
    rbOznacene->click();
}

// The stock settings dialog: the next numbers of the book tab (shown, never
// reserved), the check of the workstation's node, the card terminal's default
// address and the size of the main window.
#include <QLineEdit>
#include <QSize>
#include <QWidget>
#include <iterator>
#include "documents/obchod/sluzbyucetnictvi.h"
#include "books/formc01.h"
#include "books/vyber.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/hlavniokno.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "stock/forms01.h"
#include "stock/nastaveni/dialogs01.h"
#include "stock/nastaveni/polenastaveni.h"

namespace {

const char* typKnihy(const QString& sloupec)
{
    for (const KnihaNastaveni& k : KnihyNastaveniSkladu())
        if (sloupec == QLatin1String(k.sloupec)) return k.typ;
    return nullptr;
}

// The number a new document of the book would get, read without reserving it;
// for the cash book the number of its next receipt.
QString dalsiCisloKnihy(const QString& typ, int kniha)
{
    try {
        return QString::number(DalsiCisloKnihyNastaveni(DataModule1->pFIBDBData, typ, kniha));
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        return {};
    }
}

// The name of a node in the accounting form's cached node list; with node 0
// the row marked local.
QString nazevUzlu(int uzel, int* mistni = nullptr)
{
    MemTable* tabulka = nullptr;
    try {
        if (TSluzbyUcetnictvi* u = SluzbyUcetnictvi()) tabulka = u->SeznamUzlu();
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        tabulka = nullptr;
    }
    if (!tabulka || !tabulka->isActive()) return {};
    MemTable& h014 = *tabulka;
    for (h014.First(); !h014.Eof(); h014.Next()) {
        const bool jeMistni = h014.FieldByName(QStringLiteral("MISTNI")).AsString() == QLatin1String("A");
        if ((uzel != 0 && h014.FieldByName(QStringLiteral("UZEL")).AsInteger() == uzel) || (uzel == 0 && jeMistni)) {
            if (mistni) *mistni = int(h014.FieldByName(QStringLiteral("UZEL")).AsInteger());
            return h014.FieldByName(QStringLiteral("NAZEV")).AsString();
        }
    }
    return {};
}

} // namespace

void TNastaveniSkladu::obnovCislaKnih()
{
    for (const KnihaNastaveni& k : KnihyNastaveniSkladu()) obnovCisloKnihy(QString::fromLatin1(k.sloupec));
}

void TNastaveniSkladu::obnovCisloKnihy(const QString& sloupec)
{
    QLineEdit* cislo = cislaKnih_.value(sloupec);
    auto* edit = qobject_cast<QLineEdit*>(editSloupce('2', sloupec));
    const char* typ = typKnihy(sloupec);
    if (!cislo || !edit || !typ) return;
    bool ok = false;
    const int kniha = edit->text().trimmed().toInt(&ok);
    cislo->setText(ok ? dalsiCisloKnihy(QString::fromLatin1(typ), kniha) : QString());
}

void TNastaveniSkladu::zobrazNazevUzlu()
{
    auto* edit = qobject_cast<QLineEdit*>(editSloupce('2', QStringLiteral("UZEL")));
    if (!edit || !Edit231) return;
    const int uzel = edit->text().trimmed().toInt();
    Edit231->setText(nazevUzlu(uzel != 0 ? uzel : TH002.Uzel));
}

// The node typed into the unlocked node edit is looked up in the company
// network's node list; the picker opens when it is not there.
void TNastaveniSkladu::kontrolaUzlu(QLineEdit* edit)
{
    if (edit->text().trimmed().isEmpty()) edit->setText(QStringLiteral("0"));
    MemTable t(QStringLiteral("S002"));
    static const MemFieldSpec pole[] = {{"UZEL", MemFieldType::SmallInt, 0}};
    t.addFields(pole);
    t.Open();
    t.Append();
    t.FieldByName(QStringLiteral("UZEL")).setAsInteger(edit->text().trimmed().toInt());
    uint8_t stav = 9;
    try {
        VyberZCiselniku(t, QStringLiteral("UZEL"), QStringLiteral("UZEL"), QStringLiteral("H014"), QString(), false, stav);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        stav = 2;
    }
    const int uzel = int(t.FieldByName(QStringLiteral("UZEL")).AsInteger());
    if (QString::number(uzel) != edit->text().trimmed()) edit->setText(QString::number(uzel));
    if (stav < 2 && FormC01().pFIBDataSetC.isActive() && FormC01().pFIBDataSetC.hasField(QStringLiteral("NAZEV")))
        Edit231->setText(FormC01().pFIBDataSetC.FieldByName(QStringLiteral("NAZEV")).AsString());
    // the workstation belongs to the node at once; node 0 is the one marked local
    int mistni = 0;
    if (uzel != 0) TH002.Uzel = int16_t(uzel);
    else if (nazevUzlu(0, &mistni), mistni != 0) TH002.Uzel = int16_t(mistni);
    if (stav == 2) Edit231->setText(nazevUzlu(TH002.Uzel));
}

void TNastaveniSkladu::vychoziTerminal(QLineEdit* edit)
{
    auto* host = qobject_cast<QLineEdit*>(editSloupce('2', QStringLiteral("PPTERMHOST")));
    // a terminal service on this computer answers on its usual port
    if (host && edit->text().trimmed() == QLatin1String("1") && host->text().trimmed().isEmpty())
        host->setText(QStringLiteral("http://localhost:9200/"));
}

void TNastaveniSkladu::velikostOkna(int index)
{
    static const QSize velikosti[] = {{1024, 750}, {1280, 750}, {1366, 750}, {1440, 882}, {1280, 1004}, {1980, 1060}};
    if (index < 0 || index >= int(std::size(velikosti)) || !hlavniOkno()) return;
    QWidget* okno = hlavniOkno()->okno();
    if (okno->isMaximized()) okno->showNormal();
    okno->resize(velikosti[index]);
}

// Users and rights in memory, the checks every action makes, the main-menu
// rights, the firm access and choice, the copy of the users into the firm
// database.
#include "shared/journal/denik.h"
#include "shared/context/prava.h"
#include "shared/records/typpole.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/context/datamodule1.h"
#include "shared/context/hlavniokno.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include <QAction>
#include <QDateTime>
#include <map>
#include <utility>
#include "platform/programtime.h"

// ---------------------------------------------------------------- the rights table

void PripravTabulkuPrav(MemTable& prava)
{
    prava.clearFields();
    prava.tableName = QStringLiteral("Prava");
    prava.addField(QStringLiteral("Tabulka"), MemFieldType::String, 4);
    prava.addField(QStringLiteral("Kod"), MemFieldType::String, 2);
    prava.addField(QStringLiteral("Pravo"), MemFieldType::String, 1);
    prava.setIndexFieldNames(QStringLiteral("Tabulka;Kod"));
    prava.Open();
}

namespace {

// Moves to the right of the pair, letter case ignored; false when it has no row.
bool najdiPravo(MemTable& prava, const QString& tab, const QString& kod)
{
    return prava.isActive() && prava.Locate(QStringLiteral("Tabulka;Kod"), QVariantList{tab, kod}, MemTable::CaseInsensitive);
}

void vlozPravo(MemTable& prava, const TabulkaPrav::Radek& r)
{
    prava.Append();
    prava.field(0).setAsString(r.tabulka);
    prava.field(1).setAsString(r.kod);
    prava.field(2).setAsString(r.pravo);
    prava.Post();
}

void prevezmiPravo(MemTable& prava, const TabulkaPrav::Radek& r)
{
    // A pair the template does not list is always allowed: the row is ignored.
    if (najdiPravo(prava, r.tabulka, r.kod)) {
        prava.Edit();
        prava.FieldByName(QStringLiteral("Pravo")).setAsString(r.pravo);
        prava.Post();
    }
}

} // namespace

bool SkupinaMenu(const QString& tabulka)
{
    const QString s = tabulka.trimmed().toUpper();
    for (const char* g : SkupinyPrav)
        if (s == QLatin1String(g)) return true;
    return false;
}

TabulkaPrav& TabulkaPrav::operator=(std::shared_ptr<MemTable> t)
{
    t_ = std::move(t);
    zahodOdlozene();
    return *this;
}

void TabulkaPrav::zahodOdlozene()
{
    vzor_.clear();
    uzivatel_.clear();
}

MemTable& TabulkaPrav::operator*() const
{
    if (t_ && (!vzor_.empty() || !uzivatel_.empty())) {
        // Taken out first: a use of the table while they go in finds them gone.
        const std::vector<Radek> vzor = std::exchange(vzor_, {});
        const std::vector<Radek> uzivatel = std::exchange(uzivatel_, {});
        for (const Radek& r : vzor) vlozPravo(*t_, r);
        for (const Radek& r : uzivatel) prevezmiPravo(*t_, r);
    }
    return *t_;
}

bool RozlozKodPrava(const QVariant& pravo, QString& skupina, int& polozka)
{
    const QString k = pravo.toString().trimmed();
    bool cislo = false;
    const int tag = k.toInt(&cislo);
    if (cislo) {
        // the item's tag: 100 × group number + code
        const int g = tag / 100;
        if (g < 1 || g > 8 || tag % 100 == 0) return false;
        skupina = QString::fromLatin1(SkupinyPrav[g - 1]);
        polozka = tag % 100;
        return true;
    }
    if (k.size() < 5) return false;
    skupina = k.left(4).toUpper();
    QString kod = k.mid(4);
    while (!kod.isEmpty() && !kod.front().isDigit()) kod.remove(0, 1);
    bool ok = false;
    polozka = kod.toInt(&ok);
    return ok;
}

// ---------------------------------------------------------------- per-user values

namespace {

// A stamp of the form the program writes (the log's date and time, "5.3.2024 14:07:31").
QDateTime ctiCas(const QString& text)
{
    const QString t = text.trimmed();
    for (const char* fmt : {"d.M.yyyy H:mm:ss", "d.M.yyyy H:mm", "d.M.yyyy"}) {
        const QDateTime d = QDateTime::fromString(t, QString::fromLatin1(fmt));
        if (d.isValid()) return d;
    }
    return {};
}

} // namespace

// ---------------------------------------------------------------- loading

void TFormH02::NactiUzivatele()
{
    if (!H011) H011 = std::make_shared<MemTable>(QStringLiteral("H011"));
    db::TransactionGuard cteni(*TransS3, db::TransactionGuard::Fresh);
    QryS3->setSql(QStringLiteral("SELECT * FROM H011"));
    QryS3->ExecQuery();
    // The start-up defines the table after H011; without that, the statement's columns do.
    if (H011->fieldCount() == 0) {
        for (int i = 0; i < QryS3->fieldCount(); ++i) {
            const MemFieldType t = TypPoleDotazu(QryS3->fieldType(i));
            H011->addField(QryS3->fieldName(i).toUpper(), t, t == MemFieldType::String ? QryS3->fieldSize(i) : 0);
        }
        H011->setIndexFieldNames(QStringLiteral("CU"));
    }
    H011->Open();
    H011->EmptyTable();
    for (; !QryS3->Eof(); QryS3->Next()) {
        H011->Append();
        for (int i = 0; i < QryS3->fieldCount(); ++i) {
            const int f = H011->fieldIndex(QryS3->fieldName(i));
            if (f >= 0) H011->field(f).setValue(QryS3->field(i).AsVariant());
        }
        H011->Post();
    }
    QryS3->Close();
}

void TFormH02::NactiVzorPrav()
{
    if (!Prava) Prava = std::make_shared<MemTable>(QStringLiteral("Prava"));
    MemTable& prava = *Prava.jenMenu();
    if (prava.fieldCount() == 0) PripravTabulkuPrav(prava);
    db::TransactionGuard cteni(*TransS3, db::TransactionGuard::Fresh);
    // The items of code lists 47 (real estate, without its database) and 48
    // are left out here rather than by the query: compared in the server, the
    // two conditions went through the collation for every row of the template
    // (and so would a condition on the menu's groups).
    QryS3->setSql(QStringLiteral("select TABULKA, KOD, PRAVO FROM H012\n where CU = 0"));
    QryS3->ExecQuery();
    prava.Open();
    prava.EmptyTable();
    Prava.zahodOdlozene();
    // Texts compare as the server compares them: trailing blanks do not count.
    const auto bezKoncovychMezer = [](QString t) {
        while (!t.isEmpty() && t.back() == QLatin1Char(' ')) t.chop(1);
        return t;
    };
    for (; !QryS3->Eof(); QryS3->Next()) {
        TabulkaPrav::Radek r{QryS3->field(0).AsString(), QryS3->field(1).AsString(), QryS3->field(2).AsString()};
        if (bezKoncovychMezer(r.tabulka) == QLatin1String("CISL")) {
            const QString k = bezKoncovychMezer(r.kod);
            if (k == QLatin1String("48") || (k == QLatin1String("47") && TH002.QXRealOpen == 0)) continue;
        }
        if (SkupinaMenu(r.tabulka)) vlozPravo(prava, r);
        else Prava.odlozVzor(std::move(r));
    }
    QryS3->Close();
}

void TFormH02::NactiPravaUziv()
{
    if (!Prava) {
        Prava = std::make_shared<MemTable>(QStringLiteral("Prava"));
        PripravTabulkuPrav(*Prava);
    }
    db::TransactionGuard cteni(*TransD3, db::TransactionGuard::Fresh);
    QryD3->setSql(QStringLiteral("SELECT * FROM H012\n  WHERE CU = :CU"));
    QryD3->ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    QryD3->ExecQuery();
    // A row of a menu's group can match only the template's rows of that
    // group, which are in the table; the others wait with the rows they lie over.
    const bool odlozit = Prava.maOdlozeneVzory();
    for (; !QryD3->Eof(); QryD3->Next()) {
        TabulkaPrav::Radek r{QryD3->FieldByName(QStringLiteral("TABULKA")).AsString().trimmed(),
                             QryD3->FieldByName(QStringLiteral("KOD")).AsString().trimmed(),
                             QryD3->FieldByName(QStringLiteral("PRAVO")).AsString()};
        if (odlozit && !SkupinaMenu(r.tabulka)) Prava.odlozUzivatele(std::move(r));
        else prevezmiPravo(odlozit ? *Prava.jenMenu() : *Prava, r);
    }
    QryD3->Close();
}

bool TFormH02::PravoTab(const QString& tab, const QString& kod) const
{
    if (!Prava || !najdiPravo(*Prava, tab, kod)) return true;
    return Prava->FieldByName(QStringLiteral("Pravo")).AsString() == QLatin1String("A");
}

// ---------------------------------------------------------------- main menu

namespace {

std::map<QString, PravidloMenu>& pravidlaMenu()
{
    static std::map<QString, PravidloMenu> pravidla;
    return pravidla;
}

// The enabled state a menu right gives its item; false in `vybira` when the
// pair selects no item of the menu.
bool stavPolozky(const QString& skupina, int kod, bool povoleno, bool& vybira)
{
    static const std::vector<std::pair<const char*, std::vector<int>>> polozky = {
        {"SOUB", {11, 12, 13, 21, 22, 23, 24, 25, 31, 32, 33, 41, 42, 43}},
        {"CISL", {11, 21, 22, 23, 31, 32, 41, 42, 43, 44, 45, 46, 47, 48, 91}},
        {"UCTO", {11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 31, 91}},
        {"SKLA", {11, 12, 21, 22, 23, 24, 31, 32, 33, 34, 35, 41, 42, 43, 44, 45, 46, 47, 51, 61, 91}},
        {"VYRO", {11, 12, 13, 14, 91}},
        {"MZDY", {11, 12, 13, 14, 15, 16, 17, 21, 22, 51, 91}},
        {"MAJE", {11, 12, 91}},
        {"KANC", {11, 12, 21, 22, 23, 24, 91}},
    };
    vybira = false;
    for (const auto& [s, kody] : polozky) {
        if (skupina != QLatin1String(s)) continue;
        vybira = std::find(kody.begin(), kody.end(), kod) != kody.end();
    }
    if (!vybira) return false;
    const bool spravce = TH002.CU == 0;
    if (skupina == QLatin1String("SOUB")) {
        if (kod == 11) return povoleno || spravce;
        if (kod == 12) return true;
        if (kod == 43) return spravce;
    }
    const auto pravidlo = pravidlaMenu().find(skupina);
    if (pravidlo != pravidlaMenu().end()) return pravidlo->second(kod, povoleno);
    return povoleno;
}

} // namespace

void RegistrujPravidloMenu(const QString& skupina, PravidloMenu pravidlo)
{
    if (pravidlo) pravidlaMenu()[skupina.toUpper()] = std::move(pravidlo);
    else pravidlaMenu().erase(skupina.toUpper());
}

void TFormH02::NastavPravaMenu()
{
    NastavPravaMenu(hlavniOkno() ? hlavniOkno()->okno() : nullptr);
}

void TFormH02::NastavPravaMenu(QObject* hlavniOkno)
{
    if (!hlavniOkno) return;
    // Each action's right is read once: the actions by the pair they answer to.
    std::map<std::pair<QString, int>, QList<QAction*>> akcePodlePrava;
    for (QAction* a : hlavniOkno->findChildren<QAction*>()) {
        QString s;
        int p = 0;
        if (RozlozKodPrava(a->property(VlastnostPrava), s, p)) akcePodlePrava[{s, p}] << a;
    }
    // The rows kept aside are the books': none selects an item of the menu.
    if (MemTable* prava = Prava.jenMenu(); prava && prava->isActive()) {
        const int poleTabulka = prava->fieldIndex(QStringLiteral("Tabulka"));
        const int poleKod = prava->fieldIndex(QStringLiteral("Kod"));
        const int polePravo = prava->fieldIndex(QStringLiteral("Pravo"));
        for (prava->First(); !prava->Eof(); prava->Next()) {
            const QString skupina = prava->field(poleTabulka).AsString().trimmed().toUpper();
            bool ok = false;
            const int kod = prava->field(poleKod).AsString().trimmed().toInt(&ok);
            bool vybira = false;
            const bool stav = stavPolozky(skupina, ok ? kod : 0, prava->field(polePravo).AsString() == QLatin1String("A"),
                                          vybira);
            if (!vybira) continue;
            const auto it = akcePodlePrava.find({skupina, kod});
            if (it == akcePodlePrava.end()) continue;
            for (QAction* a : std::as_const(it->second)) a->setEnabled(stav);
        }
    }
    // The database maintenance shows to the administrator (user 0) alone, whatever the rows say.
    if (const auto it = akcePodlePrava.find({QStringLiteral("SOUB"), 43}); it != akcePodlePrava.end())
        for (QAction* a : std::as_const(it->second)) {
            a->setVisible(TH002.CU == 0);
            a->setEnabled(TH002.CU == 0);
        }
}

// ---------------------------------------------------------------- column rights

void TFormH02::NactiPravaAtr(int cu, const QString& tab, QStringList& seznZak, QStringList& seznPov)
{
    db::TransactionGuard cteni(*TransD3, db::TransactionGuard::Fresh);
    QryD3->setSql(QStringLiteral("select Atribut, Pravo\n  from H009\n where (CU = :CU) and (Tabulka = :Tabulka)"));
    QryD3->ParamByName(QStringLiteral("CU")).setInteger(cu);
    QryD3->ParamByName(QStringLiteral("Tabulka")).setString(tab);
    QryD3->ExecQuery();
    for (; !QryD3->Eof(); QryD3->Next()) {
        QString atr = QryD3->FieldByName(QStringLiteral("ATRIBUT")).AsString();
        for (QChar& c : atr)
            if (c.unicode() < 128) c = c.toUpper();
        const int pravo = QryD3->FieldByName(QStringLiteral("PRAVO")).AsInteger();
        if (pravo == 1) seznPov << atr;
        else if (pravo == 2) seznZak << atr;
    }
    QryD3->Close();
}

// ---------------------------------------------------------------- firm access

void TFormH02::PravoFirmy(int cisFir, bool& pravo)
{
    pravo = true;
    db::TransactionGuard cteni(*TransS3, db::TransactionGuard::Fresh);
    QryS3->setSql(QStringLiteral("select count(*) as Pocet, max(Pravo) as Pravo\n  from H013\n"
                                 " where (CU = :CU) and (CisFir = :CisFir)"));
    QryS3->ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
    QryS3->ParamByName(QStringLiteral("CisFir")).setInteger(cisFir);
    QryS3->ExecQuery();
    // max() of the rights is "N" whenever one row refuses ("A" < "N").
    if (QryS3->FieldByName(QStringLiteral("POCET")).AsInteger() > 0
        && QryS3->FieldByName(QStringLiteral("PRAVO")).AsString().trimmed().toUpper() == QLatin1String("N"))
        pravo = false;
    QryS3->Close();
}

// ---------------------------------------------------------------- copy of the users

void TFormH02::AktualizaceH011()
{
    const QDateTime ted = programtime::now();
    QDateTime sys = ctiCas(VratParam(VlastnikInstalace, QStringLiteral("H011SYS")));
    if (!sys.isValid()) sys = ted;
    const QString klicDat = QStringLiteral("H011DAT") + QString::number(TH002.CisloFirmy);
    QDateTime dat = ctiCas(VratParam(VlastnikInstalace, klicDat));
    if (!dat.isValid()) dat = ted.addDays(-1000);
    if (sys <= dat) return;
    if (!H011) NactiUzivatele();

    try {
        db::TransactionGuard zapis(*TransD3, db::TransactionGuard::Fresh);
        QryD3->setSql(QStringLiteral("DELETE FROM H011"));
        QryD3->ExecQuery();
        QryD3->setSql(QStringLiteral(
            "INSERT INTO H011 (CU,UZIVATEL,TELEFON,EMAIL,HESLO,HesloF9,KOD,ROLEU,STUPEN,KODPROD,SeznamDP,UkazCeny)\n"
            "  VALUES (:CU,:UZIVATEL,:TELEFON,:EMAIL,:HESLO,:HesloF9,:KOD,:ROLEU,:STUPEN,:KODPROD,:SeznamDP,:UkazCeny)"));
        for (H011->First(); !H011->Eof(); H011->Next()) {
            for (const QString& p : QryD3->paramNames()) {
                const int f = H011->fieldIndex(p);
                QryD3->ParamByName(p).setValue(f < 0 ? QVariant() : H011->field(f).AsVariant());
            }
            // Passwords never reach the firm databases.
            QryD3->ParamByName(QStringLiteral("HESLO")).setNull();
            QryD3->ParamByName(QStringLiteral("HesloF9")).setNull();
            QryD3->ExecQuery();
        }
        zapis.commit();
        ZapisParam(VlastnikInstalace, klicDat, CasLogu(ted));
    } catch (const std::exception& e) {
        TransS3->rollbackQuietly();   // the shared system transaction outlives this routine: a failed parameter write must not stay pending in it
        const db::DbError* d = dynamic_cast<const db::DbError*>(&e);
        errText = d ? d->text() : QString::fromUtf8(e.what());
        msgText = QStringLiteral("Nepovedlo se aktualizovat tabulku uživatelů !");
        HlasChybu(QStringLiteral("H011"), QString::number(TH002.CisloFirmy), QStringLiteral("AktualizaceH011"), msgText,
                  errText);
    }
}

void TFormH02::ZapisJmenoUziv(const QString& jmeno)
{
    settings::write(kKlicPrihlaseni, QStringLiteral("UserName"), jmeno);
    settings::sync();
}

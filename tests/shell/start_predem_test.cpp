// The start's databases attached ahead, with the statements the last start
// used in them prepared on the attaching thread: the next start's own thread
// prepares only the others. The list lies in the work folder, where other
// programs can write: whatever it holds, nothing is run from it, nothing but
// reading statements is prepared, and the start goes on as without it.
#include <gtest/gtest.h>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include "platform/db/database.h"
#include "platform/db/preparedlog.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "platform/settings.h"
#include "shell/nastaveni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;
using testsupport::ZkusebniInstalace;

namespace {

QString seznamPrikazu(const ZkusebniInstalace& inst) { return inst.pracovniDir() + QStringLiteral("/prikazystartu.json"); }

QJsonArray nactiSeznam(const QString& soubor)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(f.readAll()).array();
}

QJsonObject prikaz(const char* db, const char* sql)
{
    return QJsonObject{{QStringLiteral("db"), QLatin1String(db)}, {QStringLiteral("sql"), QLatin1String(sql)}};
}

const QString kUzivatele = QStringLiteral("select CU, UZIVATEL, HESLO from H011 order by CU");


// The firm database `program` has open, as its end leaves it for the next start.
void zapamatujDatabaziFirmy(const QString& cesta)
{
    settings::write(kKlicPrihlaseni, QStringLiteral("DataDBName"), cesta);
}

struct KonecZapamatovane {
    ~KonecZapamatovane() { settings::remove(kKlicPrihlaseni, QStringLiteral("DataDBName")); }
};

} // namespace

TEST(StartPredem, TheNextStartPreparesAheadWhatTheLastOneUsedAndNothingElse)
{
    KonecZapamatovane konec;
    // the installation's first start made before what is counted
    QString databazeFirmy;
    {
        UzivatelskyProgram prvni;
        databazeFirmy = DataModule1->pFIBDBData.path().mid(prvni.instalace().programDir().size());
    }
    // A start with the firm remembered and no list yet: nothing prepared ahead.
    QJsonArray posledni;
    uint64_t bezSeznamu = 0;
    QStringList uzivatele;
    {
        const uint64_t pred = db::Database::preparedCountOfThisThread();
        UzivatelskyProgram program([&](ZkusebniInstalace& i) {
            zapamatujDatabaziFirmy(i.programDir() + databazeFirmy);
            PripojPredemZNastaveni(i.programDir(), QString());
        });
        bezSeznamu = db::Database::preparedCountOfThisThread() - pred;
        posledni = nactiSeznam(seznamPrikazu(program.instalace()));
        uzivatele = testsupport::radky(DataModule1->pFIBDBSys, kUzivatele);
    }
    ASSERT_FALSE(posledni.isEmpty());
    int podleDatabaze[2] = {0, 0};
    for (const QJsonValue& v : posledni) {
        const QString db = v[QStringLiteral("db")].toString();
        EXPECT_TRUE(db == QLatin1String("sys") || db == QLatin1String("data")) << db.toStdString();
        ++podleDatabaze[db == QLatin1String("sys") ? 0 : 1];
        EXPECT_TRUE(v[QStringLiteral("sql")].toString().trimmed().startsWith(QLatin1String("select "), Qt::CaseInsensitive))
            << v[QStringLiteral("sql")].toString().toStdString();
    }
    EXPECT_GT(podleDatabaze[0], 0);
    EXPECT_GT(podleDatabaze[1], 0);

    QJsonArray podvrzeny = posledni;
    podvrzeny.append(prikaz("sys", "DELETE FROM H011"));
    podvrzeny.append(prikaz("sys", "update H011 set HESLO = 'x'"));
    podvrzeny.append(prikaz("data", "EXECUTE BLOCK AS BEGIN DELETE FROM H003; END"));
    podvrzeny.append(prikaz("data", "SELECT NIC FROM NENI"));
    podvrzeny.append(prikaz("jina", "SELECT * FROM H011"));
    struct Pripad {
        const char* nazev;
        QByteArray obsah;
        bool platny;   // its statements are prepared ahead
    };
    const Pripad pripady[] = {
        {"the last start's", QJsonDocument(posledni).toJson(), true},
        {"with statements that write, one that does not prepare and another database",
         QJsonDocument(podvrzeny).toJson(), true},
        {"cut short", QJsonDocument(posledni).toJson().left(200), false},
        {"not a list", QByteArray("\x01\xff{[\"db\"", 7) + QByteArray(300, '\0'), false},
        {"absurdly long", QByteArray(20 * 1024 * 1024, '['), false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const uint64_t pred = db::Database::preparedCountOfThisThread();
        db::recordPrepared(true);
        UzivatelskyProgram program([&](ZkusebniInstalace& i) {
            zapamatujDatabaziFirmy(i.programDir() + databazeFirmy);
            QFile f(seznamPrikazu(i));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(p.obsah);
            f.close();
            // As the program begins, before its windows are built.
            PripojPredemZNastaveni(i.programDir(), QString());
        });
        const uint64_t vlastni = db::Database::preparedCountOfThisThread() - pred;
        QStringList pripravene;
        for (const db::PreparedText& t : db::preparedTexts()) pripravene << QString::fromUtf8(t.text);
        db::recordPrepared(false);
        // The start's own thread prepared only what the list did not have.
        EXPECT_EQ(vlastni, p.platny ? bezSeznamu - uint64_t(posledni.size()) : bezSeznamu);
        EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join('|').toStdString();
        for (const QString& t : pripravene)
            EXPECT_FALSE(t.startsWith(QLatin1String("DELETE")) || t.startsWith(QLatin1String("update"))
                         || t.startsWith(QLatin1String("EXECUTE")))
                << t.toStdString();
        EXPECT_EQ(testsupport::radky(DataModule1->pFIBDBSys, kUzivatele), uzivatele);
        EXPECT_EQ(testsupport::radky(DataModule1->pFIBDBSys, QStringLiteral("select count(*) from H003")),
                  QStringList{QStringLiteral("1")});
        // What this start used is the list for the next one.
        EXPECT_EQ(nactiSeznam(seznamPrikazu(program.instalace())), posledni);
    }
}

TEST(StartPredem, TheProgramAttachesAheadFromItsIniFileOnlyWhatTheStartWouldOpenThere)
{
    KonecZapamatovane konec;
    UzivatelskyProgram program;
    ZkusebniInstalace& inst = program.instalace();
    zapamatujDatabaziFirmy(DataModule1->pFIBDBData.path());
    const QString ini = inst.programDir() + QStringLiteral("korvan.ini");
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray puvodni = f.readAll();
    f.close();
    struct Pripad {
        const char* nazev;
        std::function<QByteArray(QByteArray)> obsah;   // null: no INI file
        int predem;   // attachments under way after it
    };
    const Pripad pripady[] = {
        {"the installation's own", [](QByteArray s) { return s; }, 2},
        {"no INI file", nullptr, 0},
        {"a server", [](QByteArray s) { return s.replace("ServerName=", "ServerName=localhost"); }, 0},
        {"a folder without its full path",
         [&inst](QByteArray s) { return s.replace(inst.programDir().toUtf8(), QByteArray()); }, 0},
        {"a folder without its databases",
         [&inst](QByteArray s) { return s.replace(inst.dataDir().toUtf8(), inst.programDir().toUtf8() + "nic/"); }, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        QFile::remove(ini);
        if (p.obsah) {
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(p.obsah(puvodni));
            f.close();
        }
        PripojPredemZNastaveni(inst.programDir(), QString());
        EXPECT_EQ(db::attachedAheadPending(), p.predem);
        db::dropAttachedAhead();
        // Nothing made, nothing told: what is wrong is the start's to say.
        EXPECT_EQ(QFile::exists(ini), bool(p.obsah));
        EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join('|').toStdString();
    }
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(puvodni);
}

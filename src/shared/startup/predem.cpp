#include "shared/startup/predem.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/text/tajemstvi.h"
#include "platform/db/database.h"
#include "platform/db/preparedlog.h"
#include "platform/safefile.h"
#include "platform/settings.h"
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <vector>

namespace {

// The list of the last start's statements, by database ("sys", "data").
QString souborPrikazu(const QString& pracovniSlozka)
{
    return pracovniSlozka + QStringLiteral("/prikazystartu.json");
}

// Only reading statements are prepared ahead, and not too many: the file lies
// in the work folder, which other programs may write. Nothing is ever run from
// it, and a statement that no query asks for is freed with the others.
constexpr int kNejvicePrikazu = 64;
constexpr qsizetype kNejdelsiPrikaz = 8192;

bool prikazKPripraveni(const QByteArray& text)
{
    return !text.isEmpty() && text.size() <= kNejdelsiPrikaz
           && text.trimmed().left(7).toUpper() == QByteArrayLiteral("SELECT ");
}

std::vector<QByteArray> prikazyDatabaze(const QJsonArray& seznam, const QString& databaze)
{
    std::vector<QByteArray> texty;
    for (const QJsonValue& v : seznam) {
        const QJsonObject o = v.toObject();
        if (o.value(QStringLiteral("db")).toString() != databaze) continue;
        const QByteArray text = o.value(QStringLiteral("sql")).toString().toUtf8();
        if (prikazKPripraveni(text) && int(texty.size()) < kNejvicePrikazu) texty.push_back(text);
    }
    return texty;
}

QJsonArray nactiSeznam(const QString& pracovniSlozka)
{
    if (pracovniSlozka.isEmpty()) return {};
    QFile f(souborPrikazu(pracovniSlozka));
    if (f.size() > 4 * kNejvicePrikazu * kNejdelsiPrikaz || !f.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(f.readAll()).array();
}

} // namespace

void PripojDatabazePredem(const QString& server, const QString& slozkaDatabazi, QChar oddelovac,
                          const QString& pracovniSlozka, bool systemova)
{
    if (!server.trimmed().isEmpty()) return;
    const QString slozka = slozkaDatabazi.trimmed();
    if (slozka.isEmpty()) return;
    const QJsonArray seznam = nactiSeznam(pracovniSlozka);
    const QString sys = slozka + QStringLiteral("sys") + oddelovac + QStringLiteral("syst.fdb");
    if (systemova && QFileInfo(sys).size() > 0)
        db::attachAhead(server.trimmed(), sys, UcetProgramu(), HesloUctuProgramu(),
                        prikazyDatabaze(seznam, QStringLiteral("sys")));
    // The start opens the same firm database unless the firm or its year changed since.
    const QString posledni = settings::read(kKlicPrihlaseni, QStringLiteral("DataDBName")).toString();
    if (!posledni.isEmpty() && posledni.startsWith(slozka) && QFileInfo(posledni).isFile())
        db::attachAhead(server, posledni, UcetProgramu(), HesloUctuProgramu(),
                        prikazyDatabaze(seznam, QStringLiteral("data")));
}

void ZacniPrikazyStartu() { db::recordUsed(true); }

void ZapomenPrikazyStartu() { db::recordUsed(false); }

void ZapamatujPrikazyStartu(const QString& pracovniSlozka)
{
    const std::vector<db::UsedText> pouzite = db::usedTexts();
    db::recordUsed(false);
    if (!DataModule1 || pracovniSlozka.isEmpty()) return;
    QJsonArray seznam;
    int pocet[2] = {0, 0};
    for (const db::UsedText& u : pouzite) {
        const int i = u.database == &DataModule1->pFIBDBSys ? 0 : u.database == &DataModule1->pFIBDBData ? 1 : -1;
        if (i < 0 || !prikazKPripraveni(u.text) || pocet[i] >= kNejvicePrikazu) continue;
        ++pocet[i];
        seznam.append(QJsonObject{{QStringLiteral("db"), i == 0 ? QStringLiteral("sys") : QStringLiteral("data")},
                                  {QStringLiteral("sql"), QString::fromUtf8(u.text)}});
    }
    // Mostly the same as the last start's: written only when it changed,
    // whole under a temporary name and then renamed, so that a start reading
    // it meanwhile finds the old list or the new one. Not kept is no loss (the
    // next start prepares as it goes, and a list cut short by a crash is
    // ignored), so the start does not wait for the disk to have it.
    if (nactiSeznam(pracovniSlozka) == seznam) return;
    safefile::writeReplace(QJsonDocument(seznam).toJson(QJsonDocument::Indented), souborPrikazu(pracovniSlozka), nullptr,
                           safefile::NaDisk::Necekat);
}

#include "shared/startup/limbo.h"
#include "platform/db/database.h"
#include "platform/db/twophase.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/log.h"
#include <QFileInfo>
#include <QRegularExpression>
#include <map>
#include <set>
#include <memory>

namespace {

// A connection string back into its server and path.
void rozdelSpojeni(const QString& spojeni, QString& server, QString& cesta)
{
    const qsizetype dvojtecka = spojeni.indexOf(QLatin1Char(':'));
    if (spojeni.startsWith(QLatin1Char('/')) || dvojtecka < 0) {
        server.clear();
        cesta = spojeni;
    } else {
        server = spojeni.left(dvojtecka);
        cesta = spojeni.mid(dvojtecka + 1);
    }
}

// The attachments of one check, one per database, made when first needed.
class Pripojeni {
public:
    Pripojeni(QString uzivatel, QString heslo) : uzivatel_(std::move(uzivatel)), heslo_(std::move(heslo)) {}
    // An attachment the program holds already serves the check too.
    void pridej(db::Database& d) { pujcene_[d.databaseName()] = &d; }
    // Whether the database exists (or lies on a server) but could not be opened.
    bool nedostupna(const QString& spojeni) const { return nedostupne_.count(spojeni) > 0; }
    // The database, or null when it cannot be opened (a file that is not there).
    db::Database* databaze(const QString& spojeni)
    {
        if (auto p = pujcene_.find(spojeni); p != pujcene_.end()) return p->second;
        auto it = otevrene_.find(spojeni);
        if (it != otevrene_.end()) return it->second.get();
        QString server, cesta;
        rozdelSpojeni(spojeni, server, cesta);
        std::unique_ptr<db::Database> d;
        if (!server.isEmpty() || QFileInfo::exists(cesta)) {
            try {
                d = std::make_unique<db::Database>();
                d->connect(server, cesta, uzivatel_, heslo_);
            } catch (const db::DbError&) {
                d.reset();
                nedostupne_.insert(spojeni);
            }
        }
        return (otevrene_[spojeni] = std::move(d)).get();
    }

private:
    QString uzivatel_, heslo_;
    std::map<QString, std::unique_ptr<db::Database>> otevrene_;
    std::map<QString, db::Database*> pujcene_;
    std::set<QString> nedostupne_;
};

// One transaction in limbo and the other databases of its commit.
void dokonci(Pripojeni& pripojeni, db::Database& d, const db::LimboTransaction& t, VysledekLimba& v)
{
    const QString nazev = d.databaseName();
    const QString cislo = QString::number(t.transaction);
    std::vector<db::TwoPhasePart> casti = t.parts;
    if (casti.empty()) {
        // Without a description of its own, the other year's database may hold
        // the description of its side of the same commit, naming this one.
        QStringList prohledane, nedostupne;
        for (const QString& jina : DatabazeSousednichRoku(d.server(), d.path()).mid(1)) {
            db::Database* jd = pripojeni.databaze(jina);
            if (!jd) {
                if (pripojeni.nedostupna(jina)) nedostupne << jina;
                continue;
            }
            prohledane << jina;
            casti = db::findTwoPhasePartner(*jd, nazev, t.transaction);
            if (!casti.empty()) break;
        }
        if (casti.empty() && (!nedostupne.isEmpty() || prohledane.isEmpty())) {
            // The other side cannot be looked at: what it did decides, so nothing is guessed.
            const QString proc = !nedostupne.isEmpty()
                                     ? QStringLiteral("nelze otevřít databázi ") + nedostupne.join(QStringLiteral(", "))
                                           + QStringLiteral(", v níž může být popis druhé strany")
                                     : QStringLiteral("databáze sousedního roku, v níž by byla druhá strana, neexistuje");
            ZapisLog(CasLogu() + QStringLiteral(" Transakce ") + cislo + QStringLiteral(" databáze ") + nazev
                     + QStringLiteral(" zůstává nedokončena: nemá popis druhé databáze a ") + proc
                     + QStringLiteral("; záznamy transakce nelze číst, dokud ji správce nedokončí (gfix -commit nebo -rollback)"));
            ++v.ponechano;
            return;
        }
        if (casti.empty()) {
            // Every prepare of this program carries a description, and only a
            // commit removes it again: with none here nor on the other side, this
            // transaction's own commit had begun, which the writer starts only
            // after both databases prepared (the other side then committed and
            // took its description away with it). The commit is finished.
            db::finishLimbo(d, t.transaction, true);
            ++v.potvrzeno;
            const QString popis = QStringLiteral("Nedokončený zápis do dvou databází potvrzen");
            const QString text = QStringLiteral("Transakce ") + cislo + QStringLiteral(" databáze ") + nazev
                                 + QStringLiteral(": její popis odstranilo její vlastní potvrzení, druhá strana v databázích ")
                                 + prohledane.join(QStringLiteral(", "))
                                 + QStringLiteral(" už je potvrzena");
            ZapisLog(CasLogu() + QLatin1Char(' ') + popis + QStringLiteral(": ") + text);
            if (DataModule1) DataModule1->ZapisDenik1(QStringLiteral("RDB$TRANSACTIONS"), cislo, QStringLiteral("DokonciTransakceVLimbu"), popis, text);
            return;
        }
    }
    bool potvrdit = false, znamo = true;
    std::vector<std::pair<db::Database*, qint64>> dalsiVLimbu;
    QStringList druhe;
    for (const db::TwoPhasePart& p : casti) {
        if (p.database == nazev && p.transaction == t.transaction) continue;
        druhe << p.database;
        db::Database* pd = pripojeni.databaze(p.database);
        if (!pd) {
            znamo = false;
            continue;
        }
        switch (db::transactionFate(*pd, p.transaction)) {
        case db::LimboFate::Committed: potvrdit = true; break;
        case db::LimboFate::InLimbo: dalsiVLimbu.push_back({pd, p.transaction}); break;
        case db::LimboFate::NotCommitted: break;
        }
    }
    // Without a side that committed, a side out of reach may have: undecided.
    if (!potvrdit && !znamo) {
        ZapisLog(CasLogu() + QStringLiteral(" Transakce ") + cislo + QStringLiteral(" databáze ") + nazev
                 + QStringLiteral(" zůstává nedokončena: nelze otevřít databázi ") + druhe.join(QStringLiteral(", "))
                 + QStringLiteral(", v níž se rozhoduje, zda byl zápis potvrzen"));
        ++v.ponechano;
        return;
    }
    db::finishLimbo(d, t.transaction, potvrdit);
    for (const auto& [pd, c] : dalsiVLimbu) db::finishLimbo(*pd, c, potvrdit);
    const int pocet = 1 + int(dalsiVLimbu.size());
    (potvrdit ? v.potvrzeno : v.vraceno) += pocet;
    const QString popis = potvrdit ? QStringLiteral("Nedokončený zápis do dvou databází potvrzen")
                                   : QStringLiteral("Nedokončený zápis do dvou databází vrácen");
    const QString text = QStringLiteral("Transakce ") + cislo + QStringLiteral(" databáze ") + nazev
                         + QStringLiteral(" a databáze ") + druhe.join(QStringLiteral(", "));
    ZapisLog(CasLogu() + QLatin1Char(' ') + popis + QStringLiteral(": ") + text);
    if (DataModule1) DataModule1->ZapisDenik1(QStringLiteral("RDB$TRANSACTIONS"), cislo, QStringLiteral("DokonciTransakceVLimbu"), popis, text);
}

} // namespace

QStringList DatabazeSousednichRoku(const QString& server, const QString& cesta)
{
    QStringList seznam{db::Database::connectString(server, cesta)};
    static const QRegularExpression rok(QStringLiteral("data(\\d{4})(\\.fdb)$"), QRegularExpression::CaseInsensitiveOption);
    const auto m = rok.match(cesta);
    if (!m.hasMatch()) return seznam;
    const int r = m.captured(1).toInt();
    for (int jiny : {r - 1, r + 1}) {
        QString c = cesta;
        c.replace(m.capturedStart(1), 4, QString::number(jiny));
        seznam << db::Database::connectString(server, c);
    }
    return seznam;
}

VysledekLimba DokonciTransakceVLimbu(db::Database& data, const QString& uzivatel, const QString& heslo)
{
    VysledekLimba v;
    if (!data.connected()) return v;
    Pripojeni pripojeni(uzivatel, heslo);
    pripojeni.pridej(data);
    for (const QString& spojeni : DatabazeSousednichRoku(data.server(), data.path())) {
        try {
            db::Database* d = pripojeni.databaze(spojeni);
            if (!d) continue;
            for (const db::LimboTransaction& t : db::limboTransactions(*d)) dokonci(pripojeni, *d, t, v);
        } catch (const db::DbError& e) {
            // The start goes on; what stays in limbo is tried again at the next start.
            ZapisLog(CasLogu() + QStringLiteral(" Nelze dokončit transakce v limbu databáze ") + spojeni + QStringLiteral(": ")
                     + e.text());
        }
    }
    return v;
}

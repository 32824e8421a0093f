#pragma once
// The data work of the address book: a firm loaded into its working copy,
// written, and deleted with its detail rows; an event of the events page
// written and deleted. In an archive year with the next year's database
// connected, writing a firm or an event mirrors into that database.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include "addresses/zapisfirmy.h"
#include "books/sluzbaknihy.h"

class TDotazyUkonu;

class TSluzbaAdresare : public TSluzbaKnihy {
public:
    bool ZrcadliDalsiRok() const override;
    // The firm CISLO into the working copy, read in a fresh start of `tr`,
    // which then ends; a database failure goes to the log.
    void NactiFirmu(db::Transaction& tr, FirmaAdresare& firma, int cislo) const;
    // Writes the firm (ZapisFirmu). A name another workstation has just
    // stored is told through `dotazy` with the duplicate message and refused
    // with "Nelze provést zápis do adresáře !"; any other failure gives
    // "Chyba při zápisu změn". Returns the firm's name as written.
    QString ZapisFirmu(TTransakceKnihy& t, FirmaAdresare& firma, const ZmenyFirmy& zmeny, bool nova, bool sifrovat,
                       int cu, TDotazyUkonu& dotazy) const;
    // Deletes the firms named (or the one firm `cislo` without a name) with one change-log row.
    void ZrusFirmy(TTransakceKnihy& t, const QStringList& nazvy, int cislo, const QString& popis, const QString& klic,
                   int cu) const;
    // Writes the event of the events page; returns its ID. With `p039` (its
    // documents were changed) the event's documents in H039 become its rows.
    qint64 ZapisUdalost(TTransakceKnihy& t, MemTable& p034, bool nova, MemTable* p039 = nullptr) const;
    // The documents of event ID2 (H039) into `p039`, defined from the table
    // when it has no fields yet. Throws db::DbError.
    void NactiDokumenty(qint64 id2, MemTable& p039) const;
    // Deletes the event ID2 with its links.
    void ZrusUdalost(TTransakceKnihy& t, qint64 id2) const;

    // ---- what the window reads, each in a read-only transaction of its own
    // The countries offered (name, code) in the order of their names, and the
    // processing types of personal-data records in their order; a database
    // failure goes to the log and leaves the list empty.
    QList<QPair<QString, QString>> Zeme() const;
    QStringList TypyGDPR() const;
    // The reasons of processing type `typ` in their order; throws db::DbError.
    QStringList DuvodyGDPR(const QString& typ) const;
    // The code-list picker's statement of those reasons (parameter TYP).
    static QString DotazDuvoduGDPR();
    // The firm's highest contact number (0 for none); a database failure goes
    // to the log and gives 0.
    int PosledniKontakt(int cislo) const;
    // The number of the firm's contacts; throws db::DbError.
    int PocetKontaktu(int cislo) const;
    // The code-list picker's statement of the firm's contacts (parameter CISLO).
    static QString DotazKontaktu();
    // The bank of a domestic bank code in the bank-code list: its name and BIC
    // (empty when it has none); false when the list has no such code or it
    // cannot be read (the failure goes to the log).
    bool NajdiBanku(const QString& kod, QString& nazev, QString& swift) const;
    // The events of all firms, with the firm's, the contact's and the type's
    // names, newest first, into `udalosti` (its fields after the statement):
    // filter 0 the open ones, 1 those due today or tomorrow, 2 the overdue,
    // 3 all. Throws db::DbError.
    void NactiUdalosti(MemTable& udalosti, int filtr, const QStringList& poradi = {}) const;
    // The events' order of `poradi` (field names of the events' list, in
    // order) as the statement takes it; the usual order (latest first) for
    // none. A name that is no column of the list is left out.
    static QString PoradiUdalosti(const QStringList& poradi);
};

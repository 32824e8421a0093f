#pragma once
// The data work of the address book: a firm loaded into its working copy,
// written, and deleted with its detail rows; an event of the events page
// written and deleted. In an archive year with the next year's database
// connected, writing a firm or an event mirrors into that database.
#include <QString>
#include <QStringList>
#include "addresses/zapisfirmy.h"
#include "books/sluzbaknihy.h"

class TSluzbaAdresare : public TSluzbaKnihy {
public:
    bool ZrcadliDalsiRok() const override;
    // The firm CISLO into the working copy, read in a fresh start of `tr`,
    // which then ends; a database failure goes to the log.
    void NactiFirmu(db::Transaction& tr, FirmaAdresare& firma, int cislo) const;
    // Writes the firm (ZapisFirmu). A name another workstation has just
    // stored is reported with the duplicate messages and refused with
    // "Nelze provést zápis do adresáře !"; any other failure gives "Chyba při
    // zápisu změn". Returns the firm's name as written.
    QString ZapisFirmu(TTransakceKnihy& t, FirmaAdresare& firma, const ZmenyFirmy& zmeny, bool nova, bool sifrovat,
                       int cu) const;
    // Deletes the firms named (or the one firm `cislo` without a name) with one change-log row.
    void ZrusFirmy(TTransakceKnihy& t, const QStringList& nazvy, int cislo, const QString& popis, const QString& klic,
                   int cu) const;
    // Writes the event of the events page; returns its ID.
    qint64 ZapisUdalost(TTransakceKnihy& t, MemTable& p034, bool nova) const;
    // Deletes the event ID2 with its links.
    void ZrusUdalost(TTransakceKnihy& t, qint64 id2) const;
};
